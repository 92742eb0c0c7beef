#include "platform/runtime/lists/QueueRows.h"

namespace kantova::runtime {

std::size_t addQueueRows(Queue& queue, std::string_view rows) {
  std::size_t added = 0;
  while (!rows.empty()) {
    std::size_t end = rows.find('\n');
    std::string_view line = rows.substr(0, end);
    rows = end == std::string_view::npos ? std::string_view() : rows.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.empty())
      continue;
    queue.clearBuffer();
    std::size_t field = 0;
    while (field < queue.fields().size()) {
      std::size_t tab = line.find('\t');
      queue.assign(field++, Value(line.substr(0, tab)));
      if (tab == std::string_view::npos)
        break;
      line.remove_prefix(tab + 1);
    }
    queue.add();
    ++added;
  }
  return added;
}

}  // namespace kantova::runtime
