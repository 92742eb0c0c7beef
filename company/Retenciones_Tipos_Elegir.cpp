// "Retenciones_Tipos:Elegir", its twin "Retenciones_Tipos2:Elegir" over the
// second definition, and the tag variant "Retenciones_Tipos:ElegirConTag".
// The three share their tabs; what sets them apart from the plain code-table
// pickers is the fourth tab, which lists only the rows of one type (withholding
// "R", perception "P", other "O") chosen with radio buttons. The type is a
// window variable bound under the name the tab's filter uses, saved per user
// and per picker between openings.
#include "company/Retenciones_Tipos_Elegir.h"

#include <string>
#include <vector>

#include "company/Retenciones_Tipos2_Elegir.h"
#include "company/Retenciones_Tipos_ElegirConTag.h"
#include "dictionary/company/CbtesRetenTiposRecord.h"
#include "frame/services/SavedValues.h"
#include "pickers/PickerWindow.h"
#include "pickers/TagButtons.h"
#include "pickers/TagSet.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/view/View.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// What one of the three members names: its procedure, window, prefix
// (through the labels), the type variable and the filter of the type tab.
struct WithholdingTypeDefinition {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const data::FileDecl* file;
  const char* code;         ///< "CBTRETT:ID_TIPO_RETEN"
  const char* description;  ///< "CBTRETT:DESCRIPCION"
  const char* byCode;
  const char* byDescription;
  const char* observations;  ///< "CBTRETT:OBSERVACIONES"
  const char* type;          ///< "CBTRETT:TIPO"
  /// The type variable, under the name the filter refers to and the name the
  /// per-user store keeps it by.
  const char* variable;
  const char* typeFilter;
  const char* format;
  /// The radio buttons of the type tab in screen order, caption and value.
  std::vector<std::pair<const char*, const char*>> radios;
  bool tags = false;
};

const WithholdingTypeDefinition kFirst{
    .procedure = "Retenciones_Tipos:Elegir",
    .resourceKey = "KANTOVA$KANTOVA002",
    .windowName = "P71$QUICKWINDOW",
    .file = &CBTES_RETEN_TIPOS,
    .code = "CBTRETT:ID_TIPO_RETEN",
    .description = "CBTRETT:DESCRIPCION",
    .byCode = "CBTRETT:PORCODIGO",
    .byDescription = "CBTRETT:PORDESC",
    .observations = "CBTRETT:OBSERVACIONES",
    .type = "CBTRETT:TIPO",
    .variable = "LOC:TIPO",
    .typeFilter = "(LOC:TIPO = CBTRetT:Tipo)",
    .format = "45L(2)|_M~Código~C(2)@s10@99L(2)|_M~Descripción~C(2)S(2)@s50@194L(2)|_M~Observaciones~C(2)S(400)@s255@"
              "4L(2)|_M~Tipo~C(0)S(400)@s1@",
    .radios = {{"Retención", "R"}, {"Percepción", "P"}, {"Otro", "O"}}};

const WithholdingTypeDefinition kRetencionesTiposElegirSecond{
    .procedure = "Retenciones_Tipos2:Elegir",
    .resourceKey = "KANTOVA$KANTOVA009",
    .windowName = "P273$QUICKWINDOW",
    .file = &CBTES_RETEN_TIPOS2,
    .code = "CBTRETT2:ID_TIPO_RETEN",
    .description = "CBTRETT2:DESCRIPCION",
    .byCode = "CBTRETT2:PORCODIGO",
    .byDescription = "CBTRETT2:PORDESC",
    .observations = "CBTRETT2:OBSERVACIONES",
    .type = "CBTRETT2:TIPO",
    .variable = "LOC:TIPO",
    .typeFilter = "(LOC:TIPO = CBTRetT2:Tipo)",
    .format = kFirst.format,
    .radios = kFirst.radios};

