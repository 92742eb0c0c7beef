#include "contracts/client/Contratos_Cli.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "contracts/client/ChargesSummary.h"
#include "contracts/client/ClientContractRules.h"
#include "contracts/client/Contrato_Rpt.h"
#include "contracts/client/Reporte_Cargos_Rpt.h"
#include "contracts/client/ContractItems.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "frame/helpers/DateRange.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

namespace Level = classlib::Level;
using clients::CLI;
using dictionary::CONT;
using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::QueueField;
using runtime::QueueFieldKind;

constexpr const char* kContratosCliProcedure = "Contratos:Cli";
constexpr runtime::Long kEditRight = 278;

// The list's columns; every column but the icon carries its own colours
// (text, background, selected text, selected background) after its field.
struct ListColumn {
  const char* format;  // width, alignment and modifiers, without the header and picture
  const char* header;
  const char* picture;
  const char* group;  // the heading over this column and the next ones of the same group
};
constexpr ListColumn kColumns[] = {
    {"40R(2)|M*", "Contrato", "@n-_8", nullptr},
    {"120L(2)|M*", "Descripción", "@s50", nullptr},
    {"44L(2)|M*", "Desde", "@d06", "Período"},
    {"44L(2)|M*", "Hasta", "@d06", "Período"},
    {"36R(2)|M*", "Código", "@n-_8", "Cliente"},
    {"100L(2)|M*", "Razón Social", "@s50", "Cliente"},
    {"24R(2)|M*", "Cód.", "@n-5", "Lista de Precios"},
    {"80L(2)|M*", "Descripción", "@s20", "Lista de Precios"},
    {"24R(2)|M*", "Cód.", "@n-5", "Tipo"},
    {"80L(2)|M*", "Descripción", "@s40", "Tipo"},
    {"60L(2)|M*", "Descripcion", "@s30", "Tarjeta"},
    {"40L(2)|M*", "Tarjeta", "@s10", "Tarjeta"},
    {"40L(2)|M*", "Nro.", "@s10", "Tarjeta"},
    {"44L(2)|M*", "Alta", "@d06", nullptr},
    {"44L(2)|M*", "Baja", "@d06", nullptr},
    {"30R(2)|M*", "Código", "@n-5", "Motivo de Baja"},
    {"80L(2)|M*", "Descripción", "@s30", "Motivo de Baja"},
    {"40R(2)|M*", "Cliente Ref.", "@n-_8", nullptr},
    {"40R(2)|M*", "Control Fac.", "@n-_10", nullptr},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

std::string contractListFormat() {
  std::string format = "12C(2)|MI@s1@";
  const char* open = nullptr;
  for (int i = 0; i < kColumnCount; ++i) {
    const ListColumn& c = kColumns[i];
    if (c.group != nullptr && (open == nullptr || std::string(open) != c.group)) {
      format += "[";
      open = c.group;
    }
    format += std::string(c.format) + "~" + c.header + "~" + c.picture + "@";
    const bool closes = c.group != nullptr && (i + 1 == kColumnCount || kColumns[i + 1].group == nullptr ||
                                               std::string(kColumns[i + 1].group) != c.group);
    if (closes) {
      format += std::string("]|M~") + c.group + "~";
      open = nullptr;
    }
  }
  return format;
}

// The queue: the icon column (its blank text and icon number), each column's
// field with four colours, then the unseen fields the window reads.
std::vector<QueueField> contractQueueFields() {
  std::vector<QueueField> fields{{"ICONO", QueueFieldKind::Text, 1}, {"ICONO_NRO", QueueFieldKind::Number}};
  for (int i = 0; i < kColumnCount; ++i) {
    fields.push_back({"C" + std::to_string(i + 1), QueueFieldKind::Value});
    for (const char* colour : {"_FG", "_BG", "_SFG", "_SBG"})
      fields.push_back({"C" + std::to_string(i + 1) + colour, QueueFieldKind::Number});
  }
  for (const char* hidden : {"ACTIVO", "ID_TARJETA", "FECHA_ALTA_D"})
    fields.push_back({hidden, QueueFieldKind::Value});
  return fields;
}
constexpr std::size_t kIconFields = 2;
constexpr std::size_t kFieldsPerColumn = 5;
constexpr std::size_t columnField(int column) { return kIconFields + (column - 1) * kFieldsPerColumn; }
constexpr std::size_t kActiveField = kIconFields + kColumnCount * kFieldsPerColumn;
constexpr std::size_t kCardField = kActiveField + 1;
constexpr std::size_t kEntryDateField = kActiveField + 2;

// Colours as the list stores them: blue, green and red bytes from high to
// low; -1 is the list's own.
constexpr long long kRed = 0x0000FF;
constexpr long long kLightRed = 0x8080FF;
constexpr long long kMagenta = 0xFF00FF;

ControlDescription button(const char* use, const char* text) {
  return {.kind = ControlKind::Button, .use = use, .text = text};
}
ControlDescription shown(const char* use, const char* picture) {
  return {.kind = ControlKind::String, .use = use, .picture = picture};
}
ControlDescription label(const char* text) { return {.kind = ControlKind::String, .text = text}; }

const runtime::WindowDescription kContratosCliWindow{
    .resourceKey = "KANTOVA$KANTOVA140",
    .name = "P140$WINDOW",
    .caption = "Contratos del Cliente",
    .procedure = kContratosCliProcedure,
    .mdi = true,
    .at = {.width = 640, .height = 400},
    .controls = {
        {.kind = ControlKind::Check, .use = "?Loc:Agrupar_GF", .text = "Mostrar Grupo Familiar completo"},
        {.kind = ControlKind::Sheet,
         .use = "?Sheet",
         .children =
             {{.kind = ControlKind::Tab,
               .use = "?TabContratos",
               .text = "&1) Contratos",
               .children =
                   {{.kind = ControlKind::Sheet,
                     .use = "?CurrentTab",
                     .children = {{.kind = ControlKind::Tab,
                                   .use = "?TabVigencia",
                                   .text = "&3) Por Vigencia",
                                   .children = {{.kind = ControlKind::Check,
                                                 .use = "?Loc:SoloActivos",
                                                 .text = "Mostrar Solo Contratos Activos"}}},
                                  {.kind = ControlKind::Tab,
                                   .use = "?TabTipo",
                                   .text = "4) Por Tipo",
                                   .children = {button("?ElegirTipo", "Elegir Tipo"),
                                                shown("?CONTIP:Descripcion", "@s40")}},
                                  {.kind = ControlKind::Tab,
                                   .use = "?TabEstado",
                                   .text = "&5) Por Estado",
                                   .children = {button("?ElegirEstado", "Elegir Estado"),
                                                shown("?TME:Descripcion", "@s40")}},
                                  {.kind = ControlKind::Tab,
                                   .use = "?TabDescripcion",
                                   .text = "&6) Por Descripción",
                                   .children = {{.kind = ControlKind::Entry,
                                                 .use = "?Loc:Descripcion",
                                                 .picture = "@s50"}}}}},
                    {.kind = ControlKind::List, .use = "?Browse:1", .at = {.height = 140}},
                    button("?Insert", "&Agregar"),
                    button("?Change", "&Cambiar"),
                    button("?Delete", "&Borrar"),
                    button("?View", "&Ver"),
                    button("?Facturar", "Facturar / Remitir"),
                    button("?Imprimir", "&Imprimir"),
                    button("?CambiarPeriodo", "Cambiar Periodo"),
                    button("?Procedimiento1", "Ejectuar Procedimiento 1"),
                    button("?Procedimiento2", "Ejectuar Procedimiento 2"),
                    button("?GenerarTurnos", "Generar Turnos"),
                    {.kind = ControlKind::Group,
                     .use = "?GroupItems",
                     .text = "Datos del Contrato Seleccionado",
                     .children = {{.kind = ControlKind::List,
                                   .use = "?List:Items",
                                   .at = {.height = 80},
                                   .format = "50L(2)|M~Cód.~@s14@120L(2)|M~Descripción~@s150@"
                                             "[60L(2)|M~Formulado~@s100@]|M~Precio~"
                                             "[30R(2)|M~Cuotas~@n5B@]|M~Cantidad~"
                                             "50R(2)|M~Digitado~@n-14.4B@50R(2)|M~Asignado~@n-14.4@"
                                             "50R(2)|M~C/Iva~@n-14.2@50R(2)|M~a Facturar~@n-14.4@"
                                             "20C(2)|M~Incluida~@n1@"},
                                  button("?ActualizarPantalla", "&Actualizar Pantalla"),
                                  label("Ultimo Importe Final Generado:"),
                                  shown("?CONT:Ult_Imp_Final", "@n-15.2"),
                                  shown("?CONT:Ult_Fecha_IF_D", "@d06"),
                                  label("Total:"),
                                  shown("?Loc:Total", "@n-15.2"),
                                  label("% Bonif:"),
                                  shown("?CONT:Porc_Bonif", "@n-7.2"),
                                  label("Bonif. Importe:"),
                                  shown("?CONT:Imp_Bonif", "@n-15.2"),
                                  label("Total C/Desc:"),
                                  shown("?Loc:TotalCDesc", "@n-15.2")}}}},
              {.kind = ControlKind::Tab,
               .use = "?TabResumen",
               .text = "&2) Vista Resumida",
               .children = {{.kind = ControlKind::List,
                             .use = "?List:Resumen",
                             .at = {.height = 200},
                             .format = "50L(2)|M~Producto~@s14@120L(2)|M~Descripcion ~@s200@"
                                       "50L(2)|M~Codigo~@s20@120L(2)|M~RazonSocial~@s200@"
                                       "50R(2)|M~Importe~@n-15.2@80L(2)|M~Tipo/Categoria~@s50@"
                                       "80L(2)|M~Medio de Pago~@s40@"},
                            button("?Actualizar", "Actualizar"),
                            label("Importe Total Grupo:"),
                            shown("?Loc:Imp_Total_Grupo", "@n-15.2"),
                            button("?Reporte", "Reporte"),
                            label("Forma de Pago:"),
                            shown("?Loc:Id_Tarjeta", "@s20"),
                            shown("?Loc:Descripcion_Tarjeta", "@s100"),
                            {.kind = ControlKind::Option,
                             .use = "?Loc:Orden",
                             .text = "Ordenado por:",
                             .children = {{.kind = ControlKind::Radio, .use = "?Orden:S", .text = "NroSocio",
                                           .value = "S"},
                                          {.kind = ControlKind::Radio, .use = "?Orden:N", .text = "Nombre",
                                           .value = "N"},
                                          {.kind = ControlKind::Radio, .use = "?Orden:P", .text = "Producto",
                                           .value = "P"}}},
                            button("?Aplicar", "Aplicar")}}}},
        {.kind = ControlKind::Check, .use = "?Loc:FiltrarCuotaAguinaldo", .text = "No Incluir Cuota Aguinaldo"},
        button("?Salir", "Salir"),
    }};

const frame::FrameDescription kContratosCliFrame{
    .procedure = kContratosCliProcedure,
    .window = &kContratosCliWindow,
    .primary = &dictionary::CONTRATOS,
    .kind = frame::FrameKind::Dialog,
    .openRelated = false,
};

void trace(const std::string& text) { frame::Dbg_Log(text); }
void traceControl(const std::string& text) {
  trace("APP: KANTOVA.APP. Proc: Contratos:Cli. Embed: ControlFac. " + text);
}

// A date as the statement object gives it ("2026-10-01", perhaps followed by
// a time); 0 when it is none.
runtime::Long dateOf(const std::string& text) {
  if (text.size() < 10)
    return 0;
  try {
    return runtime::dateFromYmd(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                                std::stoi(text.substr(8, 2)));
  } catch (const std::exception&) {
    return 0;
  }
}

std::string yyyymmdd(runtime::Long date) {
  const runtime::YearMonthDay d = runtime::ymdFromDate(static_cast<std::int32_t>(date));
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
  return text;
}

std::string ddmmyyyy(runtime::Long date) {
  if (date == 0)
    return {};
  const runtime::YearMonthDay d = runtime::ymdFromDate(static_cast<std::int32_t>(date));
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day, d.month, d.year);
  return text;
}

