/*
 * Checks message boxes, menus, dialogs, program launching and window input without a real screen,
 * first with a driver that answers by itself and then with a scripted user in the person's place.
 * In the window tests a procedure handed to the scripted user builds a window, binds local
 * variables to its controls and runs its event loop, while the test body acts on that window from
 * outside. The body therefore waits for the window by its caption before acting, and lets the
 * procedure return before it reads the bound variables. Events noted inside the loop cross back
 * through a promise, through a list guarded by a mutex, or through plain locals read after the
 * return. The driver and the launcher are shared by the whole process, so the tests that change
 * them put them back.
 */
#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/HeadlessDriver.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {
namespace {

using namespace std::chrono_literals;

// Buttons come as one text split at each bar and are numbered from 1, so a default of 2 in
// "&Si|&No" returns 2. With no default given, the first button answers.
TEST(MessageBox, WithoutADriverAnsweringItTakesTheDefaultButtonAndSaysSo) {
  std::ostringstream out;
  // setDriver hands back the driver it replaces, which the last line installs again. The headless
  // driver writes through a pointer to `out`, so it must be gone before `out` is. The checks
  // between are all EXPECT, which go on after a failure; an ASSERT would return early and skip the
  // restoring line.
  auto previous = Runtime::setDriver(std::make_shared<HeadlessDriver>(&out));
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(message("¿Borrar?|Sin vuelta atrás", "Confirmar", MessageIcon::Question, "&Si|&No", 2), 2);
  EXPECT_EQ(message("Listo"), 1);
  // There is no button 7 among two, so the box falls back to the first instead of returning a
  // number that no caption has.
  EXPECT_EQ(message("Fuera de rango", "", MessageIcon::None, "&Si|&No", 7), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "a headless box never waits";
  // The log joins title, text and the caption of the button taken, with its ampersand and the bar
  // in the text left as they were given.
  EXPECT_NE(out.str().find("Confirmar: ¿Borrar?|Sin vuelta atrás -> &No"), std::string::npos)
      << out.str();
  // With nobody to choose, a menu gives 0 and a file dialog gives an empty optional, the same
  // results as when a person backs out.
  EXPECT_EQ(popup("Uno|-|Dos"), 0);
  EXPECT_FALSE(fileDialog({.title = "Abrir"}));
  Runtime::setDriver(previous);
}

// A filter alternates descriptions and patterns, and the first pattern decides: "*.rtf" turns
// /tmp/carta into /tmp/carta.rtf. Where one entry lists several patterns, as in "*.txt;*.rtf", the
// first of them is taken. The path comes back unchanged if it already has an extension, or if the
// filter is empty or offers just "*.*".
TEST(FileDialog, AFileToSaveNamedWithoutExtensionTakesTheFiltersFirst) {
  constexpr const char* kRtf = "Texto enriquecido (*.rtf)|*.rtf|Todos los archivos|*.*";
  const struct {
    const char* path;
    const char* filter;
    const char* saved;
  } cases[] = {
      {"/tmp/carta", kRtf, "/tmp/carta.rtf"},
      {"/tmp/carta.txt", kRtf, "/tmp/carta.txt"},           // an extension of the person's own stays
      {"/tmp/v1.0/carta", kRtf, "/tmp/v1.0/carta.rtf"},     // a dot in a folder is no extension
      {"/tmp/carta", "Todos los archivos|*.*", "/tmp/carta"},  // no extension to give
      {"/tmp/carta", "", "/tmp/carta"},
      {"/tmp/carta", "Textos|*.txt;*.rtf", "/tmp/carta.txt"},
  };
  // The path and filter are printed with a failure, as the loop would otherwise not tell which row
  // broke.
  for (const auto& c : cases) EXPECT_EQ(withFilterExtension(c.path, c.filter), c.saved) << c.path << " " << c.filter;
}

// A name matches a caption with ampersands, letter case and the accent of "Sí" left aside. The
// standard English names also reach their Spanish captions, so "Yes" finds "&Si" and "Abort" finds
// "Anular". A caption outside that set, such as "&Elegir", answers to its own text and not to
// "OK".
TEST(MessageBox, ButtonsAnswerToTheirCaptionsAndStandardNames) {
  struct Case {
    const char* caption;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"&Si", "si", true},         {"&Si", "Sí", true},        {"&Si", "Yes", true},
      {"&No", "no", true},         {"&No", "Yes", false},      {"&Aceptar", "OK", true},
      {"&Reintentar", "Retry", true}, {"&Cancelar", "cancel", true}, {"&Ignorar", "Ignore", true},
      {"Anular", "Abort", true},   {"&Elegir", "elegir", true}, {"&Elegir", "OK", false},
      {"&Sí", "Yes", true},        {"&Sí", "&Si", true},       {"&Sí", "&Sí", true},
      {"&Sí", "No", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(buttonMatches(c.caption, c.name), c.matches) << c.caption << " / " << c.name;
}

// A procedure that asks and records the answer, on thread 1.
class AskingTest : public ::testing::Test {
protected:
  // The box blocks its procedure until it is answered, so the question runs through the scripted
  // user and this method returns at once. The texts are captured by copy because the parameters
  // may be gone by the time the procedure reads them. A promise takes one value, so a test asks
  // once.
  void ask(std::string text, std::string buttons, int defaultButton = 1) {
    user_.call([this, text, buttons, defaultButton] {
      answer_.set_value(message(text, "Pregunta", MessageIcon::Question, buttons, defaultButton));
    });
  }
  // Waits until the procedure has stored the button number, which happens after the box closes. A
  // promise gives out its future a single time, so this can be called once per test.
  int answer() {
    auto future = answer_.get_future();
    EXPECT_EQ(future.wait_for(kExpectedWait), std::future_status::ready);
    return future.get();
  }

  // A box left unanswered on purpose waits out `answer`: short.
  ScriptedUser user_{ScriptTimeouts{.answer = 300ms}};
  std::promise<int> answer_;
};

// The procedure stays blocked inside the box while the test inspects it, which is why title, icon
// and buttons can be read before any answer is given.
TEST_F(AskingTest, TheScriptedUserSeesAndAnswersTheBox) {
  ask("¿Reintentar la conexión?", "&Reintentar|&Cancelar");
  auto box = user_.message();
  EXPECT_EQ(box.title, "Pregunta");
  EXPECT_EQ(box.icon, MessageIcon::Question);
  EXPECT_EQ(box.buttons, (std::vector<std::string>{"&Reintentar", "&Cancelar"}));
  EXPECT_TRUE(user_.messageShowing());
  // "Cancel" is the standard name for "&Cancelar", the second button, so the procedure receives 2.
  user_.answer("Cancel");
  EXPECT_EQ(answer(), 2);
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_TRUE(user_.errors().empty());
}

// No answer is scripted, so the box gives up after the fixture's 300 ms and returns its default,
// 2. The lapse is also noted as an error that quotes the question, so a script that forgets a box
// can be told from one that chose the default.
TEST_F(AskingTest, AnUnansweredBoxTakesItsDefaultAndIsRecorded) {
  ask("¿Seguir?", "&Si|&No", 2);
  EXPECT_EQ(answer(), 2);
  ASSERT_EQ(user_.errors().size(), 1u);
  EXPECT_NE(user_.errors()[0].find("¿Seguir?"), std::string::npos);
}

TEST_F(AskingTest, DialogsPopupsAndProgramsGoThroughTheUser) {
  // The answers are queued before the procedure starts, so that each dialog finds its own waiting
  // when it opens. An empty optional stands for a person who cancels the printer dialog.
  user_.queuePopup("Dos");
  user_.queueFile("/tmp/datos.csv");
  user_.queuePrinter(std::nullopt);
  user_.setLaunchStatus(3);
  std::promise<std::string> done;
  // The results are joined into one text in the order of the calls. The separator of the menu
  // takes no number, so "Dos" is 2; then come the queued path, "-" for the cancelled printer, the
  // scripted exit status 3 and the text read back from the clipboard.
  user_.call([&] {
    std::string seen = std::to_string(popup("Uno|-|Dos|Tres"));
    seen += " " + fileDialog({.title = "Guardar", .save = true}).value_or("-");
    seen += " " + printerDialog("PDF").value_or("-");
    seen += " " + std::to_string(launch({.program = "FingerPrint", .args = {"/e", "a b"}, .wait = true}).exitStatus);
    sound();
    setClipboard("Procedimiento: X");
    seen += " " + clipboard();
    done.set_value(seen);
  });
  auto future = done.get_future();
  ASSERT_EQ(future.wait_for(kExpectedWait), std::future_status::ready);
  EXPECT_EQ(future.get(), "2 /tmp/datos.csv - 3 Procedimiento: X");
  ASSERT_EQ(user_.launches().size(), 1u);
  // "a b" is still a single argument: the list reaches the record without being joined and split
  // again.
  EXPECT_EQ(user_.launches()[0].args, (std::vector<std::string>{"/e", "a b"}));
  EXPECT_EQ(user_.sounds(), std::vector<std::string>{"beep"});
}

// A popup item is chosen with either mouse button, and the runtime tells
// which; nothing chosen, or an item the menu has not, tells no button.
TEST_F(AskingTest, APopupTellsWhichMouseButtonChose) {
  const struct {
    std::optional<std::string> item;
    int button;
    int chosen;
    int key;
  } cases[] = {
      {"Dos", keys::MouseLeft, 2, keys::MouseLeft},
      {"Tres", keys::MouseRight, 3, keys::MouseRight},
      {std::nullopt, keys::MouseRight, 0, 0},
      {"Cuatro", keys::MouseRight, 0, 0},
  };
  // Each case gets a new promise, since one can be fulfilled just once.
  for (const auto& c : cases) {
    user_.queuePopup(c.item, c.button);
    std::promise<PopupChoice> done;
    user_.call([&] { done.set_value(popupChoice("Uno|-|Dos|Tres")); });
    auto future = done.get_future();
    ASSERT_EQ(future.wait_for(kExpectedWait), std::future_status::ready);
    const PopupChoice choice = future.get();
    // The procedure refers to this iteration's promise and case, so it must have returned before
    // they go out of scope and the next call begins.
    user_.waitReturn();
    EXPECT_EQ(choice.item, c.chosen) << c.item.value_or("ninguna");
    EXPECT_EQ(choice.key, c.key) << c.item.value_or("ninguna");
  }
  // Choosing nothing is a normal outcome and leaves no error; asking for an item that the menu
  // lacks is a mistake in the script and leaves one. Both give item 0 and key 0.
  EXPECT_EQ(user_.errors(), std::vector<std::string>{"El menú no tiene la opción \"Cuatro\""});
}

TEST(ScriptedUser, RefusesWhatAPersonCouldNotDo) {
  // Looking for a window that never opens waits out `window`: short. The
  // window that does open is waited for with the generous bound first.
  ScriptedUser user{ScriptTimeouts{.window = 300ms}};
  user.call([] {
    Window window(WindowDescription{
        .caption = "Restricciones",
        .controls = {
            {.kind = ControlKind::Entry, .use = "?Fija", .readOnly = true},
            {.kind = ControlKind::Check, .use = "?FijaCasilla", .text = "Casilla", .readOnly = true},
            {.kind = ControlKind::Option,
             .use = "?FijaOpcion",
             .readOnly = true,
             .children = {{.kind = ControlKind::Radio, .text = "Una", .value = "1"},
                          {.kind = ControlKind::Radio, .text = "Otra", .value = "2"}}},
            {.kind = ControlKind::DropList, .use = "?FijaLista", .readOnly = true, .from = "Uno|Dos"},
            {.kind = ControlKind::Button, .use = "?Apagado", .text = "&Apagado", .disabled = true},
            {.kind = ControlKind::Sheet,
             .children = {{.kind = ControlKind::Tab, .text = "Uno"},
                          {.kind = ControlKind::Tab, .text = "Dos",
                           .children = {{.kind = ControlKind::Entry, .use = "?Oculta"}}}}},
            {.kind = ControlKind::Button, .use = "?Salir", .text = "&Salir"},
        }});
    // The handler deals with ?Salir alone. The Esc near the end closes the window without any code
    // here.
    window.run([&](const Event& event) {
      if (event.code == EventCode::Accepted && event.control == window.control("?Salir").number())
        window.close();
    });
  });
  // Waits for the window to be open and the runtime to have settled. With the user's own limit of
  // 300 ms, a slow start could otherwise be mistaken for a window that never opens.
  ASSERT_TRUE(eventually([] {
    auto window = Runtime::currentWindow();
    return window && window->caption == "Restricciones" && Runtime::quiet();
  }));
  EXPECT_THROW(user.waitWindow("Otra"), ScriptError);
  // Captions are compared without regard to case: the window is titled "Restricciones".
  user.waitWindow("restricciones");
  EXPECT_THROW(user.type("?Fija", "x"), ScriptError);
  EXPECT_THROW(user.check("?FijaCasilla", true), ScriptError) << "a read-only check";
  // "Otra" is now the text of a radio button, not the missing window looked for above. The radio
  // is not read-only itself; it is refused because of the option that holds it.
  EXPECT_THROW(user.press("Otra"), ScriptError) << "a radio of a read-only option";
  EXPECT_THROW(user.row(2, "?FijaLista"), ScriptError) << "a read-only drop list";
  EXPECT_THROW(user.press("&Apagado"), ScriptError);
  EXPECT_THROW(user.type("?Oculta", "x"), ScriptError) << "on a tab not chosen";
  EXPECT_THROW(user.row(1), ScriptError) << "no list";
  EXPECT_THROW(user.key("Nada"), ScriptError);
  // The sheet has two tabs, so 3 is out of range.
  EXPECT_THROW(user.tab(3), ScriptError);
  // Once its tab is in front, the same entry that was refused above takes the text, which shows
  // that the hidden tab was the cause.
  user.tab("Dos");
  user.type("?Oculta", "ahora sí");
  EXPECT_EQ(user.value("?Oculta"), "ahora sí");
  user.key("Esc");
  user.waitClosed();
  EXPECT_TRUE(user.closed());
  user.waitReturn();
}

// A procedure that chooses a tab shows it, as a click on its header would:
// what the tab holds can be seen and typed in, and the sheet hears of the
// change once; choosing the tab already in front changes nothing.
TEST(ScriptedUser, ATabChosenByTheProcedureComesToTheFront) {
  ScriptedUser user;
  std::vector<int> sheetChanges;
  user.call([&] {
    Window window(WindowDescription{
        .caption = "Proceso",
        .controls = {
            {.kind = ControlKind::Sheet,
             .use = "?Hoja",
             .children = {{.kind = ControlKind::Tab, .use = "?TabDetalle", .text = "Detalle",
                           .children = {{.kind = ControlKind::Entry, .use = "?Detalle"}}},
                          {.kind = ControlKind::Tab, .use = "?TabResultado", .text = "Resultado",
                           .children = {{.kind = ControlKind::Entry, .use = "?Resultado"}}}}},
            {.kind = ControlKind::Button, .use = "?Procesar", .text = "&Procesar"},
            {.kind = ControlKind::Button, .use = "?Volver", .text = "&Volver"},
        }});
    // The number is looked up before the loop so that the handler can compare it with each event
    // and use it to read the sheet's choice.
    const int sheet = window.control("?Hoja").number();
    window.run([&](const Event& event) {
      // This branch comes before the filter on Accepted, which would otherwise drop the sheet's
      // own event. The choice read here is already the new one.
      if (event.code == EventCode::NewSelection && event.control == sheet)
        sheetChanges.push_back(window.control(sheet).choice());
      if (event.code != EventCode::Accepted)
        return;
      if (event.control == window.control("?Procesar").number())
        window.select(window.control("?TabResultado").number());
      if (event.control == window.control("?Volver").number())
        window.select(window.control("?TabDetalle").number());
    });
  });
  user.waitWindow("Proceso");
  struct Step {
    const char* button;
    int front;
    const char* shown;
    const char* hidden;
  };
  // "&Procesar" is pressed twice on purpose: the second press selects the tab already in front, so
  // the sheet must stay silent. The changes heard are then 2 and 1, not 2, 2 and 1.
  const Step steps[] = {
      {"&Procesar", 2, "?Resultado", "?Detalle"},
      {"&Procesar", 2, "?Resultado", "?Detalle"},
      {"&Volver", 1, "?Detalle", "?Resultado"},
  };
  for (const Step& step : steps) {
    user.press(step.button);
    WindowSnapshot shown = user.current();
    EXPECT_EQ(shown.find("?Hoja")->choice, step.front) << step.button;
    EXPECT_TRUE(shown.find(step.shown)->visible) << step.button;
    EXPECT_FALSE(shown.find(step.hidden)->visible) << step.button;
    // Typing proves more than the visible flag does, because the scripted user refuses a control
    // on a tab that is not in front.
    user.type(step.shown, "visto");
    EXPECT_EQ(user.value(step.shown), "visto");
  }
  user.key("Esc");
  user.waitClosed();
  user.waitReturn();
  // The list has no lock; it is read here because the procedure that filled it has returned.
  EXPECT_EQ(sheetChanges, (std::vector<int>{2, 1})) << "one change heard per tab brought up";
}

TEST(ScriptedUser, EntriesRefuseWhatTheirValueCannotHold) {
  ScriptedUser user;
  // These live outside the procedure because the bindings write to them while the window runs and
  // the checks read them after it has closed.
  std::string text;
  std::string free;
  std::string code;
  int small = 0;
  Decimal amount;
  user.call([&] {
    Window window(WindowDescription{
        .caption = "Limites",
        .controls = {
            {.kind = ControlKind::Entry, .use = "?Texto", .picture = "@s5"},
            {.kind = ControlKind::Entry, .use = "?Libre"},
            {.kind = ControlKind::Entry, .use = "?Codigo", .picture = "@s3"},
            {.kind = ControlKind::Entry, .use = "?Chico", .picture = "@n-14"},
            {.kind = ControlKind::Entry, .use = "?Monto", .picture = "@n-7.2"},
        }});
    // Each binding sets its own limit beside that of the picture. ?Chico is tied to an int, so
    // 2147483648 is refused although "@n-14" has room for it. ?Monto must fit four digits with two
    // decimals, which leaves two whole digits: 99.99 passes, 1000 and -100 do not.
    bindControl(window, "?Texto", bindText(text));
    bindControl(window, "?Libre", bindText(free));
    bindControl(window, "?Codigo", bindText(code));
    bindControl(window, "?Chico", bindNumber(small));
    // As a DECIMAL(4,2) field: the picture lets 9999.99 through.
    bindControl(window, "?Monto",
                bindFunctions([&] { return Value(amount); }, [&](const Value& v) { amount = v.toDecimal(); },
                              [](const Value& v) { return v.toDecimal().fits(4, 2); }));
    window.run([](const Event&) {});
  });
  user.waitWindow("Limites");
  // `typed` is a std::string, not a pointer, so that a zero byte can sit inside it; the explicit
  // length 3 keeps "a\0b" from ending at the "a". That text and "caf\xE9" are short enough for
  // "@s5", so they are refused for their bytes: a zero in one, invalid UTF-8 in the other.
  struct Case {
    const char* use;
    std::string typed;
    bool refused;
  } cases[] = {
      {"?Texto", "Ana", false},
      {"?Texto", std::string("a\0b", 3), true},
      {"?Texto", "caf\xE9", true},
      {"?Libre", "uno", false},
      {"?Libre", "\xFF\xFE", true},
      {"?Codigo", "zzqzz", true},  // longer than the picture shows: refused, never cut
      {"?Codigo", "zzq", false},
      {"?Chico", "-2147483648", false},
      {"?Chico", "2147483648", true},
      {"?Chico", "99999999999999", true},
      {"?Monto", "99.99", false},
      {"?Monto", "1000", true},
      {"?Monto", "-100", true},
  };
  // sounds() keeps growing over the test, so the count expected is a running total. An accepted
  // entry must leave it as it was, and a refused one must add exactly one beep.
  std::size_t beeps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.use) + " " + c.typed);
    user.type(c.use, c.typed);
    beeps += c.refused ? 1 : 0;
    EXPECT_EQ(user.sounds().size(), beeps);
  }
  user.key("Esc");
  user.waitClosed();
  user.waitReturn();
  // The bound values are the last ones accepted.
  EXPECT_EQ(text, "Ana");
  EXPECT_EQ(free, "uno");
  EXPECT_EQ(code, "zzq") << "the entry holds no more than its picture shows";
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
  // spelled as a plain int literal with a minus sign.
  EXPECT_EQ(small, -2147483647 - 1);
  EXPECT_EQ(amount.toText(), "99.99");
}

