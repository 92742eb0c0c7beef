// The help menu: its items and what each runs, the company's notification
// from its certificate, the unblocking of the database, the splash and the
// about box.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/shell/HelpDemo.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/HelpServices.h"
#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Threads.h"
#include "shell/Ayuda.h"
#include "shell/CompanyLogo.h"
#include "shell/SplashAyuda.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

using namespace std::chrono_literals;
using db::SqlValue;

// One service request as the hook saw it. The thread number is taken inside the hook, which lets a
// test compare it with the thread the menu ran on.
struct ServiceCall {
  std::string name;
  std::string arguments;
  int thread = 0;
};

// The record is written on the application's threads and read by the test's, so take the mutex for
// any access to the calls.
struct ServiceCalls {
  std::mutex mutex;
  std::vector<ServiceCall> calls;
};
// Built at first use and kept until the process ends. Calls therefore outlive a test, and SetUp
// has to clear them.
ServiceCalls& serviceCalls() {
  static ServiceCalls c;
  return c;
}

class HelpMenuTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    {
      std::lock_guard lock(serviceCalls().mutex);
      serviceCalls().calls.clear();
    }
    // The hook runs on whichever thread asks for the service, so the current thread is recorded
    // here, where it is still known.
    data::setHelpServicesHook([](const std::string& name, const std::string& arguments) {
      std::lock_guard lock(serviceCalls().mutex);
      serviceCalls().calls.push_back({name, arguments, runtime::Threads::current()});
    });
    // The splash's parameters as the demo has them.
    dictionary::loadHelpDemoData(db::ThreadConnection::get());
    // Must follow the load, so that XPARAM holds the parameter rows just stored and not those of
    // an earlier test.
    frame::XPARAM.refresh();
    data::GLO.ID_EMPRESA = 1;
    data::GLO.BASE_DB = "PRUEBA";
    setCertificate("");
  }
  void TearDown() override {
    data::setHelpServicesHook({});
    // Two splash tests set the timer to 0. Putting 100 back lets the next test's splash close by
    // itself again.
    setSplashTimer(100);
    data::GLO.BASE_DB = "";
    ShellTest::TearDown();
  }

  // Writes to company 1 whatever GLO.ID_EMPRESA holds. The case with company 999 relies on this: a
  // certificate is stored, yet not for the company in use.
  static void setCertificate(const std::string& stored) {
    db::ThreadConnection::get().execute("UPDATE EMPRESAS SET CERTIFICADO = ? WHERE ID_EMPRESA = 1",
                                        {SqlValue::text(stored)});
  }

  // Chooses an item of the help popup on thread 1 and waits for the menu to
  // return; gives the thread it ran on.
  int choose(std::optional<std::string> item) {
    // The answer has to be queued before the menu is called, because the popup takes it from the
    // queue. An empty optional closes the popup without a choice.
    user_.queuePopup(std::move(item));
    // Written on the application's thread and read here. The lambda may hold a reference to this
    // local because waitReturn comes before the function ends.
    std::atomic<int> thread{0};
    user_.call([&thread] {
      thread = runtime::Threads::current();
      AYUDA();
    });
    user_.waitReturn();
    return thread.load();
  }

  // The service calls so far; waits up to two seconds for `count` of them.
  static std::vector<ServiceCall> calls(std::size_t count) {
    // The outcome of the wait is dropped on purpose of the callers: after a timeout they get what
    // was recorded and their own size check fails. With a count of 0 the condition holds at once,
    // so calls(0) is a plain snapshot that gives a late call no time to arrive.
    runtime::eventually([&] {
      std::lock_guard lock(serviceCalls().mutex);
      return serviceCalls().calls.size() >= count;
    });
    std::lock_guard lock(serviceCalls().mutex);
    return serviceCalls().calls;
  }
};

