/*
 * Runs a client picker whose window has a search sheet with sixteen tabs and a filter sheet with
 * two. tabInUse turns the sheets' choices into one number from 1 to 18, and the picker description
 * lists sort order, locator and filter in that same sequence. TabsPickerWindow catches its own
 * keys and buttons first and leaves the rest to PickerWindow. The reader commands put a value in a
 * bound string and then call narrow, which filters one order by that name and rereads the list.
 * The search tab is read from the INI file in setupList and written back in Kill.
 */
#include "clients/pickers/Clientes_Elegir_Tabs.h"

#include <charconv>
#include <filesystem>
#include <string>

#include "clients/pickers/ClientBaseCondition.h"
#include "clients/pickers/Clientes_Tipos_Elegir.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/services/DbgLog.h"
#include "frame/services/MailGlobal.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerWindow.h"
#include "pickers/geography/Tab_Zonas_Elegir.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/LocatorClass.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/SpecialFolder.h"
#include "platform/data/lib/DeviceReaders.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/settings/SettingsFile.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// Serves both as the procedure name of the window and the picker and as the INI section under
// which the last tab is kept, so changing it also loses the remembered tab.
constexpr const char* kClientesElegirTabsProcedure = "Clientes:Elegir:Tabs";
constexpr const char* kLastTab = "UltimaSeleccionTabHoja?SBus";
// Applied by the client's own flag in the view filter; the condition on units and sellers is
// separate and is set in viewOpening.
constexpr const char* kActive = "(CLI:Activo = 1)";
constexpr int kF3 = runtime::keys::F1 + 2;
constexpr int kF10 = runtime::keys::F1 + 9;

// The sheets and the tabs whose commands the window runs.
constexpr int kGroupSheet = 4;
// Sheet constants are control numbers in the window, while the tab constants below are positions
// counted from 1 within the search sheet. The credential tab, for instance, is tab 13 but control
// 34.
constexpr int kSearchSheet = 6;
constexpr int kFilterSheet = 49;
// Must equal the number of tabs on the search sheet, because the two filter tabs are numbered
// straight after it, as 17 and 18.
constexpr int kSearchTabs = 16;
constexpr int kCodeTab = 3;
constexpr int kDocumentTab = 11;
constexpr int kBirthTab = 12;
constexpr int kCredentialTab = 13;
constexpr int kFingerprintTab = 15;

ControlDescription tabsPage(const char* caption, std::vector<ControlDescription> children = {}) {
  return {.kind = ControlKind::Tab, .text = caption, .children = std::move(children)};
}
ControlDescription tabsEntry(const char* use, const char* field, const char* picture) {
  return {.kind = ControlKind::Entry, .use = use, .field = field, .picture = picture};
}
ControlDescription tabsButton(const char* use, const char* text, const char* icon = "") {
  return {.kind = ControlKind::Button, .use = use, .text = text, .icon = icon};
}

