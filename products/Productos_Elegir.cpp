/*
 * Maps the four product choices, which take no arguments, onto one shared picker by index 0 to 3.
 */
#include "products/Productos_Elegir.h"

#include "products/ProductPicker.h"

namespace kantova::products {

void Productos_Elegir() { runProductPicker(0); }
void Productos2_Elegir() { runProductPicker(1); }
void Productos3_Elegir() { runProductPicker(2); }
void Productos4_Elegir() { runProductPicker(3); }

}  // namespace kantova::products
