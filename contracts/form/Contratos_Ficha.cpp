/*
 * Runs the contract form: describes its window, opens the record with its item list, slots,
 * programmes and extra fields, and answers the user's events until the window closes. The code
 * lookups sit in one table that drives both the descriptions shown and the reactions to entries
 * and buttons. The steps work on shared record buffers, CONT for the contract and others for the
 * lookup files, so a buffer must be filled before a rule reads it. Reset fills the lookup buffers
 * again, and TakeEvent applies the standing rules after each event.
 */
#include "contracts/form/Contratos_Ficha.h"

#include "contracts/form/ContractForm.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/form/CodeLookup.h"
#include "contracts/form/ContractChecks.h"
#include "contracts/form/ContractFormControls.h"
#include "contracts/form/ContractProgrammes.h"
#include "contracts/form/ContractTotals.h"
#include "contracts/form/Contratos_Prod_Formula.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "dictionary/contracts/ContratosProdProgramasRecord.h"
#include "dictionary/contracts/ContratosProdRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposGruposRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/contracts/ContratosTiposSubgruposRecord.h"
#include "dictionary/people/EmpleadosRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "dictionary/pickers/TabUniTiempoRecord.h"
#include "dictionary/products/ProdFamiliasSalasRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/helpers/DateRange.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/NumberDraw.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

using namespace contract_form;
namespace Level = classlib::Level;
using dictionary::CONT;
using dictionary::CONTIP;
using dictionary::CONTP;
using runtime::Byte;
using runtime::ControlKind;
using detail::formButton;
using detail::formCheck;
using detail::formPrompt;

constexpr const char* kProcedure = "Contratos:Ficha";
// A user id of -1 passes typePermitted for every contract type without a look at the rights table.
constexpr runtime::Long kAllRights = -1;
// The event whose product a new contract starts with and whose items are
// priced again whenever the type or the client changes.
constexpr runtime::Long kEventSale = 67;

// The functions of a lookup work on shared record buffers: put copies the contract's code into the
// lookup file's record, key names the key to fetch it by, take copies the found code back into the
// contract, and empty tells that no code is entered. TakeAccepted recognises a lookup by its
// address, so the reactions to type, client, card and account hang on these very objects.
const CodeLookup kType{.entry = "?CONT:Id_Tipo_Con",
                       .button = "?CallLookupTipo",
                       .picker = kTypePicker,
                       .file = &dictionary::CONTRATOS_TIPOS,
                       .put = [] { CONTIP.Id_Tipo_Con = CONT.Id_Tipo_Con.get(); },
                       .key = [] { return &CONTIP.PORID; },
                       .take = [] { CONT.Id_Tipo_Con = CONTIP.Id_Tipo_Con.get(); },
                       .empty = [] { return CONT.Id_Tipo_Con.get() == 0; }};
// Accepting a client also runs the type rule and works out the age again, because the voucher
// type, the price list and the room's age check depend on the client.
const CodeLookup kClient{.entry = "?CONT:Id_Cliente",
                         .button = "?CallLookupCliente",
                         .picker = kClientPicker,
                         .file = &clients::CLIENTES,
                         .put = [] { clients::CLI.Id_Cliente = CONT.Id_Cliente.get(); },
                         .key = [] { return &clients::CLI.PORID; },
                         .take = [] { CONT.Id_Cliente = clients::CLI.Id_Cliente.get(); },
                         .empty = [] { return CONT.Id_Cliente.get() == 0; }};
// The code is a text, so blank means none where the numeric lookups use 0. The picker is called
// with the contract's type.
const CodeLookup kGroup{.entry = "?CONT:Id_Grupo_Cont",
                        .button = "?CallLookupGrupo",
                        .picker = kGroupPicker,
                        .file = &dictionary::CONTRATOS_TIPOS_GRUPOS,
                        .put = [] { dictionary::CONTG.Id_Grupo_Cont = CONT.Id_Grupo_Cont.get(); },
                        .key = [] { return &dictionary::CONTG.PORID; },
                        .take = [] { CONT.Id_Grupo_Cont = dictionary::CONTG.Id_Grupo_Cont.get(); },
                        .empty = [] { return blank(CONT.Id_Grupo_Cont.get()); }};
// The picker is called with the contract's group, so what it offers follows the group entered at
// that moment.
const CodeLookup kSubgroup{.entry = "?CONT:Id_SubGrupo_Cont",
                           .button = "?CallLookupSubGrupo",
                           .picker = kSubgroupPicker,
                           .file = &dictionary::CONTRATOS_TIPOS_SUBGRUPOS,
                           .put = [] { dictionary::CONTSG.Id_SubGrupo_Cont = CONT.Id_SubGrupo_Cont.get(); },
                           .key = [] { return &dictionary::CONTSG.PORID; },
                           .take = [] { CONT.Id_SubGrupo_Cont = dictionary::CONTSG.Id_SubGrupo_Cont.get(); },
                           .empty = [] { return blank(CONT.Id_SubGrupo_Cont.get()); }};
// 0 means no list yet, and in that case applyTypeRule fills in the client's own. The list held
// here also moves the contract's period in TakeEvent when it carries event dates.
const CodeLookup kPriceList{.entry = "?CONT:Id_Lista_Precio",
                            .button = "?CallLookupLista",
                            .picker = kPriceListPicker,
                            .file = &dictionary::PROD_LISTAS_PRECIOS,
                            .put = [] { dictionary::PROLP.Id_Lista_Precio = CONT.Id_Lista_Precio.get(); },
                            .key = [] { return &dictionary::PROLP.PORID; },
                            .take = [] { CONT.Id_Lista_Precio = dictionary::PROLP.Id_Lista_Precio.get(); },
                            .empty = [] { return CONT.Id_Lista_Precio.get() == 0; }};
// While this is blank, applyTypeRule proposes a voucher type once type and client are known; a
// code already entered is kept.
const CodeLookup kVoucherType{.entry = "?CONT:Id_Tipo_Cbte",
                              .button = "?CallLookupCbte",
                              .picker = kVoucherTypePicker,
                              .file = &dictionary::CBTES_TIPOS,
                              .put = [] { dictionary::CBTT.Id_Tipo_Cbte = CONT.Id_Tipo_Cbte.get(); },
                              .key = [] { return &dictionary::CBTT.PORID; },
                              .take = [] { CONT.Id_Tipo_Cbte = dictionary::CBTT.Id_Tipo_Cbte.get(); },
                              .empty = [] { return blank(CONT.Id_Tipo_Cbte.get()); }};
const CodeLookup kPeriod{.entry = "?CONT:Id_Tiempo",
                         .button = "?CallLookupTiempo",
                         .picker = kPeriodPicker,
                         .file = &pickers::TAB_UNI_TIEMPO,
                         .put = [] { pickers::TUNIT.ID_TIEMPO = CONT.Id_Tiempo.get(); },
                         .key = [] { return &pickers::TUNIT.PORUNI_TIEMPO; },
                         .take = [] { CONT.Id_Tiempo = runtime::clip(pickers::TUNIT.ID_TIEMPO.get()); },
                         .empty = [] { return blank(CONT.Id_Tiempo.get()); }};
// An active contract normally carries 0 here; applyActiveRule makes the entry required once the
// contract is inactive.
const CodeLookup kReason{.entry = "?CONT:Id_Motivo_Est",
                         .button = "?CallLookupMotivo",
                         .picker = kReasonPicker,
                         .file = &pickers::TAB_MOTIVOS_EST,
                         .put = [] { pickers::TME.ID_MOTIVO_EST = CONT.Id_Motivo_Est.get(); },
                         .key = [] { return &pickers::TME.PORID; },
                         .take = [] { CONT.Id_Motivo_Est = pickers::TME.ID_MOTIVO_EST.get(); },
                         .empty = [] { return CONT.Id_Motivo_Est.get() == 0; }};
