/*
 * Sets up an editable list of withholding exclusions, joining each row to its type's description,
 * and holds back a save while a row lacks its first date. The base class binds the list through
 * setUp, FetchSecondary refills the type buffer from the row, and SaveInit checks the rows in
 * memory.
 */
#include "clients/form/ClientExclusionsList.h"

#include "dictionary/clients/ClientesRetenExclusionesRecord.h"
#include "dictionary/company/CbtesRetenTiposRecord.h"

#include <string>

#include "platform/classlib/support/Level.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

using company::CBTES_RETEN_TIPOS2;
using company::CBTRETT2;
using runtime::QueueFieldKind;

// The field order matters: SaveInit reads cells by their place in this list.
ClientExclusionsList::ClientExclusionsList()
    : ClientEditedList("P75$INV70::SAVINGWINDOW", "?CHILDLIST:7", CLIENTES_RETEN_EXCLUSIONES, {&CBTES_RETEN_TIPOS2},
                       {{"Id_Tipo_Reten", QueueFieldKind::Text, 10},
                        {"Descripcion", QueueFieldKind::Text, 50},
                        {"Fecha_Desde_D"},
                        {"Fecha_Hasta_D"},
                        {"Nota", QueueFieldKind::Text, 10000},
                        {"Id_Cliente"},
                        {"Tipo_Codigo", QueueFieldKind::Text, 10},
                        {"Pos"}}) {}

void ClientExclusionsList::setUp() {
  AddSortOrder(CRE.PORCLI_RETEN);
  AddField(CRE.Id_Tipo_Reten, "Id_Tipo_Reten");
  AddField(CBTRETT2.DESCRIPCION, "Descripcion");
  AddField(CRE.Fecha_Desde_D, "Fecha_Desde_D");
  AddField(CRE.Fecha_Hasta_D, "Fecha_Hasta_D");
  AddField(CRE.Nota, "Nota");
  AddField(CRE.Id_Cliente, "Id_Cliente");
  AddField(CBTRETT2.ID_TIPO_RETEN, "Tipo_Codigo");
  type_.InitLookup(8, CBTRETT2.PORCODIGO, CBTRETT2.ID_TIPO_RETEN);
  from_.Picture = "@d6";
  to_.Picture = "@d6";
  // Editor columns count from 1 in queue order; column 2, the description, has none because
  // FetchSecondary supplies it.
  AddEditControl(&type_, 1);
  AddEditControl(&from_, 3);
  AddEditControl(&to_, 4);
  AddEditControl(&note_, 5);
  bindButtons(true, true, true);
}

// ClientEditedList::Save calls the InvoiceClass version by its qualified name, so this check does
// not run again there.
runtime::Byte ClientExclusionsList::SaveInit() {
  // Cell indexes count from 0 while rows count from 1: the first date is cell 2 here but column 3
  // in setUp.
  constexpr std::size_t kType = 0;
  constexpr std::size_t kFrom = 2;
  for (std::size_t row = 1; row <= queue_.records(); ++row) {
    if (queue_.cell(row, kFrom).toLong() != 0) continue;
    const std::string type(runtime::clip(queue_.cell(row, kType).toText()));
    runtime::message("Debe indicar la fecha Desde de la exclusión " + type + " (fila " + std::to_string(row) + ").",
                     "Error", runtime::MessageIcon::Exclamation);
    return classlib::Level::Notify;
  }
  return 0;
}

// The description follows the row's own withholding type code.
void ClientExclusionsList::FetchSecondary() {
  // The key is read from the buffer, so the code must be placed there before the fetch.
  CBTRETT2.ID_TIPO_RETEN = CRE.Id_Tipo_Reten.get();
  fetchOrClear(CBTES_RETEN_TIPOS2, CBTRETT2.PORCODIGO);
}

}  // namespace kantova::clients
