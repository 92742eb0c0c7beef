#include "platform/runtime/window/Binding.h"

#include <limits>
#include <stdexcept>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::runtime {

namespace {

class TextBinding final : public Binding {
public:
  explicit TextBinding(std::string& variable) : variable_(variable) {}
  Value get() const override { return Value(variable_); }
  void set(const Value& value) override { variable_ = value.toText(); }

private:
  std::string& variable_;
};

template <typename Integer>
class NumberBinding final : public Binding {
public:
  explicit NumberBinding(Integer& variable) : variable_(variable) {}
  Value get() const override { return Value(static_cast<long long>(variable_)); }
  void set(const Value& value) override { variable_ = static_cast<Integer>(value.toInt64()); }
  bool holds(const Value& value) const override {
    return value.wholeWithin(std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
  }

private:
  Integer& variable_;
};

class ValueBinding final : public Binding {
public:
  explicit ValueBinding(Value& variable) : variable_(variable) {}
  Value get() const override { return variable_; }
  void set(const Value& value) override { variable_ = value; }

private:
  Value& variable_;
};

class FunctionBinding final : public Binding {
public:
  FunctionBinding(std::function<Value()> get, std::function<void(const Value&)> set,
                  std::function<bool(const Value&)> holds)
      : get_(std::move(get)), set_(std::move(set)), holds_(std::move(holds)) {}
  Value get() const override { return get_ ? get_() : Value(); }
  void set(const Value& value) override {
    if (set_)
      set_(value);
  }
  bool holds(const Value& value) const override { return !holds_ || holds_(value); }

private:
  std::function<Value()> get_;
  std::function<void(const Value&)> set_;
  std::function<bool(const Value&)> holds_;
};

}  // namespace

bool Binding::holds(const Value&) const { return true; }

std::shared_ptr<Binding> bindText(std::string& variable) {
  return std::make_shared<TextBinding>(variable);
}

std::shared_ptr<Binding> bindNumber(long long& variable) {
  return std::make_shared<NumberBinding<long long>>(variable);
}

std::shared_ptr<Binding> bindNumber(int& variable) {
  return std::make_shared<NumberBinding<int>>(variable);
}

std::shared_ptr<Binding> bindValue(Value& variable) {
  return std::make_shared<ValueBinding>(variable);
}

std::shared_ptr<Binding> bindFunctions(std::function<Value()> get,
                                       std::function<void(const Value&)> set) {
  return std::make_shared<FunctionBinding>(std::move(get), std::move(set), nullptr);
}

std::shared_ptr<Binding> bindFunctions(std::function<Value()> get,
                                       std::function<void(const Value&)> set,
                                       std::function<bool(const Value&)> holds) {
  return std::make_shared<FunctionBinding>(std::move(get), std::move(set), std::move(holds));
}

void bindControl(Window& window, std::string_view useOrField, std::shared_ptr<Binding> binding) {
  if (auto* control = window.find(useOrField)) {
    control->setBinding(std::move(binding));
    window.display(control->number());
    return;
  }
  bool bound = false;
  for (auto* control : window.controls()) {
    if (!equalTextNoCase(control->field(), useOrField))
      continue;
    control->setBinding(binding);
    window.display(control->number());
    bound = true;
  }
  if (!bound)
    throw std::out_of_range("Ningún control muestra " + std::string(useOrField) +
                            " en la ventana \"" + window.caption() + "\"");
}

}  // namespace kantova::runtime
