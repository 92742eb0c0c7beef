#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

/// The variables of a client selector, named as their controls are without
/// the question mark ("LOC:MARCAR_ACT", "CONT:FECHA_HASTA_D"), in upper case.
/// A check holds 1 or 0, a date its day number (0 for none), a text or a
/// code its characters. A name never set reads as empty.
class SelectorValues {
 public:
  /// The variable, made empty on first use; the window binds its controls to it.
  runtime::Value& at(std::string_view name);
  void set(std::string_view name, runtime::Value value) { at(name) = std::move(value); }

  bool box(std::string_view name) const { return number(name) != 0; }
  /// The text without its trailing blanks.
  std::string text(std::string_view name) const;
  long long number(std::string_view name) const;
  runtime::Long date(std::string_view name) const { return static_cast<runtime::Long>(number(name)); }

 private:
  const runtime::Value* find(std::string_view name) const;

  std::map<std::string, runtime::Value, std::less<>> values_;
};

}  // namespace kantova::clients
