#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {
namespace {

using namespace std::chrono_literals;

WindowDescription plainWindow(std::string caption) {
  return WindowDescription{
      .caption = std::move(caption),
      .controls = {{.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar"}}};
}

// Records on which threads one kind of hook (`escaped`, `faulted`) ran, and
// removes the hook again.
class HookLog {
public:
  explicit HookLog(std::function<void(int)> ThreadHooks::*kind) {
    ThreadHooks hooks;
    hooks.*kind = [this](int thread) {
      std::lock_guard lock(mutex_);
      threads_.push_back(thread);
    };
    hooks_ = Threads::addHooks(std::move(hooks));
  }
  ~HookLog() { Threads::removeHooks(hooks_); }
  std::vector<int> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

private:
  mutable std::mutex mutex_;
  std::vector<int> threads_;
  std::shared_ptr<const ThreadHooks> hooks_;
};

// A window procedure that fails while two windows are open on thread 1: the
// task that fails is posted from outside and its wait must end (it used to
// wait for ever), both windows close, the data layer's hook runs once, the
// person sees one message, and thread 1 takes the next call.
TEST(ThreadBoundary, AFailingProcedureClosesItsWindowsTellsOnceAndEndsTheWait) {
  HookLog escapes(&ThreadHooks::escaped);
  ScriptedUser user;
  std::atomic<bool> innerClosed{false};
  user.call([&] {
    Window outer(plainWindow("Exterior"));
    outer.run([&](const Event& event) {
      if (event.code != EventCode::OpenWindow)
        return;
      Window inner(plainWindow("Interior"));
      inner.run([](const Event&) {});
      innerClosed = true;  // Never reached: the failure leaves through here.
    });
  });
  user.waitWindow("Interior");

  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Threads::runOn(1, [] { throw std::runtime_error("Fallo de prueba"); }, kExpectedWait));
  EXPECT_LT(std::chrono::steady_clock::now() - start, kExpectedWait) << "it did not wait out its timeout";

  user.expectMessage("Error en el hilo 1: Fallo de prueba");
  user.answer("Aceptar");
  user.waitReturn();
  EXPECT_FALSE(innerClosed);
  EXPECT_TRUE(Runtime::openWindows().empty());
  EXPECT_EQ(escapes.threads(), std::vector<int>{1});
  EXPECT_EQ(user.messages().size(), 1u);

  int ranOn = 0;
  user.runOnHost([&] { ranOn = Threads::current(); });
  EXPECT_EQ(ranOn, 1);
}

// A started thread's procedure that fails is told under its own number.
TEST(ThreadBoundary, AStartedThreadsFailureIsToldUnderItsNumber) {
  HookLog escapes(&ThreadHooks::escaped);
  ScriptedUser user;
  int number = user.start([] {
    Window window(plainWindow("Hilo propio"));
    window.run([](const Event& event) {
      if (event.code == EventCode::OpenWindow)
        throw std::out_of_range("Índice fuera de rango");
    });
  });
  user.expectMessage("Error en el hilo " + std::to_string(number) + ": Índice fuera de rango");
  user.answer("Aceptar");
  EXPECT_TRUE(Threads::shutdown(kExpectedWait));
  EXPECT_EQ(escapes.threads(), std::vector<int>{number});
}

// An arithmetic fault in a window's event handling stops that handling
// only: the person is told in the system's words, both windows of the thread
// stay open with what was typed, the data layer's hook runs, and the window
// goes on taking events. It used to close every window of the thread with
// "Error en el hilo 1: Desbordamiento numérico".
TEST(ThreadBoundary, AnArithmeticFaultInAnEventKeepsTheWindowsOpen) {
  HookLog escapes(&ThreadHooks::escaped);
  HookLog faults(&ThreadHooks::faulted);
  ScriptedUser user;
  const WindowDescription form{
      .caption = "Importes",
      .controls = {{.kind = ControlKind::Entry, .use = "?Loc:Nota", .picture = "@s20"},
                   {.kind = ControlKind::Button, .use = "?Grande", .text = "Grande"},
                   {.kind = ControlKind::Button, .use = "?Cero", .text = "Cero"},
                   {.kind = ControlKind::Button, .use = "?Cerrar", .text = "Cerrar"}}};
  int afterFault = 0;
  int closes = 0;
  user.call([&] {
    Window outer(plainWindow("Exterior"));
    outer.run([&](const Event& event) {
      if (event.code != EventCode::Accepted) return;
      Window inner(form);
      inner.run([&](const Event& event) {
        if (event.code != EventCode::Accepted) return;
        const std::string use = inner.control(event.control).use();
        if (use == "?Grande") {
          (void)(Decimal::fromText("99999999999.99") * Decimal(1000)).toField(13, 2);
          ++afterFault;  // Never reached: the fault stops the handling here.
        } else if (use == "?Cero") {
          (void)Decimal(1).divide(Decimal());
          ++afterFault;
        } else if (use == "?Cerrar") {
          ++closes;
          inner.close();
        }
      });
      outer.close();
    });
  });
  user.waitWindow("Exterior");
  user.press("?OK");
  user.waitWindow("Importes");
  user.type("?Loc:Nota", "escrito");
  const struct {
    const char* button;
    const char* cause;
  } cases[] = {
      {"Grande",
       "Un importe o un número calculado es demasiado grande para guardarse o mostrarse."},
      {"Cero", "Un cálculo dividió por cero."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    user.press(c.button);
    const MessageRequest told = user.message();
    EXPECT_EQ(told.text, std::string(c.cause) +
                             "|La operación no se realizó; los datos ingresados se conservan.");
    EXPECT_EQ(told.title, "Error");
    user.answer("Aceptar");
    EXPECT_EQ(user.waitWindow("Importes").caption, "Importes");
    EXPECT_EQ(user.value("?Loc:Nota"), "escrito");
    EXPECT_EQ(Runtime::openWindows().size(), 2u);
  }
  EXPECT_EQ(afterFault, 0);
  EXPECT_EQ(faults.threads(), (std::vector<int>{1, 1}));
  // The window still takes events and closes as it should.
  user.press("Cerrar");
  user.waitReturn();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(escapes.threads().empty());
  EXPECT_EQ(user.messages().size(), 2u);
}

// A wait for a task on a thread that ends without taking it ends with the
// thread, not at its timeout.
TEST(ThreadBoundary, AWaitOnAThreadThatEndsEndsWithIt) {
  std::atomic<bool> release{false};
  int number = Threads::start([&](const auto&) {
    while (!release)
      std::this_thread::sleep_for(1ms);
  });
  std::thread releaser([&] {
    std::this_thread::sleep_for(100ms);
    release = true;
  });
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Threads::runOn(number, [] {}, 2 * kExpectedWait));
  EXPECT_LT(std::chrono::steady_clock::now() - start, kExpectedWait) << "it did not wait out its timeout";
  releaser.join();
  EXPECT_TRUE(Threads::shutdown(kExpectedWait));
}

}  // namespace
}  // namespace kantova::runtime