const WithholdingTypeDefinition kTagged{
    .procedure = "Retenciones_Tipos:ElegirConTag",
    .resourceKey = "KANTOVA$KANTOVA013",
    .windowName = "P43$QUICKWINDOW",
    .file = &CBTES_RETEN_TIPOS,
    .code = kFirst.code,
    .description = kFirst.description,
    .byCode = kFirst.byCode,
    .byDescription = kFirst.byDescription,
    .observations = kFirst.observations,
    .type = kFirst.type,
    .variable = "Loc:Tipo",
    .typeFilter = "(CBTRetT:Tipo = Loc:Tipo)",
    .format = "13L(5)|_MJ@s10@38L(2)|_M~Código~C@s10@151L(2)|_M~Descripción~CS(2)@s50@80L(2)|_M~Observaciones~CS(400)"
              "@s255@",
    .radios = {{"Percepción", "P"}, {"Retención", "R"}, {"Otro", "O"}},
    .tags = true};

// Control numbers counted from the sheet: tab 1 and its prompt and entry,
// tab 2 and its prompt and entry, tab 3 and its entry, tab 4 with its entry,
// the option group (sheet + 11), three radios and "Aplicar Filtro"; then the
// close button (and the tag variant's cancel button).
struct Layout {
  int sheet;
  int descriptionEntry() const { return sheet + 3; }
  int containsEntry() const { return sheet + 6; }
  int codeEntry() const { return sheet + 8; }
  int typeEntry() const { return sheet + 10; }
  int applyFilter() const { return sheet + 15; }
  int close() const { return sheet + 16; }
  int cancel() const { return sheet + 17; }
};

// The single pickers have the list, "&Elegir", then the sheet; the tag
// variant has the list and its eight tag buttons.
constexpr Layout kSingleLayout{.sheet = 3};
constexpr Layout kTagLayout{.sheet = 10};

const Layout& layoutOf(const WithholdingTypeDefinition& d) { return d.tags ? kTagLayout : kSingleLayout; }

ControlDescription entry(std::string use, const char* field, const char* picture) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .field = field, .picture = picture};
}

