#include "clients/selection/Clientes_Marcar_TagFile_Text.h"

#include <string>

#include "clients/selection/ClientTextMarking.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr runtime::Long kClientTags = 400;

const TextMarkingStore kStore{
    .procedure = "Clientes:Marcar_TagFile:Text",
    .formatText = "Formato: una línea por cada cliente.",
    .offersOldCodes = true,
    .oneTransaction = true,
    .mark = [](runtime::Long client) { return data::SETTAG_(kClientTags, client, std::to_string(client)); },
    .unmark = [](runtime::Long client) { return data::CLRTAG_(kClientTags, client); },
    .refusal = data::lastTagFileError,
};

const runtime::WindowDescription kWindow = textMarkingWindow(kStore, "P2$WINDOW");

}  // namespace

void Clientes_Marcar_TagFile_Text() { runTextMarking(kStore, kWindow); }

const runtime::WindowDescription& clientTagFileTextMarkingWindow() { return kWindow; }

}  // namespace kantova::clients
