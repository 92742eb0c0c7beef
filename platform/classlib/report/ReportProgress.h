#pragma once

#include <string>
#include <string_view>

namespace kantova::runtime {
class Window;
}

namespace kantova::classlib {

/// The start and pause button of a report's progress window. The window
/// opens paused: its timer stopped and the button reading "Go", so that the
/// person can set the printer, the copies and the outputs first. Pressing it
/// while paused starts the timer again and labels it "Pause"; pressing it
/// while running stops the timer and labels it "Restart". A report does its
/// work on timer events, and only while running().
class ReportProgress {
public:
  /// The timer's period, in hundredths of a second, while running.
  static constexpr int kTimerPeriod = 10;

  /// What the button reads in each state, for a report whose window words
  /// them its own way ("Comenzar", "Pausa", "Continuar").
  struct Captions {
    std::string start = "Go";
    std::string pause = "Pause";
    std::string resume = "Restart";
  };

  /// Puts the window's button `use` in the paused state it opens in.
  void open(runtime::Window& window, std::string_view use);
  /// The same with the button's own captions.
  void open(runtime::Window& window, std::string_view use, Captions captions);
  /// The button was pressed: paused becomes running, running paused.
  void toggle();
  /// Stops the timer for good (the run has ended or was cancelled).
  void stop();

  bool running() const { return running_; }
  /// Whether "Go" was ever pressed.
  bool started() const { return started_; }

private:
  runtime::Window* window_ = nullptr;
  std::string use_;
  Captions captions_;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace kantova::classlib
