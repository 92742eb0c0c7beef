/*
 * Prints a contract in two stages: readContractPrint collects everything into a ContractPrint, and
 * contractPrintoutPages lays that out as pages without going back to the database. The first stage
 * works through the shared buffers: CONT has to hold the contract before the helpers run, and CLI
 * its client before the client's card can be considered. The second builds a stack of bands, each
 * with a height and a callback that draws from the top it is given: client, payment, extra fields,
 * observations, products, room, timetable, total and the type's text.
 */
#include "contracts/client/ContractPrintout.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "contracts/client/DefaultLogo.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/report/DetailPages.h"
#include "platform/classlib/report/PageModel.h"
#include "platform/classlib/report/RtfText.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/ProductPrice.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

using classlib::mmFromThou;
using clients::CLI;
using dictionary::CONT;
using runtime::Decimal;

std::string printoutClipped(std::string_view text) { return std::string(runtime::clip(text)); }

// Gives one column of a lookup with its trailing blanks removed; the column is the first unless
// another is asked for.
std::string fetch(std::string_view statement, const data::BoundValues& values, int column = 1) {
  return printoutClipped(data::SQL.FETCH(statement, values, column));
}

Decimal printoutDecimal(const std::string& text) {
  return Decimal::parse(runtime::trim(text)).value_or(Decimal());
}

// Positions are in thousandths of an inch, as the report's design gives them.
constexpr double kBodyX = 448;

std::string printoutCut(const std::string& text, std::size_t length) {
  return printoutClipped(runtime::clipTo(text, length));
}

// Trimmed on both sides, because a numeric picture pads to its full width and the page positions
// the text itself; the padding would shift left-aligned numbers.
std::string picture(const char* format, const runtime::Value& value) {
  return std::string(runtime::trim(runtime::Picture(format).format(value)));
}
std::string printoutNumber(runtime::Long value) {
  return picture("@n-14", runtime::Value(static_cast<long long>(value)));
}
std::string quantity(const Decimal& value) { return picture("@n-16.4", runtime::Value(value)); }
std::string printoutAmount(const Decimal& value) { return picture("@n-17.2", runtime::Value(value)); }
std::string dateText(runtime::Long date) {
  // Day number 0 means no date and prints as nothing; timeText and monthYear treat their 0 alike.
  return date == 0 ? std::string() : picture("@d6", runtime::Value(static_cast<long long>(date)));
}
std::string timeText(runtime::Long time) {
  return time == 0 ? std::string() : picture("@t1", runtime::Value(static_cast<long long>(time)));
}
std::string monthYear(runtime::Long date) {
  if (date == 0) return {};
  const runtime::YearMonthDay d = runtime::ymdFromDate(static_cast<std::int32_t>(date));
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%04d", d.month, d.year);
  return text;
}
// The mobile number's digits in groups of three, as its picture shows them.
std::string grouped(const std::string& phone) {
  std::string digits;
  for (const char c : phone)
    if (c >= '0' && c <= '9') digits += c;
  std::string out;
  // Groups are counted from the left, so the last may be short: 1155512345 becomes "115 551 234
  // 5".
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % 3 == 0) out += ' ';
    out += digits[i];
  }
  // Five groups and their four spaces take 19 places and the next space is clipped, so at most 15
  // digits are printed.
  return printoutCut(out, 20);
}

// The value of an extra field as the control of its kind shows it; nothing
// for a kind that has no control.
std::optional<std::string> extraValue(const ContractPrint::ExtraLine& extra) {
  // Kinds are compared in capitals, so the case they are stored in does not matter. An empty text
  // and no value differ: the first is a known kind with nothing in it, the second a kind without a
  // control.
  const std::string kind = runtime::upper(printoutClipped(extra.kind));
  const runtime::Value value(extra.value);
  if (kind == "STRING") return printoutCut(extra.value, 100);
  // An empty number prints as nothing, not as 0; the DECIMAL kind below does the same.
  if (kind == "INTEGER") return extra.value.empty() ? std::string() : printoutNumber(value.toLong());
  if (kind == "DATE") {
    // Kept as a compact date (yyyymmdd) or as the runtime's day number.
    const std::string digits = printoutClipped(extra.value);
    // "20240305" is split into 2024, 3 and 5, while a number of another length, such as 81234, is
    // taken as a day number.
    if (digits.size() == 8 && value.isNumeric())
      return dateText(runtime::dateFromYmd(std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)),
                                           std::stoi(digits.substr(6, 2))));
    // Text that is not a number is printed as it stands, so an entry in another form is not lost.
    return value.isNumeric() ? dateText(value.toLong()) : extra.value;
  }
  if (kind == "TIME") return value.isNumeric() ? timeText(value.toLong()) : extra.value;
  if (kind == "DECIMAL")
    return extra.value.empty() ? std::string() : picture("@n-20.4", runtime::Value(value.toDecimal()));
  if (kind == "MEMO") return std::string(runtime::clipTo(extra.value, 10000));
  return std::nullopt;
}

