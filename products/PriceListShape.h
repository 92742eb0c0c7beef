#pragma once

#include <string_view>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/TagButtons.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

/// What sets apart the members that choose price lists through the tabs "Por
/// Descripción" (description begins with the text), "PorCódigo" and "(*)"
/// (description holds the text), each keeping the active lists only. A member
/// is one row of these values; texts are literals, as the descriptions built
/// from them refer to them for the life of the program.
struct PriceListShape {
  const char* procedure;
  const char* windowName;
  const data::FileDecl* file;
  /// The prefix of the list's fields and keys ("PROLP").
  const char* prefix;
  int width;
  int height = 200;
  const char* format;
  /// The queue's columns in order; the first `listLeadingFields` are stored
  /// with the saved list formats.
  std::vector<std::string_view> listFields;
  int listLeadingFields;
  /// A member that marks lists: its tag buttons and "&Continuar" take the
  /// place of "&Elegir"; its tag description names that button's number.
  const pickers::TagDescription* tags = nullptr;
  pickers::TagButtons tagButtons = {};
};

/// The window of such a member: the list; "&Elegir", or the tag buttons and
/// "&Continuar"; the sheet of the three tabs each with its entry; "Cancelar".
runtime::WindowDescription priceListWindow(const PriceListShape& shape);

/// Its picker description over `window`, which must outlive it.
pickers::PickerDescription priceListPicker(const PriceListShape& shape,
                                           const runtime::WindowDescription& window);

}  // namespace kantova::products
