/*
 * Runs one bulk pass over a text file, marking or unmarking the clients it names, with the place
 * of the marks left to a store's function pointers. Init binds three fields to the window's
 * controls, an accepted button moves the typed values back into those fields, and run turns each
 * line into a row of the shared CLI buffer, whose client number goes to the store. The line format
 * lives in format_, loaded from the user's saved values in Init and saved again in Kill. The
 * window layout is built from the same store, so its controls and the bindings must agree.
 */
#include "clients/selection/ClientTextMarking.h"

#include <limits>
#include <optional>

#include "clients/selection/ClientTextLine.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/AsciiFile80.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

constexpr std::string_view kFormatKey = "Loc:Formato";
// The two formats equal the values "1" and "2" of the radio buttons in textMarkingWindow, since
// the option control is bound straight to format_. When old codes are offered, findClient takes
// any value other than 1 as the old code.
constexpr int kByNumber = 1;
constexpr int kByOldCode = 2;

// The frame of a store's window: a dialog over the clients file.
frame::FrameDescription frameOf(const TextMarkingStore& store, const runtime::WindowDescription& window) {
  // The frame keeps the address of the window description, so that description must live as long
  // as the frame runs.
  return {.procedure = store.procedure, .window = &window, .primary = &CLIENTES, .kind = frame::FrameKind::Dialog};
}

class TextMarkingWindow : public frame::FrameWindowManager {
 public:
  TextMarkingWindow(const TextMarkingStore& store, const frame::FrameDescription& description)
      : FrameWindowManager(description), store_(store) {}

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;

 private:
  int number(std::string_view use) { return window().control(use).number(); }
  void chooseFile();
  void run(bool marking);
  /// Reads the client a line names into the CLI buffer; false when the line
  /// is blank or names no client.
  bool findClient(const std::string& line, bool trace);
  void tell(std::string_view text, runtime::MessageIcon icon, std::string_view title);

  // Held by reference: the store has to outlive the window, as the namespace constants passed by
  // the callers do.
  const TextMarkingStore& store_;
  // Old codes are looked up by a walk of their own: the thread's manager of
  // the clients file may be in the middle of the caller's walk, which must
  // find its place and its page size as it left them.
  data::FileManager byOldCode_{CLIENTES};
  std::string arch_;
  std::string message_;
  int format_ = kByNumber;
  bool opened_ = false;
};

runtime::Byte TextMarkingWindow::Init() {
  const Byte level = FrameWindowManager::Init();
  // Any other level ends the opening here with opened_ still false, so Kill leaves the saved
  // format untouched.
  if (level != classlib::Level::Benign)
    return level;
  using runtime::bindControl;
  bindControl(window(), "?LOC:ARCH", runtime::bindText(arch_));
  bindControl(window(), "?MENSAJE", runtime::bindText(message_));
  if (store_.offersOldCodes) {
    // A user who never chose keeps the client number.
    format_ = static_cast<int>(runtime::Value(runtime::clip(frame::UserVar_Get(store_.procedure, kFormatKey))).toLong());
    if (format_ == 0)
      format_ = kByNumber;
    // Bound after the saved value is loaded, so the first display already shows the user's last
    // choice.
    bindControl(window(), "?LOC:FORMATO", runtime::bindNumber(format_));
  }
  AddItem(number("?CLOSE"), data::RequestCompleted);
  window().display();
  opened_ = true;
  return level;
}

runtime::Byte TextMarkingWindow::Kill() {
  // Only a window that opened has a choice to keep.
  if (store_.offersOldCodes && opened_) {
    // Takes a choice still sitting in the control into format_ before it is saved; once the window
    // is closed, the field's last value is used.
    if (window().isOpen())
      window().update();
    frame::UserVar_Put(store_.procedure, kFormatKey, std::to_string(format_));
  }
  return FrameWindowManager::Kill();
}

runtime::Byte TextMarkingWindow::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  // The base class handles the event first and may have closed the window, and number() needs its
  // controls.
  if (level != classlib::Level::Benign || !window().isOpen())
    return level;
  const int accepted = event().control;
  if (accepted == number("?LOOKUPFILE"))
    chooseFile();
  else if (accepted == number("?MARCAR"))
    run(true);
  else if (accepted == number("?DESMARCAR"))
    run(false);
  return level;
}

