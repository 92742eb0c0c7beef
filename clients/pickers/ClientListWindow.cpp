#include "clients/pickers/ClientListWindow.h"

#include <vector>

#include "clients/pickers/ClientBaseCondition.h"
#include "clients/pickers/Clientes_Tipos_Elegir.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/DeviceReaders.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

namespace {


// The whole part of a parameter; a value that is no number is 0.
std::int64_t wholeParameter(std::string_view name) {
  try {
    return frame::XPARAM.Get(name).toInt64();
  } catch (const runtime::DecimalOverflow&) {
    return 0;
  }
}

}  // namespace

ClientListWindow::ClientListWindow(const pickers::PickerDescription& description,
                                   const ClientListVariant& variant)
    : PickerWindow(description), variant_(variant) {}

std::string ClientListWindow::label(std::string_view field) const {
  return std::string(variant_.prefix) + ":" + std::string(field);
}

int ClientListWindow::control(std::string_view use) const {
  const runtime::Control* found = window().find(use);
  return found ? found->number() : 0;
}

void ClientListWindow::trace(std::string_view embed, std::string_view text) const {
  frame::Dbg_Log("APP: KANTOVA.APP. Proc: " + std::string(variant_.procedure) +
                 ". Embed: " + std::string(embed) + ". " + std::string(text));
}

runtime::Byte ClientListWindow::openFiles() {
  data::RelationManager& clients = data::RelationManager::of(CLIENTES);
  clients.setOpenRelated();
  if (clients.open() != data::ErrorCode::NoError) return classlib::Level::Fatal;
  const runtime::Byte level = PickerWindow::openFiles();
  if (level != classlib::Level::Benign) clients.close();
  return level;
}

void ClientListWindow::closeFiles() {
  PickerWindow::closeFiles();
  data::RelationManager::of(CLIENTES).close();
}

void ClientListWindow::bindFilterNames() { bindings_.bind("LOC:Credencial_Nro", credential_); }

void ClientListWindow::setupList() {
  PickerWindow::setupList();
  businessUnitCondition();
  runtime::Window& w = window();
  frame::addCalendarHints(w, {"?" + label("FECHA_NAC_D"), "?CALENDARIO"});
  if (!variant_.chipButton) return;
  const std::int64_t chip = wholeParameter("Creden_Mifare");
  trace("Init(Accepted)", "LOC:Parametro_Creden_Mifare: " + std::to_string(chip));
  chipReader_ = chip == 1;
  if (runtime::Control* button = w.find("?BTNLEERCHIPCREDENCIAL")) button->setHidden(!chipReader_);
}

void ClientListWindow::businessUnitCondition() {
  // The clients of other business units stay out of the list. The units are
  // bound values: neither the working unit nor the units it includes can
  // change the statement.
  const std::string unit(runtime::clip(data::GLO.Id_Unid_Negocio.get()));
  if (unit.empty()) return;
  std::vector<runtime::Value> params{runtime::Value(unit)};
  std::string marks = "?";
  for (std::string& included : includedUnitCodes(data::GLO.ID_UNID_NEGOCIO_INC.get())) {
    params.emplace_back(std::move(included));
    marks += ", ?";
  }
  setSqlCondition("+ISNULL(A.Id_Unid_Negocio,'') IN (" + marks + ")", std::move(params));
}

runtime::Byte ClientListWindow::TakeEvent() {
  const runtime::Event& e = event();
  const int birth = control("?" + label("FECHA_NAC_D"));
  if (calendarKey_.press(window(), e)) return classlib::Level::Benign;
  // Only the birth date's own events take and give back the key: the focus
  // moving elsewhere keeps it.
  if (birth != 0 && e.control == birth) {
    if (e.code == runtime::EventCode::Selected) {
      const std::string entry = "?" + label("FECHA_NAC_D");
      const frame::DateButton birthCalendar[] = {{entry.c_str(), "?CALENDARIO"}};
      calendarKey_.select(window(), birth, birthCalendar);
    }
    if (e.code == runtime::EventCode::Accepted) calendarKey_.release(window());
  }
  return PickerWindow::TakeEvent();
}

