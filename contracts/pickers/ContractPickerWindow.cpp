/*
 * Builds a contract picker's window from its shape and computes control numbers from the same
 * shape. The numbers follow the order in which controls are added, so the builder and the three
 * number functions must change together.
 */
#include "contracts/pickers/ContractPickerWindow.h"

namespace kantova::contracts {

using runtime::ControlDescription;
using runtime::ControlKind;

runtime::WindowDescription contractWindow(const ContractWindow& w) {
  std::vector<ControlDescription> controls{
      {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 120}, .format = w.format}};
  controls.insert(controls.end(), w.beforeChoose.begin(), w.beforeChoose.end());
  controls.push_back({.kind = ControlKind::Button, .use = "?SELECT", .text = "&Elegir", .icon = "Elegir.ico"});
  ControlDescription sheet{.kind = ControlKind::Sheet, .use = "?CURRENTTAB"};
  for (const ContractTab& tab : w.tabs) {
    ControlDescription page{.kind = ControlKind::Tab, .text = tab.text};
    page.children.push_back({.kind = ControlKind::Entry,
                             .use = tab.use,
                             .field = tab.field,
                             .picture = tab.picture,
                             .tip = tab.tip ? tab.tip : ""});
    // The button comes after the entry, which lets a caller reach it as the entry's number plus
    // one.
    if (tab.buttonText)
      page.children.push_back({.kind = ControlKind::Button, .use = "?ELEGIRGRUPO", .text = tab.buttonText});
    sheet.children.push_back(std::move(page));
  }
  controls.push_back(std::move(sheet));
  controls.push_back({.kind = ControlKind::Button, .use = "?CLOSE", .text = w.closeText, .icon = w.closeIcon});
  controls.insert(controls.end(), w.after.begin(), w.after.end());
  return {.resourceKey = w.resourceKey,
          .name = w.name,
          .caption = w.caption,
          .procedure = w.procedure,
          .mdi = true,
          .at = {.width = 360, .height = 210},
          .statusZones = {-1},
          .controls = std::move(controls)};
}

// The 3 counts the list, the choose button and the sheet itself; six tag buttons make it 9.
int sheetOf(const ContractWindow& w) { return 3 + static_cast<int>(w.beforeChoose.size()); }

int entryOf(const ContractWindow& w, int tab) {
  int number = sheetOf(w);
  for (int t = 1; t <= tab; ++t) {
    number += 2;
    // Only buttons of earlier tabs count, as a tab's own button follows its entry. With a button
    // on tab 1 and no tag buttons, tab 2 has entry 3 + 2 + 1 + 2 = 8.
    if (t < tab && w.tabs[static_cast<std::size_t>(t) - 1].buttonText) ++number;
  }
  return number;
}

// Needs at least one tab, because back() on an empty vector is undefined.
int closeControlOf(const ContractWindow& w) {
  const int tabs = static_cast<int>(w.tabs.size());
  int last = entryOf(w, tabs);
  if (w.tabs.back().buttonText) ++last;
  return last + 1;
}

}  // namespace kantova::contracts
