#include "frame/helpers/FocusHighlightClass.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame {

using runtime::ControlKind;

namespace {

// Events after which the highlight is recomputed: a control got the focus
// (257, and 21 for the control selected), or the window was redrawn (563 and
// 1023: the same control again at its current place).
constexpr int kSelected = 257;
constexpr int kSelectedControl = 21;
constexpr int kRedrawn = 563;
constexpr int kRedrawnToo = 1023;

// The control types never highlighted, in the order Init excludes them.
constexpr runtime::Short kExcludedTypes[] = {1,  2,  3,  4,  5,   6,  7,  10, 13, 18, 25, 32,
                                             35, 270, 128, 19, 20, 22, 24, 37, 38, 39, 9};

// The process's touch-keyboard switch and what the desktop tells of the
// machine. Shared by every window of every thread.
std::atomic<runtime::Byte> touchKeyboardSwitch{0};
std::atomic<int> maximumTouchPoints{0};
std::once_flag touchDetection;

std::mutex folderMutex;
std::string commonFilesFolder;

std::string configuredFolder() {
  std::lock_guard lock(folderMutex);
  if (commonFilesFolder.empty())
    return std::string(FocusHighlightClass::kCommonFilesFolder);
  return commonFilesFolder;
}

bool startTouchKeyboard(const std::string& folder) {
  runtime::LaunchRequest request;
  request.program = folder + "\\" + std::string(FocusHighlightClass::kTouchKeyboardProgram);
  return runtime::launch(request).started;
}

}  // namespace

runtime::Byte IsTouchMachine() { return maximumTouchPoints.load() != 0 ? 1 : 0; }

void FocusHighlightClass::setCommonFilesFolder(std::string folder) {
  std::lock_guard lock(folderMutex);
  commonFilesFolder = std::move(folder);
}

void FocusHighlightClass::setMaximumTouchPoints(int points) { maximumTouchPoints.store(points); }

runtime::Byte FocusHighlightClass::processTouchKeyboard() { return touchKeyboardSwitch.load(); }

FocusHighlightClass::FocusHighlightClass() {
  _POPUPTOUCHKEYBOARDFOLDER = configuredFolder();
  std::call_once(touchDetection, [] { touchKeyboardSwitch.store(IsTouchMachine()); });
  ENABLEOSK = touchKeyboardSwitch.load();
}

FocusHighlightClass::~FocusHighlightClass() = default;

void FocusHighlightClass::Init(runtime::Window& window, Byte changeColor, Rgb backgroundColor,
                               Byte useBoldText, Short indicatorOffset, Rgb indicatorColor,
                               Byte displayIndicator, Rgb boxBorderColorRequired,
                               Rgb boxFillColorRequired, Short boxSize, Rgb boxBorderColor,
                               Rgb boxFillColor, Byte displayBox, Rgb backgroundColorRequired,
                               std::string_view indicatorCharacter) {
  window_ = &window;
  CHANGECOLOR = changeColor;
  BACKGROUNDCOLOR = backgroundColor;
  USEBOLDTEXT = useBoldText;
  INDICATOROFFSET = indicatorOffset;
  INDICATORCOLOR = indicatorColor;
  DISPLAYINDICATOR = displayIndicator;
  BOXBORDERCOLORREQUIRED = boxBorderColorRequired;
  BOXFILLCOLORREQUIRED = boxFillColorRequired;
  BOXSIZE = boxSize;
  BOXBORDERCOLOR = boxBorderColor;
  BOXFILLCOLOR = boxFillColor;
  DISPLAYBOX = displayBox;
  BACKGROUNDCOLORREQUIRED = backgroundColorRequired;
  INDICATORCHARACTER = std::string(runtime::clipTo(indicatorCharacter, 2));
  EXCLUDEDROPLIST = 0;
  for (Short type : kExcludedTypes)
    ExcludeControlType(type);
}

void FocusHighlightClass::initFrameSettings(runtime::Window& window) {
  const Rgb blue{0, 128, 255};
  Init(window, 1, Rgb{192, 255, 255}, 0, 8, Rgb{128, 128, 128}, 0, blue, blue, 2, blue, blue, 1,
       Rgb{233, 255, 233}, "»");
}

void FocusHighlightClass::TakeEvent() {
  if (window_ == nullptr)
    return;
  switch (window_->event().number()) {
    case kSelected:
    case kSelectedControl:
      Reset();
      Highlight(window_->focus());
      return;
    case kRedrawn:
    case kRedrawnToo:
      Reset();
      Highlight(SCFIELD);
      return;
    default:
      return;
  }
}

void FocusHighlightClass::Reset() {
  SetColours(false);
  DrawBox(false);
}

void FocusHighlightClass::Highlight(int control) {
  if (!SaveState(control))
    return;
  if (ENABLEOSK == 1 && IsTextInput(control))
    ShowTouchKeyboard();
  SetColours(true);
  DrawBox(true);
}

bool FocusHighlightClass::SaveState(int control) {
  if (!ShouldHighlight(control)) {
    SCFIELD = 0;
    return false;
  }
  const runtime::Control& saved = window_->control(control);
  SCFIELD = control;
  SCSTYLE = saved.font().style;
  SCCOLOR = saved.background();
  SCX = static_cast<Short>(saved.at().x);
  SCY = static_cast<Short>(saved.at().y);
  SCW = static_cast<Short>(saved.at().width);
  SCH = static_cast<Short>(saved.at().height);
  return true;
}

