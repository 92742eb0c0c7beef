#include "platform/data/lib/RowLock.h"

#include <chrono>

#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/RowHold.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"

namespace kantova::data {

std::string RowLock::take(std::string_view table, std::string_view column, runtime::Long key,
                          const std::string& refusal) {
  try {
    const std::string name(column);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kRetrySeconds);
    for (;;) {
      // The data library's locking read takes the row, or tells why not; it
      // reads again a few times after other desks' commits.
      db::QueryResult rows;
      std::string engineText;
      const ErrorCode taken =
          RowHold::takeRows(name, std::string(table), name + " = ?", {db::SqlValue::integer(key)}, rows, &engineText);
      if (taken == ErrorCode::NoError)
        return {};
      // Other desks kept going first: while time allows, this one queues again.
      if (taken != ErrorCode::RecordChanged || std::chrono::steady_clock::now() >= deadline)
        return traceEngineFailure(refusal, engineText);
    }
  } catch (const std::exception& error) {
    return traceEngineFailure(refusal, engineTextOf(error));
  }
}

}  // namespace kantova::data
