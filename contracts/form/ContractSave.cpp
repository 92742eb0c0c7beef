#include "contracts/form/ContractForm.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/form/ContractChecks.h"
#include "contracts/form/ContractProgrammes.h"
#include "contracts/form/ContractSlots.h"
#include "contracts/form/Contratos_Prod_Formula.h"
#include "dictionary/contracts/ContratosProdRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/dict/NumberDraw.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

// The completion of the contract form: the checks in their order, the
// derived values, the final amount kept for the batch billings, and the
// contract written with its extra fields, items and slots in one
// transaction, or deleted with the rows that hang on it.
namespace kantova::contracts::contract_form {

namespace Level = classlib::Level;
using dictionary::CONT;
using dictionary::CONTIP;
using dictionary::CONTP;
using runtime::ControlKind;

constexpr const char* kTotalTooLarge =
    "El total del contrato es demasiado grande para guardarse.|"
    "Revise los precios, las cantidades y la bonificación.";

// The failing step's text is shown; the transaction goes back whole and the
// form stays open with what the user entered.
Byte ContractForm::fail(const std::string& text) {
  data::TRANS_CERRAR(1);
  runtime::message(text, "Error", runtime::MessageIcon::Exclamation);
  return Level::Notify;
}

// The checks before the save, in their order; each has told the user why
// it stops. Nothing has been written yet.
Byte ContractForm::runChecks() {
  const bool inserting = Request == data::InsertRecord;
  const bool deleting = Request == data::DeleteRecord;
  if (!ContractChecks::card(CONT.Id_Tarjeta.get(), CONT.Tar_Nro.get()))
    return Level::Notify;
  if (data::CONTRATOS_TIPOS_VERIFICAR_USU(CONT.Id_Tipo_Con.get()) != 0) {
    runtime::sound();
    runtime::message(classlib::AppTranslator().TranslateString("No tiene permisos para asignar este tipo de contrato."),
                     "Error", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  const bool mono = !deleting && monoProduct();
  if (mono) {
    if (const Byte level = checkSingleProduct(inserting); level != Level::Benign)
      return level;
  }
  const std::vector<std::string> products =
      mono ? std::vector<std::string>{mono_.product.toText()} : items_.products();
  // The checks pass over the contract's own stored row. A new contract has
  // none yet: the number it shows is only drawn at the save, and another
  // desk may have saved a contract under it meanwhile, which the checks
  // must see.
  const runtime::Long stored = inserting ? 0 : CONT.Id_Contrato.get();
  if (!deleting && !ContractChecks::period(products, CONT.Id_Cliente.get(), CONT.Fecha_Desde_D.get(),
                                           CONT.Fecha_Hasta_D.get(), stored))
    return Level::Notify;
  if (inserting && !ContractChecks::siteRule(products, CONT.Id_Cliente.get(), CONT.Fecha_Desde_D.get(),
                                             CONT.Fecha_Hasta_D.get(), stored))
    return Level::Notify;
  if (!deleting && CONT.Fecha_Precio_Fijo_Hasta_D.get() == 0) {
    CONT.Fecha_Precio_Fijo_Hasta_D = CONT.Fecha_Alta_D.get();
    CONT.Fecha_Precio_Fijo_Hasta_T = kMidnight;
  }
  if (!deleting && !ContractChecks::groupAndSubgroup(CONT.Id_Grupo_Cont.get(), CONT.Id_SubGrupo_Cont.get()))
    return Level::Notify;
  if (data::XCAMPOS_VALIDAR(Request) != 0) {
    window().post(runtime::EventCode::Accepted, window().control("?DatosAdicionales").number());
    return Level::Notify;
  }
  if (!deleting && blank(CONT.Descripcion.get())) {
    CONTIP.Id_Tipo_Con = CONT.Id_Tipo_Con.get();
    if (data::FileManager::of(dictionary::CONTRATOS_TIPOS).tryFetch(CONTIP.PORID) == data::ErrorCode::NoError)
      CONT.Descripcion = CONTIP.Descripcion.get();
  }
  if (deleting && CONT.Flag_Sistema.get() == 1) {
    runtime::sound();
    runtime::message("No es permitida la operación deseada por ser un registro de sistema.", "Operación restringida",
                     runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  // The single product becomes the contract's only item.
  if (mono) {
    items_.setSingleItem(mono_.product.toText(), mono_.room.toLong(), mono_.note.toText(),
                         mono_.typedPrice.toDecimal());
    window().display();
  }
  if (!deleting && !ContractChecks::saleRights(items_.products(), user_))
    return Level::Notify;
  if (inserting && !ContractChecks::debt(CONT.Id_Cliente.get()))
    return Level::Notify;
  return Level::Benign;
}

Byte ContractForm::TakeCompleted() {
  Update();
  if (viewing()) {
    window().close();
    return Level::Benign;
  }
  const bool deleting = Request == data::DeleteRecord;
  if (!deleting) {
    if (const Byte level = acceptAllPass(); level != Level::Benign)
      return level;
  }
  if (const Byte level = runChecks(); level != Level::Benign)
    return level;
  frame::FrameConnectionSettings::sendLockTimeout();
  frame::FrameConnectionSettings::sendIsolationLevel();
  if (CONT.Fecha_Hasta_D.get() != 0 && CONT.Fecha_Hasta_D.get() < CONT.Fecha_Desde_D.get()) {
    runtime::sound();
    runtime::message("La fecha hasta no puede menor que la fecha desde.", "Error", runtime::MessageIcon::Exclamation);
    window().select(window().control("?CONT:Fecha_Desde_D").number());
    return Level::Notify;
  }
  if (CONT.Fecha_Baja_D.get() != 0 && CONT.Fecha_Baja_D.get() < CONT.Fecha_Alta_D.get()) {
    runtime::sound();
    runtime::message("La fecha de baja no puede menor que la fecha de alta.", "Error",
                     runtime::MessageIcon::Exclamation);
    window().select(window().control("?CONT:Fecha_Alta_D").number());
    return Level::Notify;
  }
  if (const Byte level = askFinalAmount(); level != Level::Benign)
    return level;
  if (Request != data::DeleteRecord && CONT.Fecha_Baja_D.get() != 0)
    markInactive();
  return Request == data::DeleteRecord ? deleteContract() : saveContract();
}

// A contract with a deactivation date is stored inactive, with the user who
// deactivated it, as unticking "Activo" would have done.
void ContractForm::markInactive() {
  CONT.Activo = 0;
  if (CONT.Fecha_Baja_T.get() == 0)
    CONT.Fecha_Baja_T = kMidnight;
  if (CONT.Id_Usuario_Baja.get() == 0)
    CONT.Id_Usuario_Baja = static_cast<runtime::Short>(user_);
}

// The form's total is kept with the contract for the statistics of the
// batch billings; a total that differs from the one kept is stored only if
// the user says so.
Byte ContractForm::askFinalAmount() {
  const runtime::Decimal kept = CONT.Ult_Imp_Final.get();
  const runtime::Decimal total = totalWithDiscount();
  // Prices, quantities and bonuses that each fit their fields may still
  // make a total the contract cannot keep.
  if (!CONT.Ult_Imp_Final.fits(runtime::Value(total))) {
    runtime::sound();
    runtime::message(kTotalTooLarge, "Error", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  const auto store = [&total] {
    CONT.Ult_Imp_Final = total;
    CONT.Ult_Fecha_IF_D = runtime::today();
    CONT.Ult_Fecha_IF_T = runtime::clockNow();
  };
  if (kept.isZero()) {
    store();
    return Level::Benign;
  }
  if (kept == total)
    return Level::Benign;
  const runtime::Picture amount("@n-12.2");
  const runtime::Picture date("@d06");
  const auto shown = [](std::string text) { return std::string(runtime::clip(text)); };
  const std::string text = "El importe final del contrato ( " + shown(amount.format(runtime::Value(total))) +
                           " ) difiere del último cálculado ( " + shown(amount.format(runtime::Value(kept))) + " del " +
                           shown(date.format(runtime::Value(static_cast<long long>(CONT.Ult_Fecha_IF_D.get())))) +
                           " ).||Este importe es almacenado con fines estadísticos al momento de generar las "
                           "facturaciones por lotes.||¿Desea actualizar la información?";
  switch (runtime::message(text, "Diferencia de importes", runtime::MessageIcon::Question, "&Si|&No|&Cancelar", 2)) {
    case 1:
      store();
      return Level::Benign;
    case 2:
      return Level::Benign;
    default:
      return Level::Notify;
  }
}

// The items are numbered 1..n for the saved contract and written while the
// saving window shows; a refused row rolls the whole save back.
Byte ContractForm::saveItems() {
  static const runtime::WindowDescription saving{.resourceKey = "KANTOVA$KANTOVA102",
                                                 .name = "P102$SAVINGWINDOW",
                                                 .caption = "Saving...",
                                                 .controls = {{.kind = ControlKind::String, .text = "Saving..."}}};
  Byte level = Level::Benign;
  {
    runtime::Window shown(saving);
    shown.display();
    level = items_.save(CONT.Id_Contrato.get());
  }
  if (level != Level::Benign)
    data::TRANS_CERRAR(1);
  return level;
}

Byte ContractForm::saveContract() {
  if (data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo abrir la transacción.", data::GLO.TRANSERROR.get(),
                            0, "Error", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  if (const Byte level = holdSlotPlaces(); level != Level::Benign)
    return level;
  const bool inserting = Request == data::InsertRecord;
  if (inserting) {
    // Drawn inside the transaction, right before the insert: desks saving
    // at the same moment wait for each other's draw instead of taking the
    // same number.
    const data::NumberDraw::Result drawn =
        data::NumberDraw::next("SELECT MAX(Id_Contrato) FROM Contratos", "Contratos", "Id_Contrato");
    if (!drawn.number) {
      frame::Dbg_Log("Contratos:Ficha: " + drawn.error);
      return fail("No se pudo obtener el número del nuevo contrato.");
    }
    CONT.Id_Contrato = static_cast<runtime::Long>(*drawn.number);
  }
  data::FileManager& contracts = data::FileManager::of(dictionary::CONTRATOS);
  const data::ErrorCode written = inserting ? contracts.tryInsert() : contracts.tryUpdate();
  if (written != data::ErrorCode::NoError) {
    return fail(data::traceFileFailure("No se pudo guardar el registro.", contracts));
  }
  if (data::XCAMPOS_GUARDAR(Request, "CONTRATO", CONT.Id_Contrato.get()) != 0)
    return fail(
        data::traceEngineFailure("No se pudieron guardar los campos adicionales del contrato.", data::SQL.errorText()));
  if (const Byte level = saveItems(); level != Level::Benign)
    return level;
  // The single product's slots are the item's as the list left it.
  const runtime::Short item = CONTP.Item.get() != 0 ? CONTP.Item.get() : runtime::Short(1);
  if (const std::string failed = slots_.save(CONT.Id_Contrato.get(), item); !failed.empty())
    return fail("No se pudieron guardar los horarios del contrato.|" + failed);
  const bool appointments = slots_.generateAppointments(CONT.Id_Contrato.get(), CONT.Fecha_Desde_D.get(),
                                                        CONT.Fecha_Hasta_D.get(), user_);
  if (data::TRANS_CERRAR(0) != 0) {
    data::showEngineFailure("No se pudo guardar el registro.", data::GLO.TRANSERROR.get(),
                            0, "Error", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  // Told once the appointments are committed with the contract, never while
  // the transaction waits for the person, nor for a save that then failed.
  if (appointments)
    runtime::message("Proceso finalizado con éxito", "Fin Proceso",
                     runtime::MessageIcon::Information);
  if (inserting || OriginalRequest == data::InsertRecord)
    data::GLO.ID_CONTRATO = CONT.Id_Contrato.get();
  SetResponse(data::RequestCompleted);
  return Level::Benign;
}

// The rows that hang on the contract go with it in the same transaction, so
// a refusal anywhere leaves the contract whole. The contract itself goes
// through its file, which refuses while a record still names it (a voucher
// billed for it), as every file does.
Byte ContractForm::deleteContract() {
  if (data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo abrir la transacción.", data::GLO.TRANSERROR.get(),
                            0, "Error", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  const data::BoundValues contract{data::BoundValue(runtime::Long(CONT.Id_Contrato.get()))};
  for (const char* statement :
       {"DELETE FROM Clientes_Hist WHERE Id_Contrato = ?", "DELETE FROM Contratos_Prod_Horarios WHERE Id_Contrato = ?",
        "DELETE FROM Contratos_Prod WHERE Id_Contrato = ?", "DELETE FROM CRM_Turnos WHERE Id_Contrato = ?",
        // Its service programmes, with their slots, are the contract's own
        // too, as are its extra-field rows.
        "DELETE FROM Contratos_Prod_Programas_Hor WHERE Id_Cpp IN "
        "(SELECT Id_Cpp FROM Contratos_Prod_Programas WHERE Id_Contrato = ?)",
        "DELETE FROM Contratos_Prod_Programas WHERE Id_Contrato = ?",
        "DELETE FROM Contratos_XCampos WHERE Id_Contrato = ?"})
    if (data::SQL.EXEC(statement, contract) != 0)
      return fail(data::traceEngineFailure("No se pudo borrar el registro.", data::SQL.errorText()));
  data::FileManager& contracts = data::FileManager::of(dictionary::CONTRATOS);
  if (contracts.tryDelete() != data::ErrorCode::NoError)
    return fail(data::traceFileFailure("No se pudo borrar el registro.", contracts));
  if (data::XCAMPOS_GUARDAR(Request, "CONTRATO", CONT.Id_Contrato.get()) != 0)
    return fail(
        data::traceEngineFailure("No se pudieron borrar los campos adicionales del contrato.", data::SQL.errorText()));
  if (data::TRANS_CERRAR(0) != 0) {
    data::showEngineFailure("No se pudo borrar el registro.", data::GLO.TRANSERROR.get(),
                            0, "Error", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  SetResponse(data::RequestCompleted);
  return Level::Benign;
}

}  // namespace kantova::contracts::contract_form
