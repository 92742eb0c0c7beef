/*
 * Exercises a contract's printout and a charges report at two levels: page models built directly
 * from hand-made data, and whole runs in which a simulated user picks a target, works the options
 * window and answers messages. The window runs leave their output in a per-process temporary
 * folder that TEMP points to, and the tests then read those files back as bytes, lines, XML text
 * or positioned PDF words. The fixture resets the settings, report customisations and current
 * printer before each test, because the database and several globals outlive a single test. In a
 * window run, popup and printer answers are queued before the step that asks for them, and
 * messages are answered in the order they appear. Tests that change a global, a photo row or the
 * working folder put it back themselves.
 */
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/client/ChargesCsv.h"
#include "contracts/client/ClientContractRules.h"
#include "contracts/client/ContractPrintout.h"
#include "contracts/client/Contrato_Rpt.h"
#include "contracts/client/Reporte_Cargos_Rpt.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/settings/RuntimePath.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/DetailPages.h"
#include "platform/classlib/report/tests/PdfWords.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"
#include "reports/export/ExportFileName.h"

namespace kantova::contracts {
namespace {

namespace fs = std::filesystem;
using runtime::Decimal;

// Reads in binary mode so that signatures such as the PNG and JPEG ones compare byte for byte. A
// file that cannot be opened yields an empty string, so the caller's own expectation is what
// fails.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits on line feeds and drops one carriage return per line, so both line endings compare alike.
// A closing line break adds no empty last line, and a file that is absent or empty gives no lines
// at all.
std::vector<std::string> fileLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

Decimal reportDecimal(const char* text) { return Decimal::parse(text).value(); }

// Puts the text of the pages one after another in page order, so a search covers the whole report
// and does not tell which page a match came from.
std::string pagesText(const std::vector<classlib::PageModel>& pages) {
  std::string text;
  for (const classlib::PageModel& page : pages) text += classlib::DetailPages::text(page);
  return text;
}

// Gives each test a clean export folder, known parameters and no report customisation, and wraps
// the window steps the tests share. The helpers must be called in the order a person would act:
// open, tick options, start, then answer the message about the written file.
class ContractReportsTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the folder's name, so it is emptied before use as well as afterwards.
    temp_ = fs::temp_directory_path() / ("contract_reports_" + std::to_string(::getpid()));
    fs::remove_all(temp_);
    fs::create_directories(temp_);
    const char* before = std::getenv("TEMP");
    // The value is copied before setenv, which may invalidate the pointer getenv returned. An
    // unset TEMP is kept distinct from an empty one so that TearDown can restore either state.
    savedTemp_ = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("TEMP", temp_.c_str(), 1);
    db::ThreadConnection::get().execute("DELETE FROM SEG_USUARIOS_VAR");
    // No customisation an earlier test left hides or renames a control.
    db::ThreadConnection::get().execute("DELETE FROM XREPORTES_ITEMS");
    db::ThreadConnection::get().execute("DELETE FROM XReportes");
    // The chosen printer lives outside the fixture, so a choice made in an earlier test would
    // otherwise show up in a later one that expects the window to offer "PDF".
    classlib::CurrentPrinter::set({});
    setParameter("Moneda_Nacional", "STRING", runtime::Value("PES"));
    // Zero makes the client's photo file the default source; the tests about photos kept in the
    // database set this parameter to 1 themselves.
    setParameter("Cli_Fotos_Base", "INTEGER", runtime::Value(0));
  }
  // Replaces one parameter: its row is deleted first so the insert does not meet an older one,
  // then the in-memory parameters are cleared and loaded again so the code under test sees the new
  // value. A failed ASSERT here leaves only this helper, while the calling test carries on.
  void setParameter(const char* name, const char* type, const runtime::Value& value) {
    db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {db::SqlValue::text(name)});
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Insert(name, type, "prueba", value), 0);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }
  void TearDown() override {
    // TEMP is restored before the folder goes, so the variable does not end up naming a deleted
    // path.
    if (savedTemp_) ::setenv("TEMP", savedTemp_->c_str(), 1);
    else ::unsetenv("TEMP");
    fs::remove_all(temp_);
  }
  // Export names that begin with ".\" resolve to this subfolder of TEMP, so the tests look here
  // for what a report wrote.
  fs::path exported(const char* name) const { return temp_ / "QueltoSoft" / name; }

  // The amounts add up to 100.50 + 200 - 12.50 = 288.00, the group total checked in the XML. One
  // description holds a semicolon, which the CSV replaces and the XML keeps.
  static runtime::Queue threeCharges() {
    runtime::Queue queue = chargesReportQueue();
    addChargeRows(queue, {{.product = "GIM-MES",
                           .productDescription = "Pase libre",
                           .memberNumber = "0003",
                           .name = "Gómez Ricardo",
                           .amount = reportDecimal("100.50"),
                           .clientType = "Socio Activo"},
                          {.product = "NAT-CLA",
                           .productDescription = "Natación; clase",
                           .memberNumber = "0004",
                           .name = "Gómez Laura",
                           .amount = reportDecimal("200"),
                           .clientType = "Socio Activo"},
                          {.product = "BONIF",
                           .productDescription = "Bonificación",
                           .memberNumber = "0005",
                           .name = "Gómez Tomás",
                           .amount = reportDecimal("-12.5"),
                           .clientType = "Socio Adherente"}});
    return queue;
  }

  // Starts the demo contract's printout, `target` chosen in the target popup
  // (none: the popup left), and waits for its window once a target is chosen.
  void openPrintout(std::optional<std::string> target) {
    // The answer has to be queued before the call, because the popup comes up while the report
    // procedure is already running. With no target the options window does not open, so there is
    // nothing to wait for.
    user_.queuePopup(target);
    callWith(0, [] {
      dictionary::CONT.Id_Contrato = 63;
      Contrato_Rpt();
    });
    if (target) user_.waitWindow("Impresión del Contrato");
  }
  // The same for the charges report of `charges`.
  void openCharges(const runtime::Queue& charges, std::optional<std::string> target) {
    user_.queuePopup(target);
    // The queue is captured by reference and the report is still running when this helper returns,
    // so the caller must keep the queue alive until the report has ended.
    callWith(0, [&charges] { Reporte_Cargos_RPT(charges, 3); });
    if (target) user_.waitWindow("Resumen de Cargos");
  }
  // The person is told where the report's file `name` went, and takes it.
  void toldWritten(const std::string& name) {
    // The whole message is compared, including the slash after the folder, which the path itself
    // does not carry.
    user_.expectMessage("El reporte se guardó en un archivo.||Archivo Generado: " + name + "|Carpeta Destino: " +
                        (temp_ / "QueltoSoft").string() + "/");
    user_.answer("&Aceptar");
  }
  // Opens the printout to `target`, ticks the options given and starts it.
  void printPrintout(const std::string& target, std::initializer_list<const char*> ticked) {
    // The options are ticked between opening and starting, since pressing "?Pause" begins the
    // report with whatever is ticked at that moment.
    openPrintout(target);
    for (const char* option : ticked) user_.check(option, true);
    user_.press("?Pause");
  }

  fs::path temp_;
  // Empty when TEMP was not set before the test, in which case TearDown unsets it again.
  std::optional<std::string> savedTemp_;
};

