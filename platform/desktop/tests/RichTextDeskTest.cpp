// The rich-text editor on the desktop: the text keeps showing formatted as
// the tool bar's checks format what the person selected, or what is typed
// next, and what the window gives back is the rich text of what it shows.
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/classlib/report/RtfText.h"
#include "platform/desktop/RichTextEdit.h"
#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/runtime/window/Event.h"

namespace kantova::desktop {
namespace {

class RichTextDeskTest : public DesktopFixture {
 protected:
  // Opens "Texto" on thread 1 with `given`; what it gives back lands in `result`.
  WindowView* openText(const std::string& given) {
    const auto* entry = exports_->find("TEXTO:RTF@Fsb");
    EXPECT_NE(entry, nullptr);
    host_->call([this, entry, given] { result_ = entry->function({given}); });
    return waitView("Texto:Rtf");
  }
  static RichTextEdit* editorIn(WindowView* view) {
    for (QWidget* widget : view->findChildren<QWidget*>())
      if (auto* edit = dynamic_cast<RichTextEdit*>(widget)) return edit;
    return nullptr;
  }
  static QCheckBox* check(WindowView* view, const QString& caption) {
    for (auto* box : view->window()->findChildren<QCheckBox*>())
      if (box->text() == caption) return box;
    return nullptr;
  }
  // Ticks a check of the tool bar as a person does: the keyboard leaves the
  // editor for it.
  static void tick(QCheckBox* box) {
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::MouseFocusReason);
    box->click();
  }
  // Whether every character of `word` shows bold in the editor.
  static bool showsBold(QTextEdit* edit, const QString& word) {
    const int at = edit->toPlainText().indexOf(word);
    if (at < 0) return false;
    for (int i = at; i < at + word.size(); ++i) {
      QTextCursor cursor(edit->document());
      cursor.setPosition(i + 1);
      if (cursor.charFormat().fontWeight() < QFont::Bold) return false;
    }
    return true;
  }
  std::string result_;
};

TEST_F(RichTextDeskTest, BoldFormatsTheSelectionAndTheTextTypedNext) {
  WindowView* view = openText("Prueba");
  ASSERT_NE(view, nullptr);
  RichTextEdit* edit = editorIn(view);
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(settle([&] { return edit->toPlainText() == "Prueba"; })) << edit->toPlainText().toStdString();

  // "Prueba" selected, "Bold" ticked: the word shows bold, not as markup.
  edit->setFocus();
  edit->selectAll();
  QCheckBox* bold = check(view, "Bold");
  tick(bold);
  EXPECT_TRUE(settle([&] { return showsBold(edit, "Prueba"); }))
      << "the editor shows " << edit->toPlainText().toStdString();
  EXPECT_EQ(edit->toPlainText(), "Prueba");

  // Bold cleared, the caret at the end: what is typed next is not bold.
  edit->setFocus();
  edit->moveCursor(QTextCursor::End);
  tick(bold);
  ASSERT_TRUE(settle([&] { return !bold->isChecked(); }));
  QTest::qWait(300);
  // The keyboard goes back to the editor (Shift+Tab), the caret where it was.
  edit->setFocus(Qt::BacktabFocusReason);
  typeKeys(edit, " dos");
  EXPECT_TRUE(settle([&] { return edit->toPlainText() == "Prueba dos"; })) << edit->toPlainText().toStdString();
  EXPECT_TRUE(showsBold(edit, "Prueba"));
  EXPECT_FALSE(showsBold(edit, "dos"));

  // What the window gives back is the rich text shown.
  click(view, "Aceptar");
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  ASSERT_EQ(result_.rfind("{\\rtf", 0), 0u) << result_;
  const auto lines = classlib::readRtf(result_);
  ASSERT_EQ(lines.size(), 1u) << result_;
  std::string boldText, plainText;
  for (const auto& run : lines[0].runs) (run.bold ? boldText : plainText) += run.text;
  EXPECT_EQ(boldText, "Prueba") << result_;
  EXPECT_EQ(plainText, " dos") << result_;
}

// The look checks and the line and place displays follow the caret
// wherever the person moves it, before and after a formatting: the bold
// check is ticked only while the caret stands in bold text, and the line and
// place are the caret's, not where the last format went.
TEST_F(RichTextDeskTest, TheChecksAndTheLineFollowTheCaret) {
  WindowView* view = openText("{\\rtf1\\ansi{\\b Negrita} normal\\par segunda}");
  ASSERT_NE(view, nullptr);
  RichTextEdit* edit = editorIn(view);
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(settle([&] { return edit->toPlainText() == "Negrita normal\nsegunda"; }))
      << edit->toPlainText().toStdString();
  QCheckBox* bold = check(view, "Bold");
  QCheckBox* italic = check(view, "Italic");
  ASSERT_TRUE(bold && italic);
  auto shown = [&](const char* use) {
    const runtime::ControlSnapshot* display = view->snapshot().find(use);
    return display ? unpadded(display->text) : std::string("?");
  };
  auto place = [&] { return shown("?SHOWLINENO") + ":" + shown("?SHOWPOSINLINE"); };
  // The caret moved by the person, as a click or an arrow moves it.
  auto caretTo = [&](int at) {
    edit->setFocus();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(at);
    edit->setTextCursor(cursor);
  };
  struct Step {
    int at;
    bool bold;
    const char* place;
  };
  const Step walk[] = {{3, true, "1:4"}, {11, false, "1:12"}, {17, false, "2:3"}, {5, true, "1:6"}};
  for (const Step& step : walk) {
    SCOPED_TRACE(step.at);
    caretTo(step.at);
    EXPECT_TRUE(settle([&] { return bold->isChecked() == step.bold && place() == step.place; }))
        << "bold " << bold->isChecked() << ", at " << place();
  }
  // "normal" made italic: the caret's place is told again as it moves on.
  QTextCursor word = edit->textCursor();
  word.setPosition(8);
  word.setPosition(14, QTextCursor::KeepAnchor);
  edit->setFocus();
  edit->setTextCursor(word);
  tick(italic);
  ASSERT_TRUE(settle([&] { return italic->isChecked(); }));
  const Step after[] = {{20, false, "2:6"}, {10, false, "1:11"}, {1, true, "1:2"}};
  for (const Step& step : after) {
    SCOPED_TRACE(step.at);
    caretTo(step.at);
    EXPECT_TRUE(settle([&] {
      return bold->isChecked() == step.bold && italic->isChecked() == (step.at == 10) && place() == step.place;
    })) << "bold " << bold->isChecked() << ", italic " << italic->isChecked() << ", at " << place();
  }
  click(view, "Cancel");
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
}

// A right click in the editor opens no menu: the editor's own menu is left
// empty, and the toolkit's menu of a text area is not shown in its place.
TEST_F(RichTextDeskTest, ARightClickInTheEditorShowsNoMenu) {
  WindowView* view = openText("Prueba");
  ASSERT_NE(view, nullptr);
  RichTextEdit* edit = editorIn(view);
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(settle([&] { return edit->toPlainText() == "Prueba"; })) << edit->toPlainText().toStdString();
  edit->setFocus();
  // Where a mouse's right button sends it: to the area's viewport.
  const QPoint at(10, 10);
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, edit->viewport()->mapToGlobal(at));
  QApplication::sendEvent(edit->viewport(), &rightClick);
  QTest::qWait(300);
  QWidget* popup = QApplication::activePopupWidget();
  EXPECT_EQ(popup, nullptr) << "a menu opened: " << openQuestion().toStdString();
  if (popup) popup->close();
  click(view, "Aceptar");
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(result_, "Prueba");
}