const CodeLookup kTeacher{.entry = "?CONT:Id_Empleado",
                          .button = "?CallLookupProfesor",
                          .picker = kTeacherPicker,
                          .file = &pickers::EMPLEADOS,
                          .put = [] { pickers::EMP.ID_EMPLEADO = CONT.Id_Empleado.get(); },
                          .key = [] { return &pickers::EMP.PORID; },
                          .take = [] { CONT.Id_Empleado = pickers::EMP.ID_EMPLEADO.get(); },
                          .empty = [] { return CONT.Id_Empleado.get() == 0; }};
const CodeLookup kCondition{.entry = "?CONT:Id_Cond_Pago",
                            .button = "?CallLookupCond",
                            .picker = kConditionPicker,
                            .file = &dictionary::CBTES_COND_PAGO,
                            .put = [] { dictionary::CBTCP.Id_Cond_Pago = CONT.Id_Cond_Pago.get(); },
                            .key = [] { return &dictionary::CBTCP.PORID; },
                            .take = [] { CONT.Id_Cond_Pago = dictionary::CBTCP.Id_Cond_Pago.get(); },
                            .empty = [] { return CONT.Id_Cond_Pago.get() == 0; }};
// afterDebitLookup reads the card's type from TAR, so the card's row has to be in that buffer when
// the lookup ends.
const CodeLookup kCard{.entry = "?CONT:Id_Tarjeta",
                       .button = "?CallLookupTarjeta",
                       .picker = kCardPicker,
                       .file = &dictionary::VALORES_TARJETAS_CRED,
                       .put = [] { dictionary::TAR.Id_Tarjeta = CONT.Id_Tarjeta.get(); },
                       .key = [] { return &dictionary::TAR.PORID; },
                       .take = [] { CONT.Id_Tarjeta = dictionary::TAR.Id_Tarjeta.get(); },
                       .empty = [] { return blank(CONT.Id_Tarjeta.get()); }};
const CodeLookup kBank{.entry = "?CONT:Id_Banco",
                       .button = "?CallLookupBanco",
                       .picker = kBankPicker,
                       .file = &dictionary::BANCOS,
                       .put = [] { dictionary::BAN.Id_Banco = CONT.Id_Banco.get(); },
                       .key = [] { return &dictionary::BAN.PORID; },
                       .take = [] { CONT.Id_Banco = dictionary::BAN.Id_Banco.get(); },
                       .empty = [] { return CONT.Id_Banco.get() == 0; }};

// The contract's account number is cast to Short for the file's key. The picker is called with the
// client's number, so the client comes before the account.
const CodeLookup kAccount{.entry = "?CONT:Id_Cta_Banco",
                          .button = "?CallLookupCuenta",
                          .picker = kAccountPicker,
                          .file = &dictionary::BANCOS_CTAS,
                          .put = [] { dictionary::BCTA.Id_Cta_Banco = static_cast<runtime::Short>(CONT.Id_Cta_Banco.get()); },
                          .key = [] { return &dictionary::BCTA.PORID; },
                          .take = [] { CONT.Id_Cta_Banco = dictionary::BCTA.Id_Cta_Banco.get(); },
                          .empty = [] { return CONT.Id_Cta_Banco.get() == 0; }};

// Reset shows the description of each lookup listed here, and TakeAccepted matches entries and
// buttons against the same list. A lookup missing from it would neither show its description nor
// react.
const CodeLookup* const kLookups[] = {&kType,   &kClient,    &kGroup, &kSubgroup, &kPriceList, &kVoucherType,
                                      &kPeriod, &kReason,    &kCondition, &kCard, &kBank,      &kAccount, &kTeacher};

// A text entry shows its field's own width: a text picture would pad what
// it writes back, and an untouched contract would count as changed.
runtime::ControlDescription entry(const char* use, const char* picture) {
  // The "@s100" of the serial number is dropped here, while "@n-7" and "@d6" go on to the control.
  if (std::string_view(picture).starts_with("@s"))
    return {.kind = ControlKind::Entry, .use = use};
  return {.kind = ControlKind::Entry, .use = use, .picture = picture};
}
// A String control is not typed into, so a text picture can stay: nothing is written back through
// it.
runtime::ControlDescription shown(const char* use, const char* picture) {
  return {.kind = ControlKind::String, .use = use, .picture = picture};
}
runtime::ControlDescription lookupButton(const char* use) {
  return {.kind = ControlKind::Button, .use = use, .icon = "lookup.ico"};
}
constexpr const char* kCalendarTip = "Presione F3 para ver el calendario.";

runtime::ControlDescription calendar(const char* use) {
  return {.kind = ControlKind::Button, .use = use, .tip = kCalendarTip, .icon = "CALENDAR.ICO"};
}
// A date entry with a calendar button beside it: F3 presses that button
// while the entry has the focus.
runtime::ControlDescription dateEntry(const char* use, const char* picture) {
  // The alert makes the key reach the form as an event of the entry, and TakeFieldEvent turns it
  // into a press of the button. "?CONT:Fecha_Hasta_D" is a plain entry instead, since the button
  // beside it asks for a whole range.
  runtime::ControlDescription control = entry(use, picture);
  control.tip = kCalendarTip;
  control.alerts = {frame::CalendarKey};
  return control;
}

// The item list's columns, in the order of the list's queue; the check of
// "No Bonif." shows as an icon.
constexpr const char* kItemsFormat =
    "56L(2)|M~Producto~@s14@28R(2)|M~Item~@n-7@120L(2)|M~Descripción~@s100@24C(2)|M~Facturable~@n1B@"
    "24C(2)|MI~No Bonif.~@s1@"
    "[28R(2)|M~de Cuotas~@n-7B@56R(2)|M~a Facturar~@n-16.4B@56R(2)|M~Incluida~@n-16.4B@]|M~Cantidad~"
    "[56R(2)|M~del Producto~@n-16.4B@56R(2)|M~Digitado~@n-16.4B@56R(2)|M~Asignado~@n-16.4@"
    "56R(2)|M~Precio C/Iva~@n-16.4@]|M~Precio~"
    "[120L(2)|M~del Precio~@s255@]|M~Fórmula~"
    "40R(2)|M~Porc. Iva~@n-9.4@120L(2)|M~Observación Factura~@s255@";

// The programmes of the contract's items, and the schedule rows of the one
// selected.
constexpr const char* kProgrammesFormat =
    "40R(2)|M~Contrato~@n-14@56L(2)|M~Código~@s15@24R(2)|M~Item~@n-7@120L(2)|M~Descripcion~@s150@"
    "16C(2)|M~Tipo~@s1@28R(2)|M~Cant.~@n-7@36R(2)|M~Duración~@n-14@120L(2)|M~Observación~@s255@";
// The days run from Monday to Sunday, unlike the weekday numbers of the slots, which count from
// Sunday as 0. The B in "@n1B" blanks a zero, so a figure appears just under the days that are
// set.
constexpr const char* kProgrammeRowsFormat =
    "24R(2)|M~Item~@n-7@44L(2)|M~Cod.~@s11@100L(2)|M~Descripcion~@s100@"
    "16C(2)|M~Lun~@n1B@16C(2)|M~Mar~@n1B@16C(2)|M~Mie~@n1B@16C(2)|M~Jue~@n1B@16C(2)|M~Vie~@n1B@"
    "16C(2)|M~Sab~@n1B@16C(2)|M~Dom~@n1B@28L(2)|M~Desde~@s5@28L(2)|M~Hasta~@s5@"
    "20R(2)|M~Cód~@n3@80L(2)|M~Descripción~@s50@200L(2)|M~Nota~@s255@";

// The chosen slots: the weekday's number and name, the slot, its capacity,
// its hours and its code.
constexpr const char* kSlotsFormat =
    "[28R(2)|M~Día~@n-7@60L(2)|M@s15@]|M~Día~120L(2)|M~Descrip.Horario~@s100@28R(2)|M~Cupo~@n-7@"
    "[28L(2)|M~Desde~@s5@28L(2)|M~Hasta~@s5@]|M~Horario~56R(2)|M~Código de Horario ~@n-14@";

