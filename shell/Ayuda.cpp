/*
 * Shows the help popup and runs the item chosen from it. AYUDA() fills the popup from one table
 * and hands the chosen name to runHelpItem(), which looks first among the programs to launch and
 * then among the built-in actions. Some actions start a thread of their own; the others run inside
 * the call, so the popup and the open files wait for them. The notification action reads the
 * working company's certificate, deciphers it in memory and shows the message found in it.
 */
#include "shell/Ayuda.h"

#include <cstddef>
#include <string>
#include <vector>

#include "dictionary/company/EmpresasRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/HelpServices.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "shell/MakerDetails.h"
#include "shell/SplashAyuda.h"

namespace kantova::shell {

namespace {

using company::EMPRESAS;
using company::EPRE;

// The stack of the windows the help menu starts beside its caller.
constexpr std::size_t kHelpStack = 25000;
// The limit notificationText() cuts the message to.
constexpr std::size_t kNotificationWidth = 5000;

// The text is what the popup shows; the name is what comes back from it and what runHelpItem()
// compares after upper-casing.
struct HelpItem {
  const char* text;
  const char* name;
};

// The order here is the order of the menu. A new item also needs an entry in programItems() or a
// branch in runHelpItem() under its upper-cased name, as "ManProc" has "MANPROC"; without one,
// choosing it does nothing.
constexpr HelpItem kItems[] = {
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
    {"-", "Sep4Ayu"},
    {"Acerca del Sistema", "AcercaDe"},
    {"Web QueltoSoft", "INTERNET"},
};

// The items that run a program, through the launcher's map and never
// through a shell. Most are tools of another system that these machines do
// not have: as the menu always did, a program that does not start is not
// reported.
struct ProgramItem {
  // Compared exactly with the upper-cased choice, so a lower-case letter here would keep the item
  // from ever matching.
  const char* name;  ///< The item's name, upper-cased.
  const char* program;
  std::vector<std::string> args;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<ProgramItem>& programItems() {
  static const std::vector<ProgramItem> items = {
      {"SOPORTE", "Quelto-RemoteSupport.exe", {"/RUN"}},
      {"TECLADO", "osk.exe", {}},
      // The toolbar's calculator button runs the same program.
      {"CALC", "Calc.exe", {}},
      {"NOTEPAD", "notepad.exe", {}},
      {"HARDWARE", "mmc", {"devmgmt.msc"}},
      {"ADMIN", "mmc", {"compmgmt.msc"}},
      {"TECLADOCONFIG", "RunDll32.exe", {"shell32.dll,Control_RunDLL", "intl.cpl,,2"}},
      {"FUENTES", "RunDll32.exe", {"SHELL32.DLL,SHHelpShortcuts_RunDLL", "FontsFolder"}},
      {"IMP", "RunDll32.exe", {"SHELL32.DLL,SHHelpShortcuts_RunDLL", "PrintersFolder"}},
      {"PANEL", "RunDll32.exe", {"shell32.dll,Control_RunDLL"}},
      {"SERVICIOS", "mmc", {"services.msc"}},
      {"WINVER", "winver", {}},
      {"SUCESOS", "mmc", {"eventvwr.msc"}},
  };
  return items;
}

// The function pointer is captured by value, so the new thread needs nothing that lives in the
// caller's frame.
void startHelpWindow(void (*procedure)()) {
  runtime::Threads::start([procedure](const std::vector<std::string>&) { procedure(); }, {}, kHelpStack);
}

// The unblocking names the installation's database as a bound value, so
// that whatever the name holds stays data; a refusal is shown with the
// engine's words.
void unblockDatabase() {
  const std::string database(runtime::clip(data::GLO.BASE_DB.get()));
  // Any result other than 0 counts as a refusal. The engine's error is fetched right here, before
  // another statement can run.
  if (data::XRESP("EXEC dbo.QP_MatarProcesosBloqueados ?", {database}) != 0)
    data::showEngineFailure("No se pudieron terminar los procesos que bloquean la base de datos.",
                            data::lastStatementError());
}

}  // namespace

void addHelpItems(classlib::PopupClass& popup) {
  for (const HelpItem& item : kItems) popup.AddItem(item.text, item.name);
}

void runHelpItem(std::string_view name) {
  // Clipped and upper-cased first, so "Manual  " and "MANUAL" choose the same item.
  const std::string chosen = runtime::upper(runtime::clip(name));
  // An empty name is what a popup closed without a choice leads to.
  if (chosen.empty()) return;
  for (const ProgramItem& item : programItems())
    if (chosen == item.name) {
      // The result is not looked at, and the return keeps the branches below for names that are
      // not programs.
      runtime::launch({.program = item.program, .args = item.args});
      return;
    }
  if (chosen == "TICKET") {
    startHelpWindow(data::TICKET_SOPORTE);
  } else if (chosen == "PANTALLA") {
    // Runs on the caller's thread, as do the news, the notification and the unblocking: AYUDA()
    // closes its files only after they return.
    data::EMAIL_ENVIAR(0, "", "", "", "", "", "", 2);
  } else if (chosen == "NOVEDADES") {
    data::NOVEDADES(1);
  } else if (chosen == "MANUAL") {
    startHelpWindow(data::FAQ);
  } else if (chosen == "MANPROC") {
    startHelpWindow(data::MANUAL_PROC);
  } else if (chosen == "NOTIF") {
    showNotification();
  } else if (chosen == "DESBLOQUEARBD") {
    unblockDatabase();
  } else if (chosen == "ACERCADE") {
    startHelpWindow(SplashAyuda);
  } else if (chosen == "INTERNET") {
    // Needs its own lambda because WEBBROWSER takes arguments, while startHelpWindow() accepts
    // only procedures without any.
    runtime::Threads::start(
        [](const std::vector<std::string>&) { data::WEBBROWSER(maker::kWebSite, "QueltoSoft - Web"); }, {},
        kHelpStack);
  }
}

// Text standing before the mark on its line is kept: "A=1\r\nXMensaje=Hola\r\n" gives "XHola",
// from the second line. Later lines with the mark are not read.
std::string notificationText(std::string_view certificate) {
  constexpr std::string_view kMark = "Mensaje=";
  std::size_t start = 0;
  // A start equal to the size is still a valid, empty last line. It sets end to the size and start
  // one past it, which ends the loop; an empty certificate takes this path once.
  while (start <= certificate.size()) {
    std::size_t end = certificate.find('\n', start);
    if (end == std::string_view::npos) end = certificate.size();
    std::string_view line = certificate.substr(start, end - start);
    // Only the one CR next to the line feed is dropped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const std::size_t at = line.find(kMark); at != std::string_view::npos) {
      std::string text(line.substr(0, at));
      text += line.substr(at + kMark.size());
      return std::string(runtime::clipTo(text, kNotificationWidth));
    }
    start = end + 1;
  }
  return {};
}

// Both forms are 15 characters long. With an "X" in front, the closing ">" falls outside the cut,
// which is why the second form lacks it.
bool isHtmlNotification(std::string_view notification) {
  const std::string head = runtime::upper(runtime::clipTo(notification, 15));
  return head == "<!DOCTYPE HTML>" || head == "X<!DOCTYPE HTML";
}

// The certificate is deciphered and split in memory: it is a secret of the
// company, so no file ever holds it.
void showNotification() {
  data::FileManager& companies = data::FileManager::of(EMPRESAS);
  const bool opened = companies.open() == data::ErrorCode::NoError;
  // The buffer is cleared before the key is set; the other way round the company's number would be
  // lost before the fetch.
  companies.clearBuffer();
  EPRE.ID_EMPRESA = data::GLO.ID_EMPRESA.get();
  const bool found = opened && companies.tryFetch(EPRE.PORID) == data::ErrorCode::NoError;
  // Copied out of the record's buffer, so the file can be closed before any message waits for the
  // user.
  std::string certificate = found ? EPRE.CERTIFICADO.get() : std::string();
  if (opened) companies.close();
  // A company that cannot be read ends the procedure silently; only an empty certificate is
  // reported to the user.
  if (!found) return;
  if (runtime::clip(certificate).empty()) {
    runtime::message("No tiene el certificado descargado.", "Notificación", runtime::MessageIcon::Information);
    return;
  }
  // Changes the string in place: from here on it holds the deciphered text.
  data::ENCRIPTAR(certificate);
  frame::Dbg_Log("Certificado leido");
  const std::string notification = notificationText(certificate);
  if (notification.empty()) {
    runtime::message("No tiene notificicación activa.", "Notificación", runtime::MessageIcon::Information);
    return;
  }
  runtime::sound("exclamation");
  if (isHtmlNotification(notification))
    data::MENSAJE_HTML(notification, 0);
  else
    runtime::message(notification, "Notificación", runtime::MessageIcon::Exclamation);
}

// Each file is closed at the end only if its open succeeded, so opens and closes stay paired.
// showNotification() opens and closes the companies file again for itself within that span.
void AYUDA() {
  frame::Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  data::FileManager& companies = data::FileManager::of(EMPRESAS);
  const bool companiesOpened = companies.open() == data::ErrorCode::NoError;
  data::RelationManager& answers = data::RelationManager::of(data::XRESPUESTA);
  const bool answersOpened = answers.open() == data::ErrorCode::NoError;
  frame::FrameConnectionSettings::sendIsolationLevel();
  frame::FrameConnectionSettings::sendLockTimeout();

  // Declared before the popup, which is given its address, so it is destroyed after the popup.
  classlib::TranslatorClass translator;
  translator.Init();
  classlib::PopupClass popup;
  popup.Init();
  popup.SetTranslator(&translator);
  addHelpItems(popup);
  const std::string chosen = popup.Ask();
  runHelpItem(chosen);
  popup.Kill();
  if (answersOpened) answers.close();
  if (companiesOpened) companies.close();
}

}  // namespace kantova::shell
