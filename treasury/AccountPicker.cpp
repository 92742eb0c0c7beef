#include "treasury/AccountPicker.h"

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosCtasTipoRecord.h"
#include "dictionary/treasury/BancosCtasTitularesRecord.h"
#include "dictionary/treasury/BancosRecord.h"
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

// The texts the descriptions name, kept for the life of the library: the
// descriptions hold views of them.
std::string_view kept(std::string text) {
  static std::deque<std::string> texts;
  texts.push_back(std::move(text));
  return texts.back();
}

// One list column: its width, alignment, header (centred) and picture.
struct Column {
  int width;
  char align;
  const char* header;
  const char* picture;
  const char* field;  ///< The label after the record prefix ("BCTA" or "BAN"), as "acc:Cuenta_Nro".
};

// Which buffer a column's field lives in, resolved per member.
struct Prefixes {
  const char* account;
  const char* bank;
  const char* type;
  const char* holders;
  const data::FileDecl* bankFile;
  const data::FileDecl* typeFile;
  const data::FileDecl* holdersFile;
};

std::string label(const Prefixes& p, std::string_view field) {
  const std::size_t colon = field.find(':');
  const std::string_view file = field.substr(0, colon);
  const char* prefix = file == "acc" ? p.account : file == "bank" ? p.bank : file == "type" ? p.type : p.holders;
  return std::string(prefix) + std::string(field.substr(colon));
}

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
  std::array<const char*, 4> filters;
  std::vector<Column> columns;
  AccountRules rules;
  bool fourthTab = true;        // a client picker's "Nro.Cuenta" tab
  const char* prompt = "Búsqueda Rápida :";
  const char* codePicture = "@n5";
  bool incrementalCode = false;
  bool bankHint = true;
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

std::vector<Column> clientColumns(int descriptionWidth, int currencyWidth, int typeWidth) {
  return {{70, 'L', "Número", "@s30", "acc:Cuenta_Nro"},
          {descriptionWidth, 'L', "Descripción", "@s40", "acc:Descripcion"},
          {currencyWidth, 'C', "Moneda", "@s3", "acc:Id_Moneda"},
          {typeWidth, 'L', "Tipo Cuenta", "@s100", "type:Descripcion"},
          {20, 'R', "Código", "@n5", "acc:Id_Cta_Banco"},
          {60, 'R', "Id Cliente", "@n-14", "acc:Id_Cliente"}};
}

