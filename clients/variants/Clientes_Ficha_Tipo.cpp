/*
 * Shows one client with its identifying data and lets the user change its type or category. Init
 * keeps the category found at opening and the client's age, checks the user's right and asks for a
 * key when the client awaits approval. The base ClientCodeForm works with the category through
 * small overrides that move the code between the CLI and CLIT buffers. Saving tests the new
 * category against age, sex and rights, then stores the old code and the client together.
 * Inserting and deleting are turned away.
 */
#include "clients/variants/Clientes_Ficha_Tipo.h"

#include <memory>
#include <string>
#include <utility>

#include "clients/form/ClientSaveChecks.h"
#include "clients/variants/ClientCategoryRules.h"
#include "clients/variants/ClientCodeForm.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/KeyWindow.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Binding.h"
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

constexpr const char* kRightsRefused =
    "No tiene permisos para esta operación con este tipo de cliente / categoría.";
// The slot number under which the base form is given the category picker.
constexpr int kCategoryPicker = 1;

const runtime::Lazy<runtime::WindowDescription> kClientesFichaTipoWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA007",
          .name = "P171$QUICKWINDOW",
          .caption = "Cambiar Tipo / Categoría de un Cliente",
          .procedure = "Clientes:Ficha:Tipo",
          .mdi = true,
          .at = {.width = 360, .height = 150},
          .statusZones = {180, -1},
          .controls = {
              {.kind = ControlKind::Prompt, .text = "Código:"},
              {.kind = ControlKind::Entry,
               .use = "?CLI:ID_CLIENTE",
               .picture = "@n14",
               .tip = "Nro de Cliente de la Empresa",
               .readOnly = true},
              {.kind = ControlKind::Check,
               .use = "?CLI:ACTIVO",
               .text = "Activo",
               .tip = "Si la Empresa esta Activa"},
              {.kind = ControlKind::Prompt, .text = "Razon Social:"},
              {.kind = ControlKind::Entry,
               .use = "?CLI:RAZON_SOCIAL",
               .picture = "@s100",
               .tip = "Nombre del Cliente"},
              {.kind = ControlKind::Prompt, .text = "Código Anterior"},
              {.kind = ControlKind::Entry, .use = "?CLI:ID_CLIENTE_EXTERNO", .picture = "@s14"},
              {.kind = ControlKind::Prompt, .text = "Edad:"},
              {.kind = ControlKind::Entry, .use = "?LOC:EDAD", .picture = "@n-7", .readOnly = true},
              {.kind = ControlKind::Prompt, .text = "Tipo / Categoría:"},
              {.kind = ControlKind::Entry,
               .use = "?CLI:ID_TIPO_CLI",
               .picture = "@n-7",
               .tip = "Nro Concepto"},
              {.kind = ControlKind::Button, .use = "?CALLLOOKUP", .icon = "Lookup.ico"},
              {.kind = ControlKind::String, .use = "?CLIT:DESCRIPCION", .picture = "@s50"},
              {.kind = ControlKind::Button,
               .use = "?OK",
               .text = "&Aceptar",
               .tip = "Aceptar Operación",
               .icon = "aceptar.ico",
               .defaultButton = true},
              {.kind = ControlKind::Button,
               .use = "?CANCEL",
               .text = "&Cancelar",
               .tip = "Cancelar Operación",
               .icon = "cancelar.ico"},
          }};
    }};

// Looks the number up in the window's description, so it needs no open window.
int categoryControl(const char* use) { return runtime::controlNumberOf(kClientesFichaTipoWindow, use); }

const runtime::Lazy<frame::FrameDescription> kClientesFichaTipoFrame{
    []() -> frame::FrameDescription {
      return clientCodeFormDescription("Clientes:Ficha:Tipo", kClientesFichaTipoWindow, CLIENTES);
    }};

// The client last saved through the form on this thread: the history key
// puts a field back to its value there.
data::Record& categoryLastSaved() {
  // One copy per thread, made on first use and kept after the form closes, so that the next form
  // on the thread can draw on it.
  thread_local std::unique_ptr<data::Record> copy = CLIENTES.create(CLIENTES);
  return *copy;
}

