#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "library/tests/DemoDatabase.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/data/lib/Validators.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/TestDatabase.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"

namespace kantova {
namespace {

using testing::demoDatabase;

// The column of a file's table that stores the field of that name.
const data::ColumnLayout& columnOf(const data::FileDecl& file, const char* field) {
  const data::FileDecl& main = file.mainDefinition();
  const std::unique_ptr<data::Record> record = main.create(main);
  const data::Field* found = record->field(field);
  if (found == nullptr)
    throw std::logic_error(std::string(main.name) + " has no field " + field);
  const data::TableLayout& layout = data::TableLayout::of(main);
  return layout.columns().at(static_cast<std::size_t>(layout.columnOfField(found->index())));
}

// Rows the demo keeps on purpose with a parent that is gone, as a migrated
// database may hold them: the street and depot pickers show how such a row
// lists (its parent's description empty). Nothing else may lead nowhere.
const struct {
  const char* table;
  const char* codes;
} kKeptOrphans[] = {
    {"TAB_CALLES", "ARG, BA, 999"},  // "Camino Viejo", of a town no longer listed
    {"DEP_LOGICOS", "009"}, // "Depósito dado de baja"
};

bool keptOrphan(const char* table, const std::string& codes) {
  for (const auto& kept : kKeptOrphans)
    if (std::string(kept.table) == table && codes == kept.codes)
      return true;
  return false;
}

// Every relation the dictionary declares holds over the demo rows: a row
// that names a parent (a code not blank, a number not 0) names one that
// exists. A newcomer's first session walks these codes through the forms
// and billing, which stop on a code that leads nowhere.
TEST(DemoRelationsTest, EveryCodeADemoRowNamesExists) {
  db::Connection connection = demoDatabase();
  int walked = 0;
  for (const data::FileDecl* child : data::FileRegistry::all()) {
    if (child->secondOf != nullptr || !child->hasTable)
      continue;
    for (const data::RelationDecl& relation : child->parents) {
      if (relation.links.empty())
        continue;
      const data::FileDecl& parent = relation.parent->mainDefinition();
      std::string named;
      std::string matched;
      std::string shown;
      for (const auto& [childField, parentField] : relation.links) {
        const data::ColumnLayout& own = columnOf(*child, childField);
        const std::string c = "C." + db::Dialect::firebirdColumn(own.name);
        const std::string p = "P." + db::Dialect::firebirdColumn(columnOf(parent, parentField).name);
        named += " AND " + c + " IS NOT NULL AND " +
                 (own.type.kind == db::ColumnType::Kind::Text ? "TRIM(" + c + ") <> ''" : c + " <> 0");
        matched += (matched.empty() ? "" : " AND ") + p + " = " + c;
        shown += (shown.empty() ? "" : " || ', ' || ") + std::string("CAST(") + c + " AS VARCHAR(60))";
      }
      const std::string statement = "SELECT FIRST 20 " + shown + " FROM " + child->table + " C WHERE 1 = 1" + named +
                                    " AND NOT EXISTS (SELECT 1 FROM " + parent.table + " P WHERE " + matched + ")";
      const db::QueryResult orphans = connection.query(statement, {}, {.native = true});
      std::string codes;
      for (const db::SqlRow& row : orphans.rows) {
        const std::string named = row.empty() || !row[0] ? std::string() : *row[0];
        if (!keptOrphan(child->table, named))
          codes += " [" + named + "]";
      }
      EXPECT_EQ(codes, "") << child->table << " names rows of " << parent.table << " that do not exist";
      ++walked;
    }
  }
  EXPECT_GT(walked, 40) << "the relations were not walked";
}

// Every active demo contract can be billed: its client exists and names a
// VAT category and a payment condition that exist, which billing reads
// before anything else.
TEST(DemoRelationsTest, EveryActiveDemoContractCanBeBilled) {
  db::Connection connection = demoDatabase();
  const db::QueryResult unbillable = connection.query(
      "SELECT CAST(C.Id_Contrato AS VARCHAR(20)) FROM CONTRATOS C LEFT JOIN CLIENTES K ON K.Id_Cliente = C.Id_Cliente "
      "WHERE C.Activo = 1 AND (K.Id_Cliente IS NULL OR "
      "NOT EXISTS (SELECT 1 FROM IVA I WHERE I.ID_IVA = K.Id_Iva) OR "
      "NOT EXISTS (SELECT 1 FROM CBTES_COND_PAGO P WHERE P.Id_Cond_Pago = K.Id_Cond_Pago)) ORDER BY C.Id_Contrato",
      {}, {.native = true});
  std::string contracts;
  for (const db::SqlRow& row : unbillable.rows)
    contracts += " " + (row.empty() || !row[0] ? std::string() : *row[0]);
  EXPECT_TRUE(unbillable.rows.empty()) << "contracts whose client lacks what billing reads:" << contracts;
}

// Every demo client belongs to the business unit of an active branch, so
// the client pickers at that branch list it; every voucher type carries a
// business unit, so a client's sales history at that unit lists its
// vouchers. Rows without a unit show at no unit's desk.
TEST(DemoRelationsTest, EveryDemoClientAndVoucherTypeBelongsToABusinessUnit) {
  db::Connection connection = demoDatabase();
  const struct {
    const char* rows;
    const char* units;
  } cases[] = {
      {"SELECT CAST(Id_Cliente AS VARCHAR(20)), Id_Unid_Negocio FROM CLIENTES",
       "SELECT Id_Unid_Negocio FROM EMPRESAS_SUC WHERE Activo = 1"},
      {"SELECT Id_Tipo_Cbte, Id_Unid_Negocio FROM CBTES_TIPOS",
       "SELECT Id_Unid_Negocio FROM EMPRESAS_UNID_NEGOCIOS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const db::QueryResult stray = connection.query(std::string("SELECT R.* FROM (") + c.rows +
                                                       ") R (Code, Unit) WHERE R.Unit IS NULL OR " +
                                                       "R.Unit NOT IN (" + c.units + ") ORDER BY 1",
                                                   {}, {.native = true});
    std::string rows;
    for (const db::SqlRow& row : stray.rows)
      rows += " " + (row.empty() || !row[0] ? std::string() : *row[0]);
    EXPECT_EQ(rows, "") << "rows of no business unit a desk works in";
  }
}

// Every demo client's CUIT passes the check the client form makes before a
// save, so that a person who changes only a phone of any demo client can
// save it.
TEST(DemoRelationsTest, EveryDemoClientPassesTheFormsChecks) {
  db::Connection connection = demoDatabase();
  const db::QueryResult clients = connection.query(
      "SELECT CAST(Id_Cliente AS VARCHAR(20)), Cuit FROM CLIENTES WHERE TRIM(COALESCE(Cuit, '')) <> '' "
      "ORDER BY Id_Cliente",
      {}, {.native = true});
  std::string refused;
  for (const db::SqlRow& row : clients.rows) {
    const std::string cuit = row.size() > 1 && row[1] ? *row[1] : std::string();
    if (data::CUIT_VALIDAR(cuit) != cuit)
      refused += " " + (row[0] ? *row[0] : std::string()) + " (" + cuit + ")";
  }
  EXPECT_GT(clients.rows.size(), 30u) << "the demo clients carry no CUIT";
  EXPECT_EQ(refused, "") << "demo clients whose CUIT the client form refuses";
  // Nor does a save stop to ask about another client's CUIT.
  const db::QueryResult shared = connection.query(
      "SELECT Cuit FROM CLIENTES WHERE TRIM(COALESCE(Cuit, '')) <> '' GROUP BY Cuit HAVING COUNT(*) > 1", {},
      {.native = true});
  std::string twice;
  for (const db::SqlRow& row : shared.rows)
    twice += " " + (row.empty() || !row[0] ? std::string() : *row[0]);
  EXPECT_EQ(twice, "") << "CUITs of more than one demo client";

  // The client form shows a mobile number through "@P+xxxxxxxxxxxxxxxPB":
  // a longer one is drawn as "#" marks.
  const runtime::Picture mobile("@P+xxxxxxxxxxxxxxxPB");
  const db::QueryResult mobiles = connection.query(
      "SELECT CAST(Id_Cliente AS VARCHAR(20)), Tel_Movil FROM CLIENTES WHERE TRIM(COALESCE(Tel_Movil, '')) <> ''",
      {}, {.native = true});
  std::string cut;
  for (const db::SqlRow& row : mobiles.rows) {
    const std::string number = row.size() > 1 && row[1] ? *row[1] : std::string();
    if (mobile.format(runtime::Value(number)).find('#') != std::string::npos)
      cut += " " + (row[0] ? *row[0] : std::string()) + " (" + number + ")";
  }
  EXPECT_EQ(cut, "") << "demo clients whose mobile the client form cannot show";

  // Nor does the save stop on an e-mail address the form refuses.
  const db::QueryResult mails = connection.query(
      "SELECT CAST(Id_Cliente AS VARCHAR(20)), Email, Email_Cob, Email_Web FROM CLIENTES", {}, {.native = true});
  std::string badMail;
  for (const db::SqlRow& row : mails.rows)
    for (std::size_t i = 1; i < row.size(); ++i)
      if (row[i] && data::EMAILS_VALIDAR(*row[i], 0) != 0)
        badMail += " " + (row[0] ? *row[0] : std::string()) + " (" + *row[i] + ")";
  EXPECT_EQ(badMail, "") << "demo clients whose e-mail the client form refuses";

  // A client whose payment condition asks for a card carries one: its code,
  // bank, number and expiry, all of which the form asks for.
  const db::QueryResult cards = connection.query(
      "SELECT CAST(C.Id_Cliente AS VARCHAR(20)), C.Id_Tarjeta, C.Tar_Nro, "
      "CASE WHEN C.Id_Banco <> 0 AND C.Tar_Fecha_Vence_D IS NOT NULL THEN 'S' ELSE 'N' END "
      "FROM CLIENTES C JOIN CBTES_COND_PAGO P ON P.Id_Cond_Pago = C.Id_Cond_Pago WHERE P.Flag_Tarjeta <> 0",
      {}, {.native = true});
  std::string cardless;
  for (const db::SqlRow& row : cards.rows) {
    const std::string card = row[1] ? *row[1] : std::string();
    const std::string number = row[2] ? *row[2] : std::string();
    if (card.find_first_not_of(' ') == std::string::npos || number.find_first_not_of(' ') == std::string::npos ||
        !row[3] || !row[3]->starts_with("S"))
      cardless += " " + (row[0] ? *row[0] : std::string());
  }
  EXPECT_EQ(cardless, "") << "demo clients paying by card without their card";
}

}  // namespace
}  // namespace kantova