// Fills the payment from values the caller has already chosen, so the contract's card and the
// client's go through the same steps. `contracts` records whose card it is, and the drawing picks
// the title and the field names by it. Setting print.payment is what makes the payment band appear
// at all.
void readPayment(ContractPrint& print, bool contracts, const std::string& card, const std::string& numberText,
                 runtime::Long bank, runtime::Long expiry) {
  ContractPrint::Payment payment{.contracts = contracts, .card = card, .number = numberText, .bank = bank,
                                 .expiry = expiry};
  payment.cardDescription =
      fetch("SELECT Descripcion FROM VALORES_TARJETAS_CRED WHERE Id_Tarjeta = ?", {data::BoundValue(card)});
  // Bank 0 means no bank, so its name is not looked up and stays empty.
  if (bank != 0)
    payment.bankDescription = fetch("SELECT Descripcion FROM BANCOS WHERE Id_Banco = ?", {data::BoundValue(bank)});
  print.payment = payment;
}

// Copies the contract's client from the CLI buffer. When the file does not open or the client is
// not found, print.client stays 0 and the other client fields stay empty, yet the printout goes
// on; readContractPrint relies on that 0 to know that CLI does not hold this contract's client.
void readClient(ContractPrint& print) {
  data::FileManager& clients = data::FileManager::of(clients::CLIENTES);
  if (clients.open() != data::ErrorCode::NoError) return;
  clients.clearBuffer();
  // The key goes in after the buffer is cleared and before the fetch, which looks the client up by
  // it.
  CLI.Id_Cliente = CONT.Id_Cliente.get();
  const bool found = clients.tryFetch(CLI.PORID) == data::ErrorCode::NoError;
  // Closed as soon as the fetch is done; the fields are read from the buffer afterwards, found or
  // not being already known.
  clients.close();
  if (!found) return;
  print.client = CLI.Id_Cliente.get();
  print.memberNumber = printoutClipped(CLI.Id_Cliente_Externo.get());
  print.name = printoutClipped(CLI.Razon_Social.get());
  print.docType = printoutClipped(CLI.Id_Tipo_Doc.get());
  print.docNumber = printoutClipped(CLI.Doc_Nro.toValue().toText());
  print.clientType = CLI.Id_Tipo_Cli.toValue().toLong();
  print.clientTypeDescription =
      fetch("SELECT DESCRIPCION FROM CLIENTES_TIPOS WHERE ID_TIPO_CLI = ?", {data::BoundValue(print.clientType)});
  print.address = printoutClipped(CLI.Direccion.toValue().toText());
  print.postcode = printoutClipped(CLI.Cp.toValue().toText());
  print.town = printoutClipped(CLI.Localidad_Descrip.toValue().toText());
  print.province = printoutClipped(CLI.Provincia_Descrip.toValue().toText());
  print.country = fetch("SELECT Descripcion FROM TAB_PAISES WHERE Id_Pais = ?",
                        {data::BoundValue(CLI.Id_Pais.toValue().toLong())});
  print.street1 = printoutClipped(CLI.Entre_Calle_1.toValue().toText());
  print.street2 = printoutClipped(CLI.Entre_Calle_2.toValue().toText());
  print.birthDate = CLI.Fecha_Nac_D.toValue().toLong();
  // Without a birth date there is no age to work out, and the text stays empty.
  if (print.birthDate != 0) print.age = printoutClipped(data::FORMULA_EDAD(std::to_string(print.birthDate)));
  print.phones = printoutClipped(CLI.Telefono.get());
  print.mobile = printoutClipped(CLI.Tel_Movil.toValue().toText());
  print.email = printoutClipped(CLI.Email.toValue().toText());
  print.photo = printoutClipped(CLI.Foto.get());
}

