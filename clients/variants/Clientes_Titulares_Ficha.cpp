#include "clients/variants/Clientes_Titulares_Ficha.h"

#include <memory>
#include <utility>

#include "clients/variants/BoatHolders.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTitularesRecord.h"
#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

namespace {

namespace Level = classlib::Level;
using runtime::Byte;
using runtime::ControlKind;

constexpr int kClientesTitularesFichaDeleteNotAllowed = 14;
constexpr int kClientPicker = 1;

const runtime::WindowDescription kClientesTitularesFichaWindow{
    .resourceKey = "KANTOVA$KANTOVA007",
    .name = "P173$QUICKWINDOW",
    .caption = "Agregar Propietarios",
    .procedure = "Clientes_Titulares:Ficha",
    .mdi = true,
    .at = {.width = 380, .height = 230},
    .statusZones = {180, -1},
    .controls = {
        {.kind = ControlKind::Prompt, .text = "Código:"},
        {.kind = ControlKind::Entry, .use = "?CTIT:ID_CLIENTE", .picture = "@n14", .readOnly = true},
        {.kind = ControlKind::Check, .use = "?CTIT:ACTIVO", .text = "Activo"},
        {.kind = ControlKind::Prompt, .text = "Nombre:"},
        {.kind = ControlKind::String, .use = "?CLI2:RAZON_SOCIAL", .picture = "@s100"},
        {.kind = ControlKind::Prompt, .text = "Nro.Matrícula:"},
        {.kind = ControlKind::String, .use = "?CLI2:NOMBRE_FANTASIA", .picture = "@s100"},
        {.kind = ControlKind::Prompt, .text = "R.E.Y.:"},
        {.kind = ControlKind::String, .use = "?CLI2:APELLIDO", .picture = "@s100"},
        {.kind = ControlKind::Prompt, .text = "Titular:"},
        {.kind = ControlKind::Entry, .use = "?CTIT:ID_CLIENTE_TIT", .picture = "@n14"},
        {.kind = ControlKind::Button, .use = "?CALLLOOKUP:CLI", .icon = "Lookup.ico"},
        {.kind = ControlKind::String, .use = "?CLI:RAZON_SOCIAL", .picture = "@s100"},
        // The kind's first use is the hidden copy the window keeps; the
        // radio buttons are its second.
        {.kind = ControlKind::String, .use = "?CTIT:TIPO", .hidden = true},
        {.kind = ControlKind::Option,
         .use = "?CTIT:TIPO",
         .field = "CTIT:TIPO",
         .children = {{.kind = ControlKind::Radio, .text = "Propietario", .value = "P"},
                      {.kind = ControlKind::Radio, .text = "Autorizado", .value = "A"}}},
        {.kind = ControlKind::Prompt, .text = "%Participación:"},
        {.kind = ControlKind::Entry, .use = "?CTIT:PORC", .picture = "@n-10.2"},
        {.kind = ControlKind::Prompt, .text = "Fecha Alta:"},
        {.kind = ControlKind::Entry, .use = "?CTIT:FECHA_ALTA_D", .picture = "@d06"},
        {.kind = ControlKind::Prompt, .text = "Observaciones:"},
        {.kind = ControlKind::Text, .use = "?CTIT:OBSERVACION"},
        {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar", .icon = "aceptar.ico", .defaultButton = true},
        {.kind = ControlKind::Button, .use = "?CANCEL", .text = "&Cancelar", .icon = "cancelar.ico"},
    }};

// The number the window gives the n-th control with that use-name.
int controlNumber(std::string_view use, int occurrence = 1) {
  return runtime::controlNumberOf(kClientesTitularesFichaWindow, use, occurrence);
}

const frame::FrameDescription kClientesTitularesFichaFrame{
    .procedure = "Clientes_Titulares:Ficha",
    .window = &kClientesTitularesFichaWindow,
    .primary = &CLIENTES_TITULARES,
    .kind = frame::FrameKind::Form,
    .keyboardNavigation = 1,
    .listArrows = 1,
    .closeControl = controlNumber("?CANCEL"),
    .okControl = controlNumber("?OK"),
};

data::Record& lastSaved() {
  thread_local std::unique_ptr<data::Record> copy = CLIENTES_TITULARES.create(CLIENTES_TITULARES);
  return *copy;
}

bool holderFound() {
  CLI.Id_Cliente = CTIT.Id_Cliente_Tit.get();
  return data::FileManager::of(CLIENTES).tryFetch(CLI.PORID) == data::ErrorCode::NoError;
}

class BoatHolderForm : public frame::FrameWindowManager {
 public:
  explicit BoatHolderForm(runtime::Long boat) : FrameWindowManager(kClientesTitularesFichaFrame), boat_(boat) {
    HistoryKey = runtime::keys::parse("Ctrl+H");
    addProcedure(kClientPicker, [] {
      if (runtime::DynamicCall::call("KANTOVA", "CLIENTES:ELEGIR@F") != 0) data::GlobalResponse = data::RequestCancelled;
    });
  }

  Byte Init() override {
    if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
    CTIT.Id_Cliente = boat_;
    CLI2.clear();
    CLI2.Id_Cliente = boat_;
    data::FileManager::of(CLIENTES2).tryFetch(CLI2.PORID);
    if (Request == data::InsertRecord) {
      CTIT.Activo = 1;
      CTIT.Fecha_Alta_D = runtime::today();
    }
    if (Request == data::ViewRecord) {
      for (const char* use : {"?CTIT:ACTIVO", "?CTIT:ID_CLIENTE_TIT", "?CTIT:TIPO:2", "?CTIT:PORC",
                              "?CTIT:FECHA_ALTA_D", "?CTIT:OBSERVACION"})
        window().control(use).setReadOnly(true);
      window().control("?CALLLOOKUP:CLI").setDisabled(true);
    }
    window().display();
    return Level::Benign;
  }

  void Ask() override {
    window().setStatus(2, Request == data::InsertRecord   ? "Agregando Registros"
                          : Request == data::ChangeRecord ? "Esta modificando el registro"
                                                          : "Ver Registros");
    FrameWindowManager::Ask();
  }

  Byte TakeAccepted() override {
    const int accepted = event().control;
    if (Request == data::ViewRecord && accepted == kClientesTitularesFichaFrame.okControl && !acceptAll()) {
      SetResponse(data::RequestCancelled);
      return Level::Benign;
    }
    if (accepted == controlNumber("?CTIT:ID_CLIENTE_TIT")) return takeHolder();
    if (accepted == controlNumber("?CALLLOOKUP:CLI") && !acceptAll()) {
      Update();
      CLI.Id_Cliente = CTIT.Id_Cliente_Tit.get();
      if (Run(kClientPicker, data::SelectRecord) == data::RequestCompleted) CTIT.Id_Cliente_Tit = CLI.Id_Cliente.get();
      Reset(true);
      return Level::Benign;
    }
    return FrameWindowManager::TakeAccepted();
  }

  Byte TakeCompleted() override {
    Update();
    if (Request == data::ViewRecord) {
      SetResponse(data::RequestCancelled);
      return Level::Benign;
    }
    if (const Byte level = acceptAllPass(); level != Level::Benign) return level;
    frame::FrameConnectionSettings::sendLockTimeout();
    frame::FrameConnectionSettings::sendIsolationLevel();
    if (const std::string error = saveBoatHolder(Request); !error.empty()) {
      runtime::sound("exclamation");
      runtime::message(error, "Error", runtime::MessageIcon::Exclamation);
      return Level::Notify;
    }
    lastSaved().assign(CTIT);
    SetResponse(data::RequestCompleted);
    return Level::Benign;
  }

 protected:
  Byte parentInit() override {
    if (const Byte level = FrameWindowManager::parentInit(); level != Level::Benign) return level;
    if (Request == data::DeleteRecord) {
      classlib::AppErrors().Throw(kClientesTitularesFichaDeleteNotAllowed);
      return Level::Notify;
    }
    AddHistoryFile(CTIT, lastSaved());
    const std::pair<const char*, const data::Field*> history[] = {
        {"?CTIT:ID_CLIENTE", &CTIT.Id_Cliente},       {"?CTIT:ACTIVO", &CTIT.Activo},
        {"?CTIT:ID_CLIENTE_TIT", &CTIT.Id_Cliente_Tit}, {"?CTIT:TIPO", &CTIT.Tipo},
        {"?CTIT:PORC", &CTIT.Porc},                   {"?CTIT:FECHA_ALTA_D", &CTIT.Fecha_Alta_D},
        {"?CTIT:OBSERVACION", &CTIT.Observacion}};
    for (const auto& [use, field] : history)
      AddHistoryField(field == &CTIT.Tipo ? controlNumber(use, 2) : controlNumber(use), field->index() + 1);
    return Level::Benign;
  }

  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign) return level;
    for (const data::FileDecl* file : {&CLIENTES, &CLIENTES2})
      if (data::FileManager::of(*file).open() != data::ErrorCode::NoError) {
        closeFiles();
        return Level::Fatal;
      }
    return Level::Benign;
  }

