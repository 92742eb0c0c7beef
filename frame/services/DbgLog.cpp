#include "frame/services/DbgLog.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "frame/services/DebugWindow.h"
#include "frame/services/ErrorStatus.h"
#include "frame/services/TraceFile.h"
#include "platform/runtime/base/SecretMask.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::frame {

namespace {

using data::GLO;

std::mutex outputMutex;
DebugOutput& debugOutput() {
  static auto* output = new DebugOutput;  // Never destroyed: traces may run during shut-down.
  return *output;
}

// Category 1 passes every filter; any other passes a filter equal to it or -1.
bool passes(runtime::Byte category, std::int8_t filter) {
  return category == 1 || filter == -1 || filter == static_cast<std::int8_t>(category);
}

// Today as two-digit year, month and day without separators: the default
// name of the trace file.
std::string defaultFileName() {
  runtime::YearMonthDay day = runtime::ymdFromDate(runtime::today());
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d%02d%02d", day.year % 100, day.month, day.day);
  return std::string(".\\") + stamp + ".LOG";
}

std::string replaceAll(std::string_view text, char from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == from)
      result += to;
    else
      result += c;
  }
  return result;
}

// Sends one line to the sinks the globals switch on. Returns true when the
// file sink took the line (written or not): the error lines are then left out.
bool Dbg_Dispatch(const std::string& line, const std::string& screenText, runtime::Byte category) {
  if (GLO.Dbg_Clip.get() != 0)
    runtime::setClipboard(line);
  if (GLO.Dbg_WinDebug.get() != 0)
    DebugTrace(line);
  if (GLO.Dbg_Pantalla.get() != 0 && passes(category, GLO.Dbg_CatPantalla.get()))
    Dbg_ShowWindow(screenText);
  if (GLO.Dbg_Archivo.get() != 0 && passes(category, GLO.Dbg_CatArchivo.get())) {
    TraceFile::instance().append(GLO.Dbg_NombreArchivo.get(), line);
    return true;
  }
  return false;
}

}  // namespace

void Dbg_Log(std::string_view text, runtime::Byte category) {
  if (GLO.Dbg_ActivarDbg.get() == 0)
    return;
  // Secrets (passwords, tokens in a posted body) never reach a sink.
  std::string line = runtime::SecretMask::mask(runtime::clip(text));

  // The name is fixed by the first line of the process, whatever the date later.
  if (GLO.Dbg_Archivo.get() != 0 && runtime::trim(GLO.Dbg_NombreArchivo.get()).empty())
    GLO.Dbg_NombreArchivo = defaultFileName();

  if (GLO.Dbg_Hora.get() != 0)
    line = runtime::Picture("@t4").format(runtime::clockNow()) + " - " + line;
  if (GLO.Dbg_Fecha.get() != 0)
    line = runtime::Picture("@d06-").format(runtime::today()) + " - " + line;

  std::string screenText = GLO.Dbg_Pantalla.get() != 0 ? line : std::string();
  if (screenText.find('|') != std::string::npos) {
    line = replaceAll(line, '|', " ");
    screenText = replaceAll(screenText, '|', "\r\n");
  }

  if (passes(category, GLO.Dbg_Categoria.get()) && Dbg_Dispatch(line, screenText, category))
    return;

  const ErrorStatus& status = ErrorStatus::current();
  if (GLO.Dbg_ErroresRuntime.get() != 0 && status.code() != 0) {
    line = "CW-Error: " + std::to_string(status.code()) + "-" + status.text() + "-" + status.file() + "\r\n";
    Dbg_Dispatch(line, screenText, category);
  }
  if (GLO.Dbg_ErroresMotor.get() != 0 && status.code() == ErrorStatus::EngineError) {
    line = "Motor-Error: " + std::to_string(status.nativeCode()) + "-" + status.engineText() + "-" + status.text() +
           "\r\n";
    Dbg_Dispatch(line, screenText, category);
  }
}

void DebugTrace(std::string_view text) {
  // The error lines end in a line break of their own; one is enough.
  std::string_view body = runtime::clip(text);
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r'))
    body.remove_suffix(1);
  std::string line = runtime::SecretMask::mask(runtime::clip(body));
  line += "\r\n";
  if (line.size() > 499) {
    // Cut at a character boundary, so the output stays valid UTF-8.
    std::size_t cut = 499;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
      --cut;
    line.resize(cut);
  }
  std::lock_guard lock(outputMutex);
  DebugOutput& output = debugOutput();
  if (output) {
    output(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

DebugOutput setDebugOutput(DebugOutput output) {
  std::lock_guard lock(outputMutex);
  DebugOutput previous = std::move(debugOutput());
  debugOutput() = std::move(output);
  return previous;
}

}  // namespace kantova::frame
