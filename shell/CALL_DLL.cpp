/*
 * Runs a procedure exported by a library named at run time, with one trace line before the call
 * and one after it that carries the resulting code.
 */
#include "shell/CALL_DLL.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Text.h"

namespace kantova::shell {

int CALL_DLL(std::string_view library, std::string_view procedure) {
  frame::Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  // Both clipped views point into the caller's text, so that text must last until the second trace
  // is written.
  const std::string_view name = runtime::clip(library);
  const std::string_view exported = runtime::clip(procedure);
  const int code = runtime::DynamicCall::call(name, exported);
  frame::Dbg_Log("Llamada dinámica a " + std::string(exported) + " de " + std::string(name) + ": código " +
                 std::to_string(code));
  return code;
}

}  // namespace kantova::shell
