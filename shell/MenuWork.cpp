#include "shell/MenuWork.h"

#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Services.h"

namespace kantova::shell {

namespace {

constexpr const char* kLibrary = "KANTOVA";

// Calls one of this library's procedures by name; a name the table lacks is
// told in the trace and to the person, never passed over in silence.
bool callProcedure(const std::string& name, const std::vector<std::string>& arguments = {}) {
  if (runtime::DynamicCall::call(kLibrary, name, arguments) == runtime::DynamicCall::kDone)
    return true;
  frame::Dbg_Log("No se encontró el procedimiento " + name);
  runtime::message("No se encontró el procedimiento " + name + ".", "Menú", runtime::MessageIcon::Exclamation);
  return false;
}

// The client picker as a select request: the chosen client's number, or 0
// when the person left it without choosing. Given the client a form just
// worked on, the picker comes back on that client's row, as it stands now.
runtime::Long pickClient(runtime::Long workedOn = 0) {
  if (workedOn != 0) {
    data::FileManager& file = data::FileManager::of(clients::CLIENTES);
    clients::CLI.Id_Cliente = workedOn;
    if (file.tryFetch(clients::CLI.PORID) == data::ErrorCode::NoError)
      classlib::BrowseClass::startNextAtCurrent();
  }
  data::GlobalRequest = data::SelectRecord;
  const bool called = callProcedure("CLIENTES:ELEGIR@F");
  // Asked of the picker's list only: never of a list opened later.
  classlib::BrowseClass::startNextAtCurrent(false);
  if (!called)
    return 0;
  const bool chosen = data::GlobalResponse == data::RequestCompleted;
  data::GlobalRequest = 0;
  return chosen ? clients::CLI.Id_Cliente.get() : 0;
}

std::string clientsForm(const runtime::ExportArgs&) {
  runtime::Long client = 0;
  while ((client = pickClient(client)) != 0) {
    if (!callProcedure("CLIENTES:CAMBIAR@Fsb", {std::to_string(client)}))
      break;
  }
  return {};
}

// A client form that works on the client in the record buffer: run on each
// client chosen, to change it, until the person leaves the picker.
void clientFormOnChosen(const char* procedure) {
  runtime::Long client = 0;
  while ((client = pickClient(client)) != 0) {
    data::GlobalRequest = data::ChangeRecord;
    const bool ran = callProcedure(procedure);
    data::GlobalRequest = 0;
    if (!ran) break;
  }
}

std::string reducedClientForm(const runtime::ExportArgs&) {
  clientFormOnChosen("CLIENTES:FICHA:RED@F");
  return {};
}

std::string olderClientForm(const runtime::ExportArgs&) {
  clientFormOnChosen("CLIENTES:FICHA:ANT@F");
  return {};
}

std::string newClient(const runtime::ExportArgs&) {
  data::GlobalRequest = data::InsertRecord;
  callProcedure("CLIENTES:FICHA@F");
  data::GlobalRequest = 0;
  return {};
}

std::string clientContracts(const runtime::ExportArgs&) {
  if (runtime::Long client = pickClient())
    callProcedure("CONTRATOS:CLI@Fl", {std::to_string(client)});
  return {};
}

struct ContractRow {
  runtime::Long number = 0;
  std::string description;
};

// A popup item's text as written: the menu's own marks are not taken from
// a description.
std::string popupItem(const ContractRow& row) {
  std::string item = "N° " + std::to_string(row.number) + " - " + row.description;
  for (char& c : item)
    if (c == '|')
      c = '/';
  return item;
}

std::string billContract(const runtime::ExportArgs&) {
  const runtime::Long client = pickClient();
  if (client == 0)
    return {};
  std::vector<ContractRow> contracts;
  try {
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT Id_Contrato, Descripcion FROM CONTRATOS WHERE Id_Cliente = ? AND Activo <> 0 ORDER BY Id_Contrato",
        {db::SqlValue::integer(client)});
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
      ContractRow row;
      row.number = std::stol(rows.cell(i, "Id_Contrato").value_or("0"));
      row.description = rows.cell(i, "Descripcion").value_or("");
      while (!row.description.empty() && row.description.back() == ' ')
        row.description.pop_back();
      contracts.push_back(std::move(row));
    }
  } catch (const db::DbError& failure) {
    runtime::message(data::traceEngineFailure("No se pudieron leer los contratos del cliente.", failure.engineText(),
                                              failure.nativeCode()),
                     "Facturar Contrato", runtime::MessageIcon::Exclamation);
    return {};
  }
  if (contracts.empty()) {
    runtime::message("El cliente " + std::to_string(client) + " no tiene contratos activos para facturar.",
                     "Facturar Contrato", runtime::MessageIcon::Exclamation);
    return {};
  }
  std::size_t chosen = 0;
  if (contracts.size() > 1) {
    std::string menu;
    for (const ContractRow& row : contracts)
      menu += (menu.empty() ? "" : "|") + popupItem(row);
    const int item = runtime::popup(menu);
    if (item < 1 || item > static_cast<int>(contracts.size()))
      return {};
    chosen = static_cast<std::size_t>(item - 1);
  }
  callProcedure("CONTRATO:FACTURAR@FlUcUcsb", {std::to_string(contracts[chosen].number), "0", "0", ""});
  return {};
}

