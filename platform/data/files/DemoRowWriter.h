#pragma once

#include <string>

#include "platform/data/dict/TableLayout.h"

namespace kantova::db {
class Connection;
}

namespace kantova::data {

struct FileDecl;
class Record;

/// Writes a record as a new row of its table on the given connection, the
/// way the file manager writes the thread's buffer: every column, so that a
/// demo row holds what a row the windows write would hold.
class DemoRowWriter {
public:
  DemoRowWriter(db::Connection& connection, const FileDecl& file);

  void write(const Record& record);

private:
  db::Connection& connection_;
  const TableLayout& layout_;
  std::string sql_;
};

}  // namespace kantova::data
