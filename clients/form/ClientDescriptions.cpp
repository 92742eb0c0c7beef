/*
 * Reads the descriptions behind the codes in the client record and its child lists. A static list
 * pairs a file with a function that copies codes into that file's key fields and fetches the
 * record into its buffer, where a form can show it. openClientDescriptionFiles comes first,
 * fetchClientDescriptions runs once the record buffers hold the client, and
 * closeClientDescriptionFiles ends the cycle. The three share two per-thread lists: what was
 * opened, and why the rest was not. A code without a record leaves a cleared buffer; other
 * failures are told and counted.
 */
#include "clients/form/ClientDescriptions.h"

#include <map>
#include <string>
#include <string_view>

#include "clients/form/BlankTrim.h"
#include "dictionary/accounting/CentroCostosRecord.h"
#include "dictionary/clients/ClientesAdherentesRecord.h"
#include "dictionary/clients/ClientesEstadosRecord.h"
#include "dictionary/clients/ClientesHorariosCobRecord.h"
#include "dictionary/clients/ClientesPromotoresRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "dictionary/clients/ClientesRetenExclusionesRecord.h"
#include "dictionary/clients/ClientesRetenRecord.h"
#include "dictionary/clients/ClientesSucRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/clients/ClientesVendRecord.h"
#include "dictionary/company/ArArbaCotTipoDomicilioNroRecord.h"
#include "dictionary/company/CbtesRetenTiposRecord.h"
#include "dictionary/company/DepFisicosRecord.h"
#include "dictionary/company/DepLogicosRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/geography/TabNacionalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "dictionary/pickers/TabPuertosRecord.h"
#include "dictionary/products/ProdCliPreciosRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/providers/ProveedoresRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "dictionary/treasury/ConceptosRecord.h"
#include "dictionary/treasury/ValoresMonedasRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesCondVtasRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

using data::ErrorCode;

ErrorCode fetch(const data::FileDecl& file, const data::Key& key) { return data::FileManager::of(file).tryFetch(key); }

// The files this thread's form opened, so that closing leaves the others,
// and why the others could not be opened, which their fetches tell.
thread_local std::vector<const data::FileDecl*> opened;
// Filled by openClientDescriptionFiles and read by fetchClientDescriptions, which would otherwise
// know merely that the file is not open, not the reason.
thread_local std::map<const data::FileDecl*, ErrorCode> openFailures;

}  // namespace