ControlDescription quickSearch() { return {.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"}; }

ControlDescription radio(const char* text, const char* value) {
  return {.kind = ControlKind::Radio, .text = text, .value = value};
}

// The option group of the type tab, bound to the type variable.
ControlDescription typeOption(const WithholdingTypeDefinition& d) {
  std::vector<ControlDescription> radios;
  for (const auto& [text, value] : d.radios)
    radios.push_back(radio(text, value));
  return {.kind = ControlKind::Option, .use = std::string("?") + d.variable, .field = d.variable,
          .children = std::move(radios)};
}

ControlDescription sheet(const WithholdingTypeDefinition& d) {
  const std::string description = d.description;
  std::vector<ControlDescription> typeTab{
      entry("?" + description + ":3", d.description, "@s50"), typeOption(d),
      {.kind = ControlKind::Button, .use = "?AplicarFiltro", .text = "Aplicar Filtro"}};
  return {.kind = ControlKind::Sheet,
          .use = "?CurrentTab",
          .children = {{.kind = ControlKind::Tab,
                        .text = "Por Descripción",
                        .children = {quickSearch(), entry("?" + description, d.description, "@s50")}},
                       {.kind = ControlKind::Tab,
                        .text = "(+)",
                        .children = {quickSearch(), entry("?" + description + ":2", d.description, "@s50")}},
                       {.kind = ControlKind::Tab,
                        .text = "Por Código",
                        .children = {entry(std::string("?") + d.code, d.code, "@s10")}},
                       {.kind = ControlKind::Tab, .text = "Por Tipo", .children = std::move(typeTab)}}};
}

// The tag variant has every button of the group, its finds captioned
// "&Anterior" and "&Próximo".
constexpr pickers::TagButtons kTagButtons{.flip = true, .findTagged = true};

runtime::WindowDescription withholdingTypeWindow(const WithholdingTypeDefinition& d) {
  runtime::WindowDescription w{.resourceKey = d.resourceKey,
                               .name = d.windowName,
                               .caption = "Elegir Tipos de Retenciones",
                               .procedure = d.procedure,
                               .mdi = true,
                               .at = {.width = 400, .height = 230},
                               .statusZones = {-1}};
  w.controls.push_back({.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 120}, .format = d.format});
  if (!d.tags) {
    w.controls.push_back({.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "elegir.ico"});
    w.controls.push_back(sheet(d));
    w.controls.push_back({.kind = ControlKind::Button, .use = "?Close", .text = "Salir", .icon = "salir.ico"});
    return w;
  }
  for (ControlDescription& button : pickers::tagButtonControls(kTagButtons))
    w.controls.push_back(std::move(button));
  w.controls.push_back(sheet(d));
  w.controls.push_back({.kind = ControlKind::Button, .use = "?Close", .text = "Confirmar", .icon = "aceptar.ico"});
  w.controls.push_back({.kind = ControlKind::Button, .use = "?Cancel", .text = "Cancelar", .icon = "cancelar.ico"});
  return w;
}

// "Desmarcar Todos" unmarks the rows of the view one by one, so on the type
// tab the marks of the other types stay.
const runtime::Lazy<pickers::TagDescription> kRetencionesTiposElegirTags{
    []() -> pickers::TagDescription {
      return pickers::TagDescription{
          .kind = 140,
          .storage = pickers::TagStorage::MemoryText,
          .key = "CBTRETT:ID_TIPO_RETEN",
          .openingQuestion = "Desea eliminar la selección anterior?",
          .untagAllWalks = true,
      };
    }};

// The list's columns: code, description, observations and, in the single
// pickers, the type letter (the tag variant shows its mark in its place).
std::vector<std::string_view> listFields(const WithholdingTypeDefinition& d) {
  std::vector<std::string_view> fields{d.code, d.description, d.observations};
  if (!d.tags)
    fields.push_back(d.type);
  return fields;
}

pickers::PickerDescription withholdingTypePicker(const WithholdingTypeDefinition& d,
                                                 const runtime::WindowDescription& w) {
  const Layout& at = layoutOf(d);
  return {
      .frame = {.procedure = d.procedure,
                .window = &w,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .openRelated = true,
                .selectControl = d.tags ? 0 : 2,
                .closeControl = at.close(),
                .sortSheet = at.sheet,
                .listLeadingFields = static_cast<int>(listFields(d).size())},
      .listFields = listFields(d),
      .tabs = {{.key = d.byDescription,
                .locator = LocatorKind::Filter,
                .field = d.description,
                .entry = at.descriptionEntry()},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .entry = at.descriptionEntry(),
                .secondEntry = at.containsEntry()},
               {.key = d.byCode,
                .locator = LocatorKind::Filter,
                .field = d.code,
                .entry = at.codeEntry()},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .entry = at.typeEntry(),
                .filter = d.typeFilter}},
      .keepChoose = true,
      .rememberTab = true,
      .tags = d.tags ? &kRetencionesTiposElegirTags.get() : nullptr,
  };
}

const runtime::Lazy<runtime::WindowDescription> kFirstWindow{
    []() -> runtime::WindowDescription { return withholdingTypeWindow(kFirst); }};
const runtime::Lazy<runtime::WindowDescription> kRetencionesTiposElegirSecondWindow{
    []() -> runtime::WindowDescription { return withholdingTypeWindow(kRetencionesTiposElegirSecond); }};