runtime::Value number(long long value) { return runtime::Value(value); }
runtime::Value decimalValue(const runtime::Decimal& value) { return runtime::Value(value); }

class ClientContracts : public frame::FrameWindowManager {
 public:
  explicit ClientContracts(runtime::Long client) : FrameWindowManager(kContratosCliFrame), client_(client) {}

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;
  Byte TakeNewSelection() override;
  Byte TakeCloseEvent() override;

 private:
  void readSavedOptions();
  void saveOptions();
  void bindValues();
  void setUpRights();
  /// Reads the list again whole, in the order and with the restriction of
  /// the current tab; keeps the selected contract when it is still listed.
  void loadContracts();
  std::string listStatement(std::vector<data::BoundValue>& values) const;
  void selectContract(int row);
  runtime::Long selectedContract();
  void loadItems();
  void positionOnNewContract();
  void loadSummary();
  void showSummary();
  /// The close check; true when the window may close.
  bool controlFac();
  void openForm(runtime::Byte request);
  /// Runs one of the subsystem's procedures; a procedure the library cannot
  /// run is told to the user, not passed over. True when it ran.
  bool callContract(const char* name, const char* exported, const std::vector<std::string>& arguments = {});
  void changePeriod();
  void runSiteProcedure(const char* procedure);
  void generateAppointments();
  void choose(const char* exported);
  void refreshAll();

