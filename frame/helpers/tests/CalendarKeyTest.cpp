#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "frame/helpers/CalendarKey.h"
#include "frame/helpers/tests/HelperTestSupport.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame {
namespace {

using runtime::ControlKind;
using runtime::Event;
using runtime::EventCode;
using runtime::ScriptedUser;

// Two date entries with their buttons, a date entry whose button the window
// lacks, and an entry that is not a date.
runtime::WindowDescription datesWindow() {
  return runtime::WindowDescription{
      .caption = "Fechas",
      .procedure = "Prueba:Fechas",
      .controls = {
          {.kind = ControlKind::Entry, .use = "?Desde"},
          {.kind = ControlKind::Button, .use = "?CalDesde"},
          {.kind = ControlKind::Entry, .use = "?Hasta"},
          {.kind = ControlKind::Button, .use = "?CalHasta"},
          {.kind = ControlKind::Entry, .use = "?Vence"},
          {.kind = ControlKind::Entry, .use = "?Nombre"},
          {.kind = ControlKind::Button, .use = "?Cerrar", .text = "&Cerrar"},
      }};
}

struct Row {
  const char* entry;
  const char* button;
  int field;  // what a form keeps beside them
};
const Row kRows[] = {{"?Desde", "?CalDesde", 1}, {"?Hasta", "?CalHasta", 2}, {"?Vence", "?CalVence", 3}};

int number(std::string_view use) { return testing::harnessWindow().control(use).number(); }

Event key(int control, int key) { return Event{.code = EventCode::AlertKey, .control = control, .key = key}; }

TEST(CalendarKey, F3OnADateEntryPressesItsOwnButtonAndNothingElseDoes) {
  ScriptedUser user;
  user.call([] { testing::runHarness(datesWindow(), {.navigation = false}); });
  user.waitWindow("Fechas");
  user.runOnHost([] {
    runtime::Window& w = testing::harnessWindow();
    struct Case {
      const char* what;
      Event event;
      int button;  // 0: nothing pressed
    };
    const std::vector<Case> cases = {
        {"first entry", key(number("?Desde"), CalendarKey), number("?CalDesde")},
        {"second entry", key(number("?Hasta"), CalendarKey), number("?CalHasta")},
        {"entry whose button is missing", key(number("?Vence"), CalendarKey), 0},
        {"entry that is no date", key(number("?Nombre"), CalendarKey), 0},
        {"window key", key(0, CalendarKey), 0},
        {"another key", key(number("?Desde"), runtime::keys::F1 + 3), 0},
        {"not an alert", Event{.code = EventCode::Accepted, .control = number("?Desde"), .key = CalendarKey}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pressCalendarButton(w, c.event, kRows), c.button != 0) << c.what;
    for (const Case& c : std::span(cases).first(5)) EXPECT_EQ(calendarButtonOf(w, c.event.control, kRows), c.button) << c.what;
  });
  user.press("?Cerrar");
}

TEST(CalendarKey, TheWindowHoldsF3OnlyWhileADateEntryIsSelected) {
  ScriptedUser user;
  user.call([] { testing::runHarness(datesWindow(), {.navigation = false}); });
  user.waitWindow("Fechas");
  user.runOnHost([] {
    runtime::Window& w = testing::harnessWindow();
    SelectedDateCalendar calendar;
    struct Step {
      const char* selected;  // nullptr: the date was taken
      int button;
    };
    const std::vector<Step> steps = {{"?Hasta", number("?CalHasta")},
                                     {"?Nombre", 0},
                                     {"?Desde", number("?CalDesde")},
                                     {nullptr, 0},
                                     {"?Vence", 0}};
    for (const Step& step : steps) {
      const std::string what = step.selected != nullptr ? step.selected : "taken";
      if (step.selected != nullptr)
        calendar.select(w, number(step.selected), kRows);
      else
        calendar.release(w);
      EXPECT_EQ(calendar.button(), step.button) << what;
      EXPECT_EQ(w.alerted(CalendarKey), step.button != 0) << what;
      EXPECT_EQ(calendar.press(w, key(0, CalendarKey)), step.button != 0) << what;
      EXPECT_FALSE(calendar.press(w, key(0, runtime::keys::F1))) << what;
    }
  });
  user.press("?Cerrar");
}

}  // namespace
}  // namespace kantova::frame