// 1 list, 2 "&Elegir", 3 "Cancelar", 4 the outer sheet; its first tab (5)
// holds the search sheet 6, whose tabs run from 7 to 46; its second tab (48)
// holds the filter sheet 49 with the type tab (50, button 51, type 52) and
// the zone tab (53, button 54, zone 55). The comments give each tab's
// control.
runtime::WindowDescription tabsWindow() {
  // Controls are numbered in the order they are written, each container before its children, and
  // prompts count too. The numbers recur in the sheet constants and in the entry and button
  // numbers of the picker description, so a control inserted in the middle shifts all that follow:
  // one more button on the code tab would move the credential entry from 35 to 36. The columns of
  // the list format likewise follow the first twenty list fields one by one.
  return {
      .resourceKey = "KANTOVA$KANTOVA006",
      .name = "P90$QUICKWINDOW",
      .caption = "Elegir un Cliente",
      .procedure = kClientesElegirTabsProcedure,
      .mdi = true,
      .at = {.width = 620, .height = 400},
      .statusZones = {-1},
      .alerts = {kF3, kF10},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 250},
           .format = "21C(2)|_MI~Activo~C(0)@n3B@36R(2)|_M~Código~C(0)@n9@100L(2)|_M~Razón Social~C(0)@s100@"
                     "59L(2)|_M~Nombre Fantasía~C(0)@s100@100L(2)|_M~Tipo Cliente~C(0)@s50@"
                     "56R(2)|_M~Código Anterior~C(0)@s14@"
                     "[44R(2)|_M~Código Ref.~C(0)@n9@131L(2)|_M~Razón Social Ref.~C(0)@s100@]|_M~Cliente "
                     "Referenciado~"
                     "68R(2)|_M~Cuit~C(0)@P##-########-#PB@20C(2)|_M~Iva~C(0)@s3@100L(2)|_M~Direccion~C(0)@s100@"
                     "100L(2)|_M~Telefono~C(0)@s255@"
                     "[22L(2)|_M~Tipo~C(0)@s3@56R(2)|_M~N° de Documento~C(0)@n-14@]|_M~Documento~"
                     "52R(2)|_M~Fecha Nac.~C(0)@d6@80L(2)|_M~Tel. Móvil~C(0)@s20@"
                     "141L(2)|_M~Otros Telefonos~C(0)@s255@239L(2)|_M~Email~C(0)@s255@"
                     "[32R(2)|_M~Código de Lista de Precio~C(0)@n-7@180L(2)|_M~Descripción de la Lista de "
                     "Precios~C(0)@s45@]|_M~Lista de Precios~"},
          tabsButton("?ELEGIR", "&Elegir", "select.ico"),
          tabsButton("?CLOSE", "Cancelar", "Cancelar.ico"),
          {.kind = ControlKind::Sheet,
           .use = "?SGRUPO",
           .children =
               {tabsPage(" &1) Busquedas",
                    {{.kind = ControlKind::Sheet,
                      .use = "?SBUS",
                      .children =
                          {
                              tabsPage("&3) Por Descripción",  // 7
                                  {tabsEntry("?CLI:RAZON_SOCIAL", "CLI:RAZON_SOCIAL", "@s100")}),
                              tabsPage("&4 - (*)", {tabsEntry("?CLI:RAZON_SOCIAL:2", "CLI:RAZON_SOCIAL", "@s100")}),  // 9
                              tabsPage("&5) Código",  // 11
                                  {tabsEntry("?CLI:ID_CLIENTE", "CLI:ID_CLIENTE", "@n9"),
                                   tabsButton("?BTNCONSUMIDORFINAL", "Cons. &Final")}),
                              tabsPage("&6) Incluye Inactivos (*)",  // 14
                                  {tabsEntry("?CLI:RAZON_SOCIAL:3", "CLI:RAZON_SOCIAL", "@s100")}),
                              tabsPage("&7) Código con Inactivos",  // 16
                                  {tabsEntry("?CLI:ID_CLIENTE:2", "CLI:ID_CLIENTE", "@n9")}),
                              tabsPage("&8) Código Anterior",  // 18
                                  {tabsEntry("?CLI:ID_CLIENTE_EXTERNO", "CLI:ID_CLIENTE_EXTERNO", "@s14")}),
                              tabsPage("&9) Nombre de Fantasía (*)",  // 20
                                  {tabsEntry("?CLI:NOMBRE_FANTASIA", "CLI:NOMBRE_FANTASIA", "@s100")}),
                              tabsPage("&A) Dirección (*)", {tabsEntry("?CLI:DIRECCION", "CLI:DIRECCION", "@s100")}),  // 22
                              tabsPage("&B) Direccion Cobranza",  // 24
                                  {tabsEntry("?CLI:DIRECCION_COB", "CLI:DIRECCION_COB", "@s100")}),
                              tabsPage("&C) Otros Telefonos", {tabsEntry("?CLI:TELEFONO", "CLI:TELEFONO", "@s255")}),  // 26
                              tabsPage("&D) N° de Documento",  // 28
                                  {tabsEntry("?CLI:DOC_NRO", "CLI:DOC_NRO", "@n-14"),
                                   tabsButton("?LECTOR2D", "[F3] - Buscar con Lector 2D", "doc-lector.ico")}),
                              tabsPage("&E) Por Fecha de Nacimiento",  // 31
                                  {tabsEntry("?CLI:FECHA_NAC_D", "CLI:FECHA_NAC_D", "@d6"),
                                   {.kind = ControlKind::Button, .use = "?CALENDARIO", .icon = "CALENDAR.ICO"}}),
                              tabsPage("&F) Credencial",  // 34
                                  {tabsEntry("?CLI:CREDENCIAL_NRO", "CLI:CREDENCIAL_NRO", "@s30"),
                                   tabsButton("?CRED", "[F3] - Iniciar Lectura", "Lector.ico"),
                                   tabsButton("?LIMPIARFILTRO", "Limpiar Filtro"),
                                   {.kind = ControlKind::Prompt, .text = "Filtro Actual:"},
                                   {.kind = ControlKind::Entry,
                                    .use = "?LOC:CREDENCIAL_NRO",
                                    .picture = "@s30",
                                    .readOnly = true}}),
                              tabsPage("&G) Teléfono Móvil", {tabsEntry("?CLI:TEL_MOVIL", "CLI:TEL_MOVIL", "@s20")}),  // 40
                              tabsPage("&H) Huella Dactilar",  // 42
                                  {tabsButton("?HUELLAIDENT", "Identificar con Huella"),
                                   tabsButton("?HUELLALIMPFILTRO", "Limpiar Filtro"),
                                   {.kind = ControlKind::String,
                                    .use = "?CLI:RAZON_SOCIAL:4",
                                    .field = "CLI:RAZON_SOCIAL",
                                    .picture = "@s100"}}),
                              tabsPage("I) Por Cuit", {tabsEntry("?CLI:CUIT", "CLI:CUIT", "@s13")}),  // 46
                          }}}),
                tabsPage("&2) Filtros",  // 48
                    {{.kind = ControlKind::Sheet,
                      .use = "?SFIL",
                      .children = {tabsPage("&1 - Por Tipo / Categoría",
                                       {tabsButton("?ELEGIRTIPO", "Elegir &Tipo", "elegir.ico"),
                                        {.kind = ControlKind::String,
                                         .use = "?CLIT:DESCRIPCION",
                                         .field = "CLIT:DESCRIPCION",
                                         .picture = "@s50"}}),
                                   tabsPage("&2) Por Zona",
                                       {tabsButton("?BUTTON7", "Elegir Zona", "elegir.ico"),
                                        {.kind = ControlKind::String,
                                         .use = "?TZON:DESCRIPCION",
                                         .field = "TZON:DESCRIPCION",
                                         .picture = "@s50"}})}}})}},
      }};
}

