// The rich-text dialog: what it gives back, the text cut on entry, and its
// toolbar bound to the editor's functions.
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "platform/classlib/core/RTFControlClass.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/tests/PdfWords.h"
#include "shell/Texto_Rtf.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

class RtfTextTest : public ShellTest {
protected:
  // Opens the dialog on thread 1 with `text`.
  void open(std::string text) {
    given_ = std::move(text);
    user_.call([this] {
      std::string answer = Texto_Rtf(given_);
      std::lock_guard lock(mutex_);
      answer_ = std::move(answer);
    });
    user_.waitWindow("Texto");
  }
  // Presses a button that ends the dialog and gives what it returned.
  std::string end(const char* button) {
    user_.press(button);
    user_.waitClosed();
    user_.waitReturn();
    std::lock_guard lock(mutex_);
    return answer_;
  }
  std::string editor() { return user_.value("?LOC:TEXTO"); }

  std::string given_;
  std::mutex mutex_;
  std::string answer_;
};

TEST_F(RtfTextTest, AcceptGivesTheEditAndCancellingTheTextAsItWasPassed) {
  struct Case {
    const char* name;
    std::string given;
    const char* typed;  ///< null: nothing typed
    const char* button;
    std::string answer;
  };
  const std::string rtf = "{\\rtf1\\ansi Hola}";
  const Case cases[] = {
      {"accepted as it was", rtf, nullptr, "&Aceptar", rtf},
      {"accepted after an edit", rtf, "{\\rtf1\\ansi Chau}", "&Aceptar", "{\\rtf1\\ansi Chau}"},
      {"cancelled after an edit", rtf, "{\\rtf1\\ansi Chau}", "&Cancel", rtf},
      {"an empty text accepted", "", nullptr, "&Aceptar", ""},
      {"an empty text cancelled", "", "algo", "&Cancel", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.given);
    EXPECT_EQ(editor(), c.given);
    if (c.typed) user_.type("?LOC:TEXTO", c.typed);
    EXPECT_EQ(end(c.button), c.answer);
  }
  // Closing the window is a cancel too.
  open(rtf);
  user_.type("?LOC:TEXTO", "otro");
  user_.key("Esc");
  user_.waitClosed();
  user_.waitReturn();
  std::lock_guard lock(mutex_);
  EXPECT_EQ(answer_, rtf);
}

TEST_F(RtfTextTest, ALongerTextIsCutOnEntry) {
  const std::string longer = std::string(19999, 'a') + "ñbc";
  open(longer);
  const std::string shown = editor();
  EXPECT_EQ(shown, std::string(19999, 'a') + "ñ");
  EXPECT_EQ(end("&Aceptar"), shown);
  // What is cut is also what a cancel gives back.
  open(longer);
  EXPECT_EQ(end("&Cancel"), shown);
}

TEST_F(RtfTextTest, TheWindowCarriesItsToolbarWithTheTipsOfItsFunctions) {
  open("");
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.caption, "Texto");
  struct Tip {
    const char* use;
    const char* tip;
  };
  const Tip tips[] = {
      {"?RTFTOOLNEW", "New"},         {"?RTFTOOLOPEN", "Open"},          {"?RTFTOOLSAVE", "Save"},
      {"?RTFTOOLPRINT", "Print"},     {"?RTFTOOLFIND", "Find"},          {"?RTFTOOLFINDANDREPLACE", "Find and Replace"},
      {"?RTFTOOLCUT", "Cut"},         {"?RTFTOOLCOPY", "Copy"},          {"?RTFTOOLPASTE", "Paste"},
      {"?RTFTOOLUNDO", "Undo"},       {"?RTFTOOLREDO", "Redo"},          {"?RTFTOOLTABS", "Tab stops"},
      {"?RTFTOOLPARA", "Paragraph indents"},
  };
  for (const Tip& t : tips) {
    SCOPED_TRACE(t.use);
    ASSERT_NE(shown.find(t.use), nullptr);
    EXPECT_EQ(shown.find(t.use)->tip, t.tip);
  }
  for (const char* list : {"?RTFTOOLBULLETSTYLE", "?RTFTOOLFONTNAME", "?RTFTOOLFONTSIZE", "?RTFTOOLFONTCOLOR"}) {
    SCOPED_TRACE(list);
    EXPECT_EQ(shown.find(list)->background, (runtime::Rgb{240, 240, 240}));
  }
  EXPECT_EQ(user_.rows("?RTFTOOLFONTCOLOR"), 17);
  EXPECT_EQ(user_.cell(17, 1, "?RTFTOOLFONTCOLOR"), "Automatic");
  // A right click in the editor shows no menu.
  user_.queuePopup("Copiar");
  user_.type("?LOC:TEXTO", "");
  user_.key("MouseRight");
  EXPECT_EQ(end("&Cancel"), "");
  EXPECT_EQ(user_.clipboard(), "");
}

