#include "dictionary/clients/ClientesRecord.h"

#include "dictionary/clients/ClientesEstadosRecord.h"
#include "dictionary/clients/ClientesPromotoresRecord.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "dictionary/clients/EstadosMotivosRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/geography/TabNacionalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/towns/TabCallesRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"

namespace kantova::clients {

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
                {.parent = &CLIENTES, .parentKey = "PORID", .links = {{"Id_Cliente_Grupo", "Id_Cliente"}}}},
};

const data::FileDecl CLIENTES2{
    .name = "CLIENTES2",
    .prefix = "CLI2",
    .table = "CLIENTES",
    .buffer = []() -> data::Record& { return CLI2; },
    .create = data::makeRecord<ClientesRecord>,
    .secondOf = &CLIENTES,
};

const data::FileDecl CLIENTES3{
    .name = "CLIENTES3",
    .prefix = "CLI3",
    .table = "CLIENTES",
    .buffer = []() -> data::Record& { return CLI3; },
    .create = data::makeRecord<ClientesRecord>,
    .secondOf = &CLIENTES,
};

thread_local ClientesRecord CLI{CLIENTES};
thread_local ClientesRecord CLI2{CLIENTES2};
thread_local ClientesRecord CLI3{CLIENTES3};

}  // namespace kantova::clients
