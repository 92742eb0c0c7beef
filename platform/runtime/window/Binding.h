#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/values/Value.h"

namespace kantova::runtime {

/// What a control shows and edits: a record field of the data layer or a
/// variable of the procedure. The window reads it to display the control and
/// writes it when the user accepts the control. The runtime knows only this
/// interface, so record fields can be bound without the runtime depending on
/// the data layer. Bindings are used on the window's own thread only.
class Window;

class Binding {
public:
  virtual ~Binding() = default;
  virtual Value get() const = 0;
  virtual void set(const Value& value) = 0;
  /// False when the bound variable or field cannot hold the value (a number
  /// beyond its range or digits); the window then refuses the entry as it
  /// refuses a text its picture cannot read. True by default.
  virtual bool holds(const Value& value) const;
};

/// A binding to a text variable of the procedure.
std::shared_ptr<Binding> bindText(std::string& variable);

/// A binding to a whole-number variable; texts are converted the runtime's way.
std::shared_ptr<Binding> bindNumber(long long& variable);
std::shared_ptr<Binding> bindNumber(int& variable);

/// A binding to a Value variable, kept as it is given.
std::shared_ptr<Binding> bindValue(Value& variable);

/// A binding through two functions, for anything else.
std::shared_ptr<Binding> bindFunctions(std::function<Value()> get,
                                       std::function<void(const Value&)> set);
/// The same, with a function that says whether a value can be held.
std::shared_ptr<Binding> bindFunctions(std::function<Value()> get,
                                       std::function<void(const Value&)> set,
                                       std::function<bool(const Value&)> holds);

/// Binds a control of an open window (by use-name, "?Loc:Tipo") or every
/// control showing a field (by field name without "?", "TTEL:DESCRIPCION")
/// to a variable, and shows its value at once. Throws std::out_of_range when
/// no control matches.
void bindControl(Window& window, std::string_view useOrField, std::shared_ptr<Binding> binding);

}  // namespace kantova::runtime