// base64 of a text, the certificate's stored form in this installation.
std::string stored(const std::string& text) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Takes three bytes at a time and leaves one or two for the branches below. "Hola" gives "SG9s"
  // here for "Hol", and the remaining "a" becomes "YQ==".
  for (; i + 2 < text.size(); i += 3) {
    // The casts matter for bytes above 127, such as those of accented letters: a signed char would
    // be extended with ones and spoil the bits of its neighbours.
    const unsigned n = (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8) |
                       static_cast<unsigned char>(text[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += digits[(n >> shift) & 63];
  }
  // One byte left: its 8 bits are filled up with zeros to two digits, and two equals signs
  // complete the group of four.
  if (i + 1 == text.size()) {
    const unsigned n = static_cast<unsigned char>(text[i]) << 16;
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += "==";
  } else if (i + 2 == text.size()) {
    // Two bytes left: 16 bits are filled up to three digits and one equals sign, so "Ho" becomes
    // "SG8=".
    const unsigned n = (static_cast<unsigned char>(text[i]) << 16) | (static_cast<unsigned char>(text[i + 1]) << 8);
    for (int shift : {18, 12, 6}) out += digits[(n >> shift) & 63];
    out += "=";
  }
  return out;
}

TEST_F(HelpMenuTest, ThePopupListsItsItemsInOrderWithTheirNames) {
  struct Item {
    const char* text;
    const char* name;
  };
  // Order counts, and separators are items too, with names of their own. The ampersands belong to
  // the compared texts.
  const Item expected[] = {
      {"&Iniciar Soporte Remoto", "Soporte"},
      {"&Generar / Consultar un Ticket de Soporte Técnico", "Ticket"},
      {"&Enviar Captura de Pantalla", "Pantalla"},
      {"-", "Sep1Ayu"},
      {"Actualizaciones y Novedades", "Novedades"},
      {"Centro de Ayuda", "Manual"},
      {"&Manual de Procedimientos", "ManProc"},
      {"Notificaciones", "NOTIF"},
      {"-", "Sep2Ayu"},
      {"Teclado en Pantalla", "Teclado"},
      {"Calculadora", "Calc"},
      {"Block de Notas", "Notepad"},
      {"-", "Sep3Ayu"},
      {"Administrador de Dispositivos de Hardware (Windows)", "HardWare"},
      {"Administrador de Equipos (Windows)", "Admin"},
      {"Configuración del Teclado (Windows)", "TECLADOCONFIG"},
      {"Fuentes (Windows)", "Fuentes"},
      {"Impresoras (Windows)", "IMP"},
      {"Panel de Control (Windows)", "PANEL"},
      {"Servicios (Windows)", "Servicios"},
      {"Ver Versión de Windows", "WinVer"},
      {"Visor de Eventos (Windows)", "Sucesos"},
      {"-", "Sep4Ayu"},
      {"Desbloquear Base de Datos", "DesbloquearBD"},
      {"-", nullptr},  // the second separator of that name gets one of its own
      {"Acerca del Sistema", "AcercaDe"},
      {"Web QueltoSoft", "INTERNET"},
  };
  classlib::PopupClass popup;
  popup.Init();
  addHelpItems(popup);
  // Has to stop the test on a mismatch, because the loop indexes the table by the popup's count
  // and a longer popup would read past its end.
  ASSERT_EQ(popup.GetItems(), static_cast<int>(std::size(expected)));
  // Popup items are numbered from 1, the table from 0.
  for (int i = 1; i <= popup.GetItems(); ++i) {
    const Item& item = expected[i - 1];
    SCOPED_TRACE(item.text);
    const std::string name = popup.itemName(i);
    EXPECT_EQ(popup.itemText(name), item.text);
    // For the null entry the generated name is not fixed here. The lookup above still proves that
    // this name leads back to the right text.
    if (item.name) {
      EXPECT_EQ(name, item.name);
    }
  }
}

TEST_F(HelpMenuTest, ProgramItemsAskTheLauncherWithAnArgumentList) {
  struct Case {
    const char* item;
    const char* program;
    // Compared element by element, so arguments joined into one command line would fail even if
    // the program understood them.
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"Iniciar Soporte Remoto", "Quelto-RemoteSupport.exe", {"/RUN"}},
      {"Teclado en Pantalla", "osk.exe", {}},
      {"Calculadora", "Calc.exe", {}},
      {"Block de Notas", "notepad.exe", {}},
      {"Administrador de Dispositivos de Hardware (Windows)", "mmc", {"devmgmt.msc"}},
      {"Administrador de Equipos (Windows)", "mmc", {"compmgmt.msc"}},
      {"Configuración del Teclado (Windows)", "RunDll32.exe", {"shell32.dll,Control_RunDLL", "intl.cpl,,2"}},
      {"Fuentes (Windows)", "RunDll32.exe", {"SHELL32.DLL,SHHelpShortcuts_RunDLL", "FontsFolder"}},
      {"Impresoras (Windows)", "RunDll32.exe", {"SHELL32.DLL,SHHelpShortcuts_RunDLL", "PrintersFolder"}},
      {"Panel de Control (Windows)", "RunDll32.exe", {"shell32.dll,Control_RunDLL"}},
      {"Servicios (Windows)", "mmc", {"services.msc"}},
      {"Ver Versión de Windows", "winver", {}},
      {"Visor de Eventos (Windows)", "mmc", {"eventvwr.msc"}},
  };
  // A program that fails to start is not reported.
  user_.setLaunchStatus(-1);
  std::size_t count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // The item is given without the ampersand that its popup text may carry, as in "&Iniciar
    // Soporte Remoto".
    choose(c.item);
    const std::vector<runtime::LaunchRequest> launches = user_.launches();
    // Launches pile up over the whole loop, so the number must grow by exactly one per case and
    // the last one belongs to this case. The assertion also protects back() from an empty list.
    ASSERT_EQ(launches.size(), ++count);
    EXPECT_EQ(launches.back().program, c.program);
    EXPECT_EQ(launches.back().args, c.args);
    // The menu must not be held until the program ends.
    EXPECT_FALSE(launches.back().wait);
  }
  EXPECT_TRUE(user_.messages().empty());
  EXPECT_TRUE(calls(0).empty());
}

