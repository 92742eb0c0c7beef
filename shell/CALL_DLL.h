#pragma once

#include <string_view>

namespace kantova::shell {

/// CALL:DLL: runs the exported procedure `procedure` (its signature
/// included) of `library` on the calling thread through the runtime's
/// dynamic call (runtime::DynamicCall, which says how a library name is
/// found), both clipped of trailing blanks. Reports nothing to the person:
/// the call's code goes to the debug trace, and is answered for callers
/// that show it.
int CALL_DLL(std::string_view library, std::string_view procedure);

}  // namespace kantova::shell
