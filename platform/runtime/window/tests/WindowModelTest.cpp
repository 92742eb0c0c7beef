/*
 * Checks the window model from three sides: what a procedure sees through Window and Control, what
 * a driver is told through snapshots and the transcript, and how the window catalogue keeps
 * descriptions. Many cases open a Window straight in the test body and read it back without
 * running a loop. Those that need a person's input reach the WindowImpl behind the window, feed it
 * keys, clicks and typing, and drain its event queue up to a marker. The field resolver and the
 * catalogue outlive a single test, so tests clear the one and guard additions to the other.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/detail/ThreadState.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::runtime {
namespace {

// The control layout of the phone-type picker: a list, a choose button, a
// sheet whose two tabs show the same field, and a close button.
WindowDescription pickerWindow() {
  // Numbers are given depth first: list 1, button 2, sheet 3, then a tab followed by its children
  // before the next tab, which puts the tabs at 4, 7 and 10 and Cancelar at 12. Tests further down
  // use these numbers directly, so a control added here shifts them.
  return WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA001",
      .name = "P35$QUICKWINDOW",
      .caption = "Elegir tipo telefono",
      .controls = {
          {.kind = ControlKind::List, .use = "?BROWSE:1",
           .format = "49C(2)|_M~Cód.~@s10@80L(2)|_M~Descripcion~C@s50@"},
          {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir"},
          {.kind = ControlKind::Sheet, .use = "?CURRENTTAB",
           .children = {
               {.kind = ControlKind::Tab, .text = "Por Descripción",
                .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                             {.kind = ControlKind::Entry, .use = "?TTEL:DESCRIPCION",
                              .picture = "@s50"}}},
               {.kind = ControlKind::Tab, .text = "(+)",
                .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                             {.kind = ControlKind::Entry, .use = "?TTEL:DESCRIPCION",
                              .picture = "@s50"}}},
               {.kind = ControlKind::Tab, .text = "Por Código",
                .children = {{.kind = ControlKind::Entry, .use = "?TTEL:ID_TIPO_TEL",
                              .tip = "Nro Tipo Telefono"}}},
           }},
          {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Cancelar"},
      }};
}

TEST(WindowModel, NumbersControlsInOrderAndNamesSecondUses) {
  Window window(pickerWindow());
  struct Expected {
    int number;
    ControlKind kind;
    const char* use;
    const char* field;
  };
  // Control 9 repeats the use of control 6: its use-name gains ":2" to stay unique, while its
  // field stays the same, so both reach one variable. The list, sheet and buttons have a use-name
  // but an empty field.
  const Expected expected[] = {
      {1, ControlKind::List, "?BROWSE:1", ""},
      {2, ControlKind::Button, "?2:ELEGIR", ""},
      {3, ControlKind::Sheet, "?CURRENTTAB", ""},
      {4, ControlKind::Tab, "", ""},
      {5, ControlKind::Prompt, "", ""},
      {6, ControlKind::Entry, "?TTEL:DESCRIPCION", "TTEL:DESCRIPCION"},
      {7, ControlKind::Tab, "", ""},
      {8, ControlKind::Prompt, "", ""},
      {9, ControlKind::Entry, "?TTEL:DESCRIPCION:2", "TTEL:DESCRIPCION"},
      {10, ControlKind::Tab, "", ""},
      {11, ControlKind::Entry, "?TTEL:ID_TIPO_TEL", "TTEL:ID_TIPO_TEL"},
      {12, ControlKind::Button, "?CLOSE", ""},
  };
  EXPECT_EQ(window.firstControl(), 1);
  EXPECT_EQ(window.lastControl(), 12);
  for (const auto& e : expected) {
    const Control& control = window.control(e.number);
    EXPECT_EQ(control.kind(), e.kind) << e.number;
    EXPECT_EQ(control.use(), e.use) << e.number;
    EXPECT_EQ(control.field(), e.field) << e.number;
  }
  EXPECT_EQ(window.control("?ttel:descripcion:2").number(), 9) << "use-names ignore case";
  // The "&" that marks the shortcut letter in the description is no part of the caption read back.
  EXPECT_EQ(window.control("?2:Elegir").caption(), "Elegir");
  EXPECT_EQ(window.control(11).tip(), "Nro Tipo Telefono");
  EXPECT_THROW(window.control("?NADA"), std::out_of_range);
}

// A description names its controls' numbers as the window will give them,
// inside tabs and after an explicitly numbered control as well.
TEST(WindowModel, ADescriptionKnowsTheNumbersItsWindowGives) {
  WindowDescription description = pickerWindow();
  // The extra button goes between control 2 and the sheet. Its explicit 40 moves the count on: the
  // sheet becomes 41, its tabs and their contents 42 to 49, and ?CLOSE 50, as the last check below
  // expects.
  description.controls.insert(description.controls.begin() + 2,
                              {.kind = ControlKind::Button, .use = "?FIJO", .number = 40});
  Window window(description);
  struct Case {
    const char* use;
    int occurrence;
    const char* inWindow;  // the use-name the window gives it; nullptr: none
  };
  const Case cases[] = {
      {"?BROWSE:1", 1, "?BROWSE:1"},
      {"?FIJO", 1, "?FIJO"},
      {"?CURRENTTAB", 1, "?CURRENTTAB"},
      {"?TTEL:DESCRIPCION", 1, "?TTEL:DESCRIPCION"},
      {"?TTEL:DESCRIPCION", 2, "?TTEL:DESCRIPCION:2"},
      {"?TTEL:ID_TIPO_TEL", 1, "?TTEL:ID_TIPO_TEL"},
      {"?CLOSE", 1, "?CLOSE"},
      {"?TTEL:DESCRIPCION", 3, nullptr},
      {"?CLOSE", 0, nullptr},
      {"?NADA", 1, nullptr},
  };
  // The window itself serves as the reference, so the two ways of numbering cannot drift apart
  // unnoticed. Occurrences count from 1; occurrence 0, a third use of a field used twice and an
  // unknown name are all answered with 0.
  for (const Case& c : cases)
    EXPECT_EQ(controlNumberOf(description, c.use, c.occurrence),
              c.inWindow != nullptr ? window.control(c.inWindow).number() : 0)
        << c.use << " " << c.occurrence;
  EXPECT_EQ(controlNumberOf(description, "?FIJO"), 40);
  EXPECT_EQ(controlNumberOf(description, "?CLOSE"), 50);
}

TEST(WindowModel, OnlyTheChosenTabShowsItsControls) {
  Window window(pickerWindow());
  // No tab has been chosen yet and the first one counts as chosen, so control 6 on it shows and
  // control 9 on the second does not.
  EXPECT_TRUE(window.visible(6));
  EXPECT_FALSE(window.visible(9));
  EXPECT_TRUE(window.visible(7)) << "a tab's own header stays visible";
  window.control("?CURRENTTAB").setChoice(2);
  EXPECT_FALSE(window.visible(6));
  EXPECT_TRUE(window.visible(9));
  window.control("?CURRENTTAB").setHidden(true);
  EXPECT_FALSE(window.visible(9)) << "a hidden sheet hides what it holds";
  // Control 11 lies inside the sheet and 12 beside it, so disabling the sheet must reach the first
  // and spare the second.
  window.control(3).setDisabled(true);
  EXPECT_FALSE(window.enabled(11));
  EXPECT_TRUE(window.enabled(12));
}

TEST(WindowModel, BindingsDisplayThroughPicturesAndUpdateBack) {
  long long amount = 1250;
  std::string name = "Ana";
  std::string active = "S";
  WindowDescription description{
      .caption = "Pictures",
      .controls = {
          {.kind = ControlKind::Entry, .use = "?Loc:Importe", .picture = "@n10.2"},
          {.kind = ControlKind::Entry, .use = "?Loc:Nombre", .picture = "@s10"},
          {.kind = ControlKind::Check, .use = "?Loc:Activo", .text = "Activo", .trueValue = "S",
           .falseValue = "N"},
          {.kind = ControlKind::String, .text = "Etiqueta"},
      }};
  Window window(description);
  // From here the variables and the controls are linked by reference: the later writes to amount,
  // name and active are what display() picks up, so these locals must live as long as the window
  // uses them.
  bindControl(window, "?Loc:Importe", bindNumber(amount));
  bindControl(window, "Loc:Nombre", bindText(name));  // By field name, without "?".
  bindControl(window, "?Loc:Activo", bindText(active));
  // The picture fixes the width: 1250 under "@n10.2" is the eight characters "1,250.00" with two
  // blanks before it, and "Ana" under "@s10" gets seven blanks after it. The check shows "1"
  // because the variable equals its trueValue "S".
  EXPECT_EQ(window.control(1).contents(), "  1,250.00");
  EXPECT_EQ(window.control(2).contents(), "Ana       ");
  EXPECT_EQ(window.control(3).contents(), "1");

  // Contents typed into a control reach the variables through update(); the opposite direction,
  // below, goes through display(). The padding of the picture does not come back: name is plain
  // "Luis".
  window.control(1).setContents("77");
  window.control(2).setContents("Luis");
  window.update();
  EXPECT_EQ(amount, 77);
  EXPECT_EQ(name, "Luis");

  active = "N";
  name = "Eva";
  window.display();
  EXPECT_EQ(window.control(3).contents(), "0");
  EXPECT_EQ(window.control(2).contents(), "Eva       ");
  EXPECT_THROW(bindControl(window, "?Loc:Nada", bindText(name)), std::out_of_range);
}

TEST(WindowModel, FieldsResolveThroughTheDataLayerWhenTheWindowOpens) {
  std::string description = "Celular";
  // The resolver is set for the whole runtime, not for one window, and captures a local of this
  // test by reference. It must be in place before the window is built, because that is when fields
  // are looked up.
  Runtime::setFieldResolver([&](std::string_view field) -> std::shared_ptr<Binding> {
    if (field == "TTEL:DESCRIPCION")
      return bindText(description);
    // A null answer is allowed and means the field is unknown here: the entry opens without a
    // binding, as control 11 shows.
    return nullptr;
  });
  {
    Window window(pickerWindow());
    // "@s50" pads the text to its full width, so the comparison takes just the seven letters of
    // "Celular".
    EXPECT_EQ(window.control(6).contents().substr(0, 7), "Celular");
    EXPECT_EQ(window.control(9).contents().substr(0, 7), "Celular") << "both uses show the field";
    EXPECT_EQ(window.control(11).binding(), nullptr);
  }
  // Cleared after the inner block has closed the window, since a later test's window would
  // otherwise call a lambda whose captured string is gone.
  Runtime::setFieldResolver(nullptr);
}

TEST(WindowModel, IncompleteNamesTheFirstRequiredEntryLeftEmpty) {
  WindowDescription description{
      .caption = "Requeridos",
      .controls = {{.kind = ControlKind::Entry, .use = "?Nombre", .required = true},
                   {.kind = ControlKind::Entry, .use = "?Importe", .picture = "@n10.2",
                    .required = true},
                   {.kind = ControlKind::Entry, .use = "?Oculto", .hidden = true, .required = true}}};
  Window window(description);
  // The answer is a control number, counted in the order of the description, and 0 when nothing is
  // missing. Both shown entries start out empty, so the first of them is named; once it is filled,
  // the second is.
  EXPECT_EQ(window.incomplete(), 1);
  window.control("?Nombre").setContents("Ana");
  EXPECT_EQ(window.incomplete(), 2) << "a required number may not be zero";
  window.control("?Importe").setContents("3.50");
  EXPECT_EQ(window.incomplete(), 0) << "hidden entries are not asked for";
}

// The completion check asks every tab, not only the one in front, and a
// number or numeric code of 0 is as missing as a blank one.
TEST(WindowModel, IncompleteAsksEveryTabAndTakesZeroAsMissing) {
  // A fresh description comes from each call, with no entry marked as required. The loop marks
  // exactly one, so an answer other than 0 can come from that entry alone.
  const auto window = [] {
    return WindowDescription{
        .caption = "Requeridos en pestañas",
        .controls = {
            {.kind = ControlKind::Sheet,
             .use = "?HOJA",
             .children = {{.kind = ControlKind::Tab,
                           .text = "Uno",
                           .children = {{.kind = ControlKind::Entry, .use = "?Texto", .picture = "@s3"}}},
                          {.kind = ControlKind::Tab,
                           .text = "Dos",
                           .children = {{.kind = ControlKind::Entry, .use = "?Numero", .picture = "@n5"},
                                        {.kind = ControlKind::Entry, .use = "?Fecha", .picture = "@d6"}}},
                          {.kind = ControlKind::Tab,
                           .use = "?TABOCULTA",
                           .text = "Oculta",
                           .children = {{.kind = ControlKind::Entry, .use = "?EnOculta", .picture = "@s3"}}},
                          {.kind = ControlKind::Tab,
                           .text = "Tres",
                           .children = {{.kind = ControlKind::Group,
                                         .use = "?GRUPO",
                                         .children = {{.kind = ControlKind::Entry, .use = "?EnGrupo"}}},
                                        {.kind = ControlKind::Entry, .use = "?Campo"}}}}}}};
  };
  struct Case {
    const char* what;
    const char* required;  // the one entry marked required
    const char* shows;     // what it shows
    bool missing;
    // Optional step for cases that change the window first. The lambdas in the table capture
    // nothing, which is what lets them convert to a plain function pointer; one that needed a
    // capture would not compile here.
    void (*prepare)(Window&) = nullptr;
  };
  // The same "0" is judged by picture: under "@s3" it is a code and counts as given, under "@n5"
  // it is missing. ?Campo has no picture of its own, so its cases adopt a numeric one first, and
  // then 0 is missing while 12 is not. Entries the window hides or disables through a tab or group
  // are not asked for.
  const Case cases[] = {
      {"blank text on the tab in front", "?Texto", "", true},
      {"a text code \"0\" is a code", "?Texto", "0", false},
      {"blank number on a tab behind", "?Numero", "", true},
      {"a number 0 on a tab behind", "?Numero", "0", true},
      {"a number other than 0", "?Numero", "7", false},
      {"a date not given", "?Fecha", "", true},
      {"a number taking its field's picture, at 0", "?Campo", "0", true,
       [](Window& w) { w.control("?Campo").adoptFieldPicture("@n_5"); }},
      {"a number taking its field's picture, given", "?Campo", "12", false,
       [](Window& w) { w.control("?Campo").adoptFieldPicture("@n_5"); }},
      {"a tab the window hides", "?EnOculta", "", false,
       [](Window& w) { w.control("?TABOCULTA").setHidden(true); }},
      {"a group the window disables", "?EnGrupo", "", false,
       [](Window& w) { w.control("?GRUPO").setDisabled(true); }},
      {"a group the window hides", "?EnGrupo", "", false,
       [](Window& w) { w.control("?GRUPO").setHidden(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w(window());
    // Runs before the contents are set, so that an adopted picture already applies to the text the
    // entry is given.
    if (c.prepare)
      c.prepare(w);
    Control& entry = w.control(c.required);
    entry.setRequired(true);
    entry.setContents(c.shows);
    EXPECT_EQ(w.incomplete(), c.missing ? entry.number() : 0);
  }
}

// The missing entry gets the focus with its tab in front, nested tabs too.
TEST(WindowModel, SelectingAnEntryBehindATabBringsEveryTabHoldingItToTheFront) {
  // ?Hondo sits two sheets deep, on the second tab of each. Since both sheets start on their first
  // tab, reaching it needs two choices changed, which a fix of the innermost sheet alone would
  // miss.
  WindowDescription description{
      .caption = "Pestañas anidadas",
      .controls = {{.kind = ControlKind::Sheet,
                    .use = "?AFUERA",
                    .children = {{.kind = ControlKind::Tab, .text = "A",
                                  .children = {{.kind = ControlKind::Entry, .use = "?Primero"}}},
                                 {.kind = ControlKind::Tab,
                                  .text = "B",
                                  .children = {{.kind = ControlKind::Sheet,
                                                .use = "?ADENTRO",
                                                .children = {{.kind = ControlKind::Tab, .text = "B1"},
                                                             {.kind = ControlKind::Tab,
                                                              .text = "B2",
                                                              .children = {{.kind = ControlKind::Entry,
                                                                            .use = "?Hondo"}}}}}}}}}}};
  Window window(description);
  const int deep = window.control("?Hondo").number();
  // The two questions differ: visible() looks at which tab is in front, while present() is also
  // true for a control that merely waits behind another tab.
  EXPECT_FALSE(window.visible(deep));
  EXPECT_TRUE(window.present(deep));
  // Selecting must change every sheet on the way out to the window; had ?AFUERA stayed on its
  // first tab, the entry would hold the focus without being seen.
  window.select(deep);
  EXPECT_EQ(window.focus(), deep);
  EXPECT_EQ(window.control("?AFUERA").choice(), 2);
  EXPECT_EQ(window.control("?ADENTRO").choice(), 2);
  EXPECT_TRUE(window.visible(deep));
}

TEST(WindowModel, AnOptionShowsTheRadioOfItsValue) {
  std::string kind = "J";
  WindowDescription description{
      .caption = "Persona",
      .controls = {{.kind = ControlKind::Option, .use = "?CLI:Tipo_Persona",
                    .children = {{.kind = ControlKind::Radio, .text = "Física", .value = "F"},
                                 {.kind = ControlKind::Radio, .text = "Jurídica", .value = "J"}}}}};
  Window window(description);
  bindControl(window, "?CLI:Tipo_Persona", bindText(kind));
  // The choice is the position, from 1, of the radio whose value equals the variable: "J" belongs
  // to the second radio. After the variable changes to "F", display() is needed before the choice
  // reads 1.
  EXPECT_EQ(window.control(1).choice(), 2);
  kind = "F";
  window.display();
  EXPECT_EQ(window.control(1).choice(), 1);
}

TEST(WindowModel, ControlsComeAndGoWhileTheWindowRuns) {
  Window window(pickerWindow());
  // The picker ends at 12, so a control created without a number gets 13. One with an explicit
  // number keeps it, even a negative one, and then becomes the first control.
  Control& marker = window.create({.kind = ControlKind::String, .use = "?Marker", .text = "?TTEL:X"});
  EXPECT_EQ(marker.number(), 13);
  Control& negative = window.create({.kind = ControlKind::MenuItem, .use = "?Menu", .number = -5});
  EXPECT_EQ(negative.number(), -5);
  EXPECT_EQ(window.firstControl(), -5) << "frame controls of thread 1 count from below";
  // Destroying a container takes its contents along: the sheet is 3, and its tabs, prompts and
  // entries are 4 to 11. The second use-name of the shared field has to vanish from the lookup by
  // name as well.
  window.destroy(3);  // The sheet and everything on it.
  for (int gone = 3; gone <= 11; ++gone)
    EXPECT_EQ(window.find(gone), nullptr) << gone;
  EXPECT_EQ(window.find("?TTEL:DESCRIPCION:2"), nullptr);
  EXPECT_NE(window.find("?CLOSE"), nullptr);
  // Number 12 still belongs to ?CLOSE, and an explicit number already in use is refused rather
  // than replaced.
  EXPECT_THROW(window.create({.kind = ControlKind::String, .number = 12}), std::invalid_argument);
}

TEST(WindowModel, AListShowsItsQueueThroughItsFormat) {
  Queue rows({{"Tag", QueueFieldKind::Text, 1},
              {"Icono", QueueFieldKind::Number, 0},
              {"Codigo", QueueFieldKind::Number, 0},
              {"Descripcion", QueueFieldKind::Text, 50}});
  auto add = [&](const char* tag, int icon, int code, const char* description) {
    // Queue positions given as std::size_t count from 0, while rows, columns and columnField() of
    // the list below count from 1. So the code at position 2 here is field 3 there.
    rows.assign(std::size_t{0}, Value(tag));
    rows.assign(std::size_t{1}, Value(icon));
    rows.assign(std::size_t{2}, Value(code));
    rows.assign(std::size_t{3}, Value(description));
    rows.add();
  };
  add("*", 1, 7, "Norte");
  add("", 2, 12, "Sur");
  // The tag column carries an icon, so its icon number is the next field and
  // the code column reads the third.
  WindowDescription description{.caption = "Zonas",
                  .controls = {{.kind = ControlKind::List, .use = "?List",
                                .format = "11L(2)|I~M~@s1@30R(2)|~Código~@n_5@80L(2)~Zona~@s50@"}}};
  Window window(description);
  bindRows(window, "?List", rows);
  const Control& list = window.control("?List");
  EXPECT_EQ(list.rowCount(), 2);
  EXPECT_EQ(list.columnField(2), 3);
  EXPECT_EQ(list.cell(1, 1), "*");
  EXPECT_EQ(list.cellIcon(1, 1), 1);
  EXPECT_EQ(list.cellIcon(2, 1), 2);
  // Row 2, column 2 holds the number 12; the cell gives it as plain "12", without blanks to fill
  // the five places of "@n_5".
  EXPECT_EQ(list.cell(2, 2), "12");
  EXPECT_EQ(list.cell(2, 3), "Sur");
  EXPECT_EQ(list.cell(3, 1), "") << "outside the queue";
  // Added after the rows were bound and with no display() in between; the count must still go from
  // 2 to 3.
  add("", 2, 30, "Este");
  EXPECT_EQ(list.rowCount(), 3) << "the list reads the queue itself";
}

TEST(WindowModel, ABadPictureOrFormatStopsTheWindowFromOpening) {
  // Pictures and formats are checked while the window is being built, so the error surfaces from
  // the constructor and not when the control is first drawn. The list format below fails because
  // its parenthesis is never closed.
  EXPECT_THROW(Window(WindowDescription{.controls = {{.kind = ControlKind::Entry, .picture = "@q9"}}}),
               std::invalid_argument);
  EXPECT_THROW(Window(WindowDescription{.controls = {{.kind = ControlKind::List, .format = "49C(2"}}}),
               std::invalid_argument);
  // A window that opens ties the calling thread to the runtime. When the constructor throws, no
  // destructor of Window runs, so the constructor must undo that tie itself; 0 shows that it did.
  EXPECT_EQ(Threads::current(), 0) << "a window that failed to open leaves no thread behind";
}

}  // namespace
}  // namespace kantova::runtime

namespace kantova::runtime {
namespace {

TEST(WindowCatalog, FindsDescriptionsByResourceKeyAndNameTogether) {
  // Static because the catalogue hands back the address of the very object it was given, as the
  // comparisons with &first and &second show. A local that ended with the test would leave it
  // pointing at nothing.
  static const WindowDescription first{.resourceKey = "KANTOVA$PRUEBA001", .name = "P35$QUICKWINDOW",
                                .caption = "Uno"};
  static const WindowDescription second{.resourceKey = "KANTOVA$PRUEBA002", .name = "P35$QUICKWINDOW",
                                 .caption = "Dos"};
  static const WindowDescription sameAddress{.resourceKey = "kantova$prueba001",
                                      .name = "P35$QuickWindow"};
  // Added once per process, so that the test may be repeated.
  if (!WindowCatalog::find(first.resourceKey, first.name)) {
    WindowCatalog::add(first);
    WindowCatalog::add(second);
  }
  EXPECT_EQ(WindowCatalog::find("kantova$prueba002", "p35$quickwindow"), &second);
  // Both parts of the address must match. A test below adds the same key under the name P35$LAZY,
  // so this stays null even when the tests are repeated in one process.
  EXPECT_EQ(WindowCatalog::find("KANTOVA$PRUEBA003", "P35$QUICKWINDOW"), nullptr);
  // Blanks a fixed-width text carries at its end are no part of the address.
  EXPECT_EQ(WindowCatalog::find("KANTOVA$PRUEBA001   ", "P35$QUICKWINDOW "), &first);
  // The address differs from that of the first window in letter case alone, and names ignore case,
  // so this is a duplicate. A ready-made description is refused at once, in add().
  EXPECT_THROW(WindowCatalog::add(sameAddress), std::logic_error);
}

// Windows added by the functions that build them: each is built the first
// time the catalogue is asked, not when added, and found as an eager one is.
int catalogLazyBuilds = 0;
const WindowDescription& catalogLazyThird() {
  // Counts calls of the function, not constructions: the static below is built once in any case,
  // so a count above 1 would mean that the catalogue asked again instead of keeping its answer.
  ++catalogLazyBuilds;
  static const WindowDescription third{.resourceKey = "KANTOVA$PRUEBA003", .name = "P35$LAZY", .caption = "Tres"};
  return third;
}
const WindowDescription& catalogLazyTwin() {
  // Lower case and a trailing blank make the key look different, but neither is part of the
  // address, so it collides with the third window.
  static const WindowDescription twin{.resourceKey = "kantova$prueba003 ", .name = "p35$lazy"};
  return twin;
}

TEST(WindowCatalog, BuildsADescriptionAddedByItsFunctionWhenFirstAsked) {
  static bool added = false;
  // The flag is set before adding, so a repeated run skips both the addition and the check for 0,
  // which could hold just once per process.
  if (!added) {
    added = true;
    WindowCatalog::add(&catalogLazyThird);
    EXPECT_EQ(catalogLazyBuilds, 0) << "adding a window builds nothing";
  }
  const WindowDescription* found = WindowCatalog::find("kantova$prueba003", "P35$LAZY");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->caption, "Tres");
  // all() must hand out built descriptions: the one found is among them and no null stands in for
  // a window not built yet. Neither this call nor the second question may raise the build count.
  const std::vector<const WindowDescription*> every = WindowCatalog::all();
  EXPECT_NE(std::find(every.begin(), every.end(), found), every.end());
  EXPECT_EQ(std::count(every.begin(), every.end(), nullptr), 0);
  EXPECT_EQ(catalogLazyBuilds, 1) << "built once, however often asked";
  // A second window under the same address is refused when it is built, and
  // stays out of the catalogue.
  WindowCatalog::add(&catalogLazyTwin);
  // The collision cannot show in add(), because the address is unknown until the function runs;
  // the next question runs it and reports the error. The same question asked again answers
  // normally, since the refused window is dropped and does not throw a second time.
  EXPECT_THROW(WindowCatalog::find("KANTOVA$PRUEBA003", "P35$LAZY"), std::logic_error);
  EXPECT_EQ(WindowCatalog::find("KANTOVA$PRUEBA003", "P35$LAZY"), found);
}

// A window constant built on first use: adding it builds nothing, the first
// question builds it once, and the catalogue holds the constant's own object.
const Lazy<WindowDescription> kCatalogLazyFourth{[] {
  return WindowDescription{
      .resourceKey = "KANTOVA$PRUEBA004", .name = "P35$LAZY", .caption = "Cuatro"};
}};

TEST(WindowCatalog, AddsAWindowConstantUnbuiltAndFindsTheConstantsObject) {
  static bool added = false;
  if (!added) {
    added = true;
    WindowCatalog::add(kCatalogLazyFourth);
    // Adding must not read the constant's key or name, for doing so would build it. The check
    // belongs to the first run alone, as the constant stays built for the rest of the process.
    EXPECT_FALSE(kCatalogLazyFourth.built()) << "adding a window builds nothing";
  }
  const WindowDescription* found = WindowCatalog::find("KANTOVA$PRUEBA004", "p35$lazy");
  EXPECT_TRUE(kCatalogLazyFourth.built());
  // Comparing addresses rules out a copy: whoever holds the constant and whoever asks the
  // catalogue see one object.
  EXPECT_EQ(found, &kCatalogLazyFourth.get());
  EXPECT_EQ(found->caption, "Cuatro");
}

}  // namespace
}  // namespace kantova::runtime

namespace kantova::runtime {
namespace {

detail::WindowImpl& implOf(const Window& window) {
  // Looks the window up by its id among those of the calling thread, so it works on the thread
  // that opened the window and while the window is open. The result is dereferenced without a
  // check.
  return *detail::currentThreadState()->find(window.id());
}

// The events a window's loop takes up to a marker posted after them.
std::vector<Event> eventsTaken(detail::WindowImpl& impl) {
  // The marker goes in behind whatever is queued, so the loop below has a definite end: it takes
  // and discards the marker and returns what came before it. Handling done as events are accepted
  // has run by then too. A User event queued earlier would end the list early.
  impl.enqueue(Event{EventCode::User});
  std::vector<Event> events;
  for (auto event = impl.accept(); event && event->code != EventCode::User; event = impl.accept())
    events.push_back(*event);
  return events;
}

// What a driver is told is shown: only the chosen tab's controls, every tab's
// header, nothing inside a hidden sheet or a hidden tab; as the window itself
// tells it.
TEST(WindowModel, ASnapshotShowsWhatTheChosenTabHolds) {
  struct Case {
    const char* state;
    int choice;      // of the sheet, ?CURRENTTAB (3)
    int hiddenTab;   // 0: none
    bool sheetHidden;
    std::vector<int> shown;  // of controls 1 to 12
  };
  // The tabs are 4, 7 and 10, holding 5 and 6, 8 and 9, and 11. With tab 2 chosen, 8 and 9 join
  // the three headers. If that tab is hidden, 7, 8 and 9 all go and no other tab steps in for it.
  // A hidden sheet leaves 1, 2 and 12.
  const Case cases[] = {
      {"no tab chosen: the first", 0, 0, false, {1, 2, 3, 4, 5, 6, 7, 10, 12}},
      {"the second tab", 2, 0, false, {1, 2, 3, 4, 7, 8, 9, 10, 12}},
      {"the third tab", 3, 0, false, {1, 2, 3, 4, 7, 10, 11, 12}},
      {"the second tab, hidden", 2, 7, false, {1, 2, 3, 4, 10, 12}},
      {"a hidden sheet", 1, 0, true, {1, 2, 12}},
  };
  for (const Case& c : cases) {
    Window window(pickerWindow());
    window.control("?CURRENTTAB").setChoice(c.choice);
    window.control("?CURRENTTAB").setHidden(c.sheetHidden);
    if (c.hiddenTab != 0)
      window.control(c.hiddenTab).setHidden(true);
    auto snapshot = implOf(window).snapshot();
    for (int number = 1; number <= 12; ++number) {
      const bool shown = std::find(c.shown.begin(), c.shown.end(), number) != c.shown.end();
      // The snapshot lists hidden controls too and marks them as not visible, so the lookup must
      // succeed for all twelve before the flag is read.
      ASSERT_NE(snapshot->find(number), nullptr);
      EXPECT_EQ(snapshot->find(number)->visible, shown) << c.state << ", control " << number;
      EXPECT_EQ(window.visible(number), shown) << c.state << ", control " << number;
    }
  }

  // Each sheet counts its own tabs: the second sheet's first tab is its
  // first, whatever tabs came before it.
  const auto sheet = [](const char* use) {
    return ControlDescription{.kind = ControlKind::Sheet,
                              .use = use,
                              .children = {{.kind = ControlKind::Tab, .children = {{.kind = ControlKind::Entry}}},
                                           {.kind = ControlKind::Tab, .children = {{.kind = ControlKind::Entry}}}}};
  };
  Window two(WindowDescription{.caption = "Dos hojas", .controls = {sheet("?HOJA1"), sheet("?HOJA2")}});
  // The sheets get different choices on purpose. If tabs were counted across the window, the
  // second sheet's first tab would be number 3 and its choice of 1 would match nothing.
  two.control("?HOJA1").setChoice(2);
  two.control("?HOJA2").setChoice(1);
  auto snapshot = implOf(two).snapshot();
  // 1 sheet, 2 tab, 3 entry, 4 tab, 5 entry; 6 sheet, 7 tab, 8 entry, 9 tab, 10 entry.
  for (const auto& [number, shown] : std::vector<std::pair<int, bool>>{{3, false}, {5, true}, {8, true}, {10, false}})
    EXPECT_EQ(snapshot->find(number)->visible, shown) << "control " << number;
}

// What a driver needs to draw a list: each column's alignment, the icon
// table and each cell's icon, the colours a "*" column reads from the four
// fields after its own (blue, green and red bytes; negative: none).
TEST(WindowModel, ASnapshotCarriesHowAListDrawsItsRows) {
  Queue rows({{"Codigo", QueueFieldKind::Number, 0},
              {"Color", QueueFieldKind::Number, 0},
              {"Fondo", QueueFieldKind::Number, 0},
              {"ColorElegido", QueueFieldKind::Number, 0},
              {"FondoElegido", QueueFieldKind::Number, 0},
              {"Zona", QueueFieldKind::Text, 20},
              {"Tag", QueueFieldKind::Text, 1},
              {"Icono", QueueFieldKind::Number, 0}});
  auto add = [&](int code, long long color, long long background, const char* zone, int icon) {
    // In field order: the code, its four colour fields with the two for a selected row fixed at
    // -1, the zone, the tag and its icon. The "*" column takes five fields in all, so the zone is
    // field 6 and the tag field 7.
    const Value values[] = {Value(code), Value(color), Value(background), Value(-1), Value(-1),
                            Value(zone), Value(icon == 1 ? "*" : ""), Value(icon)};
    for (std::size_t i = 0; i < std::size(values); ++i)
      rows.assign(i, values[i]);
    rows.add();
  };
  add(7, 0x0000FF, -1, "Norte", 1);
  add(12, -1, 0xFF8000, "Sur", 2);
  Window window(WindowDescription{
      .caption = "Zonas",
      .controls = {{.kind = ControlKind::List,
                    .use = "?List",
                    .format = "30R(2)*~Código~@n_5@80C(2)~Zona~@s20@11L(2)I~M~@s1@"}}});
  // Icon numbers in the queue are positions in this table, counted from 1; a cell without an icon
  // reports 0.
  window.control("?List").setIcons({"~DOTBDOT.ICO", "~DOTEMPTY.ICO"});
  bindRows(window, "?List", rows);
  auto snapshot = implOf(window).snapshot();
  const ControlSnapshot& list = *snapshot->find("?List");
  EXPECT_EQ(list.alignments, "RCL");
  EXPECT_EQ(list.iconNames, (std::vector<std::string>{"~DOTBDOT.ICO", "~DOTEMPTY.ICO"}));
  EXPECT_EQ(list.cells[0], (std::vector<std::string>{"7", "Norte", "*"}));
  // Snapshot tables are indexed from 0 by row and column. The "I" column is the third, so the
  // first two stay 0 in both rows.
  EXPECT_EQ(list.cellIcons, (std::vector<std::vector<int>>{{0, 0, 1}, {0, 0, 2}}));
  struct Colour {
    int row;
    int column;
    std::optional<Rgb> color;
    std::optional<Rgb> background;
  };
  // The lowest byte is red: 0x0000FF gives 255, 0, 0. For 0xFF8000 the bytes are blue 255, green
  // 128 and red 0, hence Rgb 0, 128, 255. A value of -1 comes out as no colour at all.
  const Colour colours[] = {
      {0, 0, Rgb{255, 0, 0}, std::nullopt},
      {1, 0, std::nullopt, Rgb{0, 128, 255}},
      {0, 1, std::nullopt, std::nullopt},  // a column without "*" has none
  };
  ASSERT_EQ(list.cellColors.size(), 2u);
  for (const Colour& c : colours) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
    const CellColors& cell = list.cellColors[c.row][c.column];
    EXPECT_EQ(cell.color, c.color);
    EXPECT_EQ(cell.background, c.background);
    EXPECT_EQ(cell.selectedColor, std::nullopt);
  }
  EXPECT_FALSE(list.paged) << "a queue's list holds all its rows";
}

// The scroll bar and the wheel of a list reach its window as the scroll
// events the list's keys stand for; a click moves the focus as Tab does.
TEST(WindowModel, ScrollsAndFocusByMouseQueueTheirEvents) {
  Window window(pickerWindow());
  detail::WindowImpl& impl = implOf(window);
  // Throws away what opening the window queued, so that the counts below cover just the input
  // under test.
  eventsTaken(impl);
  const struct {
    EventCode code;
    int key;
  } scrolls[] = {{EventCode::ScrollUp, keys::Up},       {EventCode::ScrollDown, keys::Down},
                 {EventCode::PageUp, keys::PageUp},     {EventCode::PageDown, keys::PageDown},
                 {EventCode::ScrollTop, keys::Home},    {EventCode::ScrollBottom, keys::End}};
  for (const auto& s : scrolls) {
    SCOPED_TRACE(eventName(s.code));
    // The user calls answer with an empty string when the input was taken and with the reason when
    // it was refused. Each scroll must queue one event that carries the list's number and the key
    // standing for the same movement.
    ASSERT_EQ(impl.userScroll(1, s.code), "");
    auto events = eventsTaken(impl);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, s.code);
    EXPECT_EQ(events[0].control, 1);
    EXPECT_EQ(events[0].key, s.key);
  }
  EXPECT_EQ(impl.userScroll(2, EventCode::PageDown), "el control no es una lista");
  EXPECT_EQ(impl.userScroll(1, EventCode::Accepted), "no es un pedido de desplazamiento");

  const int entry = window.control("?TTEL:DESCRIPCION").number();
  // Exactly one event must follow, which also proves that the two refused scrolls before it queued
  // nothing. The call reports Selected for the entry, and impl.focus agrees.
  ASSERT_EQ(impl.userFocus(entry), "");
  auto events = eventsTaken(impl);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].code, EventCode::Selected);
  EXPECT_EQ(events[0].control, entry);
  EXPECT_EQ(impl.focus, entry);
  EXPECT_EQ(impl.userFocus(entry), "") << "already there";
  EXPECT_TRUE(eventsTaken(impl).empty()) << "no second Selected";
  EXPECT_EQ(impl.userFocus(5), "el control no toma el foco") << "a prompt";
  EXPECT_EQ(impl.userFocus(99), "el control ya no existe");
}

// An entry marked as changed is accepted once as the focus leaves it, by
// whatever way it leaves, with the key that left it; typed into, or left
// unmarked, it is not accepted again.
TEST(WindowModel, AnEntryMarkedChangedIsAcceptedAsItIsLeft) {
  Window window(pickerWindow());
  detail::WindowImpl& impl = implOf(window);
  const int entry = window.control("?TTEL:DESCRIPCION").number();
  const int choose = window.control("?2:ELEGIR").number();
  const int list = window.control("?BROWSE:1").number();
  // Pairs a way of leaving the entry with the key its Accepted should carry. Mouse ways, a click
  // on the list or a button, report MouseLeft; Shift+Tab keeps its modifier.
  const struct {
    const char* way;
    bool marked;
    std::function<std::string()> leave;
    int key;  // of the Accepted; 0 when none is expected
  } cases[] = {
      {"Tab", true, [&] { return impl.userKey(keys::Tab); }, keys::Tab},
      {"Shift+Tab", true, [&] { return impl.userKey(keys::Tab | keys::Shift); }, keys::Tab | keys::Shift},
      {"a click on the list", true, [&] { return impl.userFocus(list); }, keys::MouseLeft},
      {"a button", true, [&] { return impl.userPress(choose); }, keys::MouseLeft},
      {"Tab, unmarked", false, [&] { return impl.userKey(keys::Tab); }, 0},
      {"typed, then Tab", true,
       [&] {
         // Typing has its own acceptance, which is drained here so that it is not counted. The Tab
         // after it must then bring none, although the entry was marked before the typing.
         const std::string typed = impl.userType(entry, "x");
         eventsTaken(impl);
         return typed.empty() ? impl.userKey(keys::Tab) : typed;
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    // All cases share one window, so focus and mark are set anew in each, and the events this
    // causes are drained before the entry is left.
    impl.select(entry);
    window.control(entry).setTouched(c.marked);
    eventsTaken(impl);
    ASSERT_EQ(c.leave(), "");
    int accepted = 0;
    for (const Event& event : eventsTaken(impl))
      if (event.code == EventCode::Accepted && event.control == entry) {
        ++accepted;
        EXPECT_EQ(event.key, c.key);
      }
    // A marked entry is accepted once and not again by a second path, such as the button's own
    // press. The mark must be gone afterwards, or the next departure would accept it again.
    EXPECT_EQ(accepted, c.key == 0 ? 0 : 1);
    EXPECT_FALSE(window.control(entry).touched());
  }
}

// A control's message covers the status bar's first zone while the control
// has the focus, however the focus came to it; a control without one brings
// back the window's own text, and text the procedure writes meanwhile stays.
TEST(WindowModel, AControlsMessageShowsInTheStatusBarWhileItHasTheFocus) {
  Window window(WindowDescription{
      .caption = "Mensajes",
      .statusZones = {100, 40},
      .controls = {
          {.kind = ControlKind::Entry, .use = "?LOC:NOMBRE", .picture = "@s20"},
          {.kind = ControlKind::Entry, .use = "?LOC:FECHA", .picture = "@d6", .message = "Fecha de alta"},
          {.kind = ControlKind::Button, .use = "?CALENDARIO", .text = "...", .message = "Abre el calendario"},
          {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar"},
      }});
  detail::WindowImpl& impl = implOf(window);
  // The window's own text for both zones is in place before any control message covers the first;
  // the second zone must keep its text throughout.
  window.setStatus(1, "Cambiando un Registro");
  window.setStatus(2, "Zona dos");
  eventsTaken(impl);
  const int name = window.control("?LOC:NOMBRE").number();
  const int date = window.control("?LOC:FECHA").number();
  // The steps run in order on one window and build on the focus the former one left: from the
  // date, Tab goes to the calendar button and then to ?OK, which has no message. Text written to
  // the zone while the date has the focus shows at once, and it is what returns later, not
  // "Cambiando un Registro". A message changed by the procedure is read when the control next gets
  // the focus.
  const struct {
    const char* step;
    std::function<std::string()> act;
    const char* first;
  } steps[] = {
      {"a click on the date", [&] { return impl.userFocus(date); }, "Fecha de alta"},
      {"Tab to the button", [&] { return impl.userKey(keys::Tab); }, "Abre el calendario"},
      {"Tab to a control without one", [&] { return impl.userKey(keys::Tab); }, "Cambiando un Registro"},
      {"selected by the procedure", [&] { window.select(date); return std::string(); }, "Fecha de alta"},
      {"the procedure writes the zone",
       [&] { window.setStatus(1, "Se guardo la foto"); return std::string(); }, "Se guardo la foto"},
      {"a click on the name", [&] { return impl.userFocus(name); }, "Se guardo la foto"},
      {"a message changed by the procedure",
       [&] { window.control(date).setMessage("Otra"); return impl.userFocus(date); }, "Otra"},
      {"a click on the name again", [&] { return impl.userFocus(name); }, "Se guardo la foto"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    ASSERT_EQ(s.act(), "");
    eventsTaken(impl);
    EXPECT_EQ(window.status(1), s.first);
    EXPECT_EQ(window.status(2), "Zona dos");
  }
}

TEST(WindowModel, ATreeColumnReadsEachRowsLevelAndTheTranscriptShowsIt) {
  // Campo, its level, Exportar and its icon: the tree level is the field right
  // after the tree column's own, so the next column reads the third field.
  Queue rows({{"Campo", QueueFieldKind::Text, 100},
              {"Nivel", QueueFieldKind::Number, 0},
              {"Exportar", QueueFieldKind::Number, 0},
              {"Icono", QueueFieldKind::Number, 0}});
  auto add = [&](const char* campo, int level, int mark, int icon) {
    // The values follow the queue's field order, so position i in the array is field i + 1 for the
    // list.
    const Value values[] = {Value(campo), Value(level), Value(mark), Value(icon)};
    for (std::size_t i = 0; i < std::size(values); ++i)
      rows.assign(i, values[i]);
    rows.add();
  };
  add("Precios", 1, 0, 0);
  add("(1) - Lista", 2, 1, 1);
  WindowDescription description{.caption = "Campos",
                                .controls = {{.kind = ControlKind::List,
                                              .use = "?List",
                                              .format = "120L(2)|MT~Campo~@s100@20R(2)|I~Exportar~@n_3b@"}}};
  Window window(description);
  bindRows(window, "?List", rows);
  const Control& list = window.control("?List");
  EXPECT_TRUE(list.hasTree());
  // "T" takes field 2 for the level, so the second column reads field 3, and its "I" takes field 4
  // for the icon.
  EXPECT_EQ(list.columnField(2), 3);
  EXPECT_EQ(list.cellLevel(1, 1), 1);
  EXPECT_EQ(list.cellLevel(2, 1), 2);
  EXPECT_EQ(list.cellLevel(2, 2), 0) << "not a tree column";
  EXPECT_EQ(list.cellIcon(2, 2), 1);
  EXPECT_EQ(list.cell(1, 2), "") << "a blank-when-zero mark";
  auto snapshot = implOf(window).snapshot();
  const ControlSnapshot& shown = *snapshot->find("?List");
  // One inner list per row, with a 0 in the column that is no tree, matching what cellLevel()
  // answers for it.
  EXPECT_EQ(shown.cellLevels, (std::vector<std::vector<int>>{{1, 0}, {2, 0}}));
  const std::string transcript = snapshot->describe();
  // The transcript puts the level in brackets before the text of a tree cell. Row 1 ends in an
  // empty cell because its mark is 0; row 2 shows its mark 1, and the "(1)" there belongs to the
  // text itself.
  EXPECT_NE(transcript.find("1: | [1] Precios | \n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("2: | [2] (1) - Lista | 1\n"), std::string::npos) << transcript;
}

// A window that changes and closes in one go tells the driver of its close
// as it closed, not as it last showed: the transcript's close line names
// the caption it closed with.
TEST(WindowModel, AWindowClosedRightAfterAChangeIsReportedAsItClosed) {
  // Declared before the user that writes to it, so it is still alive when the user is destroyed.
  std::ostringstream transcript;
  ScriptedUser user{ScriptTimeouts{}, &transcript};
  user.call([] {
    Window window(pickerWindow());
    const int closeButton = window.control("?CLOSE").number();
    window.run([&](const Event& event) {
      if (event.code == EventCode::Accepted && event.control == closeButton) {
        // Both calls happen within one event, so there is no further event between them at which
        // the new caption would be shown; the close has to carry it.
        window.setCaption("Tipo elegido");
        window.close();
      }
    });
  });
  user.waitWindow("Elegir tipo telefono");
  user.press("?CLOSE");
  // The transcript is read after the call has returned, when the close has been reported. Checking
  // that the old caption is absent as well rules out two close lines.
  user.waitReturn();
  EXPECT_NE(transcript.str().find("cerrada \"Tipo elegido\""), std::string::npos) << transcript.str();
  EXPECT_EQ(transcript.str().find("cerrada \"Elegir tipo telefono\""), std::string::npos) << transcript.str();
}

// A window opens on its first control a person can change that is not a
// button (a lookup button before its entry is passed over); a window where
// nothing can be changed, on its first field to read, else its first button.
// Tab and Shift+Tab pass over what is read-only, disabled or on a tab not in
// front; what the procedure's opening makes read-only counts, and a control
// the procedure selects itself keeps the focus.
TEST(WindowModel, AWindowOpensAndTabsOnWhatAPersonCanChange) {
  const ControlDescription lookup{.kind = ControlKind::Button, .use = "?Buscar", .icon = "lookup.ico"};
  const ControlDescription shownCheck{.kind = ControlKind::Check, .use = "?Activo", .readOnly = true};
  const ControlDescription shownEntry{.kind = ControlKind::Entry, .use = "?Cantidad", .readOnly = true};
  const ControlDescription typed{.kind = ControlKind::Entry, .use = "?Tipo"};
  const ControlDescription ok{.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar"};
  const ControlDescription cancel{.kind = ControlKind::Button, .use = "?Cancelar", .text = "&Cancelar"};
  // Holds the three things Tab has to deal with here: an entry it can reach, a disabled radio
  // beside it, and an entry on a tab that is not in front.
  const ControlDescription lower{
      .kind = ControlKind::Sheet,
      .use = "?Hoja",
      .children = {{.kind = ControlKind::Tab,
                    .text = "Detalle",
                    .children = {{.kind = ControlKind::Entry, .use = "?Fecha"},
                                 {.kind = ControlKind::Radio, .use = "?Apagado", .disabled = true}}},
                   {.kind = ControlKind::Tab,
                    .text = "Otra",
                    .children = {{.kind = ControlKind::Entry, .use = "?Oculta"}}}}};
  // In the first case the window opens on ?Tipo although a button precedes it, but Tab does stop
  // at buttons: from ?Cancelar it wraps round past the read-only controls to ?Buscar. A read-only
  // field can hold the opening focus, as ?Cantidad does, yet Tab never returns to it.
  const struct {
    const char* window;
    std::vector<ControlDescription> controls;
    std::function<void(Window&)> opening;  // What the procedure does before its loop.
    const char* first;
    std::vector<const char*> tabs;      // Reached by Tab, one after the other.
    std::vector<const char*> backTabs;  // Then by Shift+Tab.
  } cases[] = {
      {"shown controls and a lookup first", {shownCheck, shownEntry, lookup, typed, lower, ok, cancel}, nullptr,
       "?Tipo", {"?Fecha", "?OK", "?Cancelar", "?Buscar", "?Tipo"}, {"?Buscar", "?Cancelar"}},
      {"only shown, with buttons", {shownCheck, lookup, shownEntry, ok}, nullptr, "?Cantidad", {"?OK", "?Buscar"},
       {"?OK"}},
      {"only buttons to press", {shownCheck, lookup, ok}, nullptr, "?Buscar", {"?OK", "?Buscar"}, {"?OK"}},
      {"made read-only as it opens", {typed, lower, ok},
       [](Window& w) { w.control("?Tipo").setReadOnly(true); }, "?Fecha", {"?OK", "?Fecha"}, {"?OK"}},
      {"selected by its procedure", {typed, lower, ok}, [](Window& w) { w.select(w.control("?OK").number()); },
       "?OK", {"?Tipo"}, {"?OK"}},
      {"nothing to press or change", {shownCheck}, nullptr, "?Activo", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    Window window(WindowDescription{.caption = c.window, .controls = c.controls});
    detail::WindowImpl& impl = implOf(window);
    // Runs between building the window and taking its first event, where a procedure prepares its
    // controls. The opening focus must respect it: with ?Tipo made read-only, ?Fecha is next in
    // line.
    if (c.opening)
      c.opening(window);
    const int first = window.control(c.first).number();
    int selected = 0;
    for (const Event& event : eventsTaken(impl))
      if (event.code == EventCode::Selected)
        selected = event.control;
    // The focus the window holds and the control its Selected event names must be the same, or the
    // procedure would act on one control while the person types in another.
    EXPECT_EQ(window.focus(), first) << window.control(window.focus()).use();
    EXPECT_EQ(selected, first) << "the first Selected names the control the window opens on";
    // A failed ASSERT_EQ leaves this lambda alone, so the rest of the case still runs. Events are
    // drained after each key, before the focus is compared.
    auto walk = [&](const std::vector<const char*>& reached, int key) {
      for (const char* use : reached) {
        ASSERT_EQ(impl.userKey(key), "");
        eventsTaken(impl);
        EXPECT_EQ(window.control(window.focus()).use(), use);
      }
    };
    walk(c.tabs, keys::Tab);
    // Starts where the Tab walk ended: in the first case that is ?Tipo, so going back meets
    // ?Buscar and then wraps to ?Cancelar.
    walk(c.backTabs, keys::Tab | keys::Shift);
  }
}

}  // namespace
}  // namespace kantova::runtime