// None of the functions reads a buffer that another one fills, so their order has no effect on the
// descriptions, just on the order in which failures are told.
const std::vector<ClientDescriptionFetch>& clientDescriptionFetches() {
  using namespace dictionary;
  // Built once, at the first call, and shared by later ones. The functions capture nothing: they
  // read the buffers at the moment they are called, so one list serves any client.
  static const std::vector<ClientDescriptionFetch> fetches{
      // The seller of the current row of the sellers list.
      {&data::VENDEDORES3,
       [] {
         // CLIV holds whichever row was loaded last, and VENDEDORES3 is a third definition of the
         // sellers, so this leaves the client's own seller in VEN and his collector in VEN2
         // untouched.
         data::VEN3.ID_VENDEDOR = CLIV.Id_Vendedor.get();
         return fetch(data::VENDEDORES3, data::VEN3.PORVENDEDOR);
       }},
      {&CLIENTES_RELACIONES,
       [] {
         CREL.ID_CLI_RELAC = CLI.Id_Cli_Relac.get();
         return fetch(CLIENTES_RELACIONES, CREL.PORID);
       }},
      {&pickers::TAB_NACIONALIDADES,
       [] {
         pickers::NAC.Id_Pais = CLI.Id_Nacionalidad.get();
         return fetch(pickers::TAB_NACIONALIDADES, pickers::NAC.PorId);
       }},
      {&CBTES_COND_VTAS,
       [] {
         CBTCV.Id_Cond_Vta = CLI.Id_Cond_Vta.get();
         return fetch(CBTES_COND_VTAS, CBTCV.PORID);
       }},
      {&pickers::TAB_PUERTOS,
       [] {
         pickers::TTP.ID_PUERTO = CLI.Id_Puerto.get();
         return fetch(pickers::TAB_PUERTOS, pickers::TTP.PORID);
       }},
      {&CLIENTES_PROMOTORES,
       [] {
         CLIPR.Id_Promotor = CLI.Id_Promotor.get();
         return fetch(CLIENTES_PROMOTORES, CLIPR.PORID);
       }},
      {&CENTRO_COSTOS,
       [] {
         CEN.ID_CENTRO_COSTO = CLI.Id_Centro_Costo.get();
         return fetch(CENTRO_COSTOS, CEN.PORID);
       }},
      {&CLIENTES2,
       [] {
         // The client named by Id_Cliente_Ref is read through a second definition of the clients
         // table; a fetch into CLI would overwrite the client being shown.
         CLI2.Id_Cliente = CLI.Id_Cliente_Ref.get();
         return fetch(CLIENTES2, CLI2.PORID);
       }},
      {&data::TAB_PAISES2,
       [] {
         // The _Cob fields fill the second definitions of country, province and town, the plain
         // ones the first, so both addresses can be shown together.
         data::PAI2.Id_Pais = CLI.Id_Pais_Cob.get();
         return fetch(data::TAB_PAISES2, data::PAI2.PorId);
       }},
      {&data::TAB_PROVINCIAS2,
       [] {
         // A province code counts within its country, so both parts of the key are set; with the
         // province alone, the country left in the buffer by an earlier read would be searched.
         data::TPROV2.Id_Pais = CLI.Id_Pais_Cob.get();
         data::TPROV2.Id_Provincia = CLI.Id_Provincia_Cob.get();
         return fetch(data::TAB_PROVINCIAS2, data::TPROV2.PorPais_Id);
       }},
      {&data::TAB_LOCALIDADES2,
       [] {
         data::LOC2.Id_Pais = CLI.Id_Pais_Cob.get();
         data::LOC2.Id_Provincia = CLI.Id_Provincia_Cob.get();
         data::LOC2.Id_Localidad = CLI.Id_Localidad_Cob.get();
         return fetch(data::TAB_LOCALIDADES2, data::LOC2.PorPais_Prov_Id);
       }},
      // The month segment of the current row of the collection schedules.
      {&company::TAB_MES_TRAMOS,
       [] {
         company::TMT.ID_MES_TRAMO = CHC.Id_Mes_Tramo.get();
         return fetch(company::TAB_MES_TRAMOS, company::TMT.PORID);
       }},
      {&BANCOS,
       [] {
         BAN.Id_Banco = CLI.Id_Banco.get();
         return fetch(BANCOS, BAN.PORID);
       }},
      {&VALORES_TARJETAS_CRED,
       [] {
         TAR.Id_Tarjeta = CLI.Id_Tarjeta.get();
         return fetch(VALORES_TARJETAS_CRED, TAR.PORID);
       }},
      {&company::DEP_LOGICOS,
       [] {
         // A logical deposit is keyed by its physical one plus its own number, so the two must
         // come from the same client record.
         company::DEPLOG.ID_DEPOSITO_FISICO = CLI.Id_Dep_Fisico.get();
         company::DEPLOG.ID_DEPOSITO_LOG = CLI.Id_Dep_Logico.get();
         return fetch(company::DEP_LOGICOS, company::DEPLOG.PORID);
       }},
      {&company::DEP_FISICOS,
       [] {
         company::DEPFIS.ID_DEPOSITO_FISICO = CLI.Id_Dep_Fisico.get();
         return fetch(company::DEP_FISICOS, company::DEPFIS.PORID);
       }},
      // The type of the contract an earlier window left in the contracts buffer.
      {&CONTRATOS_TIPOS,
       [] {
         CONTIP.Id_Tipo_Con = CONT.Id_Tipo_Con.get();
         return fetch(CONTRATOS_TIPOS, CONTIP.PORID);
       }},
      {&pickers::TAB_MOTIVOS_EST,
       [] {
         pickers::TME.ID_MOTIVO_EST = CLI.Id_Motivo_Est.get();
         return fetch(pickers::TAB_MOTIVOS_EST, pickers::TME.PORID);
       }},
      {&CLIENTES_TIPOS,
       [] {
         CLIT.ID_TIPO_CLI = CLI.Id_Tipo_Cli.get();
         return fetch(CLIENTES_TIPOS, CLIT.PORID);
       }},
      {&data::VENDEDORES2,
       [] {
         data::VEN2.ID_VENDEDOR = CLI.Id_Cobrador.get();
         return fetch(data::VENDEDORES2, data::VEN2.PORVENDEDOR);
       }},
      {&pickers::DOCUMENTOS_TIPOS,
       [] {
         pickers::DOCTIP.ID_TIPO_DOC = CLI.Id_Tipo_Doc.get();
         return fetch(pickers::DOCUMENTOS_TIPOS, pickers::DOCTIP.PORID);
       }},
      {&BANCOS_CTAS,
       [] {
         BCTA.Id_Cta_Banco = CLI.Id_Cta_Banco.get();
         return fetch(BANCOS_CTAS, BCTA.PORID);
       }},
      {&pickers::PROVEEDORES,
       [] {
         // The carrier is looked up among the providers: Id_Transporte holds a provider's number.
         pickers::PROVE.ID_PROVEEDOR = CLI.Id_Transporte.get();
         return fetch(pickers::PROVEEDORES, pickers::PROVE.PORID);
       }},
      // The port and the carrier of the current row of the branches list.
      {&pickers::TAB_PUERTOS2,
       [] {
         pickers::TTP2.ID_PUERTO = CLIS.Id_Puerto.get();
         return fetch(pickers::TAB_PUERTOS2, pickers::TTP2.PORID);
       }},
      {&pickers::PROVEEDORES2,
       [] {
         // The branch has its own carrier, hence the second definition: PROVE keeps the client's.
         pickers::PROV2.ID_PROVEEDOR = CLIS.Id_Transporte.get();
         return fetch(pickers::PROVEEDORES2, pickers::PROV2.PORID);
       }},
      {&PROD_LISTAS_PRECIOS,
       [] {
         PROLP.Id_Lista_Precio = CLI.Id_Lista_Precio.get();
         return fetch(PROD_LISTAS_PRECIOS, PROLP.PORID);
       }},
      {&data::TAB_ZONAS,
       [] {
         data::TZON.ID_ZONA = CLI.Id_Zona.get();
         return fetch(data::TAB_ZONAS, data::TZON.PORZONA);
       }},
      {&CONCEPTOS,
       [] {
         CON.Id_Concepto = CLI.Id_Concepto.get();
         return fetch(CONCEPTOS, CON.PORID);
       }},
      {&company::IVA_FILE,
       [] {
         company::IVA.ID_IVA = CLI.Id_Iva.get();
         return fetch(company::IVA_FILE, company::IVA.PORID);
       }},
      // The code of the current row of the withholdings list.
      {&company::CBTES_RETEN_TIPOS,
       [] {
         company::CBTRETT.ID_TIPO_RETEN = CLIRET.Id_Tipo_Reten.get();
         return fetch(company::CBTES_RETEN_TIPOS, company::CBTRETT.PORCODIGO);
       }},
      // The price list, currency and product of the client's special price
      // an earlier window left in its buffer.
      {&PROD_LISTAS_PRECIOS2,
       [] {
         // PROLP keeps the client's own price list, read from CLI, while the special price's goes
         // to PROLP2.
         PROLP2.Id_Lista_Precio = PROCP.Id_Lista_Precio.get();
         return fetch(PROD_LISTAS_PRECIOS2, PROLP2.PORID);
       }},
      {&VALORES_MONEDAS,
       [] {
         VMON.Id_Moneda = PROCP.Id_Moneda.get();
         return fetch(VALORES_MONEDAS, VMON.PORID);
       }},
      {&PRODUCTOS,
       [] {
         PRO.Id_Producto = PROCP.Id_Producto.get();
         return fetch(PRODUCTOS, PRO.PORID);
       }},
      {&CBTES_COND_PAGO,
       [] {
         CBTCP.Id_Cond_Pago = CLI.Id_Cond_Pago.get();
         return fetch(CBTES_COND_PAGO, CBTCP.PORID);
       }},
      {&data::VENDEDORES,
       [] {
         data::VEN.ID_VENDEDOR = CLI.Id_Vendedor.get();
         return fetch(data::VENDEDORES, data::VEN.PORVENDEDOR);
       }},
      {&data::TAB_LOCALIDADES,
       [] {
         data::LOC.Id_Pais = CLI.Id_Pais.get();
         data::LOC.Id_Provincia = CLI.Id_Provincia.get();
         data::LOC.Id_Localidad = CLI.Id_Localidad.get();
         return fetch(data::TAB_LOCALIDADES, data::LOC.PorPais_Prov_Id);
       }},
      {&data::TAB_PROVINCIAS,
       [] {
         data::PROV.Id_Pais = CLI.Id_Pais.get();
         data::PROV.Id_Provincia = CLI.Id_Provincia.get();
         return fetch(data::TAB_PROVINCIAS, data::PROV.PorPais_Id);
       }},
      {&data::TAB_PAISES,
       [] {
         data::PAI.Id_Pais = CLI.Id_Pais.get();
         return fetch(data::TAB_PAISES, data::PAI.PorId);
       }},
      {&CLIENTES_ESTADOS,
       [] {
         CLIEST.ID_ESTADO_CLIENTE = CLI.Id_Estado_Cliente.get();
         return fetch(CLIENTES_ESTADOS, CLIEST.PORCODIGO);
       }},
      // The state-change reason of the current row of the contacts list.
      {&pickers::TAB_MOTIVOS_EST2,
       [] {
         // The same buffer and key as ClientContactsList::FetchSecondary uses, so after this TME2
         // follows the contact row in CADE at that moment.
         pickers::TME2.ID_MOTIVO_EST = CADE.Id_Motivo_Est.get();
         return fetch(pickers::TAB_MOTIVOS_EST2, pickers::TME2.PORID);
       }},
      {&CLIENTES3,
       [] {
         // A third definition again, since CLI2 already holds the client of Id_Cliente_Ref.
         CLI3.Id_Cliente = CLI.Id_Cliente_Grupo.get();
         return fetch(CLIENTES3, CLI3.PORID);
       }},
      // The code of the current row of the exclusions list.
      {&company::CBTES_RETEN_TIPOS2,
       [] {
         company::CBTRETT2.ID_TIPO_RETEN = CRE.Id_Tipo_Reten.get();
         return fetch(company::CBTES_RETEN_TIPOS2, company::CBTRETT2.PORCODIGO);
       }},
      // The zone of the current row of the branches list.
      {&data::TAB_ZONAS2,
       [] {
         data::TZON2.ID_ZONA = CLIS.Id_Zona.get();
         return fetch(data::TAB_ZONAS2, data::TZON2.PORZONA);
       }},
      // The business unit and the transport permit's domicile type show
      // their names like every other code of the form.
      {&company::EMPRESAS_UNID_NEGOCIOS,
       [] {
         company::UN.Id_Unid_Negocio = CLI.Id_Unid_Negocio.get();
         return fetch(company::EMPRESAS_UNID_NEGOCIOS, company::UN.PorId);
       }},
      {&company::AR_ARBA_COT_TIPO_DOMICILIO_NRO,
       [] {
         company::AACRDN.Id_AR_ARBA_COT_Tipo_Dom_Nro = CLI.Id_AR_ARBA_COT_Tipo_Dom_Nro.get();
         return fetch(company::AR_ARBA_COT_TIPO_DOMICILIO_NRO, company::AACRDN.PorId);
       }},
  };
  return fetches;
}

