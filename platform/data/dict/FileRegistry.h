#pragma once

#include <string_view>
#include <vector>

namespace kantova::data {

struct FileDecl;
class Field;
class Key;

/// Every declared data-library file, for generic code: views, list formats,
/// the expression binder, the schema creator. The file library registers its
/// declarations once (files/FileCatalog.h); names and prefixes are matched
/// without regard to case. Safe to use from any thread.
class FileRegistry {
public:
  /// Adds a file, and with it (their main definitions) the files its
  /// relations name as parents, so that a database made for it holds them.
  /// Adding the same declaration again does nothing; another declaration
  /// with a name or prefix already registered throws std::logic_error (two
  /// files must never answer to one name).
  static void add(const FileDecl& file);

  /// The file of that name ("TAB_PAISES2"), or nullptr.
  static const FileDecl* findByName(std::string_view name);
  /// The file of that record prefix, with or without its colon ("PAI2",
  /// "PAI2:"), or nullptr.
  static const FileDecl* findByPrefix(std::string_view prefix);
  /// All files, in the order they were added.
  static std::vector<const FileDecl*> all();

  /// The field a label names ("TTEL:DESCRIPCION") in the calling thread's
  /// buffer of that file, or nullptr when the prefix or the field is unknown.
  static Field* findField(std::string_view label);
  /// The key a label names ("PROV:PorPais_Id") in the calling thread's buffer.
  static Key* findKey(std::string_view label);

  /// The files related to `file`: its parents, then the files that name it
  /// as their parent.
  static std::vector<const FileDecl*> relatedFiles(const FileDecl& file);
};

}  // namespace kantova::data