const runtime::Lazy<runtime::WindowDescription> kClientesElegirTabsWindow{
    []() -> runtime::WindowDescription { return tabsWindow(); }};

// The result is a position, counted from 1, in the image list below: 1 gives the active icon, 2
// the inactive one. Any nonzero flag counts as active here.
int tabsActiveIcon() { return CLI.Activo.get() != 0 ? 1 : 2; }
const pickers::PickerIcons kClientesElegirTabsIcons{
    .afterField = 0, .images = {"~Activo.ico", "~NoActivo.ICO"}, .icon = tabsActiveIcon};

// The answer of the fingerprint identification: the client number under
// "IDENT", "Id_Cliente" of the answer file, 0 when there is none.
std::filesystem::path fingerprintAnswer() {
  return classlib::AppSpecialFolder().GetDir(classlib::SpecialFolder::Kind::ApplicationData,
                                             "QueltoSoft/FingerPrint") /
         "FingerPrint.INI";
}

// Adds to the general picker the readers, the calendar and the remembered tab. The strings it
// holds are the values that the filters compare with, so each command fills its string before it
// calls narrow.
class TabsPickerWindow : public pickers::PickerWindow {
 public:
  TabsPickerWindow() : PickerWindow(kClientesElegirTabs) {}

  Byte Kill() override {
    // A window that was never opened or set up has no meaningful choice, so the stored tab is then
    // left alone. The sheet is read before the base class ends the window. Only the search sheet's
    // choice is stored: closing on a filter tab still remembers the search tab chosen behind it.
    if (isOpen() || listReady_) {
      const runtime::Control* sheet = window().find(kSearchSheet);
      const int tab = sheet && sheet->choice() >= 1 ? sheet->choice() : 1;
      classlib::AppIni().Update(kClientesElegirTabsProcedure, kLastTab, std::to_string(tab));
    }
    return PickerWindow::Kill();
  }