const runtime::Lazy<runtime::WindowDescription> kTaggedWindow{
    []() -> runtime::WindowDescription { return withholdingTypeWindow(kTagged); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kRetencionesTiposElegir{
    []() -> pickers::PickerDescription { return withholdingTypePicker(kFirst, kFirstWindow); }};
const runtime::Lazy<pickers::PickerDescription> kRetencionesTipos2Elegir{
    []() -> pickers::PickerDescription {
      return withholdingTypePicker(kRetencionesTiposElegirSecond, kRetencionesTiposElegirSecondWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kRetencionesTiposElegirConTag{
    []() -> pickers::PickerDescription { return withholdingTypePicker(kTagged, kTaggedWindow); }};

namespace {

// The window manager of the three: it keeps the type value, shows it on the
// radio buttons, binds it for the type tab's filter, saves it at closing and
// answers "Aplicar Filtro"; the tag variant adds its "Cancelar" and the
// message at the end of a search for a marked row.
class WithholdingTypesWindow : public pickers::PickerWindow {
public:
 WithholdingTypesWindow(const WithholdingTypeDefinition& definition, const pickers::PickerDescription& description)
     : PickerWindow(description),
       definition_(definition),
       layout_(layoutOf(definition)),
       tags_(kRetencionesTiposElegirTags->kind, kRetencionesTiposElegirTags->storage) {
   // The saved type is read before anything else of the window, even
   // before the procedure's name is registered.
   const std::string saved = frame::UserVar_Get(definition_.procedure, definition_.variable);
   Loc_Tipo = runtime::clip(saved.substr(0, 1));
 }

  // The type is saved with the remembered tab, before the frame's own
  // closing steps, so that a failure to store it names this procedure.
  Byte Kill() override {
    saveType();
    return PickerWindow::Kill();
  }

  Byte TakeAccepted() override {
    const runtime::Event& e = event();
    if (e.control == layout_.applyFilter()) {
      applyFilter();
      return classlib::Level::Benign;
    }
    if (definition_.tags && e.control == layout_.cancel()) {
      Update();
      SetResponse(data::RequestCancelled);
      return classlib::Level::Benign;
    }
    if (definition_.tags && isFind(e.control)) {
      Update();
      findTagged(e.control == findButton("?NEXTTAG"));
      return classlib::Level::Benign;
    }
    return PickerWindow::TakeAccepted();
  }

protected:
  void bindFilterNames() override { bindings_.bind(definition_.variable, Loc_Tipo); }

  void setupList() override {
    runtime::bindControl(window(), std::string("?") + definition_.variable, runtime::bindText(Loc_Tipo));
    PickerWindow::setupList();
  }

private:
  // The list is rebuilt around the current row under the type now chosen.
  void applyFilter() {
    Update();
    browse().ResetFromBuffer();
    window().display();
  }

  int findButton(const char* use) {
    const runtime::Control* button = window().find(use);
    return button ? button->number() : 0;
  }

  bool isFind(int control) {
    return control != 0 && (control == findButton("?NEXTTAG") || control == findButton("?PREVTAG"));
  }

  // Steps from the selected row to the next (or previous) marked row of
  // the view. The search never wraps and skips the row it starts from; at
  // the end of the view it says so and leaves the selection where it was.
  void findTagged(bool forward) {
    classlib::BrowseClass& list = browse();
    data::View& view = list.view();
    const std::string position = list.selectedPosition();
    if (position.empty())
      return;
    auto step = [&] { return forward ? view.next() : view.previous(); };
    runtime::setBusyCursor(true);
    bool found = false;
    if (view.reposition(position) == data::ErrorCode::NoError && step() == data::ErrorCode::NoError) {
      while (!found && step() == data::ErrorCode::NoError) {
        if (++steps_ % kYieldEvery == 0)
          runtime::Threads::yield();
        found = tags_.has(runtime::clip(CBTRETT.ID_TIPO_RETEN.text()));
      }
    }
    runtime::setBusyCursor(false);
    if (found) {
      list.ResetFromFile();
      list.PostNewSelection();
      Reset(false);
      return;
    }
    // The walk read other rows into the buffers: the selected row goes back.
    list.select(list.selected());
    runtime::message(kNoMoreTagged, "", runtime::MessageIcon::Exclamation);
  }

  void saveType() { frame::UserVar_Put(definition_.procedure, definition_.variable, Loc_Tipo); }

  static constexpr int kYieldEvery = 10;
  static constexpr const char* kNoMoreTagged = "No hay más registros marcados !";

  const WithholdingTypeDefinition& definition_;
  const Layout& layout_;
  pickers::TagSet tags_;
  runtime::BindingFrame bindings_;
  std::string Loc_Tipo;
  runtime::Long steps_ = 0;
};

void runWithholdingTypePicker(const WithholdingTypeDefinition& definition,
                              const pickers::PickerDescription& description) {
  WithholdingTypesWindow window(definition, description);
  frame::runFrameProcedure(window);
}

}  // namespace

void Retenciones_Tipos_Elegir() { runWithholdingTypePicker(kFirst, kRetencionesTiposElegir); }
void Retenciones_Tipos2_Elegir() { runWithholdingTypePicker(kRetencionesTiposElegirSecond, kRetencionesTipos2Elegir); }
void Retenciones_Tipos_ElegirConTag() { runWithholdingTypePicker(kTagged, kRetencionesTiposElegirConTag); }

}  // namespace kantova::company