  runtime::Long client_;
  runtime::Long holder_ = 0;
  long long family_ = 0;
  long long onlyActive_ = 0;
  long long leaveOutBonus_ = 0;
  std::string order_;
  std::string descriptionFilter_;
  runtime::Decimal total_;
  runtime::Decimal totalAfterBonus_;
  ChargesSummary summary_;
  bool controlOn_ = false;
  bool clientsOpen_ = false;
  runtime::Long controlDate_ = 0;
  std::vector<ControlledContract> controlled_;
  clients::ClientesRecord clientCopy_{clients::CLIENTES};
  runtime::Queue contracts_{contractQueueFields()};
  runtime::Queue items_{{{"ID_PRODUCTO", QueueFieldKind::Text, 14},
                         {"DESCRIPCION", QueueFieldKind::Text, 150},
                         {"PRECIO_FORMULA", QueueFieldKind::Text},
                         {"CANT_CUOTAS", QueueFieldKind::Number},
                         {"PRECIO", QueueFieldKind::Value},
                         {"LOC_PRECIO", QueueFieldKind::Value},
                         {"LOC_PRECIOCONIVA", QueueFieldKind::Value},
                         {"CANTIDAD", QueueFieldKind::Value},
                         {"FLAG_FACTURABLE", QueueFieldKind::Number}}};
  runtime::Queue charges_{{{"ID_PRODUCTO", QueueFieldKind::Text, 14},
                           {"DESCRIPCION_PRODUCTO", QueueFieldKind::Text, 200},
                           {"ID_CLIENTE_EXTERNO", QueueFieldKind::Text, 20},
                           {"RAZON_SOCIAL", QueueFieldKind::Text, 200},
                           {"IMPORTE", QueueFieldKind::Value},
                           {"TIPO_CLIENTE", QueueFieldKind::Text, 50},
                           {"MEDIODEPAGO", QueueFieldKind::Text, 40}}};
};

