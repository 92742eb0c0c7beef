#include "shell/BarraHerr.h"

#include <array>
#include <atomic>
#include <set>
#include <system_error>
#include <utility>

#include "frame/services/DbgLog.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/BarraHerrFavoritos.h"
#include "shell/MakerDetails.h"

namespace kantova::shell {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Event;
using runtime::EventCode;
using runtime::Long;

constexpr int kFavouritesChanged = 521;
constexpr int kRebuildTabs = 522;
constexpr int kBringToFront = 518;
constexpr int kRefreshTabs = 560;
constexpr std::size_t kMaxTabs = 20;
constexpr std::size_t kMailWidth = 254;
constexpr Long kSpecialReportsRight = 269;
constexpr std::size_t kReportsStack = 25000;
constexpr int kCtrl1 = runtime::keys::Ctrl + '1';
constexpr int kCtrlI = runtime::keys::Ctrl + 'I';
constexpr int kCtrl2 = runtime::keys::Ctrl + '2';
constexpr int kCtrlD = runtime::keys::Ctrl + 'D';
// The toolbar docks at the frame's top edge, or at its bottom edge.
constexpr int kToolbarDockTop = 2;
constexpr int kToolbarDockBottom = 8;

// The thread of the running toolbar, 0 when none runs: written by the
// toolbar alone, read by the adds.
std::atomic<int> toolbarSlot{0};

// The tools that run a program through the launcher's map; none of them is
// on these machines, and a run that fails is not reported.
struct ProgramTool {
  const char* use;
  const char* program;
};
constexpr ProgramTool kPrograms[] = {
    {"?CALC", "Calc.exe"}, {"?BLOCK", "Notepad.exe"}, {"?CARPETAS", "Explorer.exe"}};

// The tools that open a new office document from a template of the working
// folder.
struct DocumentTool {
  const char* use;
  const char* templateName;
  const char* extension;
};
constexpr DocumentTool kDocuments[] = {
    {"?XLS", "Plantilla.xls", "xls"}, {"?DOC", "Plantilla.doc", "doc"}, {"?PPT", "Plantilla.ppt", "ppt"}};

ControlDescription button(const char* use, const char* text, const char* tip = "", const char* icon = "") {
  return {.kind = ControlKind::Button, .use = use, .text = text, .tip = tip, .icon = icon};
}

ControlDescription favouriteButton(const char* use) {
  return {.kind = ControlKind::Button, .use = use, .icon = "AccesosRapido.ico", .hidden = true};
}

std::vector<ControlDescription> windowTabControls() {
  std::vector<ControlDescription> tabs;
  for (std::size_t i = 1; i <= kMaxTabs; ++i)
    tabs.push_back({.kind = ControlKind::Tab, .use = "?TAB" + std::to_string(i), .hidden = true});
  return tabs;
}

runtime::WindowDescription makeWindow() {
  return {
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P122$WINDOW",
      .caption = "Accesos Rápidos",
      .procedure = "BarraHerr",
      .at = {0, 0, 801, 55},
      .controls = {
          {.kind = ControlKind::Sheet,
           .use = "?SRIBBON",
           .children =
               {{.kind = ControlKind::Tab,
                 .use = "?TABHERRA",
                 .text = "Herramientas",
                 .children = {button("?MAIL", "Enviar Mail"), button("?INTERNET", "Internet"),
                              button("?CALC", "Calculadora"), button("?BLOCK", "Block de Notas"),
                              button("?CARPETAS", "Explorador de Archivos"), button("?XLS", "Planilla de Cálculo"),
                              button("?DOC", "Documento de Texto"), button("?PPT", "Presentación"),
                              {.kind = ControlKind::Entry, .use = "?LOC:BUSCAR", .picture = "@s100"},
                              button("?BUSCAR", "Buscar en el Menú")}},
                {.kind = ControlKind::Tab,
                 .use = "?TABFAB",
                 .text = "Favoritos",
                 .children = {button("?RPTESP", "Funciones y Reportes Especiales"), favouriteButton("?B1"),
                              favouriteButton("?B2"), favouriteButton("?B3"), favouriteButton("?B4"),
                              favouriteButton("?B5"), favouriteButton("?B6"),
                              button("?BORRAR", "", "Borrar Accesos Rápidos")}},
                {.kind = ControlKind::Tab,
                 .use = "?TABVENTANAS",
                 .text = "Ventanas Abiertas",
                 .children = {{.kind = ControlKind::Sheet, .use = "?SVENTANAS", .children = windowTabControls()}}},
                {.kind = ControlKind::Tab, .use = "?TABAYUDA", .text = "Ayuda"}}},
          {.kind = ControlKind::Group,
           .use = "?BDERECHA",
           .children = {button("?ABAJO", "", "", "Abajo.ico"), button("?ARRIBA", "", "", "Arriba.ico"),
                        button("?CERRAR", "", "", "Cerrar.ico")}},
      }};
}

const runtime::WindowDescription& toolbarWindow() {
  static const runtime::WindowDescription description = makeWindow();
  return description;
}

// The toolbar's window and what it keeps between events.
class Toolbar {
public:
  explicit Toolbar(runtime::Window& window) : window_(window) {
    for (int i = 0; i < 6; ++i)
      favourites_[static_cast<std::size_t>(i)] = window.control("?B" + std::to_string(i + 1)).number();
    for (std::size_t i = 0; i < kMaxTabs; ++i)
      tabs_[i] = window.control("?TAB" + std::to_string(i + 1)).number();
    windowSheet_ = window.control("?SVENTANAS").number();
    inUse_ = toolbarInUse();
  }

