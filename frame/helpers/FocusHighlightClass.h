#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/ControlStyle.h"
#include "platform/runtime/window/DrawingLayer.h"

namespace kantova::runtime {
class Window;
}

namespace kantova::frame {

using runtime::DrawingLayer;

/// Marks the control that has the focus: a background colour (and optionally
/// bold text), a coloured frame drawn around it and optionally an indicator
/// character to its left; the previous control gets its look back when the
/// focus moves on. On a touch machine it can start the touch keyboard when a
/// text input gets the focus.
///
/// Every window procedure creates one, initialises it with the frame's
/// settings (initFrameSettings) and passes it every event of the window.
/// Required entries get the required background (233, 255, 233) instead of
/// the plain one, and the required frame colours.
///
/// One instance per window, used on the window's thread. The touch-keyboard
/// switch is one for the process (see SetOSK).
class FocusHighlightClass {
public:
  using Byte = runtime::Byte;
  using Short = runtime::Short;
  using Rgb = runtime::Rgb;

  /// The folder the touch keyboard is started from when the installation
  /// names none (see setCommonFilesFolder).
  static constexpr std::string_view kCommonFilesFolder = "C:\\Program Files\\Common Files";
  /// The touch keyboard program below that folder.
  static constexpr std::string_view kTouchKeyboardProgram = "Microsoft Shared\\ink\\TabTip.EXE";

  /// Creates the excluded-type queue, takes the touch keyboard's folder and,
  /// the first time in the process, detects whether the machine is a touch
  /// machine to set the process's touch-keyboard switch.
  FocusHighlightClass();
  virtual ~FocusHighlightClass();
  FocusHighlightClass(const FocusHighlightClass&) = delete;
  FocusHighlightClass& operator=(const FocusHighlightClass&) = delete;

  /// Stores the settings (the indicator character clipped to 2 characters)
  /// and excludes the control types that are never highlighted: labels,
  /// images, regions, lines, boxes, ellipses, prompts, groups, custom
  /// controls, menus, OLE controls, progress bars, sheets, tabs, panels,
  /// toolbars and buttons.
  virtual void Init(runtime::Window& window, Byte changeColor, Rgb backgroundColor, Byte useBoldText,
                    Short indicatorOffset, Rgb indicatorColor, Byte displayIndicator,
                    Rgb boxBorderColorRequired, Rgb boxFillColorRequired, Short boxSize,
                    Rgb boxBorderColor, Rgb boxFillColor, Byte displayBox,
                    Rgb backgroundColorRequired, std::string_view indicatorCharacter);
  /// Init with the settings every frame window uses: light cyan background,
  /// no bold text, a blue frame 2 units wide, no indicator, pale green for
  /// required controls.
  void initFrameSettings(runtime::Window& window);

  /// Follows the window's current event: a control that gets the focus is
  /// highlighted after the previous one is restored; the events after which
  /// the window is redrawn highlight the same control again at its place.
  virtual void TakeEvent();
  /// Restores the highlighted control's colours and wipes its frame.
  virtual void Reset();
  /// Highlights a control, when it should be.
  virtual void Highlight(int control);
  /// False for no control, a read-only control, a control that cannot take
  /// input now (hidden or disabled) and an excluded type.
  virtual bool ShouldHighlight(int control);
  /// True for entries, combos, spins, texts and rich texts.
  virtual bool IsTextInput(int control);
  /// Colours the highlighted control (on) or gives it its colours back (off).
  virtual void SetColours(bool on);
  /// Draws the frame and indicator (on) or wipes them (off).
  virtual void DrawBox(bool on);

  /// Remembers a control's look and place before it is highlighted; false
  /// (and nothing highlighted) when it should not be.
  bool SaveState(int control);
  /// Starts the touch keyboard through the runtime's launcher when the
  /// switch is on. When the program cannot be started from the folder taken
  /// at construction, the drive's "Program Files\Common Files" is tried once;
  /// when no start works, the touch keyboard stays off for this window.
  void ShowTouchKeyboard();
  void ExcludeControlType(Short type);
  /// With keep 0, sets the process's touch-keyboard switch to (enable is not
  /// 0); then this window follows the process switch. Every frame window
  /// calls it with (0, 0), which keeps the touch keyboard off.
  void SetOSK(Byte enable, Byte keep);

  /// The folder holding the touch keyboard, as the desktop's settings give it
  /// (the common-files folder of the 64-bit system). Empty: kCommonFilesFolder.
  static void setCommonFilesFolder(std::string folder);
  /// The maximum number of touch points the desktop reports; 0 (the default,
  /// and always when headless) for a machine without a touch screen.
  static void setMaximumTouchPoints(int points);
  /// The process's touch-keyboard switch.
  static Byte processTouchKeyboard();

  /// What the highlight has drawn on the window (nothing before Init).
  const DrawingLayer& drawing() const;

  // Settings (see Init).
  Byte CHANGECOLOR = 0;
  Rgb BACKGROUNDCOLOR;
  Byte USEBOLDTEXT = 0;
  Byte EXCLUDEDROPLIST = 0;
  Rgb BACKGROUNDCOLORREQUIRED;
  Byte DISPLAYBOX = 0;
  Rgb BOXFILLCOLOR;
  Rgb BOXBORDERCOLOR;
  Short BOXSIZE = 0;
  Rgb BOXFILLCOLORREQUIRED;
  Rgb BOXBORDERCOLORREQUIRED;
  Byte DISPLAYINDICATOR = 0;
  Rgb INDICATORCOLOR;
  std::string INDICATORCHARACTER;
  Short INDICATOROFFSET = 0;
  Byte ENABLEOSK = 0;
  std::string _POPUPTOUCHKEYBOARDFOLDER;

  // The control now highlighted (0 = none) and its look before.
  runtime::Long SCFIELD = 0;
  std::optional<Rgb> SCCOLOR;
  runtime::Long SCSTYLE = 0;
  Rgb SCPCOLOR;
  Short SCX = 0;
  Short SCY = 0;
  Short SCW = 0;
  Short SCH = 0;

  std::vector<Short> EXCLUDEDCONTROLTYPE;

private:
  bool required(int control);

  runtime::Window* window_ = nullptr;
};

/// 1 when the desktop reports a touch screen (a maximum number of touch points
/// other than 0), else 0.
runtime::Byte IsTouchMachine();

}  // namespace kantova::frame