  Byte TakeEvent() override {
    const runtime::Event e = event();
    if (e.code == runtime::EventCode::NewSelection && e.control == picker().frame.listControl) {
      // Every new row refreshes the e-mail addresses the rest of the system
      // offers for the highlighted client.
      const Byte level = PickerWindow::TakeEvent();
      // The base class handles the event first, and only then are the name and the three addresses
      // read from the client buffer. Two of them, Email_Cob and Email_Web, have no column in the
      // list; they are among the extra list fields of the description.
      frame::MAILGLOBAL(CLI.Razon_Social.text(), CLI.Email.text(), CLI.Email_Cob.text(), CLI.Email_Web.text());
      return level;
    }
    // The description names only the search sheet as its sort sheet, so a change on the outer
    // sheet or the filter sheet has to ask for the new sort order here. ResetSort then depends on
    // tabInUse giving the number for the new choice.
    if (e.code == runtime::EventCode::NewSelection && (e.control == kGroupSheet || e.control == kFilterSheet)) {
      browse().ResetSort(false);
      return classlib::Level::Benign;
    }
    // F10 does the same as pressing "&Elegir": it posts that button's event, so the choice goes
    // through the normal path for accepted controls.
    if (e.code == runtime::EventCode::AlertKey && e.key == kF10) {
      window().post(runtime::EventCode::Accepted, picker().frame.selectControl);
      return classlib::Level::Benign;
    }
    // What F3 does depends on the tab in use: 11 reads a document, 13 a credential, 12 opens the
    // calendar. On the other tabs the key goes on to the base class.
    if (e.code == runtime::EventCode::AlertKey && e.key == kF3) {
      const int tab = tabInUse();
      if (tab == kDocumentTab) return readDocument();
      if (tab == kCredentialTab) return readCredential();
      // F3 is the calendar's key only from the moment the birth-date entry
      // gets the focus until the calendar has run or the entry is accepted.
      if (tab == kBirthTab) return calendarKey_ ? askBirthDate() : classlib::Level::Benign;
    }
    // The test for zero matters because control() answers 0 for a name it does not find, and an
    // event with no control would then match. The flag is only noted here; the event still goes on
    // to the base class.
    if (e.control != 0 && e.control == control("?CLI:FECHA_NAC_D")) {
      if (e.code == runtime::EventCode::Selected) calendarKey_ = true;
      if (e.code == runtime::EventCode::Accepted) calendarKey_ = false;
    }
    return PickerWindow::TakeEvent();
  }

  // Buttons are recognised by their use name, so renumbering the window does not affect this
  // method. What is not matched, such as "&Elegir", "Cancelar" and the zone button, goes to the
  // base class; the zone button is described by the parentButton of tab 18.
  Byte TakeAccepted() override {
    const int accepted = event().control;
    if (accepted != 0) {
      const runtime::Control* pressed = window().find(accepted);
      const std::string use = pressed ? pressed->use() : std::string();
      if (use == "?BTNCONSUMIDORFINAL") return finalConsumer();
      if (use == "?LECTOR2D") return readDocument();
      if (use == "?CALENDARIO") return askBirthDate();
      if (use == "?CRED") return readCredential();
      // Undoes readCredential step by step: the value, its display, the locator text and finally
      // the filter. The filter goes last because narrow rereads the list, which should already
      // find the locator empty.
      if (use == "?LIMPIARFILTRO") {
        Update();
        credential_.clear();
        showCredential();
        restartLocator();
        narrow(kCredentialTab, "");
        return classlib::Level::Benign;
      }
      if (use == "?HUELLAIDENT") return identifyFingerprint();
      // The number in fingerprint_ may stay as it is, since the filter that names it is removed.
      if (use == "?HUELLALIMPFILTRO") {
        Update();
        narrow(kFingerprintTab, "");
        return classlib::Level::Benign;
      }
      // The type picker learns through the global request that it is to select, so the request is
      // set right before the call. Reset afterwards brings the list in line with whatever the
      // picker left behind.
      if (use == "?ELEGIRTIPO") {
        Update();
        data::GlobalRequest = data::SelectRecord;
        Clientes_Tipos_Elegir();
        Reset();
        return classlib::Level::Benign;
      }
    }
    return PickerWindow::TakeAccepted();
  }

