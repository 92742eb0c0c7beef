// How the desktop front lays out a window whose description gives no
// positions: each case is a small window drawn by the front, checked for
// what a person would see on the screen (what shares a line, what lines up,
// that nothing overlaps and that the window fits the screen).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/FormLayout.h"
#include "platform/desktop/WindowView.h"

namespace kantova::desktop {
namespace {

using runtime::ControlKind;
using runtime::ControlSnapshot;

// Builds the part of a snapshot that the layout cases need. The one caption fills both text and
// label, and the parent default of 0 puts the control directly in the window. Anything without a
// parameter here, such as icon or choice, is set by the caller afterwards.
ControlSnapshot control(int number, ControlKind kind, std::string use, std::string caption = {},
                        int parent = 0, std::string picture = {}) {
  ControlSnapshot c;
  c.number = number;
  c.kind = kind;
  c.use = std::move(use);
  c.text = caption;
  c.label = caption;
  c.parent = parent;
  c.picture = std::move(picture);
  return c;
}

// A client's fields: prompt and entry, `count` times, in `parent`, numbered
// from `first`.
std::vector<ControlSnapshot> fields(int first, int count, int parent) {
  // Each pair takes two numbers: with first 100 and count 40, field 0 is prompt 100 and entry 101,
  // and field 39 is prompt 178 and entry 179. The prompts have an empty use, so only their entries
  // can be looked up by name.
  std::vector<ControlSnapshot> made;
  for (int i = 0; i < count; ++i) {
    made.push_back(control(first + 2 * i, ControlKind::Prompt, "", "Campo " + std::to_string(i) + ":", parent));
    made.push_back(control(first + 2 * i + 1, ControlKind::Entry, "?CAMPO" + std::to_string(i), "", parent, "@s20"));
  }
  return made;
}

// Wraps controls in a sheet with one tab. The sheet takes number 1 and the tab number 2, so the
// controls passed in must have 2 as their parent and start above it.
std::vector<ControlSnapshot> inTab(std::vector<ControlSnapshot> inside) {
  std::vector<ControlSnapshot> all{control(1, ControlKind::Sheet, "?HOJA"),
                                   control(2, ControlKind::Tab, "?TAB1", "Datos", 1)};
  all.front().choice = 1;
  all[1].choice = 1;
  all.insert(all.end(), inside.begin(), inside.end());
  return all;
}

class FormLayoutTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these must
    // be static rather than locals of this call.
    static int argc = 1;
    static char name[] = "test_desktop_controls";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so one that already exists is reused.
    if (!QApplication::instance())
      new QApplication(argc, argv);
  }

  // Draws the window as the front opens it, at its preferred size.
  std::unique_ptr<WindowView> open(std::vector<ControlSnapshot> controls) {
    auto snapshot = std::make_shared<runtime::WindowSnapshot>();
    snapshot->id = 9100;
    snapshot->caption = "Ficha";
    snapshot->procedure = "Prueba:Ficha";
    snapshot->controls = std::move(controls);
    auto view = std::make_unique<WindowView>(actions_, snapshot);
    // The window has to be shown for the checks to work: isVisible() on a scroll bar is true only
    // when its ancestors are shown too.
    view->show();
    view->resize(view->sizeHint());
    // Layout and resize work arrives as posted events, and handling one can post another, so
    // several rounds are run before any geometry is read.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return view;
  }

  // Lives in the fixture, so it outlasts the views, which are locals of the test body.
  ActionQueue actions_;
};

// Where a control's widget sits in its window.
QRect at(const WindowView& view, const std::string& use) {
  // An unknown use, or a control without a widget, gives a null rectangle (left and top 0, right
  // and bottom -1) and no failure of its own.
  const auto* c = view.snapshot().find(use);
  QWidget* widget = c ? view.widgetOf(c->number) : nullptr;
  if (!widget)
    return {};
  // A widget's own position is relative to its parent. Mapping it to the window makes controls
  // inside tabs or groups comparable with those outside.
  return QRect(widget->mapTo(&view, QPoint(0, 0)), widget->size());
}