void ClientContracts::readSavedOptions() {
  family_ = runtime::Value(runtime::clip(frame::UserVar_Get(kContratosCliProcedure, "Loc:Agrupar_GF"))).toLong();
  order_ = std::string(runtime::clip(frame::UserVar_Get(kContratosCliProcedure, "Loc:Orden")));
  leaveOutBonus_ =
      runtime::Value(runtime::clip(frame::UserVar_Get(kContratosCliProcedure, "Loc:FiltrarCuotaAguinaldo"))).toLong();
}

void ClientContracts::saveOptions() {
  frame::UserVar_Put(kContratosCliProcedure, "Loc:Agrupar_GF", std::to_string(family_));
  frame::UserVar_Put(kContratosCliProcedure, "Loc:Orden", order_);
  frame::UserVar_Put(kContratosCliProcedure, "Loc:FiltrarCuotaAguinaldo", std::to_string(leaveOutBonus_));
}

runtime::Byte ClientContracts::Init() {
  readSavedOptions();
  const Byte level = FrameWindowManager::Init();
  if (level != Level::Benign)
    return level;
  // The client and its family group's holder.
  data::RelationManager::of(clients::CLIENTES).open();
  clientsOpen_ = true;
  CLI.Id_Cliente = client_;
  data::FileManager::of(clients::CLIENTES).tryFetch(CLI.PORID);
  holder_ = familyHolder(client_, CLI.Id_Cliente_Ref.get());
  clientCopy_.assign(CLI);

  runtime::Window& w = window();
  runtime::Control& list = w.control("?Browse:1");
  list.setFormat(contractListFormat());
  list.setIcons({"~Activo.ico", "~NoActivo.ico"});
  const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
  for (const char* use : {"?Browse:1", "?List:Items", "?List:Resumen"}) {
    runtime::Control& each = w.control(use);
    each.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    each.setBackground(kListBackground);
  }
  runtime::bindRows(w, "?Browse:1", contracts_);
  runtime::bindRows(w, "?List:Items", items_);
  runtime::bindRows(w, "?List:Resumen", charges_);
  bindValues();
  setUpRights();

  controlOn_ = frame::XPARAM.Get("Val_Contr_Facturado").toLong() != 0;
  controlDate_ = frame::XPARAM.Get("Val_Deuda_Desde").toLong();
  loadContracts();
  loadItems();
  if (frame::XPARAM.Get("Cont_Permit_CliInac").toLong() == 0 && CLI.Activo.get() == 0) {
    runtime::message(
        "La configuración de los Parametros del Sistema NO PERMITE CARGAR CONTRATOS a CLIENTES INACTIVOS.", "ERROR",
        runtime::MessageIcon::Exclamation);
    w.control("?Insert").setDisabled(true);
  }
  loadSummary();
  w.select(list.number());
  w.display();
  return level;
}

void ClientContracts::bindValues() {
  runtime::Window& w = window();
  runtime::bindControl(w, "?Loc:Agrupar_GF", runtime::bindNumber(family_));
  runtime::bindControl(w, "?Loc:SoloActivos", runtime::bindNumber(onlyActive_));
  runtime::bindControl(w, "?Loc:FiltrarCuotaAguinaldo", runtime::bindNumber(leaveOutBonus_));
  runtime::bindControl(w, "?Loc:Orden", runtime::bindText(order_));
  runtime::bindControl(w, "?Loc:Descripcion", runtime::bindText(descriptionFilter_));
  auto shows = [&w](const char* use, std::function<runtime::Value()> get) {
    runtime::bindControl(w, use, runtime::bindFunctions(std::move(get), [](const runtime::Value&) {}));
  };
  shows("?Loc:Total", [this] { return decimalValue(total_); });
  shows("?Loc:TotalCDesc", [this] { return decimalValue(totalAfterBonus_); });
  shows("?Loc:Imp_Total_Grupo", [this] { return decimalValue(summary_.total()); });
  shows("?Loc:Id_Tarjeta", [this] { return runtime::Value(summary_.cardId()); });
  shows("?Loc:Descripcion_Tarjeta", [this] { return runtime::Value(summary_.cardDescription()); });
  shows("?CONT:Ult_Imp_Final", [] { return decimalValue(CONT.Ult_Imp_Final.get()); });
  shows("?CONT:Ult_Fecha_IF_D", [] { return number(CONT.Ult_Fecha_IF_D.get()); });
  shows("?CONT:Porc_Bonif", [] { return decimalValue(CONT.Porc_Bonif.get()); });
  shows("?CONT:Imp_Bonif", [] { return decimalValue(CONT.Imp_Bonif.get()); });
  shows("?CONTIP:Descripcion", [] { return runtime::Value(std::string(runtime::clip(dictionary::CONTIP.Descripcion.get()))); });
  shows("?TME:Descripcion", [] { return runtime::Value(std::string(runtime::clip(pickers::TME.DESCRIPCION.get()))); });
}

// Without the right to edit contracts the edit buttons are hidden; viewing
// stays. Asked again at every refresh, since the right may change meanwhile.
void ClientContracts::setUpRights() {
  const bool may = data::Security.checkAccess(kEditRight, false);
  for (const char* use : {"?Insert", "?Change", "?Delete"})
    window().control(use).setHidden(!may);
}

