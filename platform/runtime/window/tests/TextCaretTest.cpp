/*
 * Drives a small editor window through a scripted user to pin down where a paste puts its text and
 * where the caret stands afterwards. Editor runs its procedure on the host side, while the test
 * body types, clicks and presses keys, then compares the control's value, the bound variable and
 * the caret the procedure last saw. Settings of the editor go in before open(), and the
 * procedure's view of the caret is refreshed at its next event. A last test feeds malformed caret
 * lines to the scenario reader.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>

#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/ScenarioRunner.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {
namespace {

using namespace std::chrono_literals;

constexpr int kCtrlV = keys::Ctrl | 'V';

// A text, a read-only text and a button that pastes "<>" where the procedure
// puts the caret, as an editor that inserts pieces of text does.
struct Editor {
  std::string text;
  std::string fixed = "fijo";
  int insertAt = 1;
  bool alertPaste = false;
  std::size_t maxLength = 100;
  // Both counters are atomic because the procedure writes them during its event loop while the
  // test body reads them from outside that loop.
  std::atomic<int> caretSeen{0};
  std::atomic<int> alertsSeen{0};

  void run() {
    Window window(WindowDescription{
        .caption = "Editor",
        .procedure = "Prueba:Editor",
        .controls = {{.kind = ControlKind::Text, .use = "?Loc:Texto"},
                     {.kind = ControlKind::Text, .use = "?Loc:Fijo", .readOnly = true},
                     {.kind = ControlKind::Button, .use = "?Insertar", .text = "Insertar"}},
    });
    // The third function decides whether a value may be taken at all. It measures bytes, so with
    // maxLength 5 the four letters "abcd" fit, but "abXYcd" or any other six-byte result is turned
    // down and the variable keeps its old text.
    bindControl(window, "?Loc:Texto",
                bindFunctions([this] { return Value(text); }, [this](const Value& v) { text = v.toText(); },
                              [this](const Value& v) { return v.toText().size() <= maxLength; }));
    bindControl(window, "?Loc:Fijo", bindText(fixed));
    Control& box = window.control("?Loc:Texto");
    if (alertPaste)
      box.alert(kCtrlV);
    window.run([&](const Event& event) {
      // Recorded before the event is handled, so a caret moved further down in this handler shows
      // up in caretSeen with the next event.
      caretSeen = box.selStart();
      if (event.code == EventCode::AlertKey && event.key == kCtrlV)
        ++alertsSeen;
      if (event.code == EventCode::Accepted && event.control == window.control("?Insertar").number()) {
        setClipboard("<>");
        // The caret is placed and the text selected before the key is pressed, so that the pressed
        // Ctrl+V finds the focus on the text and the caret at insertAt.
        box.setSelStart(insertAt);
        window.select(box.number());
        window.pressKey(kCtrlV);
      }
    });
  }
};

class TextCaretTest : public ::testing::Test {
protected:
  void open() {
    user_.call([this] { editor_.run(); });
    user_.waitWindow("Editor");
  }
  ~TextCaretTest() override {
    // A test that leaves the window open gets it closed by Escape, and the wait lets run() finish
    // before editor_, which its lambdas point into, is destroyed.
    if (!user_.returned()) {
      user_.key("Escape");
      user_.waitReturn();
    }
  }

  Editor editor_;
  ScriptedUser user_;
};

TEST_F(TextCaretTest, APasteLandsAtTheCaretAndMovesItPastThePastedText) {
  struct Case {
    const char* typed;
    int caret;  // where the person clicks; past the end stands at the end
    const char* expected;
    int caretAfter;
  };
  const Case cases[] = {
      {"abcdef", 1, "XYabcdef", 3},
      {"abcdef", 4, "abcXYdef", 6},
      {"abcdef", 7, "abcdefXY", 9},
      {"abcdef", 50, "abcdefXY", 9},
      {"año más", 5, "año XYmás", 7},  // characters, not bytes
      {"", 1, "XY", 3},
  };
  open();
  // One window serves all cases; typing replaces what the former case left. With "abcdef" and
  // caret 4 the paste goes before the fourth character and the caret ends at 4 + 2 = 6; caret 50
  // is brought back to 7, so it ends at 9.
  for (const auto& c : cases) {
    user_.type("?Loc:Texto", c.typed);
    user_.caret("?Loc:Texto", c.caret);
    user_.runOnHost([] { setClipboard("XY"); });
    user_.key("Ctrl+V");
    EXPECT_EQ(user_.value("?Loc:Texto"), c.expected) << c.typed << " @" << c.caret;
    EXPECT_EQ(editor_.text, c.expected) << "the variable follows the paste";
    user_.key("Tab");  // the next event reports the caret
    EXPECT_EQ(editor_.caretSeen.load(), c.caretAfter) << c.typed << " @" << c.caret;
  }
}

TEST_F(TextCaretTest, TypingLeavesTheCaretAfterTheText) {
  open();
  user_.type("?Loc:Texto", "hola");
  EXPECT_EQ(editor_.caretSeen.load(), 5);
  user_.caret("?Loc:Texto", 2);
  EXPECT_EQ(editor_.caretSeen.load(), 2) << "a click gives the text an event";
}

TEST_F(TextCaretTest, TheProceduresOwnCtrlVPastesWhereItPutTheCaret) {
  editor_.insertAt = 3;
  open();
  user_.type("?Loc:Texto", "abcd");
  user_.press("Insertar");
  EXPECT_EQ(user_.value("?Loc:Texto"), "ab<>cd");
  EXPECT_EQ(user_.clipboard(), "<>") << "the clipboard keeps what was pasted";
  // Two characters pasted at position 3 leave the caret at 5.
  EXPECT_EQ(editor_.caretSeen.load(), 5);
}

TEST_F(TextCaretTest, APasteTheTextCannotTakeIsRefusedWithABeep) {
  editor_.maxLength = 5;
  open();
  user_.type("?Loc:Texto", "abcd");
  user_.runOnHost([] { setClipboard("XY"); });
  user_.key("Ctrl+V");
  EXPECT_EQ(user_.value("?Loc:Texto"), "abcd");
  EXPECT_EQ(editor_.text, "abcd");
  ASSERT_FALSE(user_.sounds().empty());
  EXPECT_EQ(user_.sounds().back(), "error");
}

TEST_F(TextCaretTest, AReadOnlyTextIgnoresCtrlVAndAnAlertedOneGetsItsEvent) {
  editor_.alertPaste = true;
  open();
  // The alert was set on ?Loc:Texto alone, so the Ctrl+V on the read-only text must add nothing
  // and the count ends at 1.
  user_.runOnHost([] { setClipboard("XY"); });
  user_.caret("?Loc:Fijo", 1);
  user_.key("Ctrl+V");
  EXPECT_EQ(user_.value("?Loc:Fijo"), "fijo");
  user_.type("?Loc:Texto", "abc");
  user_.key("Ctrl+V");
  EXPECT_EQ(user_.value("?Loc:Texto"), "abc") << "an alerted key is the procedure's, not a paste";
  EXPECT_EQ(editor_.alertsSeen.load(), 1);
}

TEST(ScenarioCaret, ACaretLineNeedsAControlAndAPositiveNumber) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"caret ?Loc:Texto 0", "la posición debe ser un número desde 1"},
      {"caret ?Loc:Texto x", "la posición debe ser un número desde 1"},
      {"caret ?Loc:Texto", "caret USO N"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.line);
    std::ostringstream out;
    EXPECT_NE(runScenario(in, out, ScenarioOptions{}), 0) << c.line;
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace kantova::runtime
