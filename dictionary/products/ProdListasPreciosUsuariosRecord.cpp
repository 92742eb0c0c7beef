/*
 * Declares the users-per-list table as a child of PROD_LISTAS_PRECIOS, with PROLPU as its
 * per-thread buffer.
 */
#include "dictionary/products/ProdListasPreciosUsuariosRecord.h"

#include "dictionary/products/ProdListasPreciosRecord.h"

namespace kantova::dictionary {

// The link joins on Id_Lista_Precio alone, the leading part of PORLISTAUSUARIO; both key names
// must match those given in the record classes.
const data::FileDecl PROD_LISTAS_PRECIOS_USUARIOS{
    .name = "PROD_LISTAS_PRECIOS_USUARIOS",
    .prefix = "PROLPU",
    .table = "PROD_LISTAS_PRECIOS_USUARIOS",
    .buffer = []() -> data::Record& { return PROLPU; },
    .create = data::makeRecord<ProdListasPreciosUsuariosRecord>,
    .parents = {{.parent = &PROD_LISTAS_PRECIOS,
                 .parentKey = "PORID",
                 .childKey = "PORLISTAUSUARIO",
                 .links = {{"Id_Lista_Precio", "Id_Lista_Precio"}}}},
};

thread_local ProdListasPreciosUsuariosRecord PROLPU{PROD_LISTAS_PRECIOS_USUARIOS};

}  // namespace kantova::dictionary
