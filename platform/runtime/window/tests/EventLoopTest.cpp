#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/HeadlessDriver.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::runtime {
namespace {

using namespace std::chrono_literals;

WindowDescription smallWindow(std::string caption) {
  return WindowDescription{.caption = std::move(caption),
                    .controls = {{.kind = ControlKind::Entry, .use = "?Entrada"},
                                 {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar"}}};
}

// Takes events until the window closes or `count` have come, with a bound.
std::vector<Event> take(Window& window, std::size_t count) {
  std::vector<Event> events;
  auto deadline = std::chrono::steady_clock::now() + kExpectedWait;
  while (events.size() < count && std::chrono::steady_clock::now() < deadline) {
    auto event = window.accept();
    if (!event)
      break;
    events.push_back(*event);
  }
  return events;
}

TEST(EventLoop, AWindowOpensWithOpenGainFocusAndTheFirstControlSelected) {
  Window window(smallWindow("Abrir"));
  auto events = take(window, 3);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].code, EventCode::OpenWindow);
  EXPECT_EQ(events[1].code, EventCode::GainFocus);
  EXPECT_EQ(events[2].code, EventCode::Selected);
  EXPECT_EQ(events[2].control, 1);
  EXPECT_EQ(window.focus(), 1);
}

TEST(EventLoop, PostedEventsComeInOrderAndCloseEndsTheLoop) {
  Window window(smallWindow("Orden"));
  take(window, 3);
  window.post(EventCode::Accepted, 2);
  window.post(Event::numbered(521));
  window.post(EventCode::Accepted, 99);  // No such control: dropped.
  window.close();
  window.post(EventCode::Accepted, 1);  // After the close: never seen.
  auto events = take(window, 10);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].code, EventCode::Accepted);
  EXPECT_EQ(events[0].control, 2);
  EXPECT_EQ(events[1].number(), 521);
  EXPECT_EQ(events[2].code, EventCode::CloseWindow);
  EXPECT_FALSE(window.isOpen());
  EXPECT_FALSE(window.accept());
}

TEST(EventLoop, AProcedureCanRefuseToClose) {
  Window window(smallWindow("Negarse"));
  take(window, 3);
  window.close();
  auto first = take(window, 1);
  ASSERT_EQ(first.size(), 1u);
  window.cancelClose();
  window.post(EventCode::Accepted, 2);
  auto next = take(window, 1);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].control, 2);
  EXPECT_TRUE(window.isOpen());
}

TEST(EventLoop, ANestedWindowRunsItsLoopWhileTheOuterOneWaits) {
  Window outer(smallWindow("Exterior"));
  take(outer, 3);
  std::vector<std::string> seen;
  {
    Window inner(smallWindow("Interior"));
    EXPECT_EQ(inner.thread(), outer.thread());
    EXPECT_EQ(Runtime::openWindows().size(), 0u) << "neither has waited for input yet";
    // An event for the outer window waits until the inner one closes.
    outer.post(Event::numbered(522));
    inner.post(EventCode::Accepted, 2);
    EXPECT_THROW(outer.accept(), std::logic_error);
    inner.run([&](const Event& event) {
      seen.push_back(eventName(event.code));
      if (event.code == EventCode::Accepted)
        inner.close();
    });
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"OpenWindow", "GainFocus", "Selected", "Accepted",
                                            "CloseWindow"}));
  auto events = take(outer, 3);
  std::vector<int> numbers;
  for (const auto& e : events)
    numbers.push_back(e.number());
  // The outer window lost the focus when the inner one opened and gets it back.
  EXPECT_EQ(numbers, (std::vector<int>{517, 522, 518}));
}

