/*
 * Searches clients by one typed text over the fields the user has ticked, or by a credential or
 * document reader, and shows the matches in a single list. Init() loads the user's saved ticks,
 * setupList() applies the opening condition, and from then on keys and buttons meet in
 * TakeAccepted(), which starts a search. The searches end in apply(), which remembers the
 * condition, rereads the list and returns the focus to it. The ticks are written back through
 * storeWindowValues(). The table kSearchBoxInfo drives the check boxes from creation to saving.
 */
#include "clients/pickers/Clientes_Elegir_Simple.h"

#include <string>

#include "clients/pickers/ClientBaseCondition.h"
#include "clients/pickers/ClientSearch.h"
#include "clients/pickers/Clientes_GruposReferencia_Ver.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/DeviceReaders.h"
#include "platform/data/lib/Formulas.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// Also the name under which the users' ticks are saved and read back; with another text here the
// ticks already saved would not be found.
constexpr const char* kProcedure = "Clientes:Elegir:Simple";
// Relies on the function keys having consecutive codes: simpleKey(5) is F1 + 4, which is F5.
constexpr int simpleKey(int n) { return runtime::keys::F1 + n - 1; }

// The keys of the window: each moves to a control or presses a button.
struct KeyedControl {
  int key;
  const char* use;
  // True presses the control as a button; false just moves the focus to it.
  bool press;
};
constexpr KeyedControl kKeys[] = {
    {simpleKey(2), "?LOC:DATO", false},  {simpleKey(5), "?BBUSCAR", true},
    {simpleKey(3), "?CREDENCIAL", true}, {simpleKey(11), "?BTNLEERCHIPCREDENCIAL", true},
    {simpleKey(7), "?LECTOR2D", true},   {simpleKey(8), "?BROWSE:1", false},
    {simpleKey(6), "?VERGRUPO", true},   {simpleKey(10), "?ELEGIR:2", true},
};

// Builds the boxes from the same table that Init(), readBoxes() and storeWindowValues() walk, so a
// new entry there gets its control, its handling and its saved value together.
std::vector<ControlDescription> simpleBoxes() {
  std::vector<ControlDescription> checks{{.kind = ControlKind::Prompt, .text = "Buscar el Dato en:"}};
  for (const SearchBoxInfo& info : kSearchBoxInfo)
    checks.push_back({.kind = ControlKind::Check, .use = info.control, .text = info.caption});
  return checks;
}