TEST_F(HelpMenuTest, ServiceItemsRunOnTheirOwnThreadOrOnThePopupsAsTheyShould) {
  struct Case {
    const char* item;
    const char* service;
    const char* arguments;
    // True when the service must run on a thread other than the one AYUDA ran on, false when it
    // must run on that same one.
    bool ownThread;
  };
  const Case cases[] = {
      {"Generar / Consultar un Ticket de Soporte Técnico", "TICKET:SOPORTE", "", true},
      {"Enviar Captura de Pantalla", "EMAIL:ENVIAR", "0|||||||2", false},
      {"Actualizaciones y Novedades", "NOVEDADES", "1", false},
      {"Centro de Ayuda", "FAQ", "", true},
      {"Manual de Procedimientos", "MANUAL:PROC", "", true},
      {"Web QueltoSoft", "WEBBROWSER", "https://www.kantova.com.ar|QueltoSoft - Web", true},
  };
  std::size_t count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const int popupThread = choose(c.item);
    // A service on its own thread may be recorded after AYUDA has returned, so this waits for the
    // new call before the size is checked.
    const std::vector<ServiceCall> made = calls(++count);
    ASSERT_EQ(made.size(), count);
    EXPECT_EQ(made.back().name, c.service);
    EXPECT_EQ(made.back().arguments, c.arguments);
    // Comparing two truth values catches both errors: a service that blocks the popup's thread,
    // and one that leaves it when it should stay.
    EXPECT_EQ(made.back().thread != popupThread, c.ownThread);
  }
  EXPECT_TRUE(user_.launches().empty());
}

TEST_F(HelpMenuTest, ClosingThePopupWithoutAChoiceDoesNothing) {
  choose(std::nullopt);
  EXPECT_TRUE(user_.launches().empty());
  EXPECT_TRUE(user_.messages().empty());
  EXPECT_TRUE(calls(0).empty());
  // Proves that the menu was entered. Without this line the empty lists above would also pass if
  // AYUDA had not run.
  EXPECT_EQ(trace().front(), "Ingreso al Procedimiento:");
}