void TextMarkingWindow::chooseFile() {
  // Brings a typed name into arch_, so the dialog starts from it and a cancel keeps it.
  window().update();
  // A cancelled dialog leaves the name as it was.
  const std::optional<std::string> chosen = runtime::fileDialog(
      {.title = "Elegir Archivo",
       .name = std::string(runtime::clip(arch_)),
       .filter = "Archivo de Texto|*.txt|Archivo CSV|*.csv|Todos los Archivos|*.*"});
  if (!chosen)
    return;
  arch_ = *chosen;
  window().display();
}

// A number is fetched exactly, through the shared manager and the key PORID. An old code is found
// by position instead, through byOldCode_. Both ways leave the row in CLI, which run reads after a
// true result.
bool TextMarkingWindow::findClient(const std::string& line, bool trace) {
  data::FileManager& clients = data::FileManager::of(CLIENTES);
  clients.clearBuffer();
  if (!store_.offersOldCodes || format_ == kByNumber) {
    const std::optional<runtime::Long> id = ClientTextLine::number(line);
    if (!id)
      return false;
    CLI.Id_Cliente = *id;
    // run passes its marking flag as trace, so an unmarking pass logs no numbers.
    if (trace)
      frame::Dbg_Log(std::to_string(*id));
    return clients.tryFetch(CLI.PORID) == data::ErrorCode::NoError;
  }
  const std::optional<std::string> code = ClientTextLine::oldCode(line);
  if (!code)
    return false;
  // The old-code key ends in the client number: the first row at or after
  // the code is the client when its code is the one asked for.
  if (!byOldCode_.isOpen()) {
    // Opened by the first line that needs it and kept for the lines after it; run closes it at the
    // end of the pass. If it cannot be opened, the line is skipped like one that names no client.
    if (byOldCode_.open() != data::ErrorCode::NoError)
      return false;
    // Each lookup reads a single row, so a larger page would be fetched for nothing.
    byOldCode_.setPageSize(1);
  }
  CLI.Id_Cliente_Externo = *code;
  // The lowest possible number puts the start before any client with this code. If clients 7 and
  // 12 both carry "A10", the walk starts ahead of both and next() gives 7.
  CLI.Id_Cliente = std::numeric_limits<runtime::Long>::min();
  if (byOldCode_.setPosition(CLI.PORIDEXT) != data::ErrorCode::NoError ||
      byOldCode_.next() != data::ErrorCode::NoError)
    return false;
  // Without this test a missing code would yield its neighbour: asking for "A10" when only "A11"
  // exists lands on "A11". Trailing blanks do not count on either side.
  return runtime::clip(CLI.Id_Cliente_Externo.get()) == runtime::clip(*code);
}

void TextMarkingWindow::tell(std::string_view text, runtime::MessageIcon icon, std::string_view title) {
  runtime::message(text, title, icon);
}

