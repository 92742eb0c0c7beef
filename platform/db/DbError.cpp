#include "platform/db/DbError.h"

namespace kantova::db {

namespace {

std::string joinMessage(const std::string& action, const std::string& engineText) {
  if (engineText.empty())
    return action;
  return action + ": " + engineText;
}

}  // namespace

DbError::DbError(std::string action, std::string engineText, long nativeCode)
    : std::runtime_error(joinMessage(action, engineText)),
      action_(std::move(action)),
      engineText_(std::move(engineText)),
      nativeCode_(nativeCode) {}

}  // namespace kantova::db
