/*
 * Drives the window that changes a voucher's seller and collector, from opening it to the optional
 * printed receipt. A typed code is looked up in the sellers' table, a picker opens when it is not
 * found, and "Cambiar" either refuses or writes the row and then asks about printing. Tests that
 * print choose the printer on the host thread first, since it decides between a spooler launch and
 * a file. The last test builds the receipt page straight from the record buffers and globals,
 * without a window. Printer, environment and report globals outlive a test, so those that set them
 * put them back.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Driver.h"
#include "vouchers/operations/Cbte_CambiarCobrador.h"
#include "vouchers/operations/SellerChangeReceipt.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

// Waited for on opening and again each time a picker closes, to know that control is back in this
// window.
constexpr const char* kSellerChangeTestCaption = "Cambio de Cobrador / Vendedor";

// Adds to the voucher fixture a voucher with known people, the opening of the window, and the
// steps that follow a successful change.
class SellerChangeTest : public VoucherOperationTest {
 protected:
  // A voucher of client 3 sold by V01 and collected by V02.
  runtime::Long addSoldVoucher() {
    const runtime::Long id = addVoucher({});
    db::ThreadConnection::get().execute("UPDATE CBTES SET Id_Vendedor = 'V01', Id_Cobrador = 'V02' WHERE Id_Trans = ?",
                                        {SqlValue::integer(id)});
    return id;
  }

  // The procedure takes the id as text. This waits for the window directly, so it suits only
  // vouchers that can be read; a missing one raises messages first.
  void open(runtime::Long id) {
    callWith(0, [id] { Cbte_CambiarCobrador(std::to_string(id)); });
    user_.waitWindow(kSellerChangeTestCaption);
  }

  // The column name is joined into the statement because a name cannot be a bound parameter;
  // callers pass fixed column names. An absent value comes back as "<null>", which keeps it
  // distinct from an emptied code, returned as "".
  std::string sellerOf(runtime::Long id, const char* column) {
    auto value = db::ThreadConnection::get().queryValue(std::string("SELECT TRIM(") + column + ") FROM CBTES WHERE Id_Trans = ?",
                                                        {SqlValue::integer(id)});
    return value ? *value : std::string("<null>");
  }

  // Presses "Cambiar", takes the result and answers the receipt question.
  void changeAndAnswer(bool print) {
    user_.press("Cambiar");
    const runtime::MessageRequest done = user_.message();
    EXPECT_EQ(done.text, "Modificación Satisfactoria");
    EXPECT_EQ(done.title, "Resultado de la Operación");
    user_.answer("&Aceptar");
    // The question appears once the result has been accepted. After "&Si" the outcome of the
    // printing is still to come, and the caller must answer it before taking response().
    const runtime::MessageRequest ask = user_.message();
    EXPECT_EQ(ask.text, "Desea imprimir un Comprobante sobre operación realizada");
    EXPECT_EQ(ask.title, "Confirmación Reporte ");
    EXPECT_EQ(ask.buttons, (std::vector<std::string>{"&Si", "&No"}));
    user_.answer(print ? "&Si" : "&No");
  }
};

TEST_F(SellerChangeTest, OpeningShowsTheVoucherAndTheNamesOfItsSellerAndCollector) {
  const runtime::Long id = addSoldVoucher();
  open(id);
  EXPECT_EQ(user_.value("?CBT:ID_VENDEDOR"), "V01");
  EXPECT_EQ(user_.value("?VEN:DESCRIPCION"), "Roberto Sánchez");
  EXPECT_EQ(user_.value("?CBT:ID_COBRADOR"), "V02");
  EXPECT_EQ(user_.value("?VEN2:DESCRIPCION"), "Marta Ruiz");
  EXPECT_FALSE(user_.value("?LOC:DESCRIP").empty());
  // The description is cut to what the entry holds, so only its presence and its limit of 20 are
  // checked.
  EXPECT_LE(user_.value("?LOC:DESCRIP").size(), 20u);
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(sellerOf(id, "Id_Vendedor"), "V01");
}

// One code typed, or left alone, in either the seller's or the collector's entry, with the
// lookup's outcome and the row afterwards.
struct EntryCase {
  const char* name;
  const char* stored;   ///< The seller and collector the voucher holds.
  const char* entry;
  const char* typed;    ///< nullptr: the entry is left as read.
  const char* shown;    ///< The name shown afterwards.
  bool pickerOpens;     ///< A code not found opens the picker, which is cancelled.
  const char* refusal;  ///< "Cambiar"'s refusal; empty: it writes.
  const char* written;  ///< What the row holds afterwards.
};

TEST_F(SellerChangeTest, ATypedCodeIsLookedUpAndOnlyACodeTheTableHoldsIsWritten) {
  // An unknown code is refused when typed but accepted when the voucher already held it, as QQ1
  // shows. An empty code is valid as well and clears the seller.
  const EntryCase cases[] = {
      {"found seller", "V01", "?CBT:ID_VENDEDOR", "12", "Ana Torres", false, "", "12"},
      {"found collector", "V02", "?CBT:ID_COBRADOR", "12", "Ana Torres", false, "", "12"},
      {"missing seller", "V01", "?CBT:ID_VENDEDOR", "ZZ9", "", true, "El vendedor ZZ9 no existe.", "V01"},
      {"missing collector", "V02", "?CBT:ID_COBRADOR", "ZZ9", "", true, "El cobrador ZZ9 no existe.", "V02"},
      {"empty seller", "V01", "?CBT:ID_VENDEDOR", "", "", false, "", ""},
      {"missing seller the voucher already had", "QQ1", "?CBT:ID_VENDEDOR", nullptr, "", false, "", "QQ1"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Wrapped in std::string so that the characters are compared, not the two pointers.
    const bool seller = std::string(c.entry) == "?CBT:ID_VENDEDOR";
    const char* column = seller ? "Id_Vendedor" : "Id_Cobrador";
    const runtime::Long id = addSoldVoucher();
    // Overwrites only the column under test. The other keeps V01 or V02 from addSoldVoucher(),
    // which the last checks of the loop rely on.
    db::ThreadConnection::get().execute(std::string("UPDATE CBTES SET ") + column + " = ? WHERE Id_Trans = ?",
                                        {SqlValue::text(c.stored), SqlValue::integer(id)});
    open(id);
    // Tests the pointer, not the text: the "empty seller" case has a non-null "" and does type it,
    // while nullptr skips the typing.
    if (c.typed)
      user_.type(c.entry, c.typed);
    if (c.pickerOpens) {
      // Each entry has its own picker. Leaving it with "Salir" chooses nothing, so the unknown
      // code is still in the entry afterwards.
      user_.waitWindow(seller ? "Vendedores:Elegir" : "Vendedores2:Elegir");
      user_.press("Salir");
      user_.waitWindow(kSellerChangeTestCaption);
    }
    EXPECT_EQ(user_.value(c.entry), c.typed ? c.typed : c.stored);
    EXPECT_EQ(user_.value(seller ? "?VEN:DESCRIPCION" : "?VEN2:DESCRIPCION"), c.shown);
    // Looks at the first character, so an empty refusal selects the branch that writes.
    if (*c.refusal) {
      user_.press("Cambiar");
      const runtime::MessageRequest refusal = user_.message();
      EXPECT_EQ(refusal.text, c.refusal);
      EXPECT_EQ(refusal.title, "Error");
      user_.answer("&Aceptar");
      // The typed code stays for the person to mend.
      EXPECT_EQ(user_.value(c.entry), c.typed);
      user_.press("Cancelar");
      EXPECT_EQ(response(), data::RequestCancelled);
    } else {
      changeAndAnswer(false);
      EXPECT_EQ(response(), data::RequestCompleted);
    }
    EXPECT_EQ(sellerOf(id, column), c.written);
    // The other person is written back as it was.
    EXPECT_EQ(sellerOf(id, seller ? "Id_Cobrador" : "Id_Vendedor"), seller ? "V02" : "V01");
    // No case prints: the refused ones never reach the question and the others answer "&No".
    EXPECT_TRUE(user_.launches().empty());
  }
}

TEST_F(SellerChangeTest, TheLookupButtonPutsTheChosenCodeInTheEntry) {
  const runtime::Long id = addSoldVoucher();
  open(id);
  user_.press("?CallLookup:2");
  user_.waitWindow("Vendedores2:Elegir");
  // Takes whichever row the picker has selected. The test then reads the code from the entry and
  // looks its name up in the table instead of assuming a particular person.
  user_.press("&Elegir");
  user_.waitWindow(kSellerChangeTestCaption);
  const std::string chosen = user_.value("?CBT:ID_COBRADOR");
  auto name = db::ThreadConnection::get().queryValue("SELECT Descripcion FROM VENDEDORES WHERE Id_Vendedor = ?",
                                                     {SqlValue::text(chosen)});
  // Fatal, because the value is dereferenced on the next line.
  ASSERT_TRUE(name);
  EXPECT_EQ(user_.value("?VEN2:DESCRIPCION"), *name);
  EXPECT_EQ(user_.value("?VEN:DESCRIPCION"), "Roberto Sánchez");
  // F10 changes as the button does.
  user_.key("F10");
  // The first answer accepts the result and the second declines the receipt, the same two steps as
  // in changeAndAnswer().
  user_.answer("&Aceptar");
  user_.answer("&No");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(sellerOf(id, "Id_Cobrador"), chosen);
}

TEST_F(SellerChangeTest, AVoucherThatCouldNotBeReadIsNeverWritten) {
  // The id is 1000 above one just created, so no row has it.
  const runtime::Long missing = addSoldVoucher() + 1000;
  callWith(0, [missing] { Cbte_CambiarCobrador(std::to_string(missing)); });
  // The opening goes on after the voucher: its type, read from the emptied
  // buffer, is not found either.
  for (const char* text : {"Error al leer el cbte.", "Error al leer el cbte. Tipo."}) {
    const runtime::MessageRequest told = user_.message();
    EXPECT_EQ(told.text, text);
    EXPECT_EQ(told.title, "");
    EXPECT_EQ(told.icon, runtime::MessageIcon::None);
    user_.answer("&Aceptar");
  }
  user_.waitWindow(kSellerChangeTestCaption);
  // Code 12 exists in the table, so the refusal that follows can only be about the unread voucher.
  user_.type("?CBT:ID_VENDEDOR", "12");
  user_.press("Cambiar");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "Error al leer el cbte.");
  EXPECT_EQ(refusal.title, "Error");
  user_.answer("&Aceptar");
  EXPECT_FALSE(user_.closed());
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  for (const runtime::MessageRequest& m : user_.messages())
    EXPECT_NE(m.text, "Modificación Satisfactoria");
  // Nothing may have been inserted either, neither under the missing id nor under 0.
  EXPECT_EQ(count("CBTES", missing), 0);
  EXPECT_EQ(count("CBTES", 0), 0);
}

TEST_F(SellerChangeTest, TheReceiptGoesToTheSpoolerWithTheVouchersOwnClient) {
  const runtime::Long id = addSoldVoucher();
  user_.runOnHost([] { classlib::CurrentPrinter::set("Oficina"); });
  db::Connection& connection = db::ThreadConnection::get();
  // The client may or may not already be in the database. It is inserted only when absent, and the
  // update below sets its external code in both cases.
  if (*connection.queryValue("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 3") == "0")
    connection.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social) VALUES (3, 'Gómez, Ricardo')");
  connection.execute("UPDATE CLIENTES SET Id_Cliente_Externo = 'EXT-3' WHERE Id_Cliente = 3");
  // Another window of the thread left another client in the buffer.
  user_.runOnHost([] {
    // Leaves client 99 in the shared buffer on purpose. The checks for 3 and EXT-3 at the end hold
    // only if the window reads the voucher's own client again.
    clients::CLI.clear();
    clients::CLI.Id_Cliente = 99;
    clients::CLI.Id_Cliente_Externo = "OTRO";
  });
  open(id);
  changeAndAnswer(true);
  const runtime::MessageRequest end = user_.message();
  EXPECT_EQ(end.text, "Reporte finalizado con éxito");
  EXPECT_EQ(end.title, "Fin Proceso");
  user_.answer("&Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);

  const std::vector<runtime::LaunchRequest> launches = user_.launches();
  // Fatal, since the launch is indexed below; the argument count is guarded in the same way.
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].program, "lp");
  ASSERT_EQ(launches[0].args.size(), 4u);
  EXPECT_EQ(launches[0].args[0], "-d");
  EXPECT_EQ(launches[0].args[1], "Oficina");
  EXPECT_EQ(launches[0].args[2], "--");
  // The file's name follows "--", so lp cannot take it for an option.
  const std::filesystem::path pdf = launches[0].args[3];
  EXPECT_EQ(pdf.parent_path(), std::filesystem::temp_directory_path());
  // rfind() with position 0 matches only at the start, so this tests a prefix. The process id in
  // it keeps the files of parallel runs apart.
  EXPECT_EQ(pdf.filename().string().rfind("Cbte_CambiarCobrador-" + std::to_string(::getpid()) + "-", 0), 0u) << pdf;
  EXPECT_EQ(pdf.extension(), ".pdf");
  // The launch has to be waited for because the PDF is temporary: it is already gone when the next
  // check runs, and lp must have finished with it by then.
  EXPECT_TRUE(launches[0].wait);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(field("CLI:ID_CLIENTE"), "3");
  EXPECT_EQ(field("CLI:ID_CLIENTE_EXTERNO"), "EXT-3");
  // Clears the printer chosen above so that it does not carry over into other tests.
  user_.runOnHost([] { classlib::CurrentPrinter::set(""); });
}

// On the "PDF" printer, the one a machine without a printer system has, the
// receipt is a PDF file in the suite's folder, and the person is told where
// before the end of the run.
TEST_F(SellerChangeTest, OnThePdfPrinterTheReceiptIsAFileThePersonIsToldOf) {
  namespace fs = std::filesystem;
  // A folder of this process alone, removed first in case an earlier run left one with the same
  // number.
  const fs::path temp = fs::temp_directory_path() / ("kantova_recibo_" + std::to_string(::getpid()));
  fs::remove_all(temp);
  const char* before = std::getenv("TEMP");
  // The text is copied because setenv() may invalidate the pointer getenv() returned. Afterwards
  // the pointer serves only to tell whether the variable existed.
  const std::string saved = before ? before : "";
  ::setenv("TEMP", temp.c_str(), 1);
  // With no printer name set, the receipt takes the PDF route.
  user_.runOnHost([] { classlib::CurrentPrinter::set(""); });
  const runtime::Long id = addSoldVoucher();
  open(id);
  changeAndAnswer(true);
  user_.expectMessage("El comprobante se guardó en un archivo.||Archivo Generado: Cbte_CambiarCobrador.pdf|"
                      "Carpeta Destino: " +
                      (temp / "QueltoSoft").string() + "/");
  user_.answer("&Aceptar");
  EXPECT_EQ(user_.message().text, "Reporte finalizado con éxito");
  user_.answer("&Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  // The file is written directly, so no program may have been launched.
  EXPECT_TRUE(user_.launches().empty());
  // Every PDF file begins with these four bytes, so reading them shows that a real document was
  // written and not an empty file.
  std::ifstream in(temp / "QueltoSoft" / "Cbte_CambiarCobrador.pdf", std::ios::binary);
  std::string head(4, '\0');
  in.read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
  // A variable that did not exist is removed again rather than set to empty, since the two differ
  // for whoever reads it.
  if (before)
    ::setenv("TEMP", saved.c_str(), 1);
  else
    ::unsetenv("TEMP");
  fs::remove_all(temp);
}

TEST_F(SellerChangeTest, APrintTheSpoolerRefusesIsToldInsteadOfTheSuccess) {
  const runtime::Long id = addSoldVoucher();
  user_.runOnHost([] { classlib::CurrentPrinter::set("Oficina"); });
  // Makes the launched program report exit status 1, the number that appears at the end of the
  // expected message.
  user_.setLaunchStatus(1);
  open(id);
  changeAndAnswer(true);
  const runtime::MessageRequest failed = user_.message();
  EXPECT_EQ(failed.title, "Error");
  EXPECT_EQ(failed.text, "No se pudo imprimir: lp terminó con 1");
  user_.answer("&Aceptar");
  // The call still ends as completed: the printing comes after the change and its failure does not
  // undo it.
  EXPECT_EQ(response(), data::RequestCompleted);
  for (const runtime::MessageRequest& m : user_.messages())
    EXPECT_NE(m.text, "Reporte finalizado con éxito");
  // The change itself was written.
  EXPECT_EQ(sellerOf(id, "Id_Vendedor"), "V01");
  user_.runOnHost([] { classlib::CurrentPrinter::set(""); });
}

TEST_F(SellerChangeTest, TheReceiptPageHoldsTheHeaderAndTheFourDetailLines) {
  using dictionary::CBT;
  // A heading of two lines prints line under line.
  data::GLO.ENCABEZADO_RPT.set("Club Atlético Sur\r\nAv. Mitre 100");
  data::GLO.LOGO_RPT.set("/tmp/logo.png");
  // The page is built from these buffers, so each field it prints is set here, with distinct
  // values for seller and collector so that a swap would show.
  CBT.clear();
  CBT.Id_Cliente = 3;
  CBT.Fecha_D = runtime::dateFromYmd(2026, 11, 10);
  CBT.Destinatario = "Gómez, Ricardo";
  CBT.Id_Vendedor = "V01";
  CBT.Id_Cobrador = "12";
  clients::CLI.Id_Cliente_Externo = "EXT-3";
  data::VEN.DESCRIPCION = "Roberto Sánchez";
  data::VEN2.DESCRIPCION = "Ana Torres";
  // The first argument is the voucher's description and the second the date printed under
  // "Fecha:", separate from the voucher's own date in Fecha_D.
  const classlib::PageModel page = SellerChangeReceipt::page("FA A 0001-00001234", runtime::dateFromYmd(2026, 12, 14));
  std::vector<std::string> texts;
  for (const classlib::PageText& t : page.texts)
    texts.push_back(t.text);
  // Compares content and order together. Dates print day first, so 2026-12-14 appears as
  // 14/12/2026, and the heading's two lines count as two texts.
  EXPECT_EQ(texts, (std::vector<std::string>{"Club Atlético Sur", "Av. Mitre 100", "Fecha:", "14/12/2026",
                                             "COMPROBANTE DE CAMBIO DE COBRADOR/VENDEDOR", "Comprobante:",
                                             "FA A 0001-00001234", "Fecha Cbte.:", "10/11/2026", "Cliente:", "3",
                                             "Gómez, Ricardo", "EXT-3", "Vendedor Asignado:", "V01",
                                             "Roberto Sánchez", "Cobrador Asignado:", "12", "Ana Torres"}));
  ASSERT_EQ(page.images.size(), 1u);
  EXPECT_EQ(page.images[0].file, "/tmp/logo.png");
  EXPECT_EQ(page.boxes.size(), 2u);
  // Every text has to start above the bottom edge of the page, or it would not be printed on it.
  for (const classlib::PageText& t : page.texts)
    EXPECT_LT(t.yMm, page.heightMm);
  // The report globals are shared with other tests, so the heading and logo are emptied again.
  data::GLO.ENCABEZADO_RPT.set("");
  data::GLO.LOGO_RPT.set("");
}

}  // namespace
}  // namespace kantova::vouchers::testing
