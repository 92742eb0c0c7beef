/*
 * Adjusts related client fields when one of four form controls is accepted, working directly on
 * the shared CLI buffer. The take method picks the reaction by control name, and the rules given
 * at construction decide how the mobile number and the old code behave. The only state kept
 * between calls is the last verified mobile number, which verifiedMobile records and takeMobile
 * compares against. Nothing is written to the database here.
 */
#include "clients/form/ClientTabReactions.h"

#include "clients/form/BlankTrim.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

bool ClientTabReactions::take(classlib::WindowManager& form, std::string_view use) {
  if (use == "?CLI:ACTIVO") takeActive(form);
  else if (use == "?CLI:EMAIL") takeMainEmail(form);
  else if (use == "?CLI:TEL_MOVIL") takeMobile(form);
  else if (use == "?CLI:ID_CLIENTE_EXTERNO") takeOldCode(form);
  else return false;
  // True means that the control was recognised, even if its reaction changed nothing.
  return true;
}

// Unticking changes nothing here: the save deals with the deactivation data.
void ClientTabReactions::takeActive(classlib::WindowManager& form) {
  if (CLI.Activo.get() != 0) {
    CLI.Id_Motivo_Est = 0;
    CLI.Fecha_Baja_D = 0;
    CLI.Fecha_Baja_T = 0;
  }
  form.Reset();
}

void ClientTabReactions::takeMainEmail(classlib::WindowManager& form) {
  if (CLI.Email.clipped().empty()) return;
  // Only blank addresses are filled, so a collection or web e-mail entered earlier survives a
  // change of the main one.
  if (CLI.Email_Cob.clipped().empty()) CLI.Email_Cob = CLI.Email.get();
  if (CLI.Email_Web.clipped().empty()) CLI.Email_Web = CLI.Email.get();
  form.window().display();
}

void ClientTabReactions::takeMobile(classlib::WindowManager& form) {
  frame::Dbg_Log("CLI:Tel_Movil " + std::string(CLI.Tel_Movil.clipped()));
  // Under the first rule the flag falls when the number differs from the recorded one, so retyping
  // the verified number keeps it. Until a verification is recorded that text is empty, and any
  // number that is not blank clears the flag.
  const bool clears = rules_.mobileKeepsVerifiedNumber ? CLI.Tel_Movil.clipped() != verifiedMobile_
                                                       : !CLI.Tel_Movil.clipped().empty();
  if (clears) {
    CLI.Flag_Tel_Movil_Verif = 0;
    frame::Dbg_Log("CLI:Flag_Tel_Movil_Verif " + std::to_string(CLI.Flag_Tel_Movil_Verif.get()));
  }
  form.window().display();
}

void ClientTabReactions::verifiedMobile(std::string_view phone, bool verified) {
  // A failed verification leaves the earlier number in place. It is stored trimmed because
  // takeMobile compares it with clipped text.
  if (verified) verifiedMobile_ = clippedText(phone);
}

void ClientTabReactions::takeOldCode(classlib::WindowManager& form) {
  const bool traced = rules_.oldCodeFillsPassport;
  if (traced)
    frame::Dbg_Log("APP: KANTOVA.APP. Proc: Clientes:Ficha. Embed: CLI:Id_Cliente_Externo(Accepted). Ingreso a Procedimiento");
  const runtime::Long copy = frame::XPARAM.Get("Grab_cod_ant_doc").toLong();
  if (traced) frame::Dbg_Log("Grab_cod_ant_doc " + std::to_string(copy));
  if (copy != 1) return;
  const std::string code(CLI.Id_Cliente_Externo.clipped());
  bool alphanumeric = false;
  if (rules_.oldCodeFillsPassport) {
    frame::Dbg_Log("CLI:Id_Cliente_Externo " + code);
    data::FileManager::of(pickers::DOCUMENTOS_TIPOS).clearBuffer();
    pickers::DOCTIP.ID_TIPO_DOC = clippedText(CLI.Id_Tipo_Doc.get());
    // Without a known document type there is no telling which field should take the code, so
    // neither is touched.
    if (data::FileManager::of(pickers::DOCUMENTOS_TIPOS).tryFetch(pickers::DOCTIP.PORID) != data::ErrorCode::NoError)
      return;
    frame::Dbg_Log("DOCTIP:Flag_Alfa " + std::to_string(pickers::DOCTIP.Flag_Alfa.get()));
    alphanumeric = pickers::DOCTIP.Flag_Alfa.get() == 1;
  }
  if (code.empty() || code == "0") return;
  if (alphanumeric) {
    // The passport number takes at most the first 50 characters of the code.
    CLI.Pasap_Nro = code.substr(0, 50);
  } else if (code.size() <= 11 && code.find_first_not_of("0123456789") == std::string::npos) {
    // Only plain digits, 11 at most, reach the numeric document: "20123456" is copied, while
    // "A123" or a code of 12 digits leaves Doc_Nro as it was.
    CLI.Doc_Nro.setValue(runtime::Value(runtime::Decimal::fromText(code)));
  }
  form.window().display();
}

}  // namespace kantova::clients
