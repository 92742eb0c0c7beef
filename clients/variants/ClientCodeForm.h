#pragma once

#include <span>
#include <string>
#include <utility>

#include "frame/window/FrameWindowManager.h"

namespace kantova::data {
class Field;
class Record;
struct FileDecl;
}  // namespace kantova::data

namespace kantova::clients {

/// The frame of a small form over `primary` with one looked-up code: a form
/// with keyboard navigation and list arrows, closed by its "?CANCEL" and
/// completed by its "?OK".
frame::FrameDescription clientCodeFormDescription(const char* procedure, const runtime::WindowDescription& window,
                                                  const data::FileDecl& primary);

/// A small form over one record whose one code is looked up in another
/// table, one engine for the client category and boat holder forms: the
/// code's entry and its lookup button, the view that "Aceptar" only closes,
/// and the completion that checks, writes and answers.
class ClientCodeForm : public frame::FrameWindowManager {
 public:
  /// The code's entry, its lookup button, the numbered lookup and the picker
  /// it opens; `emptyResets` has an empty code that is not required still
  /// refresh the window.
  struct Code {
    const char* entry;
    const char* button;
    int lookup;
    const char* picker;
    bool emptyResets;
  };

  ClientCodeForm(const frame::FrameDescription& description, Code code);

  runtime::Byte TakeAccepted() override;
  /// Closes a view; otherwise the controls' checks, the member's own
  /// checks, the connection's lock timeout and isolation, the member's
  /// save (a refusal is told and keeps the form open) and what follows it.
  runtime::Byte TakeCompleted() override;

 protected:
  /// The code's field in the record.
  virtual const data::Field& codeField() const = 0;
  /// Whether the code names a row; the row is read into its buffer.
  virtual bool codeFound() = 0;
  /// The code into the picker's key.
  virtual void primeCode() = 0;
  /// The chosen row's key into the code.
  virtual void takeChosenCode() = 0;
  /// Checks before the save, each telling its own refusal.
  virtual runtime::Byte checkSave() { return 0; }
  /// Writes the record; the refusal's text, or empty.
  virtual std::string save() = 0;
  /// After a save that went through.
  virtual void afterSave() {}

  /// The history key in each control puts back the value its field has in
  /// `copy`.
  void addFieldHistory(data::Record& record, data::Record& copy,
                       std::span<const std::pair<int, const data::Field*>> controls);

 private:
  int codeControl(const char* use);
  runtime::Byte takeCode();

  Code code_;
};

}  // namespace kantova::clients
