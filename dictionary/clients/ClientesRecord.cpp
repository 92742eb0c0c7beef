/*
 * Ties the client table to the rest of the dictionary and supplies its buffers. CLIENTES carries
 * the links from a client's codes to the tables that own them, while CLIENTES2 and CLIENTES3 name
 * the same table and refer back to it through secondOf, with no links of their own. Each
 * declaration hands out its buffer through a function, and each buffer is built from its
 * declaration, so the two refer to each other. The function returns the buffer of the calling
 * thread, so a reference obtained in one thread must not be kept beyond that thread's life.
 */
#include "dictionary/clients/ClientesRecord.h"

#include "dictionary/clients/ClientesEstadosRecord.h"
#include "dictionary/clients/ClientesPromotoresRecord.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "dictionary/clients/EstadosMotivosRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/accounting/CentroCostosRecord.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/company/ArArbaCotTipoDomicilioNroRecord.h"
#include "dictionary/company/DepFisicosRecord.h"
#include "dictionary/company/DepLogicosRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/geography/TabNacionalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/pickers/TabPuertosRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/providers/ProveedoresRecord.h"
#include "dictionary/towns/TabCallesRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "dictionary/treasury/ConceptosRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesCondVtasRecord.h"

namespace kantova::clients {

// In each link the first name is the client's field and the second the parent's, as in Id_Pais_Cob
// against Id_Pais. A link with several pairs matches them together: country AR, province B and
// town 7 name the one row with those three values, not every town 7. Where childKey is given, it
// is a key of ClientesRecord that begins with the linked fields in the same order. All these names
// are plain text, so a field or key renamed in the header must be renamed here too. The links to
// CLIENTES itself need only its address, which is already valid inside its own initialiser.
const data::FileDecl CLIENTES{
    .name = "CLIENTES",
    .prefix = "CLI",
    .table = "CLIENTES",
    .buffer = []() -> data::Record& { return CLI; },
    .create = data::makeRecord<ClientesRecord>,
    // Every code a client carries names a row of its table, so that the row
    // is neither deleted nor re-coded while a client carries it. A town is
    // named with its province and country, as the client holds all three:
    // a town moved to another province while clients live in it would leave
    // their province wrong. A holder or group holder is a client too: one
    // with members stays until its members leave it.
    .parents = {{.parent = &data::TAB_PAISES, .parentKey = "PorId", .links = {{"Id_Pais", "Id_Pais"}}},
                {.parent = &data::TAB_PROVINCIAS,
                 .parentKey = "PorPais_Id",
                 .links = {{"Id_Pais", "Id_Pais"}, {"Id_Provincia", "Id_Provincia"}}},
                {.parent = &data::TAB_LOCALIDADES,
                 .parentKey = "PorPais_Prov_Id",
                 .childKey = "PORPAIS_PROV_LOC_ID",
                 .links = {{"Id_Pais", "Id_Pais"}, {"Id_Provincia", "Id_Provincia"}, {"Id_Localidad", "Id_Localidad"}}},
                {.parent = &data::TAB_PAISES, .parentKey = "PorId", .links = {{"Id_Pais_Cob", "Id_Pais"}}},
                {.parent = &data::TAB_PROVINCIAS,
                 .parentKey = "PorPais_Id",
                 .links = {{"Id_Pais_Cob", "Id_Pais"}, {"Id_Provincia_Cob", "Id_Provincia"}}},
                {.parent = &data::TAB_LOCALIDADES,
                 .parentKey = "PorPais_Prov_Id",
                 .links = {{"Id_Pais_Cob", "Id_Pais"},
                           {"Id_Provincia_Cob", "Id_Provincia"},
                           {"Id_Localidad_Cob", "Id_Localidad"}}},
                {.parent = &pickers::TAB_CALLES, .parentKey = "PORCALLE", .links = {{"Id_Calle", "ID_CALLE"}}},
                {.parent = &data::TAB_ZONAS, .parentKey = "PORZONA", .childKey = "PORZONA",
                 .links = {{"Id_Zona", "ID_ZONA"}}},
                {.parent = &pickers::TAB_NACIONALIDADES, .parentKey = "PorId",
                 .links = {{"Id_Nacionalidad", "Id_Pais"}}},
                {.parent = &CLIENTES_TIPOS, .parentKey = "PORID", .childKey = "PORTIPO",
                 .links = {{"Id_Tipo_Cli", "ID_TIPO_CLI"}}},
                {.parent = &CLIENTES_ESTADOS, .parentKey = "PORCODIGO", .childKey = "PORESTADO_ID",
                 .links = {{"Id_Estado_Cliente", "ID_ESTADO_CLIENTE"}}},
                {.parent = &company::IVA_FILE, .parentKey = "PORID", .links = {{"Id_Iva", "ID_IVA"}}},
                {.parent = &dictionary::CBTES_COND_PAGO, .parentKey = "PORID", .childKey = "PORCOND_PAGO_CLIENTE",
                 .links = {{"Id_Cond_Pago", "Id_Cond_Pago"}}},
                {.parent = &data::VENDEDORES, .parentKey = "PORVENDEDOR", .childKey = "PORVENDEDOR_CLIENTE",
                 .links = {{"Id_Vendedor", "ID_VENDEDOR"}}},
                {.parent = &pickers::DOCUMENTOS_TIPOS, .parentKey = "PORID", .links = {{"Id_Tipo_Doc", "ID_TIPO_DOC"}}},
                {.parent = &CLIENTES_RELACIONES, .parentKey = "PORID", .links = {{"Id_Cli_Relac", "ID_CLI_RELAC"}}},
                {.parent = &ESTADOS_MOTIVOS, .parentKey = "PORID",
                 .links = {{"Id_Motivo_Est", "ID_MOTIVO_ESTADO"}}},
                {.parent = &CLIENTES_PROMOTORES, .parentKey = "PORID", .childKey = "PORPROMRAZ",
                 .links = {{"Id_Promotor", "Id_Promotor"}}},
                {.parent = &dictionary::PROD_LISTAS_PRECIOS, .parentKey = "PORID", .childKey = "PORLISTARAZON",
                 .links = {{"Id_Lista_Precio", "Id_Lista_Precio"}}},
                {.parent = &dictionary::BANCOS, .parentKey = "PORID", .childKey = "PORBANCO",
                 .links = {{"Id_Banco", "Id_Banco"}}},
                {.parent = &CLIENTES, .parentKey = "PORID", .links = {{"Id_Cliente_Ref", "Id_Cliente"}}},
                {.parent = &CLIENTES, .parentKey = "PORID", .links = {{"Id_Cliente_Grupo", "Id_Cliente"}}},
                // The commercial, accounting and collection codes: the carrier
                // (a provider), the port, the special price list, the sale
                // condition, the business unit, the bank account, the sales
                // accounts (by their alias), the cash concept, the cost centre,
                // the depots (the logical one within its physical one), the
                // collector (a seller), the card of the automatic debit and the
                // tax-office address type.
                {.parent = &pickers::PROVEEDORES, .parentKey = "PORID", .links = {{"Id_Transporte", "ID_PROVEEDOR"}}},
                {.parent = &pickers::TAB_PUERTOS, .parentKey = "PORID", .links = {{"Id_Puerto", "ID_PUERTO"}}},
                {.parent = &dictionary::PROD_LISTAS_PRECIOS, .parentKey = "PORID",
                 .links = {{"Id_Precio_Especial", "Id_Lista_Precio"}}},
                {.parent = &dictionary::CBTES_COND_VTAS, .parentKey = "PORID", .links = {{"Id_Cond_Vta", "Id_Cond_Vta"}}},
                {.parent = &company::EMPRESAS_UNID_NEGOCIOS, .parentKey = "PorId",
                 .links = {{"Id_Unid_Negocio", "Id_Unid_Negocio"}}},
                {.parent = &dictionary::BANCOS_CTAS, .parentKey = "PORID", .links = {{"Id_Cta_Banco", "Id_Cta_Banco"}}},
                {.parent = &dictionary::PLAN_CTAS_CUENTAS_CONTABLES, .parentKey = "PORALIAS",
                 .links = {{"Id_Alias_Cta_Cont_Venta", "ID_ALIAS"}}},
                {.parent = &dictionary::PLAN_CTAS_CUENTAS_CONTABLES2, .parentKey = "PORALIAS",
                 .links = {{"Id_Alias_Cta_Cont_Venta_Dol", "ID_ALIAS"}}},
                {.parent = &dictionary::CONCEPTOS, .parentKey = "PORID", .links = {{"Id_Concepto", "Id_Concepto"}}},
                {.parent = &dictionary::CENTRO_COSTOS, .parentKey = "PORID", .childKey = "PORCC",
                 .links = {{"Id_Centro_Costo", "ID_CENTRO_COSTO"}}},
                {.parent = &company::DEP_FISICOS, .parentKey = "PORID", .links = {{"Id_Dep_Fisico", "ID_DEPOSITO_FISICO"}}},
                {.parent = &company::DEP_LOGICOS, .parentKey = "PORID",
                 .links = {{"Id_Dep_Fisico", "ID_DEPOSITO_FISICO"}, {"Id_Dep_Logico", "ID_DEPOSITO_LOG"}}},
                {.parent = &data::VENDEDORES2, .parentKey = "PORVENDEDOR", .childKey = "PORCOB",
                 .links = {{"Id_Cobrador", "ID_VENDEDOR"}}},
                {.parent = &dictionary::VALORES_TARJETAS_CRED, .parentKey = "PORID", .links = {{"Id_Tarjeta", "Id_Tarjeta"}}},
                {.parent = &company::AR_ARBA_COT_TIPO_DOMICILIO_NRO, .parentKey = "PorId",
                 .links = {{"Id_AR_ARBA_COT_Tipo_Dom_Nro", "Id_AR_ARBA_COT_Tipo_Dom_Nro"}}}},
};

// Same table and record class as CLIENTES, but its own name, prefix and buffer. Reading client 20
// into CLI2 leaves client 10 in CLI as it was, since the two are separate objects. No parents are
// listed here: the links are written once, in CLIENTES, to which secondOf leads.
const data::FileDecl CLIENTES2{
    .name = "CLIENTES2",
    .prefix = "CLI2",
    .table = "CLIENTES",
    .buffer = []() -> data::Record& { return CLI2; },
    .create = data::makeRecord<ClientesRecord>,
    .secondOf = &CLIENTES,
};

// secondOf names CLIENTES and not CLIENTES2, so both extra definitions hang directly from the main
// one instead of forming a chain. Each of the three declarations spells out the table name, so a
// change to it has to be made in all of them.
const data::FileDecl CLIENTES3{
    .name = "CLIENTES3",
    .prefix = "CLI3",
    .table = "CLIENTES",
    .buffer = []() -> data::Record& { return CLI3; },
    .create = data::makeRecord<ClientesRecord>,
    .secondOf = &CLIENTES,
};

// The buffer function of CLIENTES can return this object although it is defined later, because the
// header has already declared it. The function touches it only when called, so setting up CLIENTES
// does not construct CLI; each thread that uses CLI gets its own.
thread_local ClientesRecord CLI{CLIENTES};
// The argument must be CLIENTES2: the three buffers have one type, so passing another declaration
// would still compile and would tie CLI2 to the wrong one.
thread_local ClientesRecord CLI2{CLIENTES2};
// The pairing has to agree in both directions: CLIENTES3 returns CLI3, and CLI3 is built from
// CLIENTES3. A further definition needs both halves, and an extern declaration of each in the
// header.
thread_local ClientesRecord CLI3{CLIENTES3};

}  // namespace kantova::clients