// A file that cannot be opened stops nothing: its reason is kept for fetchClientDescriptions to
// tell when the read fails, and the files after it are still opened.
void openClientDescriptionFiles(const std::vector<ClientDescriptionFetch>& fetches) {
  for (const ClientDescriptionFetch& fetch : fetches) {
    const ErrorCode code = data::RelationManager::of(*fetch.file).open();
    if (code == ErrorCode::NoError)
      opened.push_back(fetch.file);
    else
      openFailures[fetch.file] = code;
  }
}

void closeClientDescriptionFiles() {
  // Closes in the reverse of the opening order, and just the files whose open succeeded; closing
  // the others would have no open to answer to.
  for (auto file = opened.rbegin(); file != opened.rend(); ++file) data::RelationManager::of(**file).close();
  // Emptied so that a second call closes nothing twice and a later form starts without old
  // reasons.
  opened.clear();
  openFailures.clear();
}

// Goes on after a failure, so each file gets its chance. The answer counts failures apart from
// missing records: with one record found, one missing and one read refused it is 1.
int fetchClientDescriptions(const std::vector<ClientDescriptionFetch>& fetches) {
  int errors = 0;
  for (const ClientDescriptionFetch& one : fetches) {
    ErrorCode code = one.read();
    if (code == ErrorCode::NoError) continue;
    // A read of a file that could not be opened says FileNotOpen; the reason kept at opening
    // replaces it, so the user is told the cause. Other codes stand as they are.
    if (const auto failure = openFailures.find(one.file); code == ErrorCode::FileNotOpen && failure != openFailures.end())
      code = failure->second;
    data::FileManager& file = data::FileManager::of(*one.file);
    const std::string engineText = file.engineText();
    const long nativeCode = file.nativeCode();
    // Without this the previous client's description could stay in the buffer and show beside the
    // new client's code.
    file.clearBuffer();
    // An empty or outdated code is ordinary and shows no description, without a message or a
    // count.
    if (code == ErrorCode::RecordNotFound || code == ErrorCode::RecordNotAvailable) continue;
    ++errors;
    // Told through the data library, in the system's words: a server that
    // went away is told once, not once for every file the form reads.
    data::showFileFailure("Error al leer el archivo " + std::string(one.file->name) + ".", code, engineText,
                          nativeCode, "Error", runtime::MessageIcon::Exclamation);
  }
  // A place typed by hand has no code, and its name stands in the client record itself. It is
  // copied over the table's description after the loop, because a fetch or a clearing there would
  // wipe it. With Id_Localidad 0 and Localidad_Descrip "Villa Sur", LOC.Descripcion ends as "Villa
  // Sur"; a longer name is cut to 80 characters.
  if (CLI.Id_Localidad.get() == 0) data::LOC.Descripcion = clippedText(CLI.Localidad_Descrip.get()).substr(0, 80);
  // Province codes are text, so the test is for blank and not for 0, and the cut is at 50. The
  // town's and the province's tests are independent: a listed province may go with a typed town.
  if (clippedText(CLI.Id_Provincia.get()).empty())
    data::PROV.Descripcion = clippedText(CLI.Provincia_Descrip.get()).substr(0, 50);
  // The same for the _Cob address, whose names go to the second definitions. These four copies run
  // whatever list was passed and do not touch the error count.
  if (CLI.Id_Localidad_Cob.get() == 0)
    data::LOC2.Descripcion = clippedText(CLI.Localidad_Cob_Descrip.get()).substr(0, 80);
  if (clippedText(CLI.Id_Provincia_Cob.get()).empty())
    data::TPROV2.Descripcion = clippedText(CLI.Provincia_Cob_Descrip.get()).substr(0, 50);
  return errors;
}

}  // namespace kantova::clients