// More than a test: it puts the client's code into CLIT and fetches by it, so on success CLIT
// holds the category whose description the window shows.
bool categoryFound() {
  CLIT.ID_TIPO_CLI = CLI.Id_Tipo_Cli.get();
  return data::FileManager::of(CLIENTES_TIPOS).tryFetch(CLIT.PORID) == data::ErrorCode::NoError;
}

// Translates the text itself, so callers pass it untranslated.
void refuse(const std::string& text) {
  runtime::sound("exclamation");
  runtime::message(classlib::AppTranslator().TranslateString(text), "Error", runtime::MessageIcon::Exclamation);
}

// The category code is the one thing this form looks up, and .emptyResets together with the
// overrides below tells the base how to treat it. The client has to be in CLI before the form
// opens.
class ClientCategoryForm : public ClientCodeForm {
 public:
  ClientCategoryForm()
      : ClientCodeForm(kClientesFichaTipoFrame, {.entry = "?CLI:ID_TIPO_CLI",
                                                 .button = "?CALLLOOKUP",
                                                 .lookup = kCategoryPicker,
                                                 .picker = "CLIENTES_TIPOS:ELEGIR@F",
                                                 .emptyResets = true}) {}

  Byte Init() override {
    if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
    const bool view = Request == data::ViewRecord;
    // A view locks the entries and the look-up button but still passes through the rights check
    // below.
    if (view) {
      for (const char* use :
           {"?CLI:ID_CLIENTE", "?CLI:ACTIVO", "?CLI:RAZON_SOCIAL", "?CLI:ID_CLIENTE_EXTERNO", "?CLI:ID_TIPO_CLI"})
        window().control(use).setReadOnly(true);
      window().control("?CALLLOOKUP").setDisabled(true);
    }
    // Has to be taken before the user can edit the entry: save passes it on as the old code after
    // CLI has the new one.
    openingCategory_ = CLI.Id_Tipo_Cli.get();
    // The age is worked out once, at opening, and checkSave uses the same value. A client without
    // a birth date counts as 0 years old.
    age_ = CLI.Fecha_Nac_D.get() != 0 ? std::stoi(data::FORMULA_EDAD(std::to_string(CLI.Fecha_Nac_D.get()))) : 0;
    runtime::bindControl(window(), "?LOC:EDAD", runtime::bindNumber(age_));
    // A nonzero answer means the user lacks the right. This tests the category the client has now;
    // checkSave tests the chosen one.
    if (data::CLIENTES_TIPOS_VERIFICAR_USU(std::to_string(openingCategory_), clientFormLetter(Request)) != 0) {
      refuse(kRightsRefused);
      Kill();
      return Level::Notify;
    }
    // The key is asked for when a client is changed whose reason equals the configured one. With
    // the setting at 7, a client with reason 7 asks for it and one with reason 3 does not. With
    // the setting at 0 nobody is asked, even for a client whose reason is 0. The key window stands
    // last in the condition, so it opens after the other tests have passed.
    const runtime::Long pending = frame::XPARAM.Get("Cli_Mot_Pend_Aprob").toLong();
    if (Request == data::ChangeRecord && pending != 0 && pending == CLI.Id_Motivo_Est.get() &&
        data::CLAVE("Clave de Autorizacón de Dirección", frame::XPARAM.Get("Cli_Mot_Pend_Clave").toText()) != 0) {
      Kill();
      return Level::Notify;
    }
    return Level::Benign;
  }

  void Ask() override {
    // Two texts are enough, because parentInit has already ended inserts and deletes.
    window().setStatus(2, Request == data::ViewRecord ? "Ver Registros" : "Esta modificando el registro");
    FrameWindowManager::Ask();
  }

  // The force request is recorded in ForcedReset, which is why the base is then called with false.
  // While the whole form is being accepted nothing is refreshed, but the recorded request remains.
  void Reset(bool force) override {
    if (force) ForcedReset = 1;
    if (acceptAll()) return;
    // Without this the description of the previous category would stay on screen beside a code
    // that does not exist.
    if (!categoryFound()) CLIT.DESCRIPCION = "";
    FrameWindowManager::Reset(false);
  }

