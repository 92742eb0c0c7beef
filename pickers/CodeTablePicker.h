#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pickers/PickerDescription.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

/// What sets apart the members that choose a code of a small table through
/// three tabs: "Por Descripción" (description begins with the text), "(+)"
/// (description holds the text) and "Por Código" (code begins with the
/// text). Labels are literals, so the descriptions built from them can refer
/// to them for the life of the program. A member is one row of these values;
/// the defaults are those most members share.
struct CodeTable {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  const data::FileDecl* file;
  const char* format;
  /// The shown columns in order (code, description, and any further ones).
  std::vector<std::string_view> listFields;
  const char* description;  ///< "IMP:DESCRIPCION"
  const char* code;         ///< "IMP:ID_IMP_INTERNO"
  const char* byDescription;
  const char* byCode;
  const char* descriptionPicture;  ///< "@s50"
  const char* codePicture;         ///< "@s10"
  const char* selectText = "&Elegir";
  /// The prompt beside the description entries of tabs 1 and 2; empty: none.
  const char* prompt = "";
  /// The "(+)" tab shows its prompt after its entry instead of before it.
  bool containsPromptAfterEntry = false;
  /// The three searches ignore letter case.
  bool noCase = false;
  bool rememberTab = false;
  /// The file opens its related files with it.
  bool openRelated = false;

  // The window's shape.
  int width = 300;
  int height = 200;
  int listHeight = 120;
  const char* selectUse = "?Select";
  const char* selectIcon = "elegir.ico";
  const char* sheetUse = "?CurrentTab";
  const char* closeUse = "?Close";
  const char* closeText = "Salir";
  const char* closeIcon = "salir.ico";
  /// The tip of the code entry; empty: none.
  const char* codeTip = "";

  // The picker's behaviour.
  /// How the first tab finds its rows; the "(+)" tab always looks inside the
  /// description.
  LocatorKind descriptionLocator = LocatorKind::Filter;
  LocatorKind codeLocator = LocatorKind::Filter;
  /// Whether the code search ignores letter case; nullopt: as the others.
  std::optional<bool> codeNoCase;
  bool maximumSize = false;
  std::string_view statusText = {};
  /// "&Elegir" stays on the window when it was not asked to select.
  bool keepChoose = true;
  /// Queue columns whose names are stored with the saved list formats;
  /// negative: as many as the shown columns.
  int listLeadingFields = -1;
  /// A filter every tab keeps ("(VEN:ACTIVO = 1)"); empty: none.
  std::string_view filter = {};
  /// Editing from the list; null: the member only chooses. With it the
  /// window ends with "&Agregar", "&Cambiar" and "&Borrar", numbered right
  /// after the close button, and `editing` must name those numbers.
  const PickerEditing* editing = nullptr;
};

/// The window of such a member: the list, the choose button, the sheet of
/// three tabs each with its entry (and prompt), the close button and, for a
/// member that edits, its three edit buttons.
runtime::WindowDescription codeTableWindow(const CodeTable& table);

/// Its picker description over `window`, which must outlive it.
PickerDescription codeTablePicker(const CodeTable& table, const runtime::WindowDescription& window);

}  // namespace kantova::pickers
