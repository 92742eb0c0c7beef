#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::runtime {
enum class MessageIcon;
}

namespace kantova::data {
class Field;
}

namespace kantova::reports {

/// The writer of separated text files that report and export procedures use
/// (";" between the elements of a line, one line per row). A procedure
/// initialises the writer with its configured file name, which Init resolves
/// (resolveExportFileName), registers its output columns as references to its
/// own variables, and asks for one line whenever they hold a row; at its end
/// it kills the writer and, when it exported, offers to open the file
/// (OfferToOpen).
///
///     AsciiExportClass csv;
///     csv.Init(".\\Cargos.csv", ";", "", "\"", "", 1, 1);
///     csv.AddColumn(AsciiExportClass::of(QR.Id_Producto), "Producto", 'T', 'L');
///     csv.AddColumn(AsciiExportClass::of(QR.Importe), "Importe", 'N', 'R');
///     ... csv.AddLine(); ...
///     csv.Kill();
///     csv.OfferToOpen();
///
/// A line is built from the enabled columns of one level, in the order they
/// were added: each value clipped and cut at 1000 characters, with line
/// breaks, the separator and the text quote replaced ("|", or "-" when the
/// separator is "|"), numbers, dates and times converted by type, quoted by
/// type, aligned to a width when the column has one. A line that would pass
/// 950 characters ends with a "DATO TRUNCADO" element, and no line passes
/// 998. Lengths count characters of the UTF-8 text.
///
/// A file that cannot be opened or written is told once, in a message titled
/// "Error" with the path and the system's reason; the writer then writes no
/// more lines and offers nothing to open.
///
/// The lines go through the data library's text file ARCHIVOASCII, of which
/// each thread has one: one writer at a time per thread.
class AsciiExportClass {
public:
  /// What a column reads each time a line is written.
  using ValueSource = std::function<runtime::Value()>;

  /// A column of the output, in output order.
  struct QField {
    ValueSource value;
    std::string header;
    runtime::Short width = 0;  ///< 0: the value unchanged; else aligned and cut to it.
    char type = 'T';           ///< 'N' number, 'T' text, 'D' date, 'H' time; any other letter unchanged.
    char justification = 'L';  ///< 'L', 'R' or 'C'; used only with a width.
    runtime::Byte group = 0;   ///< The level the column belongs to.
    runtime::Byte enabled = 1;
  };

  /// The value of a record field, a text, a number or any runtime value,
  /// read when each line is written; the variable must outlive the writer.
  static ValueSource of(const data::Field& field);
  static ValueSource of(const std::string& text);
  static ValueSource of(const runtime::Value& value);
  static ValueSource of(const runtime::Decimal& number);
  static ValueSource of(const long& number);
  static ValueSource of(const int& number);

  AsciiExportClass() = default;
  AsciiExportClass(const AsciiExportClass&) = delete;
  AsciiExportClass& operator=(const AsciiExportClass&) = delete;
  ~AsciiExportClass();

  /// Resolves the file name (a name already resolved stays as it is, unless
  /// it begins with "%" or "."), keeps it and the options (separator and
  /// quotes clipped; an empty quote is none), deletes an existing file when
  /// `deleteFirst` is set (asking to retry while it cannot be deleted; after
  /// "&Cancelar" the new lines go after the old content) and opens the file
  /// for adding lines. 0 when open; 5 when it cannot be opened, after telling
  /// why.
  int Init(std::string_view fileName, std::string_view separator, std::string_view numberQuote,
           std::string_view textQuote, std::string_view dateQuote, runtime::Byte deleteFirst, runtime::Byte header);
  /// The same with the two flags right after the name, the order in which
  /// the charges report gives them.
  int Init(std::string_view fileName, runtime::Byte deleteFirst, runtime::Byte header, std::string_view separator,
           std::string_view numberQuote, std::string_view textQuote, std::string_view dateQuote);

  /// Adds an enabled column. Always 0.
  int AddColumn(ValueSource value, std::string_view header, char type, char justification, runtime::Short width = 0,
                runtime::Byte group = 0);
  /// The same with the width and the level right after the value, the order
  /// in which the charges report gives them.
  int AddColumn(ValueSource value, runtime::Short width, runtime::Byte group, std::string_view header, char type,
                char justification);
  /// The same with the arguments in the order the voucher exports give them.
  int AddField(ValueSource value, std::string_view heading, runtime::Short width, char type, char justification,
               runtime::Byte band = 0);

  /// Writes one line of the level-0 columns: TakeRecord(0).
  int AddLine();
  /// Writes one line of the columns of `level`. With `blankOther` set, the
  /// columns of `otherLevel` keep their places in the line as empty cells, so
  /// that the lines of two levels line up under one header. The header line
  /// goes first when it is still pending. 0 when written; 1 when not (the
  /// failure told once; later lines are not attempted).
  int TakeRecord(runtime::Byte level, runtime::Byte blankOther = 0, runtime::Byte otherLevel = 0);
  /// Writes the line of the header names of the level's columns (and of the
  /// blank level's when TakeRecord asks for them).
  int WriteHeader(runtime::Byte level = 0);

  /// Empties the column list and leaves the file open, for a caller that
  /// writes blocks of different columns into one file (a report's bands).
  void FreeColumns() { columns_.clear(); }

  /// Empties the column list and closes the file (a failure of the last
  /// writes is told as any other).
  void Kill();

  /// The closing question (open the file, show its folder or neither), asked
  /// only when the file was written without failure. 0 when not asked,
  /// otherwise the button chosen.
  int OfferToOpen() const;

  /// The icons of the two questions the writer asks: while an old file cannot
  /// be deleted (exclamation unless set) and on closing (question unless set).
  /// A procedure that shows them otherwise sets them before Init.
  void SetQuestionIcons(runtime::MessageIcon deletion, runtime::MessageIcon opening);

  /// The line that TakeRecord would write now, without writing it.
  std::string BuildLine(runtime::Byte level, runtime::Byte blankOther = 0, runtime::Byte otherLevel = 0) const;

  const std::string& fileName() const { return fileName_; }
  /// True once opening or writing the file failed.
  bool failed() const { return failed_; }
  const std::vector<QField>& columns() const { return columns_; }

private:
  bool takes(const QField& column, runtime::Byte level, runtime::Byte blankOther, runtime::Byte otherLevel) const;
  std::string headerLine(runtime::Byte level, runtime::Byte blankOther, runtime::Byte otherLevel) const;
  int write(const std::string& line);
  void deleteExisting();
  void fail(std::string_view what, const std::string& reason);

  std::string fileName_;
  std::string separator_;
  std::string numberQuote_;
  std::string textQuote_;
  std::string dateQuote_;
  bool deleteFirst_ = false;
  bool headerPending_ = false;
  bool open_ = false;
  bool failed_ = false;
  int deletionIcon_ = -1;  ///< A runtime::MessageIcon; -1 the exclamation.
  int openingIcon_ = -1;   ///< A runtime::MessageIcon; -1 the question.
  std::vector<QField> columns_;
};

}  // namespace kantova::reports
