#include "platform/data/files/DemoRowWriter.h"

#include "platform/data/dict/FieldCodec.h"
#include "platform/db/Connection.h"

namespace kantova::data {

DemoRowWriter::DemoRowWriter(db::Connection& connection, const FileDecl& file)
    : connection_(connection), layout_(TableLayout::of(file)) {
  std::string columns;
  std::string marks;
  for (const ColumnLayout& column : layout_.columns()) {
    columns += (columns.empty() ? "" : ", ") + column.name;
    marks += marks.empty() ? "?" : ", ?";
  }
  sql_ = "INSERT INTO " + layout_.table() + " (" + columns + ") VALUES (" + marks + ")";
}

void DemoRowWriter::write(const Record& record) {
  db::SqlParams params;
  for (const ColumnLayout& column : layout_.columns()) params.push_back(FieldCodec::toSql(record, column));
  connection_.execute(sql_, params, {.native = true});
}

}  // namespace kantova::data