  void reset() {
    window_.control("?RPTESP").setDisabled(!data::Security.checkAccess(kSpecialReportsRight, false));
    window_.display();
  }

  void fillFavourites() {
    for (std::size_t i = 0; i < favourites_.size(); ++i) {
      if (inUse_)
        BARRAHERR_LEER(static_cast<Long>(i + 1), favourites_[i]);
      else
        window_.control(favourites_[i]).setHidden(true);
    }
    window_.display();
  }

  void buildTabs() {
    // The tab of the window that was current stays chosen, as the tabs were
    // numbered at the previous build.
    const Long current = data::GLO.VENTANAS_AB_ACTUAL;
    for (std::size_t i = 0; i < kMaxTabs; ++i)
      if (current != 0 && threads_[i] == current) {
        window_.control(windowSheet_).setChoice(static_cast<int>(i + 1));
        break;
      }
    window_.display();
    const std::vector<data::OpenWindow> shown = windowTabs(data::VENTANASABIERTAS.rows(), window_.thread());
    for (std::size_t i = 0; i < kMaxTabs; ++i) {
      runtime::Control& tab = window_.control(tabs_[i]);
      threads_[i] = i < shown.size() ? shown[i].thread : 0;
      tab.setText(i < shown.size() ? shown[i].name : std::string());
      tab.setHidden(i >= shown.size());
    }
    window_.display();
  }

  void chooseTab() {
    const int chosen = window_.control(windowSheet_).choice();
    if (chosen < 1 || chosen > static_cast<int>(kMaxTabs)) return;
    const Long thread = threads_[static_cast<std::size_t>(chosen - 1)];
    if (thread != 0) runtime::Threads::post(thread, Event::numbered(kBringToFront));
  }

