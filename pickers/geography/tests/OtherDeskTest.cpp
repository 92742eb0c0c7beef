#include <algorithm>
#include <string>
#include <vector>

#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/geography/Tab_Zonas.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kOtherDeskChanged = "Registro modificado por otra estación";

// The demo's zones and countries, put back before each case.
constexpr const char* kOtherDeskDemoRows[] = {
    "UPDATE OR INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ('N', 'Norte', '') MATCHING (ID_ZONA)",
    "UPDATE OR INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ('S', 'Sur', '') MATCHING (ID_ZONA)",
    "UPDATE OR INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ('C', 'Centro', '') MATCHING (ID_ZONA)",
    ("UPDATE OR INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ('CS', 'Centro Sur', 'C') "
     "MATCHING (ID_ZONA)"),
    "UPDATE OR INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ('O', 'Oeste', '') MATCHING (ID_ZONA)",
    "UPDATE OR INSERT INTO TAB_PAISES (ID_PAIS, DESCRIPCION) VALUES ('ARG', 'Argentina') MATCHING (ID_PAIS)",
    "UPDATE OR INSERT INTO TAB_PAISES (ID_PAIS, DESCRIPCION) VALUES ('URU', 'Uruguay') MATCHING (ID_PAIS)",
    "UPDATE OR INSERT INTO TAB_PAISES (ID_PAIS, DESCRIPCION) VALUES ('BRA', 'Brasil') MATCHING (ID_PAIS)",
    "UPDATE OR INSERT INTO TAB_PAISES (ID_PAIS, DESCRIPCION) VALUES ('CHI', 'Chile') MATCHING (ID_PAIS)",
    "UPDATE OR INSERT INTO TAB_PAISES (ID_PAIS, DESCRIPCION) VALUES ('PAR', 'Paraguay') MATCHING (ID_PAIS)",
};

// Every zone and country as stored: code and description.
Rows otherDeskStoredRows() {
  Rows rows;
  for (const char* sql : {"SELECT 'Z', TRIM(ID_ZONA), TRIM(DESCRIPCION) FROM TAB_ZONAS ORDER BY 2",
                          "SELECT 'P', TRIM(ID_PAIS), TRIM(DESCRIPCION) FROM TAB_PAISES ORDER BY 2"}) {
    db::QueryResult result = db::ThreadConnection::get().query(sql);
    for (const db::SqlRow& row : result.rows)
      rows.push_back(row[0].value_or("") + " " + row[1].value_or("") + " " + row[2].value_or(""));
  }
  return rows;
}

// A person acts on a row that another desk deleted or renamed after the list
// was read (the statement between the two stands for the other desk): the
// action is refused in the file manager's words, nothing is written, the
// list is read again, and the picker stays open without a choice.
TEST_F(PickerTest, AnActionOnARowAnotherDeskChangedIsRefused) {
  const struct {
    const char* caption;
    void (*picker)();
    const char* tab;
    const char* code;       ///< The code of the row acted on (list column 1).
    const char* otherDesk;  ///< What the other desk does meanwhile.
    const char* button;
    const char* gone;       ///< What the list no longer shows in column 2 once read again.
    const char* close;
  } cases[] = {
      {"Zonas", Tab_Zonas, "Por Código de Zona", "O", "DELETE FROM TAB_ZONAS WHERE ID_ZONA = 'O'", "&Borrar",
       "Oeste", "Salir"},
      {"Zonas", Tab_Zonas, "Por Código de Zona", "O", "DELETE FROM TAB_ZONAS WHERE ID_ZONA = 'O'", "&Cambiar",
       "Oeste", "Salir"},
      {"Zonas", Tab_Zonas, "Por Código de Zona", "O", "DELETE FROM TAB_ZONAS WHERE ID_ZONA = 'O'", "&Elegir",
       "Oeste", "Salir"},
      {"Zonas", Tab_Zonas, "Por Descripción", "O", "UPDATE TAB_ZONAS SET DESCRIPCION = 'Poniente' WHERE ID_ZONA = 'O'",
       "&Borrar", "Oeste", "Salir"},
      {"Zonas", Tab_Zonas, "Por Descripción", "O", "UPDATE TAB_ZONAS SET DESCRIPCION = 'Poniente' WHERE ID_ZONA = 'O'",
       "&Cambiar", "Oeste", "Salir"},
      // Renamed without leaving its place in the list, it is still refused:
      // the row the person saw is not the one stored.
      {"Zonas", Tab_Zonas, "Por Código de Zona", "O", "UPDATE TAB_ZONAS SET DESCRIPCION = 'Oeste Lejano' WHERE ID_ZONA = 'O'",
       "&Elegir", "Oeste", "Salir"},
      {"Elegir un Pais", Tab_Paises_Elegir, "Por Descripción", "CHI", "DELETE FROM TAB_PAISES WHERE ID_PAIS = 'CHI'",
       "&Borrar", "Chile", "&Cancelar"},
      {"Elegir un Pais", Tab_Paises_Elegir, "Por Descripción", "CHI", "DELETE FROM TAB_PAISES WHERE ID_PAIS = 'CHI'",
       "&Cambiar", "Chile", "&Cancelar"},
      {"Elegir un Pais", Tab_Paises_Elegir, "Por Descripción", "CHI", "DELETE FROM TAB_PAISES WHERE ID_PAIS = 'CHI'",
       "&Elegir", "Chile", "&Cancelar"},
      {"Elegir un Pais", Tab_Paises_Elegir, "Por Código", "CHI",
       "UPDATE TAB_PAISES SET DESCRIPCION = 'República de Chile' WHERE ID_PAIS = 'CHI'", "&Elegir", "Chile",
       "&Cancelar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " / " + c.tab + " / " + c.otherDesk + " / " + c.button);
    for (const char* sql : kOtherDeskDemoRows)
      db::ThreadConnection::get().execute(sql);
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.caption);
    user_.tab(c.tab);
    const Rows codes = column(1);
    const auto row = std::find(codes.begin(), codes.end(), c.code);
    ASSERT_NE(row, codes.end());
    user_.row(static_cast<int>(row - codes.begin()) + 1);
    const std::size_t shown = user_.messages().size();

    db::ThreadConnection::get().execute(c.otherDesk);
    const Rows stored = otherDeskStoredRows();
    user_.press(c.button);

    const runtime::MessageRequest refused = user_.message();
    EXPECT_EQ(refused.text, kOtherDeskChanged);
    user_.answer("OK");
    EXPECT_EQ(user_.messages().size(), shown + 1);
    EXPECT_EQ(user_.current().find("?EIP_1"), nullptr) << "no row is opened for editing";
    EXPECT_EQ(otherDeskStoredRows(), stored) << "nothing is written";
    const Rows names = column(2);
    EXPECT_EQ(std::find(names.begin(), names.end(), c.gone), names.end()) << "the list is read again";
    user_.press(c.close);
    EXPECT_EQ(response(), data::RequestCancelled) << "nothing is chosen";
  }
  for (const char* sql : kOtherDeskDemoRows)
    db::ThreadConnection::get().execute(sql);
}

}  // namespace
}  // namespace kantova::pickers::testing
