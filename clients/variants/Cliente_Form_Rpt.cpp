/*
 * Runs a small dialog that issues one form to a client and then prints it or writes it to a file.
 * Init reads the rows the templates draw on, asks for the target and opens the window with its
 * timer stopped. "Comenzar" starts the timer, and the first tick runs printForm, which records the
 * issue, expands the three templates, shows the preview if wanted and writes the output. Kill
 * saves the choices and restores the printer. The record buffers are shared global state, so the
 * caller must have set the key fields before the procedure starts.
 */
#include "clients/variants/Cliente_Form_Rpt.h"

#include <string>

#include "clients/variants/ClientFormIssue.h"
#include "clients/variants/ClientFormOutputs.h"
#include "clients/variants/TemplateExpander.h"
#include "dictionary/clients/ClientesFormRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/clients/ClientesVencRecord.h"
#include "dictionary/company/TabFormulariosTiposRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "frame/services/SavedValues.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/classlib/report/ReportFiles.h"
#include "reports/engine/ReportPreview.h"
#include "reports/export/ExportFileName.h"

namespace kantova::clients {

namespace {

namespace Level = classlib::Level;
using runtime::Byte;
using runtime::ControlKind;

constexpr const char* kProcedure = "Cliente:Form:Rpt";
// The text of the chosen entry goes to formTargetNamed, so a label changed here has to be one it
// knows, or the choice counts as declined.
constexpr std::string_view kTargets = "Impresora|-|PDF|HTML|XML|Texto";
constexpr int kTimerPeriod = 10;

const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P177$PROGRESSWINDOW",
      .caption = "Impresión del Formulario",
      .procedure = kProcedure,
      .at = {.width = 300, .height = 200},
      .controls = {
          {.kind = ControlKind::Prompt, .text = "Nota:"},
          {.kind = ControlKind::Text, .use = "?Loc:Nota", .tip = "Descripcion"},
          {.kind = ControlKind::Button, .use = "?Impresora", .text = "&Impresora"},
          {.kind = ControlKind::Entry, .use = "?Loc:Impresora", .picture = "@s255"},
          {.kind = ControlKind::Check,
           .use = "?Loc:UsarSiempreMismaImpresora",
           .text = "Usar siempre esta impresora para este reporte"},
          {.kind = ControlKind::Check,
           .use = "?Loc:MostrarVistaPrevia",
           .text = "Mostrar Presentación Preliminar"},
          {.kind = ControlKind::Prompt, .text = "Cantidad de Copias:"},
          {.kind = ControlKind::Spin,
           .use = "?Loc:CantidadCopias",
           .picture = "@N3",
           .rangeLow = 1,
           .rangeHigh = 999},
          {.kind = ControlKind::Progress, .use = "?Progress:Thermometer"},
          {.kind = ControlKind::String, .use = "?Progress:UserString"},
          {.kind = ControlKind::String, .use = "?Progress:PctText"},
          {.kind = ControlKind::Button, .use = "?Pause", .text = "Comenzar"},
          {.kind = ControlKind::Button, .use = "?Progress:Cancel", .text = "Cancelar"},
      }};
}};

const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = kProcedure,
      .window = &kWindow.get(),
      .kind = frame::FrameKind::Dialog,
      .report = true,
  };
}};

// Kill saves the check boxes as "1" or "0". Blanks are trimmed before the number is read, so "1 "
// counts as on and "0" as off.
bool flag(const std::string& saved) { return runtime::Value(std::string(runtime::trim(saved))).toLong() != 0; }

// Reads a row by a key whose values the buffer holds already; what the read
// leaves is what the templates see.
void readRow(const data::FileDecl& file, const data::Key& key) {
  data::FileManager& manager = data::FileManager::of(file);
  // When the file cannot be opened the buffer keeps what it held, and the caller carries on with
  // that.
  if (manager.open() != data::ErrorCode::NoError) return;
  manager.tryFetch(key);
  manager.close();
}

class ClientFormPrintout : public frame::FrameWindowManager {
 public:
  ClientFormPrintout() : FrameWindowManager(kFrame) {}

