#include "dictionary/providers/ProvidersFiles.h"

#include <mutex>

#include "dictionary/providers/ProveedoresRecord.h"
#include "dictionary/providers/ProveedoresTiposRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::pickers {

namespace {

/// The provider type of the carriers, as the demo parameter "Transporte_Id" names it.
constexpr int kCarrierType = 3;

struct ProviderType {
  int id;
  const char* description;
};

constexpr ProviderType kProviderTypes[] = {
    {1, "Mercaderías"}, {2, "Servicios"}, {kCarrierType, "Transporte"}, {4, "Insumos de oficina"}};

struct Provider {
  int id;
  const char* externalCode;
  const char* companyName;
  const char* tradeName;
  const char* phones;
  const char* email;
  const char* country;
  const char* province;
  int town;
  int type;
  const char* vat;
  const char* cuit;
  int active;
};

// Province codes and town numbers are the data library's demo rows
// (Buenos Aires "BA" with La Plata 1 and Bahía Blanca 3, Córdoba "CBA" 4,
// Santa Fe "SF" 6, Mendoza "MZA" 8, the city of Buenos Aires "CAP" 9).
// The VAT categories are the company tables' demo rows: "RI" registered,
// "MT" small taxpayer, "EX" exempt. One carrier is no longer active, one
// provider has no e-mail address and one no town.
constexpr Provider kProviders[] = {
    {1, "DS-001", "Distribuidora del Sur S.A.", "DelSur", "0221 423-5566", "ventas@delsur.com.ar", "ARG", "BA", 1, 1,
     "RI", "30712345679", 1},
    {2, "TC-014", "Transportes Córdoba S.R.L.", "TransCor", "0351 468-2200", "logistica@transcor.com.ar", "ARG", "CBA",
     4, kCarrierType, "RI", "30687654321", 1},
    {3, "ER-220", "Expreso Rosario S.A.", "Expreso Rosario", "0341 455-9010", "", "ARG", "SF", 6, kCarrierType, "RI",
     "30598765432", 1},
    {4, "MSI-07", "Mendoza Servicios Informáticos", "MSI Soporte", "0261 429-7788", "soporte@msi.com.ar", "ARG", "MZA",
     8, 2, "MT", "20284561237", 1},
    {5, "PBA-33", "Papelera Buenos Aires S.A.", "La Papelera", "011 4331-2020", "pedidos@papelerabsas.com.ar", "ARG",
     "CAP", 9, 4, "RI", "30645678901", 1},
    {6, "FP-002", "Fletes Patagonia S.R.L.", "Fletes Patagonia", "0291 452-1133", "fletes@patagonia.com.ar", "ARG",
     "BA", 3, kCarrierType, "RI", "30711122233", 0},
    {7, "GSF-11", "Gráfica Santa Fe", "Imprenta Litoral", "0342 456-3344", "imprenta@litoral.com.ar", "ARG", "SF", 0,
     2, "EX", "27301234565", 1},
    {8, "CM-045", "Cooperativa de Fletes Mar del Plata", "CoopFletes", "0223 495-6070", "coop@fletesmdp.coop", "ARG",
     "BA", 2, kCarrierType, "EX", "33708899001", 1},
};

}  // namespace

void registerProvidersFiles() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const data::FileDecl* file : {&PROVEEDORES_TIPOS, &PROVEEDORES, &PROVEEDORES2})
      data::FileRegistry::add(*file);
  });
}

void loadProvidersDemoData(db::Connection& connection) {
  using db::SqlValue;
  for (const ProviderType& t : kProviderTypes)
    connection.execute("INSERT INTO PROVEEDORES_TIPOS (ID_TIPO_PRO, DESCRIPCION) VALUES (?, ?)",
                       {SqlValue::integer(t.id), SqlValue::text(t.description)});
  for (const Provider& p : kProviders)
    connection.execute(
        "INSERT INTO PROVEEDORES (ID_PROVEEDOR, ID_PROVEEDOR_EXTERNO, RAZON_SOCIAL, NOMBRE_FANTASIA, TELEFONO, EMAIL, "
        "ID_PAIS, ID_PROVINCIA, ID_LOCALIDAD, ID_TIPO_PRO, ID_IVA, CUIT, ACTIVO) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {SqlValue::integer(p.id), SqlValue::text(p.externalCode), SqlValue::text(p.companyName),
         SqlValue::text(p.tradeName), SqlValue::text(p.phones), SqlValue::text(p.email), SqlValue::text(p.country),
         SqlValue::text(p.province), SqlValue::integer(p.town), SqlValue::integer(p.type), SqlValue::text(p.vat),
         SqlValue::text(p.cuit), SqlValue::integer(p.active)});

  // The carrier picker lists the providers of the type this parameter names.
  const db::SqlCell found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                                  {SqlValue::text("Transporte_Id")});
  if (found && *found != "0")
    return;
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
      "VALUES (0, ?, ?, ?, 0, 'INTEGER', ?)",
      {SqlValue::text("Transporte_Id"), SqlValue::text("Proveedores"),
       SqlValue::text("Tipo de proveedor de los transportistas"), SqlValue::integer(kCarrierType)});
}

}  // namespace kantova::pickers
