#include "platform/data/lib/Formulas.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/lib/GlobalsNameResolver.h"
#include "platform/data/view/RecordNameResolver.h"
#include "platform/runtime/expr/ThreadBindings.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

namespace {

// A day number written in digits; 0 for anything else.
std::int32_t dayNumber(std::string_view text) {
  text = runtime::trim(text);
  std::int32_t day = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
  if (error != std::errc() || end != text.data() + text.size() || day < 0) return 0;
  return day;
}

int age(std::int32_t birth, std::int32_t at) { return runtime::yearsBetween(birth, at == 0 ? runtime::today() : at); }

// The frames FORMULAS_BINDEAR opened on this thread, innermost last.
thread_local std::vector<std::uint64_t> openFrames;

}  // namespace

std::string FORMULA_EDAD(std::string_view birthDate, std::string_view atDate) {
  return std::to_string(age(dayNumber(birthDate), dayNumber(atDate)));
}

runtime::Long FORMULA_CANT_PER(std::string_view) { return 1; }

void FORMULAS_BINDEAR() {
  using runtime::ThreadBindings;
  using runtime::Value;
  openFrames.push_back(ThreadBindings::pushBind());
  ThreadBindings::addResolver(std::make_shared<RecordNameResolver>());
  ThreadBindings::addResolver(std::make_shared<GlobalsNameResolver>());
  ThreadBindings::bindFunction(
      "EDAD",
      [](std::span<const Value> args, std::string&) {
        const auto birth = static_cast<std::int32_t>(args[0].toInt64());
        const auto at = args.size() > 1 ? static_cast<std::int32_t>(args[1].toInt64()) : 0;
        return Value(static_cast<std::int64_t>(age(birth, at)));
      },
      1, 2);
}

void FORMULAS_DESBINDEAR() {
  if (openFrames.empty()) return;
  runtime::ThreadBindings::popBind(openFrames.back());
  openFrames.pop_back();
}

}  // namespace kantova::data
