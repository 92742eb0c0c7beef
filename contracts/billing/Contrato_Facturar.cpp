/*
 * Runs the window that bills one contract. Init loads the contract and its related records into
 * the record buffers, proposes dates and binds the controls to members of the window object.
 * Pressing ?Procesar packs those members into BillingInputs and hands them to BillingRun or, by a
 * system setting, to StoredProcedureBilling. BillingRun's work set is copied into the preview
 * lists, whether the run succeeded or failed. The numbers of written vouchers gather in results_,
 * from which the result tab is read back from the database.
 */
#include "contracts/billing/Contrato_Facturar.h"

#include <string>
#include <vector>

#include "contracts/billing/BillingRules.h"
#include "contracts/billing/BillingRun.h"
#include "contracts/billing/BillingWorkSet.h"
#include "contracts/billing/StoredProcedureBilling.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/helpers/DateRange.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/pickers/Cbtes_Tipos_ElegirConFiltro.h"

namespace kantova::contracts {

namespace {

namespace Level = classlib::Level;
using clients::CLI;
using dictionary::CBTT;
using dictionary::CONT;
using dictionary::CONT2;
using dictionary::CONTIP;
using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::QueueFieldKind;

// The person's options are stored and read under this text as well, so another spelling would no
// longer find the options saved before.
constexpr const char* kProcedure = "Contrato:Facturar";
// The voucher types a person may choose to bill a contract with: those the
// type picker offers (its active, unit and user tests and this condition),
// whether chosen there or typed. The contract's own type is billed as it stands.
constexpr const char* kTypeFilter = "(A.Compromete_Remitos IN(1,-1)) Or (A.Compromete_Factura IN(1,-1))";

// Tests a typed type against the same condition that chooseType passes to the picker, so both ways
// of entering a type follow one rule.
bool billingTypeOffered(const std::string& type) { return vouchers::voucherTypeOffered(type, kTypeFilter); }

void tellTypeNotOffered(const std::string& type) {
  runtime::sound();
  runtime::message("El tipo de comprobante " + type +
                       " no factura contratos.|Elija uno de los tipos que ofrece la lista de tipos de comprobante.",
                   "Error", runtime::MessageIcon::Exclamation);
}

ControlDescription button(const char* use, const char* text) {
  return {.kind = ControlKind::Button, .use = use, .text = text};
}
ControlDescription label(const char* text) { return {.kind = ControlKind::String, .text = text}; }
ControlDescription shown(const char* use, const char* picture) {
  return {.kind = ControlKind::String, .use = use, .picture = picture};
}

ControlDescription entry(const char* use, const char* picture, const char* tip = "") {
  return {.kind = ControlKind::Entry, .use = use, .picture = picture, .tip = tip};
}
// A date entry whose calendar button F3 presses while it has the focus.
ControlDescription dateEntry(const char* use, const char* picture) {
  ControlDescription control = entry(use, picture);
  control.alerts = {frame::CalendarKey};
  return control;
}
// The date entries and the calendar button beside each.
constexpr frame::DateButton kDates[] = {{"?Loc:FechaCbte", "?Calendar"}, {"?Loc:FechaItems", "?Calendar:2"}};
ControlDescription check(const char* use, const char* text) {
  return {.kind = ControlKind::Check, .use = use, .text = text};
}
// The contract's tab shows the contract as stored: its checks take no click.
ControlDescription shownCheck(const char* use, const char* text) {
  ControlDescription control = check(use, text);
  control.readOnly = true;
  return control;
}
ControlDescription list(const char* use, const char* format) {
  return {.kind = ControlKind::List, .use = use, .at = {.height = 120}, .format = format};
}
// ?TabResultado is the one tab built hidden; showResults reveals it.
ControlDescription tab(const char* use, const char* text, std::vector<ControlDescription> children,
                       bool hidden = false) {
  return {.kind = ControlKind::Tab, .use = use, .text = text, .hidden = hidden, .children = std::move(children)};
}

// Controls are found by their use text, so a name changed here must also change in bindAll, kDates
// and the handlers. The columns of each list stand in the same order as the fields of the queue
// bound to it; moving one without the other would put values under the wrong heading.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA120",
      .name = "P120$WINDOW",
      .caption = "Facturar Contrato",
      .procedure = kProcedure,
      .at = {.width = 520, .height = 380},
      .controls = {
          {.kind = ControlKind::Sheet,
           .use = "?SheetContrato",
           .children =
               {tab("?TabContrato", "Contrato",
                    {label("Cliente:"),
                     shown("?CONT:Id_Cliente", "@n-_10"),
                     shown("?CLI:Razon_Social", "@s50"),
                     shown("?CLI:Id_Cliente_Externo", "@s20"),
                     label("Contrato:"),
                     shown("?CONT:Id_Contrato", "@n-_10"),
                     shown("?CONT:Descripcion", "@s50"),
                     label("Tipo Contrato:"),
                     shown("?CONT:Id_Tipo_Con", "@n-_5"),
                     shown("?CONTIP:Descripcion", "@s40"),
                     shownCheck("?CONT:Activo", "Activo"),
                     label("Porc Bonif.:"),
                     shown("?CONT:Porc_Bonif", "@n-7.2"),
                     label("Importe de Bonificación:"),
                     shown("?CONT:Imp_Bonif", "@n-15.2"),
                     label("Cob. Hasta:"),
                     shown("?CONT:Fecha_Cob_Hasta_D", "@d17"),
                     label("Tipo Cbte.:"),
                     {.kind = ControlKind::Button, .use = "?LookupTipo", .icon = "lookup.ico"},
                     entry("?Loc:Id_Tipo_Cbte2", "@s4"),
                     shown("?CBTT:Descripcion", "@s40"),
                     shownCheck("?CONT:Flag_Sistema", "Registro de Sistema"),
                     label("Lista Precio:"),
                     shown("?CONT:Id_Lista_Precio", "@n-_5"),
                     shown("?Loc:Lista_Descripcion", "@s40"),
                     label("Grupo:"),
                     shown("?CONT:Id_Grupo_Cont", "@s10"),
                     label("SubGrupo:"),
                     shown("?CONT:Id_SubGrupo_Cont", "@s10"),
                     label("N° de Serie:"),
                     shown("?CONT:Serie", "@s50"),
                     label("Nota 1:"),
                     shown("?CONT:Nota1", "@s50"),
                     label("Nota 2:"),
                     shown("?CONT:Nota2", "@s50")}),
                tab("?TabObservacion", "Observación", {shown("?CONT:Observacion", "@s255")}),
                tab("?TabObservaFact", "Observación Factura",
                    {shown("?CONT:Observa_Fact", "@s255")})}},
          {.kind = ControlKind::Sheet,
           .use = "?SheetDetalle",
           .children =
               {tab("?TabDetalle", "Detalle",
                    {label("Fecha del Cbte.:"),
                     dateEntry("?Loc:FechaCbte", "@d17"),
                     {.kind = ControlKind::Button, .use = "?Calendar", .icon = "calendar.ico"},
                     label("Período en los items:"),
                     dateEntry("?Loc:FechaItems", "@d14"),
                     {.kind = ControlKind::Button, .use = "?Calendar:2", .icon = "calendar.ico"},
                     {.kind = ControlKind::Group,
                      .use = "?GroupRemitos",
                      .text = "Período Remitos:",
                      .children = {label("(generalmente mes vencido)"),
                                   entry("?Loc:RemFDesde", "@d17"),
                                   entry("?Loc:RemFHasta", "@d17"),
                                   {.kind = ControlKind::Button,
                                    .use = "?RangoFechas",
                                    .icon = "calendar.ico"}}},
                     check("?Loc:NoSaldoAnterior",
                           "No incluir la leyenda de \"Deuda Anterior\" en los comprobantes"),
                     check("?Loc:RefacturarContrato", "Refacturar Contrato"),
                     check("?Loc:IncCbtesCero",
                           "Incluir comprobantes con importe total igual a cero."),
                     check(
                         "?Loc:RegistDeuda",
                         "Incluir leyenda \"Registra Deuda Anterior\" en los casos con deuda anterior impaga.")}),
                tab("?TabTransaccion", "Transaccion",
                    {list("?List:Trans",
                          "40R(2)|M~Trans.~@n-_10@120L(2)|M~Descripción~@s50@44L(2)|M~Fecha~@d6@"
                          "30R(2)|M~Usuario~@n-5@")}),
                tab("?TabComprobante", "Comprobante",
                    {list("?List:Cbtes",
                          "40R(2)|M~Trans.~@n-_10@24L(2)|M~Tipo~@s4@40R(2)|M~Cliente~@n-_10@"
                          "100L(2)|M~Destinatario~@s50@44L(2)|M~Fecha~@d6@60R(2)|M~Gravado~@n-15.2@"
                          "60R(2)|M~Iva~@n-15.2@60R(2)|M~Exento~@n-15.2@60R(2)|M~Total~@n-15.2@")}),
                tab("?TabItems", "Items",
                    {list("?List:Items",
                          "40R(2)|M~Trans.~@n-_10@20R(2)|M~Item~@n-5@50L(2)|M~Producto~@s14@"
                          "120L(2)|M~Descripción~@s100@40R(2)|M~Cantidad~@n-14.4@"
                          "60R(2)|M~Precio~@n-15.5@60R(2)|M~Gravado~@n-15.2@60R(2)|M~Iva~@n-15.2@"
                          "60R(2)|M~Final~@n-15.2@44L(2)|M~Período~@d6@")}),
                tab("?TabCtaCte", "Cuenta Corriente",
                    {list(
                        "?List:CtaCte",
                        "40R(2)|M~Trans.~@n-_10@40R(2)|M~Cliente~@n-_10@44L(2)|M~Fecha~@d6@"
                        "44L(2)|M~Vence~@d6@100L(2)|M~Descripción~@s50@60R(2)|M~Importe~@n-15.2@")}),
                tab("?TabAsientos", "Asientos",
                    {list("?List:Asientos",
                          "40R(2)|M~Trans.~@n-_10@20R(2)|M~Item~@n-5@40R(2)|M~Cuenta~@n-_10@"
                          "40L(2)|M~Alias~@s20@60R(2)|M~Debe~@n-15.2@60R(2)|M~Haber~@n-15.2@"
                          "40L(2)|M~C.Costo~@s10@")}),
                tab("?TabResultado", "Resultado",
                    {label("Comprborobantes Generados:"),
                     list("?List:Resultado",
                          "56R(2)|M~Transacción~@n14@30L(2)|M~Fecha~@d6@20L(2)|M~Tipo~@s4@"
                          "56R(2)|M~Comprobante Nro~@n_14@68R(2)|M~Importe~@n-17.2@")},
                    true)}},
          {.kind = ControlKind::String, .use = "?Loc:Estado", .text = "..."},
          button("?Procesar", "Procesar"),
          button("?Cancelar", "&Cancelar"),
      }};
}};

