/*
 * Builds the editable list of a client's withholdings, pairing each CLIENTES_RETEN row with its
 * type in CBTES_RETEN_TIPOS. setUp ties record fields to queue columns and gives the editable ones
 * their cell editors, while FetchSecondary supplies the type record that the description column
 * reads.
 */
#include "clients/form/ClientWithholdingsList.h"

#include "dictionary/clients/ClientesRetenRecord.h"
#include "dictionary/company/CbtesRetenTiposRecord.h"

namespace kantova::clients {

using company::CBTES_RETEN_TIPOS;
using company::CBTRETT;
using runtime::QueueFieldKind;

ClientWithholdingsList::ClientWithholdingsList(bool withCoefficient)
    : ClientEditedList("P75$INV22::SAVINGWINDOW", "?CHILDLIST:3", CLIENTES_RETEN, {&CBTES_RETEN_TIPOS},
                       {{"Id_Tipo_Reten", QueueFieldKind::Text, 10},
                        {"Descripcion", QueueFieldKind::Text, 50},
                        {"Porc"},
                        {"Coef"},
                        {"Id_Cliente"},
                        {"Tipo_Codigo", QueueFieldKind::Text, 10},
                        {"Pos"}}),
      withCoefficient_(withCoefficient) {}

void ClientWithholdingsList::setUp() {
  AddSortOrder(CLIRET.PORCLI_RETEN);
  AddField(CLIRET.Id_Tipo_Reten, "Id_Tipo_Reten");
  AddField(CBTRETT.DESCRIPCION, "Descripcion");
  AddField(CLIRET.Porc, "Porc");
  AddField(CLIRET.Coef, "Coef");
  AddField(CLIRET.Id_Cliente, "Id_Cliente");
  AddField(CBTRETT.ID_TIPO_RETEN, "Tipo_Codigo");
  // Editor numbers count the queue fields of the constructor from 1: the code is 1, Porc 3 and
  // Coef 4, so reordering those fields moves the editors too.
  type_.InitLookup(1, CBTRETT.PORCODIGO, CBTRETT.ID_TIPO_RETEN);
  AddEditControl(&type_, 1);
  AddEditControl(&percentage_, 3);
  if (withCoefficient_) AddEditControl(&coefficient_, 4);
  bindButtons(true, true, true);
}

void ClientWithholdingsList::FetchSecondary() {
  // The key must hold this row's code before the read, or the row would show another type's
  // description.
  CBTRETT.ID_TIPO_RETEN = CLIRET.Id_Tipo_Reten.get();
  fetchOrClear(CBTES_RETEN_TIPOS, CBTRETT.PORCODIGO);
}

}  // namespace kantova::clients
