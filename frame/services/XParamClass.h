#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::frame {

/// The parameter object of the installation (`XPARAM`): the parameters of
/// the table XPARAMETROS held as an in-memory list, read by name.
///
/// A name is matched without regard to case and trailing blanks, and only
/// its first 20 characters count. A parameter's type is one of "STRING",
/// "INTEGER", "DATE", "TIME", "DECIMAL", "MEMO" or "FOLDER". A missing
/// parameter never stops the caller: it gets the empty text (0 as a number)
/// after a message, or, when the object is interactive, after an offer to
/// create it on the spot. The list is shared by every thread.
class XParamClass {
public:
  /// The characters of a name that count.
  static constexpr std::size_t NameWidth = 20;

  /// One parameter of the list.
  struct Entry {
    std::string id;  ///< The name, upper case.
    std::string description;
    std::string type;       ///< Upper case, without padding.
    std::string textValue;  ///< Up to 40 characters.
    runtime::Long integerValue = 0;
    runtime::Long dateValue = 0;
    runtime::Long timeValue = 0;
    runtime::Decimal decimalValue;
    std::string memoValue;  ///< Up to 5000 characters.
  };

  /// Fills the list from XPARAMETROS with the rows of the object's data set.
  /// 0 on success; the runtime's error code when the table cannot be read
  /// (the file manager has reported it), the list then staying as it was.
  /// The table's change log is made when missing, and its count remembered.
  int Load();

  /// Reads the list again when XPARAMETROS changed since it was loaded, in
  /// this process or any other: one small read of the change log when
  /// nothing changed. Every window calls it as it opens, so a parameter
  /// changed elsewhere is seen by the next window. Does nothing before the
  /// first Load.
  void refresh();

  /// The parameter's value: a STRING as its 40 characters padded with
  /// blanks, a MEMO as its 5000, an INTEGER, DECIMAL, DATE or TIME as a
  /// number (dates and times as the runtime's day and time numbers), a FOLDER
  /// as the empty text. A missing parameter gives the empty text after its
  /// message (or the value created through AskNew, when interactive).
  runtime::Value Get(std::string_view name);

  /// The value of `entry` by `type` (as Get describes). A type outside the
  /// known ones is reported, followed by the serious-error text, and gives
  /// the empty text.
  runtime::Value GetByType(const Entry& entry, std::string_view type);

  /// Asks for a new parameter named `name` in the window "Actualizar la
  /// Tabla xParametros" and inserts it. 0 when it was created, 3 when its
  /// insertion failed, 5 when the user cancelled.
  runtime::Byte AskNew(std::string_view name);
  /// The description of AskNew's window, for the window catalogue.
  static const runtime::WindowDescription& askWindowDescription();

  /// Adds a parameter to the list and to XPARAMETROS, the value stored into
  /// the column of its type. 0 on success; 3, after its message, when the
  /// name exists, the type is unknown or the row cannot be written.
  runtime::Byte Insert(std::string_view name, std::string_view type, std::string_view description,
                       const runtime::Value& value);

  /// Closes XPARAMETROS; 5 when the close reports an error, else 0.
  runtime::Byte CloseFile();

  /// Non-zero: a missing parameter is offered for creation; zero: it is an error.
  void setInteractive(bool interactive);
  bool interactive() const;
  /// The data set written into the rows this object inserts, and read by Load.
  void setDataSet(runtime::Short dataSet);
  runtime::Short dataSet() const;

  /// The number of parameters in the list.
  std::size_t count() const;
  /// The entry of a name, or nullopt.
  std::optional<Entry> find(std::string_view name) const;
  /// Empties the list.
  void clear();

private:
  std::optional<Entry> findLocked(const std::string& key) const;
  void add(Entry entry);

  mutable std::mutex mutex_;
  std::vector<Entry> list_;  ///< Kept sorted by id.
  bool interactive_ = false;
  runtime::Short dataSet_ = 0;
  /// The change log's count when the list was read; nullopt before the first
  /// Load, or when the log cannot be read.
  std::optional<long long> changes_;
};

/// The key of a name in the list: clipped, upper case, at most 20 characters.
std::string parameterKey(std::string_view name);

/// The process's parameter object.
extern XParamClass XPARAM;

}  // namespace kantova::frame
