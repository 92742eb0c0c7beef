#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kantova::runtime {

class ExportTable;
struct ExportEntry;

/// The runtime's dynamic call: runs an exported procedure of a library of
/// the suite, named by the library and the full exported name, on the
/// calling thread, and answers a code.
///
/// A library is named as the suite writes it ("KANTOVA.DLL",
/// ".\kantova.dll", "C:\Suite\Ventas.dll"): only the name's file part counts,
/// without its folder and extension, compared without regard to case.
///   - "KANTOVA" is this library: its own export table, never loaded twice.
///   - Any other name N is the file the library map gives for it (the
///     installation settings file's section "Librerias"), or else
///     "lib<n>.so" (the name in lower case) in the folder of libkantova.so.
///     It is loaded on first use and stays loaded.
class DynamicCall {
public:
  /// The codes of a call, as the suite's loader gives them.
  static constexpr int kDone = 0;
  static constexpr int kFileNotFound = 2;
  static constexpr int kPathNotFound = 3;
  /// The file is there but is no library of the suite.
  static constexpr int kNotALibrary = 11;
  /// The library does not export the procedure.
  static constexpr int kProcedureNotFound = -1;

  /// Calls `procedure` (its signature included, "CLIENTES:FICHA@F") of
  /// `library` without arguments: each parameter its signature has is the
  /// empty text or 0. The procedure runs until it returns; what it lets
  /// escape goes on to the caller. Answers one of the codes above.
  static int call(std::string_view library, std::string_view procedure);
  /// The same with the first arguments given, as texts in the signature's
  /// order; the parameters beyond them are the empty text or 0.
  static int call(std::string_view library, std::string_view procedure, const std::vector<std::string>& arguments);
  /// The same, keeping what the procedure answers (its result and the
  /// values of its parameters passed by reference, as exportAnswer writes
  /// them) in `answer`; `answer` is left alone when the call is not made.
  static int call(std::string_view library, std::string_view procedure, const std::vector<std::string>& arguments,
                  std::string& answer);

  /// The export of `table` a call of `procedure` runs: the one of that
  /// name, or, for a name without arguments ("CBTE:BORRAR@F"), the one of
  /// that name whose every parameter may be omitted ("CBTE:BORRAR@FOsb"),
  /// as a menu row names it; nullptr for none.
  static const ExportEntry* resolve(const ExportTable& table, std::string_view procedure);

  /// This library's own export table, which the name "KANTOVA" reaches.
  static void setOwnTable(const ExportTable* table);
  /// Where the file of a library name (as libraryName() gives it) is; an
  /// empty answer takes the default place.
  static void setLibraryMap(std::function<std::string(const std::string& name)> map);

  /// The name a library is known by: the file part of `library` without
  /// folder and extension, in upper case ("..\bin\Ventas.dll" gives "VENTAS").
  static std::string libraryName(std::string_view library);
  /// The file a library name other than "KANTOVA" is loaded from.
  static std::filesystem::path libraryFile(std::string_view library);
};

}  // namespace kantova::runtime
