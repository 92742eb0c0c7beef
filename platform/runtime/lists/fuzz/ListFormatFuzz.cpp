// Feeds arbitrary texts to the list-format parser: it may not crash, and
// what it accepts renders to a text that parses again to the same rendering.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/runtime/lists/ListFormat.h"

using namespace kantova::runtime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  auto parsed = ListFormat::parse(input);
  if (!parsed.ok()) {
    parsed.error.describe();
    return 0;
  }
  const std::string rendered = parsed.format->render();
  auto again = ListFormat::parse(rendered);
  if (!again.ok() || again.format->render() != rendered)
    std::abort();
  return 0;
}