  void closeFiles() override {
    for (const data::FileDecl* file : {&CLIENTES2, &CLIENTES})
      if (data::FileManager::of(*file).isOpen()) data::FileManager::of(*file).close();
    FrameWindowManager::closeFiles();
  }

 private:
  // A holder number without a client opens the client picker; a cancelled
  // choice leaves the focus on the entry and stops the accept there.
  Byte takeHolder() {
    const int entry = controlNumber("?CTIT:ID_CLIENTE_TIT");
    if (CTIT.Id_Cliente_Tit.get() == 0 && !window().control(entry).required()) return Level::Benign;
    if (!holderFound()) {
      if (Run(kClientPicker, data::SelectRecord) != data::RequestCompleted) {
        window().select(entry);
        return Level::Notify;
      }
      CTIT.Id_Cliente_Tit = CLI.Id_Cliente.get();
    }
    Reset(true);
    return Level::Benign;
  }

  const runtime::Long boat_;
};

}  // namespace

const runtime::WindowDescription& boatHolderWindow() { return kClientesTitularesFichaWindow; }

void Clientes_Titulares_Ficha(const std::string& boat) {
  BoatHolderForm form(runtime::Value(boat).toLong());
  frame::runFrameProcedure(form);
}

}  // namespace kantova::clients