TEST(EventLoop, ThreadsThatAreNotRuntimeThreadsCanPost) {
  Window window(smallWindow("Destino"));
  take(window, 3);
  int thread = window.thread();
  ASSERT_GT(thread, 0);
  std::thread native([thread] {
    EXPECT_EQ(Threads::current(), 0);
    EXPECT_TRUE(Threads::post(thread, EventCode::Accepted, 1));
    EXPECT_TRUE(Threads::notify(thread, 1, 100));
    EXPECT_FALSE(Threads::post(250, EventCode::Accepted, 1)) << "no such thread";
  });
  native.join();
  auto events = take(window, 2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].code, EventCode::Accepted);
  EXPECT_EQ(events[0].fromThread, 0);
  EXPECT_EQ(events[1].code, EventCode::Notify);
  EXPECT_EQ(events[1].notifyCode, 1);
  EXPECT_EQ(events[1].parameter, 100);
}

TEST(EventLoop, TheTimerTicksWhileTheWindowWaits) {
  Window window(smallWindow("Reloj"));
  take(window, 3);
  window.setTimer(1);
  auto start = std::chrono::steady_clock::now();
  auto events = take(window, 3);
  ASSERT_EQ(events.size(), 3u);
  for (const auto& e : events)
    EXPECT_EQ(e.code, EventCode::Timer);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  window.setTimer(0);
  window.post(Event::numbered(600));
  EXPECT_EQ(take(window, 1)[0].number(), 600);
}

TEST(Threads, StartedThreadsGetNumbersHooksAndTheirArguments) {
  std::mutex mutex;
  std::vector<std::string> log;
  auto hooks = Threads::addHooks(
      {.attach = [&](int n) { std::lock_guard l(mutex); log.push_back("+" + std::to_string(n)); },
       .detach = [&](int n) { std::lock_guard l(mutex); log.push_back("-" + std::to_string(n)); }});
  std::promise<std::pair<int, std::string>> seen;
  static const int onceKey = 0;
  int number = Threads::start(
      [&](const std::vector<std::string>& args) {
        EXPECT_TRUE(Threads::firstOnThisThread(&onceKey));
        EXPECT_FALSE(Threads::firstOnThisThread(&onceKey));
        seen.set_value({Threads::current(), args[0] + args[1] + args[2]});
      },
      {"a", "b", "c"}, 25000);
  auto future = seen.get_future();
  ASSERT_EQ(future.wait_for(kExpectedWait), std::future_status::ready);
  auto [current, args] = future.get();
  EXPECT_EQ(current, number);
  EXPECT_GE(number, 2) << "thread 1 is the host's";
  EXPECT_EQ(args, "abc");
  EXPECT_TRUE(Threads::shutdown(kExpectedWait));
  Threads::removeHooks(hooks);
  EXPECT_EQ(log, (std::vector<std::string>{"+" + std::to_string(number), "-" + std::to_string(number)}));
  EXPECT_THROW(Threads::start([](const auto&) {}, {"1", "2", "3", "4"}), std::invalid_argument);
}

TEST(Threads, RunOnReachesAWindowThreadAndShutdownClosesItsWindow) {
  std::promise<int> opened;
  std::atomic<bool> closedDown{false};
  Threads::start([&](const auto&) {
    Window window(smallWindow("Hilo"));
    opened.set_value(window.id());
    window.run([&](const Event& event) {
      if (event.code == EventCode::CloseDown)
        closedDown = true;
    });
  });
  auto future = opened.get_future();
  ASSERT_EQ(future.wait_for(kExpectedWait), std::future_status::ready);
  ASSERT_TRUE(Runtime::waitQuiet(kExpectedWait));
  auto window = Runtime::currentWindow();
  ASSERT_NE(window, nullptr);
  int ranOn = 0;
  EXPECT_TRUE(Threads::runOn(window->thread, [&] { ranOn = Threads::current(); }, kExpectedWait));
  EXPECT_EQ(ranOn, window->thread);
  EXPECT_FALSE(Threads::runOn(249, [] {}, 10ms));
  std::string stillRunning;
  EXPECT_TRUE(Threads::shutdown(kExpectedWait, &stillRunning)) << stillRunning;
  EXPECT_TRUE(closedDown);
  EXPECT_EQ(Runtime::currentWindow(), nullptr);
}