// Built when it is first asked for. The rest of the code finds controls by their use names: the
// lookup and calendar tables, the bindings and TakeAccepted rely on these exact strings, so a name
// changed here must change there. Names ending in ":2" are second controls for a value the first
// tab has as well. The two totals stand outside the sheet and stay in view whichever tab is open.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA102",
      .name = "P102$WINDOW",
      .caption = "Ficha del Contrato",
      .procedure = kProcedure,
      .at = {.width = 560, .height = 400},
      .controls = {
          {.kind = ControlKind::Sheet,
           .use = "?Sheet",
           .children =
               {{.kind = ControlKind::Tab,
                 .use = "?TabGeneral",
                 .text = "&1) General",
                 .children = {formPrompt("Código:"),
                              shown("?CONT:Id_Contrato", "@n-14"),
                              formCheck("?CONT:Activo", "Activ&o"),
                              formCheck("?CONT:Flag_Renov_Auto", "&Renovación Automática"),
                              formCheck("?CONT:Flag_Renov_Mes_Comp", "Renueva &Mes Completo"),
                              formCheck("?CONT:Flag_Sistema", "Registro de Sistema"),
                              formPrompt("Tipo:"),
                              entry("?CONT:Id_Tipo_Con", "@n-7"),
                              lookupButton("?CallLookupTipo"),
                              shown("?CONTIP:Descripcion", "@s50"),
                              formPrompt("Período Desde:"),
                              dateEntry("?CONT:Fecha_Desde_D", "@d6"),
                              calendar("?CalendarDesde"),
                              formPrompt("Hasta:"),
                              entry("?CONT:Fecha_Hasta_D", "@d6"),
                              calendar("?RangoFechas"),
                              formCheck("?CONT:Flag_Fecha_Bloqueada", "Fecha Bloqueada"),
                              {.kind = ControlKind::Group,
                               .use = "?GrupoCliente",
                               .children = {formPrompt("Cliente:"), entry("?CONT:Id_Cliente", "@n-14"),
                                            lookupButton("?CallLookupCliente"),
                                            shown("?CLI:Razon_Social", "@s100"),
                                            shown("?CLIT:DESCRIPCION", "@s30"),
                                            shown("?CLI:Id_Cliente_Externo", "@s14")}},
                              formPrompt("Grupo:"),
                              entry("?CONT:Id_Grupo_Cont", "@s10"),
                              lookupButton("?CallLookupGrupo"),
                              shown("?CONTG:Descripcion", "@s50"),
                              formPrompt("SubGrupo:"),
                              entry("?CONT:Id_SubGrupo_Cont", "@s10"),
                              lookupButton("?CallLookupSubGrupo"),
                              shown("?CONTSG:Descripcion", "@s50"),
                              formPrompt("N° de Serie:"),
                              entry("?CONT:Serie", "@s100"),
                              formPrompt("Nota 1.......................:"),
                              entry("?CONT:Nota1", "@s100"),
                              formPrompt("Nota 2.......................:"),
                              entry("?CONT:Nota2", "@s100"),
                              formPrompt("Lista de Precios:"),
                              entry("?CONT:Id_Lista_Precio", "@n-7"),
                              shown("?PROLP:Descripcion", "@s45"),
                              lookupButton("?CallLookupLista"),
                              formPrompt("Cobrado Hasta:"),
                              dateEntry("?CONT:Fecha_Cob_Hasta_D", "@d6"),
                              calendar("?CalendarCobrado"),
                              formPrompt("Importe de Bonificación:"),
                              entry("?CONT:Imp_Bonif", "@n-17.2"),
                              formPrompt("Porc. de Bonificación:"),
                              entry("?CONT:Porc_Bonif", "@n-7.2"),
                              formPrompt("El campo porcentaje tiene prioridad sobre campo importe."),
                              formPrompt("Mantener el preico hasta:"),
                              dateEntry("?CONT:Fecha_Precio_Fijo_Hasta_D", "@d6"),
                              calendar("?CalendarPrecioFijo"),
                              formPrompt("Tipo de Cbte. a Generar:"),
                              entry("?CONT:Id_Tipo_Cbte", "@s4"),
                              lookupButton("?CallLookupCbte"),
                              shown("?CBTT:Descripcion", "@s50"),
                              formPrompt("Perioricidad:"),
                              entry("?CONT:Id_Tiempo", "@s3"),
                              lookupButton("?CallLookupTiempo"),
                              shown("?TUNIT:DESCRIPCION", "@s30"),
                              formPrompt("Fecha de Alta:"),
                              dateEntry("?CONT:Fecha_Alta_D", "@d6"),
                              calendar("?CalendarAlta"),
                              formPrompt("Fecha de Baja:"),
                              dateEntry("?CONT:Fecha_Baja_D", "@d6"),
                              calendar("?CalendarBaja"),
                              formPrompt("Motivo de Baja:"),
                              entry("?CONT:Id_Motivo_Est", "@n-7"),
                              lookupButton("?CallLookupMotivo"),
                              shown("?TME:DESCRIPCION", "@s30"),
                              formPrompt("Descripción:"),
                              entry("?CONT:Descripcion", "@s200"),
                              formPrompt("Cond Pago:"),
                              entry("?CONT:Id_Cond_Pago", "@n-7"),
                              lookupButton("?CallLookupCond"),
                              shown("?CBTCP:Descripcion", "@s50"),
                              formCheck("?CONT:Flag_Fact_Titular", "Facturar al titular")}},
                {.kind = ControlKind::Tab,
                 .use = "?TabProductos",
                 .text = "&2) Productos",
                 .children = {formPrompt("Productos incluidos por el tipo de contrato"),
                              {.kind = ControlKind::List,
                               .use = "?IncluidosList",
                               .at = {.height = 50},
                               .format = "56L(2)|M~Producto~@s14@200L(2)|M~Descripción~@s100@"},
                              {.kind = ControlKind::List,
                               .use = "?ItemsList",
                               .at = {.height = 150},
                               .format = kItemsFormat},
                              formButton("?FormulaButton", "&Fórmula / Obs. Factura"),
                              formButton("?ChangeItem", "&Cambiar"),
                              formButton("?DeleteItem", "&Borrar"),
                              formButton("?InsertItem", "&Agregar")}},
                {.kind = ControlKind::Tab,
                 .use = "?TabProducto",
                 .text = "3) Producto",
                 .children =
                     {formPrompt("Producto:"),
                      entry("?LOC:Id_Producto", "@s14"),
                      lookupButton("?CallLookupProducto"),
                      shown("?LOC:DESCRIPCION_DETALLADA", "@s150"),
                      formPrompt("Sala:"),
                      entry("?Loc:Id_Prod_Familia_Sala", "@n-14"),
                      shown("?LOC:SALADESCRIPCION", "@s100"),
                      lookupButton("?CallLookupSala"),
                      formButton("?SelectHorarios", "Selección Horarios"),
                      {.kind = ControlKind::List,
                       .use = "?HorariosList",
                       .at = {.height = 80},
                       .format = kSlotsFormat},
                      formPrompt("Obs. para la Factura:"),
                      {.kind = ControlKind::Text, .use = "?LOC:OBSERVA_FACT", .at = {.height = 40}},
                      formPrompt("Precio Con Iva:"),
                      shown("?LOC:PRECIOCONIVA", "@n-16.4"),
                      formPrompt("Precio:"),
                      shown("?LOC:PRECIO", "@n-16.4"),
                      formPrompt("Cant Horarios:"),
                      shown("?LOC:CANT_HORARIOS", "@n-7"),
                      formPrompt("Profesor:"),
                      entry("?CONT:Id_Empleado", "@n14"),
                      lookupButton("?CallLookupProfesor"),
                      shown("?EMP:Apellido_Nombre", "@s100"),
                      formPrompt("Precio Digitado:"),
                      entry("?LOC:PRECIO_DIGITADO", "@n-14.2"),
                      shown("?PROLP:Descripcion:2", "@s45"),
                      shown("?CLI:Razon_Social:2", "@s100"),
                      shown("?CLIT:DESCRIPCION:2", "@s30"),
                      shown("?CLI:Id_Cliente_Externo:2", "@s14"),
                      formPrompt("Edad:"),
                      shown("?LOC:Edad", "@n-14"),
                      formCheck("?LOC:HORARIOS_OPCIONAL", "Horarios Opcionales")}},
                {.kind = ControlKind::Tab,
                 .use = "?TabObservaciones",
                 .text = "&4) Observaciones",
                 .children =
                     {formPrompt("&Observación:"),
                      {.kind = ControlKind::Text, .use = "?CONT:Observacion", .at = {.height = 80}},
                      formPrompt("O&bservación para la Factura / Remito:"),
                      {.kind = ControlKind::Text,
                       .use = "?CONT:Observa_Fact",
                       .at = {.height = 80}}}},
                {.kind = ControlKind::Tab,
                 .use = "?TabDebito",
                 .text = "&5) Débito Automático",
                 .children = {formPrompt("Tarjeta:"),
                              entry("?CONT:Id_Tarjeta", "@s10"),
                              shown("?TAR:Descripcion", "@s50"),
                              lookupButton("?CallLookupTarjeta"),
                              formPrompt("Dígitos:"),
                              shown("?TAR:Flag_Valida_Long", "@n3"),
                              formPrompt("Banco:"),
                              entry("?CONT:Id_Banco", "@n-7"),
                              lookupButton("?CallLookupBanco"),
                              shown("?BAN:Descripcion", "@s50"),
                              formPrompt("Tarjeta N° / CBU:"),
                              entry("?CONT:Tar_Nro", "@s50"),
                              formPrompt("Nombre y Apellido del Titular:"),
                              entry("?CONT:Tar_Titular", "@s50"),
                              formPrompt("Fecha Vencimiento:"),
                              dateEntry("?CONT:Tar_Fecha_Vence_D", "@D14B"),
                              calendar("?CalendarVence"),
                              formPrompt("Cuenta Personal:"),
                              entry("?CONT:Id_Cta_Banco", "@n-14"),
                              lookupButton("?CallLookupCuenta"),
                              shown("?BCTA:Cuenta_Nro", "@s50"),
                              shown("?BCTA:Descripcion", "@s50"),
                              formButton("?MedioPagoExistente", "Selección Medio de Pago existente"),
                              formCheck("?CONT:Flag_Fact_Titular:2", "Facturar al titular"),
                              formPrompt("Tipo de Cbte. a Generar:"),
                              entry("?CONT:Id_Tipo_Cbte:2", "@s4")}},
                {.kind = ControlKind::Tab,
                 .use = "?TabProgramacion",
                 .text = "&6) Programación",
                 .children = {{.kind = ControlKind::List,
                               .use = "?ProgramasList",
                               .at = {.height = 80},
                               .format = kProgrammesFormat},
                              {.kind = ControlKind::List,
                               .use = "?ProgramasHorList",
                               .at = {.height = 80},
                               .format = kProgrammeRowsFormat},
                              formButton("?AgregarHorarios", "Agregar Horarios"),
                              formButton("?CambiarHorarios", "Cambiar Horarios"),
                              formButton("?BorrarHorarios", "Borrar Horarios")}}}},
          formPrompt("Total C/Iva:"),
          shown("?LOC:TOTALCONIVA", "@n-17.2"),
          formPrompt("Total C/Desc.:"),
          shown("?LOC:TOTALCONDESC", "@n-17.2"),
          formButton("?DatosAdicionales", "Datos Adicionales"),
          {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .defaultButton = true},
          formButton("?Cancel", "Cancelar"),
      }};
}};

