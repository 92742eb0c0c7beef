#pragma once

#include <memory>

namespace kantova::db {

class Connection;

/// Holds a statement group of a connection for a scope (see
/// Connection::beginStatementGroup). finish() ends it and reports a failed
/// commit by throwing DbError; a group left without finish() (an exception
/// passing through) is ended by the destructor, which cannot report: the
/// connection's statement log keeps the failure. A connection that ended
/// meanwhile (its server went away and the thread opened another) took its
/// group with it: there is nothing left to end.
class StatementGroup {
public:
  explicit StatementGroup(Connection& connection);
  ~StatementGroup();
  StatementGroup(const StatementGroup&) = delete;
  StatementGroup& operator=(const StatementGroup&) = delete;

  void finish();

private:
  Connection* connection_;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace kantova::db
