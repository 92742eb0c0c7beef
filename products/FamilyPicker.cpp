/*
 * Ties a picker's opening and closing to the relation set of EMPRESAS and runs it as a frame
 * procedure.
 */
#include "products/FamilyPicker.h"

#include "dictionary/company/EmpresasRecord.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/RelationManager.h"

namespace kantova::products {

runtime::Byte FamilyPicker::openFiles() {
  data::RelationManager& companies = data::RelationManager::of(company::EMPRESAS);
  // Success is NoError alone; any other code is reported as Fatal.
  return companies.open() == data::ErrorCode::NoError ? classlib::Level::Benign : classlib::Level::Fatal;
}

void FamilyPicker::closeFiles() { data::RelationManager::of(company::EMPRESAS).close(); }

void runFamilyPicker(const pickers::PickerDescription& description) {
  FamilyPicker window(description);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