// Asking for the frame description builds the window description too, since the frame keeps a
// pointer to it. kWindow lives as long as the program, so that pointer stays good.
const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = kProcedure,
      .window = &kWindow.get(),
      .primary = &dictionary::CONTRATOS,
      .kind = frame::FrameKind::Form,
      .keyboardNavigation = 1,
      .listArrows = 1,
  };
}};

// The calendar buttons, the date entry whose F3 presses each, and the date
// each fills.
struct CalendarButton {
  const char* button;
  const char* entry;
  // A function rather than a reference, so the contract's field is reached when a button is used
  // and not while the table is being set up.
  data::DateField& (*field)();
};
// The range button is missing on purpose: it fills two dates and has its own branch in
// TakeAccepted. F3 goes by this table, so an entry without a row here has no calendar key.
const CalendarButton kCalendars[] = {
    {"?CalendarDesde", "?CONT:Fecha_Desde_D", []() -> data::DateField& { return CONT.Fecha_Desde_D; }},
    {"?CalendarCobrado", "?CONT:Fecha_Cob_Hasta_D", []() -> data::DateField& { return CONT.Fecha_Cob_Hasta_D; }},
    {"?CalendarPrecioFijo", "?CONT:Fecha_Precio_Fijo_Hasta_D",
     []() -> data::DateField& { return CONT.Fecha_Precio_Fijo_Hasta_D; }},
    {"?CalendarAlta", "?CONT:Fecha_Alta_D", []() -> data::DateField& { return CONT.Fecha_Alta_D; }},
    {"?CalendarBaja", "?CONT:Fecha_Baja_D", []() -> data::DateField& { return CONT.Fecha_Baja_D; }},
    {"?CalendarVence", "?CONT:Tar_Fecha_Vence_D", []() -> data::DateField& { return CONT.Tar_Fecha_Vence_D; }},
};

}  // namespace

