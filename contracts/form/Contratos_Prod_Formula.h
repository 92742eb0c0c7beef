#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// The formula form ("Fórmula") of the contract item in the CONTP buffer:
/// its invoice observation and price formula. It writes nothing; the item
/// list takes the edited buffer back when the form is completed, and a
/// formula that is not blank sets the item's typed price to 0.
void Contratos_Prod_Formula();

/// The form's window, for the window catalog.
const runtime::WindowDescription& itemFormulaWindow();

}  // namespace kantova::contracts
