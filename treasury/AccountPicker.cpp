/*
 * Describes nine single-choice bank account pickers as data and runs them through one window
 * class. A table gives each picker its texts, prefixes, filters, columns and rules. On first use a
 * company or a client builder turns each row into a window and a picker description; both start
 * from the same two description tabs and end in the same finishing step, which adds the buttons
 * and the field list. The results stay in a static vector in table order, which must follow
 * AccountMember, because the enum value indexes both. The exported procedures name a member and
 * pass the client and account where it takes them.
 */
#include "treasury/AccountPicker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <iterator>
#include <utility>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosCtasTipoRecord.h"
#include "dictionary/treasury/BancosCtasTitularesRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "pickers/KeptText.h"
#include "platform/runtime/window/WindowDescription.h"
#include "treasury/AccountPickerWindow.h"
#include "treasury/Bancos_Ctas_CLI_Elegir.h"
#include "treasury/Bancos_Ctas_Elegir.h"
#include "treasury/Bancos_Elegir.h"

namespace kantova::treasury {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// One list column: its width, alignment, header (centred) and picture.
struct Column {
  int width;
  char align;
  const char* header;
  // Must begin with "@": listFormat drops the first character and writes its own in front.
  const char* picture;
  const char* field;  ///< The label after the record prefix ("BCTA" or "BAN"), as "acc:Cuenta_Nro".
};

// Which buffer a column's field lives in, resolved per member.
struct Prefixes {
  const char* account;
  const char* bank;
  const char* type;
  const char* holders;
  // These three declarations must match the prefixes above: a join takes its file from here but
  // builds its key name from the prefix, so BANCOS2 has to stand beside "BAN2".
  const data::FileDecl* bankFile;
  const data::FileDecl* typeFile;
  const data::FileDecl* holdersFile;
};

// Swaps the short file name before the colon for the member's own prefix and keeps the colon and
// the rest: with kSecond, "acc:Cuenta_Nro" becomes "BCTA2:Cuenta_Nro". A name other than acc, bank
// or type falls through to the holders' prefix, so a misspelt one gives no error here. The field
// must contain a colon, or the last substr throws.
std::string label(const Prefixes& p, std::string_view field) {
  const std::size_t colon = field.find(':');
  const std::string_view file = field.substr(0, colon);
  const char* prefix = file == "acc" ? p.account : file == "bank" ? p.bank : file == "type" ? p.type : p.holders;
  return std::string(prefix) + std::string(field.substr(colon));
}

// Chooses the builder, and with it the tabs, the joined files and the meaning of the third and
// fourth filters.
enum class Kind { Company, Client };

// What sets one member apart.
struct Member {
  const char* procedure;
  const char* windowName;
  const char* resourceKey;
  const char* caption;
  const data::FileDecl* primary;
  Prefixes prefixes;
  Kind kind;
  // One filter per tab, in tab order. The first two serve the description tabs. A company member
  // uses the third for "Por Banco" and the fourth for "Por Código"; a client member uses the third
  // for "Por Código" and needs the fourth only when fourthTab is set, so it is null elsewhere.
  std::array<const char*, 4> filters;
  std::vector<Column> columns;
  // Not read by the builders: runAccountPicker hands these to the window, which applies them while
  // it runs.
  AccountRules rules;
  bool fourthTab = false;       // a client picker's "Nro.Cuenta" tab
  const char* prompt = "Búsqueda Rápida :";
  // Read by the company builder alone; the client builder writes "@n5" itself, so setting this on
  // a client member changes nothing.
  const char* codePicture = "@n5";
  bool incrementalCode = false;
  bool bankHint = true;
  // Run from the button on "Por Banco"; client members have no such tab and leave it null.
  void (*bankPicker)() = nullptr;
};

const Prefixes kMain{"BCTA",
                     "BAN",
                     "BCT",
                     "BCTIT",
                     &dictionary::BANCOS,
                     &dictionary::BANCOS_CTAS_TIPO,
                     &dictionary::BANCOS_CTAS_TITULARES};
const Prefixes kSecond{"BCTA2",
                       "BAN2",
                       "BCT2",
                       "BCTIT2",
                       &dictionary::BANCOS2,
                       &dictionary::BANCOS_CTAS_TIPO2,
                       &dictionary::BANCOS_CTAS_TITULARES2};
const Prefixes kThird{"BCTA3",
                      "BAN",
                      "BCT3",
                      "BCTIT3",
                      &dictionary::BANCOS,
                      &dictionary::BANCOS_CTAS_TIPO3,
                      &dictionary::BANCOS_CTAS_TITULARES3};

// Gives the five company columns. The code goes first, 23 wide with "@n10", when codeFirst is set,
// and otherwise last, 20 wide with "@n5". The position matters beyond looks, since the picker's
// field list starts with the columns in this same order.
std::vector<Column> companyColumns(int currencyWidth, char currencyAlign, bool codeFirst) {
  const Column code = codeFirst ? Column{23, 'R', "Código", "@n10", "acc:Id_Cta_Banco"}
                                : Column{20, 'R', "Código", "@n5", "acc:Id_Cta_Banco"};
  std::vector<Column> columns = {{70, 'L', "Número", "@s30", "acc:Cuenta_Nro"},
                                 {80, 'L', "Descripción", "@s40", "acc:Descripcion"},
                                 {70, 'L', "Banco", "@s50", "bank:Descripcion"},
                                 {currencyWidth, currencyAlign, "Moneda", "@s3", "acc:Id_Moneda"}};
  if (codeFirst)
    columns.insert(columns.begin(), code);
  else
    columns.push_back(code);
  return columns;
}

// A client's account list: `leading`, then the account's type, its code and
// its client.
std::vector<Column> withClientTail(std::vector<Column> leading, int typeWidth) {
  leading.insert(leading.end(), {{typeWidth, 'L', "Tipo Cuenta", "@s100", "type:Descripcion"},
                                 {20, 'R', "Código", "@n5", "acc:Id_Cta_Banco"},
                                 {60, 'R', "Id Cliente", "@n-14", "acc:Id_Cliente"}});
  return leading;
}

// The three plain client columns followed by the shared tail, six in all. Loans and deposits call
// withClientTail directly because they put dates, capital and type code in between.
std::vector<Column> clientColumns(int descriptionWidth, int currencyWidth, int typeWidth) {
  return withClientTail({{70, 'L', "Número", "@s30", "acc:Cuenta_Nro"},
                         {descriptionWidth, 'L', "Descripción", "@s40", "acc:Descripcion"},
                         {currencyWidth, 'C', "Moneda", "@s3", "acc:Id_Moneda"}},
                        typeWidth);
}

// The loans and fixed deposits of one client.
constexpr AccountRules kHeldAccountRules{
    .accountField = "BCTA:Id_Cta_Banco", .unitRule = true, .arguments = 1, .readsClient = true, .usesClients = true};

// The members in AccountMember order. Built on first use, since the export
// table takes the descriptions while the library's statics are being made.
const std::vector<Member>& members() {
  // A client number below 1 marks the accounts listed here, so an account with client 25 is left
  // out, as are account 0 and accounts that are not active.
  constexpr const char* kCompanyFilter = "((BCTA:Id_Cta_Banco <> 0) and BCTA:ID_CLIENTE < 1 AND BCTA:ACTIVO = 1)";
  constexpr const char* kCompany2Filter =
      "((BCTA2:Id_Cta_Banco <> 0) and BCTA2:ID_CLIENTE < 1 AND BCTA2:ACTIVO = 1)";
  // Has no ACTIVO test, unlike the two filters above, so inactive accounts are listed too.
  constexpr const char* kCompanyAllFilter = "((BCTA:Id_Cta_Banco <> 0) and BCTA:ID_CLIENTE < 1)";
  // Does not mention the client. The members that use it depend on the SQL condition from their
  // rules to narrow the list: ClientTypes adds the client and bars types 4 and 8, Savings asks for
  // types 2 and 3.
  constexpr const char* kClientFilter = "(BCTA:ACTIVO = 1 AND BCTA:Id_Bco_Cta_Tipo <> 8)";
  // LOC:ID_CLIENTE and Loc:Id_Cta_Banco are names the window binds to its two arguments, so the
  // rules must set clientName to the first and arguments to 2. The account matches by its own
  // client or by a co-holder's, and the account passed in is left out: called with client 25 and
  // account 310, it lists that client's accounts except 310.
  constexpr const char* kClient2Filter =
      "((BCTA2:Id_Cliente = LOC:ID_CLIENTE  or  BCTIT2:Id_Cliente = LOC:ID_CLIENTE)  And BCTA2:Id_Cta_Banco <> "
      "Loc:Id_Cta_Banco AND BCTA2:ACTIVO = 1)";
  constexpr const char* kClient3Filter =
      "((BCTA3:Id_Cliente = LOC:ID_CLIENTE  or  BCTIT3:Id_Cliente = LOC:ID_CLIENTE)  And BCTA3:Id_Cta_Banco <> "
      "Loc:Id_Cta_Banco AND BCTA3:ACTIVO = 1)";
  // Tab 1 also admits holder 0, and its closing parenthesis stands on a line
  // of its own.
  constexpr const char* kClient3FirstFilter =
      "((BCTA3:Id_Cliente = LOC:ID_CLIENTE  or  BCTIT3:Id_Cliente = LOC:ID_CLIENTE or BCTA3:Id_Cliente  = 0)  And "
      "BCTA3:Id_Cta_Banco <> Loc:Id_Cta_Banco AND BCTA3:ACTIVO = 1\r\n)";
  constexpr const char* kSavingsFilter =
      "(BCTA:ACTIVO = 1 AND (BCTA:Id_Bco_Cta_Tipo = 2 or BCTA:Id_Bco_Cta_Tipo = 3))";
  // Compares with the CLI buffer instead of a bound argument name, so it depends on readsClient
  // having loaded the client's row before the list is read.
  constexpr const char* kLoansFilter =
      "((BCTA:Id_Cliente = CLI:ID_CLIENTE or BCTIT:Id_Cliente = CLI:ID_CLIENTE) and BCTA:Id_Bco_Cta_Tipo = 6 AND "
      "BCTA:Activo = 1)";
  // The end date is compared with the current day each time the filter is evaluated: a deposit
  // that ends today is still listed, and one that ended yesterday is not.
  constexpr const char* kDepositsFilter =
      "((BCTA:Id_Cliente = CLI:ID_CLIENTE or BCTIT:Id_Cliente = CLI:ID_CLIENTE) and (BCTA:Id_Bco_Cta_Tipo = 4 or "
      "BCTA:Id_Bco_Cta_Tipo  = 5) and BCTA:Fecha_Hasta_D >= Today() AND BCTA:Activo = 1)";

  // Position is identity here: a new row must be inserted at the same place as its AccountMember
  // value, or the procedures after it open the wrong picker. Designated initializers must also
  // stay in the order in which Member declares its fields.
  static const std::vector<Member> kMembers = {
      {.procedure = "Bancos_Ctas:Elegir",
       .windowName = "P32$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA011",
       .caption = "Elegir una Cuentas Bancarias",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Company,
       .filters = {kCompanyFilter, kCompanyFilter, kCompanyFilter, kCompanyFilter},
       .columns = companyColumns(29, 'C', false),
       .rules = {.accountField = "BCTA:Id_Cta_Banco", .unitRule = true},
       .bankPicker = Bancos_Elegir},
      {.procedure = "Bancos_Ctas2:Elegir",
       .windowName = "P63$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA015",
       .caption = "Elegir una Cuentas Bancarias",
       .primary = &dictionary::BANCOS_CTAS2,
       .prefixes = kSecond,
       .kind = Kind::Company,
       .filters = {kCompany2Filter, kCompany2Filter, kCompany2Filter, kCompany2Filter},
       .columns = companyColumns(32, 'C', false),
       .rules = {.accountField = "BCTA2:Id_Cta_Banco", .unitRule = true},
       .bankPicker = Bancos2_Elegir},
      {.procedure = "Bancos_Ctas:ElegirConFiltro",
       .windowName = "P31$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA015",
       .caption = "Elegir un Cuenta Bancaria",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Company,
       .filters = {kCompanyAllFilter, kCompanyAllFilter, kCompanyAllFilter, kCompanyAllFilter},
       .columns = companyColumns(12, 'L', true),
       .rules = {.accountField = "BCTA:Id_Cta_Banco",
                 .unitRule = true,
                 .zeroRequestSelects = true,
                 .publishOnlyWhenSelecting = true},
       .prompt = "Búsqueda Rápida:",
       .codePicture = "@n10",
       .incrementalCode = true,
       .bankHint = false,
       .bankPicker = Bancos_Elegir},
      {.procedure = "Bancos_Ctas_CLI:Elegir",
       .windowName = "P75$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA008",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Client,
       .filters = {kClientFilter, kClientFilter, kClientFilter, nullptr},
       .columns = clientColumns(95, 29, 88),
       .rules = {.accountField = "BCTA:Id_Cta_Banco",
                 .condition = AccountCondition::ClientTypes,
                 .arguments = 1,
                 .readsClient = true,
                 .usesClients = true}},
      {.procedure = "Bancos_Ctas_CLI2:Elegir",
       .windowName = "P179$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA021",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS2,
       .prefixes = kSecond,
       .kind = Kind::Client,
       .filters = {kClient2Filter, kClient2Filter, kClient2Filter, nullptr},
       .columns = clientColumns(80, 28, 100),
       .rules = {.accountField = "BCTA2:Id_Cta_Banco",
                 .condition = AccountCondition::ClientTypes,
                 .unitRule = true,
                 .arguments = 2,
                 .clientName = "LOC:ID_CLIENTE",
                 .readsClient = true,
                 .usesClients = true}},
      {.procedure = "Bancos_Ctas_CLI3:Elegir",
       .windowName = "P210$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA021",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS3,
       .prefixes = kThird,
       .kind = Kind::Client,
       .filters = {kClient3FirstFilter, kClient3Filter, kClient3Filter, nullptr},
       .columns = clientColumns(80, 28, 100),
       .rules = {.accountField = "BCTA3:Id_Cta_Banco",
                 .unitRule = true,
                 .arguments = 2,
                 .clientName = "LOC:ID_CLIENTE",
                 .readsClient = true,
                 .usesClients = true}},
      {.procedure = "Bancos_Ctas_Ahorro:Elegir",
       .windowName = "P133$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA022",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Client,
       .filters = {kClientFilter, kSavingsFilter, kSavingsFilter, kSavingsFilter},
       .columns = clientColumns(95, 29, 88),
       .rules = {.accountField = "BCTA:Id_Cta_Banco", .condition = AccountCondition::Savings, .usesClients = true},
       .fourthTab = true},
      {.procedure = "PrestamosActivos_CLI:Elegir",
       .windowName = "P36$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA022",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Client,
       .filters = {kLoansFilter, kLoansFilter, kLoansFilter, nullptr},
       .columns = withClientTail({{30, 'R', "Cod", "@n-7", "acc:Id_Cta_Banco"},
                                   {54, 'L', "Número", "@s30", "acc:Cuenta_Nro"},
                                   {142, 'L', "Descripción", "@s40", "acc:Descripcion"},
                                   {47, 'C', "Imposición", "@d6", "acc:Fecha_Desde_D"},
                                   {55, 'R', "Monto", "@n-14.2", "acc:Imp_Capital"},
                                   {20, 'C', "Mon.", "@s3", "acc:Id_Moneda"},
                                   {30, 'R', "Cod.Tipo", "@n5", "acc:Id_Bco_Cta_Tipo"}},
                                  88),
       .rules = kHeldAccountRules},
      {.procedure = "PlazosFijosActivos_CLI:Elegir",
       .windowName = "P4$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA022",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Client,
       .filters = {kDepositsFilter, kDepositsFilter, kDepositsFilter, nullptr},
       .columns = withClientTail({{54, 'L', "Número", "@s30", "acc:Cuenta_Nro"},
                                   {95, 'L', "Descripción", "@s40", "acc:Descripcion"},
                                   {40, 'C', "Imposición", "@d6", "acc:Fecha_Desde_D"},
                                   {40, 'C', "Vencimiento", "@d6", "acc:Fecha_Hasta_D"},
                                   {20, 'C', "Mon.", "@s3", "acc:Id_Moneda"},
                                   {52, 'R', "Monto", "@n-14.2", "acc:Imp_Capital"},
                                   {30, 'R', "Cod.Tipo", "@n5", "acc:Id_Bco_Cta_Tipo"}},
                                  88),
       .rules = kHeldAccountRules},
  };
  return kMembers;
}

// The fields every member carries without a column, so that a caller finds
// the whole chosen account, and the row's type and co-holder, in the buffers.
constexpr const char* kCarried[] = {
    "acc:Id_Cta_Banco", "acc:Cuenta_Nro",    "acc:Id_Banco",      "acc:Activo",        "acc:Id_Moneda",
    "acc:Descripcion",  "acc:Id_Unid_Negocio", "acc:Id_Cliente",  "acc:Id_Bco_Cta_Tipo", "acc:Fecha_Desde_D",
    "acc:Fecha_Hasta_D", "acc:Imp_Capital"};

// Joins one piece per column without a separator. The column of width 70, 'L', "Número" and "@s30"
// gives "70L(2)|M~Número~C(0)@s30@"; picture + 1 skips the "@" that the literal before it already
// supplies.
std::string listFormat(const std::vector<Column>& columns) {
  std::string format;
  for (const Column& c : columns)
    format += std::to_string(c.width) + c.align + "(2)|M~" + c.header + "~C(0)@" + (c.picture + 1) + "@";
  return format;
}

// Takes the control's use name and its field separately; the callers here pass the same label for
// both, with "?" in front of the first.
ControlDescription entry(std::string use, std::string field, const char* picture, const char* tip = nullptr,
                         bool readOnly = false) {
  ControlDescription control{.kind = ControlKind::Entry,
                             .use = std::move(use),
                             .field = std::move(field),
                             .picture = picture,
                             .readOnly = readOnly};
  // A null tip leaves the description's default in place, and assigning null to a text would not
  // be valid.
  if (tip) control.tip = tip;
  return control;
}

// Keeps the window beside the picker that points to it. Copying or moving a Built leaves that
// pointer on the old window, so it is set only once the object has reached its final place.
struct Built {
  runtime::WindowDescription window;
  pickers::PickerDescription picker;
};

// The tabs of a member's sheet (control 3), numbering the controls
// depth-first after it: each tab, then its children.
class AccountSheet {
public:
  /// Adds a tab; the number of its first child.
  int add(const char* caption, std::vector<ControlDescription> children) {
    // The tab itself takes the next number and its first child the one after. Starting from 3, a
    // tab with two children becomes 4, the children 5 and 6, and 5 is returned; the following tab
    // is 7.
    const int first = last_ + 2;
    // Counts the tab and its direct children only, so a child with children of its own would put
    // the later numbers out. The size has to be read before the vector is moved below.
    last_ += 1 + static_cast<int>(children.size());
    tabs_.push_back({.kind = ControlKind::Tab, .text = caption, .children = std::move(children)});
    return first;
  }
  /// The number of the sheet's last control.
  int last() const { return last_; }
  // Empties the sheet but leaves the count, so last() still answers correctly afterwards. Call it
  // once, after the last tab has been added.
  std::vector<ControlDescription> take() { return std::move(tabs_); }

private:
  int last_ = 3;
  std::vector<ControlDescription> tabs_;
};

// What a member is built into: its sheet and sorts, the fields it carries
// beyond the common ones, and the files it reads beside its own.
struct AccountParts {
  std::string acc;          ///< The account's prefix ("BCTA").
  std::string description;  ///< "BCTA:Descripcion"
  std::string code;         ///< "BCTA:Id_Cta_Banco"
  AccountSheet sheet;
  // In the same order as the sheet's tabs; each builder adds a tab and its sort in step.
  std::vector<pickers::PickerTab> sorts;
  // Full labels with the prefix already applied, unlike kCarried. Repeats of a column are
  // harmless, because finishAccountMember drops them.
  std::vector<std::string> carried;
  std::vector<pickers::PickerJoin> joins;
};

// Every member opens with "Por Descripción" (the description begins with the
// text) and "(+)" (it holds the text), each with its prompt and entry.
AccountParts accountDescriptionTabs(const Member& m) {
  AccountParts parts;
  parts.acc = m.prefixes.account;
  parts.description = parts.acc + ":Descripcion";
  parts.code = parts.acc + ":Id_Cta_Banco";
  // Makes a new prompt and entry at each call, since each tab takes ownership of its own children.
  // Both entries edit the same field.
  auto tab = [&] {
    return std::vector<ControlDescription>{{.kind = ControlKind::Prompt, .text = m.prompt},
                                           entry("?" + parts.description, parts.description, "@s100")};
  };
  // The prompt is the tab's first child, so the entry is one further on: control 6 here and
  // control 9 on the next tab.
  const int begins = parts.sheet.add("Por Descripción", tab()) + 1;
  const int holds = parts.sheet.add("(+)", tab()) + 1;
  // The description holds views, while these labels are built in local strings that end with the
  // function; keptText supplies the text the views refer to.
  const std::string_view key = pickers::keptText(parts.acc + ":PORDESCRIP");
  const std::string_view field = pickers::keptText(parts.description);
  // Both sorts use the same key and field and differ in how they search. The second names both
  // entries, 6 and 9, as its entry and second entry.
  parts.sorts = {
      {.key = key, .locator = LocatorKind::Filter, .field = field, .entry = begins, .filter = m.filters[0]},
      {.key = key,
       .locator = LocatorKind::Contains,
       .field = field,
       .entry = begins,
       .secondEntry = holds,
       .filter = m.filters[1]},
  };
  return parts;
}

// The window and description of a member from its parts: 1 the list, 2
// "&Elegir", 3 the sheet with its tabs, then `after` (the client's name),
// and last "Cancelar".
Built finishAccountMember(const Member& m, AccountParts parts, const char* selectIcon, std::vector<ControlDescription> after) {
  // The close button comes after the sheet and the extra controls. For a company member the sheet
  // ends at 14, so it is 15; for a client member with three tabs the sheet ends at 11, the
  // client's name is 12 and the button 13. Take the size before `after` is moved from, and keep
  // the order of the pushes below, or the number points to another control.
  const int close = parts.sheet.last() + static_cast<int>(after.size()) + 1;
  std::vector<ControlDescription> controls = {
      {.kind = ControlKind::List, .use = "?Browse:1", .at = {.height = 180}, .format = listFormat(m.columns)},
      {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = selectIcon},
      {.kind = ControlKind::Sheet, .use = "?CurrentTab", .children = parts.sheet.take()}};
  controls.insert(controls.end(), std::make_move_iterator(after.begin()), std::make_move_iterator(after.end()));
  controls.push_back({.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "cancelar.ico"});

  Built b;
  b.window = runtime::WindowDescription{.resourceKey = m.resourceKey,
                                        .name = m.windowName,
                                        .caption = m.caption,
                                        .procedure = m.procedure,
                                        .mdi = true,
                                        .at = {.width = 560, .height = 260},
                                        .statusZones = {-1},
                                        .controls = std::move(controls)};

  // The columns must come first and in order, because listLeadingFields below tells the picker how
  // many of these fields belong to the list.
  std::vector<std::string_view> fields;
  for (const Column& c : m.columns) fields.push_back(pickers::keptText(label(m.prefixes, c.field)));
  std::vector<std::string> carried;
  for (const char* c : kCarried) carried.push_back(label(m.prefixes, c));
  carried.insert(carried.end(), parts.carried.begin(), parts.carried.end());
  // Adds only labels not yet present. For the first company picker, 5 columns and 13 carried
  // labels with 4 in common give 14 fields. The comparison is exact, so a label spelt with other
  // capitals would be added a second time.
  for (std::string& c : carried)
    if (std::find(fields.begin(), fields.end(), c) == fields.end())
      fields.push_back(pickers::keptText(std::move(c)));

  // The window pointer stays null here, because b is still a local object; builtMembers fills it
  // in. Controls 2 and 3 are fixed by the order of the list, button and sheet above.
  b.picker = pickers::PickerDescription{
      .frame = {.procedure = m.procedure,
                .window = nullptr,
                .primary = m.primary,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = close,
                .sortSheet = 3,
                .listLeadingFields = static_cast<int>(m.columns.size())},
      .listFields = std::move(fields),
      .tabs = std::move(parts.sorts),
      .joins = std::move(parts.joins),
  };
  return b;
}

// A company account: the description tabs, "Por Banco" (ordered by bank,
// whose button chooses one) and "Por Código"; the bank beside the account.
Built companyAccountMember(const Member& m) {
  const Prefixes& p = m.prefixes;
  AccountParts parts = accountDescriptionTabs(m);
  const std::string bank = std::string(p.bank) + ":Descripcion";
  // The button is the tab's first child, so the number returned, 11, is its own. The bank's name
  // beside it is read-only and is filled from the joined bank row.
  const int bankButton = parts.sheet.add(
      "Por Banco", {{.kind = ControlKind::Button, .use = "?ElegirBanco", .text = "Elegir Banco", .icon = "select.ico"},
                    entry("?" + bank, bank, "@s50", m.bankHint ? "Descripcion Banco" : nullptr, true)});
  const int codeEntry =
      parts.sheet.add("Por Código", {entry("?" + parts.code, parts.code, m.codePicture, "Nro Cuenta Banco")});
  // "Por Banco" only orders by bank: the bank chosen there neither ranges
  // nor positions the list, which is read again after the choice.
  parts.sorts.push_back({.key = pickers::keptText(parts.acc + ":PORBANCO_ID"),
                         .parentButton = bankButton,
                         .parentPicker = m.bankPicker,
                         .filter = m.filters[2]});
  // This tab has one child and no prompt, so the number returned is already that of the entry and
  // needs no step of one.
  parts.sorts.push_back({.key = pickers::keptText(parts.acc + ":PORID"),
                         .locator = m.incrementalCode ? LocatorKind::Incremental : LocatorKind::Entry,
                         .field = pickers::keptText(parts.code),
                         .entry = codeEntry,
                         .filter = m.filters[3]});
  const std::string bankId = std::string(p.bank) + ":Id_Banco";
  parts.carried = {bankId};
  // Links the account's bank number to the bank's own, which gives the "Banco" column its text.
  // The bank's number is carried so that the buffer holds the key along with the name.
  parts.joins = {{.file = p.bankFile, .on = {{pickers::keptText(parts.acc + ":Id_Banco"), pickers::keptText(bankId)}}}};
  // The second company picker reads the account's type beside its bank,
  // into BCT2, which no column shows.
  if (m.primary == &dictionary::BANCOS_CTAS2) {
    // Only Company2 gets here: Client2 has the same primary file but goes through the client
    // builder, which always joins the type.
    const std::string typeId = std::string(p.type) + ":Id_Bco_Cta_Tipo";
    parts.carried.push_back(typeId);
    parts.carried.push_back(std::string(p.type) + ":Descripcion");
    parts.joins.push_back(
        {.file = p.typeFile, .on = {{pickers::keptText(parts.acc + ":Id_Bco_Cta_Tipo"), pickers::keptText(typeId)}}});
  }
  return finishAccountMember(m, std::move(parts), "select.ico", {});
}

// A client's account: the description tabs, "Por Código" and, for some,
// "Nro.Cuenta"; the client's name under the sheet; the account's type and
// co-holders beside it.
Built clientAccountMember(const Member& m) {
  const Prefixes& p = m.prefixes;
  AccountParts parts = accountDescriptionTabs(m);
  // Uses a fixed picture and the Entry locator, whatever the member says in codePicture or
  // incrementalCode.
  const int codeEntry = parts.sheet.add("Por Código", {entry("?" + parts.code, parts.code, "@n5", "Nro Cuenta Banco")});
  parts.sorts.push_back({.key = pickers::keptText(parts.acc + ":PORID"),
                         .locator = LocatorKind::Entry,
                         .field = pickers::keptText(parts.code),
                         .entry = codeEntry,
                         .filter = m.filters[2]});
  // Needs a fourth filter in the member's row, since filters[3] is taken without a check. The
  // extra tab and entry move the client's name to 14 and the close button to 15.
  if (m.fourthTab) {
    const std::string number = parts.acc + ":Cuenta_Nro";
    const int numberEntry = parts.sheet.add("Nro.Cuenta", {entry("?" + number, number, "@s50", "Nro Cuenta")});
    parts.sorts.push_back({.key = pickers::keptText(parts.acc + ":PORNROCUENTA"),
                           .locator = LocatorKind::Entry,
                           .field = pickers::keptText(number),
                           .noCase = true,
                           .entry = numberEntry,
                           .filter = m.filters[3]});
  }
  const std::string typeId = std::string(p.type) + ":Id_Bco_Cta_Tipo";
  const std::string holderAccount = std::string(p.holders) + ":Id_Cta_Banco";
  // The co-holder's client number is carried because the filters test it beside the account's own,
  // and the type's description because the "Tipo Cuenta" column shows it.
  parts.carried = {typeId, std::string(p.type) + ":Descripcion", holderAccount, std::string(p.holders) + ":Id_Cliente"};
  // The type is found by the account's type number and the co-holders by the account number. The
  // ClientTypes condition in the window addresses tables by letter (a and c), so change the order
  // of these joins only with that text in view.
  parts.joins = {
      {.file = p.typeFile, .on = {{pickers::keptText(parts.acc + ":Id_Bco_Cta_Tipo"), pickers::keptText(typeId)}}},
      {.file = p.holdersFile, .on = {{pickers::keptText(parts.code), pickers::keptText(holderAccount)}}}};
  // The name is a single read-only control outside the sheet, so it stays in sight on each tab. It
  // shows the CLI buffer, which the window loads beforehand for members with readsClient.
  return finishAccountMember(m, std::move(parts), "elegir.ico",
                {entry("?CLI:Razon_Social", "CLI:Razon_Social", "@s100", "Nombre del Cliente", true)});
}

// Used only to reserve space; the number of pickers built follows the table.
constexpr std::size_t kMemberCount = 9;

const std::vector<Built>& builtMembers() {
  // Built once, at the first call, and kept until the program ends, so references to the
  // descriptions stay valid between runs.
  static const std::vector<Built> built = [] {
    std::vector<Built> all;
    all.reserve(kMemberCount);
    for (const Member& m : members()) all.push_back(m.kind == Kind::Company ? companyAccountMember(m) : clientAccountMember(m));
    // Must be a loop of its own after the last push_back: growing the vector would move the
    // elements and leave earlier pointers behind. Returning the vector is harmless, as a moved
    // vector keeps its elements at the same addresses.
    for (Built& b : all) b.picker.frame.window = &b.window;
    return all;
  }();
  return built;
}

}  // namespace