namespace contract_form {

// The statement failed, or answered a count.
std::optional<long long> count(const std::string& statement, const data::BoundValues& values) {
  const std::string answer = data::SQL.FETCH(statement, values);
  // The text answered cannot tell a failed statement from a zero, so the error text decides: no
  // value for a failure, otherwise the number, "3" becoming 3. The caller has to settle what a
  // missing count means; typePermitted takes it as a refusal.
  if (!data::SQL.errorText().empty())
    return std::nullopt;
  return runtime::Value(answer).toLong();
}

// Registers the child windows under the names that Run is given later. Pickers without arguments
// go in directly. The others are wrapped in functions, so the type, group, client or product they
// pass is the one in force when the child opens, not the one at construction.
ContractForm::ContractForm() : FrameWindowManager(kFrame) {
  addPicker(kProductPicker, "PRODUCTOS:ELEGIR@F");
  addProcedure(kFormulaForm, [] { Contratos_Prod_Formula(); });
  addPicker(kTypePicker, "CONTRATOS_TIPOS:ELEGIR@F");
  addPicker(kClientPicker, "CLIENTES:ELEGIR@F");
  addProcedure(kGroupPicker, [] {
    call("CONT_TIPOS_GRUPOS:ELEGIRFILTRADO@Fs", {std::to_string(CONT.Id_Tipo_Con.get())});
  });
  addProcedure(kSubgroupPicker, [] {
    call("CONT_TIPOS_SUBGRUPOS:ELEGIRFILTRADO@Fsb", {std::string(runtime::clip(CONT.Id_Grupo_Cont.get()))});
  });
  addPicker(kPriceListPicker, "PROD_LISTAS_PRECIOS:ELEGIR@F");
  addPicker(kPeriodPicker, "TAB_UNI_TIEMPO:ELEGIR@F");
  addPicker(kReasonPicker, "TAB_MOTIVOS_EST:ELEGIR@F");
  addPicker(kTeacherPicker, "PROFESORES:ELEGIR@F");
  addPicker(kConditionPicker, "CBTES_COND_PAGO:ELEGIR@F");
  addPicker(kCardPicker, "VALORES_TARJETAS_DEBITOS:ELEGIR@F");
  addPicker(kBankPicker, "BANCOS:ELEGIR@F");
  addProcedure(kAccountPicker, [] { call("BANCOS_CTAS_CLI:ELEGIR@Fl", {std::to_string(CONT.Id_Cliente.get())}); });
  addPicker(kPricePicker, "PRECIOS_CONTRATOS:ELEGIR@F");
  // The family and the product narrow the rooms offered. Both come from the form's own mono_
  // values, which loadSingleProduct or priceSingleProduct must have filled before a room is looked
  // up.
  addProcedure(kRoomPicker, [this] {
    call("PROD_FAMILIAS_SALAS:ELEGIR@Flsb",
         {std::to_string(mono_.family.toLong()), std::string(runtime::clip(mono_.product.toText()))});
  });
  addProcedure(kSlotPicker, [this] {
    call("PROD_FAMILIAS_HORARIOS:ELEGIRCONTAG@FsbOl", {std::string(runtime::clip(mono_.product.toText()))});
  });
  addProcedure(kProgrammeForm,
               [] { call("CONTRATOS_HORARIOS_ASIGNAR@Fl", {std::to_string(CONT.Id_Contrato.get())}); });
  // The filter text limits the choice to voucher types whose Compromete_Factura is 1 or -1.
  addProcedure(kVoucherTypePicker, [] {
    call("CBTES_TIPOS:ELEGIRCONFILTRO@FOsOsb", {"0", "Compromete_Factura = 1 OR Compromete_Factura = -1"});
  });
  CancelAction = CancelConfirm;
}

Byte ContractForm::openFiles() {
  // A file is noted after it has opened, so closeFiles closes just what was opened here. The frame
  // opens its own files last, and its answer is the one returned.
  for (const data::FileDecl* file :
       {&dictionary::CONTRATOS_TIPOS, &dictionary::CONTRATOS_PROD_PROGRAMAS, &clients::CLIENTES, &clients::CLIENTES_TIPOS,
        &dictionary::CONTRATOS_TIPOS_GRUPOS, &dictionary::CONTRATOS_TIPOS_SUBGRUPOS,
        &dictionary::PROD_LISTAS_PRECIOS, &dictionary::CBTES_TIPOS, &pickers::TAB_UNI_TIEMPO,
        &pickers::TAB_MOTIVOS_EST, &pickers::EMPLEADOS, &dictionary::CBTES_COND_PAGO, &dictionary::VALORES_TARJETAS_CRED,
        &dictionary::BANCOS, &dictionary::BANCOS_CTAS, &dictionary::PRODUCTOS2, &dictionary::PROD_FAMILIAS_SALAS,
        &company::PRODUCTOS_TASAIVA})
    if (data::RelationManager::of(*file).open() == data::ErrorCode::NoError)
      opened_.push_back(file);
  return FrameWindowManager::openFiles();
}
void ContractForm::closeFiles() {
  FrameWindowManager::closeFiles();
  for (const data::FileDecl* file : opened_)
    data::RelationManager::of(*file).close();
  // Emptied so that a second call does not close the same files twice.
  opened_.clear();
}

Byte ContractForm::Init() {
  // The frame comes first because what follows needs the window and the contract's record. After
  // that the lists are loaded, and the rules that depend on the record and the lists come towards
  // the end.
  const Byte level = FrameWindowManager::Init();
  if (level != Level::Benign)
    return level;
  // The extra fields are asked for by contract number and type. A failure is told to the user and
  // the form still opens.
  if (data::XCAMPOS_CARGAR(Request, "CONTRATO", CONT.Id_Contrato.get(), std::to_string(CONT.Id_Tipo_Con.get())) != 0)
    runtime::message("No se pudieron leer los campos adicionales del contrato.", "Error",
                     runtime::MessageIcon::Exclamation);
  // Kept for the life of the form: typePermitted checks the rights of this user, and
  // applyActiveRule signs a deactivation with it.
  user_ = data::Security.userId();
  items_.Init(*this, kProductPicker);
  addChildList(items_);
  // A list that cannot be read ends the opening (the list has said why).
  if (const Byte loaded = items_.load(Request != data::InsertRecord); loaded != Level::Benign) {
    // The frame is already up at this point, so it is taken down before the level goes back to the
    // caller.
    Kill();
    return loaded;
  }
  items_.loadIncluded(CONT.Id_Tipo_Con.get());
  slots_.bind(window());
  bindSingleProduct();
  // A new contract has no more than a provisional number, so no slots or product are stored for it
  // yet.
  if (Request != data::InsertRecord) {
    slots_.load(CONT.Id_Contrato.get());
    loadSingleProduct();
  }
  // Besides working out the age, clientAge leaves the contract's client in CLI, where the room
  // check finds the birth date.
  mono_.age = clientAge();
  programmes_.bind(window());
  programmes_.load(CONT.Id_Contrato.get());
  // A new contract takes programmes only once it has items.
  if (Request == data::InsertRecord)
    window().control("?AgregarHorarios").setDisabled(items_.products().empty());
  // The totals are worked out from the rows whenever they are shown, so a
  // row still being edited counts as soon as the list has it.
  runtime::bindControl(window(), "?LOC:TOTALCONIVA",
                       runtime::bindFunctions([this] { return runtime::Value(totalWithVat()); },
                                              [](const runtime::Value&) {}));
  // The empty setter makes the total read-only: the getter answers when the control is shown, and
  // nothing that comes back from the control reaches the contract.
  runtime::bindControl(window(), "?LOC:TOTALCONDESC",
                       runtime::bindFunctions([this] { return runtime::Value(totalWithDiscount()); },
                                              [](const runtime::Value&) {}));
  // A contract opened for an event starts with the event's product.
  if (Request == data::InsertRecord && data::GLO.EVENTO.get() == kEventSale &&
      !blank(data::GLO.ID_PRODUCTO.get()))
    items_.addProduct(data::GLO.ID_PRODUCTO.get());
  // A stored contract opens on its item list, a single product's contract
  // too; the single product's tab shows once the type or the client is
  // accepted again (the type rule). The save writes a single product's item
  // from that tab, so its list only shows the item: a change typed into it
  // would be lost.
  showTab("?TabProducto", false);
  showTab("?TabProgramacion", false);
  if (Request != data::InsertRecord && monoProduct()) items_.lock();
  const char* action = Request == data::InsertRecord   ? "Agregando un Registro"
                       : Request == data::ChangeRecord ? "Cambiando un Registro"
                       : Request == data::DeleteRecord ? "Borrando un Registro"
                                                       : "Ver Registro";
  window().setStatus(1, action);
  // A contract opened for a given client stays that client's.
  if (Request == data::InsertRecord && CONT.Id_Cliente.get() != 0) {
    // Entry and button are both closed, since either one left open could still change the client.
    window().control(kClient.entry).setDisabled(true);
    window().control(kClient.button).setDisabled(true);
  }
  if (Request == data::ChangeRecord && CONT.Flag_Sistema.get() == 1)
    restrictSystemRecord();
  // A client in debt gets a new contract only from a user with the right to
  // grant it; otherwise the form does not open.
  if (Request == data::InsertRecord && !ContractChecks::debt(CONT.Id_Cliente.get())) {
    // The frame is up by now, so Kill takes it down, and a level other than Benign tells the
    // caller that the form did not open.
    Kill();
    return Level::Notify;
  }
  // The lock is decided from the items stored under this number, so it is applied when a saved
  // contract is opened for a change and not for a new one.
  if (Request == data::ChangeRecord && CONT.Id_Contrato.get() != 0)
    applyCapacityLock();
  // An active contract carries no deactivation.
  if (CONT.Activo.get() == 1) {
    // Day, time and reason go together, as they do in TakeAccepted when the box is ticked. Leaving
    // one of them would give an active contract half a deactivation.
    CONT.Fecha_Baja_D = 0;
    CONT.Fecha_Baja_T = 0;
    CONT.Id_Motivo_Est = 0;
  }
  // Forced, because the lookup buffers have to be read for the codes the contract holds now,
  // before the window is shown with their descriptions.
  Reset(true);
  window().display();
  return level;
}

void ContractForm::PrimeFields() {
  // A new contract is active, starts today and belongs to the client left in GLO. When that client
  // is not 0, Init closes the client entry.
  const runtime::Long today = runtime::today();
  CONT.Fecha_Alta_D = today;
  CONT.Fecha_Alta_T = kMidnight;
  CONT.Fecha_Desde_D = today;
  CONT.Fecha_Desde_T = kMidnight;
  CONT.Activo = 1;
  CONT.Id_Cliente = data::GLO.ID_CLIENTE.get();
  // No end date means an open-ended contract: no appointments are generated for it, and
  // applyActiveRule fills the date in when the contract is deactivated.
  CONT.Fecha_Hasta_D = 0;
  // A provisional number to show; the save draws it again inside its
  // transaction.
  CONT.Id_Contrato = runtime::Value(data::SQL.FETCH("SELECT MAX(Id_Contrato) FROM Contratos")).toLong() + 1;
  CONT.Id_Usuario_Alta = static_cast<runtime::Short>(data::Security.userId());
}

// A system record may change only its automatic debit and extra fields.
void ContractForm::restrictSystemRecord() {
  runtime::sound();
  runtime::message("Solo esta permitido modificar el débito automático y campos adicionales por ser un registro de "
                   "sistema.",
                   "Operación restringida", runtime::MessageIcon::Exclamation);
  // With five of the six tabs closed, the debit tab is the one left to work in.
  for (const char* tab : {"?TabProductos", "?TabObservaciones", "?TabProgramacion", "?TabGeneral", "?TabProducto"})
    window().control(tab).setDisabled(true);
  window().control("?DatosAdicionales").setDisabled(true);
  // The general tab, first in the sheet, has just been closed, so the cursor is taken to the tab
  // that is still open.
  window().select(window().control("?TabDebito").number());
}

void ContractForm::Reset(bool force) {
  // The wish is noted before the early return below, so it is not dropped while the save accepts
  // the fields. It travels in ForcedReset, which is why the frame's own Reset is called with
  // false.
  if (force)
    ForcedReset = 1;
  // The save accepts the fields one after another; without this return each of those accepts could
  // read the descriptions of the whole table again.
  if (acceptAll())
    return;
  for (const CodeLookup* lookup : kLookups)
    showDescription(*lookup);
  // The client's type is found through the client, so it is read after the loop has dealt with the
  // client lookup. When there is no such type the buffer is cleared, or the type of the client
  // shown before would stay on the screen.
  clients::CLIT.ID_TIPO_CLI = clients::CLI.Id_Tipo_Cli.get();
  if (data::FileManager::of(clients::CLIENTES_TIPOS).tryFetch(clients::CLIT.PORID) != data::ErrorCode::NoError)
    data::FileManager::of(clients::CLIENTES_TIPOS).clearBuffer();
  FrameWindowManager::Reset(false);
}

// "Activo" decides whether the deactivation date and reason are asked for.
void ContractForm::applyActiveRule() {
  // Called after each event that leaves the window open, so the rule holds however the box was
  // changed. An active contract loses the requirements and the user who deactivated it, but a
  // typed deactivation date is left alone here; clearing it belongs to the tick of the box in
  // TakeAccepted.
  if (CONT.Activo.get() == 1) {
    window().control("?CONT:Fecha_Baja_D").setRequired(false);
    window().control("?CONT:Id_Motivo_Est").setRequired(false);
    CONT.Id_Usuario_Baja = 0;
    return;
  }
  window().control("?CONT:Fecha_Baja_D").setRequired(true);
  window().control("?CONT:Id_Motivo_Est").setRequired(true);
  const runtime::Long today = runtime::today();
  // The tests for 0 let a date or user already present survive the next event. A contract without
  // an end date ends today, while one with an end date next month keeps it.
  if (CONT.Fecha_Baja_D.get() == 0)
    CONT.Fecha_Baja_D = today;
  if (CONT.Fecha_Hasta_D.get() == 0)
    CONT.Fecha_Hasta_D = today;
  if (CONT.Id_Usuario_Baja.get() == 0)
    CONT.Id_Usuario_Baja = static_cast<runtime::Short>(user_);
  // The times are set on each round, also beside dates typed by hand, so both moments stand at the
  // same hour.
  CONT.Fecha_Baja_T = kMidnight;
  CONT.Fecha_Hasta_T = kMidnight;
}

Byte ContractForm::TakeEvent() {
  // The frame deals with the event first, so the rules below work on the record as the event left
  // it.
  const Byte level = FrameWindowManager::TakeEvent();
  // The event may have closed the window, and then there are no controls left to set or show.
  if (!isOpen())
    return level;
  applyActiveRule();
  // OriginalRequest counts as well, so the rule goes on for a contract that began as an insert
  // even when Request has changed since. The flag is copied from the type again after each event;
  // a stored contract opened for a change keeps its own.
  if ((Request == data::InsertRecord || OriginalRequest == data::InsertRecord) && CONT.Id_Tipo_Con.get() > 0) {
    CONTIP.Id_Tipo_Con = CONT.Id_Tipo_Con.get();
    if (data::FileManager::of(dictionary::CONTRATOS_TIPOS).tryFetch(CONTIP.PORID) == data::ErrorCode::NoError)
      CONT.Flag_Fact_Titular = CONTIP.Flag_Fact_Titular.get();
  }
  // The price list's event dates rule the period unless the user locked it.
  if (CONT.Flag_Fecha_Bloqueada.get() == 0 && CONT.Id_Lista_Precio.get() != 0) {
    dictionary::PROLP.Id_Lista_Precio = CONT.Id_Lista_Precio.get();
    if (data::FileManager::of(dictionary::PROD_LISTAS_PRECIOS).tryFetch(dictionary::PROLP.PORID) ==
        data::ErrorCode::NoError) {
      // The list keeps its event days without a time: midnight.
      if (dictionary::PROLP.Evento_Desde_D.get() != 0) {
        CONT.Fecha_Desde_D = dictionary::PROLP.Evento_Desde_D.get();
        CONT.Fecha_Desde_T = kMidnight;
      }
      // The two ends are taken separately: with a list that has a start day and no end day, the
      // contract's start moves and its end stays as it was.
      if (dictionary::PROLP.Evento_Hasta_D.get() != 0) {
        CONT.Fecha_Hasta_D = dictionary::PROLP.Evento_Hasta_D.get();
        CONT.Fecha_Hasta_T = kMidnight;
      }
    }
  }
  // The rules above change the record and not the controls, so the window is shown again to catch
  // up with it.
  window().display();
  return level;
}

// The rule that follows a type or a client: the voucher type while blank,
// the tabs of a mono-product type and the client's own price list.
void ContractForm::applyTypeRule() {
  // Both the type and the client lead here, so the type's row is read again whichever of them
  // changed. TakeAccepted runs Reset before this call, so that the client's fields read below
  // belong to the client now entered.
  CONTIP.Id_Tipo_Con = CONT.Id_Tipo_Con.get();
  if (data::FileManager::of(dictionary::CONTRATOS_TIPOS).tryFetch(CONTIP.PORID) != data::ErrorCode::NoError)
    runtime::message("Error al leer el tipo de contato");
  // Both codes are needed: the type holds two voucher types, and the client's VAT condition
  // decides between them. A voucher type already entered is left alone, also when the contract's
  // type changes later.
  if (CONT.Id_Tipo_Con.get() != 0 && CONT.Id_Cliente.get() != 0 && blank(CONT.Id_Tipo_Cbte.get())) {
    // Both sides are clipped, because trailing blanks would make equal codes differ and lead to
    // the other voucher type.
    const bool registered =
        runtime::clip(clients::CLI.Id_Iva.get()) == runtime::clip(frame::XPARAM.Get("Iva_RI").toText());
    CONT.Id_Tipo_Cbte = registered ? CONTIP.Id_Tipo_Cbte_RI.get() : CONTIP.Id_Tipo_Cbte_NoRI.get();
  }
  const bool mono = CONTIP.Flag_MonoProducto.get() == 1;
  // The two tabs exclude each other: a type of a single product shows its own tab, and another
  // type shows the item list.
  showTab("?TabProductos", !mono);
  showTab("?TabProducto", mono);
  // The client's list fills an empty entry and does not replace one chosen before. Changing the
  // client later therefore keeps the list that is already there.
  if (CONT.Id_Cliente.get() != 0 && clients::CLI.Id_Lista_Precio.get() != 0 && CONT.Id_Lista_Precio.get() == 0)
    CONT.Id_Lista_Precio = clients::CLI.Id_Lista_Precio.get();
  items_.loadIncluded(CONT.Id_Tipo_Con.get());
  // The rows are priced as they are shown: showing them again prices them
  // for the type's client and list.
  if (Request == data::InsertRecord && data::GLO.EVENTO.get() == kEventSale)
    items_.UpdateWindow();
  // The voucher type and the price list may just have been set, so the descriptions are read again
  // for the new codes.
  Reset(true);
}

// A type is open to every user until it lists some; a failed count leaves
// the user without the right.
bool ContractForm::typePermitted() {
  // Checked before the table, so this user needs no row in it and is not held up by a failed
  // count.
  if (user_ == kAllRights)
    return true;
  const data::BoundValues type{data::BoundValue(runtime::Long(CONT.Id_Tipo_Con.get()))};
  const std::string statement = "SELECT COALESCE(count(*),0) FROM CONTRATOS_TIPOS_USERS WHERE ID_TIPO_CON = ?";
  // Two counts decide. With three users listed and this one not among them, the first gives 3, the
  // second gives 0 and the type is refused. With nobody listed the second count is not run.
  const auto listed = count(statement, type);
  if (!listed)
    return false;
  if (*listed == 0)
    return true;
  const auto mine = count(statement + " AND Id_Usuario = ?",
                          {data::BoundValue(runtime::Long(CONT.Id_Tipo_Con.get())), data::BoundValue(user_)});
  // A failed count holds no value and is treated like a count of 0.
  return mine && *mine != 0;
}

// The reaction is found by the control's use name: first in the lookup table, then in the calendar
// table, then in the chain of single controls. A match in either table returns at once, so the
// chain at the end deals just with controls that are in neither.
Byte ContractForm::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  // A refusal by the frame, a closed window or an event without a control leaves nothing to react
  // to.
  if (level != Level::Benign || !isOpen() || event().control == 0)
    return level;
  const std::string use = window().control(event().control).use();
  for (const CodeLookup* lookup : kLookups) {
    if (use == lookup->entry) {
      // A contract that is being viewed gets no lookup, so its codes and the values derived from
      // them stay as stored.
      if (viewing())
        return level;
      // The answer is held until Reset has run, so the descriptions on the screen fit the code
      // even when the entry is refused.
      const Byte reaction = takeCodeEntry(*this, *lookup, event().control);
      Reset(true);
      if (reaction != Level::Benign)
        return reaction;
      if (lookup == &kType) {
        if (Request == data::InsertRecord && !typePermitted()) {
          runtime::message("Usuario no autorizado para asignar este Tipo de Contrato.", "ATENCIÓN",
                           runtime::MessageIcon::Error);
          // The refused code is emptied first, so that the Reset after it finds no type to
          // describe; then the cursor goes back to the entry for another try.
          CONT.Id_Tipo_Con = 0;
          Reset(true);
          window().select(event().control);
          return Level::Notify;
        }
        applyTypeRule();
      } else if (lookup == &kClient) {
        applyTypeRule();
        mono_.age = clientAge();
      }
      // Called whichever lookup was used. It acts on the card and the account, and for the others
      // it just shows the window again.
      afterDebitLookup(lookup);
      return level;
    }
    if (use == lookup->button) {
      if (viewing())
        return level;
      takeCodeButton(*this, *lookup);
      Reset(true);
      // Another client has another age for the single product's room.
      if (lookup == &kClient)
        mono_.age = clientAge();
      if (lookup == &kType || lookup == &kClient)
        applyTypeRule();
      afterDebitLookup(lookup);
      return level;
    }
  }
  for (const CalendarButton& button : kCalendars) {
    if (use != button.button)
      continue;
    // What has been typed goes into the record first, so the calendar opens on that date and the
    // display afterwards does not bring back an older one.
    Update();
    // 0 means that the calendar was left without a choice, and the date already in the contract
    // stays.
    if (const runtime::Long chosen = frame::Calendar_Ask(button.field().get(), "Calendario"); chosen != 0)
      button.field() = chosen;
    window().display();
    return level;
  }
  // Ticking the box takes the deactivation away. The accept of every field
  // before the save is no tick: a deactivation date typed beside a ticked
  // box stays, and the save stores the contract inactive with it.
  if (use == "?CONT:Activo" && CONT.Activo.get() == 1 && !acceptAll()) {
    CONT.Fecha_Baja_D = 0;
    CONT.Fecha_Baja_T = 0;
    CONT.Id_Motivo_Est = 0;
    Reset(true);
  } else if (use == "?RangoFechas") {
    Update();
    // DateRange_Ask takes no arguments: the range goes in and comes back through GLO. The
    // contract's dates are offered where GLO holds 0; a date already set there is used as it is.
    if (data::GLO.FECHA_DESDE.get() == 0)
      data::GLO.FECHA_DESDE = CONT.Fecha_Desde_D.get();
    if (data::GLO.FECHA_HASTA.get() == 0)
      data::GLO.FECHA_HASTA = CONT.Fecha_Hasta_D.get();
    frame::DateRange_Ask();
    CONT.Fecha_Desde_D = data::GLO.FECHA_DESDE.get();
    CONT.Fecha_Hasta_D = data::GLO.FECHA_HASTA.get();
    Reset(true);
  } else if (use == "?LOC:Id_Producto") {
    if (!viewing())
      takeProductEntry(event().control);
  } else if (use == "?CallLookupProducto") {
    if (!viewing())
      takeProductButton();
  } else if (use == "?Loc:Id_Prod_Familia_Sala" || use == "?CallLookupSala") {
    // The entry's number is passed for the button too, so that a refusal puts the cursor where a
    // room can be typed. The flag tells takeRoom which of the two controls was used.
    if (!viewing())
      takeRoom(window().control("?Loc:Id_Prod_Familia_Sala").number(), use == "?CallLookupSala");
  } else if (use == "?SelectHorarios") {
    if (!viewing())
      chooseSlots();
  } else if (use == "?MedioPagoExistente") {
    if (!viewing())
      chooseExistingMeans();
  } else if (use == "?FormulaButton") {
    // This branch and the three programme branches after it carry no test for viewing, because the
    // methods they call make that test themselves. A new caller can rely on the same.
    editFormula();
  } else if (use == "?AgregarHorarios") {
    editProgramme(data::InsertRecord);
  } else if (use == "?CambiarHorarios") {
    editProgramme(data::ChangeRecord);
  } else if (use == "?BorrarHorarios") {
    removeProgramme();
  } else if (use == "?CONT:Imp_Bonif" || use == "?CONT:Porc_Bonif") {
    // The bindings work the totals out when they are shown, so showing the window again is all
    // that a changed bonus needs.
    window().display();
  } else if (use == "?DatosAdicionales") {
    // The entries are taken into the record before the other window opens, so what was typed last
    // is not left behind in a control.
    Update();
    data::XCAMPOS_DATOS(Request, "CONTRATO", CONT.Id_Contrato.get());
  } else if (use == "?OK") {
    // A contract opened for viewing has nothing to save, so the window simply closes. Otherwise
    // PostCompleted hands over to the frame's way of completing the form.
    if (viewing())
      window().close();
    else
      PostCompleted();
  } else if (use == "?Cancel") {
    SetResponse(data::RequestCancelled);
  }
  return level;
}

