/*
 * Ties the client form's lookup numbers to the procedures they open. A constant table pairs each
 * number with an exported name, and registration gives the form one callback per entry, which
 * calls that name in KANTOVA when the number is run. A call that returns nonzero is turned into a
 * cancelled response in the shared GlobalResponse; otherwise the response is left as the procedure
 * set it. Numbers 9 and 10 are then registered with direct calls.
 */
#include "clients/form/ClientLookups.h"

#include "clients/form/Clientes_Adherentes_Ficha.h"
#include "clients/form/Clientes_Horarios_Cob_Ficha.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"

namespace kantova::clients {

namespace {

// The number, not the name, identifies an entry: 11, 12 and 15 all open the same document type
// picker. The size is also part of clientLookups' return type, so both change together; with fewer
// than 46 rows it would still compile, ending in entries with number 0 and no name.
constexpr std::array<ClientLookup, 46> kClientLookupsLookups{{
    {1, "RETENCIONES_TIPOS:ELEGIR@F"},
    {2, "TAB_PAISES2:ELEGIR@F"},
    {3, "TAB_PUERTOS2:ELEGIR@F"},
    {4, "PROVEEDORES2:ELEGIR@F"},
    {5, "TIPO_DOMICILIO_COT_ARBA:ELEGIR@F"},
    {6, "TAB_ZONAS2:ELEGIR@F"},
    {7, "VENDEDORES3:ELEGIR@F"},
    {8, "RETENCIONES_TIPOS2:ELEGIR@F"},
    {9, "CLIENTES_ADHERENTES:FICHA@F"},
    {10, "CLIENTES_HORARIOS_COB:FICHA@F"},
    {11, "DOCUMENTOS_TIPOS:ELEGIR@F"},
    {12, "DOCUMENTOS_TIPOS:ELEGIR@F"},
    {13, "TAB_NACIONALIDADES@F"},
    {14, "CLIENTES_RELACIONES:ELEGIR@F"},
    {15, "DOCUMENTOS_TIPOS:ELEGIR@F"},
    {16, "CLIENTES_TITULARES2:ELEGIR@F"},
    {17, "TAB_MOTIVOS_EST:ELEGIR@F"},
    {18, "CLIENTES3:ELEGIR@F"},
    {19, "TAB_LOCALIDADES:ELEGIR@F"},
    {20, "TAB_PROVINCIAS:ELEGIR@F"},
    {21, "TAB_PAISES:ELEGIR@F"},
    {22, "TAB_LOCALIDADES2:ELEGIR@F"},
    {23, "TAB_PROVINCIAS2:ELEGIR@F"},
    {24, "TAB_PAISES2:ELEGIR@F"},
    {25, "TIPO_DOMICILIO_COT_ARBA:ELEGIR@F"},
    {26, "IVAS:ELEGIR@F"},
    {27, "EMP_UNID_NEGOCIOS:ELEGIR@F"},
    {28, "VENDEDORES:ELEGIR@F"},
    {29, "PROD_LISTAS_PRECIOS:ELEGIR@F"},
    {30, "PROD_LISTAS_PRECIOS:ELEGIR@F"},
    {31, "TAB_ZONAS@F"},
    {32, "CLIENTES_TIPOS:ELEGIR@F"},
    {33, "CLIENTES_ESTADOS:ELEGIR@F"},
    {34, "TRANSPORTES:ELEGIR@F"},
    {35, "CLIENTES_PROMOTORES:ELEGIR@F"},
    {36, "CBTES_COND_VTAS:ELEGIR@F"},
    {37, "TAB_PUERTOS:ELEGIR@F"},
    {38, "BANCOS_CTAS:ELEGIR@F"},
    {39, "CONCEPTOS:ELEGIR@F"},
    {40, "CBTES_COND_PAGO:ELEGIR@F"},
    {41, "CENTRO_COSTOS:ELEGIR@F"},
    {42, "DEP_FISICO:ELEGIR@F"},
    {43, "DEP_LOGICO:ELEGIR@F"},
    {44, "VENDEDORES2:ELEGIR@F"},
    {45, "VALORES_TARJETAS_DEBITOS:ELEGIR@F"},
    {46, "BANCOS:ELEGIR@F"},
}};

}  // namespace

const std::array<ClientLookup, 46>& clientLookups() { return kClientLookupsLookups; }

void registerClientLookups(classlib::WindowManager& form) {
  // Each callback keeps its own copy of the view, not of the text; that holds because the names
  // are literals, which live as long as the program.
  for (const ClientLookup& lookup : kClientLookupsLookups)
    form.addProcedure(lookup.number, [procedure = lookup.procedure] {
      // A procedure this library does not export yet opens nothing.
      if (runtime::DynamicCall::call("KANTOVA", procedure) != 0) data::GlobalResponse = data::RequestCancelled;
    });
  // The two row forms belong to the client form: called directly. A contact
  // changed from the list keeps its number.
  form.addProcedure(9, [] { Clientes_Adherentes_Ficha(0, 0); });
  form.addProcedure(10, Clientes_Horarios_Cob_Ficha);
}

}  // namespace kantova::clients
