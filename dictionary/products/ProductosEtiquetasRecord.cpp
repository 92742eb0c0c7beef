/*
 * Declares table PRODUCTOS_ETIQUETAS for ProductosEtiquetasRecord; code that asks the declaration
 * for its buffer gets the PETIQ of its own thread.
 */
#include "dictionary/products/ProductosEtiquetasRecord.h"

namespace kantova::dictionary {

const data::FileDecl PRODUCTOS_ETIQUETAS{
    .name = "PRODUCTOS_ETIQUETAS",
    .prefix = "PETIQ",
    .table = "PRODUCTOS_ETIQUETAS",
    .buffer = []() -> data::Record& { return PETIQ; },
    .create = data::makeRecord<ProductosEtiquetasRecord>,
};

thread_local ProductosEtiquetasRecord PETIQ{PRODUCTOS_ETIQUETAS};

}  // namespace kantova::dictionary
