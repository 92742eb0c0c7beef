#include "platform/runtime/window/Event.h"

namespace kantova::runtime {

std::string eventName(EventCode code) {
  switch (code) {
    case EventCode::Accepted: return "Accepted";
    case EventCode::NewSelection: return "NewSelection";
    case EventCode::ScrollUp: return "ScrollUp";
    case EventCode::ScrollDown: return "ScrollDown";
    case EventCode::PageUp: return "PageUp";
    case EventCode::PageDown: return "PageDown";
    case EventCode::ScrollTop: return "ScrollTop";
    case EventCode::ScrollBottom: return "ScrollBottom";
    case EventCode::Locate: return "Locate";
    case EventCode::AlertKey: return "AlertKey";
    case EventCode::Drop: return "Drop";
    case EventCode::HeaderPressed: return "HeaderPressed";
    case EventCode::CaretMoved: return "CaretMoved";
    case EventCode::Selected: return "Selected";
    case EventCode::CloseWindow: return "CloseWindow";
    case EventCode::CloseDown: return "CloseDown";
    case EventCode::OpenWindow: return "OpenWindow";
    case EventCode::LoseFocus: return "LoseFocus";
    case EventCode::GainFocus: return "GainFocus";
    case EventCode::Notify: return "Notify";
    case EventCode::Timer: return "Timer";
    case EventCode::Iconized: return "Iconized";
    case EventCode::Sized: return "Sized";
    case EventCode::User: return "User";
  }
  return std::to_string(static_cast<int>(code));
}

}  // namespace kantova::runtime
