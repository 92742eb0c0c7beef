/*
 * Connects the shared text-marking window to the tag file, with old codes offered and each pass
 * held in one transaction.
 */
#include "clients/selection/Clientes_Marcar_TagFile_Text.h"

#include <string>

#include "clients/selection/ClientTextMarking.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

// Mark and unmark must use the same kind, or unmarking would miss the marks made here.
constexpr runtime::Long kClientesMarcarTagFileTextClientTags = 400;

// The results of SETTAG_ and CLRTAG_ go back unchanged: a non-zero one stops the pass and rolls it
// back, with lastTagFileError giving the text.
const TextMarkingStore kStore{
    .procedure = "Clientes:Marcar_TagFile:Text",
    .formatText = "Formato: una línea por cada cliente.",
    .offersOldCodes = true,
    .oneTransaction = true,
    .mark = [](runtime::Long client) { return data::SETTAG_(kClientesMarcarTagFileTextClientTags, client, std::to_string(client)); },
    .unmark = [](runtime::Long client) { return data::CLRTAG_(kClientesMarcarTagFileTextClientTags, client); },
    .refusal = data::lastTagFileError,
};

}  // namespace

void Clientes_Marcar_TagFile_Text() { runTextMarking(kStore, clientTagFileTextMarkingWindow()); }

const runtime::WindowDescription& clientTagFileTextMarkingWindow() {
  static const runtime::WindowDescription window = textMarkingWindow(kStore, "P2$WINDOW");
  return window;
}

}  // namespace kantova::clients
