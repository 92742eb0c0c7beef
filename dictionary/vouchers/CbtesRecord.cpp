/*
 * Places the voucher header in the data dictionary and ties it to the files whose codes it
 * carries. The first declaration holds all the parent links; two more open the same table with
 * buffers of their own and serve as further views of it. Each thread has its own three buffers, so
 * several vouchers can be held at once without threads sharing rows.
 */
#include "dictionary/vouchers/CbtesRecord.h"

#include "dictionary/accounting/CentroCostosRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/EmpresasSucRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/providers/ProveedoresRecord.h"
#include "dictionary/treasury/ValoresMonedasRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesCondVtasRecord.h"
#include "dictionary/vouchers/CbtesEstadosRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"

namespace kantova::dictionary {

// In each link the voucher's field comes first and the parent's second, as in Id_Trans_Origen to
// Id_Trans, and names may differ in case, as in Id_Iva to ID_IVA. Where one file is named by two
// or three fields, each field uses a different declaration: client, holder and carrier go to
// CLIENTES, CLIENTES2 and CLIENTES3, so their rows do not overwrite each other. A childKey is
// given for client, contract and carrier only.
const data::FileDecl CBTES{
    .name = "CBTES",
    .prefix = "CBT",
    .table = "CBTES",
    .buffer = []() -> data::Record& { return CBT; },
    .create = data::makeRecord<CbtesRecord>,
    // A client with vouchers stays, and keeps its number, while they name it;
    // so do the voucher's type, payment condition and seller.
    .parents = {{.parent = &clients::CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLIENTE",
                 .links = {{"Id_Cliente", "Id_Cliente"}}},
                {.parent = &CBTES_TIPOS, .parentKey = "PORID", .links = {{"Id_Tipo_Cbte", "Id_Tipo_Cbte"}}},
                {.parent = &CBTES_COND_PAGO, .parentKey = "PORID", .links = {{"Id_Cond_Pago", "Id_Cond_Pago"}}},
                {.parent = &data::VENDEDORES, .parentKey = "PORVENDEDOR", .links = {{"Id_Vendedor", "ID_VENDEDOR"}}},
                // The contract it bills, the voucher it comes from, the holder
                // it was billed through, the carrier (a client) that delivers
                // it, and the rest of the codes of its header: collector, sale
                // condition, price list, currency, VAT category, business
                // unit, provider, product, cost centre, branch and state.
                {.parent = &CONTRATOS, .parentKey = "PORID", .childKey = "PORCONTRATO",
                 .links = {{"Id_Contrato", "Id_Contrato"}}},
                {.parent = &CBTES2, .parentKey = "PORCOD", .links = {{"Id_Trans_Origen", "Id_Trans"}}},
                {.parent = &clients::CLIENTES2, .parentKey = "PORID", .links = {{"Id_Cliente_Ref", "Id_Cliente"}}},
                {.parent = &clients::CLIENTES3, .parentKey = "PORID", .childKey = "PORTRANSPORTISTA",
                 .links = {{"Id_Transportista", "Id_Cliente"}}},
                {.parent = &data::VENDEDORES2, .parentKey = "PORVENDEDOR", .links = {{"Id_Cobrador", "ID_VENDEDOR"}}},
                {.parent = &CBTES_COND_VTAS, .parentKey = "PORID", .links = {{"Id_Cond_Vta", "Id_Cond_Vta"}}},
                {.parent = &PROD_LISTAS_PRECIOS, .parentKey = "PORID", .links = {{"Id_Lista", "Id_Lista_Precio"}}},
                {.parent = &VALORES_MONEDAS, .parentKey = "PORID", .links = {{"Id_Moneda", "Id_Moneda"}}},
                {.parent = &company::IVA_FILE, .parentKey = "PORID", .links = {{"Id_Iva", "ID_IVA"}}},
                {.parent = &company::EMPRESAS_UNID_NEGOCIOS, .parentKey = "PorId",
                 .links = {{"Id_Unid_Negocio", "Id_Unid_Negocio"}}},
                {.parent = &pickers::PROVEEDORES, .parentKey = "PORID", .links = {{"Id_Proveedor", "ID_PROVEEDOR"}}},
                {.parent = &PRODUCTOS, .parentKey = "PORID", .links = {{"Id_Producto", "Id_Producto"}}},
                {.parent = &CENTRO_COSTOS, .parentKey = "PORID", .links = {{"Id_Centro_Costo", "ID_CENTRO_COSTO"}}},
                {.parent = &company::EMPRESAS_SUC, .parentKey = "PorId", .links = {{"Id_Sucursal", "Id_Sucursal"}}},
                {.parent = &CBTES_ESTADOS, .parentKey = "PORID", .links = {{"Id_Estado_Cbte", "Id_Estado_Cbte"}}}},
};

// Serves as the parent of CBTES for the voucher of origin. Both rows lie in the same table, so the
// origin needs this second buffer; read into CBT, it would replace the voucher that names it.
const data::FileDecl CBTES2{
    .name = "CBTES2",
    .prefix = "CBT2",
    .table = "CBTES",
    .buffer = []() -> data::Record& { return CBT2; },
    .create = data::makeRecord<CbtesRecord>,
    .secondOf = &CBTES,
};

// A third view of the vouchers; like CBTES2 it lists no parents of its own and refers to CBTES
// through secondOf.
const data::FileDecl CBTES3{
    .name = "CBTES3",
    .prefix = "CBT3",
    .table = "CBTES",
    .buffer = []() -> data::Record& { return CBT3; },
    .create = data::makeRecord<CbtesRecord>,
    .secondOf = &CBTES,
};

// Each buffer is built with its own declaration, and that declaration's lambda returns the same
// buffer; the pairs must match, or code going through the declaration would work on another
// voucher's row.
thread_local CbtesRecord CBT{CBTES};
thread_local CbtesRecord CBT2{CBTES2};
thread_local CbtesRecord CBT3{CBTES3};

}  // namespace kantova::dictionary
