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
/// points at it and `FIREBIRD_LOCK` at one lock folder that every process of
/// the user shares. A site that sets `FIREBIRD` itself keeps its own. The
/// lock manager looks for dead owners' locks (a killed desk's) after
/// kDeadlockTimeoutSeconds of waiting instead of the engine's 10.
class EmbeddedEngine {
public:
  static constexpr int kDeadlockTimeoutSeconds = 1;

  /// Prepares the configuration once per process; safe from any thread.
  /// Returns the root in use, empty when the engine's own default applies
  /// (no installed engine found to link to).
  static std::string prepare();
};

}  // namespace kantova::db
