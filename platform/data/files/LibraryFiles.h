#pragma once

// What the whole library declares, as the programs that open its database
// need it: the host creates a new database's tables and demo rows with these.
// They are defined once, at the top, by the library's composition root
// (library/LibraryEntry.cpp), the one place that knows every folder; they are
// declared here so that a program below it reaches them without including
// anything above the platform.

#include <set>
#include <string>

namespace kantova {

/// Registers every data-library file the library declares, in every folder,
/// so that the schema creator makes their tables. Safe to call more than once.
void registerLibraryFiles();

namespace db {
class Connection;
}

/// Loads the demo data of every folder into a new demo database.
void loadLibraryDemoData(db::Connection& connection);

/// Gives the tables an opening has just made in a database that holds the
/// demo (`made`, upper case) the demo rows that belong to them; a database
/// that is not the demo keeps them empty, for its installation to fill.
void completeLibraryDemoData(db::Connection& connection, const std::set<std::string>& made);

}  // namespace kantova