// Adds the type's products first and the contract's own items after them, the order in which they
// are printed. For both, the rows are first read to the end into a local list and only then
// completed, because the description of each line is fetched through the same data::SQL that is
// stepping through the rows.
void readPrintoutLines(ContractPrint& print) {
  const std::string currency = printoutClipped(frame::XPARAM.Get("Moneda_Nacional").toText());
  const runtime::Long today = runtime::today();
  const runtime::Long client = CONT.Id_Cliente.get();
  const runtime::Long priceList = CONT.Id_Lista_Precio.get();
  // Today's price in the contract's list, left unrounded; printedAmount rounds after multiplying.
  // The percentage the call fills is not used.
  auto listPrice = [&](const std::string& product) {
    Decimal price;
    Decimal percentage;
    data::PRODUC_PRECIO(product, client, priceList, 0, today, currency, price, percentage);
    return price;
  };
  auto description = [](const std::string& product) {
    return fetch("SELECT Descripcion_Resumida FROM PRODUCTOS WHERE Id_Producto = ?", {data::BoundValue(product)});
  };
  if (data::SQL.EXEC("SELECT Id_Producto, Cantidad FROM CONTRATOS_TIPOS_PROD WHERE Id_Tipo_Con = ?",
                     {data::BoundValue(CONT.Id_Tipo_Con.get())}) == 0) {
    std::vector<ContractPrint::ProductLine> typeLines;
    while (data::SQL.NEXT() == 0)
      typeLines.push_back({.ofType = true,
                           .product = printoutClipped(data::SQL.COL(1)),
                           .quantity = printoutDecimal(data::SQL.COL(2))});
    for (ContractPrint::ProductLine& line : typeLines) {
      line.description = description(line.product);
      // A type's product has no price of its own, so the typed price is 0 and the list's applies;
      // it counts as billable.
      line.amount = printedAmount(Decimal(), listPrice(line.product), line.quantity, true);
      print.lines.push_back(std::move(line));
    }
  }
  // Holds beside the printed line what is needed only to price it or to find the room: the typed
  // price, the formula and the room's number.
  struct Item {
    ContractPrint::ProductLine line;
    Decimal typed;
    std::string formula;
    runtime::Long room = 0;
  };
  std::vector<Item> items;
  if (data::SQL.EXEC("SELECT Id_Producto, Cantidad, Precio, Flag_Facturable, Id_Prod_Familia_Sala, Precio_Formula "
                     "FROM CONTRATOS_PROD WHERE Id_Contrato = ? ORDER BY Item",
                     {data::BoundValue(CONT.Id_Contrato.get())}) == 0)
    while (data::SQL.NEXT() == 0)
      items.push_back({.line = {.product = printoutClipped(data::SQL.COL(1)),
                                .quantity = printoutDecimal(data::SQL.COL(2)),
                                .billable = runtime::Value(data::SQL.COL(4)).toLong() != 0},
                       .typed = printoutDecimal(data::SQL.COL(3)),
                       .formula = printoutClipped(data::SQL.COL(6)),
                       .room = runtime::Value(data::SQL.COL(5)).toLong()});
  for (Item& item : items) {
    item.line.description = description(item.line.product);
    if (!item.formula.empty()) {
      // Billing prices such an item by its formula alone; one it cannot
      // read prices the item at 0.
      const runtime::ExprResult result = runtime::Expression::evaluate(item.formula);
      // The list price is passed as 0 on purpose: with the real one, a formula that gives 0 would
      // fall back to the price list. A formula that gives 200 with a quantity of 3 prints 600.00.
      item.line.amount = printedAmount(result.ok() ? result.value.toDecimal() : Decimal(), Decimal(),
                                       item.line.quantity, item.line.billable);
      print.lines.push_back(std::move(item.line));
      continue;
    }
    // printedAmount would ignore the list price of an item that is not billable or has a typed
    // price, so the lookup is spared.
    const Decimal list = item.line.billable && item.typed.isZero() ? listPrice(item.line.product) : Decimal();
    item.line.amount = printedAmount(item.typed, list, item.line.quantity, item.line.billable);
    print.lines.push_back(std::move(item.line));
  }
  // The room is the last item's, when it has one.
  if (!items.empty() && items.back().room != 0)
    print.room = std::make_pair(items.back().room, fetch("SELECT Descripcion FROM PROD_FAMILIAS_SALAS WHERE "
                                                         "Id_Prod_Familia_Sala = ?",
                                                         {data::BoundValue(items.back().room)}));
}

// Reads the timetable, turning the times from text into time values. When the statement is
// refused, the printout has no timetable and carries on.
void readSlots(ContractPrint& print) {
  if (data::SQL.EXEC("SELECT Dia,Hora_Desde,Hora_Hasta FROM Contratos_Prod_Horarios CPH, Prod_Familias_Horarios PFH "
                     "WHERE CPH.Id_Contrato = ? AND CPH.Id_Prod_Familia_Horario = PFH.Id_Prod_Familia_Horario "
                     " ORDER BY Dia,Hora_Desde",
                     {data::BoundValue(CONT.Id_Contrato.get())}) != 0)
    return;
  while (data::SQL.NEXT() == 0)
    print.slots.push_back({.day = runtime::Value(data::SQL.COL(1)).toLong(),
                           .from = timeOfDayText(data::SQL.COL(2)),
                           .to = timeOfDayText(data::SQL.COL(3))});
  // The order the statement asks for, whatever form the engine gives the times in.
  std::stable_sort(print.slots.begin(), print.slots.end(), [](const auto& a, const auto& b) {
    // Times compare as numbers, so 9:00 comes before 10:00 even when the engine writes the hour
    // without a zero.
    return a.day != b.day ? a.day < b.day : a.from < b.from;
  });
}

}  // namespace

