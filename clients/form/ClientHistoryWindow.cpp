/*
 * Gives history windows their common behaviour: opening dresses the list, lets the window prepare
 * itself in setUp, and shows it. Loading hangs on the load button; a window that loads at opening
 * posts an accept of that button, so the first load takes the same path through TakeAccepted as a
 * click.
 */
#include "clients/form/ClientHistoryWindow.h"

#include "frame/services/XParamClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

runtime::Byte ClientHistoryWindow::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign) return level;
  runtime::Control& list = window().control(controls_.list);
  const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
  // A parameter of 0 counts as not set and gives the default height.
  list.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
  list.setBackground(kListBackground);
  AddItem(window().control("?CANCELAR").number(), data::RequestCompleted);
  // Runs before display(), so a window that cannot prepare itself ends with Fatal without reaching
  // the display or the first load.
  if (!setUp()) return classlib::Level::Fatal;
  window().display();
  if (loadsAtOpening()) window().post(runtime::EventCode::Accepted, window().control(controls_.load).number());
  return level;
}

runtime::Byte ClientHistoryWindow::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  // The base class may have closed the window while handling the event, so this is checked before
  // a control is looked up.
  if (level != classlib::Level::Benign || !window().isOpen()) return level;
  if (event().control == window().control(controls_.load).number()) load();
  return level;
}

std::string ClientHistoryWindow::clientName(runtime::Long client) {
  std::string name;
  // A failed query or an unknown client gives an empty name.
  if (data::SQL.EXEC("select Razon_Social from Clientes where id_cliente = ?", {static_cast<long long>(client)}) == 0)
    while (data::SQL.NEXT() == 0) name = data::SQL.COL(1);
  return name;
}

void ClientHistoryWindow::showLoaded(std::size_t rows) {
  window().display();
  runtime::Control& list = window().control(controls_.list);
  // An empty list still gets the focus below, but no row is chosen.
  if (rows > 0) list.setChoice(1);
  window().select(list.number());
}

}  // namespace kantova::clients