 protected:
  void setupList() override {
    PickerWindow::setupList();
    frame::Dbg_Log("pasap por aca");
    frame::addCalendarHints(window(), {"?CLI:FECHA_NAC_D", "?CALENDARIO"});
    int tab = 0;
    // The tab is stored as text. Text that does not start with a number leaves tab at 0, and the
    // range check then keeps the sheet's initial choice. A stored "13" reopens the credential tab;
    // "0" or "17" is ignored.
    const std::string stored = classlib::AppIni().Fetch(kClientesElegirTabsProcedure, kLastTab, "0");
    std::from_chars(stored.data(), stored.data() + stored.size(), tab);
    if (tab >= 1 && tab <= kSearchTabs) window().control(kSearchSheet).setChoice(tab);
    // Set last, so that Kill treats the sheet as set up only once the remembered tab has been put
    // back.
    listReady_ = true;
  }

  // These names must match, letter for letter, the ones written in the filter texts of
  // finalConsumer, readCredential and identifyFingerprint.
  void bindFilterNames() override {
    bindings_.bind("LOC:Id_Cliente_CF", finalConsumer_);
    bindings_.bind("LOC:Credencial_Nro", credential_);
    bindings_.bind("LOC:Id_Cliente_Huella", fingerprint_);
  }

  void viewOpening() override {
    frame::Dbg_Log("Psa");
    // The condition is built anew at each opening of the view, from the input current at that
    // moment.
    ClientBaseInput input = ClientBaseInput::current();
    input.firstTrace = "Pasa por el filtro";
    // The compared values travel apart from the SQL text as parameters. When the condition is
    // empty, both text and parameters are set empty, so no lone "+ " is passed on and no earlier
    // condition stays in force.
    const SqlCondition base = clientBaseCondition(input);
    if (base.empty())
      setSqlCondition({}, {});
    else
      setSqlCondition("+ " + base.sql, base.params);
  }

  // Gives the number that selects an entry of the description's tab list, counted from 1. Search
  // tabs keep their own position. With the filter sheet in front, the result is 17 for the type
  // tab and 18 for the zone tab (16 + 2). A closed window, a missing sheet or a choice out of
  // range falls back to tab 1, so the result is valid for the list.
  int tabInUse() const override {
    if (!isOpen()) return 1;
    const runtime::Control* group = window().find(kGroupSheet);
    if (group && group->choice() == 2) {
      const runtime::Control* filters = window().find(kFilterSheet);
      return kSearchTabs + (filters && filters->choice() == 2 ? 2 : 1);
    }
    const runtime::Control* search = window().find(kSearchSheet);
    const int tab = search ? search->choice() : 1;
    return tab >= 1 && tab <= kSearchTabs ? tab : 1;
  }

 private:
  // The browse numbers its orders differently from the tabs: the first tab's order comes last and
  // the others move down by one. With eighteen tabs, tab 1 is order 18, tab 2 is order 1 and the
  // credential tab, 13, is order 12.
  static int orderOf(int tab) {
    return tab >= 2 ? tab - 1 : static_cast<int>(kClientesElegirTabs->tabs.size());
  }

  // Replaces the filter of the tab's order; the compared values are bound
  // names, never pasted text.
  void narrow(int tab, const std::string& filter) {
    // The filter must be in place before Reset, which rereads the list with it. On the code tab it
    // takes the place of the active-only filter; the credential and fingerprint tabs have no
    // filter of their own in the description, so an empty text returns them to their described
    // state. Focus then goes to the list, ready for the user to choose.
    browse().SetOrderFilter(orderOf(tab), filter);
    Reset(true);
    window().select(picker().frame.listControl);
    window().display();
  }

  // Starts the locator of the order in use afresh, so that what was typed
  // before does not join what a reader hands it.
  void restartLocator() {
    // Works on the order now in use, which need not be the tab whose filter is about to change.
    // The pointer is checked because a tab can be without a locator, as tab 9 is.
    if (classlib::LocatorClass* locator = browse().locator()) locator->Shadow.clear();
  }