// F3 in a date entry presses the calendar button beside it.
Byte ContractForm::TakeFieldEvent() {
  const Byte level = FrameWindowManager::TakeFieldEvent();
  // kCalendars pairs the date entry of the event with its button. The press then arrives in
  // TakeAccepted like a click, so the date is asked for in one place.
  if (level == Level::Benign && isOpen()) frame::pressCalendarButton(window(), event(), kCalendars);
  return level;
}

// The selected programme shows its schedule rows.
Byte ContractForm::TakeNewSelection() {
  const Byte level = FrameWindowManager::TakeNewSelection();
  if (level != Level::Benign || !isOpen() || event().control == 0 ||
      window().control(event().control).use() != "?ProgramasList")
    return level;
  // The list gives a position; programmeAt turns it into the programme's code, and loadRows reads
  // the schedule of that programme into the second list.
  programmes_.loadRows(programmes_.programmeAt(window().control("?ProgramasList").choice()));
  window().display();
  return level;
}

void ContractForm::reloadProgrammes() {
  // Adding, changing and removing a programme end here. The programmes are read again under the
  // contract's number, the item list is refreshed, and the forced Reset reads the lookups anew in
  // case the child form used the same record buffers.
  programmes_.load(CONT.Id_Contrato.get());
  items_.UpdateWindow();
  Reset(true);
}