  bool favouriteButton(int control, int& n) const {
    for (std::size_t i = 0; i < favourites_.size(); ++i)
      if (favourites_[i] == control) {
        n = static_cast<int>(i + 1);
        return true;
      }
    return false;
  }

private:
  runtime::Window& window_;
  std::array<int, 6> favourites_{};
  std::array<int, kMaxTabs> tabs_{};
  std::array<Long, kMaxTabs> threads_{};
  int windowSheet_ = 0;
  bool inUse_ = false;
};

void newDocument(const DocumentTool& tool) {
  const std::filesystem::path folder = std::filesystem::current_path();
  const std::filesystem::path target = newDocumentPath(folder, tool.extension);
  std::error_code error;
  std::filesystem::copy_file(folder / tool.templateName, target, std::filesystem::copy_options::none, error);
  if (error) {
    runtime::message("No se pudo crear el documento " + target.filename().string() +
                         " desde la plantilla " + tool.templateName + ": " +
                         runtime::systemReason(error),
                     "Error", runtime::MessageIcon::Error);
    return;
  }
  runtime::openDocument(target.string());
}

// The toolbar came to the front: it is the current window, and the
// toolbar's and the navigation's tabs follow.
void broughtToFront(runtime::Window& window) {
  // A late notice of the front (another window came forward since) leaves
  // the current window as it is.
  if (!runtime::Runtime::bringToFront(window.id())) return;
  data::GLO.VENTANAS_AB_ACTUAL = window.thread();
  const Event refresh = Event::numbered(kRebuildTabs);
  if (const Long thread = data::GLO.VENTANAS_AB_THREAD.get(); thread != 0) runtime::Threads::post(thread, refresh);
  if (const Long thread = data::GLO.NAVEGACION_THREAD.get(); thread != 0) runtime::Threads::post(thread, refresh);
}

// The developer keys: the procedure's name, and the debug settings.
void developerKey(int key) {
  if (key == kCtrl1 || key == kCtrlI) {
    const std::string text = "Procedimiento: BarraHerr - Aplicación: KANTOVA";
    runtime::setClipboard(text);
    runtime::message(text + "|(copiado al portapapeles)", "Datos del procedimiento actual",
                     runtime::MessageIcon::Information);
  } else if (key == kCtrl2 || key == kCtrlD) {
    data::L_DEBUG_CONFIG();
  }
}

void deleteAll() {
  classlib::TranslatorClass& translator = classlib::AppTranslator();
  const int answer =
      runtime::message(translator.TranslateString("Esta seguro que desea borrar todos los accesos rápidos"),
                       translator.TranslateString("Confirmar Operación"), runtime::MessageIcon::Question,
                       "&Si|&No", 2);
  if (answer != 1) return;
  try {
    db::ThreadConnection::get().execute(
        "DELETE FROM BarraHerr_Usuarios WHERE Id_Usuario = ? AND Sistema = ?",
        {db::SqlValue::integer(runtime::toShort(data::Security.userId())),
         db::SqlValue::text(std::string(runtime::clip(data::GLO.SISTEMA.get())))});
  } catch (const db::DbError& error) {
    frame::Dbg_Log(std::string("Barra de herramientas: ") + error.what());
  }
  runtime::Threads::post(0, EventCode::CloseWindow);
}

void startReports() {
  runtime::Threads::start(
      [](const std::vector<std::string>&) {
        if (runtime::DynamicCall::call("KANTOVA", "REPORTES@F") == runtime::DynamicCall::kProcedureNotFound)
          runtime::message("Funciones y Reportes Especiales no está disponible.", "Error",
                           runtime::MessageIcon::Error);
      },
      {}, kReportsStack);
}

}  // namespace

int toolbarThread() { return toolbarSlot.load(); }

std::string mailAddress(std::string_view email) {
  return std::string(runtime::clipTo("mailto:" + std::string(runtime::clip(email)), kMailWidth));
}

namespace {

// A menu text as the person reads it: the hot-key marks do not split a word
// ("P&rovincias" is found by "provin").
std::string searchableText(std::string_view text) {
  std::string plain;
  for (char c : text)
    if (c != '&') plain += c;
  return runtime::upper(plain);
}

// A menu text as a person reads it to tell two items apart: without its
// hot-key marks and shortcut, clipped.
std::string readText(std::string_view text) {
  const std::string plain = searchableText(text.substr(0, text.find('\t')));
  return std::string(runtime::clip(plain));
}

// A row hidden from the user (an item he may not use, a menu with nothing
// he may use) is never offered.
bool matches(const data::MenuEntry& row, const std::string& wanted) {
  return row.Oculto != 1 && searchableText(row.Descripcion).find(wanted) != std::string::npos;
}

}  // namespace

std::vector<MenuMatch> menuMatches(std::string_view search, const std::vector<data::MenuEntry>& menu) {
  return menuMatches(search, menu, {});
}

