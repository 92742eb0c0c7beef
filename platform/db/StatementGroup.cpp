#include "platform/db/StatementGroup.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace kantova::db {

StatementGroup::StatementGroup(Connection& connection)
    : connection_(&connection), lifetime_(connection.lifetime()) {
  connection_->beginStatementGroup();
}

StatementGroup::~StatementGroup() {
  try {
    finish();
  } catch (const DbError&) {
    // Logged by the connection; a destructor has no one to tell.
  }
}

void StatementGroup::finish() {
  if (connection_ == nullptr)
    return;
  Connection* connection = connection_;
  connection_ = nullptr;
  if (lifetime_.expired())
    return;
  connection->endStatementGroup();
}

}  // namespace kantova::db
