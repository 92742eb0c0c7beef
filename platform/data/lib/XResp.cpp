#include "platform/data/lib/XResp.h"

#include <cstddef>
#include <vector>

#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/StatementRunner.h"

namespace kantova::data {

namespace {

// The rows of the last answer for one result record of this thread, and the
// row the record holds.
struct RowSet {
  std::vector<std::vector<std::string>> rows;
  std::size_t current = 0;
};

RowSet& rowSetOf(const XRespuestaRecord& record) {
  thread_local RowSet first;
  thread_local RowSet second;
  return &record == &XR2 ? second : first;
}

thread_local std::string xrespError;

void load(XRespuestaRecord& record, const std::vector<std::string>& row) {
  record.clear();
  const std::size_t count = row.size() < XRespuestaRecord::kColumns ? row.size() : XRespuestaRecord::kColumns;
  for (std::size_t i = 0; i < count; ++i) record.column(static_cast<int>(i) + 1).set(row[i]);
}

runtime::Byte answerWith(XRespuestaRecord& record, StatementAnswer answer) {
  RowSet& rowSet = rowSetOf(record);
  rowSet.rows = std::move(answer.rows);
  rowSet.current = 0;
  xrespError = std::move(answer.errorText);
  if (rowSet.rows.empty()) {
    record.clear();
    return answer.ok ? 0 : 1;
  }
  load(record, rowSet.rows.front());
  return 0;
}

runtime::Byte answerInto(XRespuestaRecord& record, std::string_view statement, bool returnsRows,
                         const BoundValues& values = {}, std::string_view loggedStatement = {}) {
  return answerWith(record, StatementRunner::run(statement, returnsRows, toSqlParams(values), loggedStatement));
}

runtime::Byte nextInto(XRespuestaRecord& record) {
  RowSet& rowSet = rowSetOf(record);
  if (rowSet.current + 1 >= rowSet.rows.size()) {
    rowSet.current = rowSet.rows.size();
    return 1;
  }
  ++rowSet.current;
  load(record, rowSet.rows[rowSet.current]);
  return 0;
}

}  // namespace

runtime::Byte XRESP(std::string_view statement) { return answerInto(XR, statement, false); }

runtime::Byte XRESP2(std::string_view statement) { return answerInto(XR2, statement, false); }

runtime::Byte XRESP2_QUERY(std::string_view statement) { return answerWith(XR2, StatementRunner::query(statement)); }

runtime::Byte XRESP_ROWSET(std::string_view statement) { return answerInto(XR, statement, true); }

runtime::Byte XRESP(std::string_view statement, const BoundValues& values) {
  return answerInto(XR, statement, false, values);
}

runtime::Byte XRESP2(std::string_view statement, const BoundValues& values) {
  return answerInto(XR2, statement, false, values);
}

runtime::Byte XRESP_ROWSET(std::string_view statement, const BoundValues& values) {
  return answerInto(XR, statement, true, values);
}

runtime::Byte XRESP_ROWSET(std::string_view statement, const BoundValues& values, std::string_view loggedStatement) {
  return answerInto(XR, statement, true, values, loggedStatement);
}

runtime::Byte XRESP_NEXT() { return nextInto(XR); }

runtime::Byte XRESP2_NEXT() { return nextInto(XR2); }

std::string lastStatementError() { return xrespError; }

std::size_t XRESP_ROWS() { return rowSetOf(XR).rows.size(); }

}  // namespace kantova::data