// After a refusal the control shows the value its variable kept, through
// its picture, in the snapshot every driver draws: what a person sees is
// what the window will save. A control without a variable shows again what
// it showed before.
TEST(ScriptedUser, ARefusedEntryShowsTheKeptValueAgain) {
  ScriptedUser user;
  // Every bound variable starts with a valid value that no case replaces, so the checks at the end
  // can compare with these same values.
  Decimal rate(7);
  int day = 81512;  // 29/02/2024
  std::string code = "ARG";
  int quantity = 3;
  std::string note = "corta";
  std::string kind = "UNO";
  int units = 5;
  user.call([&] {
    Window window(WindowDescription{
        .caption = "Rechazos",
        .controls = {
            {.kind = ControlKind::Entry, .use = "?Tasa", .picture = "@n-7.2"},
            {.kind = ControlKind::Entry, .use = "?Dia", .picture = "@d6"},
            {.kind = ControlKind::Entry, .use = "?Codigo", .picture = "@s3"},
            {.kind = ControlKind::Entry, .use = "?Cantidad", .picture = "@n-14"},
            {.kind = ControlKind::Text, .use = "?Nota", .picture = "@s10"},
            {.kind = ControlKind::Combo, .use = "?Clase", .picture = "@s4"},
            {.kind = ControlKind::Spin, .use = "?Unidades", .picture = "@n3"},
            {.kind = ControlKind::Entry, .use = "?Suelto", .picture = "@n3"},
        }});
    // As a DECIMAL(5,2) field: the picture lets 99999.99 through.
    bindControl(window, "?Tasa",
                bindFunctions([&] { return Value(rate); }, [&](const Value& v) { rate = v.toDecimal(); },
                              [](const Value& v) { return v.toDecimal().fits(5, 2); }));
    bindControl(window, "?Dia", bindNumber(day));
    bindControl(window, "?Codigo", bindText(code));
    bindControl(window, "?Cantidad", bindNumber(quantity));
    bindControl(window, "?Nota", bindText(note));
    bindControl(window, "?Clase", bindText(kind));
    bindControl(window, "?Unidades", bindNumber(units));
    window.run([](const Event&) {});
  });
  user.waitWindow("Rechazos");
  // ?Suelto has no variable to fall back on, so it is first given a valid 12. The later "1x" must
  // bring that 12 back.
  user.type("?Suelto", "12");
  const struct {
    const char* use;
    std::string typed;
    const char* shown;
  } cases[] = {
      {"?Tasa", "12a5", "7.00"},
      {"?Tasa", "1000", "7.00"},
      {"?Tasa", "abc", "7.00"},
      {"?Dia", "31/02/2024", "29/02/2024"},
      {"?Dia", "mañana", "29/02/2024"},
      {"?Codigo", "ESPA", "ARG"},
      {"?Codigo", std::string("A\0B", 3), "ARG"},
      {"?Cantidad", "999999999999999999", "3"},
      {"?Cantidad", "4x", "3"},
      {"?Nota", "bastante más larga", "corta"},
      {"?Clase", "CINCO", "UNO"},
      {"?Unidades", "abc", "5"},
      {"?Unidades", "1000", "5"},
      {"?Suelto", "1x", "12"},
  };
  // Taken after the entry above, so that the loop counts from whatever was heard before it. Every
  // case is a refusal, hence one more beep each time.
  std::size_t beeps = user.sounds().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.use) + " " + c.typed);
    user.type(c.use, c.typed);
    EXPECT_EQ(user.sounds().size(), ++beeps);
    // The value shown comes through the picture: the rate 7 appears as 7.00 and the day as
    // 29/02/2024. The cases fail in different ways: 31/02 is no date, "ESPA" is longer than "@s3",
    // and 1000 needs four whole digits where five with two decimals leave three.
    EXPECT_EQ(user.value(c.use), c.shown);
  }
  user.key("Esc");
  user.waitClosed();
  user.waitReturn();
  // The variable still reads 7, while its control showed 7.00: refusing an entry writes nothing
  // back.
  EXPECT_EQ(rate.toText(), "7");
  EXPECT_EQ(day, 81512);
  EXPECT_EQ(code, "ARG");
  EXPECT_EQ(quantity, 3);
  EXPECT_EQ(note, "corta");
  EXPECT_EQ(kind, "UNO");
  EXPECT_EQ(units, 5);
}