runtime::Byte ClientListWindow::TakeAccepted() {
  const int accepted = event().control;
  if (accepted != 0) {
    if (accepted == control("?ELEGIRTIPO")) {
      chooseType();
      return classlib::Level::Benign;
    }
    if (accepted == control("?CALENDARIO")) {
      askBirthDate();
      return classlib::Level::Benign;
    }
    if (accepted == control("?CRED")) {
      readCredential(false);
      return classlib::Level::Benign;
    }
    if (accepted == control("?BTNLEERCHIPCREDENCIAL")) {
      readCredential(true);
      return classlib::Level::Benign;
    }
    if (accepted == control("?LIMPIARFILTRO")) {
      Update();
      credential_.clear();
      filterCredential({});
      return classlib::Level::Benign;
    }
  }
  return PickerWindow::TakeAccepted();
}

void ClientListWindow::chooseType() {
  // The type chosen shows beside the button; the list is neither filtered
  // nor moved by it.
  Update();
  data::GlobalRequest = data::SelectRecord;
  Clientes_Tipos_Elegir();
  window().display();
}

void ClientListWindow::askBirthDate() {
  Update();
  calendarKey_.release(window());
  data::Record& record = variant_.file->buffer();
  auto* birth = dynamic_cast<data::DateField*>(record.field("FECHA_NAC_D"));
  if (!birth) return;
  birth->set(frame::Calendar_Ask(birth->get(), "Calendario"));
  // The entry locator searches with what its entry shows.
  if (runtime::Control* entry = window().find("?" + label("FECHA_NAC_D"))) {
    const runtime::Picture* picture = entry->picture();
    entry->setContents(
        picture ? picture->format(runtime::Value(static_cast<std::int64_t>(birth->get())))
                : std::to_string(birth->get()));
  }
  window().display();
}

void ClientListWindow::readCredential(bool chip) {
  const std::string_view embed = chip ? "btnLeerChipCredencial(Accepted)" : "Cred(Accepted)";
  Update();
  if (variant_.tracedReading) trace(embed, "Ingreso a Procedimiento");
  const int entry = control("?" + label("CREDENCIAL_NRO"));
  if (runtime::Control* search = entry ? window().find(entry) : nullptr) search->setContents({});
  window().select(picker().frame.listControl);
  window().display();
  const bool useChip = chip || (!variant_.tracedReading && wholeParameter("Creden_Mifare") == 1);
  credential_ = useChip ? data::CRENDECIAL_MIFARE_BUSCAR() : data::CREDENCIAL_LEER();
  const std::string number(runtime::clip(credential_));
  if (variant_.tracedReading) trace(embed, "Loc:Credencial_Nro: " + number);
  if (runtime::Control* shown = window().find("?LOC:CREDENCIAL_NRO"))
    shown->setContents(credential_);
  // "Leer Credencial" leaves the search entry marked as changed by the user,
  // whatever it read, so that leaving the entry searches with it.
  if (!chip && variant_.tracedReading)
    if (runtime::Control* search = entry ? window().find(entry) : nullptr) search->setTouched(true);
  if (number.empty()) return;
  if (!chip && variant_.tracedReading)
    if (data::Field* field = variant_.file->buffer().field("CREDENCIAL_NRO"))
      field->setText(number);
  if (runtime::Control* search = entry ? window().find(entry) : nullptr)
    search->setContents(number);
  filterCredential(number);
}

void ClientListWindow::filterCredential(const std::string& number) {
  // The credential tab keeps the picker's own condition beside the number,
  // so that a holders-only picker never offers a member or an inactive
  // client, before or after a reading. The number is compared as a bound
  // value.
  std::string filter = variant_.everyTab;
  if (!number.empty()) {
    const std::string equal = label("Credencial_Nro") + " = LOC:Credencial_Nro";
    filter = filter.empty() ? equal : filter + " AND " + equal;
  } else if (runtime::Control* search = window().find("?" + label("CREDENCIAL_NRO"))) {
    // Clearing the filter clears the search too, so every client comes back.
    search->setContents({});
  }
  if (runtime::Control* shown = window().find("?LOC:CREDENCIAL_NRO"))
    shown->setContents(credential_);
  browse().SetOrderFilter(kCredentialOrder, filter);
  Reset(true);
  window().select(picker().frame.listControl);
  window().display();
}

}  // namespace kantova::clients