  // This entry names no field in the window description, so its contents have to be set by hand
  // after each change of credential_.
  void showCredential() {
    if (runtime::Control* shown = window().find("?LOC:CREDENCIAL_NRO")) shown->setContents(credential_);
  }

  void trace(std::string_view text) const {
    frame::Dbg_Log("APP: KANTOVA. Proc: Clientes:Elegir:Tabs. Embed: btnConsumidorFinal(Accepted). " +
                   std::string(text));
  }

  Byte finalConsumer() {
    Update();
    trace("Ingreso al procedimiento");
    // The setting is read at each press, so a changed value counts at once. Trailing blanks are
    // dropped and the text is cut to 32 characters. The string must be filled before narrow, whose
    // reread evaluates the filter that names it.
    finalConsumer_ = std::string(runtime::clip(frame::XPARAM.Get("Id_Cliente_CF").toText())).substr(0, 32);
    trace("id_Cliente_CF\": " + finalConsumer_);
    narrow(kCodeTab, "CLI:Id_Cliente = LOC:Id_Cliente_CF");
    return classlib::Level::Benign;
  }

  // Clears the locator, moves the focus to the list and redraws before it waits for the reader, so
  // the window already looks right while the card is being read.
  Byte readCredential() {
    Update();
    restartLocator();
    window().select(picker().frame.listControl);
    window().display();
    // Chooses the reader: a setting equal to 1 uses the Mifare search, anything else the general
    // credential read. A setting too large for a Decimal is caught and leaves chip at its initial
    // value, which also leads to the general read.
    runtime::Decimal chip;
    try {
      chip = frame::XPARAM.Get("Creden_Mifare").toDecimal();
    } catch (const runtime::DecimalOverflow&) {
    }
    credential_ = std::string(
        runtime::clip(chip == runtime::Decimal(1) ? data::CRENDECIAL_MIFARE_BUSCAR() : data::CREDENCIAL_LEER()));
    // Shown before the empty check, so a read that returns nothing blanks the display and then
    // ends without calling narrow.
    showCredential();
    if (credential_.empty()) return classlib::Level::Benign;
    // The locator receives the same text that the filter compares with, and receives it before
    // narrow rereads the list.
    if (classlib::LocatorClass* locator = browse().locator()) locator->Shadow = credential_;
    narrow(kCredentialTab, "CLI:Credencial_Nro = LOC:Credencial_Nro");
    return classlib::Level::Benign;
  }

  // The identification program answers through its answer file. A file
  // left by an earlier identification must not choose a client: it is
  // removed first, and a program that does not start or fails identifies
  // nobody.
  Byte identifyFingerprint() {
    Update();
    const std::filesystem::path answer = fingerprintAnswer();
    std::error_code ignored;
    // The form with an error code is used because the file is usually absent, and a failed removal
    // must not throw.
    std::filesystem::remove(answer, ignored);
    // Waiting for the program to end is essential: its answer is read from the file right below,
    // and its exit status decides whether the file counts.
    const runtime::LaunchResult ran = runtime::launch(
        {.program = "QueltoFingerPrint",
         .args = {"EMPRESA=" + std::to_string(data::GLO.ID_EMPRESA.get()), "/IDENT", "/SUPREMA"},
         .wait = true});
    // Stays 0 unless the program started, ended with status 0, left a file and wrote a readable
    // number in it. from_chars does not skip leading blanks, hence the trim: " 1234" gives 1234,
    // while "abc" leaves 0.
    long long client = 0;
    if (ran.started && ran.exitStatus == 0 && std::filesystem::exists(answer)) {
      runtime::SettingsFile file(answer);
      const std::string text(runtime::trim(file.fetch("IDENT", "Id_Cliente", "0")));
      std::from_chars(text.data(), text.data() + text.size(), client);
    }
    if (client == 0) {
      runtime::message("Huella no identificada", "Huella Dactilar", runtime::MessageIcon::Error);
      // Posting the clear button's event removes a filter left by an earlier identification, so
      // the previous client does not remain alone in the list after a failed attempt. It is
      // handled after this method has returned.
      window().post(runtime::EventCode::Accepted, control("?HUELLALIMPFILTRO"));
      return classlib::Level::Benign;
    }
    // Written back from the number and not from the file's text, so "00123" is compared as "123".
    fingerprint_ = std::to_string(client);
    narrow(kFingerprintTab, "CLI:Id_Cliente = LOC:Id_Cliente_Huella");
    return classlib::Level::Benign;
  }