TEST(ScriptedUser, KeysReachAlertsBeforeTheirUsualEffect) {
  ScriptedUser user;
  std::promise<std::vector<std::string>> done;
  user.call([&] {
    Window window(WindowDescription{.caption = "Teclas",
                             .alerts = {0x200 + 'W'},
                             .controls = {{.kind = ControlKind::Entry, .use = "?A", .alerts = {13}},
                                          {.kind = ControlKind::Entry, .use = "?B"}}});
    std::vector<std::string> seen;
    // Just the alerts and the focus changes are kept, so other events of the loop do not disturb
    // the exact list expected.
    window.run([&](const Event& event) {
      if (event.code == EventCode::AlertKey || event.code == EventCode::Selected)
        seen.push_back(eventName(event.code) + " " + std::to_string(event.control) + " " +
                       std::to_string(event.key));
    });
    // Runs after the loop ends, so the future becomes ready only once Esc has closed the window.
    done.set_value(seen);
  });
  user.waitWindow("Teclas");
  user.key("Enter");   // Alerted on ?A, which has the focus.
  user.key("Ctrl+W");  // Alerted on the window.
  user.key("Tab");     // Not alerted: moves the focus.
  user.key("Enter");   // ?B has no alert and there is no default button.
  user.key("Esc");
  auto future = done.get_future();
  ASSERT_EQ(future.wait_for(kExpectedWait), std::future_status::ready);
  // Each text holds the event, the control number and the key. 599 is 0x200 + 'W', or 512 + 87,
  // and control 0 means the window itself. The first Enter, key 13, arrives as an alert of ?A;
  // Tab, key 9, moves the focus to ?B; the second Enter leaves no trace.
  EXPECT_EQ(future.get(), (std::vector<std::string>{"Selected 1 0", "AlertKey 1 13",
                                                    "AlertKey 0 599", "Selected 2 9"}));
}