// Shown while the contract type's pre-process procedure runs.
const runtime::Lazy<runtime::WindowDescription> kBatchNotice{[]() -> runtime::WindowDescription {
  // The first line is a placeholder: process replaces it with the name of the procedure being run
  // before it displays the notice.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA121",
      .name = "P121$WINDOW",
      .caption = "Facturación por Lote",
      .procedure = kProcedure,
      .at = {.width = 220, .height = 50},
      .controls = {{.kind = ControlKind::String,
                    .use = "?Linea1",
                    .text = "Ejecutando proceso previo"},
                   {.kind = ControlKind::String,
                    .use = "?Linea2",
                    .text = "...este proceso puede tardar varios minutos..."}},
  };
}};

// Names CONTRATOS as the primary file; the second contract buffer, the contract types, the clients
// and the voucher types are opened by the openFiles override.
const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = kProcedure,
      .window = &kWindow.get(),
      .primary = &dictionary::CONTRATOS,
      .kind = frame::FrameKind::Dialog,
      .openRelated = false,
  };
}};

runtime::Value number(long long value) { return runtime::Value(value); }
runtime::Value decimal(const runtime::Decimal& value) { return runtime::Value(value); }

// Keeps the window's state between events. What the person can edit lives in members, while the
// contract, type and client texts are read from the record buffers through functions, so a later
// fetch into one of those buffers changes what the window shows.
class ContractBilling : public frame::FrameWindowManager {
 public:
  // Trailing blanks are cut from the batch, so a blank one counts as empty; process tests that to
  // decide whether the window closes after a successful run.
  ContractBilling(runtime::Long contract, runtime::Byte rebill, std::string_view batch)
      : FrameWindowManager(kFrame), contract_(contract), rebill_(rebill), batch_(runtime::clip(batch)) {}