TEST_F(HelpMenuTest, TheNotificationComesFromTheCertificateAndNeverFromAFile) {
  struct Case {
    const char* name;
    runtime::Long company;
    std::string certificate;
    const char* message;  ///< The message titled "Notificación"; null: none.
    const char* html;     ///< The page shown as HTML; null: none.
    bool beeps = false;   ///< A notification shown is announced by the exclamation sound.
  };
  // Where "Mensaje=" appears twice the first one counts, and the text stops before the line break.
  // An HTML page goes to the service with "|0" added, and an X before the doctype is passed on
  // with it.
  const Case cases[] = {
      {"no company", 999, stored("Mensaje=Hola"), nullptr, nullptr},
      {"no certificate", 1, "", "No tiene el certificado descargado.", nullptr},
      {"no message line", 1, stored("Cliente=7\r\nVence=2026\r\n"), "No tiene notificicación activa.", nullptr},
      {"an empty message", 1, stored("Mensaje=\r\n"), "No tiene notificicación activa.", nullptr},
      {"plain text", 1, stored("Cliente=7\r\nMensaje=Su licencia vence pronto\r\nMensaje=otra\r\n"),
       "Su licencia vence pronto", nullptr, true},
      {"lower-case html", 1, stored("Mensaje=<!doctype html><p>Hola</p>"), nullptr, "<!doctype html><p>Hola</p>|0", true},
      {"html after an X", 1, stored("Mensaje=X<!DOCTYPE HTML><p>Hola</p>"), nullptr,
       "X<!DOCTYPE HTML><p>Hola</p>|0", true},
  };
  // A file of that name left by an earlier run is neither read nor touched.
  const std::filesystem::path stale = std::filesystem::current_path() / "temp.cfg";
  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // menu runs.
  std::ofstream(stale) << "Mensaje=viejo\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data::GLO.ID_EMPRESA = c.company;
    setCertificate(c.certificate);
    // Messages, services and sounds are not cleared between cases, so each case is judged by what
    // it adds to these counts.
    const std::size_t messages = user_.messages().size();
    const std::size_t services = calls(0).size();
    const std::size_t sounds = user_.sounds().size();
    // When a message is expected, the steps of choose() are taken apart: the message must be read
    // and answered between the call and the wait for the return.
    if (c.message) {
      user_.queuePopup("Notificaciones");
      user_.call([] { AYUDA(); });
      const runtime::MessageRequest shown = user_.message();
      EXPECT_EQ(shown.text, c.message);
      EXPECT_EQ(shown.title, "Notificación");
      user_.answer("OK");
      user_.waitReturn();
    } else {
      choose("Notificaciones");
    }
    EXPECT_EQ(user_.messages().size(), messages + (c.message ? 1 : 0));
    const std::vector<std::string> heard = user_.sounds();
    // Sounds are checked just for the cases that show a notification. The others, including those
    // that explain why there is none, leave the sound open.
    if (c.beeps) {
      ASSERT_GT(heard.size(), sounds);
      EXPECT_EQ(heard.back(), "exclamation");
    }
    // With a page expected this waits for one more call. Without one it returns at once and the
    // size must be unchanged.
    const std::vector<ServiceCall> made = calls(services + (c.html ? 1 : 0));
    ASSERT_EQ(made.size(), services + (c.html ? 1 : 0));
    if (c.html) {
      EXPECT_EQ(made.back().name, "MENSAJE:HTML");
      EXPECT_EQ(made.back().arguments, c.html);
    }
  }
  std::ifstream in(stale);
  // The extra parentheses around the first iterator keep the line from being read as the
  // declaration of a function.
  std::string left((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(left, "Mensaje=viejo\r\n");
  std::filesystem::remove(stale);
}

TEST_F(HelpMenuTest, TheNotificationLineAndTheHtmlTest) {
  EXPECT_EQ(notificationText("A=1\nMensaje=uno\r\nMensaje=dos"), "uno");
  // The mark is found anywhere in the line and cut out, while the words before it are kept.
  EXPECT_EQ(notificationText("Aviso: Mensaje=hoy"), "Aviso: hoy");
  // The text is cut at 5000 characters: of the 6000 given, the last 1000 are lost.
  EXPECT_EQ(notificationText("Mensaje=" + std::string(6000, 'x')), std::string(5000, 'x'));
  EXPECT_EQ(notificationText(""), "");
  EXPECT_TRUE(isHtmlNotification("<!DocType Html><p>"));
  EXPECT_TRUE(isHtmlNotification("x<!doctype html"));
  // A leading x is accepted, as the line above shows, but a leading blank is not. The next text
  // fails because it is one letter short.
  EXPECT_FALSE(isHtmlNotification(" <!DOCTYPE HTML>"));
  EXPECT_FALSE(isHtmlNotification("<!DOCTYPE HTM"));
}

TEST_F(HelpMenuTest, TheUnblockingBindsTheClippedDatabaseNameAndShowsARefusal) {
  // Joined into the command, the quote would end the name and the rest would run as SQL. The three
  // blanks at the end are there to be clipped.
  data::GLO.BASE_DB = "PRUEBA'; DROP TABLE EMPRESAS; --   ";
  choose("Desbloquear Base de Datos");
  EXPECT_TRUE(user_.messages().empty());
  bool bound = false;
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries())
      if (entry.callerSql == "EXEC dbo.QP_MatarProcesosBloqueados ?") {
        // The log shows the parameter in quotes, so a quote directly after the dashes proves the
        // clipping; unclipped, three blanks would stand between them. The single parameter shows
        // that the whole text went as one value.
        bound = entry.ok && entry.params.size() == 1 && entry.params[0].find("DROP TABLE EMPRESAS; --'") != std::string::npos;
      }
  });
  EXPECT_TRUE(bound);
  // Gives a value only while the table still exists, which shows that the text in the name was not
  // run.
  EXPECT_TRUE(db::ThreadConnection::get().queryValue("SELECT COUNT(*) FROM EMPRESAS").has_value());

  // The stand-in refuses a blank name; the refusal is told in the system's
  // words, the engine's going to the trace.
  data::GLO.BASE_DB = "   ";
  user_.queuePopup("Desbloquear Base de Datos");
  user_.call([] { AYUDA(); });
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.title, "Error");
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text and leaves what follows the bar open.
  EXPECT_EQ(shown.text.rfind("No se pudieron terminar los procesos que bloquean la base de datos.|", 0), 0u)
      << shown.text;
  EXPECT_EQ(shown.text.find("conversion error"), std::string::npos) << shown.text;
  user_.answer("OK");
  user_.waitReturn();
}