TEST(Launcher, RunsProgramsFromAnArgumentVectorWithBoundedWaits) {
  auto& launcher = Launcher::instance();
  // A shell would split or interpret this; the program must see it whole.
  auto literal = launcher.run({.program = "test", .args = {"a; rm -rf x", "=", "a; rm -rf x"}, .wait = true});
  EXPECT_TRUE(literal.started) << literal.error;
  // The program `test` compares its first and third arguments and exits with 0 when they are
  // equal. That can only happen if each text, spaces and semicolon included, arrives as one
  // argument.
  EXPECT_EQ(literal.exitStatus, 0);
  EXPECT_EQ(launcher.run({.program = "false", .wait = true}).exitStatus, 1);

  // Registered as "Dormir" and run as "dormir": names in the map are found whatever their case.
  launcher.setProgram("Dormir", "/bin/sleep");
  auto start = std::chrono::steady_clock::now();
  auto slow = launcher.run({.program = "dormir", .args = {"5"}, .wait = true, .timeout = 200ms});
  // The program would sleep for 5 seconds, so returning within 3 shows that the 200 ms limit ended
  // the wait. The margin leaves room for a busy machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_NE(slow.error.find("no terminó"), std::string::npos) << slow.error;

  // No wait is asked for here, yet a program that cannot be found is still reported at once as not
  // started.
  auto missing = launcher.run({.program = "/nonexistent/programa"});
  EXPECT_FALSE(missing.started);
  EXPECT_NE(missing.error.find("No se encontró"), std::string::npos);
  EXPECT_FALSE(launcher.run({.program = "no-such-program-kantova", .wait = true}).started);
  EXPECT_FALSE(openDocument("--help").started) << "an option is not a document";
  // A name the map lacks is asked of the installation's table; the map wins.
  launcher.setProgramLookup([](const std::string& name) { return name == "Cierto" ? "/bin/true" : ""; });
  EXPECT_EQ(launcher.resolve("Cierto"), "/bin/true");
  // A name known to neither the map nor the table resolves to itself.
  EXPECT_EQ(launcher.resolve("Otro"), "Otro");
  // The table still says /bin/true, which would exit with 0; status 1 shows that the map's
  // /bin/false was run.
  launcher.setProgram("Cierto", "/bin/false");
  EXPECT_EQ(launcher.run({.program = "Cierto", .wait = true}).exitStatus, 1);
  // The launcher is a single shared instance, so the table and the map are emptied for the tests
  // that follow.
  launcher.setProgramLookup({});
  launcher.clearPrograms();
}

}  // namespace
}  // namespace kantova::runtime

