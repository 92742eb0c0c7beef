#include "frame/services/MirelFile.h"

#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FieldCodec.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::frame {

using data::ErrorCode;

int MirelFile::Init() {
  opened_ = true;
  if (access_ == nullptr)
    return data::errorNumber(ErrorCode::FileNotOpen);
  return data::errorNumber(access_->open());
}

int MirelFile::Query(std::string_view condition, const db::SqlParams& params) {
  rows_.clear();
  next_ = 0;
  queryError_ = 0;
  engineText_.clear();
  nativeCode_ = 0;
  if (access_ == nullptr) {
    statement_.clear();
    queryError_ = data::errorNumber(ErrorCode::FileNotOpen);
    runtime::message("ERROR EN EL Query. |Error: " + std::to_string(queryError_) + " - " +
                     std::string(data::errorText(ErrorCode::FileNotOpen)) + "|Error de Archivo: 0 - ");
    return queryError_;
  }

  // Every stored column once: a date-and-time pair is one column.
  const data::TableLayout& layout = data::TableLayout::of(access_->file());
  std::string columns;
  for (const data::ColumnLayout& column : layout.columns()) {
    if (!columns.empty())
      columns += ",";
    columns += column.name;
  }
  statement_ = "SELECT " + columns + " FROM " + layout.table();
  std::string_view where = runtime::clip(condition);
  if (!runtime::trim(where).empty())
    statement_ += " WHERE " + std::string(where);
  statement_ = std::string(runtime::clipTo(statement_, StatementWidth));

  try {
    db::QueryResult result = db::ThreadConnection::get().query(statement_, params);
    rows_ = std::move(result.rows);
    return 0;
  } catch (const db::DbError& error) {
    queryError_ = data::errorNumber(ErrorCode::FileSystemError);
    engineText_ = error.engineText().empty() ? error.what() : error.engineText();
    nativeCode_ = error.nativeCode();
    runtime::setClipboard(statement_);
    // The person reads what failed and why in the system's words; the
    // engine's text and code go to the debug trace.
    data::showFileFailure("ERROR EN EL Query. |Error: " + std::to_string(queryError_) + " - " +
                              std::string(data::errorText(ErrorCode::FileSystemError)),
                          ErrorCode::FileSystemError, engineText_, nativeCode_, {}, runtime::MessageIcon::None);
    return queryError_;
  }
}

int MirelFile::Next() {
  if (queryError_ != 0)
    return fail(queryError_);
  if (next_ >= rows_.size())
    return data::errorNumber(ErrorCode::RecordNotAvailable);

  const data::TableLayout& layout = data::TableLayout::of(access_->file());
  data::Record& record = access_->buffer();
  const db::SqlRow& row = rows_[next_++];
  record.clear();
  for (std::size_t i = 0; i < layout.columns().size() && i < row.size(); ++i)
    data::FieldCodec::fromSql(record, layout.columns()[i], row[i]);
  return 0;
}

void MirelFile::Kill() {
  if (!opened_)
    return;
  opened_ = false;
  if (access_ != nullptr)
    access_->close();
}

int MirelFile::fail(int code) {
  const std::string name = access_ != nullptr ? access_->file().name : "";
  const auto error = static_cast<ErrorCode>(code);
  data::showFileFailure("ERROR EN EL NEXT del MirelFile. Arcvhivo:  " + name + "|" + std::string(data::errorText(error)),
                        error, engineText_, nativeCode_, {}, runtime::MessageIcon::None);
  return code;
}

}  // namespace kantova::frame