TEST_F(HelpMenuTest, TheSplashShowsTheCompanyAndClosesOnItsTimerAClickOrFocusLoss) {
  db::ThreadConnection::get().execute("UPDATE EMPRESAS SET LOGO = 'logo-empresa.png' WHERE ID_EMPRESA = 1");
  // The item starts the splash on a thread of its own; its timer closes it.
  const int popupThread = choose("Acerca del Sistema");
  user_.waitWindow("SplashAyuda");
  // Must stay shorter than the splash's timer, or the snapshot would be taken after the window had
  // closed.
  std::this_thread::sleep_for(100ms);
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_NE(shown.thread, popupThread);
  EXPECT_EQ(shown.caption, "");
  EXPECT_EQ(shown.find("?VERSION")->contents, "Versión 1.0");
  EXPECT_EQ(shown.find("?IMAGE2")->text, "Logo-Quelto.png");
  EXPECT_EQ(shown.find("?IMAGE1")->text, "logo-empresa.png");
  EXPECT_EQ(shown.find("?EPRE:RAZON_SOCIAL")->contents, "Kantova Demo S.A.");
  EXPECT_EQ(shown.find("?LOC:DESARROLLADO")->contents, "Kantova Sistemas - Mesa de ayuda");
  // Nothing has been pressed, so the timer alone must bring this about.
  user_.waitClosed();

  // Without the timer, a click or the loss of the focus closes it.
  setSplashTimer(0);
  // The first three are keys for the simulated user. "focus" is a marker of this loop and is
  // turned into a posted event for the splash's thread.
  for (const char* how : {"MouseLeft", "MouseLeft2", "MouseRight", "focus"}) {
    SCOPED_TRACE(how);
    const int thread = user_.start([] { SplashAyuda(); });
    user_.waitWindow("SplashAyuda");
    std::this_thread::sleep_for(50ms);
    // Shows that the window was still open before the event, so the closing below is the event's
    // doing.
    EXPECT_FALSE(user_.closed());
    if (std::string(how) == "focus")
      runtime::Threads::post(thread, runtime::EventCode::LoseFocus);
    else
      user_.key(how);
    user_.waitClosed();
  }
}

