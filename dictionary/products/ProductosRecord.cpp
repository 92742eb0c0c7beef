/*
 * Declares the product table four times over and links it to the tables its codes point to. Only
 * the first declaration, PRODUCTOS, carries the parent links; the other three refer back to it
 * through `secondOf`. Each declaration hands out a different per-thread buffer, so a thread can
 * keep four products loaded, for example a variant in PRO and its parent in PRO2.
 */
#include "dictionary/products/ProductosRecord.h"

#include "dictionary/accounting/CentroCostosRecord.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/company/ImpInternosRecord.h"
#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProdUnidMedidasRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/products/ProdPresentRecord.h"
#include "dictionary/providers/ProveedoresRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"

namespace kantova::dictionary {

// Each link pairs a product field, written first, with the parent's field, and `parentKey` names
// the parent's key to look it up by. The parents are stored as addresses, so PRODUCTOS2 can be
// named here although it is defined further down. The four account links share one parent and key
// and differ only in the product's alias field.
const data::FileDecl PRODUCTOS{
    .name = "PRODUCTOS",
    .prefix = "PRO",
    .table = "PRODUCTOS",
    .buffer = []() -> data::Record& { return PRO; },
    .create = data::makeRecord<ProductosRecord>,
    // The VAT rate the product is sold at, its family, presentation and
    // provider.
    .parents = {{.parent = &company::PRODUCTOS_TASAIVA, .parentKey = "PORID", .links = {{"Id_Iva", "ID_IVA"}}},
                {.parent = &PROD_FAMILIAS, .parentKey = "PORID", .links = {{"Id_Familia", "Id_Familia"}}},
                {.parent = &PROD_PRESENT, .parentKey = "PORID", .links = {{"Id_Present", "Id_Present"}}},
                {.parent = &pickers::PROVEEDORES, .parentKey = "PORID", .links = {{"Id_Proveedor", "ID_PROVEEDOR"}}},
                // Its parent product, internal tax, unit of measure, business
                // unit, payment condition, cost centre and the accounts it
                // posts to (by their alias).
                {.parent = &PRODUCTOS2, .parentKey = "PORID", .links = {{"Id_Producto_Padre", "Id_Producto"}}},
                {.parent = &company::IMP_INTERNOS, .parentKey = "PORIMP_INTERNOS",
                 .links = {{"Id_Imp_Internos", "ID_IMP_INTERNO"}}},
                {.parent = &PROD_UNID_MEDIDAS, .parentKey = "PORID", .links = {{"Id_Unidad_Medida", "Id_Unidad_Medida"}}},
                {.parent = &company::EMPRESAS_UNID_NEGOCIOS, .parentKey = "PorId",
                 .links = {{"Id_Unid_Negocio", "Id_Unid_Negocio"}}},
                {.parent = &CBTES_COND_PAGO, .parentKey = "PORID", .links = {{"Id_Cond_Pago", "Id_Cond_Pago"}}},
                {.parent = &CENTRO_COSTOS, .parentKey = "PORID", .links = {{"Id_Centro_Costo", "ID_CENTRO_COSTO"}}},
                {.parent = &PLAN_CTAS_CUENTAS_CONTABLES, .parentKey = "PORALIAS",
                 .links = {{"Id_Alias_Cta_Cont", "ID_ALIAS"}}},
                {.parent = &PLAN_CTAS_CUENTAS_CONTABLES, .parentKey = "PORALIAS",
                 .links = {{"Id_Alias_Cta_Cont_Adel", "ID_ALIAS"}}},
                {.parent = &PLAN_CTAS_CUENTAS_CONTABLES, .parentKey = "PORALIAS",
                 .links = {{"Id_Alias_Cta_Deudor", "ID_ALIAS"}}},
                {.parent = &PLAN_CTAS_CUENTAS_CONTABLES, .parentKey = "PORALIAS",
                 .links = {{"Id_Alias_Cta_Deudor_Prod", "ID_ALIAS"}}}},
};

// Serves as the parent side of the Id_Producto_Padre link above: were PRODUCTOS its own parent,
// reading the parent product would overwrite the child in PRO.
const data::FileDecl PRODUCTOS2{
    .name = "PRODUCTOS2",
    .prefix = "PRO2",
    .table = "PRODUCTOS",
    .buffer = []() -> data::Record& { return PRO2; },
    .create = data::makeRecord<ProductosRecord>,
    .secondOf = &PRODUCTOS,
};

// The prefix is PROD3, not PRO3, so labels and code must use that spelling for this buffer.
const data::FileDecl PRODUCTOS3{
    .name = "PRODUCTOS3",
    .prefix = "PROD3",
    .table = "PRODUCTOS",
    .buffer = []() -> data::Record& { return PROD3; },
    .create = data::makeRecord<ProductosRecord>,
    .secondOf = &PRODUCTOS,
};

const data::FileDecl PRODUCTOS4{
    .name = "PRODUCTOS4",
    .prefix = "PRO4",
    .table = "PRODUCTOS",
    .buffer = []() -> data::Record& { return PRO4; },
    .create = data::makeRecord<ProductosRecord>,
    .secondOf = &PRODUCTOS,
};

// Each record is built on the declaration whose `buffer` returns it; the two must stay paired when
// a further definition is added.
thread_local ProductosRecord PRO{PRODUCTOS};
thread_local ProductosRecord PRO2{PRODUCTOS2};
thread_local ProductosRecord PROD3{PRODUCTOS3};
thread_local ProductosRecord PRO4{PRODUCTOS4};

}  // namespace kantova::dictionary
