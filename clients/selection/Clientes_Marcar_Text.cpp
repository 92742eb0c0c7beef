/*
 * Connects the shared text-marking window to the in-memory tags, by client number and without a
 * transaction, since those two options keep their false defaults.
 */
#include "clients/selection/Clientes_Marcar_Text.h"

#include "clients/selection/ClientTextMarking.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr runtime::Long kClientesMarcarTextClientTags = 400;

// The in-memory set cannot refuse a mark.
const TextMarkingStore kClientesMarcarTextStore{
    .procedure = "Clientes:Marcar:Text",
    .formatText = "Formato: una linea por cada codigo de cliente.",
    .mark = [](runtime::Long client) -> runtime::Byte {
      // The 0 returned after this call is what makes run count the line and go on.
      data::SETTAG_PTRM(kClientesMarcarTextClientTags, client);
      return 0;
    },
    .unmark = [](runtime::Long client) -> runtime::Byte {
      data::CLRTAG_PTRM(kClientesMarcarTextClientTags, client);
      return 0;
    },
};

}  // namespace

void Clientes_Marcar_Text() { runTextMarking(kClientesMarcarTextStore, clientTextMarkingWindow()); }

const runtime::WindowDescription& clientTextMarkingWindow() {
  // Built on the first call and kept, so the reference returned stays valid for later runs.
  static const runtime::WindowDescription window = textMarkingWindow(kClientesMarcarTextStore, "P1$WINDOW");
  return window;
}

}  // namespace kantova::clients