TEST_F(HelpMenuTest, TheSplashKeepsTheMakersLogoUnlessAParameterNamesAnother) {
  db::Connection& connection = db::ThreadConnection::get();
  connection.execute("UPDATE XPARAMETROS SET ValorString = 'otro-logo.png' WHERE IdParametro = 'Splash_Logo_Empr'");
  frame::XPARAM.refresh();
  setSplashTimer(0);
  // No data is expected for this company, so its logo and name stay empty while the other logo
  // still comes from the parameter.
  data::GLO.ID_EMPRESA = 999;
  user_.start([] { SplashAyuda(); });
  user_.waitWindow("SplashAyuda");
  std::this_thread::sleep_for(100ms);
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.find("?IMAGE2")->text, "otro-logo.png");
  EXPECT_EQ(shown.find("?IMAGE1")->text, "");
  EXPECT_EQ(shown.find("?EPRE:RAZON_SOCIAL")->contents, "");
  user_.key("MouseLeft");
  user_.waitClosed();
  // XPARAM outlives the test, so the row is emptied and the values are read again. Without the
  // refresh the next test would still see this logo.
  connection.execute("UPDATE XPARAMETROS SET ValorString = '' WHERE IdParametro = 'Splash_Logo_Empr'");
  frame::XPARAM.refresh();
}

TEST_F(HelpMenuTest, TheAboutBoxFitsTheCompanysLogoAndClosesWithItsCloseBox) {
  struct Fit {
    LogoSize logo;
    LogoSize fitted;
  };
  // The height is settled first, then the width, both keeping the proportions. 2000 by 200 becomes
  // 1000 by 100, still wider than 258, and then 258 by 25, the fraction of 25.8 being dropped.
  const Fit fits[] = {
      {{100, 50}, {100, 50}},   // fits as it is
      {{200, 400}, {50, 100}},  // too high
      {{1032, 100}, {258, 25}}, // too wide
      {{600, 300}, {200, 100}}, // too high, then fits in width
      {{2000, 200}, {258, 25}}, // too high, then still too wide
      {{0, 0}, {258, 100}},     // unknown: the whole area
  };
  for (const Fit& f : fits) EXPECT_EQ(fitLogo(f.logo, {258, 100}), f.fitted);

  // A PNG logo of 600 by 300 is shown at 200 by 100.
  const std::filesystem::path logo = std::filesystem::temp_directory_path() / "kantova_logo_empresa.png";
  {
    // The enclosing block closes the stream, so the bytes are written out before pngSize opens the
    // file. Binary mode keeps the line-break bytes of the signature as they are.
    std::ofstream out(logo, std::ios::binary);
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0,    0,   2,   0x58, 0,   0,    1,    0x2C};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
  }
  ASSERT_EQ(pngSize(logo), (LogoSize{600, 300}));
  db::ThreadConnection::get().execute("UPDATE EMPRESAS SET LOGO = ? WHERE ID_EMPRESA = 1",
                                      {SqlValue::text(logo.string())});
  user_.call([] { AcercaDe(); });
  user_.waitWindow("Acerca de QueltoSoft ®");
  std::this_thread::sleep_for(100ms);
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.find("?IMAGE1")->text, logo.string());
  EXPECT_EQ(shown.find("?IMAGE1")->at.width, 200);
  EXPECT_EQ(shown.find("?IMAGE1")->at.height, 100);
  EXPECT_EQ(shown.find("?EPRE:RAZON_SOCIAL")->contents, "Kantova Demo S.A.");
  EXPECT_EQ(shown.find("?VERSION")->contents, "Versión 1.0");
  EXPECT_EQ(shown.find("?PAIS")->text, "Argentina");
  // The box is still open after this wait with no input, so unlike the splash it does not close by
  // itself.
  std::this_thread::sleep_for(1200ms);
  EXPECT_FALSE(user_.closed());
  user_.key("Esc");
  user_.waitClosed();
  // The file is deleted after AcercaDe has returned, so the box cannot lose its picture while it
  // is still using it.
  user_.waitReturn();
  std::filesystem::remove(logo);
}

}  // namespace
}  // namespace kantova::shell::testing
