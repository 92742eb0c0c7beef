#include "platform/data/lib/ClientServices.h"

#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/Services.h"

namespace kantova::data {

void CLIENTE_VERIFLISTANEGRA(runtime::Long /*client*/) {}

void CLIENTE_PORTAL(std::string_view /*client*/) {
  runtime::message("El Portal de Autogestión no está disponible en esta instalación.", "Portal de Autogestión",
                   runtime::MessageIcon::Information);
}

}  // namespace kantova::data
