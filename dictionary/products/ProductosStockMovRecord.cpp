/*
 * Declares table PRODUCTOS_STOCK_MOV for ProductosStockMovRecord, with PSTK as the movement row
 * that each thread reads or fills on its own.
 */
#include "dictionary/products/ProductosStockMovRecord.h"

namespace kantova::dictionary {

const data::FileDecl PRODUCTOS_STOCK_MOV{
    .name = "PRODUCTOS_STOCK_MOV",
    .prefix = "PSTK",
    .table = "PRODUCTOS_STOCK_MOV",
    .buffer = []() -> data::Record& { return PSTK; },
    .create = data::makeRecord<ProductosStockMovRecord>,
};

thread_local ProductosStockMovRecord PSTK{PRODUCTOS_STOCK_MOV};

}  // namespace kantova::dictionary
