#pragma once

#include <optional>

namespace kantova::runtime {
class Window;
}

namespace kantova::classlib {

/// The window resizer, reduced to what the window frame uses: a strategy
/// number, the smallest and largest size the window may take, and the
/// strategies of single controls. Controls are not moved here: the runtime
/// does not draw; a control's strategy becomes its anchors, which a front
/// follows when the window is resized.
class WindowResizeClass {
public:
  /// A control's position strategy: the edges it keeps its place to
  /// (horizontally the left one unless kFixRight, vertically the top one
  /// unless kFixBottom).
  static constexpr int kFixRight = 0x0002;
  static constexpr int kFixLeft = 0x0004;
  static constexpr int kFixBottom = 0x0400;
  /// A control's size strategy: a locked width or height stays as designed;
  /// a constant right or bottom margin grows the control with the window.
  static constexpr int kLockWidth = 0x0001;
  static constexpr int kLockHeight = 0x0002;
  static constexpr int kConstantRight = 0x0004;
  static constexpr int kConstantBottom = 0x0008;

  struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
  };

  /// Starts the resizer for `window` with a strategy (the frame passes 2).
  void Init(runtime::Window& window, int strategy);
  void Kill();

  int strategy() const { return strategy_; }
  runtime::Window* window() const { return window_; }

  /// The smallest size the window may take; a front keeps the window at
  /// least this large.
  void SetMinSize(int width, int height) { minSize_ = Size{width, height}; }
  /// The largest size; without one the window may grow freely.
  void SetMaxSize(int width, int height) { maxSize_ = Size{width, height}; }
  const std::optional<Size>& minSize() const { return minSize_; }
  const std::optional<Size>& maxSize() const { return maxSize_; }

  /// Gives control `control` of the window its position and size
  /// strategies, as anchors: what it keeps to the edges of its window.
  void SetStrategy(int control, int position, int size);

  /// A size brought within the minimum and the maximum.
  Size limit(Size size) const;

private:
  runtime::Window* window_ = nullptr;
  int strategy_ = 0;
  std::optional<Size> minSize_;
  std::optional<Size> maxSize_;
};

}  // namespace kantova::classlib
