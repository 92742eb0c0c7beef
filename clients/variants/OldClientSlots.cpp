/*
 * Connects the client lookups to the procedure numbers of the older form. One table names the
 * procedure behind each slot, and a second gives the slot for each entry that has a lookup. From
 * the second, the shared lookup list is copied once with its numbers replaced, and the searches by
 * entry or button answer from that copy. Registration hands the slots to the window manager under
 * the same numbers, so both tables must change together.
 */
#include "clients/variants/OldClientSlots.h"

#include <utility>
#include <vector>

#include "clients/form/ClientFieldLookups.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"

namespace kantova::clients {

namespace {

// Several slots may name the same procedure: 8 and 9 both choose a document type, one for each of
// the two document entries. Slots 1 to 7 have no entry in the table below.
constexpr std::array<OldClientSlot, 40> kSlots{{
    {1, "RETENCIONES_TIPOS:ELEGIR@F"},     {2, "TAB_PAISES2:ELEGIR@F"},
    {3, "TAB_PUERTOS2:ELEGIR@F"},          {4, "PROVEEDORES2:ELEGIR@F"},
    {5, "VENDEDORES3:ELEGIR@F"},           {6, "CLIENTES_ADHERENTES:FICHA@F"},
    {7, "CLIENTES_HORARIOS_COB:FICHA@F"},  {8, "DOCUMENTOS_TIPOS:ELEGIR@F"},
    {9, "DOCUMENTOS_TIPOS:ELEGIR@F"},      {10, "TAB_NACIONALIDADES@F"},
    {11, "CLIENTES_RELACIONES:ELEGIR@F"},  {12, "TAB_LOCALIDADES:ELEGIR@F"},
    {13, "TAB_PROVINCIAS:ELEGIR@F"},       {14, "TAB_PAISES:ELEGIR@F"},
    {15, "TAB_MOTIVOS_EST:ELEGIR@F"},      {16, "CLIENTES2:ELEGIR@F"},
    {17, "IVAS:ELEGIR@F"},                 {18, "EMP_UNID_NEGOCIOS:ELEGIR@F"},
    {19, "VENDEDORES:ELEGIR@F"},           {20, "PROD_LISTAS_PRECIOS:ELEGIR@F"},
    {21, "PROD_LISTAS_PRECIOS:ELEGIR@F"},  {22, "TAB_ZONAS@F"},
    {23, "CLIENTES_TIPOS:ELEGIR@F"},       {24, "CLIENTES_ESTADOS:ELEGIR@F"},
    {25, "TRANSPORTES:ELEGIR@F"},          {26, "CLIENTES_PROMOTORES:ELEGIR@F"},
    {27, "CBTES_COND_VTAS:ELEGIR@F"},      {28, "TAB_PUERTOS:ELEGIR@F"},
    {29, "BANCOS_CTAS:ELEGIR@F"},          {30, "CONCEPTOS:ELEGIR@F"},
    {31, "CBTES_COND_PAGO:ELEGIR@F"},      {32, "CENTRO_COSTOS:ELEGIR@F"},
    {33, "DEP_FISICO:ELEGIR@F"},           {34, "DEP_LOGICO:ELEGIR@F"},
    {35, "VENDEDORES2:ELEGIR@F"},          {36, "TAB_LOCALIDADES2:ELEGIR@F"},
    {37, "TAB_PROVINCIAS2:ELEGIR@F"},      {38, "TAB_PAISES2:ELEGIR@F"},
    {39, "VALORES_TARJETAS_CRED:ELEGIR@F"}, {40, "BANCOS:ELEGIR@F"},
}};

// The client form's lookups by entry, and the older form's slot for each.
constexpr std::pair<std::string_view, int> kEntrySlots[] = {
    {"?CLI:ID_TIPO_DOC", 8},         {"?CLI:ID_TIPO_DOC:2", 9},        {"?CLI:ID_NACIONALIDAD", 10},
    {"?CLI:ID_CLI_RELAC", 11},       {"?CLI:ID_CLIENTE_REF", 16},      {"?CLI:ID_MOTIVO_EST", 15},
    {"?CLI:ID_LOCALIDAD", 12},       {"?CLI:ID_PROVINCIA", 13},        {"?CLI:ID_PAIS", 14},
    {"?CLI:ID_LOCALIDAD_COB", 36},   {"?CLI:ID_PROVINCIA_COB", 37},    {"?CLI:ID_PAIS_COB", 38},
    {"?CLI:ID_IVA", 17},             {"?CLI:ID_UNID_NEGOCIO", 18},     {"?CLI:ID_VENDEDOR", 19},
    {"?CLI:ID_LISTA_PRECIO", 20},    {"?CLI:ID_PRECIO_ESPECIAL", 21},  {"?CLI:ID_ZONA", 22},
    {"?CLI:ID_TIPO_CLI", 23},        {"?CLI:ID_ESTADO_CLIENTE", 24},   {"?CLI:ID_TRANSPORTE", 25},
    {"?CLI:ID_PROMOTOR", 26},        {"?CLI:ID_COND_VTA", 27},         {"?CLI:ID_PUERTO", 28},
    {"?CLI:ID_CTA_BANCO", 29},       {"?CLI:ID_CONCEPTO", 30},         {"?CLI:ID_COND_PAGO", 31},
    {"?CLI:ID_CENTRO_COSTO", 32},    {"?CLI:ID_DEP_FISICO", 33},       {"?CLI:ID_DEP_LOGICO", 34},
    {"?CLI:ID_COBRADOR", 35},        {"?CLI:ID_TARJETA", 39},          {"?CLI:ID_BANCO", 40},
};

const std::vector<ClientFieldLookup>& lookups() {
  static const std::vector<ClientFieldLookup> table = [] {
    std::vector<ClientFieldLookup> mapped;
    // The shared list's order is kept, and a lookup whose entry has no slot in this form is left
    // out.
    for (const ClientFieldLookup& lookup : clientFieldLookups())
      for (const auto& [entry, slot] : kEntrySlots)
        if (lookup.entry == entry) {
          // Changing a copy leaves the shared lookup as it was; for "?CLI:ID_BANCO" only the
          // number becomes 40, and the rest stays.
          ClientFieldLookup older = lookup;
          older.lookup = slot;
          mapped.push_back(older);
        }
    return mapped;
  }();
  return table;
}

}  // namespace

const std::array<OldClientSlot, 40>& oldClientSlots() { return kSlots; }

void registerOldClientSlots(classlib::WindowManager& form) {
  for (const OldClientSlot& slot : kSlots) {
    // Slots 6 and 7 name record forms (FICHA), not pick lists, and get no plain call here; the
    // other 38 do.
    if (slot.number == 6 || slot.number == 7) continue;
    // The procedure is captured by value because the lambda runs after this loop has ended.
    form.addProcedure(slot.number, [procedure = slot.procedure] {
      // A nonzero answer is reported as a cancelled request; with 0, the response set by the
      // called procedure stands.
      if (runtime::DynamicCall::call("KANTOVA", procedure) != 0) data::GlobalResponse = data::RequestCancelled;
    });
  }
}

std::span<const ClientFieldLookup> oldClientFieldLookups() { return lookups(); }

// The pointer leads into the cached table and stays valid until the program ends; null means that
// the entry has no lookup.
const ClientFieldLookup* oldClientLookupOfEntry(std::string_view use) {
  for (const ClientFieldLookup& lookup : lookups())
    if (lookup.entry == use) return &lookup;
  return nullptr;
}

const ClientFieldLookup* oldClientLookupOfButton(std::string_view use) {
  // Lookups without a button are skipped, so an empty use-name does not match one of them.
  for (const ClientFieldLookup& lookup : lookups())
    if (!lookup.button.empty() && lookup.button == use) return &lookup;
  return nullptr;
}

}  // namespace kantova::clients
