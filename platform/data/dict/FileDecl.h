#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace kantova::data {

class Record;
struct FileDecl;

/// A relation between a file (the child) and a file it refers to (the
/// parent): each child row names one parent row through `links`, pairs of
/// (child field, parent field) names without prefixes, matching the parent's
/// key `parentKey` in order. `childKey`, when given, is the child's key that
/// lists the children of one parent (the range of a picker's tab).
struct RelationDecl {
  const FileDecl* parent = nullptr;
  const char* parentKey = nullptr;
  const char* childKey = nullptr;
  std::vector<std::pair<const char*, const char*>> links = {};
};

/// The declaration of one data-library file, as the data library exports it:
/// its name, record prefix and table, where the calling thread's record
/// buffer is, how to build another record of it, and the relations in which
/// it is the child. Fields and keys are declared by the record class.
///
/// A second or third definition of a table (`TAB_PAISES2`, prefix `PAI2`)
/// is a FileDecl of its own over the same table and record class, naming the
/// main definition in `secondOf`; the schema is created from main
/// definitions only.
///
/// File declarations are constants of namespace scope, defined beside the
/// record class:
///
///   extern const FileDecl TAB_TEL_TIPOS;                    // header
///   extern thread_local TabTelTiposRecord TTEL;             // header
///
///   const FileDecl TAB_TEL_TIPOS{.name = "TAB_TEL_TIPOS", .prefix = "TTEL",
///       .table = "TAB_TEL_TIPOS", .buffer = [] () -> Record& { return TTEL; },
///       .create = makeRecord<TabTelTiposRecord>};
///   thread_local TabTelTiposRecord TTEL{TAB_TEL_TIPOS};
///
/// The buffer of each thread is built on the thread's first use and lives as
/// long as the thread. This works the same in the static layers, the tests
/// and libkantova.so: the objects are thread-local C++ variables, never
/// passed between threads.
struct FileDecl {
  const char* name = nullptr;    ///< File name ("TAB_PAISES2").
  const char* prefix = nullptr;  ///< Record prefix without the colon ("PAI2").
  const char* table = nullptr;   ///< Database table ("TAB_PAISES").
  /// The calling thread's record buffer.
  Record& (*buffer)() = nullptr;
  /// A new record of this file, independent of the thread's buffer.
  std::unique_ptr<Record> (*create)(const FileDecl&) = nullptr;
  /// The main definition of the table, for a second or third definition.
  const FileDecl* secondOf = nullptr;
  /// Relations in which this file is the child.
  std::vector<RelationDecl> parents = {};
  /// False for a file whose rows only ever come from the caller's own
  /// statements (the result file XRESPUESTA): no table is created for it.
  bool hasTable = true;
  /// A numeric column whose value the database draws, one above the last,
  /// for a row inserted with it empty or 0 (on Firebird a generator and a
  /// trigger made with the table); null: none.
  const char* drawnColumn = nullptr;

  /// The definition whose declaration creates the table.
  const FileDecl& mainDefinition() const { return secondOf != nullptr ? *secondOf : *this; }
};

/// The `create` function of a FileDecl for a record class `R`.
template <class R>
std::unique_ptr<Record> makeRecord(const FileDecl& file) {
  return std::make_unique<R>(file);
}

}  // namespace kantova::data