runtime::WindowDescription simpleWindow() {
  // The list, "Elegir" and "Cancelar" must stay first: the picker description knows the two
  // buttons as 2 and 3. The format has fifteen columns, in the order of the first fifteen list
  // fields; the square brackets group Tipo and Nro under the one heading Documento.
  std::vector<ControlDescription> controls{
      {.kind = ControlKind::List,
       .use = "?BROWSE:1",
       .at = {.height = 250},
       .format = "28R(2)|_MI~Activo~C(0)@n3B@36R(2)|_M~Código~C(0)@n9@107L(2)|_M~Razón Social~C(0)@s100@"
                 "59L(2)|_M~Nombre Fantasía~C(0)@s100@54L(2)|_M~Grupo~C(0)@s30@100L(2)|_M~Tipo Cliente~C(0)@s50@"
                 "56R(2)|_M~Código Anterior~C(0)@s14@52R(2)|_M~Cuit~C(0)@P##-########-#PB@"
                 "12C(2)|_M~Iva~C(0)@s3@100L(2)|_M~Direccion~C(0)@s100@100L(2)|_M~Telefono~C(0)@s255@"
                 "[22L(2)|_M~Tipo~C(0)@s3@56R(2)|_M~Nro~C(0)@n-14@]|_M~Documento~"
                 "40R(2)|_M~Fecha Nac.~C(0)@d6@80R(2)|_M~Tel. Móvil~C(0)@s20@"},
      {.kind = ControlKind::Button, .use = "?ELEGIR:2", .text = " [F10] - &Elegir", .icon = "select.ico"},
      {.kind = ControlKind::Button, .use = "?CLOSE", .text = "[Esc] - Cancelar", .icon = "Cancelar.ico"},
      {.kind = ControlKind::Prompt, .text = "[F8] - Clientes:"},
      {.kind = ControlKind::Prompt, .text = "[F2] - Ingresar Dato a Buscar:"},
      {.kind = ControlKind::Entry, .use = "?LOC:DATO", .picture = "@s255"},
      {.kind = ControlKind::Button, .use = "?BBUSCAR", .text = "[F5] - Buscar", .icon = "Lookup.ico"},
      {.kind = ControlKind::Button, .use = "?CREDENCIAL", .text = "[F3] - Buscar con Credencial"},
      {.kind = ControlKind::Button, .use = "?BTNLEERCHIPCREDENCIAL", .text = "[F11] - Buscar por Chip Credencial"},
      {.kind = ControlKind::Button, .use = "?LECTOR2D", .text = "[F7] - Buscar con Lector 2D"},
      {.kind = ControlKind::Button, .use = "?VERGRUPO", .text = "[F6] - Ver Clientes Referenciados"},
      {.kind = ControlKind::Button, .use = "?HUELLA", .text = "[F4] - Buscar con Huella Dactilar"},
      {.kind = ControlKind::Button, .use = "?BUTTON1", .text = "Activar Credenciales",
       .icon = "Credencial-Activar.ico"},
      {.kind = ControlKind::Prompt, .use = "?UCPAGA", .text = "Última Cuota Paga:"},
      {.kind = ControlKind::String, .use = "?CLI:ULT_CUOTA_PAGA_D", .field = "CLI:ULT_CUOTA_PAGA_D",
       .picture = "@D14B"},
  };
  // The check boxes go last, so however many the table holds, the numbers of the fixed controls do
  // not move.
  for (ControlDescription& check : simpleBoxes()) controls.push_back(std::move(check));
  std::vector<int> alerts;
  // The window must be told which keys to report as AlertKey events; taking them from kKeys keeps
  // that list equal to what TakeEvent() handles.
  for (const KeyedControl& keyed : kKeys) alerts.push_back(keyed.key);
  return {.resourceKey = "KANTOVA$KANTOVA006",
          .name = "P113$QUICKWINDOW",
          .caption = "Elegir un Cliente",
          .procedure = kProcedure,
          .mdi = true,
          .at = {.width = 600, .height = 380},
          .statusZones = {-1},
          .alerts = std::move(alerts),
          .controls = std::move(controls)};
}

const runtime::Lazy<runtime::WindowDescription> kWindow{
    []() -> runtime::WindowDescription { return simpleWindow(); }};

// Gives the position in the image list counted from 1: an Activo of 1 gives the first image, any
// other value, 0 included, the second.
int simpleActiveIcon() { return CLI.Activo.get() == 1 ? 1 : 2; }
const pickers::PickerIcons kIcons{
    .afterField = 0, .images = {"~Activo.ico", "~NoActivo.ico"}, .icon = simpleActiveIcon};

class SimplePickerWindow : public pickers::PickerWindow {
 public:
  SimplePickerWindow() : PickerWindow(kClientesElegirSimple) {}

  Byte Init() override {
    // The boxes are read before the window exists, so that a user's first
    // use is known before anything shows.
    for (const SearchBoxInfo& info : kSearchBoxInfo)
      boxes_[info.box] = runtime::Value(std::string(runtime::clip(frame::UserVar_Get(kProcedure, info.savedAs))))
                                 .toInt64() != 0
                             ? 1
                             : 0;
    frame::Dbg_Log("Cargo los tildes");
    // A user with nothing saved and one who saved all boxes clear look the same here, and both
    // start with the first-use ticks.
    if (boxes_.none()) boxes_.firstUse();
    return PickerWindow::Init();
  }