namespace kantova::runtime {
namespace {

// Records what a window's loop sees, for checking what user actions produce.
struct Recorder {
  // Guards `events`, which the window's loop fills while the test body empties it.
  std::mutex mutex;
  std::vector<std::string> events;
  // Stores the event as "name control key", for instance "NewSelection 1 MouseLeft", so that a
  // whole sequence can be compared as plain text.
  void add(const Event& e) {
    std::lock_guard lock(mutex);
    events.push_back(eventName(e.code) + " " + std::to_string(e.control) + " " + keys::name(e.key));
  }
  // Returns what has gathered and leaves the list empty in one step under the lock, so that an
  // event arriving meanwhile falls into the next batch and is not lost.
  std::vector<std::string> take() {
    std::lock_guard lock(mutex);
    return std::exchange(events, {});
  }
};

// A drop list of fixed choices shows the name of the value its field holds
// and gives the field the value of the row chosen, not the name shown.
TEST(ScriptedUser, FixedChoicesShowNamesAndGiveValues) {
  ScriptedUser user;
  // The field holds the value, not the name: in "Ninguno|#0|Impar|#1|Par|#2" the value 1 belongs
  // to "Impar", the second row, so the list shows that name and its choice is 2.
  std::string parity = "1";
  std::string baud = "9600";
  user.call([&] {
    Window window(WindowDescription{
        .caption = "Puerto",
        .controls = {
            {.kind = ControlKind::DropList, .use = "?Loc:Parity", .from = "Ninguno|#0|Impar|#1|Par|#2"},
            {.kind = ControlKind::DropList, .use = "?Loc:Baud", .from = "4800|9600|19200"},
        }});
    bindControl(window, "?Loc:Parity", bindText(parity));
    bindControl(window, "?Loc:Baud", bindText(baud));
    window.run([](const Event&) {});
  });
  user.waitWindow("Puerto");
  EXPECT_EQ(user.value("?Loc:Parity"), "Impar");
  EXPECT_EQ(user.current().find("?Loc:Parity")->choice, 2);
  EXPECT_EQ(user.cell(3, 1, "?Loc:Parity"), "Par");
  // A choice written without a "#" part is its own value, so here the name and the value are the
  // same text.
  EXPECT_EQ(user.value("?Loc:Baud"), "9600");
  user.row(3, "?Loc:Parity");
  user.row(3, "?Loc:Baud");
  EXPECT_EQ(user.value("?Loc:Parity"), "Par");
  // Moving the focus away must not write the name shown into the field.
  user.key("Tab");
  user.key("Esc");
  user.waitReturn();
  // Row 3 is "Par", whose value is 2. Had the name been saved when the focus moved, this would
  // read "Par".
  EXPECT_EQ(parity, "2");
  EXPECT_EQ(baud, "19200");

  // A value no choice has shows as it is, with no row chosen.
  parity = "7";
  // The first procedure has returned, so the same user can run a second one, and `parity` could be
  // changed between them without a lock.
  user.call([&] {
    Window window(WindowDescription{
        .caption = "Puerto",
        .controls = {{.kind = ControlKind::DropList, .use = "?Loc:Parity", .from = "Ninguno|#0|Impar|#1"}}});
    bindControl(window, "?Loc:Parity", bindText(parity));
    window.run([](const Event&) {});
  });
  user.waitWindow("Puerto");
  EXPECT_EQ(user.value("?Loc:Parity"), "7");
  // Rows count from 1, so 0 means that none is chosen. Opening and closing the window must also
  // leave the unknown 7 in the field.
  EXPECT_EQ(user.current().find("?Loc:Parity")->choice, 0);
  user.key("Esc");
  user.waitReturn();
  EXPECT_EQ(parity, "7");
}

// An item dragged from elsewhere reaches the window as a Drop event of the
// control it fell on, with its drag id and its text; a control takes only
// the drag ids it names, and changes nothing by itself.
TEST(ScriptedUser, DropsReachOnlyTheControlsThatAcceptTheirDragId) {
  ScriptedUser user;
  std::mutex mutex;
  std::vector<std::string> drops;
  user.call([&] {
    Window window(WindowDescription{
        .caption = "Soltar",
        .controls = {
            {.kind = ControlKind::Entry, .use = "?Loc:Origen", .picture = "@n-14", .dropIds = {"Drag_Trans"}},
            {.kind = ControlKind::Entry, .use = "?Loc:Destino", .picture = "@n-14",
             .dropIds = {"Drag_Cli", "Drag_Trans"}},
            {.kind = ControlKind::Entry, .use = "?Loc:Nota", .picture = "@s20"},
        }});
    window.run([&](const Event& e) {
      // Other events pass through the loop too; leaving them out lets the final list be compared
      // exactly.
      if (e.code != EventCode::Drop)
        return;
      std::lock_guard lock(mutex);
      drops.push_back(std::to_string(e.control) + " " + e.dragId + " " + e.dropText + " " + keys::name(e.key));
    });
  });
  user.waitWindow("Soltar");
  user.drop("?Loc:Origen", "Drag_Trans", "1001");
  // The id matches "Drag_Trans" despite its case, and the event carries it as it was dropped. The
  // text "abc" also arrives whole, although the entry has a numeric picture: checking it is left
  // to the window's own code.
  user.drop("?Loc:Destino", "drag_trans", "abc");
  EXPECT_THROW(user.drop("?Loc:Origen", "Drag_Cli", "7"), ScriptError) << "another drag id";
  EXPECT_THROW(user.drop("?Loc:Nota", "Drag_Trans", "7"), ScriptError) << "a control without drop ids";
  EXPECT_EQ(user.value("?Loc:Origen"), "") << "the drop itself types nothing";
  user.key("Esc");
  user.waitReturn();
  std::lock_guard lock(mutex);
  // The numbers are those of the controls, in the order they were declared. The two refused drops
  // left no event.
  EXPECT_EQ(drops, (std::vector<std::string>{"1 Drag_Trans 1001 MouseLeft", "2 drag_trans abc MouseLeft"}));
}

TEST(ScriptedUser, ListsOptionsAndDropListsReactAsOnTheDesktop) {
  ScriptedUser user;
  Recorder recorder;
  std::string kind = "F";
  std::string province = "";
  user.call([&] {
    // Declared before the window that shows it, so that the rows outlive the window bound to them.
    Queue rows({{"Codigo", QueueFieldKind::Text, 3}, {"Nombre", QueueFieldKind::Text, 20}});
    // The first element names the pair type and turns both literals into pointers; the braces that
    // follow are converted to that same type.
    for (auto [code, name] : {std::pair{"BA", "Buenos Aires"}, {"CBA", "Córdoba"}, {"SF", "Santa Fe"}}) {
      rows.assign(std::size_t{0}, Value(code));
      rows.assign(std::size_t{1}, Value(name));
      rows.add();
    }
    Window window(WindowDescription{
        .caption = "Listas",
        .controls = {
            {.kind = ControlKind::List, .use = "?Lista", .format = "20L~Cód~@s3@80L~Nombre~@s20@"},
            {.kind = ControlKind::List, .use = "?Inmediata", .immediate = true},
            {.kind = ControlKind::Option, .use = "?Loc:Tipo",
             .children = {{.kind = ControlKind::Radio, .text = "&Física", .value = "F"},
                          {.kind = ControlKind::Radio, .text = "&Jurídica", .value = "J"}}},
            {.kind = ControlKind::DropList, .use = "?Loc:Provincia", .format = "20L@s3@"},
        }});
    bindRows(window, "?Lista", rows);
    bindRows(window, "?Inmediata", rows);
    bindRows(window, "?Loc:Provincia", rows);
    bindControl(window, "?Loc:Tipo", bindText(kind));
    bindControl(window, "?Loc:Provincia", bindText(province));
    window.run([&](const Event& e) {
      // Events of opening and of gaining focus do not come from the actions under test, so they
      // stay out of the record.
      if (e.code != EventCode::OpenWindow && e.code != EventCode::GainFocus)
        recorder.add(e);
    });
  });
  user.waitWindow("Listas");
  // Throws away what was recorded while the window opened, so that the next batch starts with the
  // first click.
  recorder.take();
  EXPECT_EQ(user.cell(3, 2, "?Lista"), "Santa Fe");
  user.row(2, "?Lista");
  user.key("Down");
  user.key("MouseRight");
  user.choose("?Lista");
  user.header(2, "?Lista");
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{
                                 "NewSelection 1 MouseLeft", "NewSelection 1 Down",
                                 "NewSelection 1 MouseRight", "Accepted 1 MouseLeft2",
                                 "HeaderPressed 1 MouseLeft2"}));
  // The click chose row 2 and Down moved to row 3; the right click, the double click and the
  // header left it there.
  EXPECT_EQ(user.current().find("?Lista")->choice, 3);
  EXPECT_THROW(user.row(4, "?Lista"), ScriptError);