// The amount of a line, before VAT, unlike the withVat of priceContractItems. A typed price wins
// over the list's, and a quantity of 0 counts as 1: a price of 50 with quantity 0 gives 50.00, and
// 12.345 with quantity 2 gives 24.69. A line that is not billable gives 0, so it can be added to
// the total without a test.
Decimal printedAmount(const Decimal& typedPrice, const Decimal& listPrice, const Decimal& quantity, bool billable) {
  if (!billable) return Decimal();
  const Decimal price = typedPrice.isZero() ? listPrice : typedPrice;
  return (price * (quantity.isZero() ? Decimal(1) : quantity)).rounded(2);
}

// Days count from 0 for Sunday, so 3 is "Miercoles"; a number outside 0 to 6 gives an empty text
// and does not reach the table.
std::string printedWeekday(runtime::Long day) {
  static const char* const names[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sábado"};
  return day >= 0 && day <= 6 ? names[day] : std::string();
}

// Despite its name, it returns a time value, not a text. It finds the first colon and walks back
// over the digits before it, so a date in front of the time is passed over and "08:30:00" is read
// from the 08. Seconds may be missing. Without a colon, or without both hours and minutes, the
// answer is 0, which timeText prints as nothing.
runtime::Long timeOfDayText(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon < 1) return 0;
  std::size_t start = colon;
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  const std::string part(text.substr(start));
  // The count of fields read has to be at least two, hours and minutes; ":30" has no hour and
  // stops at none.
  if (std::sscanf(part.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) < 2) return 0;
  return runtime::timeFromHms(hours, minutes, seconds);
}

// Answers false only when the contract file does not open or the contract is not in it. Later
// lookups that find nothing leave their fields empty and do not stop the printout. On success CONT
// is left holding this contract, which the helpers called below depend on.
bool readContractPrint(runtime::Long id, ContractPrint& print) {
  // Emptied first, since the helpers append to the lists and would otherwise add to those of an
  // earlier contract.
  print = ContractPrint{};
  data::FileManager& contracts = data::FileManager::of(dictionary::CONTRATOS);
  if (contracts.open() != data::ErrorCode::NoError) return false;
  contracts.clearBuffer();
  CONT.Id_Contrato = id;
  const bool found = contracts.tryFetch(CONT.PORID) == data::ErrorCode::NoError;
  contracts.close();
  if (!found) return false;
  print.logo = printoutClipped(data::GLO.LOGO_RPT.get());
  {
    // A logo that names no file gives way to the printout's own.
    std::error_code error;
    // The form with an error code does not throw, so a path that cannot be examined counts as no
    // file and takes the default logo too.
    if (print.logo.empty() || !std::filesystem::is_regular_file(print.logo, error)) print.logo = defaultReportLogo();
  }
  print.heading = printoutClipped(data::GLO.ENCABEZADO_RPT.get());
  print.contract = id;
  print.entryDate = CONT.Fecha_Alta_D.get();
  print.leaveDate = CONT.Fecha_Baja_D.get();
  print.fromDate = CONT.Fecha_Desde_D.get();
  print.toDate = CONT.Fecha_Hasta_D.get();
  const runtime::Long type = CONT.Id_Tipo_Con.get();
  print.typeDescription =
      fetch("SELECT Descripcion FROM CONTRATOS_TIPOS WHERE Id_Tipo_Con = ?", {data::BoundValue(type)});
  // Taken straight from FETCH, without the clipping of the other lookups; it is RTF and becomes
  // plain text only when the pages are built.
  print.typeText = data::SQL.FETCH("SELECT Texto FROM CONTRATOS_TIPOS WHERE Id_Tipo_Con = ?", {data::BoundValue(type)});
  // Group and subgroup codes are texts ('GIM', 'GIM-MAN').
  print.group = fetch("SELECT Descripcion FROM CONTRATOS_TIPOS_GRUPOS WHERE Id_Grupo_Cont = ?",
                      {data::BoundValue(printoutClipped(CONT.Id_Grupo_Cont.toValue().toText()))});
  print.subgroup = fetch("SELECT Descripcion FROM CONTRATOS_TIPOS_SUBGRUPOS WHERE Id_SubGrupo_Cont = ?",
                         {data::BoundValue(printoutClipped(CONT.Id_SubGrupo_Cont.toValue().toText()))});
  print.priceList = fetch("SELECT Descripcion FROM PROD_LISTAS_PRECIOS WHERE Id_Lista_Precio = ?",
                          {data::BoundValue(CONT.Id_Lista_Precio.get())});
  // Has to come before the choice of card, which may fall back on the client's fields in CLI.
  readClient(print);
  // The contract's own card first; else the client's.
  const std::string contractCard = printoutClipped(CONT.Id_Tarjeta.toValue().toText());
  // The card's code decides: a contract with a bank but no card still goes on to the client's. CLI
  // is consulted only when print.client shows that the client was found. With no card on either
  // side, print.payment stays unset and its band is left out.
  if (!contractCard.empty())
    readPayment(print, true, contractCard, printoutClipped(CONT.Tar_Nro.toValue().toText()),
                CONT.Id_Banco.toValue().toLong(), CONT.Tar_Fecha_Vence_D.get());
  else if (print.client != 0 && !printoutClipped(CLI.Id_Tarjeta.toValue().toText()).empty())
    readPayment(print, false, printoutClipped(CLI.Id_Tarjeta.toValue().toText()),
                printoutClipped(CLI.Tar_Nro.toValue().toText()), CLI.Id_Banco.toValue().toLong(),
                CLI.Tar_Fecha_Vence_D.toValue().toLong());
  // The fields are loaded into a shared list and copied from there, so the drawing does not depend
  // on what is loaded later.
  if (data::XCAMPOS_CARGAR(6, "CONTRATO", id, std::to_string(type)) == 0)
    for (const data::ExtraField& field : data::extraFields())
      print.extras.push_back({.label = field.description, .kind = field.kind, .value = field.value});
  print.observation = printoutClipped(CONT.Observacion.toValue().toText());
  print.invoiceObservation = printoutClipped(CONT.Observa_Fact.toValue().toText());
  readPrintoutLines(print);
  readSlots(print);
  return true;
}

