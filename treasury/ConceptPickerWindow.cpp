/*
 * Adds two things to the general picker window: an account description worked out for each row,
 * and a tab ranged on a parent concept. prepareRow leaves the description in account_, and
 * listValue hands it out for that one computed column. TakeAccepted stores the chosen parent in
 * parent_ and resets the list; viewOpening turns parent_ into a bound condition while the parent
 * tab is selected. A ParentTab of zeros switches the second part off.
 */
#include "treasury/ConceptPickerWindow.h"

#include "accounting/CtaCont_BuscarId.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/treasury/ConceptosRecord.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "treasury/Conceptos2_Elegir.h"

namespace kantova::treasury {

using dictionary::CON;
using dictionary::CON2;

ConceptPickerWindow::ConceptPickerWindow(const pickers::PickerDescription& description)
    : ConceptPickerWindow(description, ParentTab{}) {}

ConceptPickerWindow::ConceptPickerWindow(const pickers::PickerDescription& description, ParentTab parent)
    : PickerWindow(description), parentTab_(parent) {}

void ConceptPickerWindow::prepareRow() {
  const runtime::Long alias = CON.Id_Cta_Contable.get();
  account_.clear();
  // Alias 0 skips the lookup, and a lookup that answers 0 leaves account_ empty because it was
  // cleared first.
  if (alias != 0 && accounting::CTACONT_BUSCARID(std::to_string(alias), runtime::today()) != 0)
    account_ = dictionary::CTACONT.DESCRIPCION.get();
}

runtime::Value ConceptPickerWindow::listValue(std::string_view name) const {
  if (name == "Loc:Cuenta_Contable") return runtime::Value(account_);
  return PickerWindow::listValue(name);
}

void ConceptPickerWindow::setupList() {
  PickerWindow::setupList();
  if (parentTab_.box != 0) runtime::bindControl(window(), "?PADRE_DESCRIPCION", runtime::bindText(parentName_));
}

bool ConceptPickerWindow::onParentTab() const {
  if (parentTab_.tab == 0 || !isOpen()) return false;
  const runtime::Control* sheet = window().find(picker().frame.sortSheet);
  return sheet && sheet->choice() == parentTab_.tab;
}

void ConceptPickerWindow::viewOpening() {
  // The condition stands only on the parent tab; elsewhere the list is
  // narrowed by the tab's own filter and locator alone.
  if (onParentTab())
    setSqlCondition("+A.Id_Concepto_Padre = ?", {runtime::Value(static_cast<long long>(parent_))});
  else
    setSqlCondition("", {});
}

runtime::Byte ConceptPickerWindow::TakeAccepted() {
  // Button 0 means there is no parent tab; testing it first keeps an event whose control is 0 from
  // matching.
  if (parentTab_.button == 0 || event().control != parentTab_.button) return PickerWindow::TakeAccepted();
  Update();
  data::GlobalRequest = data::SelectRecord;
  Conceptos2_Elegir();
  // A cancelled choice keeps the parent in force; the list is read again
  // either way.
  if (data::GlobalResponse == data::RequestCompleted) {
    // Copied before Reset, because reading the rows again joins each row's parent into CON2 over
    // the choice.
    parent_ = CON2.Id_Concepto.get();
    parentName_ = CON2.Descripcion.get();
  }
  Reset(true);
  return classlib::Level::Benign;
}

}  // namespace kantova::treasury