  // Sets up in a fixed order: options, contract, the records the contract points to, proposed
  // dates, bindings, first display. Each lookup puts its key into the record buffer before it
  // calls tryFetch, and the later ones take their keys from CONT, so the contract has to be read
  // first.
  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != Level::Benign)
      return level;
    // Read inside the frame's opening, with its other reads.
    readOptions();
    runtime::Window& w = window();
    CONT.Id_Contrato = contract_;
    data::FileManager& contracts = data::FileManager::of(dictionary::CONTRATOS);
    // A contract that is not found and one that is inactive are refused alike. The rest of the
    // setup is skipped, so nothing is bound or displayed.
    if (contracts.tryFetch(CONT.PORID) != data::ErrorCode::NoError || CONT.Activo.get() == 0) {
      runtime::sound();
      runtime::message(
          classlib::AppTranslator().TranslateString(
              "El contrato seleccionado no se encuentra activo.|No se pueder porcesar su solicitud."),
          classlib::AppTranslator().TranslateString("Contrato No Activo"), runtime::MessageIcon::Exclamation);
      // The close is posted as an event while Init still returns Benign, so the window ends
      // through its normal event handling and Kill runs as usual.
      w.post(runtime::EventCode::CloseWindow);
      return level;
    }
    // Turns whatever nonzero value the caller passed into 1, the value the check box works with;
    // from here on the box decides, not the argument.
    refacturar_ = rebill_ != 0 ? 1 : 0;
    // The tab shows the contract from a buffer of its own: a run takes the
    // bonus off the working buffer, and the tab must keep showing the
    // contract as stored.
    CONT2.Id_Contrato = contract_;
    data::FileManager::of(dictionary::CONTRATOS2).tryFetch(CONT2.PORID);
    // The contract's own type is taken without asking the picker's condition; readType then
    // replaces it with the table's spelling and loads its description.
    tipoCbte_ = std::string(runtime::clip(CONT.Id_Tipo_Cbte.get()));
    readType();
    // Copied after readType so that the fallback has the table's spelling too. A typed type that
    // is refused returns to this one.
    offeredType_ = tipoCbte_;
    // The contract type is needed beyond its description: Flag_Remitos decides whether the
    // delivery period can be edited and whether process checks it.
    CONTIP.Id_Tipo_Con = CONT.Id_Tipo_Con.get();
    data::FileManager::of(dictionary::CONTRATOS_TIPOS).tryFetch(CONTIP.PORID);
    CLI.Id_Cliente = CONT.Id_Cliente.get();
    data::FileManager::of(clients::CLIENTES).tryFetch(CLI.PORID);
    const runtime::Long today = runtime::today();
    fechaCbte_ = today;
    // Proposes the first of the current month, unless the contract has yet to start. On 25 June a
    // contract running since March gets 1 June, while one that starts on 10 July gets 10 July
    // itself.
    fechaItems_ = today < CONT.Fecha_Desde_D.get() ? CONT.Fecha_Desde_D.get() : billing::firstOfMonth(today);
    remDesde_ = billing::firstOfMonth(today);
    remHasta_ = billing::lastOfMonth(today);
    unidNegocio_ = std::string(runtime::clip(data::GLO.Id_Unid_Negocio.get()));
    // The price list's name is fetched once and kept in a member, since the list number cannot
    // change while the window is open.
    priceList_ = std::string(runtime::clip(data::SQL.FETCH(
        "SELECT Descripcion FROM PROD_LISTAS_PRECIOS WHERE Id_Lista_Precio = ?",
        {data::BoundValue(CONT.Id_Lista_Precio.get())})));
    // Binding comes after the members are filled and before the first display, so the first
    // drawing already shows the loaded values.
    bindAll();
    for (const frame::DateButton& date : kDates) frame::addCalendarHints(w, {date.entry, date.button});
    enableRemitos();
    w.display();
    return level;
  }

  Byte Kill() override {
    // The three options are stored together, in one transaction, rather
    // than each in one of its own.
    const bool grouped = data::TRANS_ABRIR() == 0;
    // The options are saved even when the transaction could not be opened; TRANS_CERRAR is then
    // left out, because there is nothing of this window's to close. A failed close is logged and
    // does not stop the window from ending.
    saveOptions();
    if (grouped && data::TRANS_CERRAR(0) != 0)
      frame::Dbg_Log("Contrato:Facturar: no se pudieron guardar las opciones del usuario: " +
                     std::string(runtime::clip(data::GLO.TRANSERROR.get())));
    return FrameWindowManager::Kill();
  }

  // Lets the base class handle the event first and asks whether the window is still open, since
  // that handling may have closed it. The kDates pairs tell which calendar button belongs to the
  // entry that has the focus.
  Byte TakeFieldEvent() override {
    const Byte level = FrameWindowManager::TakeFieldEvent();
    if (level == Level::Benign && window().isOpen()) frame::pressCalendarButton(window(), event(), kDates);
    return level;
  }

  // Dispatches on the use text of the accepted control. Where a branch needs what is on screen,
  // update comes first to carry the entries into the bound members; without it the handler would
  // work with the values from before the last edit.
  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    if (level != Level::Benign || !window().isOpen() || event().control == 0)
      return level;
    runtime::Window& w = window();
    const std::string use = w.control(event().control).use();
    if (use == "?Cancelar") {
      w.post(runtime::EventCode::CloseWindow);
    } else if (use == "?LookupTipo") {
      w.update();
      chooseType();
    } else if (use == "?Loc:Id_Tipo_Cbte2") {
      // The order matters: update brings the typed text into tipoCbte_, takeTypedType accepts or
      // replaces it, and display then shows the table's spelling or the restored type.
      w.update();
      takeTypedType();
      w.display();
    } else if (use == "?Calendar" || use == "?Calendar:2") {
      // The chosen member is passed by reference, so askDate changes the bound date directly.
      askDate(use == "?Calendar" ? fechaCbte_ : fechaItems_);
    } else if (use == "?RangoFechas") {
      w.update();
      chooseRemitos();
    } else if (use == "?Procesar") {
      w.update();
      process();
    }
    // Applied again after each control handled above, so that the group stays in step with what
    // CONTIP holds by then.
    enableRemitos();
    return level;
  }

 private:
  // The base class opens its files first, and a nonzero level from it ends the method at once.
  // Each further file is noted in opened_ after it opened, so closeFiles touches none that did
  // not.
  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles())
      return level;
    for (const data::FileDecl* file : {&dictionary::CONTRATOS2, &dictionary::CONTRATOS_TIPOS, &clients::CLIENTES,
                                       &dictionary::CBTES_TIPOS}) {
      if (data::FileManager::of(*file).open() != data::ErrorCode::NoError) {
        // Undoes a partial opening: if the third file fails, the second and the first are closed
        // in that order, and then the base class's files.
        closeFiles();
        return Level::Fatal;
      }
      opened_.push_back(file);
    }
    return Level::Benign;
  }

  // Closes in reverse order of opening. Emptying opened_ makes a second call harmless for these
  // files, as after a failed openFiles.
  void closeFiles() override {
    for (auto file = opened_.rbegin(); file != opened_.rend(); ++file)
      data::FileManager::of(**file).close();
    opened_.clear();
    FrameWindowManager::closeFiles();
  }

  // Init calls this before it tests the contract, because Kill stores the options even when the
  // window closes at once. Read any later, the members' initial zeros would overwrite what the
  // person had saved.
  void readOptions() {
    // Reduces the stored text to 0 or 1, so that any nonzero number ticks the check box.
    const auto flag = [](const char* key) {
      return runtime::Value(runtime::clip(frame::UserVar_Get(kProcedure, key))).toLong() != 0 ? 1LL : 0LL;
    };
    noSaldoAnterior_ = flag("Loc:NoSaldoAnterior");
    incCbtesCero_ = flag("Loc:IncCbtesCero");
    registDeuda_ = flag("Loc:RegistDeuda");
  }

  // The keys must match those in readOptions. The rebilling check is left out on purpose of this
  // list of stored options: its first value comes from the caller each time the window opens.
  void saveOptions() {
    frame::UserVar_Put(kProcedure, "Loc:NoSaldoAnterior", std::to_string(noSaldoAnterior_));
    frame::UserVar_Put(kProcedure, "Loc:IncCbtesCero", std::to_string(incCbtesCero_));
    frame::UserVar_Put(kProcedure, "Loc:RegistDeuda", std::to_string(registDeuda_));
  }

  // A type found whatever the case of what was typed is taken as its table
  // spells it, so its vouchers are stored and numbered with that type.
  void readType() {
    data::FileManager& types = data::FileManager::of(dictionary::CBTES_TIPOS);
    // Clearing comes before the key is set. It drops the previous type's record, so its
    // description does not stand beside a type that is not found; such a type stays in tipoCbte_
    // as it was typed.
    types.clearBuffer();
    CBTT.Id_Tipo_Cbte = tipoCbte_;
    if (types.tryFetch(CBTT.PORID) == data::ErrorCode::NoError)
      tipoCbte_ = std::string(runtime::clip(CBTT.Id_Tipo_Cbte.get()));
  }

  // A typed type is taken only when the type picker would offer it;
  // otherwise the person is told and the type shown before stays.
  void takeTypedType() {
    // An empty entry skips the picker's test and is accepted, which also makes the empty type the
    // new fallback.
    const std::string typed(runtime::clip(tipoCbte_));
    if (!typed.empty() && !billingTypeOffered(typed)) {
      tellTypeNotOffered(typed);
      tipoCbte_ = offeredType_;
      // Puts the focus back on the entry, so the person can correct the type straight away.
      window().select(window().control("?Loc:Id_Tipo_Cbte2").number());
    }
    // Runs on both paths: it loads the record of a newly accepted type, and after a refusal that
    // of the restored one, so CBTT matches tipoCbte_ again.
    readType();
    offeredType_ = tipoCbte_;
  }

  // The group is closed to input when the contract type's Flag_Remitos is 0; process skips its
  // check of the period in the same case.
  void enableRemitos() { window().control("?GroupRemitos").setDisabled(CONTIP.Flag_Remitos.get() == 0); }

  // Makes two kinds of binding. Entries, checks and the status line are tied to members, and
  // update writes edits back to them; the controls bound through shows read a value and drop
  // whatever is written back. The bindings refer to members and buffers, so these have to outlive
  // the window's use of them.
  void bindAll() {
    runtime::Window& w = window();
    runtime::bindControl(w, "?Loc:FechaCbte", runtime::bindNumber(fechaCbte_));
    runtime::bindControl(w, "?Loc:FechaItems", runtime::bindNumber(fechaItems_));
    runtime::bindControl(w, "?Loc:RemFDesde", runtime::bindNumber(remDesde_));
    runtime::bindControl(w, "?Loc:RemFHasta", runtime::bindNumber(remHasta_));
    runtime::bindControl(w, "?Loc:Id_Tipo_Cbte2", runtime::bindText(tipoCbte_));
    runtime::bindControl(w, "?Loc:NoSaldoAnterior", runtime::bindNumber(noSaldoAnterior_));
    runtime::bindControl(w, "?Loc:RefacturarContrato", runtime::bindNumber(refacturar_));
    runtime::bindControl(w, "?Loc:IncCbtesCero", runtime::bindNumber(incCbtesCero_));
    runtime::bindControl(w, "?Loc:RegistDeuda", runtime::bindNumber(registDeuda_));
    runtime::bindControl(w, "?Loc:Estado", runtime::bindText(status_));
    // The empty setter keeps update from changing the record buffers. The reference to w is used
    // only while bindAll runs; the getter is moved into the binding and stays there.
    auto shows = [&w](const char* use, std::function<runtime::Value()> get) {
      runtime::bindControl(w, use, runtime::bindFunctions(std::move(get), [](const runtime::Value&) {}));
    };
    // The getters below capture this helper by value, because they are called long after bindAll
    // has returned.
    auto text = [](const std::string& value) { return runtime::Value(std::string(runtime::clip(value))); };
    // Contract fields come from CONT2, which a run leaves as stored; the client, contract type and
    // voucher type have buffers of their own.
    shows("?CONT:Id_Cliente", [] { return number(CONT2.Id_Cliente.get()); });
    shows("?CLI:Razon_Social", [text] { return text(CLI.Razon_Social.get()); });
    shows("?CLI:Id_Cliente_Externo", [text] { return text(CLI.Id_Cliente_Externo.get()); });
    shows("?CONT:Id_Contrato", [] { return number(CONT2.Id_Contrato.get()); });
    shows("?CONT:Descripcion", [text] { return text(CONT2.Descripcion.get()); });
    shows("?CONT:Id_Tipo_Con", [] { return number(CONT2.Id_Tipo_Con.get()); });
    shows("?CONTIP:Descripcion", [text] { return text(CONTIP.Descripcion.get()); });
    shows("?CONT:Activo", [] { return number(CONT2.Activo.get()); });
    shows("?CONT:Porc_Bonif", [] { return decimal(CONT2.Porc_Bonif.get()); });
    shows("?CONT:Imp_Bonif", [] { return decimal(CONT2.Imp_Bonif.get()); });
    shows("?CONT:Fecha_Cob_Hasta_D", [] { return number(CONT2.Fecha_Cob_Hasta_D.get()); });
    // Read from the buffer at each display, so the description follows when readType or the picker
    // loads another type.
    shows("?CBTT:Descripcion", [text] { return text(CBTT.Descripcion.get()); });
    shows("?CONT:Flag_Sistema", [] { return number(CONT2.Flag_Sistema.get()); });
    shows("?CONT:Id_Lista_Precio", [] { return number(CONT2.Id_Lista_Precio.get()); });
    shows("?Loc:Lista_Descripcion", [this] { return runtime::Value(priceList_); });
    shows("?CONT:Id_Grupo_Cont", [text] { return text(CONT2.Id_Grupo_Cont.get()); });
    shows("?CONT:Id_SubGrupo_Cont", [text] { return text(CONT2.Id_SubGrupo_Cont.get()); });
    shows("?CONT:Serie", [text] { return text(CONT2.Serie.get()); });
    shows("?CONT:Nota1", [text] { return text(CONT2.Nota1.get()); });
    shows("?CONT:Nota2", [text] { return text(CONT2.Nota2.get()); });
    shows("?CONT:Observacion", [text] { return text(CONT2.Observacion.get()); });
    shows("?CONT:Observa_Fact", [text] { return text(CONT2.Observa_Fact.get()); });
    // A setting of 0 leaves the lists at their own row height; any other value is applied to the
    // six lists alike.
    const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
    for (const char* use :
         {"?List:Trans", "?List:Cbtes", "?List:Items", "?List:CtaCte", "?List:Asientos", "?List:Resultado"}) {
      if (height != 0)
        w.control(use).setRowHeight(static_cast<int>(height));
    }
    runtime::bindRows(w, "?List:Trans", transQueue_);
    runtime::bindRows(w, "?List:Cbtes", voucherQueue_);
    runtime::bindRows(w, "?List:Items", itemQueue_);
    runtime::bindRows(w, "?List:CtaCte", accountQueue_);
    runtime::bindRows(w, "?List:Asientos", journalQueue_);
    runtime::bindRows(w, "?List:Resultado", resultQueue_);
  }

  // update first keeps what was typed in the other entries, which display would otherwise
  // overwrite, and lets the calendar start from the date just typed. An answer of 0 means no date
  // was chosen and leaves the old one.
  void askDate(long long& date) {
    window().update();
    const runtime::Long chosen = frame::Calendar_Ask(date, "Calendario");
    if (chosen != 0)
      date = chosen;
    window().display();
  }

  void chooseType() {
    // The request has to be set before the call: the picker is told through this global that a
    // record is to be selected, and it answers through GlobalResponse.
    data::GlobalRequest = data::SelectRecord;
    // The picker is called by name, so it may be absent at run time; the person is then told and
    // the window stays open with its type unchanged.
    if (runtime::DynamicCall::call("KANTOVA", "CBTES_TIPOS:ELEGIRCONFILTRO@FOsOsb", {"0", kTypeFilter}) !=
        runtime::DynamicCall::kDone) {
      runtime::message("El procedimiento Cbtes_Tipos:ElegirConFiltro no está disponible.", "Error",
                       runtime::MessageIcon::Error);
      return;
    }
    // A picker left without a completed choice ends the billing window too, and the type is not
    // touched.
    if (data::GlobalResponse != data::RequestCompleted) {
      window().post(runtime::EventCode::CloseWindow);
      return;
    }
    // The picker leaves the chosen record in CBTT, so the type can be read from there without
    // another lookup. It becomes the fallback at once, having been offered by the picker itself.
    tipoCbte_ = std::string(runtime::clip(CBTT.Id_Tipo_Cbte.get()));
    offeredType_ = tipoCbte_;
    window().display();
  }

  // The period travels through two global dates. A global that is still 0 is filled from this
  // window's entry; one that already holds a date keeps it, and that date is what the dialog
  // starts from. Both globals are copied back afterwards, whatever they then hold.
  void chooseRemitos() {
    if (data::GLO.FECHA_DESDE.get() == 0)
      data::GLO.FECHA_DESDE = remDesde_;
    if (data::GLO.FECHA_HASTA.get() == 0)
      data::GLO.FECHA_HASTA = remHasta_;
    frame::DateRange_Ask();
    remDesde_ = data::GLO.FECHA_DESDE.get();
    remHasta_ = data::GLO.FECHA_HASTA.get();
    window().display();
  }

  // Displays at once because a run reports its progress from within process, before control
  // returns to the event loop; otherwise the text would not appear until the run had ended.
  void setStatus(const std::string& text) {
    status_ = text;
    window().display();
  }

  // Takes a copy of the window's values, so the run works with fixed inputs. The bound members are
  // long long for the bindings; dates are narrowed to day numbers here and the 0 or 1 checks
  // become bool.
  BillingInputs inputs() const {
    BillingInputs in;
    in.contract = contract_;
    in.fechaCbte = static_cast<runtime::Long>(fechaCbte_);
    in.fechaItems = static_cast<runtime::Long>(fechaItems_);
    in.remDesde = static_cast<runtime::Long>(remDesde_);
    in.remHasta = static_cast<runtime::Long>(remHasta_);
    in.tipoCbte = std::string(runtime::clip(tipoCbte_));
    in.noSaldoAnterior = noSaldoAnterior_ != 0;
    in.refacturar = refacturar_ != 0;
    in.incCbtesCero = incCbtesCero_ != 0;
    in.registDeuda = registDeuda_ != 0;
    in.lote = batch_;
    in.unidNegocio = unidNegocio_;
    return in;
  }

  // Chooses between the two ways of billing, checks the delivery period, runs the billing and
  // shows what it built. After a failure the window stays open, so the person can change the
  // inputs and press ?Procesar again.
  void process() {
    // With this setting on, the stored procedure does the billing, and neither the period check
    // nor the work set below is used.
    if (frame::XPARAM.Get("Fac_Lote_x_Store").toLong() != 0) {
      processByStore();
      return;
    }
    // The period is compared only when the contract type uses it, since otherwise its entries are
    // disabled and could not be corrected. Equal dates pass: from 5 June to 5 June is a period of
    // one day.
    if (CONTIP.Flag_Remitos.get() != 0 && remHasta_ < remDesde_) {
      runtime::sound();
      runtime::message("La Fecha Hasta no puede ser menor que la Fecha Desde.", "Error",
                       runtime::MessageIcon::Exclamation);
      return;
    }
    std::vector<runtime::Long> written;
    std::string error;
    runtime::setBusyCursor(true);
    // The notice window lives exactly as long as the action: it is displayed first, the action
    // runs inside its scope, and it is destroyed on the way out, also when the action throws.
    const auto notice = [](const std::string& procedure, const std::function<void()>& action) {
      runtime::Window shown(kBatchNotice);
      shown.control("?Linea1").setText("Ejecutando proceso " + procedure);
      shown.display();
      action();
    };
    // set_ and local_ are members, so they last from one run to the next while the window is open;
    // written and error belong to this run alone.
    const bool done = BillingRun::run(
        inputs(), set_, local_, [this](const std::string& text) { setStatus(text); }, written, error, notice);
    runtime::setBusyCursor(false);
    // Shown before the outcome is tested, so that after a failure the person can look at the rows
    // built up to then.
    showWorkSet();
    if (!done) {
      runtime::sound();
      runtime::message("Proceso Finalizado con Errores|" + error, "Informe de proceso",
                       runtime::MessageIcon::Exclamation);
      return;
    }
    // Reached after a successful run, so the numbers of a failed one are never added to the
    // results.
    results_.insert(results_.end(), written.begin(), written.end());
    // A run for a batch closes the window without listing its vouchers, and so does a run that
    // leaves nothing to list. The response is set before the close so that the caller learns the
    // request was completed.
    if (!batch_.empty() || results_.empty()) {
      SetResponse(data::RequestCompleted);
      window().post(runtime::EventCode::CloseWindow);
      return;
    }
    showResults();
  }

  // Tells two failures apart: no answer means that the statement itself failed and the engine's
  // error is shown, while a nonzero code is the procedure's own refusal with its own message. In
  // both cases the window stays open.
  void processByStore() {
    const std::optional<StoredProcedureBilling::Answer> answer = StoredProcedureBilling::run(inputs());
    if (!answer) {
      runtime::sound();
      data::showEngineFailure("Proceso Finalizado con Errores", data::lastStatementError(),
                              0, "Informe de proceso", runtime::MessageIcon::Exclamation);
      return;
    }
    if (answer->code != 0) {
      runtime::sound();
      runtime::message("Proceso Finalizado con Errores|" + answer->message, "Informe de proceso",
                       runtime::MessageIcon::Exclamation);
      return;
    }
    runtime::message("Proceso finalizado con éxito", "Fin Proceso", runtime::MessageIcon::Information);
    // The answer replaces the list rather than adding to it, unlike the path through BillingRun.
    results_ = answer->transactions;
    showResults();
  }

  // The vouchers written by this window's committed runs, read by their
  // numbers, bound.
  void showResults() {
    runtime::Window& w = window();
    resultQueue_.free();
    // An empty list would produce IN (), which is not valid SQL, so the query is skipped and the
    // tab stays empty.
    if (!results_.empty()) {
      std::string marks;
      data::BoundValues values;
      for (const runtime::Long id : results_) {
        // Builds one mark per number, with the values in the same order: the numbers 7, 8 and 9
        // give the marks ?,?,? and three bound values.
        marks += marks.empty() ? "?" : ",?";
        values.push_back(data::BoundValue(id));
      }
      if (data::SQL.EXEC("SELECT Id_Trans, Fecha, Id_Tipo_Cbte, Comprobante_Nro, Imp_Total FROM Cbtes WHERE "
                         "Id_Trans IN (" + marks + ") ORDER BY Id_Trans",
                         values) == 0) {
        // NEXT gives 0 for each row it reads and something else at the end. COL counts from 1
        // while the queue's fields count from 0, hence the shift by one in each line below.
        while (data::SQL.NEXT() == 0) {
          resultQueue_.clearBuffer();
          resultQueue_.assign(0, runtime::Value(data::SQL.COL(1)).toLong());
          resultQueue_.assign(1, number(dateOf(data::SQL.COL(2))));
          resultQueue_.assign(2, runtime::Value(std::string(runtime::clip(data::SQL.COL(3)))));
          resultQueue_.assign(3, runtime::Value(data::SQL.COL(4)).toLong());
          resultQueue_.assign(4, decimal(runtime::Decimal::fromText(data::SQL.COL(5))));
          resultQueue_.add();
        }
      }
    }
    // The tab has to be made visible before it can be selected further down.
    w.control("?TabResultado").setHidden(false);
    // Hiding the button keeps the same window from billing again once its results are listed.
    // ?Cancelar gets another text but still closes the window, because TakeAccepted looks at the
    // use name.
    w.control("?Procesar").setHidden(true);
    w.control("?Cancelar").setText("&Salir");
    w.select(w.control("?TabResultado").number());
    w.display();
  }

  // Reads the date by position and skips the separators: 2024-03-15 00:00:00 gives 2024 from
  // position 0, 03 from 5 and 15 from 8. Text shorter than ten characters, such as an empty one,
  // gives 0, the value for no date.
  static runtime::Long dateOf(const std::string& text) {
    if (text.size() < 10)
      return 0;
    return runtime::dateFromYmd(std::atoi(text.substr(0, 4).c_str()), std::atoi(text.substr(5, 2).c_str()),
                                std::atoi(text.substr(8, 2).c_str()));
  }

  // Copies the work set into the five preview queues. Each queue is emptied first, so a second run
  // replaces the rows of the one before, and each field is addressed by its position in the names
  // given where the queue is declared.
  void showWorkSet() {
    transQueue_.free();
    for (const BillingTransaction& row : set_.transactions) {
      // Clearing the buffer before each row keeps values of the previous row from carrying over
      // into a field that is not assigned.
      transQueue_.clearBuffer();
      transQueue_.assign(0, number(row.Id_Trans));
      transQueue_.assign(1, runtime::Value(row.Descripcion));
      transQueue_.assign(2, number(row.Fecha_Mov_D));
      transQueue_.assign(3, number(row.Id_Usuario));
      transQueue_.add();
    }
    voucherQueue_.free();
    for (const BillingVoucher& row : set_.vouchers) {
      voucherQueue_.clearBuffer();
      voucherQueue_.assign(0, number(row.Id_Trans));
      voucherQueue_.assign(1, runtime::Value(row.Id_Tipo_Cbte));
      voucherQueue_.assign(2, number(row.Id_Cliente));
      voucherQueue_.assign(3, runtime::Value(row.Destinatario));
      voucherQueue_.assign(4, number(row.Fecha_D));
      // The voucher keeps its taxed amounts in three parts and the list shows their sum: 100, 50
      // and 0 appear as 150. The tax in the next column is added up the same way.
      voucherQueue_.assign(5, decimal(row.Imp_Gravado + row.Imp_Gravado2 + row.Imp_Gravado3));
      voucherQueue_.assign(6, decimal(row.Imp_Iva + row.Imp_Iva2 + row.Imp_Iva3));
      voucherQueue_.assign(7, decimal(row.Imp_Exento));
      voucherQueue_.assign(8, decimal(row.Imp_Total));
      voucherQueue_.add();
    }
    itemQueue_.free();
    for (const BillingItem& row : set_.items) {
      itemQueue_.clearBuffer();
      itemQueue_.assign(0, number(row.Id_Trans));
      itemQueue_.assign(1, number(row.Item));
      itemQueue_.assign(2, runtime::Value(row.Id_Producto));
      itemQueue_.assign(3, runtime::Value(row.Descripcion_Producto));
      itemQueue_.assign(4, decimal(row.Cantidad));
      // The price column shows Precio_Grav, not the item's Precio.
      itemQueue_.assign(5, decimal(row.Precio_Grav));
      itemQueue_.assign(6, decimal(row.Imp_Gravado));
      itemQueue_.assign(7, decimal(row.Imp_Iva));
      itemQueue_.assign(8, decimal(row.Imp_Final));
      // The column headed as the period shows the item's Fecha_QA_D, not its due date.
      itemQueue_.assign(9, number(row.Fecha_QA_D));
      itemQueue_.add();
    }
    accountQueue_.free();
    for (const BillingAccountRow& row : set_.accounts) {
      accountQueue_.clearBuffer();
      accountQueue_.assign(0, number(row.Id_Trans));
      accountQueue_.assign(1, number(row.Id_Cliente));
      accountQueue_.assign(2, number(row.Fecha_D));
      accountQueue_.assign(3, number(row.Fecha_Vence_D));
      accountQueue_.assign(4, runtime::Value(row.Descripcion));
      accountQueue_.assign(5, decimal(row.Importe));
      accountQueue_.add();
    }
    journalQueue_.free();
    for (const BillingJournalLine& row : set_.journal) {
      journalQueue_.clearBuffer();
      journalQueue_.assign(0, number(row.Id_Trans));
      journalQueue_.assign(1, number(row.Item));
      journalQueue_.assign(2, number(row.Id_Cta_Contable));
      // The alias comes before the two amounts here, as in the list's columns, although the struct
      // declares it after them.
      journalQueue_.assign(3, runtime::Value(row.Alias));
      journalQueue_.assign(4, decimal(row.Debe));
      journalQueue_.assign(5, decimal(row.Haber));
      journalQueue_.assign(6, runtime::Value(row.Id_Centro_Costo));
      journalQueue_.add();
    }
    // One display after the five queues are filled, so the lists change together.
    window().display();
  }

  // Turns names into queue fields in the given order, which fixes the positions that assign uses.
  // The kind Value lets one queue hold numbers, decimals and texts side by side.
  static std::vector<runtime::QueueField> valueFields(std::initializer_list<const char*> names) {
    std::vector<runtime::QueueField> fields;
    for (const char* name : names)
      fields.push_back({name, QueueFieldKind::Value});
    return fields;
  }

  runtime::Long contract_;
  // Read once, by Init, to preset the rebilling check; inputs takes the check's value instead.
  runtime::Byte rebill_;
  // Passed to the run as its lote, and when not empty it makes the window close after a successful
  // run.
  std::string batch_;
  // Day numbers, in the type that the bindings and askDate work with.
  long long fechaCbte_ = 0, fechaItems_ = 0, remDesde_ = 0, remHasta_ = 0;
  // Each is 0 or 1 for a check box; the first, third and fourth are stored per user, the second is
  // not.
  long long noSaldoAnterior_ = 0, refacturar_ = 0, incCbtesCero_ = 0, registDeuda_ = 0;
  std::string tipoCbte_;
  /// The type last taken as one the picker offers (or the contract's own).
  std::string offeredType_;
  // Copied from the global once, in Init, so a change of the global while the window is open does
  // not reach its runs.
  std::string unidNegocio_;
  std::string priceList_;
  std::string status_ = "...";
  // The rows of the latest run through BillingRun, kept as the source for the preview lists; the
  // stored procedure's path leaves them alone.
  BillingWorkSet set_;
  runtime::Long local_ = 0;
  // Transaction numbers of written vouchers, as opposed to the local numbers inside set_.
  std::vector<runtime::Long> results_;
  // Files opened by this class beyond those of the base class, in opening order, which closeFiles
  // walks backwards.
  std::vector<const data::FileDecl*> opened_;
  // The queues are members because the lists stay bound to them for the window's lifetime. The
  // order of the names is the order of the list's columns and of the positions in showWorkSet.
  runtime::Queue transQueue_{valueFields({"ID_TRANS", "DESCRIPCION", "FECHA", "ID_USUARIO"})};
  runtime::Queue voucherQueue_{valueFields(
      {"ID_TRANS", "ID_TIPO_CBTE", "ID_CLIENTE", "DESTINATARIO", "FECHA", "GRAVADO", "IVA", "EXENTO", "TOTAL"})};
  runtime::Queue itemQueue_{valueFields({"ID_TRANS", "ITEM", "ID_PRODUCTO", "DESCRIPCION", "CANTIDAD", "PRECIO",
                                         "GRAVADO", "IVA", "FINAL", "FECHA_QA"})};
  runtime::Queue accountQueue_{
      valueFields({"ID_TRANS", "ID_CLIENTE", "FECHA", "FECHA_VENCE", "DESCRIPCION", "IMPORTE"})};
  runtime::Queue journalQueue_{
      valueFields({"ID_TRANS", "ITEM", "ID_CTA_CONTABLE", "ALIAS", "DEBE", "HABER", "ID_CENTRO_COSTO"})};
  // Filled by showResults from the database, not from the work set, so it shows the vouchers as
  // they were stored.
  runtime::Queue resultQueue_{valueFields({"ID_TRANS", "FECHA", "ID_TIPO_CBTE", "COMPROBANTE_NRO", "IMP_TOTAL"})};
};

}  // namespace

// Builds the window object for this one call and lets the frame run it through opening, events and
// closing. The second argument is accepted but has no effect.
void Contrato_Facturar(runtime::Long contract, runtime::Byte /*notRead*/, runtime::Byte rebill,
                       std::string_view batch) {
  ContractBilling window(contract, rebill, batch);
  frame::runFrameProcedure(window);
}

// Gives access to the window's description without opening the window or reading a contract.
const runtime::WindowDescription& contractBillingWindow() { return kWindow; }

}  // namespace kantova::contracts