std::string ClientContracts::listStatement(std::vector<data::BoundValue>& values) const {
  const ContractListFilter filter = contractListFilter(client_, holder_, family_ != 0, onlyActive_ != 0);
  std::string statement =
      "SELECT A.Activo, A.Id_Contrato, A.Descripcion, A.Fecha_Desde, A.Fecha_Hasta, A.Id_Cliente, CL.Razon_Social, "
      "A.Id_Lista_Precio, PL.Descripcion, A.Id_Tipo_Con, CT.Descripcion, T.Descripcion, A.Id_Tarjeta, A.Tar_Nro, "
      "A.Fecha_Alta, A.Fecha_Baja, A.Id_Motivo_Est, M.Descripcion, CL.Id_Cliente_Ref, ";
  // The control value's voucher is read in the same statement: one
  // statement for the list, however many contracts it holds.
  statement += controlOn_ ? "(SELECT MIN(K.Id_Trans) FROM CBTES K WHERE K.Id_Contrato = A.Id_Contrato AND "
                            "K.ID_ESTADO_CBTE <> 3)"
                          : "0";
  statement +=
      " FROM CONTRATOS A LEFT JOIN CLIENTES CL ON CL.Id_Cliente = A.Id_Cliente"
      " LEFT JOIN VALORES_TARJETAS_CRED T ON T.Id_Tarjeta = A.Id_Tarjeta"
      " LEFT JOIN TAB_MOTIVOS_EST M ON M.Id_Motivo_Est = A.Id_Motivo_Est"
      " LEFT JOIN CONTRATOS_TIPOS CT ON CT.Id_Tipo_Con = A.Id_Tipo_Con"
      " LEFT JOIN PROD_LISTAS_PRECIOS PL ON PL.Id_Lista_Precio = A.Id_Lista_Precio WHERE " +
      filter.condition;
  for (runtime::Long value : filter.values)
    values.emplace_back(value);
  const int tab = window().control("?CurrentTab").choice();
  switch (tab) {
    case 2:
      statement += " AND A.Id_Tipo_Con = ? ORDER BY A.Id_Tipo_Con, A.Id_Contrato";
      values.emplace_back(static_cast<long long>(dictionary::CONTIP.Id_Tipo_Con.get()));
      break;
    case 3:
      statement += " AND A.Id_Motivo_Est = ? ORDER BY A.Id_Motivo_Est, A.Id_Contrato";
      values.emplace_back(static_cast<long long>(pickers::TME.ID_MOTIVO_EST.get()));
      break;
    case 4:
      if (!runtime::clip(descriptionFilter_).empty()) {
        statement += " AND A.Descripcion CONTAINING ?";
        values.emplace_back(std::string(runtime::clip(descriptionFilter_)));
      }
      statement += " ORDER BY A.Descripcion, A.Id_Contrato";
      break;
    default:
      statement += " ORDER BY A.Activo, A.Fecha_Alta, A.Id_Contrato";
      break;
  }
  return statement;
}

void ClientContracts::loadContracts() {
  const runtime::Long kept = selectedContract();
  contracts_.free();
  controlled_.clear();
  std::vector<data::BoundValue> values;
  const std::string statement = listStatement(values);
  if (data::SQL.EXEC(statement, values) != 0) {
    data::showEngineFailure("No se pudo leer la lista.", data::SQL.errorText());
  } else {
    while (data::SQL.NEXT() == 0) {
      const bool active = runtime::Value(data::SQL.COL(1)).toLong() == 1;
      const runtime::Long entry = dateOf(data::SQL.COL(15));
      const runtime::Long voucher = runtime::Value(data::SQL.COL(20)).toLong();
      const runtime::Long control = controlValue(controlOn_, active, controlDate_, entry, voucher);
      const std::string card(runtime::clip(data::SQL.COL(13)));
      contracts_.clearBuffer();
      contracts_.assign(0, runtime::Value(""));
      contracts_.assign(1, number(active ? 1 : 2));
      const runtime::Value shown[kColumnCount] = {
          number(runtime::Value(data::SQL.COL(2)).toLong()),
          runtime::Value(std::string(runtime::clip(data::SQL.COL(3)))),
          number(dateOf(data::SQL.COL(4))),
          number(dateOf(data::SQL.COL(5))),
          number(runtime::Value(data::SQL.COL(6)).toLong()),
          runtime::Value(std::string(runtime::clip(data::SQL.COL(7)))),
          number(runtime::Value(data::SQL.COL(8)).toLong()),
          runtime::Value(std::string(runtime::clip(data::SQL.COL(9)))),
          number(runtime::Value(data::SQL.COL(10)).toLong()),
          runtime::Value(std::string(runtime::clip(data::SQL.COL(11)))),
          runtime::Value(std::string(runtime::clip(data::SQL.COL(12)))),
          runtime::Value(card),
          runtime::Value(maskedCardNumber(data::SQL.COL(14))),
          number(entry),
          number(dateOf(data::SQL.COL(16))),
          number(runtime::Value(data::SQL.COL(17)).toLong()),
          runtime::Value(std::string(runtime::clip(data::SQL.COL(18)))),
          number(runtime::Value(data::SQL.COL(19)).toLong()),
          number(control),
      };
      const ContractRowLook look = contractRowLook(active, control);
      const long long fg = look == ContractRowLook::Inactive ? kRed : look == ContractRowLook::Unbilled ? kMagenta : -1;
      const long long selectedBg =
          look == ContractRowLook::Inactive ? kLightRed : look == ContractRowLook::Unbilled ? kMagenta : -1;
      for (int c = 1; c <= kColumnCount; ++c) {
        const std::size_t f = columnField(c);
        contracts_.assign(f, shown[c - 1]);
        contracts_.assign(f + 1, number(fg));
        contracts_.assign(f + 2, number(-1));
        contracts_.assign(f + 3, number(-1));
        contracts_.assign(f + 4, number(selectedBg));
      }
      contracts_.assign(kActiveField, number(active ? 1 : 0));
      contracts_.assign(kCardField, runtime::Value(card));
      contracts_.assign(kEntryDateField, number(entry));
      contracts_.add();
      controlled_.push_back({.id = shown[0].toLong(), .active = active, .entryDate = entry, .card = card,
                             .control = control});
    }
  }
  int row = contracts_.records() > 0 ? 1 : 0;
  for (std::size_t i = 0; i < controlled_.size(); ++i)
    if (controlled_[i].id == kept)
      row = static_cast<int>(i) + 1;
  selectContract(row);
}