  Byte TakeEvent() override {
    const runtime::Event& e = event();
    // The window's keys act wherever the focus is.
    if (e.code == runtime::EventCode::AlertKey)
      for (const KeyedControl& keyed : kKeys)
        if (keyed.key == e.key) {
          // Controls are found by name at the moment of the key press, so their order in the
          // window does not matter here. If the control is missing, the key goes on to the base
          // class.
          const int target = control(keyed.use);
          if (target == 0) break;
          // A key posts the same Accepted event as a click, so both run the one handler in
          // TakeAccepted(). F5, for instance, posts to "?BBUSCAR" and ends in search().
          if (keyed.press)
            window().post(runtime::EventCode::Accepted, target);
          else
            window().select(target);
          return classlib::Level::Benign;
        }
    return PickerWindow::TakeEvent();
  }

  Byte TakeAccepted() override {
    const int accepted = event().control;
    // control() answers 0 for a name that is not in the window, so an event without a control must
    // be kept out of these comparisons, or 0 would match 0.
    if (accepted != 0) {
      if (accepted == control("?BBUSCAR")) return search();
      if (accepted == control("?CREDENCIAL")) return readCredential(false);
      if (accepted == control("?BTNLEERCHIPCREDENCIAL")) return readCredential(true);
      if (accepted == control("?LECTOR2D")) return readDocument();
      if (accepted == control("?VERGRUPO")) {
        // The view works on the highlighted client, which the list left in
        // the CLI buffer.
        Clientes_GruposReferencia_Ver(0);
        Reset();
        return classlib::Level::Benign;
      }
      if (accepted == control("?HUELLA") || accepted == control("?BUTTON1")) return classlib::Level::Benign;
      for (const SearchBoxInfo& info : kSearchBoxInfo)
        if (accepted == control(info.control)) {
          // Keeps boxes_ in step with each tick, but the list stays as it is until the next
          // search.
          boxes_[info.box] = checked(info.control) ? 1 : 0;
          return classlib::Level::Benign;
        }
    }
    return PickerWindow::TakeAccepted();
  }

 protected:
  void setupList() override {
    // The base class goes first; the steps after it fill and hide controls and then apply the
    // opening condition to a list that is already set up.
    PickerWindow::setupList();
    showBoxes();
    // The last paid due and its label are shown together, and just where the parameter
    // Fam_CuotasSoc is not zero.
    const bool dues = frame::XPARAM.Get("Fam_CuotasSoc").toInt64() != 0;
    for (const char* use : {"?UCPAGA", "?CLI:ULT_CUOTA_PAGA_D"})
      if (runtime::Control* shown = window().find(use)) shown->setHidden(!dues);
    SqlCondition base = baseCondition();
    // There is no search yet, so an empty condition stands in the place where search() passes the
    // one it found.
    apply(appliedCondition(base, {}, applied_));
  }

  // Works out the Loc:Titular text for the row in the CLI buffer and leaves it in family_ for
  // listValue(). For client numbers 0 and 1 the person count stays 0 and the formula is not
  // called.
  void prepareRow() override {
    const ClientesRecord& client = CLI;
    const runtime::Long id = client.Id_Cliente.get();
    runtime::Long persons = 0;
    if (id > 1) persons = data::FORMULA_CANT_PER(std::to_string(runtime::today()));
    family_ = familyText(id, client.Id_Cliente_Ref.get(), persons);
  }

  // Ignores the name it is asked for. That works because Loc:Titular is the one list field that
  // belongs to no table; a second such field would need the name tested here.
  runtime::Value listValue(std::string_view) const override { return runtime::Value(family_); }

  void storeWindowValues() override {
    // Reads the controls once more before saving, so the stored "1" or "0" is what the window
    // shows. Init() turns these texts back into ticks.
    readBoxes();
    for (const SearchBoxInfo& info : kSearchBoxInfo)
      frame::UserVar_Put(kProcedure, info.savedAs, boxes_[info.box] != 0 ? "1" : "0");
  }