TEST_F(ContractReportsTest, CsvLinesFollowTheChargesReportsSetUp) {
  // The heading is compared byte for byte, spelling and column order included. The amount comes
  // last and the category before it, which is not the order of the fields in a charge line.
  const std::string header =
      "\"Producto\";\"Descripciom\";\"Nro.Socio\";\"Apellido y Nombre\";\"Categoria\";\"Importe\"";
  // At 990 characters this text alone exceeds the 950 at which a line is cut, whatever the other
  // columns hold.
  const std::string longText(990, 'x');
  struct Case {
    const char* name;
    std::vector<ChargeLine> lines;
    std::vector<std::string> expected;
  };
  // Inside a text, a semicolon, a double quote, a carriage return and a line feed each become one
  // bar, so "Uno\r\nDos" turns into "Uno||Dos", and trailing spaces are dropped. Amounts are
  // unquoted, have a decimal comma and four decimals, and are padded on the left to one width:
  // -12,5000 has two spaces fewer in front than 5,0000. An empty queue gives no heading either,
  // and unset texts still print as empty quotes.
  const Case cases[] = {
      {"empty queue", {}, {}},
      {"texts with separators, breaks and quotes",
       {{.product = "P;1",
         .productDescription = "Uno\r\nDos",
         .memberNumber = "\"7\"",
         .name = "Ana  ",
         .amount = reportDecimal("5"),
         .clientType = "A"}},
       {header, "\"P|1\";\"Uno||Dos\";\"|7|\";\"Ana\";\"A\";              5,0000"}},
      {"negative amount",
       {{.product = "B",
         .productDescription = "Bonif",
         .memberNumber = "1",
         .name = "N",
         .amount = reportDecimal("-12.5"),
         .clientType = "C"}},
       {header, "\"B\";\"Bonif\";\"1\";\"N\";\"C\";            -12,5000"}},
      {"three rows",
       {{.product = "A", .amount = reportDecimal("1")},
        {.product = "B", .amount = reportDecimal("2")},
        {.product = "C", .amount = reportDecimal("3")}},
       {header, "\"A\";\"\";\"\";\"\";\"\";              1,0000", "\"B\";\"\";\"\";\"\";\"\";              2,0000",
        "\"C\";\"\";\"\";\"\";\"\";              3,0000"}},
  };
  // The cases share one file name, so each one also proves that opening replaces the previous
  // file; if lines were appended, the expected lists would no longer match.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      ChargesCsv csv;
      ASSERT_EQ(csv.open(), 0);
      for (const ChargeLine& line : c.lines) csv.add(line);
      csv.close();
      // The name is still available after closing and is the full path, with the ".\" prefix
      // already resolved.
      EXPECT_EQ(csv.fileName(), exported("Cargos.csv").string());
    }
    EXPECT_EQ(fileLines(exported("Cargos.csv")), c.expected);
  }
  // A line that would pass 950 characters ends with the truncation marker
  // and never passes 998.
  ChargesCsv csv;
  ASSERT_EQ(csv.open(), 0);
  // Name and category are left unset; the member number "M" comes after the long text and shows
  // what happens to the columns behind the cut.
  csv.add({.product = "L", .productDescription = longText, .memberNumber = "M", .amount = reportDecimal("1")});
  csv.close();
  const std::vector<std::string> lines = fileLines(exported("Cargos.csv"));
  ASSERT_EQ(lines.size(), 2u);
  // The marker opens the very column that was too long, ahead of the start of its text, so the
  // beginning of the value can still be read.
  EXPECT_NE(lines[1].find(";\"DATO TRUNCADO: ||xxx"), std::string::npos);
  EXPECT_LE(lines[1].size(), 998u);
  // Columns after the cut one are dropped rather than squeezed in, so the member number must not
  // appear.
  EXPECT_EQ(lines[1].find("\"M\""), std::string::npos);
}

