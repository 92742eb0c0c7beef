#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/window/WindowDescription.h"

// The plain controls the client forms' windows are written with, one set for
// every client form's description.
namespace kantova::clients::controls {

using runtime::ControlDescription;
using runtime::ControlKind;

inline ControlDescription button(std::string use, std::string text) {
  return {.kind = ControlKind::Button, .use = std::move(use), .text = std::move(text)};
}
inline ControlDescription entry(std::string use) { return {.kind = ControlKind::Entry, .use = std::move(use)}; }
inline ControlDescription prompt(std::string text) { return {.kind = ControlKind::Prompt, .text = std::move(text)}; }
/// A text that shows what its use-name names (a looked-up row's description,
/// a variable). Without a picture the runtime takes a string for a fixed
/// label, bound to nothing, so every shown value carries one.
inline ControlDescription shown(std::string use, std::string picture = "@s100") {
  return {.kind = ControlKind::String, .use = std::move(use), .picture = std::move(picture)};
}
inline ControlDescription text(std::string use) { return {.kind = ControlKind::Text, .use = std::move(use)}; }
inline ControlDescription check(std::string use, std::string caption) {
  return {.kind = ControlKind::Check, .use = std::move(use), .text = std::move(caption)};
}
inline ControlDescription timeEntry(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = "@t1"};
}
inline ControlDescription money(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = "@n-15.2"};
}
inline ControlDescription group(std::string use, std::string caption, std::vector<ControlDescription> children) {
  return {.kind = ControlKind::Group, .use = std::move(use), .text = std::move(caption), .children = std::move(children)};
}
inline void append(std::vector<ControlDescription>& to, std::vector<ControlDescription> more) {
  for (ControlDescription& control : more) to.push_back(std::move(control));
}

/// A code entry, its lookup button and the description it brings; a form
/// without the button or the description leaves it empty.
inline std::vector<ControlDescription> lookup(std::string caption, std::string use, std::string picker,
                                             std::string description) {
  std::vector<ControlDescription> controls{prompt(std::move(caption)), entry(std::move(use))};
  if (!picker.empty()) controls.push_back(button(std::move(picker), ""));
  if (!description.empty()) controls.push_back(shown(std::move(description)));
  return controls;
}

}  // namespace kantova::clients::controls