  // The document number is typed into the list, so that the document tab's
  // locator moves to it; no filter is set.
  Byte readDocument() {
    Update();
    std::string number;
    // A nonzero answer means no document was read; the buffer, the clipboard and the list's
    // locator are then left untouched.
    if (data::DOC_LECTOR2D(number) != 0) return classlib::Level::Benign;
    number = std::string(runtime::trim(number));
    CLI.Doc_Nro.setText(number);
    // Replaces whatever the user had on the clipboard; the loop below reads the number back from
    // it.
    runtime::setClipboard(number);
    const int list = picker().frame.listControl;
    window().select(list);
    // Must come before the keys are posted, otherwise the new digits would continue the earlier
    // search: "12" typed before and "301" read would look for "12301".
    restartLocator();
    // Each character becomes a key event for the list, so "301" arrives as three keys in that
    // order. They are handled after this method returns, which is why the list already has the
    // focus.
    for (char c : runtime::clipboard())
      window().post(runtime::Event{.code = runtime::EventCode::AlertKey, .control = list, .key = c});
    return classlib::Level::Benign;
  }

  Byte askBirthDate() {
    Update();
    // Ends the entry's claim on F3 before the calendar opens; the entry has to get the focus again
    // to renew it. The calendar button calls this method whatever the flag says.
    calendarKey_ = false;
    // The calendar starts from the date in the buffer, and its answer goes back to the same field.
    // Only the display is refreshed: no filter is set and the list is not reread.
    CLI.Fecha_Nac_D.set(frame::Calendar_Ask(CLI.Fecha_Nac_D.get(), "Calendario"));
    window().display();
    return classlib::Level::Benign;
  }

  // Answers 0 when the window has no control of that name, so callers that compare with an event's
  // control must rule out 0 first.
  int control(std::string_view use) const {
    const runtime::Control* found = window().find(use);
    return found ? found->number() : 0;
  }

  runtime::BindingFrame bindings_;
  std::string finalConsumer_;
  std::string credential_;
  std::string fingerprint_;
  bool listReady_ = false;
  // True between the birth-date entry's Selected event and its Accepted event or the calendar's
  // run; TakeEvent reads it to decide whether F3 opens the calendar.
  bool calendarKey_ = false;
};

// The searches ignore letter case, as the first tab's and the search
// picker's do: "gómez" finds "Gómez".
pickers::PickerTab searchTab(const char* key, LocatorKind locator, const char* field, int entry, bool active,
                             int second = 0) {
  // The entry number is the search box's control number in the window, not the tab's. The active
  // flag decides whether the tab hides inactive clients, which is how tabs 4 and 5 can repeat the
  // searches of 2 and 3 with inactive clients included.
  return {.key = key,
          .locator = locator,
          .field = field,
          .noCase = true,
          .entry = entry,
          .secondEntry = second,
          .filter = active ? kActive : ""};
}

}  // namespace

