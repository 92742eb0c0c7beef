/*
 * Turns one CodeTable row into two matching descriptions: a window with its list, buttons and
 * three-tab sheet, and the picker that drives that window. codeTableWindow fixes the control
 * numbers by the order in which it lists the controls, nested ones included, while codeTablePicker
 * works out the same numbers by arithmetic. Moving, adding or removing a control in one therefore
 * means changing the other. The window is built first, because the picker keeps its address.
 */
#include "pickers/CodeTablePicker.h"

#include <string>

namespace kantova::pickers {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// Reads the first character without a null test, so a row's prompt must be a string, empty for
// none. Both builders ask here, which keeps their numbering in step.
bool hasPrompt(const CodeTable& table) { return table.prompt[0] != '\0'; }

// The children of a tab: its entry and, when the member shows one, its prompt
// before it (or after it, where the member puts it there).
std::vector<ControlDescription> tabChildren(const CodeTable& table, bool prompt, bool promptAfter,
                                            std::string use, const char* field,
                                            const char* picture) {
  std::vector<ControlDescription> children;
  // At most one of the two prompt branches runs, so a tab gets one child or two, and their order
  // decides which number the entry receives.
  if (prompt && !promptAfter)
    children.push_back({.kind = ControlKind::Prompt, .text = table.prompt});
  children.push_back(
      {.kind = ControlKind::Entry, .use = std::move(use), .field = field, .picture = picture});
  if (prompt && promptAfter)
    children.push_back({.kind = ControlKind::Prompt, .text = table.prompt});
  return children;
}

}  // namespace

// With prompts: 1 list, 2 choose, 3 sheet, 4 tab "Por Descripción", 5
// prompt, 6 entry, 7 tab "(+)", 8 prompt, 9 entry (8 entry, 9 prompt where
// the "(+)" prompt follows its entry), 10 tab "Por Código", 11 entry, 12 the
// close button. Without them the numbers close up: entries 5, 7 and 9, the
// close button 10. The edit buttons follow the close button.
runtime::WindowDescription codeTableWindow(const CodeTable& table) {
  // Held as strings so that "?" and ":2" can be joined to them: "DOCTIP:DESCRIPCION" gives
  // "?DOCTIP:DESCRIPCION" on the first tab and "?DOCTIP:DESCRIPCION:2" on the second, two
  // use-names for entries on one field.
  const std::string description = table.description;
  const std::string code = table.code;
  const bool prompt = hasPrompt(table);
  runtime::WindowDescription window{
      .resourceKey = table.resourceKey,
      .name = table.windowName,
      .caption = table.caption,
      .procedure = table.procedure,
      .mdi = true,
      .at = {.width = table.width, .height = table.height},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = table.listHeight},
           .format = table.format},
          {.kind = ControlKind::Button,
           .use = table.selectUse,
           .text = table.selectText,
           .icon = table.selectIcon},
          {.kind = ControlKind::Sheet,
           .use = table.sheetUse,
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = tabChildren(table, prompt, false, "?" + description,
                                                 table.description, table.descriptionPicture)},
                        {.kind = ControlKind::Tab,
                         .text = "(+)",
                         .children = tabChildren(table, prompt, table.containsPromptAfterEntry,
                                                 "?" + description + ":2", table.description,
                                                 table.descriptionPicture)},
                        {.kind = ControlKind::Tab,
                         .text = "Por Código",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?" + code,
                                       .field = table.code,
                                       .picture = table.codePicture,
                                       .tip = table.codeTip}}}}},
          {.kind = ControlKind::Button,
           .use = table.closeUse,
           .text = table.closeText,
           .icon = table.closeIcon},
      }};
  // Appended last so that the earlier numbers stay the same whether or not the member edits. The
  // buttons become 13, 14 and 15 with prompts, or 11, 12 and 13 without, and the row's
  // PickerEditing must carry the matching set.
  if (table.editing != nullptr) {
    window.controls.push_back(
        {.kind = ControlKind::Button, .use = "?Insert", .text = "&Agregar", .icon = "a.ico"});
    window.controls.push_back(
        {.kind = ControlKind::Button, .use = "?Change", .text = "&Cambiar", .icon = "c.ico"});
    window.controls.push_back(
        {.kind = ControlKind::Button, .use = "?Delete", .text = "&Borrar", .icon = "b.ico"});
  }
  return window;
}

PickerDescription codeTablePicker(const CodeTable& table,
                                  const runtime::WindowDescription& window) {
  // Controls a description tab takes up: the tab itself, its entry and perhaps a prompt.
  const int step = hasPrompt(table) ? 3 : 2;
  // The first tab is control 4 and its entry is the last of its controls: 4 + 3 - 1 = 6 with a
  // prompt, 4 + 2 - 1 = 5 without.
  const int descriptionEntry = 4 + step - 1;
  // The "(+)" tab is numbered right after the first tab's children.
  const int containsTab = descriptionEntry + 1;
  // With a prompt, the entry is 8 when it comes first and 7 + 3 - 1 = 9 when it follows the
  // prompt. Without one, the tab is 6 and the entry 7.
  const int containsEntry =
      table.containsPromptAfterEntry && hasPrompt(table) ? containsTab + 1 : containsTab + step - 1;
  // Skips the whole "(+)" tab and then the "Por Código" tab: 7 + 3 + 1 = 11 with prompts, 6 + 2 +
  // 1 = 9 without. The close button is the next number.
  const int codeEntry = containsTab + step + 1;
  // Zero is kept as given; only a negative value falls back to the count of shown columns, such as
  // 4 for a row with four list fields.
  const int leading = table.listLeadingFields >= 0 ? table.listLeadingFields
                                                   : static_cast<int>(table.listFields.size());
  return {
      .frame = {.procedure = table.procedure,
                .window = &window,
                .primary = table.file,
                .kind = frame::FrameKind::List,
                .openRelated = table.openRelated,
                .maximumSize = table.maximumSize,
                .selectControl = 2,
                .closeControl = codeEntry + 1,
                .sortSheet = 3,
                .listLeadingFields = leading},
      .statusText = table.statusText,
      .listFields = table.listFields,
      .tabs = {{.key = table.byDescription,
                .locator = table.descriptionLocator,
                .field = table.description,
                .noCase = table.noCase,
                .entry = descriptionEntry,
                .filter = table.filter},
               {.key = table.byDescription,
                .locator = LocatorKind::Contains,
                .field = table.description,
                .noCase = table.noCase,
                .entry = descriptionEntry,
                .secondEntry = containsEntry,
                .filter = table.filter},
               {.key = table.byCode,
                .locator = table.codeLocator,
                .field = table.code,
                .noCase = table.codeNoCase.value_or(table.noCase),
                .entry = codeEntry,
                .filter = table.filter}},
      .keepChoose = table.keepChoose,
      .rememberTab = table.rememberTab,
      .editing = table.editing,
  };
}

}  // namespace kantova::pickers
