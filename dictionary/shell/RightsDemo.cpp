#include "dictionary/shell/RightsDemo.h"

#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

namespace {

// The profiles of the demo (Seg_Grupos): 1 "Administrador", 2 "Oficina"
// (user 2, the operator), 3 "Recepción" (user 3, the cashier of La Plata).
constexpr int kRightsDemoAdministration = 1;
constexpr int kRightsDemoBackOffice = 2;
constexpr int kRightsDemoFrontDesk = 3;

struct RightsDemoRow {
  long right;
  const char* what;
  bool backOffice;
  bool frontDesk;
};

// Every right the code asks the security object for, and who holds it. The
// administration holds them all; the back office all but the configuration;
// the front desk what its day needs: its clients' towns, and adding,
// changing and ending their contracts (a member is deactivated only once
// his membership contract is ended).
constexpr RightsDemoRow kRightsDemoRows[] = {
    {2, "Localidades: agregar y cambiar", true, true},
    {4, "Países: agregar, cambiar y borrar", true, false},
    {6, "Provincias: agregar y cambiar", true, false},
    {269, "Barra de herramientas: reportes especiales", true, false},
    {278, "Contratos del Cliente: agregar, cambiar y borrar", true, true},
    {630, "Contratos: autorizar a un cliente con deuda", true, false},
    {data::SSEC::SecurityClass::ConfigurationRight,
     "Configuración: personalizar ventanas y reportes para todos o por grupo", false, false},
};

}  // namespace

void loadRightsDemoData(db::Connection& connection) {
  using db::SqlValue;
  auto grant = [&](int profile, long right) {
    connection.execute("INSERT INTO SEG_DERECHOS (Tipo, Id_Titular, Id_Derecho) VALUES ('G', ?, ?)",
                       {SqlValue::integer(profile), SqlValue::integer(right)});
  };
  for (const RightsDemoRow& right : kRightsDemoRows) {
    grant(kRightsDemoAdministration, right.right);
    if (right.backOffice)
      grant(kRightsDemoBackOffice, right.right);
    if (right.frontDesk)
      grant(kRightsDemoFrontDesk, right.right);
  }
}

}  // namespace kantova::dictionary
