#include "clients/form/ClientPerceptions.h"

#include <exception>
#include <string>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesRetenRecord.h"
#include "dictionary/company/CbtesRetenTiposRecord.h"
#include "platform/classlib/core/InvoiceClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

void loadPerceptions(classlib::InvoiceClass& withholdings) {
  const std::string cuit(CLI.Cuit.clipped());
  if (cuit.empty()) return;
  db::QueryResult register_;
  try {
    register_ = db::ThreadConnection::get().query(
        "SELECT Id_Reten_Tipo, Alicuota, Coeficiente FROM AR_PADRON_IIBB WHERE Cuit = ? ORDER BY Id_Reten_Tipo",
        {db::SqlValue::text(cuit)});
  } catch (const std::exception& error) {
    runtime::message(error.what(), "Error", runtime::MessageIcon::Exclamation);
    runtime::message("Error en el filtro");
    return;
  }
  const runtime::Long client = CLIRET.Id_Cliente.get();
  const auto cell = [](const db::SqlRow& row, std::size_t column) { return row[column].value_or(std::string()); };
  for (const db::SqlRow& row : register_.rows) {
    const std::string code = cell(row, 0);
    company::CBTRETT.ID_TIPO_RETEN = code;
    if (data::FileManager::of(company::CBTES_RETEN_TIPOS).tryFetch(company::CBTRETT.PORCODIGO) !=
        data::ErrorCode::NoError)
      continue;
    if (company::CBTRETT.TIPO.clipped() != "P") continue;
    data::FileManager::of(CLIENTES_RETEN).clearBuffer();
    CLIRET.Id_Cliente = client;
    CLIRET.Id_Tipo_Reten = code;
    CLIRET.Porc.setValue(runtime::Value(runtime::Decimal::fromText(cell(row, 1).empty() ? "0" : cell(row, 1))));
    CLIRET.Coef.setValue(runtime::Value(runtime::Decimal::fromText(cell(row, 2).empty() ? "0" : cell(row, 2))));
    if (const int found = withholdings.FindRecord(CLIRET.Id_Tipo_Reten); found != 0)
      withholdings.ReplaceRecord(found);
    else
      withholdings.AddRecord();
  }
}

}  // namespace kantova::clients
