// The navigation windows against raw work on the same rows:
//   BM_TreeSearch    the module window's search (start after the highlight,
//                    upper-cased text, no wrap) for a text only the last row
//                    of a 5,000-row tree holds;
//   BM_RawScan       a plain scan of the same upper-case texts;
//   BM_BarOpening    a window with the bar's tree (the whole menu), its nine
//                    module buttons and the ERP edition's icons over a
//                    5,000-entry Q:MENU;
//   BM_RawBuild      an index by parent and a depth-first walk of the menu.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/lib/MenuQueue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/MenuTreeClass.h"
#include "shell/NavigationEditions.h"
#include "shell/NavigationLists.h"

namespace {

using kantova::data::MenuEntry;
using kantova::runtime::Long;

constexpr int kEntries = 5000;

// The ERP modules as top-level menus, each holding menus five wide and four
// deep with items on the last level, numbered downwards in menu order.
std::vector<MenuEntry> makeMenu() {
  const char* modules[] = {"&Clientes", "&Ventas",   "C&ompras",   "&Tesorería",    "&Stock",
                           "Conta&bilidad", "&Logística", "Con&figuración", "&Tablas"};
  std::vector<MenuEntry> menu;
  Long next = -2;
  auto add = [&](auto&& self, Long parent, int depth) -> void {
    if (static_cast<int>(menu.size()) >= kEntries) return;
    const Long control = next--;
    const bool item = depth == 4;
    menu.push_back({control, parent, "&Opción " + std::to_string(-control), item ? MenuEntry::Item : MenuEntry::Menu,
                    0, 0});
    if (item) return;
    for (int i = 0; i < 5; ++i) self(self, control, depth + 1);
  };
  for (int m = 0; static_cast<int>(menu.size()) < kEntries; m = (m + 1) % 9) {
    const Long control = next--;
    menu.push_back({control, -1, modules[m], MenuEntry::Menu, 0, 0});
    for (int i = 0; i < 5; ++i) add(add, control, 1);
  }
  return menu;
}

void publish() {
  static bool published = false;
  if (published) return;
  published = true;
  kantova::data::Q_MENU.publish(makeMenu());
}

kantova::shell::MenuTreeQueue wholeTree() {
  publish();
  return kantova::shell::wholeMenuTree(kantova::data::Q_MENU.rows());
}

void BM_TreeSearch(benchmark::State& state) {
  const kantova::shell::MenuTreeQueue tree = wholeTree();
  const std::string wanted = kantova::runtime::upper(tree.back().DESCRIPCION);
  int found = 0;
  for (auto _ : state) {
    found = kantova::shell::findInTree(tree, kantova::shell::searchStart(1, static_cast<int>(tree.size())), wanted);
    benchmark::DoNotOptimize(found);
  }
  state.counters["rows"] = static_cast<double>(tree.size());
  state.counters["found"] = found;
}

void BM_RawScan(benchmark::State& state) {
  const kantova::shell::MenuTreeQueue tree = wholeTree();
  std::vector<std::string> texts;
  for (const auto& node : tree) texts.push_back(node.DESCRIP_UPPER);
  const std::string wanted = texts.back();
  std::size_t found = 0;
  for (auto _ : state) {
    for (std::size_t i = 1; i < texts.size(); ++i)
      if (texts[i].find(wanted) != std::string::npos) {
        found = i + 1;
        break;
      }
    benchmark::DoNotOptimize(found);
  }
  state.counters["rows"] = static_cast<double>(texts.size());
}

kantova::runtime::WindowDescription barLike() {
  kantova::runtime::WindowDescription window{.caption = "Navegación"};
  window.controls.push_back(
      {.kind = kantova::runtime::ControlKind::List, .use = "?ARBOL", .format = "40LITS(400)@s1000@"});
  for (int k = 1; k <= 9; ++k)
    window.controls.push_back({.kind = kantova::runtime::ControlKind::Button, .use = "?B" + std::to_string(k)});
  return window;
}

void BM_BarOpening(benchmark::State& state) {
  publish();
  const kantova::runtime::WindowDescription description = barLike();
  const kantova::shell::Edition* erp = kantova::shell::findEdition(kantova::shell::barEditions(), "QueltoERP.exe");
  for (auto _ : state) {
    auto window = std::make_unique<kantova::runtime::Window>(description);
    kantova::shell::NavigationLists lists(*window);
    for (int k = 1; k <= 9; ++k)
      kantova::shell::MirelMenu.SetButton(window->control("?B" + std::to_string(k)).number(), k);
    kantova::shell::showEditionModules(erp);
    benchmark::DoNotOptimize(kantova::shell::MirelMenu.ModuleMenu(1));
    // The window closes while the lists' rows it shows still live.
    window.reset();
  }
  int modules = 0;
  for (int k = 1; k <= 10; ++k)
    if (kantova::shell::MirelMenu.ModuleMenu(k) != 0) ++modules;
  state.counters["modules"] = modules;
}

void BM_RawBuild(benchmark::State& state) {
  publish();
  std::size_t count = 0;
  for (auto _ : state) {
    const std::vector<MenuEntry> menu = kantova::data::Q_MENU.rows();
    std::unordered_map<Long, std::vector<std::size_t>> children;
    for (std::size_t i = 0; i < menu.size(); ++i) children[menu[i].Nro_Control_Padre].push_back(i);
    std::vector<std::pair<Long, Long>> rows;
    std::vector<std::pair<Long, Long>> pending{{-1, 0}};
    while (!pending.empty()) {
      const auto [parent, level] = pending.back();
      pending.pop_back();
      const auto found = children.find(parent);
      if (found == children.end()) continue;
      for (std::size_t i : found->second) {
        rows.push_back({menu[i].Nro_Control, level + 1});
        pending.push_back({menu[i].Nro_Control, level + 1});
      }
    }
    count = rows.size();
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["rows"] = static_cast<double>(count);
}

BENCHMARK(BM_TreeSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
