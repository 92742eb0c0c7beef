#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/frame/XParametrosRecord.h"
#include "dictionary/products/ProductosCompRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/vouchers/CbtesLotesRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "products/PriceFormulaExports.h"
#include "products/Precio_Formulador.h"
#include "products/tests/ProductFixture.h"

namespace kantova::products::testing {
namespace {

constexpr const char* kPriceFormulaTestCaption = "Editor de Fórmulas";

// The client picker as the editor calls it by name: it leaves client 3 (a
// holder with two dependants and two active adherents) in the buffer.
std::string clientPickerStandIn(const runtime::ExportArgs&) {
  // The key field has to be set before the fetch, which looks the record up through `PORID` with
  // the value in the buffer.
  clients::CLI.Id_Cliente = 3;
  data::FileManager::of(clients::CLIENTES).tryFetch(clients::CLI.PORID);
  // The picker reports its outcome through the global response rather than its return value, which
  // stays empty.
  data::GlobalResponse = data::RequestCompleted;
  return {};
}

// Adds to the product fixture a replaceable export table and helpers that open the editor, read
// its lists and answer its check message. List rows and columns are numbered from 1 in these
// helpers.
class PriceFormulaTest : public ProductTest {
protected:
  void SetUp() override {
    ProductTest::SetUp();
    table_ = runtime::ExportTable();
    table_.add("CLIENTES:ELEGIR@F", clientPickerStandIn);
    // The table is handed over by address, so it must stay alive and in place until TearDown
    // withdraws it.
    runtime::DynamicCall::setOwnTable(&table_);
  }
  void TearDown() override {
    // Withdrawn before the base teardown and before the fixture is destroyed; otherwise the
    // pointer would outlive `table_`.
    runtime::DynamicCall::setOwnTable(nullptr);
    ProductTest::TearDown();
  }

  // Opens the editor on thread 1 over `formula`, cut by the caller to `size`.
  void edit(std::string formula, std::size_t size = kFormulaLength) {
    // Kept in the member, not the parameter: the editor works on this string after edit() has
    // returned, when its own locals are gone. That is also why `size` is captured by value.
    formula_ = std::move(formula);
    callWith(0, [this, size] { Precio_Formulador(formula_, size); });
    user_.waitWindow(kPriceFormulaTestCaption);
  }
  // The caller's string once the editor has returned.
  std::string returned() {
    // Called for its effect on timing, with the value dropped: `formula_` must not be read while
    // the editor could still write to it.
    response();
    return formula_;
  }
  std::vector<std::string> listColumn(const char* list, int column) {
    std::vector<std::string> cells;
    // Rows count from 1, so the last one is rows(list) itself; an empty list gives an empty
    // vector.
    for (int row = 1; row <= user_.rows(list); ++row)
      cells.push_back(user_.cell(row, column, list));
    return cells;
  }
  static bool sortedAsTheListSorts(const std::vector<std::string>& texts) {
    // Order is judged by `compareText`, not by the bytes of std::string, since accents and case
    // may fall differently there. Equal neighbours pass.
    return std::is_sorted(texts.begin(), texts.end(),
                          [](const std::string& a, const std::string& b) { return runtime::compareText(a, b) < 0; });
  }
  // Chooses the table whose name is `name` in the table list.
  void chooseTable(const std::string& name) {
    const std::vector<std::string> tables = listColumn("?TABLAS", 1);
    const auto found = std::find(tables.begin(), tables.end(), name);
    // A fatal assertion in a helper leaves only the helper: the calling test goes on with the
    // table selected before.
    ASSERT_NE(found, tables.end()) << name;
    // Turns a zero-based position into a row: "Globales" is fourth in the list, so 3 + 1 selects
    // row 4.
    user_.row(static_cast<int>(found - tables.begin()) + 1, "?TABLAS");
  }
  // The row of the function list whose template begins with `start`.
  int functionRow(const std::string& start) {
    const std::vector<std::string> functions = listColumn("?FUNCIONES", 1);
    // rfind with position 0 can match only at the start of the text, so "Sql(" finds the template
    // that begins with it and not one that merely contains it.
    for (std::size_t i = 0; i < functions.size(); ++i)
      if (functions[i].rfind(start, 0) == 0)
        return static_cast<int>(i) + 1;
    // Records the failure without stopping, then falls back to row 1 so that the caller still has
    // a row number to use.
    ADD_FAILURE() << "no function " << start;
    return 1;
  }
  // Checks the formula and answers the message; gives its text and title.
  std::pair<std::string, std::string> check() {
    user_.press("&Verificar Sintaxis");
    // Copied before the answer, because the text and title are still needed once the box has gone.
    const runtime::MessageRequest box = user_.message();
    user_.answer(box.buttons.front());
    return {box.text, box.title};
  }

