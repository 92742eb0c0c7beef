#include "platform/data/lib/ProductReservations.h"
#include "platform/data/lib/EngineFailure.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::data {

namespace {

using runtime::ControlKind;

// The date as the runtime's day number.
std::int32_t dayOf(const std::string& iso) {
  int year = 0, month = 0, day = 0;
  if (std::sscanf(iso.c_str(), "%d-%d-%d", &year, &month, &day) != 3)
    return 0;
  return runtime::dateFromYmd(year, month, day);
}

}  // namespace

const runtime::WindowDescription& productReservationsDescription() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$DATOS",
      .name = "P3$RESERVAS",
      .caption = "Pedidos Pendientes",
      .procedure = "PRODUCTOS_RESERVAS",
      .at = {0, 0, 330, 160},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?Reservas",
           .at = {.height = 120},
           .format = "48L(2)|~Fecha~C(0)@d6@30L(2)|~Dep.~C(0)@s3@30L(2)|~Ubic.~C(0)@s3@"
                     "60R(2)|~Cantidad~C(0)@n-17.2@120L(2)|~Comprobante~C(0)@s30@"},
          {.kind = ControlKind::Button, .use = "?Cerrar", .text = "&Cerrar", .icon = "Cancelar.ico"},
      }};
  return window;
}

void PRODUCTOS_RESERVAS() {
  const Field* code = FileRegistry::findField("PRO:Id_Producto");
  PRODUCTOS_RESERVAS(code ? code->text() : std::string());
}

void PRODUCTOS_RESERVAS(std::string_view product) {
  const std::string code(runtime::clip(product));
  runtime::Queue rows({{"Fecha", runtime::QueueFieldKind::Number},
                       {"Deposito", runtime::QueueFieldKind::Text},
                       {"Ubicacion", runtime::QueueFieldKind::Text},
                       {"Cantidad", runtime::QueueFieldKind::Number},
                       {"Comprobante", runtime::QueueFieldKind::Text}});
  std::string caption = "Pedidos Pendientes - " + code;
  try {
    const db::QueryResult result = db::ThreadConnection::get().query(
        "SELECT Fecha, Id_Deposito_Fisico, Id_Deposito_Log, Cantidad, Comprobante FROM PRODUCTOS_STOCK_MOV "
        "WHERE Id_Producto = ? AND Tipo = 'P' ORDER BY Fecha DESC, Id_Movimiento DESC",
        {db::SqlValue::text(code)});
    for (const db::SqlRow& row : result.rows) {
      rows.assign(0, runtime::Value(dayOf(row[0].value_or(""))));
      rows.assign(1, runtime::Value(row[1].value_or("")));
      rows.assign(2, runtime::Value(row[2].value_or("")));
      rows.assign(3, runtime::Value(runtime::Decimal::fromText(row[3].value_or("0"))));
      rows.assign(4, runtime::Value(row[4].value_or("")));
      rows.add();
    }
  } catch (const std::exception& error) {
    // The caption says so; the engine's text goes to the trace.
    traceEngineFailure("No se pudieron leer los pedidos.", error.what());
    caption += " - No se pudieron leer los pedidos";
  }
  runtime::Window window(productReservationsDescription());
  window.setCaption(caption);
  runtime::bindRows(window, "?Reservas", rows);
  const int close = window.control("?Cerrar").number();
  window.run([&](const runtime::Event& event) {
    if (event.code == runtime::EventCode::Accepted && event.control == close)
      window.close();
  });
}

}  // namespace kantova::data