  user.row(1, "?Inmediata");
  user.key("PgDn");
  user.key("End");
  // Only the last two events are checked. On this immediate list PgDn and End are heard as events
  // of their own, whereas Down on ?Lista came as a new selection.
  auto immediate = recorder.take();
  EXPECT_EQ(immediate.back(), "ScrollBottom 2 End");
  EXPECT_EQ(immediate[immediate.size() - 2], "PageDown 2 PgDn");

  user.press("Jurídica");
  EXPECT_EQ(user.value("?Loc:Tipo"), "J");
  user.row(2, "?Loc:Provincia");
  // The drop list's format has a single column, which shows the queue's first field, so row 2
  // gives the code "CBA" and not the name "Córdoba".
  EXPECT_EQ(user.value("?Loc:Provincia"), "CBA");
  auto last = recorder.take();
  // The radio's click is reported by the option that holds it, control 3, first as Accepted and
  // then as NewSelection. The drop list's events come later in the same batch, so the checks look
  // at the front.
  EXPECT_EQ(last[0], "Accepted 3 MouseLeft");
  EXPECT_EQ(last[1], "NewSelection 3 MouseLeft");
  user.key("Esc");
  user.waitReturn();
  EXPECT_EQ(kind, "J");
  EXPECT_EQ(province, "CBA");
}

}  // namespace
}  // namespace kantova::runtime

