#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kantova::shell {

/// One module a navigation window offers: the top-level host menu it names
/// and the icon its button shows.
struct EditionModule {
  const char* caption;
  const char* icon;
};

/// One edition of the suite: the program names that run it, the modules
/// whose icons are registered (in this order) and the list the module
/// buttons are filled from. The buttons follow the host menu's order, not
/// the list's.
struct Edition {
  std::vector<const char*> programs;  ///< Upper-cased, compared exactly.
  std::vector<EditionModule> modules;
  const char* moduleList;
  /// The ribbon first writes the program's name to the trace ("Sistema: ...").
  bool tracesSystem = false;
  /// A trace line of its own the ribbon writes first instead ("Entro").
  const char* firstTrace = nullptr;
};

/// The editions the navigation bar knows, in the order they are compared.
const std::vector<Edition>& barEditions();
/// The editions the ribbon knows (no banking, ticketing or access control).
const std::vector<Edition>& ribbonEditions();

/// The edition name of a program: its file name without folder (either
/// separator) and extension, clipped and upper-cased.
std::string editionName(std::string_view program);

/// The edition of a table that a program name runs; nullptr for none.
const Edition* findEdition(const std::vector<Edition>& editions, std::string_view program);

/// The running program's command-line name: GLO:PROGRAMA, or, when that is
/// empty, the name the process was started with.
std::string runningProgram();

/// Registers the edition's icons with MirelMenu in order and fills the
/// calling window's module buttons; without an edition every button stays
/// hidden.
void showEditionModules(const Edition* edition);

}  // namespace kantova::shell
