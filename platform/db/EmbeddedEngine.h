#pragma once

#include <string>

namespace kantova::db {

/// The embedded Firebird engine's configuration. Several processes on one
/// machine may open the same database file (front desks, the host and a
/// report run): the engine's default mode locks the file to one process, so
/// the library runs the engine in its shared mode (SuperClassic) through a
/// configuration of its own, never the machine's.
///
/// On the first connection of the process, when the environment does not
/// name a Firebird root already, a folder under the temporary folder gets a
/// `firebird.conf` with "ServerMode = SuperClassic" and links to the
/// installed engine's plugins, character sets and messages; `FIREBIRD`
/// points at it. The lock tables, though, are shared by every process of the
/// machine, whoever runs it and whatever its temporary folder: a database
/// file opened under two lock tables at once would be corrupted. So
/// `FIREBIRD_LOCK` names one fixed folder, kSharedLockFolder, made writable
/// by everyone with the sticky bit (as /tmp itself), where the engine keeps
/// one lock table per database file. A folder there that is not a real
/// folder, or one another user could empty under our feet, is refused, and
/// so is every connection of the process (`refusal`). A site that sets
/// `FIREBIRD` itself keeps its own, lock folder included. The lock manager
/// looks for dead owners' locks (a killed desk's) after
/// kDeadlockTimeoutSeconds of waiting instead of the engine's 10.
class EmbeddedEngine {
public:
  static constexpr int kDeadlockTimeoutSeconds = 1;
  static constexpr const char* kSharedLockFolder = "/tmp/kantova-firebird-lock";

  /// Prepares the configuration once per process; safe from any thread.
  /// Returns the root in use, empty when the engine's own default applies
  /// (no installed engine found to link to).
  static std::string prepare();

  /// Why the embedded engine must not open a database in this process, in
  /// the system's words; empty when it may. Prepares the configuration first.
  static std::string refusal();

  /// Why `folder` cannot serve as the machine's shared lock folder, made now
  /// when missing; empty when it can.
  static std::string checkLockFolder(const std::string& folder);
};

}  // namespace kantova::db
