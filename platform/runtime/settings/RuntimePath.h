#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kantova::runtime {

/// A path resolved from the runtime's notation, or why it was refused.
struct ResolvedPath {
  std::filesystem::path path;
  std::string error;  ///< Empty when the path was resolved.

  bool ok() const { return error.empty(); }
};

/// Paths as the system writes them: ".\Ventanas.cfg" is a file of the working
/// folder and "\" separates folders. Relative paths resolve under the working
/// folder and may not climb out of it with ".."; absolute paths ("/var/x")
/// are taken as they are, lexically normalised.
class RuntimePath {
public:
  /// Resolves `path` against `workingFolder`.
  static ResolvedPath resolve(std::string_view path, const std::filesystem::path& workingFolder);

  /// Resolves `path` against the process's current folder.
  static ResolvedPath resolve(std::string_view path);
};

/// The temporary folder of the user running the process: TEMP, else TMPDIR
/// (a value of blanks counts as unset), else a folder of this user's own
/// under /tmp, "/tmp/kantova-UID", created readable by its owner only. That
/// folder is taken only when it is a real folder (not a link) owned by the
/// user and closed to others; otherwise the process makes a private folder
/// of its own there, with a name no one can foresee, and keeps it. Without a
/// trailing separator.
std::filesystem::path temporaryFolder();

}  // namespace kantova::runtime
