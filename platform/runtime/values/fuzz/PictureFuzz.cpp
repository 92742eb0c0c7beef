// Feeds a picture (the first line) and a user's text (the rest) to the
// picture parser, the formatter and the reader: none may crash, and a picture
// the parser accepts always shows exactly its width.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"

using namespace kantova::runtime;

namespace {

// A text that is not UTF-8 never reaches a picture (entries and the database
// refuse it), so only the formatting of such a text must merely not crash.
void expectWidth(const Picture& picture, const Value& value) {
  const std::string shown = picture.format(value);
  if (value.isText() && !isStorableText(value.toText()))
    return;
  if (textLength(shown) != static_cast<std::size_t>(picture.width()))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view text = input.substr(0, newline);
  const std::string_view entry = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  const auto picture = Picture::parse(text);
  if (!picture)
    return 0;
  expectWidth(*picture, Value(entry));
  expectWidth(*picture, Value(1e300));
  expectWidth(*picture, Value(-123456789LL));
  if (auto number = Decimal::parse(entry))
    expectWidth(*picture, Value(*number));
  if (auto value = picture->deformat(entry)) {
    expectWidth(*picture, *value);
    picture->deformat(picture->format(*value));
  }
  return 0;
}