std::vector<MenuMatch> menuMatches(std::string_view search, const std::vector<data::MenuEntry>& menu,
                                   const std::vector<MenuTableItem>& items) {
  const std::string wanted = runtime::upper(runtime::clip(search));
  std::vector<MenuMatch> found;
  if (runtime::textLength(wanted) <= 1) return found;
  // The texts of the items offered, as a person reads them: the frame's
  // menu and the menu table both name the front desk's work.
  std::set<std::string> offered;
  for (const data::MenuEntry& row : menu) {
    if (!matches(row, wanted)) continue;
    found.push_back({row.Descripcion, row.Nro_Control, row.Deshabilitado != 0, row.Tipo});
    if (row.Tipo == data::MenuEntry::Item) offered.insert(readText(row.Descripcion));
  }
  for (const MenuTableItem& item : items)
    if (searchableText(item.caption).find(wanted) != std::string::npos &&
        offered.insert(readText(item.caption)).second)
      found.push_back({item.caption, item.number, false});
  return found;
}

bool searchMenu(std::string_view search) {
  if (runtime::textLength(runtime::clip(search)) <= 1) return false;
  runtime::setBusyCursor(true);
  const std::vector<data::MenuEntry> menu = data::Q_MENU.rows();
  const std::vector<MenuMatch> found =
      menuMatches(search, menu, usableMenuItems(data::Security.userId(), data::GETXSYS("DB", "DB")));
  classlib::PopupClass popup;
  popup.Init();
  for (const MenuMatch& match : found) {
    const std::string number = std::to_string(match.control);
    frame::Dbg_Log("Q:Menu.Q:Descripcion: " + match.text + " " + std::to_string(match.type) + " " +
                   std::to_string(match.disabled ? 1 : 0) + " " + number);
    const std::string name = popup.AddItem(match.text, number);
    if (match.disabled) {
      frame::Dbg_Log("Deberia deacti: " + match.text + " " + number);
      popup.SetItemEnable(name, false);
    }
  }
  runtime::setBusyCursor(false);
  if (found.empty()) {
    popup.Kill();
    runtime::sound();
    runtime::message("No se ha encontrado ninguna palabra que coincida con lo que ha escrito. Verifique que este "
                     "bien escrita.",
                     "Buscar", runtime::MessageIcon::Exclamation);
    return false;
  }
  const std::string chosen(runtime::clip(popup.Ask()));
  popup.Kill();
  frame::Dbg_Log("Ejecuto: " + chosen);
  if (chosen.empty()) return false;
  const runtime::Long number = runtime::Value(chosen).toLong();
  // An item of the menu table runs as the menu bar runs it.
  if (number > 0) {
    runMenuItem(number);
    return true;
  }
  // The number is the one the host's accept handler takes, as the
  // favourites and the menu trees post it.
  return runtime::Threads::post(1, EventCode::Accepted, number);
}

std::vector<data::OpenWindow> windowTabs(const std::vector<data::OpenWindow>& windows, Long own) {
  std::vector<data::OpenWindow> shown;
  for (const data::OpenWindow& row : windows) {
    if (row.thread == 1 || row.thread == own) continue;
    if (shown.size() == kMaxTabs) break;
    shown.push_back(row);
  }
  return shown;
}

std::filesystem::path newDocumentPath(const std::filesystem::path& folder, std::string_view extension) {
  const std::string ext(extension);
  std::filesystem::path candidate = folder / ("Sin Titulo." + ext);
  for (int n = 2; std::filesystem::exists(candidate); ++n)
    candidate = folder / ("Sin Titulo " + std::to_string(n) + "." + ext);
  return candidate;
}

