#pragma once

#include <stdexcept>
#include <string>

namespace kantova::db {

/// A database failure: what the system tried to do (opening a file, running a
/// statement, committing) and the engine's own error text. what() joins both
/// as "<action>: <engine text>". Both texts pass through SecretMask, so they
/// never hold a password or a token.
class DbError : public std::runtime_error {
public:
  DbError(std::string action, std::string engineText);

  /// What failed, in the system's words ("Opening database /tmp/x.fdb").
  const std::string& action() const { return action_; }

  /// The engine's own message, unchanged apart from removed secrets.
  const std::string& engineText() const { return engineText_; }

private:
  struct Masked {
    std::string action;
    std::string engineText;
  };
  explicit DbError(Masked texts);

  std::string action_;
  std::string engineText_;
};

}  // namespace kantova::db
