/*
 * Builds five card pickers from one table of differences and runs them, one of them limited to
 * codes supplied by the caller. Each table row is turned into a window and a picker description,
 * with control numbers computed as tabs and prompts are added. The results are built together on
 * first request and kept for the life of the program, so references and pointers to them stay
 * valid. For the limited picker, the caller's text is parsed into codes, which become bound
 * parameters of a database condition set before the list is prepared. A text that cannot be parsed
 * gives an empty list and a log line.
 */
#include "treasury/CardPicker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "frame/services/DbgLog.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowDescription.h"
#include "treasury/Valores_Tarjetas_Cred_Elegir.h"

namespace kantova::treasury {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// What sets one member apart: its names, its filters word for word (tab 4
// only in three members), the prompts of the finance companies and the
// columns it shows.
struct CardPickerMember {
  const char* procedure;
  const char* windowName;
  const char* caption;
  // One filter per tab, in tab order. The fourth is null in members without a fourth tab, where
  // build does not read it.
  std::array<const char*, 4> filters;
  bool fourthTab;
  // Prompts for the first two tabs; null means no prompt, which also moves the numbers of the
  // controls after it.
  const char* prompt1;
  const char* prompt2;
  // Not owned: it points into static strings in cardPickerMembers, which outlive the table.
  const char* format;
  // The visible fields, in the order of the columns in format. Their count becomes
  // listLeadingFields, so format and columns have to change together.
  std::vector<std::string_view> columns;
};

// Each piece describes one column; the formats are made by joining them in display order.
constexpr const char* kCode = "36C(2)|M~Cód.~C(0)@s10@";
constexpr const char* kDescription = "150L(2)|M~Descripción~C(0)@s50@";
constexpr const char* kRemarks = "205L(2)|M~Observación~C(0)@s50@";
constexpr const char* kMerchant = "100L(2)|M~Comercio~C(0)@s50@";
constexpr const char* kKind = "4L(2)|M~Tipo~C(0)@s1@";

// The members in CardMember order. Built on first use, since the export
// table takes the descriptions while the library's statics are still being
// made.
const CardPickerMember* cardPickerMembers() {
  // Static because the table keeps c_str() pointers into these strings; as plain locals they would
  // be gone when the function returns.
  static const std::string kCardsFormat = std::string(kCode) + kDescription + kRemarks + kMerchant + kKind;
  static const std::string kDebitsFormat = kCardsFormat + "12C(2)|M~Flag_Deb~C(0)@n3@";
  static const std::string kFinanceFormat =
    std::string(kCode) + kDescription + "187L(2)|M~Observación~C(0)@s50@" + kKind;
  // Merchant comes before remarks here, the reverse of kCardsFormat, and the member using it lists
  // its columns in that same order.
  static const std::string kListFormat = std::string(kCode) + kDescription + kMerchant + kRemarks + kKind;

  // Passes active cards of types C and D. In the first member it serves tabs 2 and 3, while tab 1
  // also admits type B.
  constexpr const char* kCredit = "((Tar:Tipo = 'C' OR Tar:Tipo = 'D') And Tar:Activo = 1)";
  // An active card of type B with Flag_Deb_Auto 0 is left out; with 1 it is listed. The fourth tab
  // of that member repeats the test without the Activo part.
  constexpr const char* kDebit =
    "((Tar:Tipo = 'C' OR Tar:Tipo = 'D' OR Tar:Tipo = 'B') And Tar:Activo = 1 And Tar:Flag_Deb_Auto = 1)";
  constexpr const char* kCoupons = "(Tar:Tipo = 'I' OR Tar:Tipo = 'R' OR Tar:Tipo = 'P')";

  static const CardPickerMember kMembers[] = {
    {"Valores_Tarjetas_Cred:elegir", "P120$QUICKWINDOW", "Tarjetas Crédito / Débito",
     {"((Tar:Tipo = 'C' OR Tar:Tipo = 'D' OR Tar:Tipo = 'B') And Tar:Activo = 1)", kCredit, kCredit,
      "((Tar:Tipo = 'C' OR Tar:Tipo = 'D'))"},
     true, nullptr, nullptr, kCardsFormat.c_str(),
     {"TAR:Id_Tarjeta", "TAR:Descripcion", "TAR:Observacion", "TAR:Comercio_Nro", "TAR:Tipo"}},
    {"Valores_Tarjetas_Debitos:Elegir", "P121$QUICKWINDOW", "Tarjetas Crédito / Débito para Débitos Automáticos",
     {kDebit, kDebit, kDebit,
      "((Tar:Tipo = 'C' OR Tar:Tipo = 'D' OR Tar:Tipo = 'B') And Tar:Flag_Deb_Auto = 1)"},
     true, nullptr, nullptr, kDebitsFormat.c_str(),
     {"TAR:Id_Tarjeta", "TAR:Descripcion", "TAR:Observacion", "TAR:Comercio_Nro", "TAR:Tipo", "TAR:Flag_Deb_Auto"}},
    {"Valores_Financieras:Elegir", "P122$QUICKWINDOW", "Tabla de Financieras",
     {"(Tar:Tipo = 'F')", "(Tar:Tipo = 'F')", "(Tar:Tipo = 'F')", nullptr},
     false, "Búsqueda Rápida :", "Búsqueda Rápida", kFinanceFormat.c_str(),
     {"TAR:Id_Tarjeta", "TAR:Descripcion", "TAR:Observacion", "TAR:Tipo"}},
    {"Valores_Cup_Descuentos:elegir", "P123$QUICKWINDOW", "Tipos de Cupones de Descuentos",
     {kCoupons, kCoupons, kCoupons, nullptr},
     false, nullptr, nullptr, kCardsFormat.c_str(),
     {"TAR:Id_Tarjeta", "TAR:Descripcion", "TAR:Observacion", "TAR:Comercio_Nro", "TAR:Tipo"}},
    {"Valores_Tarjetas_Cred:ElegirconFiltro", "P124$QUICKWINDOW", "Tarjetas Crédito / Débito",
     {"(Tar:Activo = 1)", "(Tar:Activo = 1)", "(Tar:Activo = 1)", ""},
     true, nullptr, nullptr, kListFormat.c_str(),
     {"TAR:Id_Tarjeta", "TAR:Descripcion", "TAR:Comercio_Nro", "TAR:Observacion", "TAR:Tipo"}},
};
  // The array decays to a pointer and loses its length, so callers rely on kCardPickerMemberCount
  // for the bound.
  return kMembers;
}

// The fields every member carries without a column, so that a caller finds
// the chosen card's validation fields in TAR.
constexpr std::string_view kCardPickerCarried[] = {"TAR:Flag_Valida_Long", "TAR:Tipo_Valida_DV", "TAR:Flag_Deb_Auto",
                                         "TAR:Valida_PimerDig", "TAR:Activo"};

// Controls, numbered in window order: 1 the list, 2 "&Elegir", 3 the sheet,
// then each tab followed by its prompt (finance companies only) and its
// entry, and last "Cancelar".
struct Numbers {
  // Indexed by tab, not by control; the last one stays 0 when there is no fourth tab.
  int entries[4] = {};
  int close = 0;
};

// A null tip leaves the control's own default in place instead of assigning a null pointer.
ControlDescription cardEntry(const char* use, const char* field, const char* picture, const char* tip = nullptr) {
  ControlDescription control{.kind = ControlKind::Entry, .use = use, .field = field, .picture = picture};
  if (tip) control.tip = tip;
  return control;
}

// Once finished, picker.frame.window points at the window beside it, so a later copy or move of
// this struct would leave that pointer aimed at the old object.
struct BuiltCardPicker {
  runtime::WindowDescription window;
  pickers::PickerDescription picker;
};

// The argument must be the table element itself, not a copy, because formatPerTab is decided by
// comparing its address.
BuiltCardPicker build(const CardPickerMember& m) {
  Numbers n;
  // Holds the last number handed out. With four tabs and no prompts the boxes get 5, 7, 9 and 11
  // and "Cancelar" 12. The finance member has three tabs and two prompts: boxes 6, 9 and 11, and
  // again 12.
  int next = 3;  // the sheet
  std::vector<ControlDescription> tabs;
  auto addTab = [&](const char* caption, const char* prompt, ControlDescription box, int index) {
    std::vector<ControlDescription> children;
    ++next;  // the tab
    if (prompt) {
      children.push_back({.kind = ControlKind::Prompt, .text = prompt});
      ++next;
    }
    // Numbers must be taken in the order tab, prompt, box, as that is how the controls are nested
    // in the window.
    n.entries[index] = ++next;
    children.push_back(std::move(box));
    tabs.push_back({.kind = ControlKind::Tab, .text = caption, .children = std::move(children)});
  };
  // The order of these calls fixes both the sheet and the numbers, and must match the order of the
  // sorts further down.
  addTab("Por Descripción", m.prompt1, cardEntry("?TAR:DESCRIPCION", "TAR:Descripcion", "@s50"), 0);
  addTab("(+)", m.prompt2, cardEntry("?TAR:DESCRIPCION:2", "TAR:Descripcion", "@s50"), 1);
  addTab("Por Código", nullptr, cardEntry("?TAR:ID_TARJETA", "TAR:Id_Tarjeta", "@s10", "Nro Tarjeta"), 2);
  if (m.fourthTab)
    addTab("(+) Incluye inactivos", nullptr, cardEntry("?TAR:DESCRIPCION:3", "TAR:Descripcion", "@s50"), 3);
  n.close = next + 1;

  BuiltCardPicker b;
  b.window = runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA017",
      .name = m.windowName,
      .caption = m.caption,
      .procedure = m.procedure,
      .mdi = true,
      .at = {.width = 520, .height = 260},
      .statusZones = {-1},
      .controls = {{.kind = ControlKind::List, .use = "?Browse:1", .at = {.height = 180}, .format = m.format},
                   {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "select.ico"},
                   {.kind = ControlKind::Sheet, .use = "?CurrentTab", .children = std::move(tabs)},
                   {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "cancelar.ico"}}};