// The report's header editor on a 1366x768 screen's work area with the
// navigation dock's room taken: "»" shows the tools its row cannot hold
// whole inside the work area, and the configuration tab shows the paper the
// report prints on.
TEST_F(RichTextDeskTest, TheHeaderEditorsToolsShowWholeAndThePaperIsChosen) {
  frame_->resize(1366 - 260, 768 - 60);
  QCoreApplication::processEvents();
  int targets = 0;
  chooseInMenus("Texto", nullptr, &targets);
  WindowView* report = openPriceReport();
  ASSERT_NE(report, nullptr) << "targets asked: " << targets;
  auto* sheet = report->findChild<QTabWidget*>();
  ASSERT_NE(sheet, nullptr);
  int header = -1, configuration = -1;
  for (int i = 0; i < sheet->count(); ++i) {
    const QString caption = sheet->tabText(i).remove('&');
    if (caption == "3) Cabecera") header = i;
    if (caption == "4) Configuración") configuration = i;
  }
  ASSERT_GE(header, 0);
  ASSERT_GE(configuration, 0);

  sheet->setCurrentIndex(configuration);
  QStringList chosen;
  ASSERT_TRUE(settle([&] {
    chosen.clear();
    for (auto* radio : report->findChildren<QRadioButton*>())
      if (radio->isVisible() && radio->isChecked()) chosen << radio->text().remove('&');
    return !chosen.isEmpty();
  })) << "no paper chosen: " << [&] {
    const auto* option = report->snapshot().find("?LOC:TAM");
    return option ? "\"" + option->contents + "\" choice " + std::to_string(option->choice) : std::string("no option");
  }();
  EXPECT_EQ(chosen.join('|'), "A4");

  sheet->setCurrentIndex(header);
  QToolButton* more = nullptr;
  for (auto* button : report->findChildren<QToolButton*>())
    if (button->text() == QStringLiteral("»")) more = button;
  ASSERT_NE(more, nullptr);
  // The window as narrow as a person may make it: the row keeps some tools.
  QWidget* sub = report->parentWidget();
  ASSERT_NE(sub, nullptr);
  sub->move(0, 0);
  sub->resize(420, sub->height());
  ASSERT_TRUE(settle([&] { return more->isVisible(); })) << "the tools all fit; nothing to show";
  QTest::mouseClick(more, Qt::LeftButton);
  QWidget* popup = nullptr;
  ASSERT_TRUE(settle([&] { return (popup = QApplication::activePopupWidget()) != nullptr; }));
  auto* area = frame_->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  const QRect room(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
  const QRect shown = popup->frameGeometry();
  EXPECT_TRUE(room.contains(shown)) << "the tools stand at " << shown.x() << "," << shown.y() << " " << shown.width()
                                    << "x" << shown.height() << " outside the work area " << room.x() << ","
                                    << room.y() << " " << room.width() << "x" << room.height();
  popup->close();
  runtime::Runtime::postToWindow(report->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
  EXPECT_TRUE(settle([&] { return frame_->view("Reporte:Rpt") == nullptr; }));
}

// The report's header toolbar shows the font's tools on its second row; Esc
// in the tools "»" shows closes what is open there, never the window: a
// list's drop-down first, then the tools themselves; the header typed
// stays, and the window goes on.
TEST_F(RichTextDeskTest, EscInTheToolsShownByMoreClosesThemOnly) {
  frame_->resize(1366 - 260, 768 - 60);
  QCoreApplication::processEvents();
  chooseInMenus("Texto");
  WindowView* report = openPriceReport();
  ASSERT_NE(report, nullptr);
  auto* sheet = report->findChild<QTabWidget*>();
  ASSERT_NE(sheet, nullptr);
  for (int i = 0; i < sheet->count(); ++i)
    if (sheet->tabText(i).remove('&') == "3) Cabecera") sheet->setCurrentIndex(i);
  RichTextEdit* edit = editorIn(report);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->moveCursor(QTextCursor::End);
  QTest::keyClicks(edit, " Sucursal Norte");
  ASSERT_TRUE(settle([&] { return edit->toPlainText().contains("Sucursal Norte"); }));

  QToolButton* more = nullptr;
  for (auto* button : report->findChildren<QToolButton*>())
    if (button->text() == QStringLiteral("»")) more = button;
  ASSERT_NE(more, nullptr);
  QWidget* sub = report->parentWidget();
  ASSERT_NE(sub, nullptr);
  // At the size it opens in, the toolbar's two rows hold the font's tools.
  for (const QString& tip : {QStringLiteral("Fuente"), QStringLiteral("Tamaño de la fuente"), QStringLiteral("Negrita"),
                             QStringLiteral("Cursiva"), QStringLiteral("Subrayado")}) {
    QWidget* tool = nullptr;
    for (auto* widget : report->findChildren<QWidget*>())
      if (widget->toolTip() == tip) tool = widget;
    ASSERT_NE(tool, nullptr) << tip.toStdString();
    EXPECT_TRUE(settle([&] { return tool->isVisible(); })) << tip.toStdString() << " is behind \"»\"";
  }
  sub->move(0, 0);
  sub->resize(420, sub->height());
  ASSERT_TRUE(settle([&] { return more->isVisible(); }));
  QTest::mouseClick(more, Qt::LeftButton);
  QWidget* tools = nullptr;
  ASSERT_TRUE(settle([&] { return (tools = QApplication::activePopupWidget()) != nullptr; }));
  // A list among the tools shown (a colour's).
  QComboBox* fonts = tools->findChild<QComboBox*>();
  ASSERT_NE(fonts, nullptr) << "no list among the tools shown";
  fonts->setFocus(Qt::MouseFocusReason);
  fonts->showPopup();
  ASSERT_TRUE(settle([&] { return QApplication::activePopupWidget() != tools; }));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return QApplication::activePopupWidget() == tools; })) << "the drop-down closes";
  QTest::keyClick(fonts, Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return QApplication::activePopupWidget() == nullptr; })) << "the tools close";
  QTest::qWait(300);
  ASSERT_EQ(frame_->view("Reporte:Rpt"), report) << "the report window stays open";
  EXPECT_TRUE(edit->toPlainText().contains("Sucursal Norte"));
  runtime::Runtime::postToWindow(report->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
  EXPECT_TRUE(settle([&] { return frame_->view("Reporte:Rpt") == nullptr; }));
}

}  // namespace
}  // namespace kantova::desktop
