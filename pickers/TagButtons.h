#pragma once

#include <vector>

namespace kantova::runtime {
struct ControlDescription;
}

namespace kantova::pickers {

/// The button group of a tag picker, stated by what sets a member apart:
/// which optional buttons it has and the captions it spells its own way.
/// The buttons always come in one order: "?TAGONE", "?UNTAGONE", then
/// "?FLIPONE" and "?PREVTAG" when present, "?TAGALL", "?UNTAGALL", then
/// "?FLIPALL" and "?NEXTTAG" when present. Tips and icons are the same for
/// every member. Captions are literals, as the window descriptions keep
/// copies of them.
struct TagButtons {
  /// "?FLIPONE" ("&Invertir") and "?FLIPALL" ("I&nvertir Todos").
  bool flip = false;
  /// "?PREVTAG" and "?NEXTTAG", which move to the previous or next marked row.
  bool findTagged = false;
  /// The buttons carry the family's icons; a member whose buttons show only
  /// their captions leaves this off.
  bool icons = true;
  const char* tagAllText = "Marcar &Todos";
  const char* untagAllText = "Desmarcar T&odos";
  const char* previousText = "&Anterior";
  const char* nextText = "&Próximo";
  const char* flipAllText = "I&nvertir Todos";
};

/// The group's buttons in window order.
std::vector<runtime::ControlDescription> tagButtonControls(const TagButtons& buttons);

/// A window's controls with the group between the controls before it and
/// those after it.
std::vector<runtime::ControlDescription> withTagButtons(
    std::vector<runtime::ControlDescription> before, const TagButtons& buttons,
    std::vector<runtime::ControlDescription> after);

}  // namespace kantova::pickers
