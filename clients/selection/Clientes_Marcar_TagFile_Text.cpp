#include "clients/selection/Clientes_Marcar_TagFile_Text.h"

#include <string>

#include "clients/selection/ClientTextMarking.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr runtime::Long kClientesMarcarTagFileTextClientTags = 400;

const TextMarkingStore kStore{
    .procedure = "Clientes:Marcar_TagFile:Text",
    .formatText = "Formato: una línea por cada cliente.",
    .offersOldCodes = true,
    .oneTransaction = true,
    .mark = [](runtime::Long client) { return data::SETTAG_(kClientesMarcarTagFileTextClientTags, client, std::to_string(client)); },
    .unmark = [](runtime::Long client) { return data::CLRTAG_(kClientesMarcarTagFileTextClientTags, client); },
    .refusal = data::lastTagFileError,
};

const runtime::WindowDescription kClientesMarcarTagFileTextWindow = textMarkingWindow(kStore, "P2$WINDOW");

}  // namespace

void Clientes_Marcar_TagFile_Text() { runTextMarking(kStore, kClientesMarcarTagFileTextWindow); }

const runtime::WindowDescription& clientTagFileTextMarkingWindow() { return kClientesMarcarTagFileTextWindow; }

}  // namespace kantova::clients
