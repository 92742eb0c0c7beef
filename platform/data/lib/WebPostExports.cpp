/*
 * Adapts the HTTP post to the export table, where arguments arrive as a list of texts and the
 * answer is a text. Each adapter picks its arguments by position, converts them and returns the
 * post's result byte in decimal.
 */
#include "platform/data/lib/WebPostExports.h"

#include <string>

#include "platform/data/lib/WebPost.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/FixedText.h"

namespace kantova::data {

namespace {

// Buffer sizes of the suite's own calls.
constexpr std::size_t kErrorSize = 500;
constexpr std::size_t kReplySize = 500;

std::string argument(const runtime::ExportArgs& args, std::size_t index) {
  return index < args.size() ? args[index] : std::string();
}

// Text that is not a number, is missing or overflows makes std::stol throw and gives 0, which
// WEB_POST replaces by its 60,000 ms default; "1500" gives 1500.
runtime::Long number(const runtime::ExportArgs& args, std::size_t index) {
  try {
    return static_cast<runtime::Long>(std::stol(argument(args, index)));
  } catch (const std::exception&) {
    return 0;
  }
}

std::string webPost(const runtime::ExportArgs& args) {
  runtime::FixedText error = runtime::FixedText::string(kErrorSize);
  runtime::FixedText reply = runtime::FixedText::string(kReplySize);
  runtime::Long status = 0;
  const runtime::Byte result = WEB_POST(argument(args, 0), argument(args, 1), argument(args, 2), argument(args, 3),
                                        argument(args, 4), number(args, 5), number(args, 6), error, reply, status);
  return std::to_string(result);
}

std::string webPostInit(const runtime::ExportArgs&) {
  WEB_POST_INIT();
  return {};
}

}  // namespace

void registerWebPostExports(runtime::ExportTable& table) {
  table.add("WEB:POST@FsbsbsbsbsbllRsbRsbRlOUc", webPost);
  table.add("WEB:POST:INIT@F", webPostInit);
}

}  // namespace kantova::data