bool sameLine(const QRect& a, const QRect& b) {
  // Centres are compared because controls on one line can differ in height. A prompt at top 10, 20
  // high, has its centre at 19; an entry at top 8, 26 high, at 20: one line, though their tops
  // differ by 2.
  return std::abs(a.center().y() - b.center().y()) <= 3;
}

// Visible controls that are not containers must not overlap one another.
void expectNoOverlaps(const WindowView& view) {
  std::vector<std::pair<std::string, QRect>> seen;
  for (const auto& c : view.snapshot().controls) {
    // A container's rectangle encloses its children, so comparing it with them would always report
    // an overlap.
    if (c.kind == ControlKind::Sheet || c.kind == ControlKind::Tab || c.kind == ControlKind::Group ||
        c.kind == ControlKind::Option || c.kind == ControlKind::Panel)
      continue;
    QWidget* widget = view.widgetOf(c.number);
    // Leaves out what is hidden within the window, but a control merely scrolled out of view still
    // counts.
    if (!widget || !widget->isVisibleTo(&view))
      continue;
    const QRect r(widget->mapTo(&view, QPoint(0, 0)), widget->size());
    // Comparing before adding checks each pair once and no control with itself. Widgets that only
    // touch pass: one at left 0, 100 wide, covers 0 to 99 and does not intersect its neighbour at
    // 100.
    for (const auto& [other, rect] : seen)
      EXPECT_FALSE(r.intersects(rect)) << c.use << " overlaps " << other;
    seen.emplace_back(c.use.empty() ? "#" + std::to_string(c.number) : c.use, r);
  }
}

struct LayoutCase {
  const char* name;
  std::vector<ControlSnapshot> controls;
  std::function<void(const WindowView&)> check;
};

