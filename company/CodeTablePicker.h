#pragma once

#include <string_view>
#include <vector>

#include "pickers/PickerDescription.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

/// What sets apart the members that choose a code of a small table through
/// three tabs: "Por Descripción" (description begins with the text), "(+)"
/// (description holds the text) and "Por Código" (code begins with the
/// text). Labels are literals, so the descriptions built from them can refer
/// to them for the life of the program.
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
  /// The three searches ignore letter case.
  bool noCase = false;
  bool rememberTab = false;
  /// The file opens its related files with it.
  bool openRelated = false;
};

/// The window of such a member: the list, the choose button, the sheet of
/// three tabs each with its entry (and prompt), and the "Salir" button.
runtime::WindowDescription codeTableWindow(const CodeTable& table);

/// Its picker description over `window`, which must outlive it.
pickers::PickerDescription codeTablePicker(const CodeTable& table, const runtime::WindowDescription& window);

}  // namespace kantova::company