// A programme is added or changed in its own form, which writes it; the
// lists are read again afterwards.
void ContractForm::editProgramme(Byte request) {
  if (viewing())
    return;
  Update();
  if (request == data::InsertRecord) {
    // A cleared buffer keeps the values of a programme fetched earlier from showing up in the new
    // one.
    data::FileManager::of(dictionary::CONTRATOS_PROD_PROGRAMAS).clearBuffer();
  } else {
    // The position selected in the list becomes the programme's code; 0 means that there is no
    // programme there, and then there is nothing to change.
    const runtime::Long programme = programmes_.programmeAt(window().control("?ProgramasList").choice());
    if (programme == 0)
      return;
    // The programme form gets no more than the contract's number as an argument, so the row to
    // change has to be in the CONPP buffer before it runs. When the row cannot be fetched, the
    // form is not opened.
    dictionary::CONPP.Id_Cpp = programme;
    if (data::FileManager::of(dictionary::CONTRATOS_PROD_PROGRAMAS).tryFetch(dictionary::CONPP.PORID) !=
        data::ErrorCode::NoError)
      return;
  }
  // The answer is not looked at: the lists are read again after a cancel as well as after a save.
  Run(kProgrammeForm, request);
  reloadProgrammes();
}

// The selected programme goes with its schedule rows, both or neither.
void ContractForm::removeProgramme() {
  const runtime::Long programme = programmes_.programmeAt(window().control("?ProgramasList").choice());
  if (viewing() || programme == 0)
    return;
  // The buttons count from 1, so 1 is "Si"; another answer leaves the programme in place.
  if (runtime::message("Esta seguro que desea anular el horario seleccionado", "Confirmación de Operación",
                       runtime::MessageIcon::Question, "&Si|&No", 1) != 1)
    return;
  // An empty text means that the removal worked. The lists are read again in both cases, so after
  // a failure they show what is still stored.
  if (const std::string failed = ContractProgrammes::remove(programme); !failed.empty())
    runtime::message("No se pudo borrar el programa.|" + failed, "Error", runtime::MessageIcon::Exclamation);
  reloadProgrammes();
}

