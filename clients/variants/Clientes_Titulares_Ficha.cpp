/*
 * Runs the form that inserts, changes or views one row tying a holder to a boat. The boat number
 * comes in as text, is kept in the form and written into the CTIT row, and also reads the boat's
 * own client record into CLI2 for display. The holder's number travels between the row and the CLI
 * buffer, where it is checked or picked. The base form calls the overridden steps; saving goes to
 * saveBoatHolder with the current request. CTIT, CLI and CLI2 are shared buffers, so a caller that
 * still needs its CLI record must read it again afterwards.
 */
#include "clients/variants/Clientes_Titulares_Ficha.h"

#include <memory>
#include <utility>

#include "clients/variants/BoatHolders.h"
#include "clients/variants/ClientCodeForm.h"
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
#include "platform/runtime/base/Lazy.h"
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

// Ties the lookup to its picker procedure within this form; it only has to differ from other
// lookup numbers of the same form.
constexpr int kClientPicker = 1;

// The order of the controls matters where a use-name occurs twice. If the hidden kind string and
// the radio option changed places, occurrence 2 in parentInit and "?CTIT:TIPO:2" in Init would
// reach the hidden copy instead of the buttons.
const runtime::Lazy<runtime::WindowDescription> kClientesTitularesFichaWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA007",
          .name = "P173$QUICKWINDOW",
          .caption = "Agregar Propietarios",
          .procedure = "Clientes_Titulares:Ficha",
          .mdi = true,
          .at = {.width = 380, .height = 230},
          .statusZones = {180, -1},
          .controls = {
              {.kind = ControlKind::Prompt, .text = "Código:"},
              {.kind = ControlKind::Entry,
               .use = "?CTIT:ID_CLIENTE",
               .picture = "@n14",
               .readOnly = true},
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
              {.kind = ControlKind::Button,
               .use = "?OK",
               .text = "&Aceptar",
               .icon = "aceptar.ico",
               .defaultButton = true},
              {.kind = ControlKind::Button,
               .use = "?CANCEL",
               .text = "&Cancelar",
               .icon = "cancelar.ico"},
          }};
    }};

// The number the window gives the n-th control with that use-name.
int holderControl(std::string_view use, int occurrence = 1) {
  // Occurrences count from 1 in the order of the description: "?CTIT:TIPO" with 1 is the hidden
  // string, with 2 the radio option.
  return runtime::controlNumberOf(kClientesTitularesFichaWindow, use, occurrence);
}

const runtime::Lazy<frame::FrameDescription> kClientesTitularesFichaFrame{
    []() -> frame::FrameDescription {
      return clientCodeFormDescription("Clientes_Titulares:Ficha", kClientesTitularesFichaWindow,
                                       CLIENTES_TITULARES);
    }};

// One copy per thread, created at the first call and kept until the thread ends. It therefore
// outlives a single form, and the next form opened on that thread can still offer the values saved
// last.
data::Record& holderLastSaved() {
  thread_local std::unique_ptr<data::Record> copy = CLIENTES_TITULARES.create(CLIENTES_TITULARES);
  return *copy;
}

// Moves the CLI buffer to the holder as a side effect. That is what fills the holder's name beside
// the code, and also why CLI no longer stands on the boat after this form.
bool holderFound() {
  CLI.Id_Cliente = CTIT.Id_Cliente_Tit.get();
  return data::FileManager::of(CLIENTES).tryFetch(CLI.PORID) == data::ErrorCode::NoError;
}

class BoatHolderForm : public ClientCodeForm {
 public:
  explicit BoatHolderForm(runtime::Long boat)
      : ClientCodeForm(kClientesTitularesFichaFrame, {.entry = "?CTIT:ID_CLIENTE_TIT",
                                                      .button = "?CALLLOOKUP:CLI",
                                                      .lookup = kClientPicker,
                                                      .picker = "CLIENTES:ELEGIR@F",
                                                      .emptyResets = false}),
        boat_(boat) {}

