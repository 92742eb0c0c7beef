#pragma once

#include <string>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// "Prod_Familias_Horarios:ElegirConTag" (export
/// PROD_FAMILIAS_HORARIOS:ELEGIRCONTAG@FsbOl): marks, in the tag set of kind
/// 704, the weekly timetable slots a contract item attends. With a product
/// the list holds the slots of its family that apply to it; with only a
/// family, that family's; with neither, every active slot. A product whose
/// family takes no slots is refused before the window shows. The set is left
/// as the user's marks made it; the response is completed on "&Continuar".
void Prod_Familias_Horarios_ElegirConTag(const std::string& product, runtime::Long family = 0);
extern const runtime::Lazy<pickers::PickerDescription> kProdFamiliasHorariosElegirConTag;

/// The name of a slot's weekday (0 Sunday to 6 Saturday); empty for any
/// other value.
std::string weekdayName(runtime::Long day);

/// The list's SQL condition: the base condition and the typed description
/// joined with " and " only when both exist. The description is one "?"
/// mark, bound by the caller to "%text%".
std::string slotCondition(const std::string& base, bool withDescription);

}  // namespace kantova::contracts
