#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/lib/MenuQueue.h"

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::host {

/// One row of the host frame's menu: its row of the menu queue and, for an
/// item, the export it runs (nullptr for a menu or a separator).
struct HostMenuRow {
  data::MenuEntry entry;
  const char* exportName = nullptr;
};

/// The host frame's menu: the ERP modules' menus ("&Clientes", "&Ventas",
/// "C&ompras", "&Tesorería", "&Stock", "Conta&bilidad", "&Logística",
/// "Con&figuración") and "&Tablas", numbered from -2 downwards in menu order.
const std::vector<HostMenuRow>& hostFrameMenu();

/// Publishes `rows` as the frame menu in Q:MENU and makes thread 1 run its
/// items: the accept event of one of its controls posted to thread 1 calls
/// `run` with the control, as the frame's menu does when the person chooses
/// the item, unless Q:MENU now shows it hidden or disabled; the accept of a
/// menu or a separator runs nothing. Other events posted to thread 1, such
/// as 521 (the favourites changed), stay the windows' of thread 1: a toolbar
/// running there reads its favourites again.
void installFrameMenu(std::vector<data::MenuEntry> rows, std::function<void(runtime::Long control)> run);
/// Installs the host's own frame menu (installFrameMenu): an item starts its
/// export from `exports` on a new thread. `exports` must outlive the
/// handler.
void installHostFrameMenu(const runtime::ExportTable& exports);
/// Removes the handler and empties Q:MENU.
void removeHostFrameMenu();

/// The frame menu's rows as a user sees them: an item hidden unless
/// `usable` says he may run its procedure (its export name without the
/// argument signature, upper-cased: "TAB_PAISES:ELEGIR"), a menu hidden
/// unless a row in it shows, a separator hidden unless it stands between two
/// rows of its menu that show (once).
std::vector<data::MenuEntry> menuForUser(const std::function<bool(const std::string&)>& usable);
/// Publishes in Q:MENU the frame menu as `user` may use it: the items whose
/// procedure an item of the menu table he may use runs (the menu procedure
/// QPJ_Menu asked for the whole table on `database`). Rights that cannot be
/// read hide every item and are told on standard error. A hidden item is
/// left out of the navigation trees, the module buttons and the menu search,
/// its favourites are not offered and thread 1 does not run it. The rights
/// are read when the queue is first read, on the reading thread.
void applyMenuRights(runtime::Long user, const std::string& database);

/// The host frame's height and width in window units, as a 1024 by 768
/// screen shows it.
inline constexpr int kHostFrameHeight = 480;
inline constexpr int kHostFrameWidth = 680;

/// Gives the frame's globals what the suite's windows expect of their host,
/// for the headless host and the desktop alike: the system the favourites
/// of the quick-access toolbar belong to (GLO:SISTEMA), the program name the
/// navigation windows read the edition from (GLO:PROGRAMA) and the frame's
/// size they place themselves by. The frame publishes its menu itself.
void setFrameGlobals(const std::string& program);
/// The headless host's frame: its globals (setFrameGlobals) and its own
/// frame menu published in Q:MENU, whose items thread 1 runs
/// (installHostFrameMenu), as the current user may use it
/// (applyMenuRights). `exports` must outlive the frame.
void openHostFrame(const runtime::ExportTable& exports, const std::string& program);
/// Takes the frame menu down again (removeHostFrameMenu).
void closeHostFrame();

}  // namespace kantova::host
