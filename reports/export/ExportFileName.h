#pragma once

#include <string>
#include <string_view>

namespace kantova::reports {

/// The file an export writes, from the name a procedure is configured with.
/// Every caller of AsciiExportClass::Init resolves its name here first.
///
/// - "%VAR%rest": the clipped value of the environment variable VAR followed
///   by the rest; without a second "%" the whole rest names the variable and
///   nothing follows its value.
/// - ".rest" (".\Reporte.csv"): the folder "QueltoSoft" under the user's
///   temporary folder (runtime::temporaryFolder), created when missing,
///   followed by the rest from its second character on.
/// - anything else: unchanged.
///
/// The suite writes "\" between folders; in the part of the name the
/// template itself gives, it becomes this platform's separator.
std::string resolveExportFileName(std::string_view templateName);

/// The temporary folder the exports use: the user's own
/// (runtime::temporaryFolder), without a trailing separator.
std::string exportTempFolder();

}  // namespace kantova::reports