// The value is used as an index without a range check, so it must be one of the enumerators.
const pickers::PickerDescription& accountPickerDescription(AccountMember member) {
  return builtMembers()[static_cast<std::size_t>(member)].picker;
}

void runAccountPicker(AccountMember member, runtime::Long client, runtime::Long account) {
  const std::size_t index = static_cast<std::size_t>(member);
  // Takes the description and the rules from two vectors with the same index; they agree because
  // builtMembers walks the table in order. A client of 0 means no client: the window then clears
  // the CLI buffer, for members that read it, instead of looking up a row.
  AccountPickerWindow window(builtMembers()[index].picker, members()[index].rules, client, account);
  frame::runFrameProcedure(window);
}

void Bancos_Ctas_Elegir() { runAccountPicker(AccountMember::Company); }
void Bancos_Ctas2_Elegir() { runAccountPicker(AccountMember::Company2); }
// This member's rules treat a pending request of 0 as a request to select, and publish the chosen
// account on completion only when selecting.
void Bancos_Ctas_ElegirConFiltro() { runAccountPicker(AccountMember::CompanyAll); }
void Bancos_Ctas_CLI_Elegir(runtime::Long client) { runAccountPicker(AccountMember::Client, client); }
// The second argument is the account to leave out of the list, for instance one already chosen,
// and 0 leaves out only account 0.
void Bancos_Ctas_CLI2_Elegir(runtime::Long client, runtime::Long account) {
  runAccountPicker(AccountMember::Client2, client, account);
}
// Differs from the second client picker in two ways: its first tab also admits accounts whose
// client is 0, and it does not set the ClientTypes condition, so types 4 and 8 are not barred.
void Bancos_Ctas_CLI3_Elegir(runtime::Long client, runtime::Long account) {
  runAccountPicker(AccountMember::Client3, client, account);
}
// Takes no client and its rules do not read one: the window opens the client file but leaves the
// CLI buffer as the caller had it, and the name box shows that.
void Bancos_Ctas_Ahorro_Elegir() { runAccountPicker(AccountMember::Savings); }
// This and the next share one set of rules and depend on the client's row, since their filters
// compare with CLI:ID_CLIENTE.
void PrestamosActivos_CLI_Elegir(runtime::Long client) { runAccountPicker(AccountMember::Loans, client); }
void PlazosFijosActivos_CLI_Elegir(runtime::Long client) { runAccountPicker(AccountMember::Deposits, client); }

}  // namespace kantova::treasury