  // A copy, since the table is constant and its own column count is needed later. Carried fields
  // already shown are not added twice: the debit member has 6 columns and gains 4 fields, making
  // 10, of which 6 are leading.
  std::vector<std::string_view> fields = m.columns;
  for (std::string_view carried : kCardPickerCarried)
    if (std::find(fields.begin(), fields.end(), carried) == fields.end()) fields.push_back(carried);

  // The second tab names the first tab's box as entry and its own as second entry; the fourth does
  // likewise.
  std::vector<pickers::PickerTab> sorts = {
      {.key = "TAR:PORDESCRIP", .locator = LocatorKind::Filter, .field = "TAR:Descripcion", .noCase = true,
       .entry = n.entries[0], .filter = m.filters[0]},
      {.key = "TAR:PORDESCRIP", .locator = LocatorKind::Contains, .field = "TAR:Descripcion", .noCase = true,
       .entry = n.entries[0], .secondEntry = n.entries[1], .filter = m.filters[1]},
      {.key = "TAR:PORID", .locator = LocatorKind::Entry, .field = "TAR:Id_Tarjeta", .noCase = true,
       .entry = n.entries[2], .filter = m.filters[2]},
  };
  if (m.fourthTab)
    sorts.push_back({.key = "TAR:PORDESCRIP", .locator = LocatorKind::Contains, .field = "TAR:Descripcion",
                     .noCase = true, .entry = n.entries[0], .secondEntry = n.entries[3], .filter = m.filters[3]});