// A bank-debit card needs the client's account; a chosen account gives the
// contract its number.
void ContractForm::afterDebitLookup(const CodeLookup* lookup) {
  if (lookup == &kCard) {
    // Set in both directions, so changing from a card of type "B" to another kind lifts the
    // requirement again. The type comes from TAR, which belongs to the card because TakeAccepted
    // runs Reset before this call.
    window().control("?CONT:Id_Cta_Banco").setRequired(runtime::clip(dictionary::TAR.Tipo.get()) == "B");
  } else if (lookup == &kAccount) {
    copyAccountNumber();
  }
  window().display();
}

void ContractForm::copyAccountNumber() {
  // 0 or less stands for no account, and then a number typed by hand stays. It also stays when the
  // account cannot be read below.
  if (CONT.Id_Cta_Banco.get() <= 0)
    return;
  dictionary::BCTA.Id_Cta_Banco = static_cast<runtime::Short>(CONT.Id_Cta_Banco.get());
  if (data::FileManager::of(dictionary::BANCOS_CTAS).tryFetch(dictionary::BCTA.PORID) == data::ErrorCode::NoError)
    CONT.Tar_Nro = dictionary::BCTA.Cuenta_Nro.get();
}

// The card, number, holder and account the client already pays with.
void ContractForm::chooseExistingMeans() {
  // The picker answers through this global, so it is blanked first. A card left there by an
  // earlier call would otherwise pass for a new choice at the test below.
  data::GLO.VALORES.Id_Tarjeta = "";
  Update();
  call("MEDIOSPAGOS:ELEGIR@Fl", {std::to_string(CONT.Id_Cliente.get())});
  Reset(true);
  if (blank(data::GLO.VALORES.Id_Tarjeta.get()))
    return;
  // Card, number, account and holder are taken over together, so the contract does not end up with
  // one card's number under another's name. For a card of type "B" the number may still be
  // replaced by the account's.
  CONT.Id_Tarjeta = data::GLO.VALORES.Id_Tarjeta.get();
  CONT.Tar_Nro = data::GLO.VALORES.Tar_Nro.get();
  CONT.Id_Cta_Banco = data::GLO.ID_CTA_BANCO.get();
  CONT.Tar_Titular = data::GLO.VALORES.Tar_Titular.get();
  // The number chosen is the one the family pays with. Only a bank debit is
  // numbered by its account; a card that also names an account keeps its own.
  dictionary::TAR.Id_Tarjeta = CONT.Id_Tarjeta.get();
  if (data::FileManager::of(dictionary::VALORES_TARJETAS_CRED).tryFetch(dictionary::TAR.PORID) ==
          data::ErrorCode::NoError &&
      runtime::clip(dictionary::TAR.Tipo.get()) == "B")
    copyAccountNumber();
  // The card and the account have changed in the record, so their descriptions are read again.
  Reset(true);
}

// Added up from the list's rows at each call. No total is stored, so there is none to bring up to
// date after a row changes.
runtime::Decimal ContractForm::totalWithVat() const { return contractTotalWithVat(items_.totalsRows()); }

runtime::Decimal ContractForm::totalWithDiscount() const {
  // With a total of 200, a bonus of 25 percent and an amount of 10, the percentage leaves 150 and
  // the amount then 140.00.
  return contractTotalWithDiscount(totalWithVat(), CONT.Porc_Bonif.get(), CONT.Imp_Bonif.get());
}

// The item's formula and invoice observation, edited on the selected row.
void ContractForm::editFormula() {
  // Rows count from 1, so a choice below 1 means that none is selected. GetRecord brings the row
  // into the buffers that the formula form works on, so it has to succeed before that form runs.
  const int row = window().control("?ItemsList").choice();
  if (viewing() || row < 1 || items_.GetRecord(row) != Level::Benign)
    return;
  if (Run(kFormulaForm, data::ChangeRecord) != data::RequestCompleted)
    return;
  // The edited buffers go back into the same row of the list. After a cancel the return above
  // skips this, and the row keeps its earlier formula and note.
  items_.ReplaceRecord(row);
  window().display();
}

}  // namespace contract_form

void Contratos_Ficha() {
  // The names price formulas use are bound for the form's whole life,
  // whichever way it ends.
  struct FormulaNames {
    // Binding in the constructor and unbinding in the destructor ties the pair to this scope, so
    // the names are released on an exception as well.
    FormulaNames() { data::FORMULAS_BINDEAR(); }
    ~FormulaNames() { data::FORMULAS_DESBINDEAR(); }
    // A copy would release the names a second time when it is destroyed.
    FormulaNames(const FormulaNames&) = delete;
    FormulaNames& operator=(const FormulaNames&) = delete;
  } names;
  // Declared after the names and therefore destroyed before them, so a formula worked out while
  // the form closes still finds them bound.
  contract_form::ContractForm form;
  frame::runFrameProcedure(form);
}

// Hands out the same description that the frame runs, not a second one, so a change to the window
// shows in both places.
const runtime::WindowDescription& contractWindow() { return kWindow; }

}  // namespace kantova::contracts