// Makes one pass in either direction. Lines that name no client are skipped without a message, and
// the count is of lines, not of distinct clients: with the in-memory store, a file holding 15, a
// blank line and 15 again tells 2.
void TextMarkingWindow::run(bool marking) {
  window().update();
  // Set before open(), which takes no name as an argument.
  data::GLO.ARCHIVOASCII = arch_;
  if (data::ARCHIVOASCII80.open() != 0) {
    // Nothing was read: no count is told as if the file were empty.
    tell(data::ARCHIVOASCII80.lastError(), runtime::MessageIcon::Error, "Error");
    return;
  }
  // The file is opened first, so an unreadable one starts no transaction. If the transaction fails
  // instead, the file must be closed here, because this return skips the common close further
  // down.
  if (store_.oneTransaction && data::TRANS_ABRIR() != 0) {
    data::ARCHIVOASCII80.close();
    tell(data::traceEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get()),
         runtime::MessageIcon::Error, "Error");
    return;
  }
  runtime::setBusyCursor(true);
  long count = 0;
  bool refused = false;
  while (data::ARCHIVOASCII80.next() == 0) {
    if (!findClient(data::ARCHIVOASCII80.LINE, marking))
      continue;
    message_ = std::string(runtime::clip(CLI.Razon_Social.get()));
    window().display();
    // Taken from the row found, not from the line, which holds no client number when it gives an
    // old code.
    const runtime::Long id = CLI.Id_Cliente.get();
    if ((marking ? store_.mark(id) : store_.unmark(id)) != 0) {
      refused = true;
      // The first refusal ends the pass. For a store without a transaction, the marks already made
      // stay and their count is told.
      break;
    }
    ++count;
  }
  message_.clear();
  runtime::setBusyCursor(false);
  data::ARCHIVOASCII80.close();
  // Closed with the text file on both the finished and the refused path, so the next press starts
  // from a fresh open.
  if (byOldCode_.isOpen())
    byOldCode_.close();
  window().display();
  if (store_.oneTransaction) {
    if (refused) {
      // The refusal's text is read before the roll-back clears it.
      const std::string told =
          data::traceEngineFailure("No se pudo marcar el cliente.", store_.refusal ? store_.refusal() : std::string());
      data::TRANS_CERRAR(1);
      tell(told, runtime::MessageIcon::Error, "Error");
      return;
    }
    // An argument of 0 keeps the pass and 1 undoes it. Keeping it can fail as well, and then the
    // error takes the place of the count.
    if (data::TRANS_CERRAR(0) != 0) {
      tell(data::traceEngineFailure("No se pudieron grabar las marcas.", data::GLO.TRANSERROR.get()),
           runtime::MessageIcon::Error, "Error");
      return;
    }
  }
  tell(std::string(marking ? "Se marcaron " : "Se desmarcaron ") + std::to_string(count) + " registros.",
       runtime::MessageIcon::Exclamation, "Resultado");
}

}  // namespace

// The layout depends on the store: offering old codes adds the option group and raises the height
// from 96 to 120. The use names must match those that Init and TakeAccepted look up.
runtime::WindowDescription textMarkingWindow(const TextMarkingStore& store, std::string_view windowName) {
  runtime::WindowDescription w{
      .resourceKey = "KANTOVA$KANTOVA036",
      .name = std::string(windowName),
      .caption = "Marcar Clientes desde Archivo de Texto",
      .procedure = std::string(store.procedure),
      .mdi = true,
      .at = {.x = 0, .y = 0, .width = 300, .height = store.offersOldCodes ? 120 : 96},
  };
  w.controls = {
      {.kind = ControlKind::Prompt, .text = "Archivo:"},
      {.kind = ControlKind::Entry, .use = "?LOC:ARCH", .picture = "@s255"},
      {.kind = ControlKind::Button, .use = "?LOOKUPFILE", .icon = "lookup.ico"},
      {.kind = ControlKind::String, .use = "?STRING1", .text = std::string(store.formatText)},
      {.kind = ControlKind::String, .use = "?MENSAJE", .picture = "@s100"},
  };
  if (store.offersOldCodes) {
    w.controls.push_back(
        {.kind = ControlKind::Option,
         .use = "?LOC:FORMATO",
         .children = {{.kind = ControlKind::Radio, .use = "?LOC:FORMATO:RADIO1", .text = "Cod. Cliente", .value = "1"},
                      {.kind = ControlKind::Radio,
                       .use = "?LOC:FORMATO:RADIO2",
                       .text = "Cod. Cliente Externo",
                       .value = "2"}}});
  }
  // Added last so that the buttons follow the optional group. The loop variable is a copy of each
  // list element, so moving from it is fine.
  for (ControlDescription button :
       {ControlDescription{.kind = ControlKind::Button, .use = "?MARCAR", .text = "Marcar", .icon = "marcar.ico"},
        ControlDescription{.kind = ControlKind::Button, .use = "?DESMARCAR", .text = "DesMarcar", .icon = "DesMarcar.ico"},
        ControlDescription{.kind = ControlKind::Button, .use = "?CLOSE", .text = "Salir", .icon = "salir.ico"}})
    w.controls.push_back(std::move(button));
  return w;
}

void runTextMarking(const TextMarkingStore& store, const runtime::WindowDescription& window) {
  // Declared before the manager and so destroyed after it.
  const frame::FrameDescription description = frameOf(store, window);
  TextMarkingWindow manager(store, description);
  frame::runFrameProcedure(manager);
}

}  // namespace kantova::clients
