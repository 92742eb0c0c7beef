/*
 * Declares the contract table, the rows it depends on and a second definition of it. Code reaches
 * a row through CONT or CONT2, or through the lambda of a declaration, which returns the same
 * buffer. Both buffers are thread_local, so a row loaded on one thread is not seen on another. The
 * parents are held by address, so the order in which the dictionary's source files are initialised
 * does not matter to this list.
 */
#include "dictionary/contracts/ContratosRecord.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosTiposGruposRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/contracts/ContratosTiposSubgruposRecord.h"
#include "dictionary/people/EmpleadosRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "dictionary/pickers/TabUniTiempoRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"

namespace kantova::dictionary {

// In each link the first name is the contract's column and the second the parent's, which is why
// the spellings can differ, as in Id_Tiempo and ID_TIEMPO. Where a childKey is given, it is a
// contract key that starts with the linked column: PORCLIENTE with Id_Cliente, PORTIP with
// Id_Tipo_Con. The members must keep the order FileDecl declares them in, as designated
// initialisers require.
const data::FileDecl CONTRATOS{
    .name = "CONTRATOS",
    .prefix = "CONT",
    .table = "CONTRATOS",
    .buffer = []() -> data::Record& { return CONT; },
    .create = data::makeRecord<ContratosRecord>,
    // A contract is its client's: the client stays while it has contracts,
    // and so do the contract's type, payment condition and price list.
    .parents = {{.parent = &clients::CLIENTES, .parentKey = "PORID", .childKey = "PORCLIENTE", .links = {{"Id_Cliente", "Id_Cliente"}}},
                {.parent = &CONTRATOS_TIPOS, .parentKey = "PORID", .childKey = "PORTIP", .links = {{"Id_Tipo_Con", "Id_Tipo_Con"}}},
                {.parent = &CBTES_COND_PAGO, .parentKey = "PORID", .links = {{"Id_Cond_Pago", "Id_Cond_Pago"}}},
                {.parent = &PROD_LISTAS_PRECIOS, .parentKey = "PORID",
                 .links = {{"Id_Lista_Precio", "Id_Lista_Precio"}}},
                // Its periodicity, deactivation reason, the voucher type it is
                // billed with, its type's group and subgroup, the teacher in
                // charge and the automatic debit's card, bank and account.
                {.parent = &pickers::TAB_UNI_TIEMPO, .parentKey = "PORUNI_TIEMPO", .links = {{"Id_Tiempo", "ID_TIEMPO"}}},
                {.parent = &pickers::TAB_MOTIVOS_EST, .parentKey = "PORID",
                 .links = {{"Id_Motivo_Est", "ID_MOTIVO_EST"}}},
                {.parent = &CBTES_TIPOS, .parentKey = "PORID", .links = {{"Id_Tipo_Cbte", "Id_Tipo_Cbte"}}},
                {.parent = &CONTRATOS_TIPOS_GRUPOS, .parentKey = "PORID", .links = {{"Id_Grupo_Cont", "Id_Grupo_Cont"}}},
                {.parent = &CONTRATOS_TIPOS_SUBGRUPOS, .parentKey = "PORID",
                 .links = {{"Id_SubGrupo_Cont", "Id_SubGrupo_Cont"}}},
                {.parent = &pickers::EMPLEADOS, .parentKey = "PORID", .links = {{"Id_Empleado", "ID_EMPLEADO"}}},
                {.parent = &VALORES_TARJETAS_CRED, .parentKey = "PORID", .links = {{"Id_Tarjeta", "Id_Tarjeta"}}},
                {.parent = &BANCOS, .parentKey = "PORID", .links = {{"Id_Banco", "Id_Banco"}}},
                {.parent = &BANCOS_CTAS, .parentKey = "PORID", .links = {{"Id_Cta_Banco", "Id_Cta_Banco"}}}},
};

// The lambda above can name CONT before this definition because the header declares it extern.
thread_local ContratosRecord CONT{CONTRATOS};

// The table is the same as that of CONTRATOS, but name, prefix and buffer differ; the parents are
// stated only in the first definition.
const data::FileDecl CONTRATOS2{
    .name = "CONTRATOS2",
    .prefix = "CONT2",
    .table = "CONTRATOS",
    .buffer = []() -> data::Record& { return CONT2; },
    .create = data::makeRecord<ContratosRecord>,
    .secondOf = &CONTRATOS,
};

// Loading a contract here leaves the one in CONT as it was.
thread_local ContratosRecord CONT2{CONTRATOS2};

}  // namespace kantova::dictionary