TEST(Threads, PostsFromManyThreadsAllArrive) {
  Window window(smallWindow("Muchos"));
  take(window, 3);
  constexpr int kThreads = 4;
  constexpr int kEach = 250;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        Event event = Event::numbered(1024 + t);
        event.parameter = i;
        Runtime::postToWindow(window.id(), event);
      }
    });
  for (auto& p : posters)
    p.join();
  std::vector<std::int64_t> last(kThreads, -1);
  auto events = take(window, kThreads * kEach);
  ASSERT_EQ(events.size(), static_cast<std::size_t>(kThreads * kEach));
  for (const auto& e : events) {
    int t = e.number() - 1024;
    EXPECT_EQ(e.parameter, last[t] + 1) << "each poster's events keep their order";
    last[t] = e.parameter;
  }
}

}  // namespace
}  // namespace kantova::runtime

namespace kantova::runtime {
namespace {

TEST(Threads, TheHostsMainThreadIsThreadOneAndOthersPostToIt) {
  Threads::attachMain();
  EXPECT_EQ(Threads::current(), 1);
  EXPECT_THROW(Threads::attachMain(), std::logic_error);
  {
    Window frame(smallWindow("Marco"));
    take(frame, 3);
    // A menu item chosen outside the host frame: its accept is posted to thread 1.
    int started = Threads::start([](const auto&) { Threads::post(1, EventCode::Accepted, 2); });
    EXPECT_GE(started, 2);
    auto events = take(frame, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].control, 2);
    EXPECT_EQ(events[0].fromThread, started);
  }
  Threads::detachMain();
  EXPECT_EQ(Threads::current(), 0);
  EXPECT_FALSE(Threads::running(1));
  EXPECT_TRUE(Threads::shutdown(kExpectedWait));
}

}  // namespace
}  // namespace kantova::runtime

namespace kantova::runtime {
namespace {

// The host frame takes the accept of its menu controls on thread 1, between
// the host thread's calls and while a window of thread 1 runs; the events it
// does not take stay the windows'.
TEST(Threads, TheFrameHandlerTakesItsEventsOnThreadOne) {
  std::mutex mutex;
  std::vector<std::pair<int, int>> taken;  // control, thread
  Threads::setFrameHandler({[](const Event& e) { return e.code == EventCode::Accepted && e.control < -1; },
                            [&](const Event& e) {
                              std::lock_guard lock(mutex);
                              taken.emplace_back(e.control, Threads::current());
                            }});
  auto takenCount = [&] {
    std::lock_guard lock(mutex);
    return taken.size();
  };
  auto waitFor = [&](std::size_t count) {
    eventually([&] { return takenCount() >= count; });
  };
  {
    HostThread host;
    // Between calls: nothing runs on thread 1.
    std::thread([] { Threads::post(1, EventCode::Accepted, -5); }).join();
    waitFor(1);
    // While a window of thread 1 runs its loop: the frame's event goes to the
    // frame, the window's own to the window.
    std::promise<std::vector<Event>> windowEvents;
    host.call([&] {
      Window frame(smallWindow("Marco"));
      take(frame, 3);
      Threads::start([](const auto&) {
        Threads::post(1, EventCode::Accepted, -7);
        Threads::post(1, EventCode::Accepted, 2);
      });
      windowEvents.set_value(take(frame, 1));
    });
    const std::vector<Event> events = windowEvents.get_future().get();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].control, 2);
    EXPECT_TRUE(host.wait(kExpectedWait));
    waitFor(2);
  }
  Threads::setFrameHandler({});
  std::lock_guard lock(mutex);
  EXPECT_EQ(taken, (std::vector<std::pair<int, int>>{{-5, 1}, {-7, 1}}));
  EXPECT_TRUE(Threads::shutdown(kExpectedWait));
}

// A front that draws windows, as the desktop does; it answers nothing else.
class DrawingDriver : public HeadlessDriver {
public:
  bool drawsAhead() const override { return true; }
};