TEST_F(FormLayoutTest, WindowsWithoutPositionsAreLaidOutAsForms) {
  // The checks fetch some widgets by number (13, 22 and 23), so these numbers and those in the
  // checks must change together.
  ControlSnapshot lookupButton = control(13, ControlKind::Button, "?CALLLOOKUP:2");
  ControlSnapshot calendar = control(22, ControlKind::Button, "?CALENDARIO");
  calendar.icon = "Calendar.ico";
  ControlSnapshot agenda = control(23, ControlKind::Button, "?RANGO");
  agenda.icon = "agenda.ico";
  ControlSnapshot across = control(41, ControlKind::Option, "?LOC:ACTIVOS");
  const std::vector<LayoutCase> cases = {
      {"prompts and entries",
       {control(1, ControlKind::Prompt, "?P1", "Nombre:"), control(2, ControlKind::Entry, "?NOMBRE", "", 0, "@s30"),
        control(3, ControlKind::Prompt, "?P2", "Fecha de nacimiento:"),
        control(4, ControlKind::Entry, "?NAC", "", 0, "@d6")},
       [](const WindowView& v) {
         EXPECT_TRUE(sameLine(at(v, "?P1"), at(v, "?NOMBRE")));
         EXPECT_TRUE(sameLine(at(v, "?P2"), at(v, "?NAC")));
         EXPECT_GT(at(v, "?NAC").top(), at(v, "?NOMBRE").bottom());
         EXPECT_EQ(at(v, "?P1").left(), at(v, "?P2").left());
         EXPECT_EQ(at(v, "?NOMBRE").left(), at(v, "?NAC").left()) << "the entries of a column line up";
         // Compared with the longer of the two prompts: the entry column has to clear the widest
         // prompt, even on the line of a short one.
         EXPECT_GT(at(v, "?NOMBRE").left(), at(v, "?P2").right());
       }},
      {"code, picker button and description",
       {control(11, ControlKind::Prompt, "?P", "País:"), control(12, ControlKind::Entry, "?CLI:ID_PAIS", "", 0, "@s10"),
        lookupButton, control(14, ControlKind::String, "?PAI:DESCRIPCION")},
       [](const WindowView& v) {
         const QRect code = at(v, "?CLI:ID_PAIS"), button = at(v, "?CALLLOOKUP:2"),
                     shown = at(v, "?PAI:DESCRIPCION");
         EXPECT_TRUE(sameLine(code, button));
         EXPECT_TRUE(sameLine(code, shown));
         EXPECT_LT(code.right(), button.left());
         EXPECT_LT(button.right(), shown.left());
         // Measured against the button's own height, so the limit holds for any font size: a
         // button 24 high may be up to 48 wide.
         EXPECT_LE(button.width(), 2 * button.height()) << "the picker button is small";
         EXPECT_LE(shown.height(), 2 * code.height()) << "the description is one line";
         auto* widget = qobject_cast<QPushButton*>(v.widgetOf(13));
         // A failed ASSERT leaves only this lambda; the overlap and size checks in the loop below
         // still run.
         ASSERT_NE(widget, nullptr);
         EXPECT_TRUE(!widget->icon().isNull() || widget->text() == QStringLiteral("…"));
         // The snapshot gives this button no caption, so the tooltip comes from the prompt of the
         // entry beside it, "País:" without its colon.
         EXPECT_EQ(widget->toolTip(), QStringLiteral("Elegir País"));
       }},
      {"date and its calendar",
       {control(21, ControlKind::Entry, "?FECHA", "", 0, "@d6"), calendar, agenda},
       [](const WindowView& v) {
         const QRect date = at(v, "?FECHA"), button = at(v, "?CALENDARIO");
         EXPECT_TRUE(sameLine(date, button));
         EXPECT_GE(button.left(), date.right());
         // right() is the last pixel inside the rectangle, so adjoining widgets differ by 1, not
         // 0. A date ending at 99 and a button starting at 111 differ by 12 and pass, with 11 free
         // pixels between them.
         EXPECT_LE(button.left() - date.right(), 12) << "the calendar stands beside its date";
         EXPECT_LE(button.width(), 2 * button.height());
         for (int number : {22, 23}) {
           auto* widget = qobject_cast<QPushButton*>(v.widgetOf(number));
           ASSERT_NE(widget, nullptr);
           // The icon's file name must not appear as the button's text, in whatever case it is
           // written.
           EXPECT_FALSE(widget->text().contains("agenda", Qt::CaseInsensitive));
           EXPECT_FALSE(widget->text().contains("calendar", Qt::CaseInsensitive));
         }
       }},
      {"checks that switch criteria",
       {control(31, ControlKind::Check, "?LOC:MARCAR_CP"), control(32, ControlKind::Prompt, "?PROMPT:CP", "Cp:"),
        control(33, ControlKind::Entry, "?LOC:CP", "", 0, "@s10"),
        control(34, ControlKind::Check, "?LOC:MARCAR_EDAD"),
        control(35, ControlKind::Prompt, "?PROMPT:EDAD_DESDE", "Desde Edad:"),
        control(36, ControlKind::Entry, "?LOC:EDAD_DESDE", "", 0, "@n3"),
        control(37, ControlKind::Prompt, "?PROMPT:EDAD_HASTA", "Hasta Edad:"),
        control(38, ControlKind::Entry, "?LOC:EDAD_HASTA", "", 0, "@n3"),
        control(39, ControlKind::Check, "?LOC:EMAIL", "Con \"E-mail\" cargado")},
       [](const WindowView& v) {
         EXPECT_TRUE(sameLine(at(v, "?LOC:MARCAR_CP"), at(v, "?LOC:CP")));
         // Both age prompts and their entries share the line of the check before them, so the
         // range reads as one criterion.
         EXPECT_TRUE(sameLine(at(v, "?LOC:MARCAR_EDAD"), at(v, "?LOC:EDAD_HASTA")));
         EXPECT_LT(at(v, "?LOC:EDAD_DESDE").right(), at(v, "?PROMPT:EDAD_HASTA").left());
         EXPECT_GT(at(v, "?LOC:MARCAR_EDAD").top(), at(v, "?LOC:MARCAR_CP").bottom());
         EXPECT_EQ(at(v, "?LOC:MARCAR_CP").left(), at(v, "?LOC:MARCAR_EDAD").left());
         EXPECT_EQ(at(v, "?PROMPT:CP").left(), at(v, "?PROMPT:EDAD_DESDE").left());
         // Unlike the two checks without a caption, this one has its own text and no field after
         // it, so it goes on a line below.
         EXPECT_GT(at(v, "?LOC:EMAIL").top(), at(v, "?LOC:EDAD_DESDE").bottom());
       }},
      {"a short option group across",
       {control(40, ControlKind::Prompt, "?PROMPT:ACTIVOS", "Activos:"), across,
        control(42, ControlKind::Radio, "?LOC:ACTIVOS:RADIO1", "Todos", 41),
        control(43, ControlKind::Radio, "?LOC:ACTIVOS:RADIO2", "Activos", 41),
        control(44, ControlKind::Radio, "?LOC:ACTIVOS:RADIO3", "No Activos", 41)},
       [](const WindowView& v) {
         EXPECT_TRUE(sameLine(at(v, "?LOC:ACTIVOS:RADIO1"), at(v, "?LOC:ACTIVOS:RADIO3")));
         EXPECT_LT(at(v, "?LOC:ACTIVOS:RADIO1").right(), at(v, "?LOC:ACTIVOS:RADIO2").left());
         EXPECT_LT(at(v, "?LOC:ACTIVOS:RADIO2").right(), at(v, "?LOC:ACTIVOS:RADIO3").left());
         EXPECT_LT(at(v, "?PROMPT:ACTIVOS").right(), at(v, "?LOC:ACTIVOS:RADIO1").left());
       }},
      {"a tab of many fields in columns", inTab(fields(100, 40, 2)),
       [](const WindowView& v) {
         EXPECT_GT(at(v, "?CAMPO39").left(), at(v, "?CAMPO0").right()) << "the last field is in a later column";
         // Field 1 lines up under field 0, which shows that a column is filled downwards before
         // the next one starts.
         EXPECT_EQ(at(v, "?CAMPO1").left(), at(v, "?CAMPO0").left());
         bool scrolls = false;
         // A plain text edit is itself a scroll area, so its own bar is not taken as a sign that
         // the form scrolls.
         for (auto* area : v.findChildren<QAbstractScrollArea*>())
           if (area->verticalScrollBar()->isVisible() && !area->inherits("QPlainTextEdit"))
             scrolls = true;
         EXPECT_FALSE(scrolls) << "columns hold what one column could not";
       }},
      {"a tab too tall even in columns scrolls", inTab(fields(100, 200, 2)),
       [](const WindowView& v) {
         bool scrolls = false;
         for (auto* area : v.findChildren<QAbstractScrollArea*>())
           if (area->verticalScrollBar()->isVisible())
             scrolls = true;
         EXPECT_TRUE(scrolls);
         // Scrolling does not replace the columns: the last field must still stand to the right of
         // the first.
         EXPECT_GT(at(v, "?CAMPO199").left(), at(v, "?CAMPO0").right());
       }},
      {"a window too tall scrolls its body", fields(100, 300, 0),
       [](const WindowView& v) {
         bool scrolls = false;
         for (auto* area : v.findChildren<QAbstractScrollArea*>())
           if (area->verticalScrollBar()->isVisible())
             scrolls = true;
         EXPECT_TRUE(scrolls);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new view for each case, destroyed at the end of its turn, so control numbers need to be
    // unique only within one case.
    auto view = open(c.controls);
    c.check(*view);
    expectNoOverlaps(*view);
    // The view was resized to its own size hint, so this tests the size the form asks for. width()
    // and height() leave out the window's frame.
    const QSize bound = formBound();
    EXPECT_LE(view->width(), bound.width());
    EXPECT_LE(view->height(), bound.height());
  }
}

}  // namespace
}  // namespace kantova::desktop