  Byte Init() override {
    // The name is kept twice: printer_ follows what the person picks, while savedPrinter_ stays
    // unchanged so that Kill can put it back.
    printer_ = classlib::CurrentPrinter::name();
    savedPrinter_ = printer_;
    showPreview_ = flag(frame::UserVar_Get(kProcedure, "MostrarVistaPrevia")) ? 1 : 0;
    classlib::CurrentPrinter::set(printer_);
    if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
    // The rows are read before the target is asked for and are not read again, so printForm works
    // on what the buffers hold from here on.
    readRecords();
    // On a declined target started_ is still false, so this Kill restores the printer but saves no
    // settings.
    if (!chooseTarget()) {
      Kill();
      return Level::Notify;
    }
    runtime::Window& w = window();
    runtime::bindControl(w, "?Loc:Nota", runtime::bindText(note_));
    runtime::bindControl(w, "?Loc:Impresora", runtime::bindText(printer_));
    runtime::bindControl(w, "?Loc:UsarSiempreMismaImpresora", runtime::bindNumber(samePrinter_));
    runtime::bindControl(w, "?Loc:MostrarVistaPrevia", runtime::bindNumber(showPreview_));
    runtime::bindControl(w, "?Loc:CantidadCopias", runtime::bindNumber(copies_));
    w.control("?Progress:UserString").setContents("");
    // A remembered printer replaces the current one only if the box was ticked when the settings
    // were last saved. Kill stores the name under the same condition, so unticking leaves an older
    // name in place, unread.
    samePrinter_ = flag(frame::UserVar_Get(kProcedure, "UsarSiempreMismaImpresora")) ? 1 : 0;
    if (samePrinter_ != 0) printer_ = std::string(runtime::clip(frame::UserVar_Get(kProcedure, "Impresora")));
    classlib::CurrentPrinter::set(printer_);
    // It opens paused: nothing is recorded before "Comenzar".
    w.setTimer(0);
    w.display();
    return Level::Benign;
  }

  Byte Kill() override {
    // started_ turns true when a target is chosen, not at "Comenzar", so cancelling the open
    // window still saves the choices. It is cleared below, which keeps a second Kill from reading
    // the controls and saving again.
    if (started_) {
      Update();
      frame::UserVar_Put(kProcedure, "UsarSiempreMismaImpresora", samePrinter_ != 0 ? "1" : "0");
      if (samePrinter_ != 0) frame::UserVar_Put(kProcedure, "Impresora", printer_);
      frame::UserVar_Put(kProcedure, "MostrarVistaPrevia", showPreview_ != 0 ? "1" : "0");
    }
    classlib::CurrentPrinter::set(savedPrinter_);
    started_ = false;
    return FrameWindowManager::Kill();
  }

  Byte TakeAccepted() override {
    const runtime::Control* pressed = window().find(event().control);
    const std::string use = pressed ? pressed->use() : std::string();
    if (use == "?Pause") {
      // paused_ starts true, so the first press clears it, sets the timer to 10 and relabels the
      // button "Pausa". The next press sets the timer to 0 and the label to "Continuar".
      paused_ = !paused_;
      window().setTimer(paused_ ? 0 : kTimerPeriod);
      window().control("?Pause").setText(paused_ ? "Continuar" : "Pausa");
      return Level::Benign;
    }
    if (use == "?Progress:Cancel") {
      SetResponse(data::RequestCancelled);
      return Level::Benign;
    }
    if (use == "?Impresora") {
      // Brings what was typed into the bound fields first, because the display below shows the
      // fields again.
      Update();
      // Closing the dialog without a choice gives no value, and the printer stays as it was.
      if (const std::optional<std::string> chosen = runtime::printerDialog(printer_, "Elegir Impresora")) {
        printer_ = *chosen;
        classlib::CurrentPrinter::set(printer_);
      }
      window().display();
      return Level::Benign;
    }
    return FrameWindowManager::TakeAccepted();
  }

  Byte TakeEvent() override {
    if (event().code == runtime::EventCode::Timer && !paused_ && isOpen()) {
      // The timer stops before the work starts, so a further tick, for instance while a message is
      // up, cannot record the issue a second time.
      window().setTimer(0);
      printForm();
      return Level::Benign;
    }
    return FrameWindowManager::TakeEvent();
  }