runtime::Long ClientContracts::selectedContract() {
  const int row = window().control("?Browse:1").choice();
  if (row < 1 || row > static_cast<int>(controlled_.size()))
    return 0;
  return controlled_[row - 1].id;
}

// The contract buffer always holds the selected contract.
void ClientContracts::selectContract(int row) {
  window().control("?Browse:1").setChoice(row);
  data::FileManager& file = data::FileManager::of(dictionary::CONTRATOS);
  file.clearBuffer();
  if (row < 1 || row > static_cast<int>(controlled_.size()))
    return;
  CONT.Id_Contrato = controlled_[row - 1].id;
  file.tryFetch(CONT.PORID);
}

void ClientContracts::loadItems() {
  items_.free();
  total_ = runtime::Decimal();
  totalAfterBonus_ = runtime::Decimal();
  if (!controlled_.empty() && CONT.Id_Contrato.get() != 0) {
    runtime::setBusyCursor(true);
    std::vector<ContractItemLine> lines = ContractItems().read();
    const ContractItemTotals totals = priceContractItems(lines, CONT.Porc_Bonif.get(), CONT.Imp_Bonif.get());
    total_ = totals.total;
    totalAfterBonus_ = totals.afterBonus;
    for (const ContractItemLine& line : lines) {
      items_.clearBuffer();
      items_.assign(0, runtime::Value(line.product));
      items_.assign(1, runtime::Value(line.description));
      items_.assign(2, runtime::Value(line.formula));
      items_.assign(3, number(line.instalments));
      items_.assign(4, decimalValue(line.typedPrice));
      items_.assign(5, decimalValue(line.assigned));
      items_.assign(6, decimalValue(line.withVat));
      items_.assign(7, decimalValue(line.quantity));
      items_.assign(8, number(line.included ? 1 : 0));
      items_.add();
    }
    runtime::setBusyCursor(false);
  } else {
    // Without a contract the panel still shows the bonus taken from nothing.
    totalAfterBonus_ = (-CONT.Imp_Bonif.get()).rounded(2);
  }
  positionOnNewContract();
  window().display();
}

// The contract form leaves a contract it has just inserted in
// GLO:ID_CONTRATO: the list stands on it and the global goes back to 0.
void ClientContracts::positionOnNewContract() {
  if (controlled_.empty() || CONT.Id_Contrato.get() == 0)
    return;
  const runtime::Long wanted = data::GLO.ID_CONTRATO.get();
  trace("Glo:Id_Contrato = " + std::to_string(wanted) + "    Cont:Id_Contrato = " +
        std::to_string(CONT.Id_Contrato.get()) + "    RECORDS(Queue:Browse:1) = " +
        std::to_string(controlled_.size()));
  if (wanted == 0)
    return;
  trace("buscando en la cola");
  bool found = false;
  for (std::size_t i = 0; i < controlled_.size(); ++i) {
    if (controlled_[i].id != wanted)
      continue;
    trace("Buscando posisicón: " + std::to_string(i + 1));
    selectContract(static_cast<int>(i) + 1);
    found = true;
    break;
  }
  if (!found)
    trace("No encotro el contrato para pararse.");
  data::GLO.ID_CONTRATO = 0;
  // The panel follows the selection: standing on the new contract, it shows
  // that contract's items (the global is cleared first, so this reload does
  // not look for it again).
  if (found)
    loadItems();
}

void ClientContracts::loadSummary() {
  summary_.load({.client = client_, .family = family_ != 0, .leaveOutBonusInstalment = leaveOutBonus_ != 0,
                 .order = order_});
  showSummary();
}

void ClientContracts::showSummary() {
  charges_.free();
  for (const ChargeRow& row : summary_.rows()) {
    charges_.clearBuffer();
    charges_.assign(0, runtime::Value(row.product));
    charges_.assign(1, runtime::Value(row.productDescription));
    charges_.assign(2, runtime::Value(row.memberNumber));
    charges_.assign(3, runtime::Value(row.name));
    charges_.assign(4, decimalValue(row.amount));
    charges_.assign(5, runtime::Value(row.clientType));
    charges_.assign(6, runtime::Value(row.meansOfPayment));
    charges_.add();
  }
  window().control("?List:Resumen").setChoice(charges_.records() > 0 ? 1 : 0);
  window().display();
}

