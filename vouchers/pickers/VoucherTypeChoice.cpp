/*
 * Judges a picker's event before the picker handles it: isChoice() singles out the events that
 * would choose a row, and only for those does refusedChoice() load the row and ask about the
 * user's right to its type.
 */
#include "vouchers/pickers/VoucherTypeChoice.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/data/dict/Field.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"

namespace kantova::vouchers {

namespace {

bool isChoice(pickers::PickerWindow& window) {
  const runtime::Event& e = window.event();
  if (e.code != runtime::EventCode::Accepted) return false;
  const frame::FrameDescription& frame = window.picker().frame;
  if (frame.selectControl == 0) return false;
  const runtime::Control* choose = window.window().find(frame.selectControl);
  // Without a visible choose button, a double click or Enter on the list is no choice either.
  if (!choose || choose->hidden()) return false;
  if (e.control == frame.selectControl) return true;
  return e.control == frame.listControl &&
         (e.key == runtime::keys::MouseLeft2 || e.key == runtime::keys::Enter);
}

}  // namespace

bool refusedChoice(pickers::PickerWindow& window, classlib::BrowseClass& browse,
                   const data::Field& code, ChoiceTrace trace) {
  if (!isChoice(window)) return false;
  const int row = browse.selected();
  // With no row the family's own handling answers (a beep).
  if (row == 0) return false;
  // The row must be loaded before `code` is read below, or the check would judge whatever code the
  // buffer held before.
  browse.select(row);
  const bool traced = trace == ChoiceTrace::Traced;
  if (traced) frame::Dbg_Log("antes de validar");
  const bool refused = data::CBTES_TIPOS_VERIFICAR_USU(runtime::clip(code.text()), 1) != 0;
  if (!traced) return refused;
  if (refused) {
    frame::Dbg_Log("Despues de validar dentro del if");
    window.window().select(window.picker().frame.listControl);
  } else {
    frame::Dbg_Log("Despues de validar fuera del if");
  }
  return refused;
}

bool tooWide(std::string_view text, const data::Field& column) {
  // A text exactly as wide as the column still fits: for width 4, four characters pass and five
  // are too wide.
  return runtime::textLength(text) > static_cast<std::size_t>(column.width());
}

}  // namespace kantova::vouchers
