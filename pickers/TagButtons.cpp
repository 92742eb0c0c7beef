#include "pickers/TagButtons.h"

#include <iterator>
#include <utility>

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

runtime::ControlDescription button(const char* use, const char* text, const char* tip,
                                   const char* icon) {
  return {.kind = runtime::ControlKind::Button, .use = use, .text = text, .tip = tip, .icon = icon};
}

}  // namespace

std::vector<runtime::ControlDescription> tagButtonControls(const TagButtons& buttons) {
  std::vector<runtime::ControlDescription> controls;
  controls.push_back(button("?TAGONE", "&Marcar", "Tag this item", "~TAGONE.ICO"));
  controls.push_back(button("?UNTAGONE", "&Desmarcar", "Untag this item", "~UNTAGONE.ICO"));
  if (buttons.flip)
    controls.push_back(
        button("?FLIPONE", "&Invertir", "Flip the tag on this item", "~FLIPONE.ICO"));
  if (buttons.findTagged)
    controls.push_back(
        button("?PREVTAG", buttons.previousText, "Go to previous tagged item", "~PREVTAG.ICO"));
  controls.push_back(button("?TAGALL", buttons.tagAllText, "Tag all items", "~TAGALL.ICO"));
  controls.push_back(button("?UNTAGALL", buttons.untagAllText, "Untag all items", "~UNTAGALL.ICO"));
  if (buttons.flip)
    controls.push_back(
        button("?FLIPALL", buttons.flipAllText, "Flip the tags on all items", "~FLIPALL.ICO"));
  if (buttons.findTagged)
    controls.push_back(
        button("?NEXTTAG", buttons.nextText, "Go to next tagged item", "~NEXTTAG.ICO"));
  if (!buttons.icons)
    for (runtime::ControlDescription& control : controls) control.icon.clear();
  return controls;
}

std::vector<runtime::ControlDescription> withTagButtons(
    std::vector<runtime::ControlDescription> before, const TagButtons& buttons,
    std::vector<runtime::ControlDescription> after) {
  std::vector<runtime::ControlDescription> group = tagButtonControls(buttons);
  before.insert(before.end(), std::make_move_iterator(group.begin()),
                std::make_move_iterator(group.end()));
  before.insert(before.end(), std::make_move_iterator(after.begin()),
                std::make_move_iterator(after.end()));
  return before;
}

}  // namespace kantova::pickers