bool ClientContracts::controlFac() {
  traceControl("Ingreso a Procedimiento");
  traceControl("Val_Contr_Facturado#: " + std::to_string(controlOn_ ? 1 : 0));
  if (!controlOn_)
    return true;
  traceControl("FechaDesde#: " + ddmmyyyy(controlDate_));
  const int offending = unbilledContract(controlled_, controlOn_, controlDate_);
  // The trace follows the rows the check looked at, up to the one that
  // keeps the window open.
  const std::size_t looked = offending < 0 ? controlled_.size() : static_cast<std::size_t>(offending) + 1;
  for (std::size_t i = 0; i < looked; ++i) {
    const ControlledContract& row = controlled_[i];
    traceControl("Queue:Browse:1.Cont:Activo: " + std::to_string(row.active ? 1 : 0));
    if (!row.active)
      continue;
    traceControl("Queue:Browse:1.Cont:Fecha_Alta_D: " + ddmmyyyy(row.entryDate));
    if (row.entryDate < controlDate_)
      continue;
    traceControl("Queue:Browse:1.Cont:Id_Tarjeta: " + row.card);
    if (runtime::clip(row.card).empty())
      traceControl("Queue:Browse:1.Loc:Facturado: " + std::to_string(row.control));
  }
  if (offending < 0)
    return true;
  runtime::sound("Exclamation");
  selectContract(offending + 1);
  loadItems();
  runtime::message("Debe facturar el contrato " + std::to_string(controlled_[offending].id) +
                       " para poder finalizar,| de lo contrario, deberá anular el contrato.",
                   "Proceso incompleto", runtime::MessageIcon::Exclamation);
  return false;
}

runtime::Byte ClientContracts::TakeCloseEvent() {
  if (!controlFac())
    return Level::Notify;
  return FrameWindowManager::TakeCloseEvent();
}

runtime::Byte ClientContracts::Kill() {
  saveOptions();
  // The caller finds the client's row as it was read at opening.
  CLI.assign(clientCopy_);
  if (clientsOpen_)
    data::RelationManager::of(clients::CLIENTES).close();
  clientsOpen_ = false;
  return FrameWindowManager::Kill();
}

void ClientContracts::refreshAll() {
  setUpRights();
  loadContracts();
  loadItems();
  window().select(window().control("?Browse:1").number());
}

void ClientContracts::openForm(runtime::Byte request) {
  // Opened to view, the window opens no contract form.
  if (Request == data::ViewRecord) {
    data::GlobalResponse = data::RequestCancelled;
    return;
  }
  if (request != data::InsertRecord && CONT.Id_Contrato.get() == 0)
    return;
  if (request == data::InsertRecord)
    data::GLO.ID_CLIENTE = client_;
  data::GlobalRequest = request;
  if (!callContract("Contratos:Ficha", "CONTRATOS:FICHA@F"))
    data::GlobalResponse = data::RequestCancelled;
  loadContracts();
  loadItems();
}

bool ClientContracts::callContract(const char* name, const char* exported, const std::vector<std::string>& arguments) {
  if (runtime::DynamicCall::call("KANTOVA", exported, arguments) == runtime::DynamicCall::kDone)
    return true;
  runtime::message(std::string("El procedimiento ") + name + " no está disponible.", "Error",
                   runtime::MessageIcon::Error);
  return false;
}

void ClientContracts::changePeriod() {
  if (controlled_.empty() || window().control("?Browse:1").choice() == 0) {
    runtime::sound("Exclamation");
    runtime::message("No hay ningun contrato seleccionado", "Error", runtime::MessageIcon::Exclamation);
    return;
  }
  callContract("CambiarPeriodoContrato", "CAMBIARPERIODOCONTRATO@Fl", {std::to_string(CONT.Id_Contrato.get())});
  refreshAll();
}

// The site's procedures answer a state in their first column: 0 with the
// contract made in the fifth and a caption in the sixth, otherwise the
// reason in the sixth. A call the database refuses is told, in the system's
// words.
void ClientContracts::runSiteProcedure(const char* procedure) {
  const runtime::Long id = CONT.Id_Contrato.get();
  const std::string logged = std::string("Exec ") + procedure + " " + std::to_string(id);
  if (data::XRESP_ROWSET(std::string("Exec ") + procedure + " ?", {data::BoundValue(id)}, logged) != 0) {
    data::showEngineFailure(std::string("No se pudo ejecutar el procedimiento ") + procedure + ".",
                            data::lastStatementError(), 0, "PROCESO NO EJECUTADO");
  } else {
    const runtime::Value state(std::string(runtime::clip(data::XR.COL1.get())));
    const std::string caption(runtime::clip(data::XR.COL6.get()));
    if (state.toLong() != 0)
      runtime::message(caption, "PROCESO NO EJECUTADO", runtime::MessageIcon::Exclamation);
    else
      runtime::message("Se generó el contrato Nro.: " + std::string(runtime::clip(data::XR.COL5.get())), caption);
  }
  loadContracts();
  window().select(window().control("?Browse:1").number());
}

