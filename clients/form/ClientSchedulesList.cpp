/*
 * Shows the client's collection schedules as rows joined with the description of their month
 * segment, and lets a new row be filled in through a sub-form. The constructor declares the row's
 * columns and setUp ties them by name to fields of two record buffers, CHC and TMT. Those buffers
 * are shared state: whatever puts a schedule in CHC must also bring TMT into line before the row
 * is built, which FetchSecondary and addThroughForm each do.
 */
#include "clients/form/ClientSchedulesList.h"

#include "dictionary/clients/ClientesHorariosCobRecord.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

using company::TAB_MES_TRAMOS;
using company::TMT;
using runtime::QueueFieldKind;

ClientSchedulesList::ClientSchedulesList(int changeForm)
    : ClientEditedList("P75$INV46::SAVINGWINDOW", "?CHILDLIST:5", CLIENTES_HORARIOS_COB, {&TAB_MES_TRAMOS},
                       {{"Lunes"},
                        {"Martes"},
                        {"Miercoles"},
                        {"Jueves"},
                        {"Viernes"},
                        {"Sabado"},
                        {"Domingo"},
                        {"Desde_T"},
                        {"Hasta_T"},
                        {"Id_Mes_Tramo"},
                        {"Tramo_Descripcion", QueueFieldKind::Text, 50},
                        {"Id_Cliente"},
                        {"Desde_D"},
                        {"Hasta_D"},
                        {"Tramo_Codigo"},
                        {"Pos"}}),
      changeForm_(changeForm) {}

void ClientSchedulesList::setUp() {
  // The names given to AddField repeat those in the constructor's column list, so a column renamed
  // in one place must be renamed in the other.
  AddSortOrder(CHC.PORCLI);
  AddField(CHC.Lunes, "Lunes");
  AddField(CHC.Martes, "Martes");
  AddField(CHC.Miercoles, "Miercoles");
  AddField(CHC.Jueves, "Jueves");
  AddField(CHC.Viernes, "Viernes");
  AddField(CHC.Sabado, "Sabado");
  AddField(CHC.Domingo, "Domingo");
  AddField(CHC.Desde_T, "Desde_T");
  AddField(CHC.Hasta_T, "Hasta_T");
  AddField(CHC.Id_Mes_Tramo, "Id_Mes_Tramo");
  AddField(TMT.DESCRIPCION, "Tramo_Descripcion");
  AddField(CHC.Id_Cliente, "Id_Cliente");
  AddField(CHC.Desde_D, "Desde_D");
  AddField(CHC.Hasta_D, "Hasta_D");
  AddField(TMT.ID_MES_TRAMO, "Tramo_Codigo");
  from_.Picture = "@t1";
  to_.Picture = "@t1";
  // Columns count from 1 in the constructor's order: the weekdays take 1 to 7, so Desde_T is 8 and
  // Hasta_T is 9. A column inserted before them shifts both numbers.
  AddEditControl(&from_, 8);
  AddEditControl(&to_, 9);
  // Schedules are added by the tab's own button; the tab's sub-form button
  // (or a double click on a row) changes the selected one through its form.
  bindButtons(false, false, true);
  changeThrough("?CHILDWINDOWBUTTON:2", changeForm_);
}

void ClientSchedulesList::FetchSecondary() {
  TMT.ID_MES_TRAMO = CHC.Id_Mes_Tramo.get();
  fetchOrClear(TAB_MES_TRAMOS, TMT.PORID);
}

void ClientSchedulesList::addThroughForm() {
  classlib::WindowManager* const owner = form();
  if (owner == nullptr) return;
  owner->Update();
  data::FileManager::of(CLIENTES_HORARIOS_COB).clearBuffer();
  if (owner->Run(changeForm_, data::InsertRecord) == data::RequestCompleted) {
    // The item is set after the sub-form has completed, since the buffer was cleared before it
    // ran. With 4 as the highest item in the list, the new row gets 5.
    CHC.Item = static_cast<runtime::Short>(HighestValue(CHC.Item) + 1);
    TMT.ID_MES_TRAMO = CHC.Id_Mes_Tramo.get();
    // A segment that is not found leaves TMT cleared, so the new row does not take the description
    // of another one.
    if (data::FileManager::of(TAB_MES_TRAMOS).tryFetch(TMT.PORID) != data::ErrorCode::NoError)
      data::FileManager::of(TAB_MES_TRAMOS).clearBuffer();
    AddRecord();
  }
  owner->window().display();
  UpdateWindow();
}

}  // namespace kantova::clients
