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
  DbError(std::string action, std::string engineText, long nativeCode = 0);

  /// What failed, in the system's words ("Opening database /tmp/x.fdb").
  const std::string& action() const { return action_; }

  /// The engine's own message, unchanged apart from removed secrets.
  const std::string& engineText() const { return engineText_; }

  /// The driver's own number for the failure: Firebird's error code (the
  /// first of its status vector, 335544665 for a duplicate key), or the
  /// server's native error number over ODBC. 0 when the engine gave none.
  long nativeCode() const { return nativeCode_; }

  /// Whether the engine gave up because Connection::interrupter() asked it to.
  bool interrupted() const;

  /// Whether the connection to the database server is gone (the server
  /// stopped or shut the database or the attachment down, the network
  /// failed). The engine text of such a failure starts with kConnectionLost
  /// and "|", so that whoever shows the failure says it in the system's
  /// words; the thread's connection is opened anew at its next use
  /// (ThreadConnection), and a transaction it was running is lost: rolled
  /// back by the server, never half committed.
  bool connectionLost() const { return connectionLost_; }

  /// What the user reads when the connection to the server is lost.
  static constexpr const char* kConnectionLost =
      "Se perdió la conexión con el servidor de la base de datos. Lo que no se había guardado no se guardó; "
      "la próxima operación se conecta de nuevo.";

  /// Whether an engine failure with this code and text means a lost connection.
  static bool meansConnectionLost(long nativeCode, const std::string& engineText);

private:
  struct Masked {
    std::string action;
    std::string engineText;
  };
  DbError(Masked texts, long nativeCode);

  std::string action_;
  std::string engineText_;
  long nativeCode_ = 0;
  bool connectionLost_ = false;
};

}  // namespace kantova::db
