#include "company/SUC_ELEGIR_GLOBAL.h"

#include <string>

#include "company/Empresas_Suc_Elegir.h"
#include "dictionary/company/EmpresasRecord.h"
#include "dictionary/company/EmpresasSucRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::company {

namespace {

constexpr int kSUCELEGIRGLOBALContextChanged = 522;
constexpr int kSUCELEGIRGLOBALHostThread = 1;
constexpr const char* kSection = "Seteos_Pc";
constexpr const char* kLastBranch = "Sucursal_Ult";
constexpr const char* kUnreadable = "Error al leer la sucursal / Punto de Venta";

runtime::Long number(std::string_view text) { return runtime::Value(std::string(runtime::clip(text))).toLong(); }

// Reads the branch with that number into SUC; true when it exists.
bool fetchBranch(runtime::Short id) {
  data::FileManager& branches = data::FileManager::of(EMPRESAS_SUC);
  branches.clearBuffer();
  SUC.Id_Sucursal = id;
  return branches.tryFetch(SUC.PorId) == data::ErrorCode::NoError;
}

void copyBranch() {
  data::GLO.Id_Sucursal = SUC.Id_Sucursal.get();
  data::GLO.Flag_Imp_Fiscal = SUC.Flag_Imp_Fiscal.get();
}

// The branch this workstation worked in last time, when it still exists.
// A user limited to a branch is not moved by it (another user of the
// workstation may have left another there): his own branch is taken below.
bool rememberedBranch(runtime::Long own) {
  const runtime::Short id = runtime::toShort(number(classlib::AppIni().Fetch(kSection, kLastBranch, "0")));
  frame::Dbg_Log("Leyo sucursarl " + std::to_string(id));
  if (own != 0)
    return false;
  data::GLO.Id_Sucursal = id;
  if (id == 0)
    return false;
  if (fetchBranch(id)) {
    copyBranch();
    return true;
  }
  frame::Dbg_Log("Error al leer la sucursal");
  return false;
}

// With a single branch there is nothing to ask: it is taken, active or not.
void onlyBranch() {
  if (data::XRESP("SELECT Id_Sucursal FROM Empresas_Suc") != 0)
    return;
  if (!fetchBranch(runtime::toShort(number(data::XR.COL1.get())))) {
    runtime::message(kUnreadable);
    return;
  }
  copyBranch();
}

// Asks until the user chooses a branch; the picker makes it the working one.
void chosenBranch(bool remember) {
  while (true) {
    data::GlobalRequest = data::SelectRecord;
    const bool shown = runBranchPicker();
    if (data::GlobalResponse == data::RequestCompleted)
      break;
    // A picker that cannot open would be asked for ever; its failure has
    // been shown already.
    if (!shown)
      return;
    runtime::sound("exclamation");
    runtime::message("Debe elegir una sucursal / punto de venta.", "Error", runtime::MessageIcon::Exclamation);
  }
  copyBranch();
  if (remember)
    classlib::AppIni().Update(kSection, kLastBranch, std::to_string(SUC.Id_Sucursal.get()));
}

// A user limited to a branch works there, in its business unit, whatever
// the workstation remembers or the table holds; nothing is asked, as the
// picker would offer that branch alone. One that is not in the table is
// told.
void ownBranch(runtime::Long own) {
  if (!fetchBranch(runtime::toShort(own))) {
    runtime::message(kUnreadable);
    return;
  }
  copyBranch();
  if (runtime::clip(data::GLO.Id_Unid_Negocio.get()) != runtime::clip(SUC.Id_Unid_Negocio.get()))
    switchToBranchUnit();
}

void settleBranch() {
  const runtime::Long own = data::Security.branch();
  const bool remember = frame::XPARAM.Get("Recordar_Suc").toInt64() != 0;
  if (remember) {
    if (rememberedBranch(own))
      return;
  } else {
    frame::Dbg_Log("No se recuerda sucursal");
  }
  if (own != 0) {
    ownBranch(own);
    return;
  }
  if (data::XRESP("SELECT COUNT(*) FROM Empresas_Suc") != 0)
    return;
  const runtime::Long count = number(data::XR.COL1.get());
  if (count == 0)
    return;
  if (count == 1) {
    onlyBranch();
    return;
  }
  chosenBranch(remember);
}

}  // namespace

void SUC_ELEGIR_GLOBAL() {
  frame::Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  data::FileManager& companies = data::FileManager::of(EMPRESAS);
  data::FileManager& branches = data::FileManager::of(EMPRESAS_SUC);
  const bool companiesOpen = companies.open() == data::ErrorCode::NoError;
  const bool branchesOpen = branches.open() == data::ErrorCode::NoError;
  frame::FrameConnectionSettings::sendIsolationLevel();
  frame::FrameConnectionSettings::sendLockTimeout();

  if (branchesOpen)
    settleBranch();

  if (branchesOpen)
    branches.close();
  if (companiesOpen)
    companies.close();
  runtime::Threads::post(kSUCELEGIRGLOBALHostThread, runtime::Event::numbered(kSUCELEGIRGLOBALContextChanged));
}

}  // namespace kantova::company
