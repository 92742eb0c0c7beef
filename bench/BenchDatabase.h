#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"

namespace kantova::bench {

/// A benchmark's database in the run folder (`runFolder()`), made on first
/// use: an empty Firebird database with forced writes (as a site's), every registered
/// table, the frame's demo (users, parameters, formats) and what the
/// benchmark loads; then the windows' connection and the frame's parameters
/// are set as the suite's start sets them. A program may keep several (one
/// per size): `use` points the windows at the one named last.
class BenchDatabase {
 public:
  struct Setup {
    /// The database file's name in the run folder.
    std::string file;
    /// Registers the benchmark's dictionaries and files beyond the frame's.
    std::function<void()> registerTables;
    /// Loads the domain's demo and the benchmark's rows into the new
    /// database (the frame's demo is there already).
    std::function<void(db::Connection&)> load;
    /// The user the windows work as; 0 leaves the user unset.
    int user = 0;
    /// The user's name, where what the benchmark runs shows or stores it.
    std::string userName = "bench";
    /// Makes the engine's stand-in routines before the tables.
    bool routines = false;
  };

  explicit BenchDatabase(Setup setup);

  /// Makes the database once, and points the windows' connection, the
  /// frame's parameters and the user at it unless it is in use already.
  void use();

  db::ConnectionSettings settings() const;

  /// A connection of the benchmark's own for its raw statements, opened
  /// once (after `use`).
  db::Connection& raw();

 private:
  void make();

  Setup setup_;
  bool made_ = false;
  db::Connection* raw_ = nullptr;
};

/// Makes rows inside the engine with one EXECUTE BLOCK: `insert` is one
/// statement run with the counter :I from `first` to `last`, both included
/// (say "INSERT INTO T (Id, Name) VALUES (:I, 'Row ' || :I)").
void insertRows(db::Connection& connection, long first, long last, std::string_view insert);

/// SQL for a text of `prefix` and a number of `width` digits with leading
/// zeros, `number` being an SQL expression ('Tipo ' and five digits of
/// MOD(:I * 7919, 2000) give "Tipo 00123").
std::string numberedText(std::string_view prefix, std::string_view number, int width);

/// Recomputes the selectivity of every index of `tables` (names in capitals),
/// as after a load the optimizer would otherwise plan on empty tables.
void refreshIndexStatistics(db::Connection& connection, std::initializer_list<std::string_view> tables);

}  // namespace kantova::bench