void ClientContracts::generateAppointments() {
  if (frame::XPARAM.Get("Generar_CRM_Turnos").toLong() == 0)
    return;
  if (runtime::message("Desea reservar turnos?", "Confirme el proceso", runtime::MessageIcon::Question, "&Si|&No") != 1)
    return;
  const runtime::Long today = runtime::today();
  if (data::GLO.FECHA_DESDE.get() == 0)
    data::GLO.FECHA_DESDE = today;
  if (data::GLO.FECHA_HASTA.get() == 0) {
    const runtime::YearMonthDay d = runtime::ymdFromDate(static_cast<std::int32_t>(today));
    data::GLO.FECHA_HASTA = runtime::dateFromYmd(d.year, d.month, runtime::daysInMonth(d.year, d.month));
  }
  frame::DateRange_Ask();
  const std::string argument = "'{\"FlagUsarTrans\":\"0\",\"ModoDebug\":\"0\",\"Id_Usuario\":\"" +
                               std::to_string(data::Security.userId()) + "\",\"Fecha_Desde\":\"" +
                               yyyymmdd(data::GLO.FECHA_DESDE.get()) + "\",\"Fecha_Hasta\":\"" +
                               yyyymmdd(data::GLO.FECHA_HASTA.get()) + "\",\"Id_Contrato\":\"" +
                               std::to_string(CONT.Id_Contrato.get()) + "\"}'";
  data::GLO.QUERY = argument;
  const std::string json = argument.substr(1, argument.size() - 2);
  if (data::XRESP_ROWSET("EXEC [dbo].[QPJ_Turnos_Generar] ?", {data::BoundValue(json)},
                         "EXEC [dbo].[QPJ_Turnos_Generar] " + argument) != 0) {
    data::showEngineFailure("No se pudieron generar los turnos del contrato.", data::lastStatementError());
    return;
  }
  if (runtime::Value(std::string(runtime::clip(data::XR.COL1.get()))).toLong() != 0)
    return;
  runtime::message("Proceso finalizado con éxito", "Fin Proceso");
}

void ClientContracts::choose(const char* exported) {
  data::GlobalRequest = data::SelectRecord;
  if (runtime::DynamicCall::call("KANTOVA", exported) != 0)
    data::GlobalResponse = data::RequestCancelled;
  loadContracts();
  loadItems();
}

runtime::Byte ClientContracts::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  if (level != Level::Benign || !window().isOpen() || event().control == 0)
    return level;
  const std::string use = window().control(event().control).use();
  if (use == "?Insert")
    openForm(data::InsertRecord);
  else if (use == "?Change")
    openForm(data::ChangeRecord);
  else if (use == "?Delete")
    openForm(data::DeleteRecord);
  else if (use == "?View")
    openForm(data::ViewRecord);
  else if (use == "?Facturar") {
    callContract("Contrato:Facturar", "CONTRATO:FACTURAR@FlUcUcsb",
                 {std::to_string(CONT.Id_Contrato.get()), "0", "0", ""});
    refreshAll();
  } else if (use == "?Imprimir") {
    Contrato_Rpt();
    window().display();
  } else if (use == "?CambiarPeriodo")
    changePeriod();
  else if (use == "?ElegirTipo")
    choose("CONTRATOS_TIPOS:ELEGIR@F");
  else if (use == "?ElegirEstado")
    choose("TAB_MOTIVOS_EST:ELEGIR@F");
  else if (use == "?Procedimiento1")
    runSiteProcedure("QP_Contratos_SP1");
  else if (use == "?Procedimiento2")
    runSiteProcedure("QP_Contratos_SP2");
  else if (use == "?GenerarTurnos")
    generateAppointments();
  else if (use == "?ActualizarPantalla")
    loadItems();
  else if (use == "?Loc:SoloActivos" || use == "?Loc:Agrupar_GF") {
    loadSummary();
    refreshAll();
  } else if (use == "?Actualizar")
    loadSummary();
  else if (use == "?Aplicar") {
    summary_.order(order_);
    showSummary();
  } else if (use == "?Reporte") {
    // The report reads the summary's own queue, in the order it shows.
    runtime::Queue charges = chargesReportQueue();
    addChargeRows(charges, summary_.rows());
    Reporte_Cargos_RPT(charges, client_);
    window().display();
  } else if (use == "?Loc:Descripcion") {
    loadContracts();
    loadItems();
  } else if (use == "?Salir") {
    if (controlFac())
      PostCompleted();
  }
  return level;
}

runtime::Byte ClientContracts::TakeNewSelection() {
  const Byte level = FrameWindowManager::TakeNewSelection();
  if (level != Level::Benign || event().control == 0)
    return level;
  const std::string use = window().control(event().control).use();
  if (use == "?Browse:1") {
    selectContract(window().control("?Browse:1").choice());
    loadItems();
  } else if (use == "?CurrentTab") {
    loadContracts();
    loadItems();
  }
  return level;
}

}  // namespace

void Contratos_Cli(runtime::Long client) {
  ClientContracts window(client);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& clientContractsWindow() { return kContratosCliWindow; }

}  // namespace kantova::contracts