// The tab list must stay in step with the window: entry n belongs to the tab that tabInUse numbers
// n, first the sixteen search tabs, then type and zone. The constants for tabs 3, 11, 12, 13 and
// 15 rely on the same sequence.
const runtime::Lazy<pickers::PickerDescription> kClientesElegirTabs{
    []() -> pickers::PickerDescription {
      // The first twenty list fields fill the columns; the five after them are carried for each
      // row without being shown. The join on CLIENTES2 supplies the name of the referring client
      // beside the client's own. The zone tab is limited to clients whose zone equals the one in
      // the TZON buffer, and control 54 opens the picker that fills it.
      return pickers::PickerDescription{
          .frame = {.procedure = kClientesElegirTabsProcedure,
                    .window = &kClientesElegirTabsWindow.get(),
                    .primary = &CLIENTES,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 3,
                    .sortSheet = kSearchSheet,
                    .listLeadingFields = 20},
          .listFields = {"CLI:Activo",          "CLI:Id_Cliente",    "CLI:Razon_Social",
                         "CLI:Nombre_Fantasia", "CLIT:Descripcion",  "CLI:Id_Cliente_Externo",
                         "CLI:Id_Cliente_Ref",  "CLI2:Razon_Social", "CLI:Cuit",
                         "CLI:Id_Iva",          "CLI:Direccion",     "CLI:Telefono",
                         "CLI:Id_Tipo_Doc",     "CLI:Doc_Nro",       "CLI:Fecha_Nac_D",
                         "CLI:Tel_Movil",       "CLI:Telefono",      "CLI:Email",
                         "CLI:Id_Lista_Precio", "PROLP:Descripcion", "CLI:Id_Zona",
                         "CLI:Email_Cob",       "CLI:Email_Web",     "CLI:Credencial_Nro",
                         "CLI:Id_Tipo_Cli"},
          .tabs =
              {searchTab("CLI:PORRAZON_ID", LocatorKind::Incremental, "CLI:Razon_Social", 8, true),
               searchTab("CLI:PORRAZON_ID", LocatorKind::Contains, "CLI:Razon_Social", 10, true),
               searchTab("CLI:PORID", LocatorKind::Entry, "CLI:Id_Cliente", 12, true),
               searchTab("CLI:PORRAZON_ID", LocatorKind::Contains, "CLI:Razon_Social", 15, false),
               searchTab("CLI:PORID", LocatorKind::Filter, "CLI:Id_Cliente", 17, false),
               searchTab("CLI:PORIDEXT", LocatorKind::Entry, "CLI:Id_Cliente_Externo", 19, true),
               searchTab("CLI:PORFANTRAZ", LocatorKind::Contains, "CLI:Nombre_Fantasia", 21, true),
               searchTab("CLI:PORDOM", LocatorKind::Contains, "CLI:Direccion", 23, true),
               searchTab("CLI:PORDIRCOB", LocatorKind::None, "", 0, true),
               searchTab("CLI:PORTELRAZID", LocatorKind::Contains, "CLI:Telefono", 27, true),
               searchTab("CLI:PORNRODOC", LocatorKind::Incremental, "CLI:Doc_Nro", 29, false),
               searchTab("CLI:PORFECHANAC", LocatorKind::Entry, "CLI:Fecha_Nac_D", 32, false),
               searchTab("CLI:PORCRED", LocatorKind::Filter, "CLI:Credencial_Nro", 35, false),
               searchTab("CLI:PORTELMOV", LocatorKind::Contains, "CLI:Tel_Movil", 41, false),
               searchTab("CLI:PORRAZON_ID", LocatorKind::Contains, "CLI:Razon_Social", 8, false),
               searchTab("CLI:PORCUITRAZ", LocatorKind::Entry, "CLI:Cuit", 47, true),
               {.key = "CLI:PORTIPO", .filter = kActive},
               {.key = "CLI:PORZONA",
                .locator = LocatorKind::Step,
                .field = "CLI:Razon_Social",
                .rangeField = "CLI:Id_Zona",
                .rangeSource = "TZON:ID_ZONA",
                .parentButton = 54,
                .parentPicker = pickers::Tab_Zonas_Elegir,
                .filter = kActive}},
          .joins = {{.file = &data::TAB_ZONAS, .on = {{"CLI:Id_Zona", "TZON:ID_ZONA"}}},
                    {.file = &CLIENTES_TIPOS, .on = {{"CLI:Id_Tipo_Cli", "CLIT:ID_TIPO_CLI"}}},
                    {.file = &CLIENTES2, .on = {{"CLI:Id_Cliente_Ref", "CLI2:Id_Cliente"}}},
                    {.file = &dictionary::PROD_LISTAS_PRECIOS,
                     .on = {{"CLI:Id_Lista_Precio", "PROLP:Id_Lista_Precio"}}}},
          .icons = &kClientesElegirTabsIcons,
          .formatPerTab = false,
      };
    }};

// Runs its own manager class because the readers and the calendar need code beyond the
// description. The manager lives for one call, so credentials and fingerprints start empty at each
// opening, and only the last tab carries over.
void Clientes_Elegir_Tabs() {
  TabsPickerWindow manager;
  frame::runFrameProcedure(manager);
}

}  // namespace kantova::clients
