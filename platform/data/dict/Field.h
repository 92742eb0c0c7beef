#pragma once

#include <string>
#include <string_view>

namespace kantova::runtime {
class Value;
}

namespace kantova::data {

class Record;

/// What a field holds, as the runtime declares it.
enum class FieldKind {
  String,   ///< STRING(n): n characters, blank-padded.
  CString,  ///< CSTRING(n): up to n - 1 characters, not padded.
  Byte,     ///< BYTE: 0..255.
  Short,    ///< SHORT: signed 16-bit.
  Long,     ///< LONG: signed 32-bit.
  Real,     ///< REAL: 8-byte floating point.
  Decimal,  ///< DECIMAL(p,s): exact, rounded half away from zero on store.
  Date,     ///< DATE: the runtime's day number, 0 = no date.
  Time,     ///< TIME: hundredths of a second since midnight plus one, 0 = no time.
  Memo,     ///< MEMO(n): long text.
  Blob,     ///< BLOB: bytes.
};

/// One field of a record buffer. Fields are declared as members of a record
/// class and register themselves with it when constructed, so one declaration
/// gives the typed member (`TTEL.DESCRIPCION`), the lookup by name
/// ("TTEL:DESCRIPCION") and the column of the table's schema.
///
/// Every field can be read and written generically as a runtime Value or as
/// text, and carries a null mark for the database: a value read as NULL, or a
/// field the code marks with setNull(), is written as NULL; any assignment
/// clears the mark.
///
/// A DATE field named "<stem>_D" followed by a TIME field "<stem>_T" form a
/// date-and-time pair, stored as one TIMESTAMP column named "<stem>".
class Field {
public:
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;
  virtual ~Field() = default;

  /// The name as declared, without the record prefix ("DESCRIPCION").
  const char* name() const { return name_; }
  /// The name with the prefix of the owning file ("TTEL:DESCRIPCION").
  std::string label() const;
  FieldKind kind() const { return kind_; }
  /// Characters of a text or memo field, digits of a decimal; 0 otherwise.
  int width() const { return width_; }
  /// Places of a decimal field; 0 otherwise.
  int decimals() const { return decimals_; }
  /// Position of the field in its record, from 0.
  int index() const { return index_; }
  Record& record() const { return *record_; }

  /// The other half of a date-and-time pair, or nullptr.
  Field* partner() const { return partner_; }
  /// The table column that stores the field: its name, or the stem of a pair.
  std::string columnName() const;

  bool isNull() const { return null_; }
  /// Empties the field and marks it to be written as NULL.
  void setNull();

  /// Empties the field: blanks, zero, no date; clears the null mark.
  virtual void clear() = 0;
  /// The value as the runtime sees it: a text, or a number (dates and times
  /// as their day and time numbers).
  virtual runtime::Value toValue() const = 0;
  /// Stores a value with the runtime's conversion for the field's kind
  /// (texts clipped or padded, integers keep their low-order bits, decimals
  /// rounded to their places).
  virtual void setValue(const runtime::Value& value) = 0;
  /// False when the field cannot hold the value: a number beyond the range of
  /// a BYTE, SHORT or LONG, or beyond the digits of a DECIMAL, which setValue()
  /// would cut to its low-order bits or refuse with an overflow; a text that is
  /// no number ("abc", "12a34") for a number, date or time field, which the
  /// runtime's conversion would read as 0 or as its leading digits; a text
  /// longer than a text field's width, which setValue() would cut. An entry
  /// asks before storing what a user typed.
  bool holds(const runtime::Value& value) const;

  /// The picture an entry bound to the field shows and reads it with when
  /// its window gives none: text of the field's width, a number of its
  /// digits and sign, the date as dd/mm/yyyy, the time as hh:mm. Empty for
  /// long texts, REALs and BLOBs, which are shown as they are.
  std::string picture() const;
  /// Copies the value and null mark of another field (of another buffer of
  /// the file, a second definition, or any field), converting between kinds
  /// as setValue() does.
  virtual void assign(const Field& other) = 0;

  /// The value as text (toValue().toText()).
  std::string text() const;
  /// Stores a text as setValue() does.
  void setText(std::string_view text);

protected:
  /// Registers the field with its owning record. `name` must outlive the
  /// field; it is a literal in the record's declaration.
  Field(Record* owner, const char* name, FieldKind kind, int width = 0, int decimals = 0);
  void markSet() { null_ = false; }
  /// Whether a number (never a text that is none) fits the kind's range or
  /// digits; true unless the kind limits it.
  virtual bool fits(const runtime::Value& value) const;

private:
  friend class Record;
  Record* record_;
  const char* name_;
  Field* partner_ = nullptr;
  FieldKind kind_;
  int width_;
  int decimals_;
  int index_ = 0;
  bool null_ = false;
};

}  // namespace kantova::data
