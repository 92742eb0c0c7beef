/*
 * Loads and edits the contacts of a client as rows of a queue, each joined to the description of
 * its state-change reason. The constructor declares the queue, setUp binds it to the record fields
 * and wires the buttons, and FetchSecondary brings the joined reason for the row in the record
 * buffer. highestNumber serves the numbering of a new contact.
 */
#include "clients/form/ClientContactsList.h"

#include "dictionary/clients/ClientesAdherentesRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "platform/classlib/core/BrowseEIPManager.h"

namespace kantova::clients {

using pickers::TAB_MOTIVOS_EST2;
using pickers::TME2;
using runtime::QueueFieldKind;

// The first 14 fields stand in the order of the list's columns, so moving one shifts what the
// columns show. The rest, from Id_Cliente on, travel with the row unseen; the text sizes are those
// of the columns' pictures where shown.
ClientContactsList::ClientContactsList(int changeForm)
    : ClientEditedList("P75$INV38::SAVINGWINDOW", "?CHILDLIST:4", CLIENTES_ADHERENTES, {&TAB_MOTIVOS_EST2},
                       {{"Id_Adherente"},
                        {"Razon_Social", QueueFieldKind::Text, 100},
                        {"Email", QueueFieldKind::Text, 254},
                        {"Observacion", QueueFieldKind::Text, 5000},
                        {"Fecha_Nac_D"},
                        {"Id_Tipo_Doc", QueueFieldKind::Text, 3},
                        {"Doc_Nro"},
                        {"Sexo", QueueFieldKind::Text, 1},
                        {"Id_Cliente_Externo", QueueFieldKind::Text, 25},
                        {"Activo"},
                        {"Fecha_Alta_D"},
                        {"Fecha_Baja_D"},
                        {"Id_Motivo_Est"},
                        {"Motivo_Descripcion", QueueFieldKind::Text, 50},
                        {"Id_Cliente"},
                        {"Apellido", QueueFieldKind::Text, 50},
                        {"Nombre", QueueFieldKind::Text, 50},
                        {"Tel", QueueFieldKind::Text, 300},
                        {"Id_Cli_Relac"},
                        {"Motivo_Codigo"},
                        {"Pos"}}),
      changeForm_(changeForm) {}

void ClientContactsList::setUp() {
  AddSortOrder(CADE.PORID);
  AddField(CADE.Id_Adherente, "Id_Adherente");
  AddField(CADE.Razon_Social, "Razon_Social");
  AddField(CADE.Email, "Email");
  AddField(CADE.Observacion, "Observacion");
  AddField(CADE.Fecha_Nac_D, "Fecha_Nac_D");
  AddField(CADE.Id_Tipo_Doc, "Id_Tipo_Doc");
  AddField(CADE.Doc_Nro, "Doc_Nro");
  AddField(CADE.Sexo, "Sexo");
  AddField(CADE.Id_Cliente_Externo, "Id_Cliente_Externo");
  AddField(CADE.Activo, "Activo");
  AddField(CADE.Fecha_Alta_D, "Fecha_Alta_D");
  AddField(CADE.Fecha_Baja_D, "Fecha_Baja_D");
  AddField(CADE.Id_Motivo_Est, "Id_Motivo_Est");
  // Taken from the second definition of the reasons table, which FetchSecondary fills; the first
  // one serves the client's own reason.
  AddField(TME2.DESCRIPCION, "Motivo_Descripcion");
  AddField(CADE.Id_Cliente, "Id_Cliente");
  AddField(CADE.Apellido, "Apellido");
  AddField(CADE.Nombre, "Nombre");
  AddField(CADE.Tel, "Tel");
  AddField(CADE.Id_Cli_Relac, "Id_Cli_Relac");
  AddField(TME2.ID_MOTIVO_EST, "Motivo_Codigo");
  AddEditControl(&number_, 1);
  // Contacts are added by the tab's own button; the tab's sub-form button
  // (or a double click on a row) changes the selected one through its form.
  bindButtons(false, false, true);
  changeThrough("?CHILDWINDOWBUTTON", changeForm_);
  // The class's own question before a contact is removed.
  eip().DeleteAction = classlib::BrowseEIPManager::Prompted;
}

void ClientContactsList::FetchSecondary() {
  TME2.ID_MOTIVO_EST = CADE.Id_Motivo_Est.get();
  // A contact without a known reason gets a cleared TME2, so the previous row's description does
  // not carry over.
  fetchOrClear(TAB_MOTIVOS_EST2, TME2.PORID);
}

// With contacts 1, 2 and 5 it answers 5, so the next is 6 and the gap at 3 stays.
runtime::Long ClientContactsList::highestNumber() {
  return static_cast<runtime::Long>(HighestValue(CADE.Id_Adherente));
}

}  // namespace kantova::clients
