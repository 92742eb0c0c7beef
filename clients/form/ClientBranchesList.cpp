/*
 * Sets up the editable list of a client's branches, with the port, carrier and zone of each shown
 * beside their codes. The constructor names the table, the related tables and the queue fields;
 * setUp then ties record fields to queue fields by name, prepares the lookups and places an editor
 * on each editable column. FetchSecondary brings in the related records whose descriptions the row
 * shows. One flag chooses between two column arrangements over the same queue.
 */
#include "clients/form/ClientBranchesList.h"

#include "dictionary/clients/ClientesSucRecord.h"
#include "dictionary/company/ArArbaCotTipoDomicilioNroRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "dictionary/pickers/TabPuertosRecord.h"
#include "dictionary/providers/ProveedoresRecord.h"

namespace kantova::clients {

using runtime::QueueFieldKind;

// The field names here are the ones setUp passes to AddField, so a renamed field must change in
// both places. "Pos" is the exception: setUp ties no record field to it.
ClientBranchesList::ClientBranchesList(bool withDeliveryDetails)
    : ClientEditedList("P75$INV23::SAVINGWINDOW", "?CHILDLIST:2", CLIENTES_SUC,
                       {&pickers::TAB_PUERTOS2, &pickers::PROVEEDORES2, &data::TAB_ZONAS2, &data::TAB_PAISES2,
                        &company::AR_ARBA_COT_TIPO_DOMICILIO_NRO},
                       {{"Nro"},
                        {"Descripcion", QueueFieldKind::Text, 100},
                        {"Telefono", QueueFieldKind::Text, 300},
                        {"Fax", QueueFieldKind::Text, 300},
                        {"Direccion", QueueFieldKind::Text, 100},
                        {"Dir_Entrega_Numero"},
                        {"Dir_Entrega_Piso", QueueFieldKind::Text, 50},
                        {"Dir_Entrega_Dto", QueueFieldKind::Text, 50},
                        {"Dir_Entrega_Barrio", QueueFieldKind::Text, 30},
                        {"Cp", QueueFieldKind::Text, 10},
                        {"Localidad_Descrip", QueueFieldKind::Text, 200},
                        {"Provincia_Descrip", QueueFieldKind::Text, 200},
                        {"Id_Pais", QueueFieldKind::Text, 3},
                        {"Contacto", QueueFieldKind::Text, 100},
                        {"Nro_Anmat", QueueFieldKind::Text, 25},
                        {"Id_AR_ARBA_COT_Tipo_Dom_Nro", QueueFieldKind::Text, 5},
                        {"Id_Zona", QueueFieldKind::Text, 5},
                        {"Zona_Descripcion", QueueFieldKind::Text, 50},
                        {"Id_Puerto", QueueFieldKind::Text, 3},
                        {"Puerto_Descripcion", QueueFieldKind::Text, 50},
                        {"Id_Transporte"},
                        {"Transporte_Razon_Social", QueueFieldKind::Text, 100},
                        {"Observacion", QueueFieldKind::Text, 2000},
                        {"Id_Cliente"},
                        {"Puerto_Codigo", QueueFieldKind::Text, 3},
                        {"Transporte_Codigo"},
                        {"Zona_Codigo", QueueFieldKind::Text, 5},
                        {"Pos"}}),
      withDeliveryDetails_(withDeliveryDetails) {}

// Has to run after construction, since it reads withDeliveryDetails_, which is set only once the
// base class is built.
void ClientBranchesList::setUp() {
  AddSortOrder(CLIS.PORCLISUC);
  AddField(CLIS.Nro, "Nro");
  AddField(CLIS.Descripcion, "Descripcion");
  AddField(CLIS.Telefono, "Telefono");
  AddField(CLIS.Fax, "Fax");
  AddField(CLIS.Direccion, "Direccion");
  AddField(CLIS.Dir_Entrega_Numero, "Dir_Entrega_Numero");
  AddField(CLIS.Dir_Entrega_Piso, "Dir_Entrega_Piso");
  AddField(CLIS.Dir_Entrega_Dto, "Dir_Entrega_Dto");
  AddField(CLIS.Dir_Entrega_Barrio, "Dir_Entrega_Barrio");
  AddField(CLIS.Cp, "Cp");
  AddField(CLIS.Localidad_Descrip, "Localidad_Descrip");
  AddField(CLIS.Provincia_Descrip, "Provincia_Descrip");
  AddField(CLIS.Id_Pais, "Id_Pais");
  AddField(CLIS.Contacto, "Contacto");
  AddField(CLIS.Nro_Anmat, "Nro_Anmat");
  AddField(CLIS.Id_AR_ARBA_COT_Tipo_Dom_Nro, "Id_AR_ARBA_COT_Tipo_Dom_Nro");
  AddField(CLIS.Id_Zona, "Id_Zona");
  // This description comes from the zone's record, not from the branch, so it is right only after
  // FetchSecondary has run for the row. The port description and the carrier name work the same
  // way.
  AddField(data::TZON2.DESCRIPCION, "Zona_Descripcion");
  AddField(CLIS.Id_Puerto, "Id_Puerto");
  AddField(pickers::TTP2.DESCRIPCION, "Puerto_Descripcion");
  AddField(CLIS.Id_Transporte, "Id_Transporte");
  AddField(pickers::PROV2.RAZON_SOCIAL, "Transporte_Razon_Social");
  AddField(CLIS.Observacion, "Observacion");
  AddField(CLIS.Id_Cliente, "Id_Cliente");
  // The codes of the related records are kept apart from the branch's own: Id_Puerto holds what
  // the branch stores, Puerto_Codigo what the port record holds after the fetch. The carrier and
  // the zone have the same pair.
  AddField(pickers::TTP2.ID_PUERTO, "Puerto_Codigo");
  AddField(pickers::PROV2.ID_PROVEEDOR, "Transporte_Codigo");
  AddField(data::TZON2.ID_ZONA, "Zona_Codigo");

  // The neighbourhood takes thirty characters, though the stored column
  // (and the rows already in it) may hold more.
  district_.Picture = "@s30";
  // The country and the domicile type show no description of their own.
  country_.InitLookup(2, data::PAI2.PorId, data::PAI2.Id_Pais);
  domicileType_.InitLookup(5, company::AACRDN.PorId, company::AACRDN.Id_AR_ARBA_COT_Tipo_Dom_Nro);
  // Zone, port and carrier search by the same key and code field as FetchSecondary, so the editor
  // and the shown description refer to the same record. Change a key in both places.
  zone_.InitLookup(6, data::TZON2.PORZONA, data::TZON2.ID_ZONA);
  port_.InitLookup(3, pickers::TTP2.PORID, pickers::TTP2.ID_PUERTO);
  carrier_.InitLookup(4, pickers::PROV2.PORID, pickers::PROV2.ID_PROVEEDOR);
  // Pairs an editor with the number of the list column it edits.
  struct Placed {
    classlib::EditClass* editor;
    int column;
  };
  // With delivery details the numbers follow the queue's field order. The gaps at 18, 20 and 22
  // are the zone description, the port description and the carrier name, which come from other
  // tables and get no editor.
  const Placed full[] = {{&number_, 1},       {&description_, 2},  {&phones_, 3},   {&fax_, 4},       {&address_, 5},
                         {&deliveryNumber_, 6}, {&floor_, 7},      {&flat_, 8},     {&district_, 9},  {&postcode_, 10},
                         {&town_, 11},        {&province_, 12},    {&country_, 13}, {&contact_, 14},  {&anmat_, 15},
                         {&domicileType_, 16}, {&zone_, 17},       {&port_, 19},    {&carrier_, 21},  {&note_, 23}};
  // The short arrangement leaves out delivery number, floor, flat, district, domicile type and
  // zone, and counts columns in an order of its own: the country is column 6 here and 13 above.
  // Columns 13 and 15, after port and carrier, have no editor. The numbers must match the columns
  // of the list in use, or an editor opens over the wrong value.
  const Placed shortened[] = {{&number_, 1},   {&description_, 2}, {&phones_, 3},   {&fax_, 4},   {&address_, 5},
                              {&country_, 6},  {&postcode_, 7},    {&province_, 8}, {&town_, 9},  {&contact_, 10},
                              {&anmat_, 11},   {&port_, 12},       {&carrier_, 14}, {&note_, 16}};
  // Only the editors differ; the queue fields and the lookups above are set up in both cases.
  if (withDeliveryDetails_) {
    for (const auto& [editor, column] : full) AddEditControl(editor, column);
  } else {
    for (const auto& [editor, column] : shortened) AddEditControl(editor, column);
  }
  bindButtons(true, true, true);
}

// Each code is copied into the related record before its fetch, because the search takes the key's
// value from that record. Country and domicile type are not fetched, as the queue takes no field
// from their records.
void ClientBranchesList::FetchSecondary() {
  pickers::TTP2.ID_PUERTO = CLIS.Id_Puerto.get();
  fetchOrClear(pickers::TAB_PUERTOS2, pickers::TTP2.PORID);
  pickers::PROV2.ID_PROVEEDOR = CLIS.Id_Transporte.get();
  fetchOrClear(pickers::PROVEEDORES2, pickers::PROV2.PORID);
  // The zone is fetched in the short arrangement too, since its description and code are queue
  // fields there as well.
  data::TZON2.ID_ZONA = CLIS.Id_Zona.get();
  fetchOrClear(data::TAB_ZONAS2, data::TZON2.PORZONA);
}

}  // namespace kantova::clients
