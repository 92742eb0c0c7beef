/*
 * Answers questions about a control from its kind alone: its readable name, whether a user can
 * change its value, whether that value is typed through a picture, and whether it shows rows. The
 * functions share no state and do not call one another, so a new kind has to be placed in each of
 * them. The two switches list every kind without a default, which lets a compiler warn about one
 * left out; the two comparisons after them just give false for it.
 */
#include "platform/runtime/window/ControlKind.h"

namespace kantova::runtime {

std::string_view controlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::SString: return "sstring";
    case ControlKind::String: return "string";
    case ControlKind::Image: return "image";
    case ControlKind::Region: return "region";
    case ControlKind::Line: return "line";
    case ControlKind::Box: return "box";
    case ControlKind::Ellipse: return "ellipse";
    case ControlKind::Entry: return "entry";
    case ControlKind::Button: return "button";
    case ControlKind::Prompt: return "prompt";
    case ControlKind::Option: return "option";
    case ControlKind::Check: return "check";
    case ControlKind::Group: return "group";
    case ControlKind::List: return "list";
    case ControlKind::Combo: return "combo";
    case ControlKind::Spin: return "spin";
    case ControlKind::Text: return "text";
    case ControlKind::Custom: return "custom";
    case ControlKind::MenuItem: return "item";
    case ControlKind::Radio: return "radio";
    case ControlKind::DropList: return "drop list";
    case ControlKind::DropCombo: return "drop combo";
    case ControlKind::Progress: return "progress";
    case ControlKind::Sheet: return "sheet";
    case ControlKind::Tab: return "tab";
    case ControlKind::Panel: return "panel";
    case ControlKind::RichText: return "rich text";
  }
  // Reached by a value that names no kind, such as 19 cast to the enum.
  return "control";
}

bool takesInput(ControlKind kind) {
  switch (kind) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::RichText:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropCombo:
    case ControlKind::DropList:
    case ControlKind::List:
    case ControlKind::Check:
    // The group counts as the input, since it holds the choice; its radios give false below.
    case ControlKind::Option:
      return true;
    case ControlKind::SString:
    case ControlKind::String:
    case ControlKind::Image:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Ellipse:
    case ControlKind::Button:
    case ControlKind::Prompt:
    case ControlKind::Group:
    case ControlKind::Custom:
    case ControlKind::MenuItem:
    case ControlKind::Radio:
    case ControlKind::Progress:
    case ControlKind::Sheet:
    case ControlKind::Tab:
    case ControlKind::Panel:
      return false;
  }
  return false;
}

// Text and RichText take input yet give false here, as does DropList, which shows rows.
bool typedThroughPicture(ControlKind kind) {
  return kind == ControlKind::Entry || kind == ControlKind::Spin || kind == ControlKind::Combo ||
         kind == ControlKind::DropCombo;
}

bool showsRows(ControlKind kind) {
  return kind == ControlKind::List || kind == ControlKind::DropList ||
         kind == ControlKind::Combo || kind == ControlKind::DropCombo;
}

}  // namespace kantova::runtime
