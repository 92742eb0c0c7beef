#include "pickers/CodeTablePicker.h"

#include <string>

namespace kantova::pickers {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

bool hasPrompt(const CodeTable& table) { return table.prompt[0] != '\0'; }

// The children of a tab: its prompt, when the member shows one, and its entry.
std::vector<ControlDescription> tabChildren(const CodeTable& table, bool prompt, std::string use,
                                            const char* field, const char* picture) {
  std::vector<ControlDescription> children;
  if (prompt)
    children.push_back({.kind = ControlKind::Prompt, .text = table.prompt});
  children.push_back({.kind = ControlKind::Entry, .use = std::move(use), .field = field, .picture = picture});
  return children;
}

}  // namespace

// With prompts: 1 list, 2 choose, 3 sheet, 4 tab "Por Descripción", 5
// prompt, 6 entry, 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Código", 11
// entry, 12 the close button. Without them the numbers close up: entries 5,
// 7 and 9, the close button 10.
runtime::WindowDescription codeTableWindow(const CodeTable& table) {
  const std::string description = table.description;
  const std::string code = table.code;
  const bool prompt = hasPrompt(table);
  return {.resourceKey = table.resourceKey,
          .name = table.windowName,
          .caption = table.caption,
          .procedure = table.procedure,
          .mdi = true,
          .at = {.width = table.width, .height = table.height},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = table.listHeight}, .format = table.format},
              {.kind = ControlKind::Button, .use = table.selectUse, .text = table.selectText, .icon = table.selectIcon},
              {.kind = ControlKind::Sheet,
               .use = table.sheetUse,
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = tabChildren(table, prompt, "?" + description, table.description,
                                                     table.descriptionPicture)},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = tabChildren(table, prompt, "?" + description + ":2", table.description,
                                                     table.descriptionPicture)},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + code,
                                           .field = table.code,
                                           .picture = table.codePicture,
                                           .tip = table.codeTip}}}}},
              {.kind = ControlKind::Button, .use = table.closeUse, .text = table.closeText, .icon = table.closeIcon},
          }};
}

PickerDescription codeTablePicker(const CodeTable& table, const runtime::WindowDescription& window) {
  const int step = hasPrompt(table) ? 3 : 2;
  const int descriptionEntry = 4 + step - 1;
  const int containsEntry = descriptionEntry + step;
  const int codeEntry = containsEntry + 2;
  const int leading =
      table.listLeadingFields >= 0 ? table.listLeadingFields : static_cast<int>(table.listFields.size());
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
                .entry = descriptionEntry},
               {.key = table.byDescription,
                .locator = LocatorKind::Contains,
                .field = table.description,
                .noCase = table.noCase,
                .entry = descriptionEntry,
                .secondEntry = containsEntry},
               {.key = table.byCode,
                .locator = table.codeLocator,
                .field = table.code,
                .noCase = table.codeNoCase.value_or(table.noCase),
                .entry = codeEntry}},
      .keepChoose = table.keepChoose,
      .rememberTab = table.rememberTab,
  };
}

}  // namespace kantova::pickers
