#pragma once

#include <string>

#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"

namespace kantova::data::config_rows {

// What the customisation editors (window and report) share to read and
// write their rows through SQL.

/// A column's text without trailing blanks; empty for NULL.
std::string textOf(const db::SqlCell& cell);
/// A column as a whole number; 0 for NULL, empty or not a number.
int numberOf(const db::SqlCell& cell);
/// A switch stored as 1 or 0.
db::SqlValue flag(int value);
/// An entry's text as a row keeps it: entries give their text padded to
/// their picture's width; the rows keep texts without trailing blanks, as
/// the capture stores them.
db::SqlValue clipped(const std::string& text);

}  // namespace kantova::data::config_rows
