#include "clients/selection/Clientes_Marcar_Text.h"

#include "clients/selection/ClientTextMarking.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr runtime::Long kClientTags = 400;

// The in-memory set cannot refuse a mark.
const TextMarkingStore kStore{
    .procedure = "Clientes:Marcar:Text",
    .formatText = "Formato: una linea por cada codigo de cliente.",
    .mark = [](runtime::Long client) -> runtime::Byte {
      data::SETTAG_PTRM(kClientTags, client);
      return 0;
    },
    .unmark = [](runtime::Long client) -> runtime::Byte {
      data::CLRTAG_PTRM(kClientTags, client);
      return 0;
    },
};

const runtime::WindowDescription kWindow = textMarkingWindow(kStore, "P1$WINDOW");

}  // namespace

void Clientes_Marcar_Text() { runTextMarking(kStore, kWindow); }

const runtime::WindowDescription& clientTextMarkingWindow() { return kWindow; }

}  // namespace kantova::clients
