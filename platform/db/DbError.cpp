#include "platform/db/DbError.h"

#include "platform/runtime/base/SecretMask.h"

namespace kantova::db {

namespace {

std::string joinMessage(const std::string& action, const std::string& engineText) {
  if (engineText.empty())
    return action;
  return action + ": " + engineText;
}

}  // namespace

DbError::DbError(std::string action, std::string engineText, long nativeCode)
    : DbError(Masked{runtime::SecretMask::mask(action), runtime::SecretMask::mask(engineText)}, nativeCode) {}

DbError::DbError(Masked texts, long nativeCode)
    : std::runtime_error(joinMessage(texts.action, texts.engineText)),
      action_(std::move(texts.action)),
      engineText_(std::move(texts.engineText)),
      nativeCode_(nativeCode) {}

}  // namespace kantova::db

namespace kantova::db {

// Firebird's code for a statement cancelled from another thread (isc_cancelled).
bool DbError::interrupted() const { return nativeCode_ == 335544794L; }

}  // namespace kantova::db
