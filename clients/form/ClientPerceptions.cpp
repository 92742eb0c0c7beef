/*
 * Brings the perceptions that the register holds for the client's CUIT into the given withholdings
 * list. Each register row has its type looked up by code; those of type P fill the CLIRET buffer,
 * from which the list replaces or adds an entry. CLI must hold the client's CUIT and CLIRET the
 * client's number before the call.
 */
#include "clients/form/ClientPerceptions.h"

#include <string>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesRetenRecord.h"
#include "dictionary/company/CbtesRetenTiposRecord.h"
#include "dictionary/company/ArPadronIibbRecord.h"
#include "frame/services/MirelFile.h"
#include "platform/classlib/core/InvoiceClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

void loadPerceptions(classlib::InvoiceClass& withholdings) {
  const std::string cuit(CLI.Cuit.clipped());
  if (cuit.empty()) return;
  frame::MirelFile register_;
  register_.setFile(&data::FileManager::of(company::AR_PADRON_IIBB));
  register_.Init();
  // A refused query has told its own error, and left its statement on the
  // clipboard, before this.
  if (register_.Query("Cuit = ? ORDER BY Id_Reten_Tipo", {db::SqlValue::text(cuit)}) != 0) {
    runtime::message("Error en el filtro");
    register_.Kill();
    return;
  }
  // Read before the loop, since clearBuffer wipes CLIRET for each row and the number has to be put
  // back.
  const runtime::Long client = CLIRET.Id_Cliente.get();
  while (register_.Next() == 0) {
    const std::string code(company::AAPIB.Id_Reten_Tipo.clipped());
    company::CBTRETT.ID_TIPO_RETEN = code;
    if (data::FileManager::of(company::CBTES_RETEN_TIPOS).tryFetch(company::CBTRETT.PORCODIGO) !=
        data::ErrorCode::NoError)
      continue;
    if (company::CBTRETT.TIPO.clipped() != "P") continue;
    data::FileManager::of(CLIENTES_RETEN).clearBuffer();
    CLIRET.Id_Cliente = client;
    CLIRET.Id_Tipo_Reten = code;
    CLIRET.Porc.setValue(company::AAPIB.Alicuota.toValue());
    CLIRET.Coef.setValue(company::AAPIB.Coeficiente.toValue());
    // A type already in the list has its entry replaced, so loading again does not add it twice.
    if (const int found = withholdings.FindRecord(CLIRET.Id_Tipo_Reten); found != 0)
      withholdings.ReplaceRecord(found);
    else
      withholdings.AddRecord();
  }
  register_.Kill();
}

}  // namespace kantova::clients
