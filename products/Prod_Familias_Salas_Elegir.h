#pragma once

#include <string>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::products {

/// "Prod_Familias_Salas:Elegir" (export PROD_FAMILIAS_SALAS:ELEGIR@Flsb):
/// chooses the room of family `family` in which product `product` takes
/// place. It lists the active rooms whose PFSAL:Id_Familia holds the family
/// number written in decimal ('9201' for 9201); unless the family's
/// Flag_Todas_Salas is set, only the rooms Prod_Salas links to the product,
/// whose code is cut to 14 characters first and reaches the statement as a
/// bound value. The family row read at opening stays in the PROFAM buffer
/// (cleared but for the number when there is none). "&Elegir" leaves the
/// room in the PFSAL buffer and answers completed, whatever the request;
/// "Cancelar" answers cancelled, whatever the request. Neither argument is
/// written back.
void Prod_Familias_Salas_Elegir(runtime::Long family, std::string product);
extern const runtime::Lazy<pickers::PickerDescription> kProdFamiliasSalasElegir;

}  // namespace kantova::products