bool FocusHighlightClass::ShouldHighlight(int control) {
  if (control == 0 || window_ == nullptr)
    return false;
  const runtime::Control* found = window_->find(control);
  if (found == nullptr || found->readOnly())
    return false;
  if (!window_->visible(control) || !window_->enabled(control))
    return false;
  auto type = static_cast<Short>(found->kind());
  return std::find(EXCLUDEDCONTROLTYPE.begin(), EXCLUDEDCONTROLTYPE.end(), type) ==
         EXCLUDEDCONTROLTYPE.end();
}

bool FocusHighlightClass::IsTextInput(int control) {
  const runtime::Control* found = window_ != nullptr ? window_->find(control) : nullptr;
  if (found == nullptr)
    return false;
  switch (found->kind()) {
    case ControlKind::Entry:
    case ControlKind::Combo:
    case ControlKind::Spin:
    case ControlKind::Text:
    case ControlKind::RichText:
      return true;
    default:
      return false;
  }
}

bool FocusHighlightClass::required(int control) {
  const runtime::Control* found = window_->find(control);
  return found != nullptr && found->required();
}

void FocusHighlightClass::SetColours(bool on) {
  if (SCFIELD == 0 || window_ == nullptr)
    return;
  runtime::Control* control = window_->find(SCFIELD);
  if (control == nullptr)
    return;
  // Lists and rich texts keep their own colours. A combo of this runtime
  // draws its drop-down list as part of itself, so there is no separate list
  // whose look must be kept while the combo is coloured.
  ControlKind kind = control->kind();
  if (kind == ControlKind::List || kind == ControlKind::DropList || kind == ControlKind::RichText)
    return;
  if (CHANGECOLOR == 0)
    return;
  runtime::Font font = control->font();
  if (on) {
    if (USEBOLDTEXT != 0) {
      font.style = 700;
      control->setFont(font);
    }
    control->setBackground(control->required() ? BACKGROUNDCOLORREQUIRED : BACKGROUNDCOLOR);
    return;
  }
  control->setBackground(SCCOLOR);
  if (USEBOLDTEXT != 0) {
    font.style = SCSTYLE;
    control->setFont(font);
  }
}

const DrawingLayer& FocusHighlightClass::drawing() const {
  static const DrawingLayer nothing;
  return window_ != nullptr ? window_->drawing() : nothing;
}

void FocusHighlightClass::DrawBox(bool on) {
  if (SCFIELD == 0 || window_ == nullptr)
    return;
  DrawingLayer& layer = window_->drawing();
  const int x = SCX, y = SCY, w = SCW, h = SCH, s = BOXSIZE, o = INDICATOROFFSET;
  if (!on) {
    if (DISPLAYINDICATOR != 0 && (DISPLAYBOX == 0 || s < o)) {
      layer.blank(runtime::Rect{x - o, y - s, w + 2 * o, h + 2 * s});
      return;
    }
    if (DISPLAYBOX != 0) layer.blank(runtime::Rect{x - s, y - s, w + 2 * s, h + 2 * s});
    return;
  }
  bool isRequired = required(SCFIELD);
  if (DISPLAYBOX != 0) {
    SCPCOLOR = layer.penColor();
    layer.setPenColor(isRequired ? BOXBORDERCOLORREQUIRED : BOXBORDERCOLOR);
    layer.box(runtime::Rect{x - s, y - s, w + 2 * s, h + 2 * s},
              isRequired ? BOXFILLCOLORREQUIRED : BOXFILLCOLOR, SCFIELD);
    layer.setPenColor(SCPCOLOR);
  }
  if (DISPLAYINDICATOR != 0) {
    SCPCOLOR = layer.fontColor();
    layer.setFontColor(INDICATORCOLOR);
    layer.text(x - o, y, INDICATORCHARACTER);
    layer.setFontColor(SCPCOLOR);
  }
}

void FocusHighlightClass::ShowTouchKeyboard() {
  if (ENABLEOSK == 0)
    return;
  if (startTouchKeyboard(_POPUPTOUCHKEYBOARDFOLDER))
    return;
  std::size_t drive = _POPUPTOUCHKEYBOARDFOLDER.find(":\\");
  // Without a drive there is no other folder to try; and a keyboard that
  // cannot be started is not tried again at every focus change.
  if (_POPUPTOUCHKEYBOARDFOLDER == kCommonFilesFolder || drive == std::string::npos) {
    ENABLEOSK = 0;
    return;
  }
  _POPUPTOUCHKEYBOARDFOLDER = _POPUPTOUCHKEYBOARDFOLDER.substr(0, drive + 2) + "Program Files\\Common Files";
  if (!startTouchKeyboard(_POPUPTOUCHKEYBOARDFOLDER))
    ENABLEOSK = 0;
}

void FocusHighlightClass::ExcludeControlType(Short type) { EXCLUDEDCONTROLTYPE.push_back(type); }

void FocusHighlightClass::SetOSK(Byte enable, Byte keep) {
  if (keep == 0)
    touchKeyboardSwitch.store(enable != 0 ? 1 : 0);
  ENABLEOSK = touchKeyboardSwitch.load();
}

}  // namespace kantova::frame