TEST_F(RtfTextTest, TheToolbarEditsTheTextAndEveryChangeCanBeUndone) {
  open("Hola\nmundo");
  // Formatting makes a plain text a document and writes its words at the
  // caret, the end of the text.
  user_.check("?RTFTOOLBOLD", true);
  std::string text = editor();
  EXPECT_EQ(text.rfind("{\\rtf1\\ansi", 0), 0U);
  EXPECT_NE(text.find(classlib::RTFControlClass::colourTable()), std::string::npos);
  EXPECT_NE(text.find("Hola\\par\nmundo\\b }"), std::string::npos);
  user_.row(9, "?RTFTOOLFONTSIZE");  // 20 points
  EXPECT_NE(editor().find("\\b \\fs40 }"), std::string::npos);
  user_.row(10, "?RTFTOOLFONTCOLOR");  // Red
  EXPECT_NE(editor().find("\\fs40 \\cf10 }"), std::string::npos);
  user_.row(2, "?RTFTOOLFONTNAME");  // Courier New joins the font table
  text = editor();
  EXPECT_NE(text.find("{\\f1\\fcharset0 Courier New;}"), std::string::npos);
  EXPECT_NE(text.find("\\cf10 \\f1 }"), std::string::npos);
  user_.row(3, "?RTFTOOLFONTSCRIPT");  // Cyrillic, for the current font
  EXPECT_NE(editor().find("{\\f1\\fcharset204 Courier New;}"), std::string::npos);
  user_.press("Center Alignment");
  EXPECT_NE(editor().find("\\f1 \\qc }"), std::string::npos);
  EXPECT_EQ(user_.current().find("?SHOWDIRTY")->text, "*");

  // Undo steps back through every change, the typed ones too; redo forward.
  user_.press("?RTFTOOLUNDO");
  EXPECT_EQ(editor().find("\\qc"), std::string::npos);
  for (int i = 0; i < 5; ++i) user_.press("?RTFTOOLUNDO");
  EXPECT_EQ(editor(), "Hola\nmundo");
  user_.press("?RTFTOOLREDO");
  EXPECT_NE(editor().find("mundo\\b }"), std::string::npos);

  // Copy and paste go through the clipboard; cut empties the text.
  user_.press("?RTFTOOLNEW");
  EXPECT_EQ(editor(), "");
  user_.type("?LOC:TEXTO", "abc");
  user_.press("?RTFTOOLCOPY");
  EXPECT_EQ(user_.clipboard(), "abc");
  user_.press("?RTFTOOLPASTE");
  EXPECT_EQ(editor(), "abcabc");
  user_.press("?RTFTOOLCUT");
  EXPECT_EQ(editor(), "");
  user_.press("?RTFTOOLUNDO");
  EXPECT_EQ(editor(), "abcabc");
  EXPECT_EQ(end("&Aceptar"), "abcabc");
}

