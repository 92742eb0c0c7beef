/*
 * Exports voucher items to a semicolon-separated text file, reads the file back and checks its
 * lines field by field. The fixture points TEMP at a folder made for the test, and an export runs
 * either from an id given as the argument or from an open window in which several vouchers are
 * typed in turn. An opening starts the file anew; the vouchers exported in it are added under one
 * heading. Lines are read after the window has returned, which it does once the question about
 * opening the file, if asked, is answered.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/Cbte_Exportar.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;
namespace fs = std::filesystem;

// ColumnAt and the field count the tests expect rest on these 24 names and their order; a column
// added or moved here has to be followed there.
constexpr const char* kHeading =
    "\"Transaccion\";\"Fecha\";\"Descrip\";\"Tipo\";\"Letra\";\"Pto.Venta\";\"Nro.\";\"Cliente\";"
    "\"Destinatario\";\"Item\";\"Cod. Producto\";\"Producto\";\"Cantidad\";\"Despacho\";\"Serie\";\"Lote\";"
    "\"Vencimiento\";\"Precio Gravado\";\"Porc. Iva\";\"Importe Iva\";\"Importe Gravado\";\"Importe Exento\";"
    "\"Bonificacion\";\"Importe Final\"";

// The columns of a line, by their place in the heading (from 0).
enum ColumnAt { kTransaction = 0, kPointOfSale = 5, kItem = 9, kProduct = 11, kQuantity = 12, kSerial = 14,
                kLot = 15, kExpiry = 16, kFinal = 23 };

std::string blanks(std::size_t count) { return std::string(count, ' '); }

/// A whole number as the export writes it: 20 positions, thousands grouped
/// with a period, four decimals after a comma.
std::string numberText(runtime::Long number) {
  // Periods go in from right to left, so the positions still to come do not shift: 1234567 becomes
  // 1234.567, then 1.234.567. With ",0000" that is 14 characters, and 6 blanks fill the 20.
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ".");
  digits += ",0000";
  // The number must be non-negative and have at most 12 digits: these take 15 positions with their
  // periods and 20 with the decimals, which brings the unsigned subtraction down to zero.
  return blanks(20 - digits.size()) + digits;
}

// Empty parts are kept: "a;;b" gives three, and a text ending in the separator gives a last empty
// one. Quotes have no meaning here, which works for a line of the export because semicolons inside
// its texts were turned into bars. The separator must not be empty, or the search would not
// advance.
std::vector<std::string> split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(by); at != std::string::npos; at = text.find(by, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + by.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

/// An item as a test writes it; texts go through bound values as they are.
struct ItemRow {
  runtime::Short item = 1;
  std::string product = "TORN38";
  std::string description = "Tornillo";
  const char* quantity = "1";
  const char* finalAmount = "100";
  std::string serial;
  std::string lot;
  const char* expiry = nullptr;  ///< "YYYY-MM-DD"
};

class ItemExportTest : public VoucherOperationTest {
 protected:
  void SetUp() override {
    VoucherOperationTest::SetUp();
    // The process id and the test's name keep simultaneous runs apart; whatever an earlier run
    // left under the same name is removed before use.
    temp_ = fs::temp_directory_path() / ("kantova-cbte-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(temp_);
    fs::create_directories(temp_);
    // Both variables are saved before either is changed. An unset one is kept as nullopt, distinct
    // from an empty value, so that TearDown can unset it again; TearDown goes by position and
    // needs the same order of names.
    for (const char* name : {"TEMP", "TMPDIR"}) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("TEMP", temp_.c_str(), 1);
  }

  void TearDown() override {
    const char* names[] = {"TEMP", "TMPDIR"};
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        ::setenv(names[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(names[i]);
    }
    fs::remove_all(temp_);
    VoucherOperationTest::TearDown();
  }

  fs::path exportFile() const { return temp_ / "QueltoSoft" / "Cbte.csv"; }

  std::vector<std::string> lines() {
    // Binary mode keeps the "\r\n" pairs as written, so split can find them. A file that cannot be
    // opened reads as empty text, and the result is then an empty list.
    std::ifstream in(exportFile(), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> result = split(text, "\r\n");
    // The line end after the last line leaves one empty part, which is not a line: "h\r\nr\r\n"
    // splits into h, r and an empty text, and two lines remain.
    if (!result.empty() && result.back().empty())
      result.pop_back();
    return result;
  }

  void addItemRow(runtime::Long idTrans, const ItemRow& row) {
    db::ThreadConnection::get().execute(
        "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Descripcion_Producto, Cantidad, Imp_Final, Serie, "
        "Lote, Fecha_Venc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {SqlValue::integer(idTrans), SqlValue::integer(row.item), SqlValue::text(row.product),
         SqlValue::text(row.description), SqlValue::text(row.quantity), SqlValue::text(row.finalAmount),
         SqlValue::text(row.serial), SqlValue::text(row.lot),
         row.expiry ? SqlValue::text(std::string(row.expiry) + " 00:00:00") : SqlValue::null()});
  }

  /// Moves the voucher to a branch of its own with point of sale `number`.
  void giveBranch(runtime::Long idTrans, runtime::Short branch, runtime::Long number) {
    db::Connection& c = db::ThreadConnection::get();
    // A branch that already uses this id is removed first, so the insert cannot collide with it.
    c.execute("DELETE FROM EMPRESAS_SUC WHERE Id_Sucursal = ?", {SqlValue::integer(branch)});
    c.execute("INSERT INTO EMPRESAS_SUC (Id_Sucursal, Sucursal_Nro, Descripcion, Activo) VALUES (?, ?, 'Prueba', 1)",
              {SqlValue::integer(branch), SqlValue::integer(number)});
    c.execute("UPDATE CBTES SET Id_Sucursal = ? WHERE Id_Trans = ?",
              {SqlValue::integer(branch), SqlValue::integer(idTrans)});
  }

  /// Exports `idTrans` given as the argument: the window exports, closes
  /// and asks about opening the file, which is answered with `answer`.
  runtime::MessageRequest exportWithArgument(runtime::Long idTrans, const char* answer = "Cancelar") {
    callWith(0, [idTrans] { Cbte_Exportar(std::to_string(idTrans)); });
    runtime::MessageRequest question = user_.message();
    user_.answer(answer);
    user_.waitReturn();
    return question;
  }

  void openWindow() {
    callWith(0, [] { Cbte_Exportar(); });
    user_.waitWindow("Exportar Comprobante");
  }

  fs::path temp_;
  std::vector<std::optional<std::string>> saved_;
};

struct ValueCase {
  const char* what;
  ItemRow item;
  int column;
  std::string expected;
};

TEST_F(ItemExportTest, ItemValuesAreWrittenAsTheExportFormatsThem) {
  // Numbers are right-aligned in 20 positions, sign and periods included: "-250,5000" has 9
  // characters, hence 11 blanks, and "1.234,5000" has 10. Texts are expected in quotes, dates and
  // numbers without them.
  const std::vector<ValueCase> cases = {
      {"a quantity of 1 in 20 positions with four decimals", {.quantity = "1"}, kQuantity, blanks(14) + "1,0000"},
      {"a negative amount keeps its minus in front", {.finalAmount = "-250.5"}, kFinal, blanks(11) + "-250,5000"},
      {"a thousand is grouped with a period", {.finalAmount = "1234.5"}, kFinal, blanks(10) + "1.234,5000"},
      {"the separator and the quote in a text become bars",
       {.description = "Tornillo; 3/8 \"largo\""}, kProduct, "\"Tornillo| 3/8 |largo|\""},
      {"a line break in a text becomes bars", {.serial = "A1\r\nB2"}, kSerial, "\"A1||B2\""},
      {"trailing blanks are dropped", {.lot = "L-7    "}, kLot, "\"L-7\""},
      {"an empty text is two quotes", {.lot = ""}, kLot, "\"\""},
      {"a date as day/month/year", {.expiry = "2027-03-09"}, kExpiry, "09/03/2027"},
      {"the item number as a number", {.item = 7}, kItem, numberText(7)},
  };
  for (const ValueCase& c : cases) {
    const runtime::Long id = addVoucher({});
    addItemRow(id, c.item);
    exportWithArgument(id);
    const std::vector<std::string> written = lines();
    // One heading and one item: lines of an earlier case would show up here, since each case opens
    // the export anew on the same file.
    ASSERT_EQ(written.size(), 2u) << c.what;
    EXPECT_EQ(written[0], kHeading) << c.what;
    const std::vector<std::string> fields = split(written[1], ";");
    ASSERT_EQ(fields.size(), 24u) << c.what << ": " << written[1];
    EXPECT_EQ(fields[static_cast<std::size_t>(c.column)], c.expected) << c.what;
    EXPECT_EQ(fields[kTransaction], numberText(id)) << c.what;
  }
}

TEST_F(ItemExportTest, PointOfSaleIsTheVoucherBranchNumber) {
  const runtime::Long first = addVoucher({});
  const runtime::Long second = addVoucher({});
  addItemRow(first, {});
  addItemRow(second, {});
  // The numbers differ from the branch ids, so writing the id in place of the number would fail.
  // The two vouchers use different branches to catch a number kept from the first one.
  giveBranch(first, 71, 12);
  giveBranch(second, 72, 34);
  openWindow();
  for (runtime::Long id : {first, second}) {
    user_.type("?LOC:ID_TRANS", std::to_string(id));
    user_.press("Exportar");
  }
  user_.press("&Salir");
  user_.answer("Cancelar");
  user_.waitReturn();
  const std::vector<std::string> written = lines();
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(split(written[1], ";")[kPointOfSale], numberText(12));
  EXPECT_EQ(split(written[2], ";")[kPointOfSale], numberText(34));
}

TEST_F(ItemExportTest, TwoExportsInOneOpeningShareOneHeading) {
  const runtime::Long first = addVoucher({});
  const runtime::Long second = addVoucher({});
  // A voucher without items is exported too, and first: it must report success yet add no line,
  // and the heading must still come once.
  const runtime::Long empty = addVoucher({});
  addItemRow(first, {.item = 1});
  addItemRow(first, {.item = 2});
  addItemRow(second, {.item = 1});
  openWindow();
  for (runtime::Long id : {empty, first, second}) {
    user_.type("?LOC:ID_TRANS", std::to_string(id));
    user_.press("Exportar");
    EXPECT_EQ(user_.value("?LOC:MSG"), "Transacción " + std::to_string(id) + " exportación satisfactoria.");
  }
  user_.press("&Salir");
  const runtime::MessageRequest question = user_.message();
  EXPECT_EQ(question.title, "Apertura de Archivo");
  EXPECT_EQ(question.icon, runtime::MessageIcon::Exclamation);
  EXPECT_EQ(question.text, "¿Abrir el archivo?|||Archivo Generado: Cbte.csv|Carpeta Destino: " +
                               (temp_ / "QueltoSoft").string() + "/||");
  EXPECT_EQ(question.buttons, (std::vector<std::string>{"&Abrir Archivo", "&Mostrar en Carpeta", "Ca&ncelar"}));
  user_.answer("Cancelar");
  user_.waitReturn();
  const std::vector<std::string> written = lines();
  // The heading, two items of the first voucher and one of the second.
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0], kHeading);
  const std::vector<runtime::Long> owners = {first, first, second};
  for (std::size_t i = 0; i < owners.size(); ++i)
    EXPECT_EQ(split(written[i + 1], ";")[kTransaction], numberText(owners[i])) << written[i + 1];
}

TEST_F(ItemExportTest, ClosingWithoutAVoucherAsksNothingAndTheAnswerOpensTheFileOrItsFolder) {
  openWindow();
  user_.press("&Salir");
  user_.waitReturn();
  EXPECT_TRUE(user_.messages().empty());

  const runtime::Long id = addVoucher({});
  addItemRow(id, {});
  exportWithArgument(id, "&Abrir Archivo");
  exportWithArgument(id, "&Mostrar en Carpeta");
  // Launches are kept in the order of the answers: the first asks for the file, the second for its
  // folder, whose path ends in a slash.
  const std::vector<runtime::LaunchRequest> launched = user_.launches();
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0].args, std::vector<std::string>{exportFile().string()});
  EXPECT_EQ(launched[1].args, std::vector<std::string>{(temp_ / "QueltoSoft").string() + "/"});
}

TEST_F(ItemExportTest, ExportIsRefusedUntilTheTypedVoucherIsRead) {
  const runtime::Long known = addVoucher({});
  addItemRow(known, {});
  openWindow();
  // A voucher read, then an id that is not there: its items must not go out
  // under the first voucher's figures, nor under an empty voucher.
  user_.type("?LOC:ID_TRANS", std::to_string(known));
  user_.type("?LOC:ID_TRANS", "999999");
  user_.expectMessage("Error al leer el cbte.");
  user_.answer("OK");
  user_.press("Exportar");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.title, "Error");
  user_.answer("OK");
  EXPECT_EQ(user_.value("?LOC:MSG"), "");
  user_.press("&Salir");
  // The question about opening still comes on closing here, although no item went out, so it has
  // to be answered before the return.
  user_.answer("Cancelar");
  user_.waitReturn();
  EXPECT_TRUE(lines().empty());
}

TEST_F(ItemExportTest, AnUndeletableFileIsRetriedAndAFileThatCannotBeWrittenIsReported) {
  // A folder under the file's name can be neither deleted nor written.
  fs::create_directories(exportFile());
  const runtime::Long id = addVoucher({});
  addItemRow(id, {});
  openWindow();
  // The old file is deleted as the window opens, so the complaint comes before any voucher is
  // typed.
  user_.expectMessage(
      "Ocurrió un error al intentar eliminar el archivo de exportación.|Si tiene abierto el archivo por favor "
      "ciérrelo o guárdelo con otro nombre.");
  EXPECT_EQ(user_.message().buttons, (std::vector<std::string>{"&Reintentar", "&Cancelar"}));
  EXPECT_EQ(user_.message().icon, runtime::MessageIcon::Information);
  user_.answer("&Reintentar");
  user_.expectMessage(
      "Ocurrió un error al intentar eliminar el archivo de exportación.|Si tiene abierto el archivo por favor "
      "ciérrelo o guárdelo con otro nombre.");
  // Cancelling gives up the deletion, not the window: it goes on to open the file, reports that
  // failure, and can still be used afterwards.
  user_.answer("&Cancelar");
  EXPECT_EQ(user_.message().title, "Error");  // the file cannot be opened
  user_.answer("OK");
  user_.waitWindow("Exportar Comprobante");
  user_.type("?LOC:ID_TRANS", std::to_string(id));
  user_.press("Exportar");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_NE(failure.text.find("Cbte.csv"), std::string::npos) << failure.text;
  user_.answer("OK");
  EXPECT_EQ(user_.value("?LOC:MSG").find("satisfactoria"), std::string::npos);
  user_.press("&Salir");
  user_.waitReturn();  // nothing was written: nothing to open
  EXPECT_TRUE(fs::is_directory(exportFile()));
}

TEST(ItemExportWindow, FiguresCarryTheirTips) {
  struct TipCase {
    const char* use;
    const char* tip;
  };
  const std::vector<TipCase> cases{{"?CBT:COMPROBANTE_NRO", "Numero de Comprobante"},
                                   {"?CBT:CBTE_GRUPO", "Grupo Comprobante"},
                                   {"?CBT:FECHA_D", "Fecha del Comprobante"},
                                   {"?CBT:ID_ASIENTO", "Código Asiento:"},
                                   {"?CBT:IMP_TOTAL", ""}};
  const runtime::WindowDescription& window = voucherExportWindow();
  for (const TipCase& c : cases) {
    const runtime::ControlDescription* found = nullptr;
    // The search covers the direct children of the top-level controls. A figure moved to the top
    // level or deeper would not be found and would fail the check below.
    for (const runtime::ControlDescription& group : window.controls)
      for (const runtime::ControlDescription& child : group.children)
        if (child.use == c.use)
          found = &child;
    ASSERT_NE(found, nullptr) << c.use;
    EXPECT_EQ(found->tip, c.tip) << c.use;
  }
}

TEST_F(ItemExportTest, FileGoesUnderTempOrElseTmpdir) {
  struct NameCase {
    const char* what;
    bool temp;
  };
  // The second case unsets TEMP, because TMPDIR is used when TEMP is absent. TearDown puts both
  // back.
  for (const NameCase& c : {NameCase{"TEMP names the folder", true}, NameCase{"TMPDIR stands in for TEMP", false}}) {
    // Without this, the file of the first case would satisfy the second. The export then has to
    // create the folder itself.
    fs::remove_all(temp_ / "QueltoSoft");
    if (c.temp) {
      ::setenv("TEMP", temp_.c_str(), 1);
    } else {
      ::unsetenv("TEMP");
      ::setenv("TMPDIR", temp_.c_str(), 1);
    }
    const runtime::Long id = addVoucher({});
    addItemRow(id, {});
    exportWithArgument(id);
    EXPECT_TRUE(fs::is_regular_file(exportFile())) << c.what;
    EXPECT_EQ(lines().size(), 2u) << c.what;
  }
}

}  // namespace
}  // namespace kantova::vouchers::testing
