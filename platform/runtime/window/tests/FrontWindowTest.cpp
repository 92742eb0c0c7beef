#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {
namespace {

using namespace std::chrono_literals;

WindowDescription frontWindow(std::string caption) {
  return WindowDescription{.caption = std::move(caption),
                           .controls = {{.kind = ControlKind::Button, .use = "?Cerrar", .text = "Cerrar"}}};
}

template <typename Condition>
bool waitFor(Condition done) {
  const auto until = std::chrono::steady_clock::now() + kExpectedWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

std::string frontCaption() {
  const auto front = Runtime::currentWindow();
  return front ? front->caption : std::string("ninguna");
}

// Each window answers GainFocus by coming to the front, as the suite's
// windows do. One still opening on its own thread when a person brings
// another window forward takes its opening's GainFocus after that: it
// stays behind the window brought forward. A GainFocus posted to it later,
// another thread asking it forward, brings it to the front.
TEST(FrontWindow, AWindowTakingItsOpeningsNoticeLateStaysBehindTheOneBroughtForward) {
  ScriptedUser user;
  auto comesForward = [](Window& window) {
    return [&window](const Event& event) {
      if (event.code == EventCode::GainFocus) Runtime::bringToFront(window.id());
    };
  };
  user.start([&] {
    Window other(frontWindow("Otra"));
    other.run(comesForward(other));
  });
  const int otherId = user.waitWindow("Otra").id;

  std::promise<void> broughtForward;
  std::shared_future<void> released = broughtForward.get_future().share();
  std::atomic<bool> opening{false};
  std::atomic<int> gains{0};
  std::atomic<int> lateId{0};
  user.start([&] {
    Window late(frontWindow("Tarde"));
    lateId = late.id();
    late.run([&](const Event& event) {
      if (event.code == EventCode::OpenWindow) {
        opening = true;
        released.wait_for(kExpectedWait);
      }
      if (event.code == EventCode::GainFocus) {
        Runtime::bringToFront(late.id());
        ++gains;
      }
    });
  });
  ASSERT_TRUE(waitFor([&] { return opening.load(); }));
  ASSERT_TRUE(Runtime::bringToFront(otherId));
  broughtForward.set_value();
  ASSERT_TRUE(waitFor([&] { return gains.load() >= 1; }));
  EXPECT_EQ(frontCaption(), "Otra");

  ASSERT_TRUE(Runtime::postToWindow(lateId, Event::numbered(static_cast<int>(EventCode::GainFocus))));
  ASSERT_TRUE(waitFor([&] { return gains.load() >= 2; }));
  EXPECT_EQ(frontCaption(), "Tarde");

  EXPECT_TRUE(Runtime::askToCloseAll(kExpectedWait));
}

}  // namespace
}  // namespace kantova::runtime
