#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/window/Driver.h"

namespace kantova::runtime {

/// The words a Windows program receives from a command line, by the rules
/// its start-up code applies: blanks and tabs outside double quotes separate
/// words; double quotes group and are removed; "" inside a quoted part is one
/// quote; backslashes are literal except before a quote, where each pair
/// gives one backslash and an odd one makes the quote literal. The first word
/// (the program) ends at the first blank outside quotes and keeps its
/// backslashes as written.
std::vector<std::string> splitWindowsCommandLine(std::string_view line);

/// The launcher's name for a program as a command line writes it: a leading
/// ".\" or "./" and a trailing ".exe" (any case) are dropped, so that
/// ".\QueltoFingerPrint" and "QueltoCapVideo.exe" are the names an
/// installation maps to its programs.
std::string launcherProgramName(std::string_view program);

/// A launch request for a command line the suite writes for a Windows
/// program, never run through a shell: the first word names the program
/// (launcherProgramName), the others are its arguments.
LaunchRequest commandLineRequest(std::string_view line);
/// The same for a line holding a secret (a password) at `secretAt`, `secretSize`
/// characters long: every argument made of any character of it, however its
/// blanks and quotes split or join the words, is listed in the request's
/// `secretArgs`.
LaunchRequest commandLineRequest(std::string_view line, std::size_t secretAt, std::size_t secretSize);

}  // namespace kantova::runtime