 private:
  int control(std::string_view use) const {
    const runtime::Control* found = window().find(use);
    return found ? found->number() : 0;
  }
  bool checked(std::string_view use) const {
    const runtime::Control* found = window().find(use);
    return found && runtime::clip(found->contents()) == "1";
  }

  void showBoxes() {
    for (const SearchBoxInfo& info : kSearchBoxInfo)
      if (runtime::Control* check = window().find(info.control))
        check->setContents(boxes_[info.box] != 0 ? "1" : "0");
  }
  void readBoxes() {
    // A box whose control is missing keeps its value; checked() alone would report it as clear.
    for (const SearchBoxInfo& info : kSearchBoxInfo)
      if (window().find(info.control)) boxes_[info.box] = checked(info.control) ? 1 : 0;
  }

  // The part of the condition that does not depend on the typed text: the client base rules plus
  // the active and inactive boxes. The boxes are shown again afterwards, so that the screen agrees
  // with boxes_ when this returns.
  SqlCondition baseCondition() {
    SqlCondition base = clientBaseCondition(ClientBaseInput::current());
    addStateCondition(base, boxes_[SearchBox::Activos], boxes_[SearchBox::InActivo]);
    showBoxes();
    return base;
  }

  // Trailing blanks are cut, so an entry holding nothing but spaces counts as no search text.
  std::string searchText() const {
    const runtime::Control* entry = window().find("?LOC:DATO");
    return entry ? std::string(runtime::clip(entry->contents())) : std::string();
  }

  Byte search() {
    Update();
    // Must come before baseCondition() and searchCondition(), which both build on boxes_.
    readBoxes();
    const SqlCondition base = baseCondition();
    frame::Dbg_Log("Incio de Filtrar ................");
    const std::string text = searchText();
    // Stays empty when nothing was typed; appliedCondition() then decides from the base and the
    // condition applied before.
    SqlCondition found;
    if (text.empty()) {
      frame::Dbg_Log("Fin de Filtrar ......sin datos para filtrar..........");
    } else {
      found = searchCondition(boxes_, text);
      frame::Dbg_Log("Fin de Filtrar ....." + found.sql);
    }
    apply(appliedCondition(base, found, applied_));
    return classlib::Level::Benign;
  }

  // Takes the condition by value, because callers build it from applied_ and it then replaces
  // applied_.
  void apply(SqlCondition condition) {
    applied_ = std::move(condition);
    frame::Dbg_Log("Filtro a aplicar: " + applied_.sql);
    // With an empty condition the list is not reread and the SQL condition set earlier stays in
    // force; the focus still moves to the list.
    if (!applied_.empty()) {
      setSqlCondition(applied_.sql, applied_.params);
      Reset(true);
    }
    window().select(picker().frame.listControl);
    window().display();
  }

  void trace(std::string_view embed, std::string_view text) const {
    frame::Dbg_Log("APP: KANTOVA.APP. Proc: Clientes:Elegir:Simple. Embed: " + std::string(embed) + ". " +
                   std::string(text));
  }

  // The reader searches find the client whatever its unit or state: the
  // condition is the number read alone, as a bound value.
  Byte readCredential(bool chip) {
    Update();
    const std::string_view embed = chip ? "btnLeerChipCredencial(Accepted)" : "Credencial(Accepted)";
    trace(embed, "Ingreso a Procedimiento");
    // The flag picks the reader: F11 arrives with true and reads the chip, F3 with false and uses
    // the Mifare search.
    const std::string number(runtime::clip(chip ? data::CREDENCIAL_LEER() : data::CRENDECIAL_MIFARE_BUSCAR()));
    trace(embed, "Loc:Credencial_Nro: " + number);
    // Nothing read leaves both the list and applied_ as they were.
    if (number.empty()) return classlib::Level::Benign;
    SqlCondition condition{.sql = "A.Credencial_Nro = ?", .params = {runtime::Value(number)}};
    trace(embed, "Loc:FiltroSql: " + condition.sql);
    // Goes straight to apply() without baseCondition(), which would bring back the unit and state
    // limits. The number condition becomes applied_, so the next search() hands it to
    // appliedCondition() as the previous one.
    apply(std::move(condition));
    return classlib::Level::Benign;
  }