TEST_F(ContractReportsTest, ExportFileNamesResolveByTheirFirstCharacter) {
  ::setenv("KANTOVA_CARPETA", "/datos/exportes", 1);
  struct Case {
    const char* name;
    std::string path;
  };
  // A leading percent sign expands an environment variable, a leading dot stands for the export
  // folder under TEMP, and other names stay as given. In the first two cases the backslash becomes
  // a forward slash.
  const Case cases[] = {
      {"%KANTOVA_CARPETA%\\Cargos.csv", "/datos/exportes/Cargos.csv"},
      {".\\Cargos.csv", (temp_ / "QueltoSoft" / "Cargos.csv").string()},
      {"Cargos.csv", "Cargos.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(reports::resolveExportFileName(c.name), c.path) << c.name;
  // SetUp makes only the temporary folder itself, so the subfolder is there because resolving the
  // dotted name created it.
  EXPECT_TRUE(fs::is_directory(temp_ / "QueltoSoft"));
  // Without TEMP the temporary folder is TMPDIR's, else the user's own.
  ::unsetenv("TEMP");
  // TEMP stays unset for the rest of this test; TearDown brings the earlier value back from its
  // saved copy.
  EXPECT_EQ(reports::exportTempFolder(), runtime::temporaryFolder().string());
  ::unsetenv("KANTOVA_CARPETA");
}

TEST_F(ContractReportsTest, AnOldFileThatCannotBeDeletedIsAskedAboutUntilCancelled) {
  // A folder in the file's place cannot be deleted as a file.
  fs::create_directories(exported("Cargos.csv") / "abierto");
  // The folder holds a subfolder because an empty directory could be removed by an ordinary delete
  // call. Opening the file blocks on the question, so it runs as a simulated call while the test
  // answers from outside.
  user_.call([] {
    ChargesCsv csv;
    csv.open();
    csv.close();
  });
  const std::string question =
      "Ocurrió un error al intentar eliminar el archivo de exportación.|Si tiene abierto el archivo por favor "
      "ciérrelo o guárdelo con otro nombre.";
  user_.expectMessage(question);
  EXPECT_EQ(user_.message().buttons, runtime::splitButtons("&Reintentar|&Cancelar"));
  user_.answer("&Reintentar");
  // Retrying attempts the deletion again, and as the folder is still in place the same question
  // returns. Only "&Cancelar" ends the loop.
  user_.expectMessage(question);
  user_.answer("&Cancelar");
  // The file cannot be opened in the folder's place either: that is told too.
  EXPECT_EQ(user_.message().title, "Error");
  user_.answer("&Aceptar");
  user_.waitReturn();
  // Neither the retry nor the cancel may have removed what stood in the file's place.
  EXPECT_TRUE(fs::is_directory(exported("Cargos.csv")));
}

TEST_F(ContractReportsTest, PrintedAmountsTakeTheTypedPriceThenTheListTimesTheQuantity) {
  struct Case {
    const char* name;
    const char* typed;
    const char* list;
    const char* quantity;
    bool billable;
    const char* amount;
  };
  // A typed price other than zero wins over the list price, and the result is multiplied by the
  // quantity: 150 typed against 90 listed, times 2, gives 300. A quantity of 0 counts as 1, 33.333
  // is rounded to 33.33, and a line that is not billable costs 0 whatever its prices.
  const Case cases[] = {
      {"type product, quantity 3 at 100", "0", "100", "3", true, "300"},
      {"typed price, no list price", "150", "0", "2", true, "300"},
      {"typed price before the list's", "150", "90", "2", true, "300"},
      {"not billable", "150", "90", "2", false, "0"},
      {"cents", "0", "33.333", "1", true, "33.33"},
      {"quantity 0, billed as 1", "0", "100", "0", true, "100"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(printedAmount(reportDecimal(c.typed), reportDecimal(c.list), reportDecimal(c.quantity), c.billable),
              reportDecimal(c.amount))
        << c.name;
}

// Builds a contract entirely in memory, so the band tests do not depend on the demo data. It has
// no payment, photo or logo; a test that wants one of them sets it on its own copy.
ContractPrint samplePrint() {
  ContractPrint print;
  print.contract = 60;
  print.client = 7;
  print.memberNumber = "0007";
  print.name = "López, Martín";
  print.address = "Av. Siempre Viva 742";
  print.street1 = "Mitre";
  print.birthDate = runtime::dateFromYmd(1990, 5, 4);
  print.age = "36";
  // The two amounts make the total of 600.00 that the band test looks for. Only the second line is
  // billable, so the ticked "Facturable" box in the text comes from that one.
  print.lines = {{.ofType = true, .product = "GIM-MES", .description = "Pase", .quantity = reportDecimal("3"),
                  .amount = reportDecimal("300")},
                 {.product = "NAT-CLA", .description = "Natación", .quantity = reportDecimal("2"), .billable = true,
                  .amount = reportDecimal("300")}};
  // The kinds cover different handling: "date " has lower case and a trailing space yet must still
  // be read as a date, the MEMO value breaks into two printed lines, and LISTA is a kind whose
  // label prints without its value.
  print.extras = {{.label = "Apto médico hasta", .kind = "date ", .value = "20270301"},
                  {.label = "Indicaciones", .kind = "MEMO", .value = "Sin impacto\nControl anual"},
                  {.label = "Clases", .kind = "INTEGER", .value = "2"},
                  {.label = "Dato suelto", .kind = "LISTA", .value = "no se ve"}};
  return print;
}

TEST_F(ContractReportsTest, PrintoutBandsFollowTheContractAndTheChoices) {
  struct Case {
    const char* name;
    // A plain function pointer suffices because the lambdas capture nothing; each receives the
    // fresh sample and options and alters only what its case is about.
    void (*change)(ContractPrint&, PrintoutOptions&);
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  };
  // Double spaces in the expected parts separate neighbouring texts on one printed line, as in
  // "Total:  600.00". Without amounts the quantity 3.0000 stays while prices, total and check box
  // go. The date 20270301 prints as 1/03/2027, and without a birth date the age disappears too,
  // although the sample still carries "36".
  const Case cases[] = {
      {"contract's card",
       [](ContractPrint& p, PrintoutOptions&) {
         p.payment = ContractPrint::Payment{.contracts = true, .card = "VISA"};
       },
       {"Forma de Pago del Contrato", "Tarjeta:  VISA"},
       {"Forma de Pago del Socio"}},
      {"client's card",
       [](ContractPrint& p, PrintoutOptions&) { p.payment = ContractPrint::Payment{.contracts = false, .card = "MC"}; },
       {"Forma de Pago del Socio", "Tarjeta:  MC"},
       {"Forma de Pago del Contrato"}},
      {"no card", [](ContractPrint&, PrintoutOptions&) {}, {"Productos"}, {"Forma de Pago"}},
      {"amounts",
       [](ContractPrint&, PrintoutOptions&) {},
       {"Importe", "Total:  600.00", "[X] Facturable", "3.0000  300.00"},
       {}},
      {"no amounts",
       [](ContractPrint&, PrintoutOptions& o) { o.noAmounts = true; },
       {"Cantidad", "3.0000"},
       {"Importe", "Total:", "Facturable", "300.00", "600.00"}},
      {"no address",
       [](ContractPrint&, PrintoutOptions& o) { o.noAddress = true; },
       {"Fecha de Nac.:"},
       {"Domicilio:", "Av. Siempre Viva", "Entre Calles:", "Mitre"}},
      {"no birth date",
       [](ContractPrint& p, PrintoutOptions&) { p.birthDate = 0; },
       {"Domicilio:  Av. Siempre Viva 742"},
       {"Fecha de Nac.:", "Edad:"}},
      {"extra-field kinds",
       [](ContractPrint&, PrintoutOptions&) {},
       {"Datos Adicionales", "Apto médico hasta  1/03/2027", "Indicaciones  Sin impacto", "Control anual", "Clases  2",
        "Dato suelto"},
       {"no se ve"}},
      {"no extra fields", [](ContractPrint& p, PrintoutOptions&) { p.extras.clear(); }, {}, {"Datos Adicionales"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Contract and options are rebuilt for each case, so a change such as clearing the extra
    // fields does not carry over to the next.
    ContractPrint print = samplePrint();
    PrintoutOptions options;
    c.change(print, options);
    const std::string text = pagesText(contractPrintoutPages(print, options));
    for (const std::string& part : c.shown) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    for (const std::string& part : c.hidden) EXPECT_EQ(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

TEST_F(ContractReportsTest, TheTimetableComesByDayThenStartTime) {
  struct Case {
    const char* text;
    runtime::Long time;
  };
  // Only the time of day counts: the date in front and the fraction behind are ignored, a bare
  // time is accepted, and an empty text gives 0.
  const Case times[] = {{"1899-12-30 08:00:00", runtime::timeFromHms(8, 0)},
                        {"1899-12-30 19:30:15.0000", runtime::timeFromHms(19, 30, 15)},
                        {"07:05:00", runtime::timeFromHms(7, 5)},
                        {"", 0}};
  for (const Case& c : times) EXPECT_EQ(timeOfDayText(c.text), c.time) << c.text;
  EXPECT_EQ(printedWeekday(6), "Sábado");
  EXPECT_EQ(printedWeekday(3), "Miercoles");
  // A number past Saturday's 6 gives an empty name instead of failing or wrapping round.
  EXPECT_EQ(printedWeekday(7), "");

  ContractPrint print;
  bool found = false;
  bool missing = true;
  // Both reads happen inside one simulated call that writes to these locals by reference, so the
  // results may be looked at only after waitReturn.
  user_.call([&] {
    found = readContractPrint(63, print);
    ContractPrint none;
    missing = !readContractPrint(999999, none);
  });
  user_.waitReturn();
  // Fatal because the checks below read the contract's lines, payment and extra fields, which hold
  // nothing useful if the contract was not found.
  ASSERT_TRUE(found);
  EXPECT_TRUE(missing);
  // Reduced to day and start time, the two keys of the order: Monday at 8:00, Wednesday at 8:00,
  // then Friday at 19:00.
  std::vector<std::pair<runtime::Long, runtime::Long>> slots;
  for (const ContractPrint::Slot& slot : print.slots) slots.emplace_back(slot.day, slot.from);
  EXPECT_EQ(slots,
            (std::vector<std::pair<runtime::Long, runtime::Long>>{
                {1, runtime::timeFromHms(8, 0)}, {3, runtime::timeFromHms(8, 0)}, {5, runtime::timeFromHms(19, 0)}}));
  // The rest of the demo contract as the printout reads it.
  ASSERT_TRUE(print.payment);
  // True means that the card belongs to the contract itself; false would make the printout head
  // the band with the client's form of payment instead.
  EXPECT_TRUE(print.payment->contracts);
  EXPECT_EQ(print.payment->card, "VISA");
  ASSERT_TRUE(print.room);
  EXPECT_EQ(print.room->first, 6);
  // Two lines come from the contract's type and one from its own items, with the type's lines
  // first.
  ASSERT_EQ(print.lines.size(), 3u);
  EXPECT_TRUE(print.lines[0].ofType);
  EXPECT_EQ(print.lines[2].product, "NAT-CLA");
  EXPECT_EQ(print.lines[2].amount, reportDecimal("300"));
  // Group and subgroup by their text codes, 'GIM' and 'GIM-NOC'.
  EXPECT_EQ(print.group, "Gimnasio");
  EXPECT_EQ(print.subgroup, "Turno Noche");
  ASSERT_EQ(print.extras.size(), 3u);
  EXPECT_EQ(print.extras[0].kind, "DATE");
  EXPECT_EQ(print.extras[0].value, "20270301");
}

TEST_F(ContractReportsTest, TheChargesReportWritesItsTargetAndItsCsv) {
  const runtime::Queue charges = threeCharges();
  // Queued ahead of the press on "?Impresora", which opens the printer dialog and takes this
  // answer.
  user_.queuePrinter("Oficina 2");
  openCharges(charges, "XML");
  EXPECT_EQ(user_.current().find("?Pause")->text, "Comenzar");
  user_.press("?Impresora");
  EXPECT_EQ(user_.value("?Loc:Impresora"), "Oficina 2");
  EXPECT_EQ(user_.printerDialogTitles(), std::vector<std::string>{"Elegir Impresora"});
  user_.check("?Loc:Exportar", true);
  user_.press("?Pause");
  // The person is told where the report went, then offered the CSV file.
  toldWritten("Reporte_Cargos.xml");
  user_.expectMessage("¿Abrir el archivo?|||Archivo Generado: Cargos.csv|Carpeta Destino: " +
                      (temp_ / "QueltoSoft").string() + "/||");
  // Declining to open the CSV file does not undo the report: the file is already written and the
  // request still counts as completed.
  user_.answer("Ca&ncelar");
  EXPECT_EQ(response(), data::RequestCompleted);
  // One heading line and three charges.
  EXPECT_EQ(fileLines(exported("Cargos.csv")).size(), 4u);
  const std::string xml = readAll(exported("Reporte_Cargos.xml"));
  // The semicolon survives in the XML, unlike in the CSV, and the group total is 100.50 + 200.00 -
  // 12.50 = 288.00.
  for (const char* part : {"<QR:Descripcion_Producto>Natación; clase</QR:Descripcion_Producto>",
                           "<CLI:Razon_Social>Gómez Ricardo</CLI:Razon_Social>", "Resumen de Conceptos por Socio",
                           "<LOC:Imp_Total_Grupo>288.00</LOC:Imp_Total_Grupo>", "Fecha de Emisión:", "Page 1"})
    EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
  // The choice of "Oficina 2" lasts only for that report; afterwards the current printer is "PDF"
  // again.
  EXPECT_EQ(classlib::CurrentPrinter::name(), "PDF");
}

// Written to XML through their windows, the reports give the installation's
// heading line by line, and the printout its contract's group and subgroup
// and the value of each item's "Facturable" check.
TEST_F(ContractReportsTest, TheXmlOutputsCarryTheHeadingLinesTheGroupsAndTheChecksValue) {
  struct Case {
    bool contract;
    const char* file;
    std::vector<std::string> holds;
  };
  const std::vector<std::string> heading{"<GLO:Encabezado_Rpt>Club Atlético Sur</GLO:Encabezado_Rpt>",
                                         "<GLO:Encabezado_Rpt>Av. Mitre 100</GLO:Encabezado_Rpt>"};
  // Adds the two heading lines to a case's own parts, since both reports must carry them.
  auto with = [&heading](std::vector<std::string> parts) {
    parts.insert(parts.end(), heading.begin(), heading.end());
    return parts;
  };
  const Case cases[] = {
      {true, "Contrato.xml",
       with({"<ConTG:Descripcion>Gimnasio</ConTG:Descripcion>", "<ConTSG:Descripcion>Turno Noche</ConTSG:Descripcion>",
             "<ContP:Flag_Facturable>1</ContP:Flag_Facturable>"})},
      {false, "Reporte_Cargos.xml", with({})},
  };
  const std::string saved(runtime::clip(data::GLO.ENCABEZADO_RPT.get()));
  // The first line ends in spaces and a carriage return with line feed; the expected elements show
  // that the heading is split there and the spaces are clipped.
  data::GLO.ENCABEZADO_RPT = std::string("Club Atlético Sur  \r\nAv. Mitre 100");
  const runtime::Queue charges = threeCharges();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.contract)
      openPrintout("XML");
    else
      openCharges(charges, "XML");
    user_.press("?Pause");
    toldWritten(c.file);
    if (!c.contract) user_.waitReturn();
    EXPECT_EQ(response(), data::RequestCompleted);
    const std::string xml = readAll(exported(c.file));
    for (const std::string& part : c.holds) EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
    // The check box gives its value, not its caption. The closing tag of Flag_Facturable does not
    // match this search, because there the name is followed by ">" and not by "</".
    EXPECT_EQ(xml.find("Facturable</"), std::string::npos) << xml;
  }
  // The heading is a global that other tests' reports would print too, so the value saved at the
  // start is put back.
  data::GLO.ENCABEZADO_RPT = saved;
}

// The contract and client band draws its three bars across, and every extra
// field's line a rule above it; the client's id stands right-aligned in its
// fourteen places.
TEST_F(ContractReportsTest, ThePrintoutsBarsRulesAndClientsId) {
  const ContractPrint print = samplePrint();
  const std::vector<classlib::PageModel> pages = contractPrintoutPages(print, {});
  ASSERT_EQ(pages.size(), 1u);
  // The band's left edge and width are given in thousandths of an inch, while page models measure
  // in millimetres.
  const double left = classlib::mmFromThou(448);
  const double right = classlib::mmFromThou(448 + 7437);
  int across = 0;
  // Counts only lines that are level and run exactly from one band edge to the other, so shorter
  // rules and vertical strokes are left out. With four extra fields in the sample the count must
  // be 3 + 4 = 7.
  for (const classlib::PageLine& line : pages[0].lines)
    if (std::abs(line.y1Mm - line.y2Mm) < 1e-9 && std::abs(line.x1Mm - left) < 1e-6 &&
        std::abs(line.x2Mm - right) < 1e-6)
      ++across;
  EXPECT_EQ(across, 3 + static_cast<int>(print.extras.size()));
  // Points into the page model above, which stays unchanged for the rest of the test.
  const classlib::PageText* id = nullptr;
  for (const classlib::PageText& text : pages[0].texts)
    if (text.name == "CLI:Id_Cliente") id = &text;
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->text, "7");
  EXPECT_EQ(id->align, classlib::TextAlign::Right);
  // The right edge is fixed by the field's position, 448 + 5917 = 6365 thousandths of an inch,
  // plus the room for fourteen places. It therefore does not move with the length of the number.
  EXPECT_NEAR(id->xMm + id->widthMm, classlib::mmFromThou(448 + 5917) + classlib::numberRoomMm(14, 8), 1e-6);
}

// A report longer than its footer's digits still numbers its pages rightly.
TEST_F(ContractReportsTest, PageNumbersPastTheirDigitsPrintWhole) {
  // Sixty-eight detail lines fill a page of the charges report.
  const std::vector<ChargeLine> lines(68 * 1000 + 1);
  const std::vector<classlib::PageModel> pages = chargesReportPages({}, lines);
  ASSERT_GT(pages.size(), 1000u);
  const std::string last = classlib::DetailPages::text(pages.back());
  EXPECT_NE(last.find("Page " + std::to_string(pages.size())), std::string::npos) << last;
}

TEST_F(ContractReportsTest, CancelledReportsPrintNothing) {
  struct Case {
    const char* name;
    bool contract;
    std::optional<std::string> target;
  };
  // Covers both ways out for each report: leaving the target popup, after which no window exists
  // to cancel, and pressing "Cancelar" in the options window.
  const Case cases[] = {{"printout, target left", true, std::nullopt},
                        {"printout, cancelled", true, "PDF"},
                        {"charges, target left", false, std::nullopt},
                        {"charges, cancelled", false, "PDF"}};
  const runtime::Queue charges = threeCharges();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.contract)
      openPrintout(c.target);
    else
      openCharges(charges, c.target);
    if (c.target) user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    // Both file names are checked in each case, so neither report may leave a file behind under
    // its own name or the other's.
    EXPECT_FALSE(fs::exists(exported("Contrato.pdf")));
    EXPECT_FALSE(fs::exists(exported("Reporte_Cargos.pdf")));
  }
}

// The printout goes to a one-page PDF, through the PDF output or through
// the "PDF" printer, and the person is told where the file is.
TEST_F(ContractReportsTest, ThePrintoutWritesAOnePagePdfWithItsDocumentInformation) {
  for (const char* target : {"PDF", "Impresora"}) {
    SCOPED_TRACE(target);
    // Without this, the second target could pass on the file that the first one wrote.
    fs::remove(exported("Contrato.pdf"));
    openPrintout(target);
    EXPECT_EQ(user_.current().find("?Pause")->text, "Comenzar");
    EXPECT_EQ(user_.value("?Loc:Flag_NoIncluirDomicilio"), "0");
    // The window proposes the "PDF" printer for both targets, which is why choosing the printer
    // also ends in a PDF file here.
    EXPECT_EQ(user_.value("?Loc:Impresora"), "PDF");
    user_.press("?Pause");
    toldWritten("Contrato.pdf");
    EXPECT_EQ(response(), data::RequestCompleted);
    const std::string pdf = readAll(exported("Contrato.pdf"));
    // A reverse search limited to position 0 finds the text only at the very start of the file.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // These entries are searched in the raw bytes, so the page tree and the document information
    // must be written uncompressed.
    for (const char* part : {"/Count 1", "/Author (KANTOVA)", "/Subject (Contrato:Rpt)"})
      EXPECT_NE(pdf.find(part), std::string::npos) << part;
  }
}

// With photos kept in the database, the photo step deletes the client's
// empty photo rows and, finding none left, shows the file the client's
// record names.
TEST_F(ContractReportsTest, ThePhotoStepDropsEmptyRowsAndFallsBackToTheClientsFile) {
  // Overrides the zero from SetUp, so the photo step looks in the database first.
  setParameter("Cli_Fotos_Base", "INTEGER", runtime::Value(1));
  db::Connection& c = db::ThreadConnection::get();
  c.execute("INSERT INTO CLIENTES_FOTOS (Id_Cliente, Nro, Foto, Fecha) VALUES (7, 1, NULL, '2026-03-01 10:00:00')");
  // This folder is relative to the working directory and not under the fixture's temporary folder,
  // so TearDown does not reach it and the test removes it at the end.
  fs::create_directories("fotos");
  std::ofstream("fotos/socio_7.png") << "png";
  printPrintout("HTML", {"?Loc:IncluirFoto"});
  toldWritten("Contrato.html");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(c.queryValue("SELECT COUNT(*) FROM CLIENTES_FOTOS WHERE Id_Cliente = 7").value_or(""), "0");
  // The HTML output keeps its pictures and its pages in two folders beside the main file; the
  // photo is stored there under the name of the client's own file.
  EXPECT_TRUE(fs::exists(exported("Contrato_Images") / "socio_7.png"));
  EXPECT_TRUE(fs::exists(exported("Contrato_Files") / "Page_1.html"));
  fs::remove_all("fotos");
}

TEST_F(ContractReportsTest, ThePreviewShowsThePagesAndItsCancelPrintsNothing) {
  struct Case {
    const char* button;
    runtime::Byte response;
    bool written;
  };
  // The same preview is left by each of its two buttons. Cancelling there gives the same response
  // as cancelling in the options window, and no file appears.
  for (const Case& c :
       {Case{"Cancelar", data::RequestCancelled, false}, Case{"&Imprimir", data::RequestCompleted, true}}) {
    SCOPED_TRACE(c.button);
    // Ensures that a file found afterwards was written by this round.
    fs::remove(exported("Contrato.txt"));
    printPrintout("Texto", {"?Loc:MostrarVistaPrevia"});
    user_.waitWindow("Presentación Preliminar");
    EXPECT_EQ(user_.value("?Pagina"), "Página 1 de 1");
    // The page as it will print, drawn as a picture.
    EXPECT_EQ(user_.current().find("?Hoja")->contents.rfind("\x89PNG", 0), 0u);
    user_.press(c.button);
    if (c.written) toldWritten("Contrato.txt");
    EXPECT_EQ(response(), c.response);
    EXPECT_EQ(fs::exists(exported("Contrato.txt")), c.written);
  }
}

// A photo kept in the database prints enlarged; a photo file prints at the
// design's size.
TEST_F(ContractReportsTest, AStoredPhotoPrintsEnlarged) {
  struct Case {
    bool stored;
    double thou;
  };
  for (const Case& c : {Case{true, 1150}, Case{false, 885}}) {
    SCOPED_TRACE(c.stored ? "stored" : "file");
    ContractPrint print;
    print.photo = "foto.png";
    print.photoStored = c.stored;
    const std::vector<classlib::PageModel> pages = contractPrintoutPages(print, {.photo = true});
    // No logo is set, so the photo is the only picture on the page. Its size follows from the
    // stored flag alone: 1150 thousandths of an inch are 29.21 mm and 885 are 22.479 mm.
    ASSERT_FALSE(pages.empty());
    ASSERT_EQ(pages[0].images.size(), 1u);
    EXPECT_NEAR(pages[0].images[0].widthMm, c.thou * 0.0254, 1e-9);
    EXPECT_NEAR(pages[0].images[0].heightMm, c.thou * 0.0254, 1e-9);
  }
}

// The report logo prints when it names a file; otherwise the printout's own
// logo, a picture written into the export folder, takes its place.
TEST_F(ContractReportsTest, ALogoThatNamesNoFileGivesWayToThePrintoutsOwn) {
  const fs::path own = temp_ / "logo_propio.png";
  std::ofstream(own) << "png";
  struct Case {
    std::string logo;
    bool theOwn;
  };
  // An empty name, a path that does not exist and a folder all count as naming no file; only the
  // last case points to a real one.
  const Case cases[] = {{"", false}, {(temp_ / "no_existe.png").string(), false}, {temp_.string(), false},
                        {own.string(), true}};
  const std::string saved(runtime::clip(data::GLO.LOGO_RPT.get()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logo);
    data::GLO.LOGO_RPT = c.logo;
    ContractPrint print;
    // The logo is settled while the contract is read, so the global must be set before this call
    // and the result checked after the return.
    user_.call([&] { readContractPrint(63, print); });
    user_.waitReturn();
    if (c.theOwn) {
      EXPECT_EQ(print.logo, own.string());
      // The remaining checks concern the printout's own logo and do not apply when the configured
      // file is used.
      continue;
    }
    EXPECT_EQ(fs::path(print.logo), exported("Logo_Contrato.png"));
    EXPECT_EQ(readAll(print.logo).substr(0, 8), "\x89PNG\r\n\x1a\n");
    const std::vector<classlib::PageModel> pages = contractPrintoutPages(print, {});
    ASSERT_FALSE(pages.empty());
    ASSERT_EQ(pages[0].images.size(), 1u);
    EXPECT_EQ(pages[0].images[0].file, print.logo);
  }
  data::GLO.LOGO_RPT = saved;
}

// Ctrl+4 and Ctrl+R record the report and its controls for the report
// customisation; what an installation then hides or renames there shows
// the next time the report prints.
TEST_F(ContractReportsTest, TheReportCustomisationIsCapturedAndApplied) {
  struct Case {
    // One case per report and per key. The texts to hide and to relabel are looked up in the
    // captured rows, so they must equal what the report itself uses.
    const char* key;
    bool contract;
    const char* caption;
    const char* procedure;
    const char* hidden;
    const char* label;
    const char* relabelled;
    const char* xml;
  };
  const Case cases[] = {
      {"Ctrl+4", true, "Impresión del Contrato", "Contrato:Rpt", "CLI:Razon_Social", "Nro. de Contrato:",
       "Contrato Nro.:", "Contrato.xml"},
      {"Ctrl+R", false, "Resumen de Cargos", "Reporte_Cargos:RPT", "QR:Razon_social", "Forma de Pago:",
       "Medio de Pago:", "Reporte_Cargos.xml"},
  };
  const runtime::Queue charges = threeCharges();
  db::Connection& db = db::ThreadConnection::get();
  db.execute("DELETE FROM XREPORTES_ITEMS");
  db.execute("DELETE FROM XReportes");
  auto open = [&](const Case& c) {
    if (c.contract)
      openPrintout("XML");
    else
      openCharges(charges, "XML");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    open(c);
    user_.key(c.key);
    user_.waitWindow("Personalización del Reporte");
    // The customisation window opens over the options window already set to the report it was
    // called from.
    EXPECT_EQ(user_.value("?Loc:Reporte"), c.procedure);
    EXPECT_GT(user_.rows("?Loc:Controles"), 20);
    user_.press("&Cerrar");
    user_.waitWindow(c.caption);
    user_.press("Cancelar");
    // Opening the customisation is enough to record the controls; the report is cancelled without
    // having printed.
    EXPECT_EQ(response(), data::RequestCancelled);
    const db::SqlValue id = db::SqlValue::text(c.procedure);
    // Exactly one row must match, so that the update below hides that control and no other. A data
    // control is recorded under its field name, a label under its caption.
    EXPECT_EQ(db.queryValue("SELECT COUNT(*) FROM XREPORTES_ITEMS WHERE Id_Reporte = ? AND Texto = ?",
                            {id, db::SqlValue::text(c.hidden)})
                  .value_or(""),
              "1");
    db.execute("UPDATE XREPORTES_ITEMS SET Oculto = 1, Aplicar = 1 WHERE Id_Reporte = ? AND Texto = ?",
               {id, db::SqlValue::text(c.hidden)});
    // The first parameter is the new caption and the last the old one, which here serves to find
    // the row. The row takes effect because Aplicar is set along with it.
    db.execute("UPDATE XREPORTES_ITEMS SET Texto = ?, Aplicar = 1 WHERE Id_Reporte = ? AND Texto = ?",
               {db::SqlValue::text(c.relabelled), id, db::SqlValue::text(c.label)});

    // The report is opened afresh, since the changes made in the database have to show in the next
    // run.
    open(c);
    user_.press("?Pause");
    toldWritten(c.xml);
    if (!c.contract) user_.waitReturn();
    EXPECT_EQ(response(), data::RequestCompleted);
    const std::string xml = readAll(exported(c.xml));
    // The hidden field must lose its whole element, and the old caption must be gone and not
    // merely joined by the new one.
    EXPECT_EQ(xml.find(std::string("<") + c.hidden + ">"), std::string::npos) << xml;
    EXPECT_EQ(xml.find(c.label), std::string::npos) << xml;
    EXPECT_NE(xml.find(c.relabelled), std::string::npos) << xml;
  }
}

// The photo step names its way in the debug trace: the stored photo when
// the site keeps photos in the database, else the client's file.
TEST_F(ContractReportsTest, ThePhotoStepTracesItsWay) {
  struct Case {
    int base;
    std::vector<std::string> trace;
    const char* image;
  };
  // The same photo row exists in both cases. With the parameter at 1 the picture comes from that
  // row and the trace has one line more; at 0 the row is ignored and the client's file is used.
  const Case cases[] = {
      {1,
       {"LeerFoto: Ingreso", "LeerFoto: ThisWindow.Request <> InsertRecord", "LeerFoto: Cli_Fotos_Base <> 0",
        "Salio Leer Foto"},
       "Foto_7.png"},
      {0, {"LeerFoto: Ingreso", "LeerFoto: ThisWindow.Request <> InsertRecord", "Salio Leer Foto"}, "socio_7.png"},
  };
  db::Connection& c = db::ThreadConnection::get();
  fs::create_directories("fotos");
  std::ofstream("fotos/socio_7.png") << "png";
  std::vector<std::string> trace;
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  // The callback holds a reference to the local trace, so it must be taken off again before this
  // test ends.
  frame::setDebugOutput([&trace](std::string_view line) { trace.emplace_back(line); });
  for (const Case& k : cases) {
    SCOPED_TRACE(k.base);
    setParameter("Cli_Fotos_Base", "INTEGER", runtime::Value(k.base));
    c.execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = 7");
    // The photo has to be something other than empty, or the photo step would delete the row and
    // fall back to the file.
    c.execute("INSERT INTO CLIENTES_FOTOS (Id_Cliente, Nro, Foto, Fecha) VALUES (7, 1, ?, '2026-03-01 10:00:00')",
              {db::SqlValue::text("fotografia")});
    // Clears the pictures of the round before, so the one found below belongs to this case.
    fs::remove_all(exported("Contrato_Images"));
    trace.clear();
    printPrintout("HTML", {"?Loc:IncluirFoto"});
    toldWritten("Contrato.html");
    EXPECT_EQ(response(), data::RequestCompleted);
    std::vector<std::string> photoLines;
    for (std::string line : trace) {
      // When a text is absent, find returns npos, the largest value of its type, so the smaller
      // result is the position of whichever text is there. If both are absent the result is npos
      // and the line is skipped.
      const std::size_t at = std::min(line.find("LeerFoto"), line.find("Salio Leer Foto"));
      if (at == std::string::npos) continue;
      // Removes whatever the debug output puts before the message, so only the message itself is
      // compared.
      line.erase(0, at);
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
      photoLines.push_back(line);
    }
    EXPECT_EQ(photoLines, k.trace);
    EXPECT_TRUE(fs::exists(exported("Contrato_Images") / k.image));
  }
  frame::setDebugOutput({});
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  c.execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = 7");
  fs::remove_all("fotos");
}

// Printed to a PDF through their windows, the printouts' numbers stand in
// columns: the contract's quantities end at one edge and its amounts and
// total at another, whether a line is one of the contract type's or one of
// the contract's items and whatever their lengths; the charges report's
// amounts end at the edge of its total, under its title centred across the
// page, the first row's letters clear of the headings' box.
TEST_F(ContractReportsTest, PrintedNumbersStandInColumns) {
  using classlib::testing::PdfWord;
  auto rightEdges = [](const std::vector<PdfWord>& words) {
    std::vector<double> edges;
    for (const PdfWord& word : words) edges.push_back(word.xMax);
    return edges;
  };
  // Compares right edges with the first one and allows half a point of difference. An empty list
  // fails at once, because it would otherwise prove nothing.
  auto expectOneEdge = [](const std::vector<double>& edges, const char* what) {
    ASSERT_FALSE(edges.empty()) << what;
    for (const double edge : edges) EXPECT_NEAR(edge, edges.front(), 0.5) << what;
  };

  printPrintout("PDF", {});
  toldWritten("Contrato.pdf");
  EXPECT_EQ(response(), data::RequestCompleted);
  std::vector<PdfWord> words = classlib::testing::pdfWords(exported("Contrato.pdf"));
  // The product lines, from the heading "Productos" to "Total:" and its amount.
  double from = 0;
  double to = 0;
  for (const PdfWord& word : words) {
    if (word.text == "Productos") from = word.yMax;
    if (word.text == "Total:") to = word.yMax + 1;
  }
  ASSERT_LT(from, to);
  std::vector<PdfWord> lines;
  for (const PdfWord& word : words)
    if (word.yMin > from && word.yMax < to) lines.push_back(word);
  // The number of decimals tells the columns apart: quantities have four, amounts two.
  const std::vector<PdfWord> quantities = classlib::testing::pdfWordsMatching(lines, R"(-?[0-9,]+\.[0-9]{4})");
  const std::vector<PdfWord> amounts = classlib::testing::pdfWordsMatching(lines, R"(-?[0-9,]+\.[0-9]{2})");
  // Two lines of the contract's type, its item and the total.
  ASSERT_EQ(quantities.size(), 3u);
  ASSERT_EQ(amounts.size(), 4u);
  // The lengths must differ, since numbers of equal length would share a right edge even if they
  // were aligned on the left.
  EXPECT_NE(amounts.front().text.size(), amounts.back().text.size());
  expectOneEdge(rightEdges(quantities), "quantities");
  expectOneEdge(rightEdges(amounts), "amounts");

  // The first row has texts too long for their columns, and the amounts differ in length and sign.
  // They add up to 1234.50 + 0.00 - 12.50 = 1222.00, the fourth amount on the page.
  runtime::Queue charges = chargesReportQueue();
  addChargeRows(charges, {{.product = "GIM-MES",
                           .productDescription = "Clases de natación para adultos con profesor, pileta climatizada",
                           .memberNumber = "0003",
                           .name = "Gómez Fernández de la Santísima Trinidad, Ricardo Alberto",
                           .amount = reportDecimal("1234.5"),
                           .clientType = "Activo"},
                          {.product = "TOALLON", .name = "Gómez Laura", .amount = reportDecimal("0")},
                          {.product = "BONIF", .name = "Gómez Tomás", .amount = reportDecimal("-12.5")}});
  openCharges(charges, "PDF");
  user_.press("?Pause");
  toldWritten("Reporte_Cargos.pdf");
  EXPECT_EQ(response(), data::RequestCompleted);
  words = classlib::testing::pdfWords(exported("Reporte_Cargos.pdf"));
  const std::vector<PdfWord> charged = classlib::testing::pdfWordsMatching(words, R"(-?[0-9,]+\.[0-9]{2})");
  std::vector<std::string> texts;
  for (const PdfWord& word : charged) texts.push_back(word.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"1,234.50", "0.00", "-12.50", "1,222.00"}));
  expectOneEdge(rightEdges(charged), "charges");
  // The long description and name are cut at their columns' edges (1698
  // and 1687 thousandths of an inch wide), clear of the member number and
  // the category beside them.
  {
    // An inch has 72 points, so a thousandth of an inch is 0.072 points. The description column
    // thus runs from (271 + 1010) * 0.072 = 92.232 to 2979 * 0.072 = 214.488 points.
    const double thou = 0.072;  // points
    struct Column {
      const char* name;
      double from;
      double edge;
      const char* next;
    };
    const Column columns[] = {{"description", (271 + 1010) * thou, (271 + 1010 + 1698) * thou, "0003"},
                              {"name", (271 + 3667) * thou, (271 + 3667 + 1687) * thou, "Activo"}};
    ASSERT_FALSE(charged.empty());
    for (const Column& column : columns) {
      SCOPED_TRACE(column.name);
      bool next = false;
      int inColumn = 0;
      std::string row;
      for (const PdfWord& word : words) {
        // Keeps to the first charge's row, recognised by the bottom edge of its amount.
        if (std::abs(word.yMax - charged[0].yMax) > 1) continue;
        row += word.text + "@" + std::to_string(word.xMin) + "-" + std::to_string(word.xMax) + " ";
        if (word.text == column.next) next = word.xMin > column.edge;
        // A word belongs to the column in which it starts, so one that begins inside and runs past
        // the edge is still counted and then fails the width check.
        if (word.xMin < column.from - 0.5 || word.xMin >= column.edge) continue;
        ++inColumn;
        EXPECT_LE(word.xMax, column.edge + 0.5) << word.text;
      }
      // Requires more than one word in the column, so a text that vanished altogether cannot pass
      // as correctly cut.
      EXPECT_GT(inColumn, 1) << row;
      EXPECT_TRUE(next) << row;
    }
  }
  const std::vector<PdfWord> title = classlib::testing::pdfWordsMatching(words, "Resumen|Socio");
  ASSERT_EQ(title.size(), 2u);
  // The band runs from a quarter of an inch for eight inches: its middle is
  // the letter page's, 306 points.
  EXPECT_NEAR((title[0].xMin + title[1].xMax) / 2, 306, 1.5);

  const std::vector<classlib::PageModel> pages =
      chargesReportPages({.number = "0003", .name = "Gómez Ricardo"}, {{.product = "GIM-MES"}});
  ASSERT_EQ(pages.size(), 1u);
  const classlib::PageText* first = nullptr;
  for (const classlib::PageText& text : pages[0].texts)
    if (text.name == "QR:Id_Producto") first = &text;
  ASSERT_NE(first, nullptr);
  // Measures up from the text's baseline by 0.905 of the font size, turned from points into
  // millimetres; at 8 points that would be about 2.55 mm.
  const double letterTop = first->yMm - first->points * 0.905 * 25.4 / 72;
  bool headings = false;
  // Only boxes that start above the first row matter, and the flag makes sure that at least one
  // was really compared.
  for (const classlib::PageBox& box : pages[0].boxes)
    if (box.yMm < first->yMm) {
      headings = true;
      EXPECT_LT(box.yMm + box.heightMm, letterTop);
    }
  EXPECT_TRUE(headings);
}

// A JPEG photo kept in the database goes out as a PNG picture, as the name
// of its file says.
TEST_F(ContractReportsTest, AStoredJpegPhotoGoesOutAsAPngPicture) {
  setParameter("Cli_Fotos_Base", "INTEGER", runtime::Value(1));
  const std::string jpeg = readAll(KANTOVA_FIXTURE_JPEG);
  // Confirms that the fixture starts with the JPEG marker; a picture that was PNG already would
  // let the test pass without any conversion.
  ASSERT_EQ(jpeg.substr(0, 2), "\xff\xd8");
  user_.call([&] {
    data::FileManager& photos = data::FileManager::of(clients::CLIENTES_FOTOS);
    photos.open();
    // The buffer is cleared before the fields are filled, because clearing later would wipe them,
    // and without it values of an earlier record could be inserted too.
    photos.clearBuffer();
    clients::CLIFOT.Id_Cliente = 7;
    clients::CLIFOT.Nro = 1;
    clients::CLIFOT.Foto = jpeg;
    EXPECT_EQ(photos.tryInsert(), data::ErrorCode::NoError);
    photos.close();
  });
  user_.waitReturn();
  printPrintout("HTML", {"?Loc:IncluirFoto"});
  toldWritten("Contrato.html");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(readAll(exported("Contrato_Images") / "Foto_7.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The row is in the shared test database, so it is removed here to keep client 7 without a
  // stored photo for other tests.
  db::ThreadConnection::get().execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = 7");
}

}  // namespace
}  // namespace kantova::contracts