// The members in AccountMember order. Built on first use, since the export
// table takes the descriptions while the library's statics are being made.
const std::vector<Member>& members() {
  constexpr const char* kCompanyFilter = "((BCTA:Id_Cta_Banco <> 0) and BCTA:ID_CLIENTE < 1 AND BCTA:ACTIVO = 1)";
  constexpr const char* kCompany2Filter =
      "((BCTA2:Id_Cta_Banco <> 0) and BCTA2:ID_CLIENTE < 1 AND BCTA2:ACTIVO = 1)";
  constexpr const char* kCompanyAllFilter = "((BCTA:Id_Cta_Banco <> 0) and BCTA:ID_CLIENTE < 1)";
  constexpr const char* kClientFilter = "(BCTA:ACTIVO = 1 AND BCTA:Id_Bco_Cta_Tipo <> 8)";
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
  constexpr const char* kLoansFilter =
      "((BCTA:Id_Cliente = CLI:ID_CLIENTE or BCTIT:Id_Cliente = CLI:ID_CLIENTE) and BCTA:Id_Bco_Cta_Tipo = 6 AND "
      "BCTA:Activo = 1)";
  constexpr const char* kDepositsFilter =
      "((BCTA:Id_Cliente = CLI:ID_CLIENTE or BCTIT:Id_Cliente = CLI:ID_CLIENTE) and (BCTA:Id_Bco_Cta_Tipo = 4 or "
      "BCTA:Id_Bco_Cta_Tipo  = 5) and BCTA:Fecha_Hasta_D >= Today() AND BCTA:Activo = 1)";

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
                 .usesClients = true},
       .fourthTab = false},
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
                 .usesClients = true},
       .fourthTab = false},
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
                 .usesClients = true},
       .fourthTab = false},
      {.procedure = "Bancos_Ctas_Ahorro:Elegir",
       .windowName = "P133$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA022",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Client,
       .filters = {kClientFilter, kSavingsFilter, kSavingsFilter, kSavingsFilter},
       .columns = clientColumns(95, 29, 88),
       .rules = {.accountField = "BCTA:Id_Cta_Banco", .condition = AccountCondition::Savings, .usesClients = true}},
      {.procedure = "PrestamosActivos_CLI:Elegir",
       .windowName = "P36$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA022",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Client,
       .filters = {kLoansFilter, kLoansFilter, kLoansFilter, nullptr},
       .columns = {{30, 'R', "Cod", "@n-7", "acc:Id_Cta_Banco"},
                   {54, 'L', "Número", "@s30", "acc:Cuenta_Nro"},
                   {142, 'L', "Descripción", "@s40", "acc:Descripcion"},
                   {47, 'C', "Imposición", "@d6", "acc:Fecha_Desde_D"},
                   {55, 'R', "Monto", "@n-14.2", "acc:Imp_Capital"},
                   {20, 'C', "Mon.", "@s3", "acc:Id_Moneda"},
                   {30, 'R', "Cod.Tipo", "@n5", "acc:Id_Bco_Cta_Tipo"},
                   {88, 'L', "Tipo Cuenta", "@s100", "type:Descripcion"},
                   {20, 'R', "Código", "@n5", "acc:Id_Cta_Banco"},
                   {60, 'R', "Id Cliente", "@n-14", "acc:Id_Cliente"}},
       .rules = {.accountField = "BCTA:Id_Cta_Banco",
                 .unitRule = true,
                 .arguments = 1,
                 .readsClient = true,
                 .usesClients = true},
       .fourthTab = false},
      {.procedure = "PlazosFijosActivos_CLI:Elegir",
       .windowName = "P4$QUICKWINDOW",
       .resourceKey = "KANTOVA$KANTOVA022",
       .caption = "Elegir una Cuenta",
       .primary = &dictionary::BANCOS_CTAS,
       .prefixes = kMain,
       .kind = Kind::Client,
       .filters = {kDepositsFilter, kDepositsFilter, kDepositsFilter, nullptr},
       .columns = {{54, 'L', "Número", "@s30", "acc:Cuenta_Nro"},
                   {95, 'L', "Descripción", "@s40", "acc:Descripcion"},
                   {40, 'C', "Imposición", "@d6", "acc:Fecha_Desde_D"},
                   {40, 'C', "Vencimiento", "@d6", "acc:Fecha_Hasta_D"},
                   {20, 'C', "Mon.", "@s3", "acc:Id_Moneda"},
                   {52, 'R', "Monto", "@n-14.2", "acc:Imp_Capital"},
                   {30, 'R', "Cod.Tipo", "@n5", "acc:Id_Bco_Cta_Tipo"},
                   {88, 'L', "Tipo Cuenta", "@s100", "type:Descripcion"},
                   {20, 'R', "Código", "@n5", "acc:Id_Cta_Banco"},
                   {60, 'R', "Id Cliente", "@n-14", "acc:Id_Cliente"}},
       .rules = {.accountField = "BCTA:Id_Cta_Banco",
                 .unitRule = true,
                 .arguments = 1,
                 .readsClient = true,
                 .usesClients = true},
       .fourthTab = false},
  };
  return kMembers;
}

// The fields every member carries without a column, so that a caller finds
// the whole chosen account, and the row's type and co-holder, in the buffers.
constexpr const char* kCarried[] = {
    "acc:Id_Cta_Banco", "acc:Cuenta_Nro",    "acc:Id_Banco",      "acc:Activo",        "acc:Id_Moneda",
    "acc:Descripcion",  "acc:Id_Unid_Negocio", "acc:Id_Cliente",  "acc:Id_Bco_Cta_Tipo", "acc:Fecha_Desde_D",
    "acc:Fecha_Hasta_D", "acc:Imp_Capital"};

std::string listFormat(const std::vector<Column>& columns) {
  std::string format;
  for (const Column& c : columns)
    format += std::to_string(c.width) + c.align + "(2)|M~" + c.header + "~C(0)@" + (c.picture + 1) + "@";
  return format;
}

ControlDescription entry(std::string use, std::string field, const char* picture, const char* tip = nullptr,
                         bool readOnly = false) {
  ControlDescription control{.kind = ControlKind::Entry,
                             .use = std::move(use),
                             .field = std::move(field),
                             .picture = picture,
                             .readOnly = readOnly};
  if (tip) control.tip = tip;
  return control;
}

struct Built {
  runtime::WindowDescription window;
  pickers::PickerDescription picker;
};

