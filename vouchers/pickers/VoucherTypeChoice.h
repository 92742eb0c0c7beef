#pragma once

#include <string_view>

namespace kantova::classlib {
class BrowseClass;
}
namespace kantova::data {
class Field;
}
namespace kantova::pickers {
class PickerWindow;
}

namespace kantova::vouchers {

/// Whether a refused choice writes the trace lines around the check.
enum class ChoiceTrace { None, Traced };

/// The per-user check of a voucher-type picker's choice. When the window's
/// current event chooses the list's row ("&Elegir", or a double click or
/// Enter on the list while "&Elegir" is shown), the row is loaded into the
/// buffers and CBTES_TIPOS:VERIFICAR_USU is asked about `code` (with 1).
/// True when the type is refused: the caller then ends the event as handled,
/// so the window stays open, nothing is chosen and no response is set; with
/// `ChoiceTrace::Traced` the check is written to the trace ("antes de
/// validar", then "Despues de validar dentro del if" or "... fuera del if")
/// and a refusal gives the focus back to the list. False for any other event
/// and for an allowed type, which the family then chooses.
bool refusedChoice(pickers::PickerWindow& window, classlib::BrowseClass& browse,
                   const data::Field& code, ChoiceTrace trace);

/// Whether a caller's text is wider than the text column it is compared
/// with, so that no row can match it.
bool tooWide(std::string_view text, const data::Field& column);

}  // namespace kantova::vouchers