namespace kantova::runtime {
namespace {

TEST(ScriptedUser, ClosesWhateverIsLeftOpenWhenItEnds) {
  auto start = std::chrono::steady_clock::now();
  {
    // The inner scope ends the user while windows are still open, so its destructor has to do the
    // closing that the other tests do with Esc.
    ScriptedUser user;
    // Each window that closes is followed by another, and a question at the end.
    user.call([] {
      // Closing one window lets the procedure open the next, so a single pass over the open
      // windows would not be enough: three windows and then a question must be dealt with before
      // it returns.
      for (int step = 0; step < 3; ++step) {
        Window window(WindowDescription{.caption = "Paso " + std::to_string(step)});
        window.run([](const Event&) {});
      }
      message("¿Salir?", "", MessageIcon::Question, "&Si|&No");
    });
    // A second procedure on a thread of its own, so that more than the main one has to be ended.
    user.start([] {
      Window window(WindowDescription{.caption = "Otro hilo"});
      window.run([](const Event&) {});
    });
    // Both windows must be open before the scope ends; otherwise the user might finish before
    // there was anything to close.
    user.waitWindow("Paso 0");
    user.waitWindow("Otro hilo");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  // Thread 1 is the one that runs what is passed to `call`. It must have finished, and no window
  // may remain current for the tests that come after.
  EXPECT_FALSE(Threads::running(1));
  EXPECT_EQ(Runtime::currentWindow(), nullptr);
}

}  // namespace
}  // namespace kantova::runtime