TEST_F(RtfTextTest, FindMovesTheCaretAndReplaceCountsWhatItChanged) {
  open("uno\ndos\ntres dos");
  user_.press("?RTFTOOLFIND");
  user_.waitWindow("Buscar");
  user_.type("?VALOR1", "dos");
  user_.press("&Aceptar");
  user_.waitWindow("Texto");
  runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.find("?SHOWLINENO")->text, "2");
  EXPECT_EQ(shown.find("?SHOWPOSINLINE")->text, "1");
  // The next find goes on after the caret.
  user_.press("?RTFTOOLFIND");
  user_.waitWindow("Buscar");
  user_.type("?VALOR1", "dos");
  user_.press("&Aceptar");
  user_.waitWindow("Texto");
  shown = user_.current();
  EXPECT_EQ(shown.find("?SHOWLINENO")->text, "3");
  EXPECT_EQ(shown.find("?SHOWPOSINLINE")->text, "6");
  user_.press("?RTFTOOLFIND");
  user_.waitWindow("Buscar");
  user_.type("?VALOR1", "cuatro");
  user_.press("&Aceptar");
  EXPECT_EQ(user_.message().text, "No se encontró \"cuatro\".");
  user_.answer("OK");

  user_.press("?RTFTOOLFINDANDREPLACE");
  user_.waitWindow("Buscar y Reemplazar");
  user_.type("?VALOR1", "dos");
  user_.type("?VALOR2", "2");
  user_.press("&Aceptar");
  EXPECT_EQ(user_.message().text, "Se reemplazaron 2 apariciones.");
  user_.answer("OK");
  user_.waitWindow("Texto");
  EXPECT_EQ(editor(), "uno\n2\ntres 2");
  EXPECT_EQ(end("&Aceptar"), "uno\n2\ntres 2");
}

TEST_F(RtfTextTest, SaveAndOpenGoThroughTheFileDialogAndShowTheFileName) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "kantova_texto.rtf";
  std::filesystem::remove(file);
  open("{\\rtf1 guardado}");
  // A name typed without an extension takes the one of the dialog's filter.
  user_.queueFile((file.parent_path() / "kantova_texto").string());
  user_.press("?RTFTOOLSAVE");
  EXPECT_EQ(user_.current().find("?SHOWFILENAME")->text, file.string());
  EXPECT_EQ(user_.current().find("?SHOWDIRTY")->text, "");
  std::ifstream in(file);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "{\\rtf1 guardado}");
  user_.press("?RTFTOOLNEW");
  user_.queueFile(file.string());
  user_.press("?RTFTOOLOPEN");
  EXPECT_EQ(editor(), "{\\rtf1 guardado}");
  // A file that cannot be read is told.
  user_.queueFile((file.parent_path() / "no-existe" / "x.rtf").string());
  user_.press("?RTFTOOLOPEN");
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.title, "Error");
  user_.answer("OK");
  EXPECT_EQ(end("&Cancel"), "{\\rtf1 guardado}");
  std::filesystem::remove(file);
}

// The toolbar's print on the "PDF" printer, the one a machine without a
// printer system has, writes the text into a PDF file in the suite's folder
// and tells the person where it is.
TEST_F(RtfTextTest, PrintingOnThePdfPrinterWritesTheTextIntoAFile) {
  namespace fs = std::filesystem;
  const fs::path temp = fs::temp_directory_path() / ("kantova_texto_" + std::to_string(::getpid()));
  fs::remove_all(temp);
  fs::create_directories(temp);
  const char* before = std::getenv("TEMP");
  const std::string saved = before ? before : "";
  ::setenv("TEMP", temp.c_str(), 1);
  user_.runOnHost([] { classlib::CurrentPrinter::set(""); });
  open("{\\rtf1 Recibo impreso}");
  user_.press("?RTFTOOLPRINT");
  user_.expectMessage("El texto se guardó en un archivo.||Archivo Generado: Texto.pdf|Carpeta Destino: " +
                      (temp / "QueltoSoft").string() + "/");
  user_.answer("&Aceptar");
  std::string words;
  for (const classlib::testing::PdfWord& word : classlib::testing::pdfWords(temp / "QueltoSoft" / "Texto.pdf"))
    words += word.text + " ";
  EXPECT_EQ(words, "Recibo impreso ");
  EXPECT_EQ(end("&Aceptar"), "{\\rtf1 Recibo impreso}");
  if (before)
    ::setenv("TEMP", saved.c_str(), 1);
  else
    ::unsetenv("TEMP");
  fs::remove_all(temp);
}

}  // namespace
}  // namespace kantova::shell::testing
