#include "dictionary/products/ProductosRecord.h"

#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProdPresentRecord.h"
#include "dictionary/providers/ProveedoresRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"

namespace kantova::dictionary {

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
                {.parent = &pickers::PROVEEDORES, .parentKey = "PORID", .links = {{"Id_Proveedor", "ID_PROVEEDOR"}}}},
};

const data::FileDecl PRODUCTOS2{
    .name = "PRODUCTOS2",
    .prefix = "PRO2",
    .table = "PRODUCTOS",
    .buffer = []() -> data::Record& { return PRO2; },
    .create = data::makeRecord<ProductosRecord>,
    .secondOf = &PRODUCTOS,
};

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

thread_local ProductosRecord PRO{PRODUCTOS};
thread_local ProductosRecord PRO2{PRODUCTOS2};
thread_local ProductosRecord PROD3{PRODUCTOS3};
thread_local ProductosRecord PRO4{PRODUCTOS4};

}  // namespace kantova::dictionary