Built build(const Member& m) {
  const Prefixes& p = m.prefixes;
  const std::string acc = p.account;
  const bool company = m.kind == Kind::Company;

  // Controls in window order: 1 the list, 2 "&Elegir", 3 the sheet, each tab
  // followed by its controls, then (client pickers) the client's name, and
  // last "Cancelar".
  int next = 3;
  int entries[4] = {};
  int bankButton = 0;
  std::vector<ControlDescription> tabs;
  auto addTab = [&](const char* caption, std::vector<ControlDescription> children, int index, int entryAt) {
    ++next;
    if (entryAt >= 0) entries[index] = next + 1 + entryAt;
    next += static_cast<int>(children.size());
    tabs.push_back({.kind = ControlKind::Tab, .text = caption, .children = std::move(children)});
  };
  const std::string description = acc + ":Descripcion";
  addTab("Por Descripción",
         {{.kind = ControlKind::Prompt, .text = m.prompt}, entry("?" + description, description, "@s100")}, 0, 1);
  addTab("(+)", {{.kind = ControlKind::Prompt, .text = m.prompt}, entry("?" + description, description, "@s100")},
         1, 1);
  const std::string code = acc + ":Id_Cta_Banco";
  if (company) {
    const std::string bank = std::string(p.bank) + ":Descripcion";
    addTab("Por Banco",
           {{.kind = ControlKind::Button, .use = "?ElegirBanco", .text = "Elegir Banco", .icon = "select.ico"},
            entry("?" + bank, bank, "@s50", m.bankHint ? "Descripcion Banco" : nullptr, true)},
           2, -1);
    bankButton = next - 1;
    addTab("Por Código", {entry("?" + code, code, m.codePicture, "Nro Cuenta Banco")}, 3, 0);
  } else {
    addTab("Por Código", {entry("?" + code, code, "@n5", "Nro Cuenta Banco")}, 2, 0);
    if (m.fourthTab) {
      const std::string number = acc + ":Cuenta_Nro";
      addTab("Nro.Cuenta", {entry("?" + number, number, "@s50", "Nro Cuenta")}, 3, 0);
    }
  }
  std::vector<ControlDescription> controls = {
      {.kind = ControlKind::List, .use = "?Browse:1", .at = {.height = 180}, .format = listFormat(m.columns)},
      {.kind = ControlKind::Button,
       .use = "?Select",
       .text = "&Elegir",
       .icon = company ? "select.ico" : "elegir.ico"},
      {.kind = ControlKind::Sheet, .use = "?CurrentTab", .children = std::move(tabs)}};
  if (!company) {
    controls.push_back(entry("?CLI:Razon_Social", "CLI:Razon_Social", "@s100", "Nombre del Cliente", true));
    ++next;
  }
  controls.push_back({.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "cancelar.ico"});
  const int close = next + 1;

  Built b;
  b.window = runtime::WindowDescription{.resourceKey = m.resourceKey,
                                        .name = m.windowName,
                                        .caption = m.caption,
                                        .procedure = m.procedure,
                                        .mdi = true,
                                        .at = {.width = 560, .height = 260},
                                        .statusZones = {-1},
                                        .controls = std::move(controls)};

  std::vector<std::string_view> fields;
  for (const Column& c : m.columns) fields.push_back(kept(label(p, c.field)));
  std::vector<std::string> carried;
  for (const char* c : kCarried) carried.push_back(label(p, c));
  if (company) {
    carried.push_back(std::string(p.bank) + ":Id_Banco");
    if (m.primary == &dictionary::BANCOS_CTAS2) {
      carried.push_back(std::string(p.type) + ":Id_Bco_Cta_Tipo");
      carried.push_back(std::string(p.type) + ":Descripcion");
    }
  } else {
    carried.push_back(std::string(p.type) + ":Id_Bco_Cta_Tipo");
    carried.push_back(std::string(p.type) + ":Descripcion");
    carried.push_back(std::string(p.holders) + ":Id_Cta_Banco");
    carried.push_back(std::string(p.holders) + ":Id_Cliente");
  }
  for (std::string& c : carried) {
    bool shown = false;
    for (std::string_view f : fields) shown = shown || f == c;
    if (!shown) fields.push_back(kept(std::move(c)));
  }

  const std::string_view descriptionLabel = kept(description);
  const std::string_view codeLabel = kept(code);
  std::vector<pickers::PickerTab> sorts = {
      {.key = kept(acc + ":PORDESCRIP"),
       .locator = LocatorKind::Filter,
       .field = descriptionLabel,
       .entry = entries[0],
       .filter = m.filters[0]},
      {.key = kept(acc + ":PORDESCRIP"),
       .locator = LocatorKind::Contains,
       .field = descriptionLabel,
       .entry = entries[0],
       .secondEntry = entries[1],
       .filter = m.filters[1]},
  };
  if (company) {
    // "Por Banco" only orders by bank: the bank chosen there neither ranges
    // nor positions the list, which is read again after the choice.
    sorts.push_back({.key = kept(acc + ":PORBANCO_ID"),
                     .parentButton = bankButton,
                     .parentPicker = m.bankPicker,
                     .filter = m.filters[2]});
    sorts.push_back({.key = kept(acc + ":PORID"),
                     .locator = m.incrementalCode ? LocatorKind::Incremental : LocatorKind::Entry,
                     .field = codeLabel,
                     .entry = entries[3],
                     .filter = m.filters[3]});
  } else {
    sorts.push_back({.key = kept(acc + ":PORID"),
                     .locator = LocatorKind::Entry,
                     .field = codeLabel,
                     .entry = entries[2],
                     .filter = m.filters[2]});
    if (m.fourthTab)
      sorts.push_back({.key = kept(acc + ":PORNROCUENTA"),
                       .locator = LocatorKind::Entry,
                       .field = kept(acc + ":Cuenta_Nro"),
                       .noCase = true,
                       .entry = entries[3],
                       .filter = m.filters[3]});
  }

  std::vector<pickers::PickerJoin> joins;
  const std::string bankId = std::string(p.bank) + ":Id_Banco";
  const std::string typeId = std::string(p.type) + ":Id_Bco_Cta_Tipo";
  const std::string holderAccount = std::string(p.holders) + ":Id_Cta_Banco";
  if (company) {
    joins.push_back({.file = p.bankFile, .on = {{kept(acc + ":Id_Banco"), kept(bankId)}}});
    // The second company picker reads the account's type beside its bank,
    // into BCT2, which no column shows.
    if (m.primary == &dictionary::BANCOS_CTAS2)
      joins.push_back({.file = p.typeFile, .on = {{kept(acc + ":Id_Bco_Cta_Tipo"), kept(typeId)}}});
  } else {
    joins.push_back({.file = p.typeFile, .on = {{kept(acc + ":Id_Bco_Cta_Tipo"), kept(typeId)}}});
    joins.push_back({.file = p.holdersFile, .on = {{codeLabel, kept(holderAccount)}}});
  }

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
      .tabs = std::move(sorts),
      .joins = std::move(joins),
  };
  return b;
}

