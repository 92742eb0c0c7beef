#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/runtime/values/NumericTypes.h"
#include "shell/Menu_Area.h"

namespace kantova::shell {

/// The quick-access toolbar "Accesos Rápidos": tools, the menu search, the
/// user's favourites and a tab per open window, both read before it shows.
/// Runs until it closes; one
/// instance per process unless GlobalRequest is select (a second start
/// brings the running one to the front).
void BarraHerr();

/// The thread of the running toolbar; 0 when none runs.
int toolbarThread();

/// The address the mail button opens: "mailto:" and the clipped list, cut to
/// 254 characters.
std::string mailAddress(std::string_view email);

/// One item of the menu search's popup: a row of the host's menu (its
/// control number, below -1) or an item of the menu table (its number,
/// above 0).
struct MenuMatch {
  std::string text;
  runtime::Long control = 0;
  bool disabled = false;
  runtime::Long type = data::MenuEntry::Item;  ///< Of a row of the host's menu: menu or item.
};
/// The rows of the host's menu whose text, read without its "&" marks,
/// contains `search` (clipped, without regard to case), in queue order; nothing for a search of one
/// character or none.
std::vector<MenuMatch> menuMatches(std::string_view search, const std::vector<data::MenuEntry>& menu);
/// The same, followed by the menu table's `items` (those the menu bar offers
/// the user) whose caption holds it, in their order; an item whose caption
/// an item already offered shows is left out, so that each text shows once.
std::vector<MenuMatch> menuMatches(std::string_view search, const std::vector<data::MenuEntry>& menu,
                                   const std::vector<MenuTableItem>& items);
/// The menu search, through the host's menu and the menu table's items the
/// user may use: the matches as a popup; a chosen row of the host's menu has
/// its accept event posted to thread 1 with its control number unchanged, a
/// chosen item of the menu table runs as its area menu runs it. With no
/// match, a beep and the message titled "Buscar". False when nothing was run.
bool searchMenu(std::string_view search);

/// The windows that get a tab: the open windows in order, without thread 1
/// (the host frame) and the toolbar's own thread `own`, 20 at most.
std::vector<data::OpenWindow> windowTabs(const std::vector<data::OpenWindow>& windows, runtime::Long own);

/// Where a new office document from a template goes: "Sin Titulo.EXT" in
/// `folder`, or the first of "Sin Titulo 2.EXT", "Sin Titulo 3.EXT"... not in
/// use, so that no document the user saved is written over.
std::filesystem::path newDocumentPath(const std::filesystem::path& folder, std::string_view extension);

}  // namespace kantova::shell
