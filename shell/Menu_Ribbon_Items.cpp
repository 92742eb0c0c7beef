/*
 * Supplies the ribbon's settings for the shared module window, and the slot that tells whether one
 * is running; runModuleWindow does the rest.
 */
#include "shell/Menu_Ribbon_Items.h"

#include <atomic>

#include "shell/ModuleWindow.h"

namespace kantova::shell {

namespace {

// Goes from 0 to the thread number when runModuleWindow claims it, and back to 0 as that run ends.
std::atomic<runtime::Long> itemsSlot{0};

// Holds the address of itemsSlot, so both stay at namespace scope and the pointer is valid for
// each run.
const ModuleWindowKind kItemsWindow{.procedure = "Menu:Ribbon:Items",
                                    .resourceKey = "KANTOVA$KANTOVA021",
                                    .windowName = "P97$WINDOW",
                                    .caption = "",
                                    .windowIcon = "",
                                    .searchIcon = "Buscar.ico",
                                    .searchTip = "",
                                    .traces = true,
                                    .atMousePointer = true,
                                    .redrawOnNotify = false,
                                    .listsTreeQueue = false,
                                    .tallLines = false,
                                    .searchKeepsToTheBottom = false,
                                    .slot = &itemsSlot};

}  // namespace

void Menu_Ribbon_Items(std::string_view module) { runModuleWindow(kItemsWindow, module); }

runtime::Long ribbonItemsThread() { return itemsSlot.load(); }

}  // namespace kantova::shell