constexpr std::size_t kMemberCount = 9;

const std::vector<Built>& builtMembers() {
  static const std::vector<Built> built = [] {
    std::vector<Built> all;
    all.reserve(kMemberCount);
    for (const Member& m : members()) all.push_back(build(m));
    for (Built& b : all) b.picker.frame.window = &b.window;
    return all;
  }();
  return built;
}

}  // namespace

const pickers::PickerDescription& accountPickerDescription(AccountMember member) {
  return builtMembers()[static_cast<std::size_t>(member)].picker;
}

void runAccountPicker(AccountMember member, runtime::Long client, runtime::Long account) {
  const std::size_t index = static_cast<std::size_t>(member);
  AccountPickerWindow window(builtMembers()[index].picker, members()[index].rules, client, account);
  frame::runFrameProcedure(window);
}

void Bancos_Ctas_Elegir() { runAccountPicker(AccountMember::Company); }
void Bancos_Ctas2_Elegir() { runAccountPicker(AccountMember::Company2); }
void Bancos_Ctas_ElegirConFiltro() { runAccountPicker(AccountMember::CompanyAll); }
void Bancos_Ctas_CLI_Elegir(runtime::Long client) { runAccountPicker(AccountMember::Client, client); }
void Bancos_Ctas_CLI2_Elegir(runtime::Long client, runtime::Long account) {
  runAccountPicker(AccountMember::Client2, client, account);
}
void Bancos_Ctas_CLI3_Elegir(runtime::Long client, runtime::Long account) {
  runAccountPicker(AccountMember::Client3, client, account);
}
void Bancos_Ctas_Ahorro_Elegir() { runAccountPicker(AccountMember::Savings); }
void PrestamosActivos_CLI_Elegir(runtime::Long client) { runAccountPicker(AccountMember::Loans, client); }
void PlazosFijosActivos_CLI_Elegir(runtime::Long client) { runAccountPicker(AccountMember::Deposits, client); }

}  // namespace kantova::treasury