  // The window pointer stays null here because the struct is still to be moved into the vector;
  // builtCardPickers fills it in. The format is per tab for each member except the caller's list.
  b.picker = pickers::PickerDescription{
      .frame = {.procedure = m.procedure,
                .window = nullptr,
                .primary = &dictionary::VALORES_TARJETAS_CRED,
                .kind = frame::FrameKind::List,
                .openRelated = true,
                .keyboardNavigation = 1,
                .selectControl = 2,
                .closeControl = n.close,
                .sortSheet = 3,
                .listLeadingFields = static_cast<int>(m.columns.size())},
      .listFields = std::move(fields),
      .tabs = std::move(sorts),
      .rememberTab = true,
      .formatPerTab = &m != &cardPickerMembers()[static_cast<int>(CardMember::CallersList)],
  };
  return b;
}

// Must equal the number of rows in kMembers: a larger value would read past the table, a smaller
// one would leave members unbuilt.
constexpr std::size_t kCardPickerMemberCount = 5;

// Built once, in member order; each description points at its own window.
const std::vector<BuiltCardPicker>& builtCardPickers() {
  // A static local is initialized once, even when several threads arrive together.
  static const std::vector<BuiltCardPicker> built = [] {
    std::vector<BuiltCardPicker> all;
    all.reserve(kCardPickerMemberCount);
    for (std::size_t i = 0; i < kCardPickerMemberCount; ++i) all.push_back(build(cardPickerMembers()[i]));
    // Done after the last push_back, when no element moves any more. Returning the vector keeps
    // its elements where they are, so the pointers remain good.
    for (BuiltCardPicker& b : all) b.picker.frame.window = &b.window;
    return all;
  }();
  return built;
}

// Equal to the ten characters that the code column and the code box show.
constexpr std::size_t kCodeWidth = 10;