void BarraHerr() {
  // A select request may open a second toolbar; otherwise the running one
  // comes to the front.
  const bool single = data::GlobalRequest != data::SelectRecord;
  const int own = runtime::Threads::current();
  if (single) {
    int none = 0;
    if (!toolbarSlot.compare_exchange_strong(none, own)) {
      if (none != own) runtime::Threads::post(none, Event::numbered(kBringToFront));
      return;
    }
  }
  classlib::ErrorClass& errors = classlib::AppErrors();
  const std::string previous = errors.GetProcedureName();
  errors.SetProcedureName("BarraHerr");
  data::GlobalRequest = 0;
  data::GLO.VENTANAS_AB_THREAD = own;

  {
    runtime::Window window(toolbarWindow());
    Toolbar toolbar(window);
    setFavouritesWindow(&window);
    for (int key : {kCtrl1, kCtrlI, kCtrl2, kCtrlD}) window.alert(key);
    window.setDock(kToolbarDockTop);
    // The favourites are read, and their positions compacted, before the
    // toolbar shows: it never shows empty buttons, and one closed at once
    // has still read them.
    window.setHidden(true);
    toolbar.fillFavourites();
    toolbar.buildTabs();
    window.setHidden(false);
    toolbar.reset();
    const int search = window.control("?LOC:BUSCAR").number();
    // Esc in the search entry gives up the search, not the toolbar: the
    // text goes and the keyboard stays in the entry.
    window.control(search).alert(runtime::keys::Escape);
    const int searchButton = window.control("?BUSCAR").number();
    const int windowSheet = window.control("?SVENTANAS").number();
    // The entry's search that its text left for a press of "Buscar en el
    // Menú" ran, until the person does something else: that press is the
    // same request, searched once.
    bool entrySearched = false;
    bool entryRan = false;
    window.run([&](const Event& event) {
      // Posted events and the window's own (another window opened by the
      // choice) are not the person's.
      const bool searched =
          event.fromThread != 0 || !event.isFieldEvent() ? entrySearched : std::exchange(entrySearched, false);
      switch (event.number()) {
        case kFavouritesChanged:
          toolbar.fillFavourites();
          return;
        case kRebuildTabs:
        case kRefreshTabs:
          toolbar.buildTabs();
          return;
        case kBringToFront:
          broughtToFront(window);
          return;
        default:
          break;
      }
      if (event.code == EventCode::AlertKey && event.control == search && event.key == runtime::keys::Escape) {
        window.control(search).setContents("");
        window.display();
        return;
      }
      if (event.code == EventCode::AlertKey) {
        developerKey(event.key);
        return;
      }
      if (event.code == EventCode::NewSelection && event.control == windowSheet) {
        toolbar.chooseTab();
        return;
      }
      if (event.code != EventCode::Accepted) return;
      window.update();
      runtime::Control* control = window.find(event.control);
      if (!control) return;
      const std::string& use = control->use();
      int favourite = 0;
      if (toolbar.favouriteButton(event.control, favourite)) {
        BARRAHERR_EXEC(std::to_string(favourite));
      } else if (event.control == searchButton && searched) {
        // The press that took the keyboard from the entry: the entry gets it
        // back, as after its own search, when that search ran nothing.
        if (!entryRan) window.select(search);
      } else if (event.control == search || event.control == searchButton) {
        entryRan = searchMenu(window.control(search).contents());
        if (!entryRan) window.select(search);
        entrySearched = event.control == search;
      } else if (use == "?MAIL") {
        runtime::openDocument(mailAddress(data::GLO.EMAIL.get()));
      } else if (use == "?INTERNET") {
        runtime::openDocument(maker::kWebSite);
      } else if (use == "?RPTESP") {
        startReports();
      } else if (use == "?BORRAR") {
        deleteAll();
      } else if (use == "?ABAJO") {
        window.setDock(kToolbarDockBottom);
      } else if (use == "?ARRIBA") {
        window.setDock(kToolbarDockTop);
      } else if (use == "?CERRAR") {
        window.post(EventCode::CloseWindow);
      } else {
        for (const ProgramTool& tool : kPrograms)
          if (use == tool.use) runtime::launch({.program = tool.program});
        for (const DocumentTool& tool : kDocuments)
          if (use == tool.use) newDocument(tool);
      }
      toolbar.reset();
    });
    setFavouritesWindow(nullptr);
  }
  data::GLO.VENTANAS_AB_THREAD = 0;
  errors.SetProcedureName(previous);
  if (single) toolbarSlot = 0;
}

}  // namespace kantova::shell
