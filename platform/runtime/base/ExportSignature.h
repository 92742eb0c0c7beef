#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/base/ExportTable.h"

namespace kantova::runtime {

/// One parameter of an exported procedure, read from its signature (what
/// follows the "@" of the exported name).
struct ExportParameter {
  enum class Kind {
    Text,    ///< "sb" STRING, "sc" CSTRING, "sp" PSTRING
    Number,  ///< "l" LONG, "s" SHORT, "Uc" BYTE, "Us" USHORT, "Ul" ULONG, "d" REAL, "f" SREAL, "e" DECIMAL
    Date,    ///< "bd" DATE
    Time,    ///< "bt" TIME
    Queue,   ///< "Bq" a queue by reference
    Object,  ///< a class by reference, its name after its length ("10ERRORCLASS")
  };
  Kind kind = Kind::Text;
  bool omittable = false;    ///< "O" before the letters
  bool byReference = false;  ///< "R" before the letters
  std::string code;          ///< The type's letters as the signature writes them ("l", "Uc", "sb")
};

/// The parameters of a signature ("FlUcUcsb" gives LONG, BYTE, BYTE, STRING).
/// The leading "F" (a procedure) is skipped; a letter this reading does not
/// know counts as one text parameter, so the count stays right.
std::vector<ExportParameter> exportParameters(std::string_view signature);

/// The arguments of a call as the export's signature wants them: a missing
/// trailing argument is the empty text, or "0" for a number, a date or a
/// time. More arguments than the signature has is an error: false, with
/// `error` saying how many the export takes. So is an argument of a whole
/// number type (LONG, SHORT, BYTE, USHORT, ULONG) that is no number or lies
/// beyond the type's range, which the procedure would otherwise receive
/// wrapped to its low-order bits: `error` names the argument and the range.
/// Likewise a REAL, SREAL or DECIMAL argument must be a number written whole
/// (a sign, digits, a point: "12abc" or "1e999" would arrive as 12 and 1) that
/// its type holds, and a DATE argument a day number (0 for none) or a day that
/// exists written "dd/mm/yyyy" or "yyyy-mm-dd"; a written day is replaced by
/// its day number, so every procedure reads its dates one way.
bool completeExportArgs(const ExportEntry& entry, ExportArgs& args, std::string& error);

/// The answer of an export with parameters by reference ("R" in its
/// signature): its result on the first line, then the new value of each
/// by-reference parameter, in signature order, one per line. The host prints
/// it as it is for --call. A line break inside a value is written as a blank,
/// so the lines always number one plus the references.
std::string exportAnswer(std::string_view result, const std::vector<std::string>& references);
/// The lines of such an answer: the result first, then the references' values.
std::vector<std::string> exportAnswerParts(std::string_view answer);

}  // namespace kantova::runtime
