/*
 * Takes the shared code-table window and puts a client picker's own captions on its three tabs.
 */
#include "clients/pickers/ClientCodeTable.h"

#include <stdexcept>

namespace kantova::clients {

runtime::WindowDescription clientCodeTableWindow(const pickers::CodeTable& table,
                                                 const std::array<const char*, 3>& captions) {
  runtime::WindowDescription window = pickers::codeTableWindow(table);
  // The family's window is the list, the choose button, then the sheet.
  runtime::ControlDescription& sheet = window.controls.at(2);
  // The sheet is found by position, so a changed window layout is caught here instead of captions
  // landing on other controls.
  if (sheet.kind != runtime::ControlKind::Sheet || sheet.children.size() != captions.size())
    throw std::logic_error(std::string(table.procedure) +
                           ": la hoja de pestañas no es la esperada");
  for (std::size_t tab = 0; tab < captions.size(); ++tab) sheet.children[tab].text = captions[tab];
  return window;
}

}  // namespace kantova::clients