// A voucher of a chosen client, chosen from a popup of the client's vouchers
// by date: its transaction number, or 0 when the person chose none or the
// client has none (told, under `title`).
runtime::Long pickVoucher(const std::string& title) {
  const runtime::Long client = pickClient();
  if (client == 0) return 0;
  std::vector<runtime::Long> vouchers;
  std::string menu;
  try {
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT Id_Trans, Id_Tipo_Cbte, Comprobante_Nro, Fecha FROM CBTES WHERE Id_Cliente = ? "
        "ORDER BY Fecha, Id_Trans",
        {db::SqlValue::integer(client)});
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
      vouchers.push_back(std::stol(rows.cell(i, "Id_Trans").value_or("0")));
      std::string type = rows.cell(i, "Id_Tipo_Cbte").value_or("");
      while (!type.empty() && type.back() == ' ') type.pop_back();
      // The date as the suite writes it, from the stored "YYYY-MM-DD ...".
      const std::string stored = rows.cell(i, "Fecha").value_or("");
      const std::string date =
          stored.size() >= 10
              ? stored.substr(8, 2) + "/" + stored.substr(5, 2) + "/" + stored.substr(0, 4)
              : stored;
      std::string item =
          type + " N° " + rows.cell(i, "Comprobante_Nro").value_or("") + " del " + date;
      for (char& c : item)
        if (c == '|') c = '/';
      menu += (menu.empty() ? "" : "|") + item;
    }
  } catch (const db::DbError& failure) {
    runtime::message(data::traceEngineFailure("No se pudieron leer los comprobantes del cliente.",
                                              failure.engineText(), failure.nativeCode()),
                     title, runtime::MessageIcon::Exclamation);
    return 0;
  }
  if (vouchers.empty()) {
    runtime::message("El cliente " + std::to_string(client) + " no tiene comprobantes.", title,
                     runtime::MessageIcon::Exclamation);
    return 0;
  }
  const int item = runtime::popup(menu);
  if (item < 1 || item > static_cast<int>(vouchers.size())) return 0;
  return vouchers[static_cast<std::size_t>(item - 1)];
}

std::string voucherDetail(const runtime::ExportArgs&) {
  if (const runtime::Long voucher = pickVoucher("Detalle de un comprobante"))
    callProcedure("DETALLE_ITEMS_PAGO@Fl", {std::to_string(voucher)});
  return {};
}

std::string voucherApplications(const runtime::ExportArgs&) {
  if (const runtime::Long voucher = pickVoucher("Aplicaciones de un comprobante"))
    callProcedure("CBTE:APLICACIONES@Fl", {std::to_string(voucher)});
  return {};
}

}  // namespace

void registerMenuWorkExports(runtime::ExportTable& table) {
  table.add("MENU:CLIENTES_FICHA@F", clientsForm);
  table.add("MENU:CLIENTES_NUEVO@F", newClient);
  table.add("MENU:CLIENTES_FICHA_RED@F", reducedClientForm);
  table.add("MENU:CLIENTES_FICHA_ANT@F", olderClientForm);
  table.add("MENU:CBTE_DETALLE@F", voucherDetail);
  table.add("MENU:CBTE_APLICACIONES@F", voucherApplications);
  table.add("MENU:CLIENTES_CONTRATOS@F", clientContracts);
  table.add("MENU:CONTRATO_FACTURAR@F", billContract);
}

}  // namespace kantova::shell
