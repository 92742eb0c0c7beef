#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {
namespace {

WindowDescription closeAllWindow(std::string caption) {
  return WindowDescription{
      .caption = std::move(caption),
      .controls = {{.kind = ControlKind::Button, .use = "?Abrir", .text = "Abrir"}}};
}

// Leaving the program asks each window as its close box does: a list on
// thread 1 with a form in front of it that asks before it loses its changes,
// and a bar docked at the frame's edge on a thread of its own, opened last.
// The form is asked first, the docked bar last; "No" stops there with every
// window open, "Si" closes them all.
TEST(CloseAll, TheWindowsAreAskedAsTheirCloseBoxesAskAndANoKeepsThemAll) {
  ScriptedUser user;
  std::vector<std::string> closed;
  user.call([&] {
    Window list(closeAllWindow("Lista"));
    list.run([&](const Event& event) {
      if (event.code != EventCode::Accepted) return;
      Window form(closeAllWindow("Ficha"));
      form.run([&](const Event& event) {
        if (event.code == EventCode::CloseWindow &&
            message("¿Salir sin guardar?", "Confirmación", MessageIcon::Question, "&Si|&No", 1) !=
                1)
          form.cancelClose();
      });
      closed.push_back("Ficha");
    });
    closed.push_back("Lista");
  });
  user.waitWindow("Lista");
  user.press("Abrir");
  user.waitWindow("Ficha");
  user.start([&] {
    Window bar(closeAllWindow("Barra"));
    bar.setDock(1);
    bar.run([](const Event&) {});
  });
  EXPECT_EQ(user.waitWindow("Barra").dock, 1);

  for (const char* answer : {"&No", "&Si"}) {
    SCOPED_TRACE(answer);
    auto left =
        std::async(std::launch::async, [] { return Runtime::askToCloseAll(kExpectedWait); });
    EXPECT_EQ(user.message().text, "¿Salir sin guardar?");
    user.answer(answer);
    ASSERT_EQ(left.wait_for(kExpectedWait), std::future_status::ready);
    const bool all = left.get();
    EXPECT_EQ(all, answer == std::string("&Si"));
    if (!all) {
      EXPECT_EQ(Runtime::openWindows().size(), 3u);
    }
  }
  user.waitReturn();
  EXPECT_EQ(closed, (std::vector<std::string>{"Ficha", "Lista"}));
  EXPECT_TRUE(Runtime::openWindows().empty());
  EXPECT_EQ(user.messages().size(), 2u);
}


// Two forms holding changes on threads of their own, each asking "save
// them?" on its close: "Si" keeps the form open only to save it (it posts its
// own Accepted, which closes it), so leaving goes on to the next form and
// ends once both are saved. A save the form refuses (a message, the form
// kept) stops there, every window left open; leaving again then ends.
TEST(CloseAll, AFormKeptOpenOnlyToSaveDoesNotStopTheLeaving) {
  ScriptedUser user;
  std::vector<std::string> saved;
  std::atomic<bool> refuseSave{true};
  auto form = [&](const std::string& caption) {
    Window window(closeAllWindow(caption));
    bool completed = false;
    window.run([&](const Event& event) {
      if (event.code == EventCode::CloseWindow) {
        if (!completed && message("¿Desea guardarlos?", "Confirmación", MessageIcon::Question, "&Si|&No", 1) == 1) {
          window.cancelClose();
          window.post(EventCode::Accepted);
        }
        return;
      }
      if (event.code != EventCode::Accepted) return;
      if (refuseSave) {
        message("No se pudo guardar.", "Error", MessageIcon::Exclamation, "&Aceptar", 1);
        return;
      }
      saved.push_back(caption);
      completed = true;
      window.close();
    });
  };
  user.call([&] { form("Ficha 19"); });
  user.waitWindow("Ficha 19");
  user.start([&] { form("Ficha 102"); });
  user.waitWindow("Ficha 102");

  auto left = std::async(std::launch::async, [] { return Runtime::askToCloseAll(kExpectedWait); });
  EXPECT_EQ(user.message().text, "¿Desea guardarlos?");
  user.answer("&Si");
  EXPECT_EQ(user.message().text, "No se pudo guardar.");
  ASSERT_EQ(left.wait_for(kExpectedWait), std::future_status::ready);
  EXPECT_FALSE(left.get());
  user.answer("&Aceptar");
  EXPECT_EQ(Runtime::openWindows().size(), 2u);

  refuseSave = false;
  left = std::async(std::launch::async, [] { return Runtime::askToCloseAll(kExpectedWait); });
  for (int form = 0; form < 2; ++form) {
    EXPECT_EQ(user.message().text, "¿Desea guardarlos?");
    user.answer("&Si");
  }
  ASSERT_EQ(left.wait_for(kExpectedWait), std::future_status::ready);
  EXPECT_TRUE(left.get());
  user.waitReturn();
  EXPECT_EQ(saved, (std::vector<std::string>{"Ficha 102", "Ficha 19"}));
  EXPECT_TRUE(Runtime::openWindows().empty());
}

}  // namespace
}  // namespace kantova::runtime
