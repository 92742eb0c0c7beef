#include "dictionary/shell/ToolbarDemo.h"

#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

struct Favourite {
  int control;  ///< The host frame's menu control, as the host numbers it.
  int pos;
  const char* description;
};

// The host numbers its frame menu from -2 downwards in menu order: -3 is
// "Clientes" > "Estados de clientes", -24 "Tablas" > "Geografía" > "Países"
// and -27 "Tablas" > "Tipos de teléfono".
constexpr Favourite kFavourites[] = {
    {-3, 1, "Estados de clientes"},
    {-24, 2, "Países"},
    {-27, 3, "Tipos de teléfono"},
};

// The demo administrator's user id, as the security object gives it.
constexpr int kDemoUser = -1;

}  // namespace

void loadToolbarDemoData(db::Connection& connection) {
  using db::SqlValue;
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {SqlValue::text("Barra_Herra_Usar")});
  if (!found || *found == "0")
    connection.execute(
        "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
        "VALUES (0, ?, ?, ?, 0, 'INTEGER', 1)",
        {SqlValue::text("Barra_Herra_Usar"), SqlValue::text("Sistema"),
         SqlValue::text("Usar la barra de accesos rápidos (1) o no (0)")});
  for (const Favourite& row : kFavourites)
    connection.execute(
        "INSERT INTO BARRAHERR_USUARIOS (Id_Usuario, Sistema, Nro_Control, Pos, Descripcion) VALUES (?, ?, ?, ?, ?)",
        {SqlValue::integer(kDemoUser), SqlValue::text(kDemoSystem), SqlValue::integer(row.control),
         SqlValue::integer(row.pos), SqlValue::text(row.description)});
}

}  // namespace kantova::dictionary