// Lays out the bands from top to bottom in the order of the calls. The callbacks capture locals by
// reference, some of them from inside a loop, so they count on being run before those locals are
// gone. A fixed band states its height twice, in its frame and in the call, and the two have to
// change together.
std::vector<classlib::PageModel> contractPrintoutPages(const ContractPrint& print, const PrintoutOptions& options) {
  // Adds a left-aligned text. Here x and y are in thousandths of an inch, x from the body's left
  // edge and y down from the band, while `top` is already in millimetres. With x at 83 the text
  // starts at 448 + 83 = 531 thousandths, about 13.5 mm.
  auto put = [](classlib::PageModel& page, double x, double top, double y, std::string text,
                const char* name, double points = 8, bool bold = false) {
    page.texts.push_back({.xMm = mmFromThou(kBodyX + x),
                          .yMm = top + mmFromThou(y),
                          .text = std::move(text),
                          .points = points,
                          .bold = bold,
                          .name = name});
  };
  // Quantities and amounts stand in columns: each right-aligned from its
  // place to its column's right edge, the one a type product's number
  // reaches in its picture's positions (16 for a quantity, 17 for an
  // amount), so that the type's lines, the contract's items and the total
  // end at one edge whatever their lengths.
  const double quantityRight = mmFromThou(kBodyX + 4917) + classlib::numberRoomMm(16, 8);
  // Built from the type product's left place, 5979, and shared by the contract's items and the
  // total, which start elsewhere; moving that place moves the edge for them too.
  const double amountRight = mmFromThou(kBodyX + 5979) + classlib::numberRoomMm(17, 8);
  auto putNumber = [](classlib::PageModel& page, double x, double right, double top, double y, std::string text,
                      const char* name, bool bold = false) {
    // The width is what lies between the left place and the wanted edge, so a different x changes
    // the room for the number but not where it ends.
    const double from = mmFromThou(kBodyX + x);
    page.texts.push_back({.xMm = from,
                          .yMm = top + mmFromThou(y),
                          .text = std::move(text),
                          .points = 8,
                          .bold = bold,
                          .name = name,
                          .widthMm = right - from,
                          .align = classlib::TextAlign::Right});
  };
  auto frame = [](classlib::PageModel& page, double top, double height) {
    page.boxes.push_back({.xMm = mmFromThou(kBodyX),
                          .yMm = top,
                          .widthMm = mmFromThou(7437),
                          .heightMm = mmFromThou(height)});
  };
  // A bar across the band, `y` below its top.
  auto bar = [](classlib::PageModel& page, double top, double y) {
    page.lines.push_back({.x1Mm = mmFromThou(kBodyX),
                          .y1Mm = top + mmFromThou(y),
                          .x2Mm = mmFromThou(kBodyX + 7437),
                          .y2Mm = top + mmFromThou(y)});
  };
  // Tested once, ahead of the header callback; a logo file that is gone by now leaves its place
  // empty.
  const bool logo = !print.logo.empty() && std::filesystem::exists(print.logo);
  auto header = [&](classlib::PageModel& page, double top) {
    if (logo)
      page.images.push_back({.file = print.logo, .xMm = mmFromThou(kBodyX + 94), .yMm = top, .widthMm = mmFromThou(750),
                             .heightMm = mmFromThou(750)});
    // The photo needs both the option and a file name, and its square side depends on photoStored:
    // 1150 thousandths or 885.
    if (options.photo && !print.photo.empty())
      page.images.push_back({.file = print.photo, .xMm = mmFromThou(kBodyX + 6396), .yMm = top,
                             .widthMm = mmFromThou(print.photoStored ? 1150 : 885),
                             .heightMm = mmFromThou(print.photoStored ? 1150 : 885)});
    double y = 150;
    for (const std::string& line : classlib::DetailPages::headingLines(print.heading)) {
      put(page, 1010, top, y, line, "GLO:Encabezado_Rpt", 9, true);
      y += 160;
    }
    // The type's name stands at 650 unless the heading needs more room: three heading lines leave
    // y at 630, so 650 is used, while four leave it at 790 and push the name down.
    put(page, 1010, top, std::max(y, 650.0), printoutCut(print.typeDescription, 50), "ConTip:Descripcion", 10, true);
  };
  auto footer = [&](classlib::PageModel& page, double top, int n) {
    // Room for four digits; a longer number still prints whole.
    put(page, 6500, top, 160, "Página " + std::to_string(n), "ReportPageNumber");
  };
  // The heading takes 1240 - 260 = 980 thousandths, from the margin to where the body begins. The
  // page is A4 upright.
  classlib::DetailPages pages({.headingMm = mmFromThou(1240 - 260),
                               .detailMm = mmFromThou(156),
                               .footerMm = mmFromThou(240),
                               .widthMm = 210,
                               .heightMm = 297,
                               .marginMm = mmFromThou(260)},
                              header, footer);

  pages.band(
      [&](classlib::PageModel& page, double top) {
        // One fixed band for the client and the contract. The bars at 300, 800 and 1500 part it
        // into blocks, with rows 200 apart inside them; a row added at the foot has to enlarge
        // both the frame and the band's height.
        frame(page, top, 2479);
        put(page, 83, top, 150, "Cliente:", "String:Cliente", 8, true);
        put(page, 823, top, 150, printoutCut(print.memberNumber, 14), "CLI:Id_Cliente_Externo", 8, true);
        put(page, 2167, top, 150, printoutCut(print.name, 100), "CLI:Razon_Social", 8, true);
        putNumber(page, 5917, mmFromThou(kBodyX + 5917) + classlib::numberRoomMm(14, 8), top, 150,
                  printoutNumber(print.client), "CLI:Id_Cliente");
        bar(page, top, 300);
        put(page, 83, top, 450, "Nro. de Contrato:", "String:Contrato");
        put(page, 1021, top, 450, printoutNumber(print.contract), "Cont:Id_Contrato");
        put(page, 2000, top, 450, "Fecha de Alta:", "String:FechaAlta");
        put(page, 2800, top, 450, dateText(print.entryDate), "Cont:Fecha_Alta_D");
        put(page, 3600, top, 450, "Fecha de Baja:", "String:FechaBaja");
        put(page, 4400, top, 450, dateText(print.leaveDate), "Cont:Fecha_Baja_D");
        put(page, 5150, top, 450, "Período:", "String:Periodo");
        put(page, 5650, top, 450, dateText(print.fromDate), "Cont:Fecha_Desde_D");
        put(page, 6250, top, 450, "   -   ", "String:Guion");
        put(page, 6550, top, 450, dateText(print.toDate), "Cont:Fecha_Hasta_D");
        put(page, 83, top, 650, "Doc.:", "String:Doc");
        put(page, 500, top, 650, printoutCut(print.docType, 3), "CLI:Id_Tipo_Doc");
        // The number is printed through a numeric picture, so an empty one is caught first; it
        // would otherwise come out as a number.
        put(page, 900, top, 650,
            print.docNumber.empty() ? std::string() : printoutNumber(runtime::Value(print.docNumber).toLong()),
            "CLI:Doc_Nro");
        put(page, 3000, top, 650, "Tipo / Categoría:", "String:Tipo");
        put(page, 4100, top, 650, picture("@n-7", runtime::Value(static_cast<long long>(print.clientType))),
            "CLI:Id_Tipo_Cli");
        put(page, 4600, top, 650, printoutCut(print.clientTypeDescription, 50), "CLIT:Descripcion");
        bar(page, top, 800);
        // Leaving the address out does not close the gap: the rows below have fixed places and the
        // band keeps its height.
        if (!options.noAddress) {
          put(page, 83, top, 950, "Domicilio:", "String:Domicilio");
          put(page, 823, top, 950, printoutCut(print.address, 100), "CLI:Direccion");
          put(page, 823, top, 1150, printoutCut(print.postcode, 10), "CLI:Cp");
          put(page, 1500, top, 1150, printoutCut(print.town, 200), "CLI:Localidad_Descrip");
          put(page, 3500, top, 1150, printoutCut(print.province, 200), "CLI:Provincia_Descrip");
          put(page, 823, top, 1350, printoutCut(print.country, 50), "PAI:Descripcion");
          put(page, 3000, top, 1350, "Entre Calles:", "String:EntreCalles");
          put(page, 4000, top, 1350, printoutCut(print.street1, 35), "CLI:Entre_Calle_1");
          put(page, 5600, top, 1350, printoutCut(print.street2, 35), "CLI:Entre_Calle_2");
        }
        // This test is apart from the address option, so the birth date and age are printed even
        // when the address is withheld.
        if (print.birthDate != 0) {
          put(page, 5000, top, 950, "Fecha de Nac.:", "String:FechaNac");
          put(page, 6000, top, 950, dateText(print.birthDate), "");
          put(page, 5000, top, 1150, "Edad:", "String:Edad");
          put(page, 6000, top, 1150, printoutCut(print.age, 20), "");
        }
        bar(page, top, 1500);
        put(page, 83, top, 1650, "Telefonos:", "String:Telefonos");
        put(page, 823, top, 1650, printoutCut(print.phones, 900), "CLI:Telefono");
        put(page, 5000, top, 1650, "Grupo:", "String:Grupo");
        put(page, 5600, top, 1650, printoutCut(print.group, 50), "ConTG:Descripcion");
        put(page, 83, top, 1850, "Celular:", "String:Celular");
        put(page, 823, top, 1850, grouped(print.mobile), "CLI:Tel_Movil");
        put(page, 5000, top, 1850, "SubGrupo:", "String:SubGrupo");
        put(page, 5600, top, 1850, printoutCut(print.subgroup, 50), "ConTSG:Descripcion");
        put(page, 83, top, 2050, "E-mail:", "String:Email");
        put(page, 823, top, 2050, printoutCut(print.email, 300), "CLI:Email");
        put(page, 5000, top, 2050, "Lista de Precios:", "String:ListaPrecios");
        put(page, 6000, top, 2050, printoutCut(print.priceList, 45), "PROLP:Descripcion");
      },
      mmFromThou(2479));

  if (print.payment) {
    const ContractPrint::Payment& pay = *print.payment;
    pages.band(
        [&](classlib::PageModel& page, double top) {
          frame(page, top, 573);
          // The title and the field names follow the card's owner, while the positions are the
          // same for both.
          put(page, 83, top, 150, pay.contracts ? "Forma de Pago del Contrato" : "Forma de Pago del Socio",
              "String:FormaPago", 8, true);
          put(page, 83, top, 330, "Tarjeta:", "String:Tarjeta");
          put(page, 823, top, 330, printoutCut(pay.card, 10), pay.contracts ? "Cont:Id_Tarjeta" : "CLI:Id_Tarjeta");
          put(page, 1500, top, 330, printoutCut(pay.cardDescription, 50), "TAR:Descripcion");
          put(page, 4500, top, 330, "Nro:", "String:Nro");
          put(page, 5000, top, 330, printoutCut(pay.number, 25), pay.contracts ? "Cont:Tar_Nro" : "CLI:Tar_Nro");
          put(page, 83, top, 500, "Banco Emisor:", "String:Banco");
          put(page, 823, top, 500, picture("@n-7", runtime::Value(static_cast<long long>(pay.bank))),
              pay.contracts ? "Cont:Id_Banco" : "CLI:Id_Banco");
          put(page, 1500, top, 500, printoutCut(pay.bankDescription, 50), "BAN:Descripcion");
          put(page, 4500, top, 500, "Fecha de Vencimiento:", "String:Vencimiento");
          // Only the month and year of the expiry are printed, and nothing when it is 0.
          put(page, 6000, top, 500, monthYear(pay.expiry),
              pay.contracts ? "Cont:Tar_Fecha_Vence_D" : "CLI:Tar_Fecha_Vence_D");
        },
        mmFromThou(573));
  }

  if (!print.extras.empty()) {
    pages.band(
        [&](classlib::PageModel& page, double top) {
          frame(page, top, 200);
          put(page, 125, top, 150, "Datos Adicionales", "String:DatosAdicionales", 8, true);
        },
        mmFromThou(200));
    for (const ContractPrint::ExtraLine& extra : print.extras) {
      // A kind without a control gives no lines, so its label is printed alone.
      const std::optional<std::string> value = extraValue(extra);
      const std::vector<std::string> valueLines =
          value ? classlib::DetailPages::lines(*value) : std::vector<std::string>{};
      // At least one line's height, so that a label without a value still has its room; three
      // lines take 3 x 156 = 468 thousandths.
      const double height = 156.0 * std::max<std::size_t>(1, valueLines.size());
      pages.band(
          [&](classlib::PageModel& page, double top) {
            bar(page, top, 0);
            put(page, 125, top, 120, printoutCut(extra.label, 100), "GQXC:Etiqueta");
            double y = 120;
            for (const std::string& line : valueLines) {
              put(page, 3760, top, y, line, "");
              y += 156;
            }
          },
          mmFromThou(height));
    }
  }

  // Draws a framed title with free text below it, the height following the number of lines. The
  // first line stands at 350 and the next ones 156 apart, so three lines end at 662 inside a band
  // of 250 + 468 = 718.
  auto textBand = [&](const char* title, const char* titleName, const std::string& text, const char* name) {
    const std::vector<std::string> textLines = classlib::DetailPages::lines(text);
    pages.band(
        [&](classlib::PageModel& page, double top) {
          frame(page, top, 200);
          put(page, 83, top, 150, title, titleName, 8, true);
          double y = 350;
          for (const std::string& line : textLines) {
            put(page, 83, top, y, line, name);
            y += 156;
          }
        },
        mmFromThou(250 + 156.0 * textLines.size()));
  };
  if (!print.observation.empty())
    textBand("Observaciones:", "String:Observaciones", print.observation, "CONT:Observacion");
  if (!print.invoiceObservation.empty())
    textBand("Observaciones para copiar en la factura:", "String:ObservaFact", print.invoiceObservation,
             "CONT:Observa_Fact");

  pages.band(
      [&](classlib::PageModel& page, double top) {
        frame(page, top, 200);
        put(page, 146, top, 150, "Productos", "String:Productos", 8, true);
        put(page, 5385, top, 150, "Cantidad", "String:Cantidad", 8, true);
        if (!options.noAmounts) put(page, 6479, top, 150, "Importe", "String:Importe", 8, true);
      },
      mmFromThou(200));
  Decimal total;
  for (const ContractPrint::ProductLine& line : print.lines) {
    // Added up outside the drawing, so the total does not depend on the callback, and printed only
    // in the closing band. Lines that are not billable bring 0.
    total = (total + line.amount).rounded(2);
    pages.band(
        [&](classlib::PageModel& page, double top) {
          const char* product = line.ofType ? "ConTipP:Id_Producto" : "ContP:Id_Producto";
          put(page, 83, top, 120, printoutCut(line.product, 14), product);
          put(page, 1177, top, 120, printoutCut(line.description, 100), "PRO:Descripcion_Resumida");
          // Only the contract's own items carry a billable mark; a type's product has no such
          // choice.
          if (!line.ofType && !options.noAmounts) {
            // The XML output writes the check's value.
            put(page, 4135, top, 120, line.billable ? "[X] Facturable" : "[ ] Facturable", "ContP:Flag_Facturable");
            // This reaches for the text just added, so nothing else may be put on the page between
            // the two statements.
            page.texts.back().value = line.billable ? "1" : "0";
          }
          // The left places differ by kind of line, but both end at quantityRight, which keeps the
          // column straight.
          putNumber(page, line.ofType ? 4917 : 4969, quantityRight, top, 120, quantity(line.quantity),
                    line.ofType ? "ConTipP:Cantidad" : "ContP:Cantidad");
          if (!options.noAmounts)
            putNumber(page, line.ofType ? 5979 : 5937, amountRight, top, 120, printoutAmount(line.amount),
                      "Loc:Importe");
        },
        mmFromThou(line.ofType ? 156 : 187));
  }
  // Printed once, after the product lines, since the room is held for the whole contract and not
  // for each item.
  if (print.room) {
    pages.band(
        [&](classlib::PageModel& page, double top) {
          put(page, 740, top, 120, "Sala:", "String:Sala");
          put(page, 1219, top, 120, printoutNumber(print.room->first), "ContP:Id_Prod_Familia_Sala");
          put(page, 2667, top, 120, printoutCut(print.room->second, 100), "PFSAL:Descripcion");
        },
        mmFromThou(187));
  }
  for (const ContractPrint::Slot& slot : print.slots) {
    pages.band(
        [&](classlib::PageModel& page, double top) {
          put(page, 552, top, 150, "Horario:", "String:Horario");
          // A day outside 0 to 6 prints as nothing while its times still appear.
          put(page, 1146, top, 150, printedWeekday(slot.day), "Loc:Dia");
          put(page, 2167, top, 150, timeText(slot.from), "PFHOR:Hora_Desde_T");
          put(page, 2760, top, 150, timeText(slot.to), "PFHOR:Hora_Hasta_T");
        },
        mmFromThou(208));
  }
  pages.band(
      [&](classlib::PageModel& page, double top) {
        frame(page, top, 250);
        // This leaves only the callback: without amounts the empty frame still closes the product
        // list, at the same height.
        if (options.noAmounts) return;
        put(page, 5521, top, 170, "Total:", "String:Total", 8, true);
        putNumber(page, 5875, amountRight, top, 170, printoutAmount(total), "Loc:ImporteTotal", true);
      },
      mmFromThou(250));
  // The cut at 20000 comes before the conversion, so it counts the RTF's own marks as well as the
  // readable text.
  const std::vector<std::string> typeText =
      classlib::DetailPages::lines(classlib::rtfPlainText(runtime::clipTo(print.typeText, 20000)));
  for (const std::string& line : typeText) {
    // Drops one empty line at the very end, while blank lines inside the text keep their band as
    // spacing. Comparing addresses tells the last line from an earlier empty one, which works
    // because the loop takes references and not copies.
    if (line.empty() && &line == &typeText.back()) break;
    pages.band([&](classlib::PageModel& page, double top) { put(page, 83, top, 120, line, "ConTip:Texto"); },
               mmFromThou(156));
  }
  return pages.finish();
}

}  // namespace kantova::contracts
