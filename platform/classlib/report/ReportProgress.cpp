/*
 * Switches a report's timer and button between paused and running. The window is kept as a plain
 * pointer, not owned, so it must outlive its use here; until open has set it, toggle does nothing.
 */
#include "platform/classlib/report/ReportProgress.h"

#include <utility>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

void ReportProgress::open(runtime::Window& window, std::string_view use) { open(window, use, Captions{}); }

void ReportProgress::open(runtime::Window& window, std::string_view use, Captions captions) {
  captions_ = std::move(captions);
  window_ = &window;
  use_ = std::string(use);
  running_ = false;
  started_ = false;
  window.setTimer(0);
  window.control(use_).setText(captions_.start);
}

void ReportProgress::toggle() {
  if (window_ == nullptr) return;
  running_ = !running_;
  // Stays set through later pauses and stop; open clears it.
  if (running_) started_ = true;
  window_->setTimer(running_ ? kTimerPeriod : 0);
  window_->control(use_).setText(running_ ? captions_.pause : captions_.resume);
}

void ReportProgress::stop() {
  running_ = false;
  if (window_ != nullptr) window_->setTimer(0);
}

}  // namespace kantova::classlib
