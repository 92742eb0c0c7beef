#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pickers/TagButtons.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers::testing {
namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// Each button as "use=caption", in window order.
std::vector<std::string> captions(const std::vector<ControlDescription>& controls) {
  std::vector<std::string> out;
  for (const ControlDescription& c : controls)
    out.push_back(c.use + "=" + c.text);
  return out;
}

// The optional buttons take their places inside the group, not at its end,
// and a member's own captions replace only the ones it names.
TEST(TagButtonsTest, OptionalButtonsAndCaptionsKeepTheGroupsOrder) {
  const struct {
    TagButtons buttons;
    std::vector<std::string> expected;
  } cases[] = {
      {{},
       {"?TAGONE=&Marcar", "?UNTAGONE=&Desmarcar", "?TAGALL=Marcar &Todos", "?UNTAGALL=Desmarcar T&odos"}},
      {{.flip = true, .untagAllText = "Desma&rcar Todos"},
       {"?TAGONE=&Marcar", "?UNTAGONE=&Desmarcar", "?FLIPONE=&Invertir", "?TAGALL=Marcar &Todos",
        "?UNTAGALL=Desma&rcar Todos", "?FLIPALL=I&nvertir Todos"}},
      {{.flip = true, .findTagged = true, .tagAllText = "Marcar  &Todos", .nextText = "&Próximo Marcado"},
       {"?TAGONE=&Marcar", "?UNTAGONE=&Desmarcar", "?FLIPONE=&Invertir", "?PREVTAG=&Anterior",
        "?TAGALL=Marcar  &Todos", "?UNTAGALL=Desmarcar T&odos", "?FLIPALL=I&nvertir Todos",
        "?NEXTTAG=&Próximo Marcado"}},
  };
  for (const auto& c : cases) {
    const std::vector<ControlDescription> controls = tagButtonControls(c.buttons);
    EXPECT_EQ(captions(controls), c.expected);
    for (const ControlDescription& button : controls) {
      EXPECT_EQ(button.kind, ControlKind::Button) << button.use;
      EXPECT_EQ(button.icon, "~" + button.use.substr(1) + ".ICO");
      EXPECT_FALSE(button.tip.empty()) << button.use;
    }
  }
}

// The group sits between the member's own controls, which keep their order,
// so the control numbers after it move only by the group's size.
TEST(TagButtonsTest, GroupSitsBetweenTheControlsBeforeAndAfter) {
  std::vector<ControlDescription> before{{.kind = ControlKind::List, .use = "?BROWSE:1"},
                                         {.kind = ControlKind::Panel, .use = "?PANEL1"}};
  std::vector<ControlDescription> after{{.kind = ControlKind::Button, .use = "?CONTINUAR"},
                                        {.kind = ControlKind::Button, .use = "?Close"}};
  const std::vector<ControlDescription> controls = withTagButtons(std::move(before), {}, std::move(after));
  std::vector<std::string> uses;
  for (const ControlDescription& c : controls)
    uses.push_back(c.use);
  EXPECT_EQ(uses, (std::vector<std::string>{"?BROWSE:1", "?PANEL1", "?TAGONE", "?UNTAGONE", "?TAGALL", "?UNTAGALL",
                                            "?CONTINUAR", "?Close"}));
}

}  // namespace
}  // namespace kantova::pickers::testing