  // Installed by address in SetUp and withdrawn in TearDown.
  runtime::ExportTable table_;
  // The caller's string: passed to the editor, and read back through returned().
  std::string formula_;
};

TEST_F(PriceFormulaTest, TheListsAreLoadedSortedAndEachTableListsItsRecordsLabels) {
  edit("");
  const std::vector<std::string> functions = listColumn("?FUNCIONES", 1);
  // The expected size is fixed, so adding or removing a function in the editor means changing this
  // number too.
  EXPECT_EQ(functions.size(), 27u);
  EXPECT_TRUE(sortedAsTheListSorts(functions));
  EXPECT_NE(std::find(functions.begin(), functions.end(), "Si( expresion_lógica , valor_verdadero, valor_falso)"),
            functions.end());
  EXPECT_EQ(user_.cell(functionRow("Sql("), 2, "?FUNCIONES"), "Ejecuta una sentencia sql.");
  EXPECT_EQ(user_.cell(functionRow("Cant_PersonasRef("), 2, "?FUNCIONES"), "Cantidad de Clientes que Referencia")
      << "this editor's own wording";

  const std::vector<std::string> tables = listColumn("?TABLAS", 1);
  EXPECT_EQ(tables, (std::vector<std::string>{"Cbtes_Lotes", "Clientes", "Comprobantes", "Globales", "Productos",
                                              "Productos_Comp", "xParametros"}));
  EXPECT_EQ(user_.cell(4, 2, "?TABLAS"), "Variables Globales");
  EXPECT_EQ(user_.cell(1, 2, "?TABLAS"), "Lotes de Comprobantes.");
  // "Cbtes_Lotes" sorts first, so its field count is expected before any table has been chosen.
  EXPECT_EQ(user_.rows("?CAMPOS"), static_cast<int>(dictionary::CBTES_LOTES.buffer().fields().size()))
      << "the first table's fields show at opening";

  const struct {
    const char* table;
    const data::FileDecl* file;
  } cases[] = {
      {"Comprobantes", &dictionary::CBTES},       {"Clientes", &clients::CLIENTES},
      {"Productos", &dictionary::PRODUCTOS},      {"Productos_Comp", &dictionary::PRODUCTOS_COMP},
      {"xParametros", &frame::XPARAMETROS},       {"Cbtes_Lotes", &dictionary::CBTES_LOTES},
  };
  // "Globales" is missing from these cases because it has no record declaration to compare with;
  // it is checked on its own after the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    chooseTable(c.table);
    const std::vector<std::string> fields = listColumn("?CAMPOS", 1);
    std::vector<std::string> labels;
    for (const data::Field* field : c.file->buffer().fields())
      labels.push_back(field->label());
    EXPECT_EQ(fields.size(), labels.size());
    EXPECT_TRUE(sortedAsTheListSorts(fields));
    // Both sides are put in plain byte order before comparing, since the list follows
    // `compareText` and the labels come in the record's field order. Repeated labels still have to
    // match in number.
    std::sort(labels.begin(), labels.end());
    std::vector<std::string> shown = fields;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, labels);
    EXPECT_EQ(user_.cell(1, 2, "?CAMPOS"), "");
  }
  chooseTable("Globales");
  EXPECT_EQ(listColumn("?CAMPOS", 1), std::vector<std::string>{"GLO:Usuario_Actual"});
  EXPECT_EQ(user_.cell(1, 2, "?CAMPOS"), "Usuario Actual del Sistema");
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// A piece goes in at the caret as a blank and the piece padded to its
// list's width: 101 characters for a function, 36 for a field.
TEST_F(PriceFormulaTest, InsertingAddsTheBlankAndThePaddedPieceAtTheCaret) {
  edit("PRE + POST");
  // Position 5 of "PRE + POST" is the plus sign, and the piece goes in before it: "PRE " stays on
  // the left and "+ POST" on the right.
  user_.caret("?LOC:DETALLE", 5);
  user_.row(functionRow("Si("), "?FUNCIONES");
  user_.press("Aplicar Función");
  // One blank and 100 padded characters make the 101 that the final length counts.
  const std::string function = " " + runtime::pad("Si( expresion_lógica , valor_verdadero, valor_falso)", 100);
  EXPECT_EQ(user_.clipboard(), function) << "the clipboard keeps the piece";
  EXPECT_EQ(traced("LOC:Pos: "), std::vector<std::string>{"LOC:Pos: 5"});

  chooseTable("Globales");
  // Moving the caret to the start puts the field ahead of everything, so the function inserted
  // earlier is not split.
  user_.caret("?LOC:DETALLE", 1);
  user_.row(1, "?CAMPOS");
  user_.choose("?CAMPOS");  // a double click presses "Aplicar Campo"
  const std::string field = " " + runtime::pad("GLO:Usuario_Actual", 35);
  user_.press("&Aceptar");
  const std::string result = returned();
  EXPECT_EQ(result, field + "PRE " + function + "+ POST");
  // The length is counted in characters, 10 + 101 + 36 = 147; a byte count would come out higher
  // in UTF-8 because of the "ó" in the template.
  EXPECT_EQ(runtime::textLength(result), 10 + 101 + 36);
}

TEST_F(PriceFormulaTest, NothingIsInsertedWithoutARowSelected) {
  edit("1 + 1");
  user_.press("Aplicar Función");
  user_.press("Aplicar Campo");
  user_.press("&Aceptar");
  EXPECT_EQ(returned(), "1 + 1");
  // The position trace is written on insertion, so its absence shows that neither button got as
  // far as inserting.
  EXPECT_TRUE(traced("LOC:Pos: ").empty());
}

TEST_F(PriceFormulaTest, AcceptHandsTheTextBackExactlyAndCutOnlyAccepts) {
  // Cut at 10000 characters, this keeps the 9990 ones, the " + " and the first seven twos.
  const std::string longText = std::string(9990, '1') + " + 2222222222222";
  const struct {
    const char* what;
    std::string given;
    // The caller's own limit applies on top of the editor's: with 4, "123456789" comes back as
    // "1234".
    std::size_t callerSize;
    const char* action;  // the button pressed, or "Escape" to close the window
    std::string expected;
  } cases[] = {
      {"blanks kept", "  1 + 2  ", kFormulaLength, "&Aceptar", "  1 + 2  "},
      {"empty", "", kFormulaLength, "&Aceptar", ""},
      {"over 10000 characters", longText, kFormulaLength, "&Aceptar", longText.substr(0, 10000)},
      {"a smaller caller", "123456789", 4, "&Aceptar", "1234"},
      {"cancel", "  1 + 2  ", kFormulaLength, "&Cancelar", "  1 + 2  "},
      {"closed by its frame", "3 * 4", kFormulaLength, "Escape", "3 * 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    edit(c.given, c.callerSize);
    // Wrapped in a std::string so that the text is compared and not the two pointers.
    if (std::string(c.action) == "Escape")
      user_.key("Escape");
    else
      user_.press(c.action);
    EXPECT_EQ(returned(), c.expected);
  }
  // What was typed reaches the caller only through "&Aceptar".
  edit("viejo");
  user_.type("?LOC:DETALLE", "nuevo");
  user_.press("&Cancelar");
  EXPECT_EQ(returned(), "viejo");
  // returned() has already collected the response; asking again still gives the answer of the same
  // call.
  EXPECT_EQ(response(), data::RequestCancelled);
  edit("viejo");
  user_.type("?LOC:DETALLE", "Si(1 >, 2");  // accepted unchecked
  user_.press("&Aceptar");
  EXPECT_EQ(returned(), "Si(1 >, 2");
  EXPECT_EQ(response(), data::RequestCompleted);
}

TEST_F(PriceFormulaTest, TheExportChangesTheCallersStringOnlyOnAccept) {
  runtime::ExportTable exports;
  // A local table is filled and its entry called directly, so this goes through the registered
  // wrapper instead of edit().
  registerPriceFormulaExports(exports);
  const runtime::ExportEntry* entry = exports.find("PRECIO:FORMULADOR@FRsc");
  ASSERT_NE(entry, nullptr);
  for (const char* button : {"&Aceptar", "&Cancelar"}) {
    // Filled by the lambda through a reference, so it must outlive the call and be read only after
    // response().
    std::string answer;
    callWith(0, [&] { answer = entry->function({"1 + 1"}); });
    user_.waitWindow(kPriceFormulaTestCaption);
    user_.type("?LOC:DETALLE", "2 * 3");
    user_.press(button);
    response();
    const std::string expected = std::string(button) == "&Aceptar" ? "2 * 3" : "1 + 1";
    // The answer holds two parts: an empty one, then the string argument as the call left it.
    EXPECT_EQ(runtime::exportAnswerParts(answer), (std::vector<std::string>{"", expected})) << button;
  }
}

TEST_F(PriceFormulaTest, TheCheckTellsTheValueOrTheError) {
  const std::string ok = "Sintaxis correcta. |Resultado provisorio: ";
  // A date result shows as its plain day number, so the expected text is the number for 1 March
  // 2026.
  const std::string today = std::to_string(runtime::dateFromYmd(2026, 3, 1));
  const struct {
    std::string formula;
    std::string text;  // for an error, how the text begins
    std::string title;
    std::string sound;
  } cases[] = {
      {"2 * 3", ok + "6", "Éxito en al comprobación", "asterisk"},
      // a value beyond 32 characters shows its first 32
      {"ALL('xy', 40)", ok + "xyxyxyxyxyxyxyxyxyxyxyxyxyxyxyxy", "Éxito en al comprobación", "asterisk"},
      {"CBT:Fecha_D", ok + today, "Éxito en al comprobación", "asterisk"},  // the voucher date is today
      {"Si(GLO:Usuario_Actual = -1, 'todos', 'uno')", ok + "todos", "Éxito en al comprobación", "asterisk"},
      {"2 *", "Sintaxis erronea. ", "Error", "exclamation"},
      {"NO_EXISTE + 1", "Sintaxis erronea. ", "Error", "exclamation"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    edit(c.formula);
    const auto [text, title] = check();
    // The evaluator's wording is not fixed here: an error needs the known beginning and something
    // after it, while a success must match in full.
    if (c.title == "Error")
      EXPECT_TRUE(text.rfind(c.text, 0) == 0 && text.size() > c.text.size()) << "the evaluator's text follows: " << text;
    else
      EXPECT_EQ(text, c.text);
    EXPECT_EQ(title, c.title);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(user_.sounds().empty());
    EXPECT_EQ(user_.sounds().back(), c.sound);
    EXPECT_EQ(user_.current().caption, kPriceFormulaTestCaption) << "the window stays open";
    // The check leaves the editor open, so it is closed here before the next case opens another.
    user_.press("&Cancelar");
    response();
  }
}

TEST_F(PriceFormulaTest, TheSuccessBoxShowsTheAcceptIcon) {
  edit("1");
  user_.press("&Verificar Sintaxis");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.iconName, "~Aceptar.ico");
  user_.answer(box.buttons.front());
  user_.press("&Cancelar");
  response();
}

// The chosen client is the test client of the next check; its dependants
// and adherents are counted from the database.
TEST_F(PriceFormulaTest, TheClientChosenIsTheOneChecked) {
  edit("Cant_PersonasRef(TODAY()) & '/' & Cant_Adherentes(TODAY()) & '/' & Cant_Personas(TODAY()) & '/' & "
       "CLIP(CLI:Razon_Social)");
  user_.press("&Elegir Cliente");
  EXPECT_EQ(check().first, "Sintaxis correcta. |Resultado provisorio: 2/2/4/Gómez Ricardo");
  user_.press("&Cancelar");
  response();
}

// A check never changes data: a formula's statement that writes, defines,
// drops, commits or rolls back is refused and the check says the formula is
// wrong; the database is as it was, and a formula that reads still checks.
TEST_F(PriceFormulaTest, ACheckNeverChangesData) {
  db::Connection& connection = db::ThreadConnection::get();
  // Folds into one string what the formulas below try to change: the product rows, one
  // description, the component rows, the number of tables and the columns of PRODUCTOS.
  // Concatenating a NULL gives NULL in SQL, so if QUOTE-01 disappears the whole state reads as ""
  // and no longer equals the earlier one.
  const std::string state =
      "SELECT (SELECT COUNT(*) FROM PRODUCTOS) || '/' || (SELECT Descripcion_Detallada FROM PRODUCTOS WHERE "
      "Id_Producto = 'QUOTE-01') || '/' || (SELECT COUNT(*) FROM PRODUCTOS_COMP) || '/' || (SELECT COUNT(*) FROM "
      "RDB$RELATIONS) || '/' || (SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PRODUCTOS') "
      "FROM RDB$DATABASE";
  const std::string before = connection.queryValue(state, {}, {.native = true}).value_or("");
  const std::string refused = "Sintaxis erronea. ";
  // Quotes are doubled inside a formula's string. The first two cases join two statements, so a
  // write followed by a commit, or one that comes after a harmless read, is tried as well. The
  // last case reads only and must succeed.
  const struct {
    std::string formula;
    std::string result;  // how the check's message begins
  } cases[] = {
      {"Sql('DELETE FROM PRODUCTOS WHERE Id_Producto = ''QUOTE-01''') + Sql('COMMIT')", refused},
      {"Sql('SELECT 1 FROM RDB$DATABASE') & Sql('UPDATE PRODUCTOS SET Descripcion_Detallada = ''X''')", refused},
      {"Sql('INSERT INTO PRODUCTOS (Id_Producto, Activo) VALUES (''NUEVO-01'', 1)')", refused},
      {"Sql('COMMIT')", refused},
      {"Sql('ROLLBACK')", refused},
      {"Sql('CREATE TABLE FORMULA_NUEVA (A INTEGER)')", refused},
      {"Sql('DROP TABLE PRODUCTOS_COMP')", refused},
      {"Sql('ALTER TABLE PRODUCTOS DROP Descripcion_Detallada')", refused},
      {"Sql('EXECUTE BLOCK AS BEGIN DELETE FROM PRODUCTOS; END')", refused},
      {"Sql('SELECT COUNT(*) FROM PRODUCTOS WHERE Id_Producto = ''QUOTE-01''')",
       "Sintaxis correcta. |Resultado provisorio: 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    edit(c.formula);
    const auto [text, title] = check();
    EXPECT_EQ(text.rfind(c.result, 0), 0u) << text;
    user_.press("&Cancelar");
    response();
    // Compared after every case rather than once at the end, so a change is reported under the
    // formula that caused it.
    EXPECT_EQ(connection.queryValue(state, {}, {.native = true}).value_or(""), before);
  }
}

}  // namespace
}  // namespace kantova::products::testing