 private:
  // The first six reads use key values left in the buffers by the caller. CLIENTES comes first
  // because the client type and price list keys are copied from its row. Those two buffers are
  // cleared beforehand, so that nothing but the key is left in them if the row is not found.
  void readRecords() {
    readRow(CLIENTES, CLI.PORID);
    readRow(company::TAB_FORMULARIOS_TIPOS, company::FORT.PORID);
    readRow(CLIENTES_VENC, CVENCI.PORID);
    readRow(dictionary::CBTES, dictionary::CBT.PORCOD);
    readRow(dictionary::BANCOS_CTAS, dictionary::BCTA.PORID);
    readRow(dictionary::BANCOS_CTAS2, dictionary::BCTA2.PORID);
    data::FileManager::of(CLIENTES_TIPOS).clearBuffer();
    CLIT.ID_TIPO_CLI = CLI.Id_Tipo_Cli.get();
    readRow(CLIENTES_TIPOS, CLIT.PORID);
    data::FileManager::of(dictionary::PROD_LISTAS_PRECIOS).clearBuffer();
    dictionary::PROLP.Id_Lista_Precio = CLI.Id_Lista_Precio.get();
    readRow(dictionary::PROD_LISTAS_PRECIOS, dictionary::PROLP.PORID);
  }

  // Puts the choice in target_ and answers false when the menu's answer names no target, which
  // makes Init give up before the window is shown.
  bool chooseTarget() {
    classlib::PopupClass selector;
    selector.Init();
    selector.AddMenu(kTargets);
    const std::string chosen = selector.Ask();
    selector.Kill();
    if (!formTargetNamed(chosen, target_)) return false;
    started_ = true;
    return true;
  }

  // The one record step: the issue is recorded first, and the form is
  // printed only once the database has taken it.
  void printForm() {
    // Fetches the note, the copies and the preview box as they stand now, since the person may
    // have changed them after the window opened.
    Update();
    data::FileManager& issued = data::FileManager::of(CLIENTES_FORM);
    issued.open();
    // An empty answer means the issue was recorded; anything else is the text to show, and the
    // procedure ends as cancelled with nothing printed.
    const std::string refused = issueClientForm(note_);
    issued.close();
    if (!refused.empty()) {
      runtime::sound("exclamation");
      runtime::message(refused, "Error", runtime::MessageIcon::Exclamation);
      SetResponse(data::RequestCancelled);
      return;
    }
    // The templates are expanded only after the issue is recorded. The photo is passed on only if
    // the form type asks for one; otherwise its name is empty.
    PrintedForm form{.header = FORMULADOR(runtime::clip(company::FORT.CABECERA.get())),
                     .detail = FORMULADOR(runtime::clip(company::FORT.DETALLE.get())),
                     .footer = FORMULADOR(runtime::clip(company::FORT.PIE.get())),
                     .photo = company::FORT.FLAG_FOTO.get() != 0 ? std::string(runtime::clip(CLI.Foto.get())) : ""};
    // The preview's "Cancelar" prints nothing; the issue stays recorded.
    if (showPreview_ != 0 && !reports::showPreview({clientFormPageText(form)})) {
      SetResponse(data::RequestCancelled);
      return;
    }
    // A generator writes where the reports write, under the user's
    // temporary folder, and the person is told where.
    const std::string base = reports::resolveExportFileName(".\\Formulario_" + std::to_string(CLI.Id_Cliente.get()) +
                                                            "_" + std::to_string(CFOR.Orden.get()));
    // An error here is shown but does not undo the issue, and the response is still
    // RequestCompleted. Without an error, the person is told of a file only if the target has a
    // file name.
    if (const std::string error = writeClientForm(form, target_, base, static_cast<int>(copies_)); !error.empty())
      runtime::message("No se pudo imprimir el formulario.|" + error, "Error", runtime::MessageIcon::Exclamation);
    else if (const std::string file = clientFormFile(target_, base); !file.empty())
      classlib::tellFileWritten(file, "El formulario se guardó en un archivo.");
    SetResponse(data::RequestCompleted);
  }

  std::string note_;
  std::string printer_;
  std::string savedPrinter_;
  // The two check boxes are bound as numbers, 0 for off and 1 for on, which is why these are not
  // bool.
  int samePrinter_ = 0;
  int showPreview_ = 0;
  int copies_ = 1;
  // Also checked in TakeEvent, so a tick that was already waiting when "Pausa" was pressed does
  // nothing.
  bool paused_ = true;
  // True from the choice of a target until Kill; it decides whether Kill saves the settings.
  bool started_ = false;
  FormTarget target_ = FormTarget::Printer;
};

}  // namespace

const runtime::WindowDescription& clientFormPrintoutWindow() { return kWindow; }

void Cliente_Form_Rpt() {
  ClientFormPrintout printout;
  frame::runFrameProcedure(printout);
}

}  // namespace kantova::clients
