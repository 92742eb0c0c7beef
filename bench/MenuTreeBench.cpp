// The menu tree against a raw build of the same rows:
//   BM_InitTreeProc  MirelMenu.InitTreeProc on an open window: the whole menu
//                    as tree rows with their levels;
//   BM_InitTree      MirelMenu.InitTree of the first top-level menu;
//   BM_RawWhole      an index by parent, then a depth-first walk from the top;
//   BM_RawSubtree    the same walk from the first top-level menu.
// Each over a Q:MENU of 500 and 5,000 entries five levels deep.

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/lib/MenuQueue.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/MenuTreeClass.h"

namespace {

using kantova::data::MenuEntry;
using kantova::runtime::Long;

// Menus `fanOut` wide and five levels deep, items on the fifth, numbered
// downwards in menu order as the host numbers them, until `entries` rows.
std::vector<MenuEntry> makeMenu(int entries, int fanOut) {
  std::vector<MenuEntry> menu;
  Long next = -2;
  auto add = [&](auto&& self, Long parent, int depth) -> void {
    if (static_cast<int>(menu.size()) >= entries) return;
    const Long control = next--;
    const bool item = depth == 4;
    menu.push_back({control, parent, "&Opción " + std::to_string(-control), item ? MenuEntry::Item : MenuEntry::Menu,
                    0, 0});
    if (item) return;
    for (int i = 0; i < fanOut; ++i) self(self, control, depth + 1);
  };
  while (static_cast<int>(menu.size()) < entries) add(add, -1, 0);
  return menu;
}

void publish(int entries) {
  static int published = 0;
  if (published == entries) return;
  published = entries;
  kantova::data::Q_MENU.publish(makeMenu(entries, entries >= 5000 ? 5 : 3));
}

struct Bound {
  kantova::runtime::Window window{kantova::runtime::WindowDescription{
      .caption = "Arbol", .controls = {{.kind = kantova::runtime::ControlKind::List, .use = "?ARBOL",
                                        .format = "40LITS(400)@s1000@"}}}};
  kantova::shell::MenuTreeIcons icons;
  kantova::shell::MenuTreeQueue tree;
  void bind() {
    kantova::shell::MirelMenu.InitTreeProc(window, window.control("?ARBOL").number(), icons, tree, "~grupo.ico",
                                           "~item.ico", "~item-sep.ico", "~Mano.cur");
  }
};

void BM_InitTreeProc(benchmark::State& state) {
  publish(static_cast<int>(state.range(0)));
  Bound bound;
  for (auto _ : state) {
    bound.bind();
    benchmark::DoNotOptimize(bound.tree.data());
  }
  state.counters["rows"] = static_cast<double>(bound.tree.size());
  kantova::shell::MirelMenu.Kill();
}

void BM_InitTree(benchmark::State& state) {
  publish(static_cast<int>(state.range(0)));
  Bound bound;
  bound.bind();
  for (auto _ : state) {
    kantova::shell::MirelMenu.InitTree(-2);
    benchmark::DoNotOptimize(bound.tree.data());
  }
  state.counters["rows"] = static_cast<double>(bound.tree.size());
  kantova::shell::MirelMenu.Kill();
}

// The raw build: the rows' copy, an index by parent, a depth-first walk.
std::vector<std::pair<Long, Long>> rawBuild(Long root) {
  const std::vector<MenuEntry> menu = kantova::data::Q_MENU.rows();
  std::unordered_map<Long, std::vector<std::size_t>> children;
  for (std::size_t i = 0; i < menu.size(); ++i) children[menu[i].Nro_Control_Padre].push_back(i);
  std::vector<std::pair<Long, Long>> rows;  // control, level
  std::vector<std::pair<Long, Long>> pending{{root, root == -1 ? 0 : 1}};
  if (root != -1) rows.push_back({root, 1});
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
  return rows;
}

void BM_RawWhole(benchmark::State& state) {
  publish(static_cast<int>(state.range(0)));
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto built = rawBuild(-1);
    rows = built.size();
    benchmark::DoNotOptimize(built.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_RawSubtree(benchmark::State& state) {
  publish(static_cast<int>(state.range(0)));
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto built = rawBuild(-2);
    rows = built.size();
    benchmark::DoNotOptimize(built.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_InitTreeProc)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWhole)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InitTree)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSubtree)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