 protected:
  const data::Field& codeField() const override { return CLI.Id_Tipo_Cli; }
  bool codeFound() override { return categoryFound(); }
  // Copies the code from client to category; takeChosenCode copies it the other way once the
  // picker has found a row.
  void primeCode() override { CLIT.ID_TIPO_CLI = CLI.Id_Tipo_Cli.get(); }
  void takeChosenCode() override { CLI.Id_Tipo_Cli = CLIT.ID_TIPO_CLI.get(); }

  // The category's limits and the user's right for it come before the old
  // code and the client are written together.
  Byte checkSave() override {
    // The limits belong to the category now in CLI and are compared with the age from Init and the
    // client's sex. An empty text means they are met.
    if (const std::string refusal = categoryRefusal(categoryLimits(CLI.Id_Tipo_Cli.get()), age_, CLI.Sexo.get());
        !refusal.empty()) {
      refuse(refusal);
      return Level::Notify;
    }
    // Checked again because the code may have changed since Init: a user allowed to open a client
    // of category 3 may have no right for category 5.
    if (data::CLIENTES_TIPOS_VERIFICAR_USU(std::to_string(CLI.Id_Tipo_Cli.get()), clientFormLetter(Request)) != 0) {
      refuse(kRightsRefused);
      return Level::Notify;
    }
    return Level::Benign;
  }

  // An empty result stands for success; otherwise it is the translated message saying why nothing
  // was saved.
  std::string save() override {
    const CategorySave saved =
        saveCategoryChange(openingCategory_, frame::XPARAM.Get("Cli_Tipo_Camb_SP").toText());
    window().display();
    return saved.saved ? std::string() : classlib::AppTranslator().TranslateString(saved.message);
  }

  void afterSave() override { categoryLastSaved().assign(CLI); }

  // Insert and delete end the form at once; the others keep the history of
  // the identifying fields and the category.
  Byte parentInit() override {
    if (const Byte level = FrameWindowManager::parentInit(); level != Level::Benign) return level;
    if (Request == data::InsertRecord || Request == data::DeleteRecord) {
      classlib::AppErrors().Throw(Request == data::InsertRecord ? classlib::ErrorId::InsertNotAllowed
                                                                 : classlib::ErrorId::DeleteNotAllowed);
      return Level::Notify;
    }
    // Pairs a control with the field it shows, for the five fields that have a history. The age
    // and the category's description have none, as neither is a field of the client's record.
    const std::pair<int, const data::Field*> history[] = {
        {categoryControl("?CLI:ID_CLIENTE"), &CLI.Id_Cliente},
        {categoryControl("?CLI:ACTIVO"), &CLI.Activo},
        {categoryControl("?CLI:RAZON_SOCIAL"), &CLI.Razon_Social},
        {categoryControl("?CLI:ID_CLIENTE_EXTERNO"), &CLI.Id_Cliente_Externo},
        {categoryControl("?CLI:ID_TIPO_CLI"), &CLI.Id_Tipo_Cli}};
    // Takes the live buffer and the last saved copy side by side, so the pairs above can serve for
    // both.
    addFieldHistory(CLI, categoryLastSaved(), history);
    return Level::Benign;
  }

  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign) return level;
    // If the category file does not open, the files opened by the base are closed again before the
    // failure is returned, so none stays open.
    if (data::FileManager::of(CLIENTES_TIPOS).open() != data::ErrorCode::NoError) {
      FrameWindowManager::closeFiles();
      return Level::Fatal;
    }
    return Level::Benign;
  }

  // Closes in the reverse order of openFiles.
  void closeFiles() override {
    data::FileManager::of(CLIENTES_TIPOS).close();
    FrameWindowManager::closeFiles();
  }

 private:
  // The category at opening, which save needs as the old code.
  runtime::Short openingCategory_ = 0;
  // Stays 0 when the birth date is missing; it is shown in the window and used for the category's
  // limits.
  int age_ = 0;
};

}  // namespace

// Gives access to the window's description without opening the form.
const runtime::WindowDescription& clientCategoryWindow() { return kClientesFichaTipoWindow; }

void Clientes_Ficha_Tipo() {
  ClientCategoryForm form;
  frame::runFrameProcedure(form);
}

}  // namespace kantova::clients