// The caller's list as a condition on the list: one bound "?" per code.
class CallersListWindow : public pickers::PickerWindow {
 public:
  // The text is copied into codes_, so the window does not depend on the caller's buffer after
  // construction.
  CallersListWindow(std::string_view codes)
      : PickerWindow(cardPickerDescription(CardMember::CallersList)), codes_(codes) {}

 protected:
  // Sets the condition first and then lets the base prepare the list, so the list is prepared with
  // the condition in place.
  void setupList() override {
    std::vector<std::string> codes;
    std::string why;
    if (!parseCardCodes(codes_, codes, why)) {
      frame::Dbg_Log("Valores_Tarjetas_Cred:ElegirconFiltro: no se muestran tarjetas: " + why);
      // A condition that is false for every row: a bad text shows no cards, rather than dropping
      // the limit and showing all of them.
      setSqlCondition("1 = 0", {});
    } else {
      // For the codes AB and CD this ends as "+A.Id_Tarjeta IN (?, ?)" with two values. The codes
      // travel as values and are not written into the statement. A successful parse yields at
      // least one code, so the parentheses are not left empty.
      std::string sql = "+A.Id_Tarjeta IN (";
      std::vector<runtime::Value> params;
      for (const std::string& code : codes) {
        sql += params.empty() ? "?" : ", ?";
        params.emplace_back(code);
      }
      setSqlCondition(sql + ")", std::move(params));
    }
    PickerWindow::setupList();
  }

 private:
  std::string codes_;
};

}  // namespace

// The member is used directly as an index, so it must be one of the table's rows. The reference
// stays valid for the rest of the program.
const pickers::PickerDescription& cardPickerDescription(CardMember member) {
  return builtCardPickers()[static_cast<std::size_t>(member)].picker;
}

// Reads quoted codes separated by commas, with blanks allowed around them. The text 'A1', 'O''B'
// gives A1 and O'B. On failure it returns false with the reason in why, and codes may still hold
// those read before the fault; on success why is left as it was.
bool parseCardCodes(std::string_view list, std::vector<std::string>& codes, std::string& why) {
  codes.clear();
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < list.size() && (list[i] == ' ' || list[i] == '\t' || list[i] == '\r' || list[i] == '\n')) ++i;
  };
  skipBlanks();
  if (i == list.size()) {
    why = "la lista está vacía";
    return false;
  }
  // Each turn reads one code and then needs the end or a comma. After a comma another code is
  // required, so 'AB', fails at position 6; positions are counted from 1.
  while (true) {
    skipBlanks();
    if (i == list.size() || list[i] != '\'') {
      why = "se esperaba un código entre comillas en la posición " + std::to_string(i + 1);
      return false;
    }
    ++i;
    std::string code;
    bool closed = false;
    while (i < list.size()) {
      if (list[i] == '\'') {
        // Two quotes in a row stand for one quote inside the code, so the next character must be
        // checked before a quote is taken as the closing one.
        if (i + 1 < list.size() && list[i + 1] == '\'') {
          code += '\'';
          i += 2;
          continue;
        }
        ++i;
        closed = true;
        break;
      }
      code += list[i++];
    }
    if (!closed) {
      why = "falta cerrar las comillas de un código";
      return false;
    }
    // A code wider than the card code names no card: it is left out rather
    // than compared, which the engine would refuse.
    if (code.size() <= kCodeWidth) codes.push_back(std::move(code));
    skipBlanks();
    if (i == list.size()) break;
    if (list[i] != ',') {
      why = "se esperaba una coma en la posición " + std::to_string(i + 1);
      return false;
    }
    ++i;
  }
  // Reached when the text was well formed but each code was too wide, such as a single one of 11
  // characters.
  if (codes.empty()) {
    why = "ningún código de la lista puede ser el de una tarjeta";
    return false;
  }
  return true;
}

// These four differ only in the table row they run; their filters are fixed there.
void Valores_Tarjetas_Cred_elegir() { pickers::runPicker(cardPickerDescription(CardMember::Cards)); }
void Valores_Tarjetas_Debitos_Elegir() { pickers::runPicker(cardPickerDescription(CardMember::Debits)); }
void Valores_Financieras_Elegir() { pickers::runPicker(cardPickerDescription(CardMember::Finance)); }
void Valores_Cup_Descuentos_elegir() { pickers::runPicker(cardPickerDescription(CardMember::Coupons)); }

// Runs its own window class instead of runPicker, because the condition has to be made from the
// codes of this call while the shared description stays unchanged.
void Valores_Tarjetas_Cred_ElegirconFiltro(std::string_view codes) {
  CallersListWindow window(codes);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::treasury
