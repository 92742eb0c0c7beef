#include "treasury/AccountPickerWindow.h"

#include <utility>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"

namespace kantova::treasury {

using clients::CLI;

AccountPickerWindow::AccountPickerWindow(const pickers::PickerDescription& description, const AccountRules& rules,
                                         runtime::Long client, runtime::Long account)
    : PickerWindow(description), rules_(rules), client_(client), account_(account) {}

runtime::Byte AccountPickerWindow::Init() {
  if (rules_.zeroRequestSelects && data::GlobalRequest == 0) data::GlobalRequest = data::SelectRecord;
  return PickerWindow::Init();
}

runtime::Byte AccountPickerWindow::openFiles() {
  if (rules_.usesClients) {
    if (data::RelationManager::of(clients::CLIENTES).open() != data::ErrorCode::NoError)
      return classlib::Level::Fatal;
    clientsOpen_ = true;
  }
  const Byte level = PickerWindow::openFiles();
  if (level != classlib::Level::Benign && clientsOpen_) {
    data::RelationManager::of(clients::CLIENTES).close();
    clientsOpen_ = false;
  }
  return level;
}

void AccountPickerWindow::closeFiles() {
  PickerWindow::closeFiles();
  if (clientsOpen_) data::RelationManager::of(clients::CLIENTES).close();
  clientsOpen_ = false;
}

void AccountPickerWindow::setupList() {
  // The client's row heads the window; a number without a row leaves the
  // buffer empty, and its name box with it.
  if (rules_.readsClient) {
    CLI.clear();
    if (client_ != 0) {
      CLI.Id_Cliente.set(client_);
      if (data::FileManager::of(clients::CLIENTES).tryFetch(CLI.PORID) != data::ErrorCode::NoError) CLI.clear();
    }
  }
  PickerWindow::setupList();
}

void AccountPickerWindow::bindFilterNames() {
  if (rules_.arguments >= 1) bindings_.bind(rules_.clientName, client_);
  if (rules_.arguments >= 2) bindings_.bind("Loc:Id_Cta_Banco", account_);
  setCondition();
}

void AccountPickerWindow::viewOpening() { setCondition(); }

void AccountPickerWindow::setCondition() {
  std::string sql;
  std::vector<runtime::Value> params;
  switch (rules_.condition) {
    case AccountCondition::ClientTypes:
      sql = "(a.id_cliente = ? OR c.id_cliente = ?) and A.Id_Bco_Cta_Tipo not in(8,4) ";
      params.emplace_back(static_cast<long long>(client_));
      params.emplace_back(static_cast<long long>(client_));
      break;
    case AccountCondition::Savings:
      sql = "A.Id_Bco_Cta_Tipo in(2,3)";
      break;
    case AccountCondition::None:
      break;
  }
  if (rules_.unitRule) {
    unit_ = runtime::clip(data::GLO.Id_Unid_Negocio.get());
    // An empty working unit admits every account, and an account of no unit
    // is admitted in every unit. The database compares texts without their
    // trailing blanks, as the clipped comparison does.
    if (!unit_.empty()) {
      if (!sql.empty()) sql += " AND ";
      sql += "(A.Id_Unid_Negocio = ? OR A.Id_Unid_Negocio = '' OR A.Id_Unid_Negocio IS NULL)";
      params.emplace_back(unit_);
    }
  }
  setSqlCondition(sql.empty() ? std::string() : "+" + sql, std::move(params));
}

void AccountPickerWindow::Reset(bool force) {
  if (rules_.unitRule && runtime::clip(data::GLO.Id_Unid_Negocio.get()) != unit_) force = true;
  PickerWindow::Reset(force);
}

void AccountPickerWindow::publishChoice() {
  const data::Field* field = data::FileRegistry::findField(rules_.accountField);
  if (field) data::GLO.ID_CTA_BANCO = static_cast<runtime::Long>(field->toValue().toInt64());
}

runtime::Byte AccountPickerWindow::TakeEvent() {
  const bool completedBefore = Response == data::RequestCompleted;
  const Byte level = PickerWindow::TakeEvent();
  // A row chosen ("&Elegir", a double click, Enter on the list) is in the
  // buffers and the window answers completed; the close button, which
  // answers completed too when not selecting, chooses nothing.
  const bool closing = event().control == picker().frame.closeControl;
  if (!completedBefore && !closing && Response == data::RequestCompleted) publishChoice();
  return level;
}

runtime::Byte AccountPickerWindow::TakeCompleted() {
  if (!rules_.publishOnlyWhenSelecting || Request == data::SelectRecord) publishChoice();
  return PickerWindow::TakeCompleted();
}

}  // namespace kantova::treasury
