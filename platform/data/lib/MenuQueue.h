#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// One row of the host's menu queue: a menu or an item of the host frame's
/// menu. Control numbers are the ones the host's accept handler takes: every
/// one below -1, descending in menu order; a top-level menu has the parent
/// -1, a deeper one the (lower) number of its menu.
struct MenuEntry {
  /// The control types of the queue.
  static constexpr runtime::Long Menu = 19;
  static constexpr runtime::Long Item = 20;

  runtime::Long Nro_Control = 0;
  runtime::Long Nro_Control_Padre = -1;
  /// The text as the menu shows it: "&" before the hot key and, for an item
  /// with a shortcut, a tab and the shortcut's text. Up to 200 characters.
  std::string Descripcion;
  runtime::Long Tipo = Item;
  /// Not 0: the item cannot be chosen.
  runtime::Long Deshabilitado = 0;
  /// 1: the row is left out of trees and buttons.
  runtime::Long Oculto = 0;
};

/// The host's menu queue (Q:MENU): what the host publishes of its frame menu
/// for the windows that show or search it. Shared by all threads and locked;
/// readers take a copy.
class MenuQueue {
public:
  static constexpr std::size_t kTextWidth = 200;

  /// Replaces the rows (texts cut to their width).
  void publish(std::vector<MenuEntry> rows);
  /// Replaces the rows with those `make` gives, made the first time the
  /// queue is read, on the reading thread: a start that never shows the
  /// menu does not pay for what making them reads.
  void publishWhenRead(std::function<std::vector<MenuEntry>()> make);
  /// A copy of the rows in queue order.
  std::vector<MenuEntry> rows() const;
  /// The row of a control number, if the queue has one.
  std::optional<MenuEntry> find(runtime::Long control) const;
  std::size_t size() const;
  void clear();

private:
  /// Makes the rows a publishWhenRead left to make; the lock is held.
  void makePending() const;

  mutable std::mutex mutex_;
  mutable std::vector<MenuEntry> rows_;
  mutable std::function<std::vector<MenuEntry>()> pending_;
};

/// The data library's menu queue, Q:MENU.
extern MenuQueue Q_MENU;

/// Whether the program runs in a terminal-server session; never on these
/// machines.
bool ISTERMSERVER();

}  // namespace kantova::data