// A window filled but not yet waiting for input (its opening commits) is
// handed to a front that draws, and to no other driver; scripted users see
// it only once it waits, with what its procedure changed meanwhile.
TEST(EventLoop, AFrontThatDrawsShowsAFilledWindowBeforeItWaitsForInput) {
  for (const bool draws : {false, true}) {
    SCOPED_TRACE(draws ? "a front that draws" : "headless");
    auto previous = Runtime::setDriver(draws ? std::make_shared<DrawingDriver>() : nullptr);
    {
      Window window(smallWindow("Adelantada"));
      window.control(1).setContents("escrito");
      window.showAhead();
      EXPECT_TRUE(Runtime::openWindows().empty());
      auto drawn = Runtime::drawnWindows();
      ASSERT_EQ(drawn.size(), draws ? 1u : 0u);
      if (draws) {
        EXPECT_EQ(drawn[0]->caption, "Adelantada");
        ASSERT_EQ(drawn[0]->controls.size(), 2u);
        EXPECT_EQ(drawn[0]->controls[0].contents, "escrito");
      }
      // Handed again, it is handed as it is now.
      window.control(1).setContents("lleno");
      window.showAhead();
      drawn = Runtime::drawnWindows();
      ASSERT_EQ(drawn.size(), draws ? 1u : 0u);
      if (draws) {
        EXPECT_EQ(drawn[0]->controls[0].contents, "lleno");
      }
      take(window, 3);
      window.setCaption("Publicada");
      // The window publishes as it starts to wait; an event posted then
      // lets it go on.
      std::thread poster([&window] {
        auto until = std::chrono::steady_clock::now() + kExpectedWait;
        while (Runtime::openWindows().empty() && std::chrono::steady_clock::now() < until)
          std::this_thread::sleep_for(1ms);
        window.post(EventCode::Accepted, 2);
      });
      auto event = window.accept();
      poster.join();
      ASSERT_TRUE(event);
      EXPECT_EQ(event->control, 2);
      auto open = Runtime::openWindows();
      drawn = Runtime::drawnWindows();
      ASSERT_EQ(open.size(), 1u);
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0], open[0]) << "the published state replaces what was drawn ahead";
      EXPECT_EQ(open[0]->caption, "Publicada");
      window.showAhead();
      EXPECT_EQ(Runtime::drawnWindows()[0], open[0]) << "once published, nothing is drawn ahead";
    }
    EXPECT_TRUE(Runtime::drawnWindows().empty());
    Runtime::setDriver(previous);
  }
}

// A front may follow only a window's latest snapshot: the focus moved away
// and back between two it follows (a click into the entry, then Enter back
// to the button) still shows there as moved.
TEST(EventLoop, ASnapshotCountsTheFocusMovesOfThoseBeforeIt) {
  Window window(smallWindow("Foco"));
  take(window, 3);
  // Moves the focus, then waits until the window published it.
  auto publishedOn = [&window](int control) {
    window.select(control);
    std::thread poster([&window, control] {
      auto until = std::chrono::steady_clock::now() + kExpectedWait;
      auto published = [control] {
        auto open = Runtime::openWindows();
        return !open.empty() && open[0]->focus == control;
      };
      while (!published() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
      window.post(EventCode::Accepted, 2);
    });
    for (auto event = window.accept(); event && event->code != EventCode::Accepted; event = window.accept()) {
    }
    poster.join();
    auto open = Runtime::openWindows();
    return open.empty() ? nullptr : open[0];
  };
  auto first = publishedOn(1);
  ASSERT_NE(first, nullptr);
  auto away = publishedOn(2);
  auto back = publishedOn(1);
  ASSERT_NE(away, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->focus, first->focus);
  EXPECT_EQ(away->focusMoves, first->focusMoves + 1);
  EXPECT_EQ(back->focusMoves, first->focusMoves + 2);
}

}  // namespace
}  // namespace kantova::runtime