  Byte readDocument() {
    Update();
    ClientesRecord& client = CLI;
    // The text starts as the document number in the CLI buffer, and the reader works on this copy;
    // a nonzero answer ends the search with the buffer, the entry and the list unchanged.
    std::string number(runtime::clip(client.Doc_Nro.text()));
    if (data::DOC_LECTOR2D(number) != 0) return classlib::Level::Benign;
    number = std::string(runtime::trim(number));
    client.Doc_Nro.setText(number);
    SqlCondition condition{.sql = "A.Doc_Nro = ?", .params = {runtime::Value(number)}};
    // Puts the number where the user types, so a following F5 searches for that same text in the
    // ticked fields.
    if (runtime::Control* entry = window().find("?LOC:DATO")) entry->setContents(number);
    frame::Dbg_Log("Filtro: " + condition.sql);
    apply(std::move(condition));
    return classlib::Level::Benign;
  }

  SearchBoxes boxes_;
  // The condition last given to apply(), which may be empty; appliedCondition() receives it when
  // the next one is worked out.
  SqlCondition applied_;
  // Holds the text of one row at a time: prepareRow() overwrites it before listValue() hands it
  // out.
  std::string family_;
};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesElegirSimple{
    []() -> pickers::PickerDescription {
      // Fifteen leading fields match the columns; the seven after them have no column and are
      // there for the joins, the due date shown outside the list and other client data. The window
      // has no sheet, so the single tab just sets the order by CLI:PORRAZON_ID and has no locator:
      // searching goes through the SQL condition. CLIENTES_TIPOS is joined to supply
      // CLIT:Descripcion, the sixth column.
      return pickers::PickerDescription{
          .frame = {.procedure = kProcedure,
                    .window = &kWindow.get(),
                    .primary = &CLIENTES,
                    .kind = frame::FrameKind::List,
                    .keyboardNavigation = 1,
                    .selectControl = 2,
                    .closeControl = 3,
                    .listLeadingFields = 15},
          .listFields = {"CLI:Activo",
                         "CLI:Id_Cliente",
                         "CLI:Razon_Social",
                         "CLI:Nombre_Fantasia",
                         "Loc:Titular",
                         "CLIT:Descripcion",
                         "CLI:Id_Cliente_Externo",
                         "CLI:Cuit",
                         "CLI:Id_Iva",
                         "CLI:Direccion",
                         "CLI:Telefono",
                         "CLI:Id_Tipo_Doc",
                         "CLI:Doc_Nro",
                         "CLI:Fecha_Nac_D",
                         "CLI:Tel_Movil",
                         "CLI:Id_Zona",
                         "CLI:Ult_Cuota_Paga_D",
                         "CLI:Email",
                         "CLI:Email_Cob",
                         "CLI:Email_Web",
                         "TZON:Id_Zona",
                         "CLIT:Id_Tipo_Cli"},
          .tabs = {{.key = "CLI:PORRAZON_ID"}},
          .joins = {{.file = &data::TAB_ZONAS, .on = {{"CLI:Id_Zona", "TZON:Id_Zona"}}},
                    {.file = &CLIENTES_TIPOS, .on = {{"CLI:Id_Tipo_Cli", "CLIT:Id_Tipo_Cli"}}}},
          .icons = &kIcons,
      };
    }};

void Clientes_Elegir_Simple() {
  // A new object for each call, so the applied condition starts empty at each opening; the saved
  // ticks are what carries over.
  SimplePickerWindow manager;
  frame::runFrameProcedure(manager);
}

}  // namespace kantova::clients