  Byte Init() override {
    // A level other than Benign ends the start here, before the buffers or the controls are
    // touched.
    if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
    // Set for every request, so the row carries the boat of the caller whatever the buffer held
    // before.
    CTIT.Id_Cliente = boat_;
    // Clearing first keeps fields of an earlier client out of the fetch. Its result is not
    // checked: a boat that cannot be read does not stop the form.
    CLI2.clear();
    CLI2.Id_Cliente = boat_;
    data::FileManager::of(CLIENTES2).tryFetch(CLI2.PORID);
    // Only a new row gets these defaults; a change or a view keeps the stored state and entry
    // date.
    if (Request == data::InsertRecord) {
      CTIT.Activo = 1;
      CTIT.Fecha_Alta_D = runtime::today();
    }
    // Viewing locks each editable field. The lookup button is disabled as well, since picking a
    // client would otherwise still replace the holder in the row.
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
    // Zone 2 is the second entry of statusZones. Whatever is neither insert nor change reads as a
    // view; delete is turned down in parentInit.
    window().setStatus(2, Request == data::InsertRecord   ? "Agregando Registros"
                          : Request == data::ChangeRecord ? "Esta modificando el registro"
                                                          : "Ver Registros");
    FrameWindowManager::Ask();
  }

 protected:
  const data::Field& codeField() const override { return CTIT.Id_Cliente_Tit; }
  bool codeFound() override { return holderFound(); }
  // The two directions of the exchange with the picker: primeCode puts the row's holder into CLI,
  // and takeChosenCode brings the chosen client's number back into the row.
  void primeCode() override { CLI.Id_Cliente = CTIT.Id_Cliente_Tit.get(); }
  void takeChosenCode() override { CTIT.Id_Cliente_Tit = CLI.Id_Cliente.get(); }
  std::string save() override { return saveBoatHolder(Request); }
  // Copies the whole row, so that the field history registered in parentInit offers the values
  // just saved.
  void afterSave() override { holderLastSaved().assign(CTIT); }

  Byte parentInit() override {
    if (const Byte level = FrameWindowManager::parentInit(); level != Level::Benign) return level;
    // Delete is refused with a message and a level other than Benign, before any history is
    // registered. Holders are taken off a boat by marking them inactive, not through this form.
    if (Request == data::DeleteRecord) {
      classlib::AppErrors().Throw(classlib::ErrorId::DeleteNotAllowed);
      return Level::Notify;
    }
    // Pairs each control number with the CTIT field it edits. Numbers are looked up by use-name,
    // so moving a control in the description does not break the pairs; a renamed use must be
    // changed here too.
    const std::pair<int, const data::Field*> history[] = {
        {holderControl("?CTIT:ID_CLIENTE"), &CTIT.Id_Cliente},
        {holderControl("?CTIT:ACTIVO"), &CTIT.Activo},
        {holderControl("?CTIT:ID_CLIENTE_TIT"), &CTIT.Id_Cliente_Tit},
        // The kind's radio buttons are the second control of its name.
        {holderControl("?CTIT:TIPO", 2), &CTIT.Tipo},
        {holderControl("?CTIT:PORC"), &CTIT.Porc},
        {holderControl("?CTIT:FECHA_ALTA_D"), &CTIT.Fecha_Alta_D},
        {holderControl("?CTIT:OBSERVACION"), &CTIT.Observacion}};
    addFieldHistory(CTIT, holderLastSaved(), history);
    return Level::Benign;
  }

  // Opens the two client files after those of the base. If CLIENTES opens and CLIENTES2 does not,
  // closeFiles gives back CLIENTES and the base's files before Fatal is answered.
  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign) return level;
    for (const data::FileDecl* file : {&CLIENTES, &CLIENTES2})
      if (data::FileManager::of(*file).open() != data::ErrorCode::NoError) {
        closeFiles();
        return Level::Fatal;
      }
    return Level::Benign;
  }

  // Closes in the reverse order of opening. The isOpen test lets it run after a partly failed
  // openFiles, when one or both of the files were never opened.
  void closeFiles() override {
    for (const data::FileDecl* file : {&CLIENTES2, &CLIENTES})
      if (data::FileManager::of(*file).isOpen()) data::FileManager::of(*file).close();
    FrameWindowManager::closeFiles();
  }

 private:
  const runtime::Long boat_;
};

}  // namespace

const runtime::WindowDescription& boatHolderWindow() { return kClientesTitularesFichaWindow; }

// The number arrives as text because the exported procedure takes a string: "1250" becomes 1250
// before the form is built. The form lives only for this one run.
void Clientes_Titulares_Ficha(const std::string& boat) {
  BoatHolderForm form(runtime::Value(boat).toLong());
  frame::runFrameProcedure(form);
}

}  // namespace kantova::clients
