#pragma once

#include <memory>
#include <string_view>

#include "platform/classlib/core/WindowComponent.h"

namespace kantova::runtime {
class Queue;
}

namespace kantova::data {
class Field;
class Key;
struct FileDecl;
}  // namespace kantova::data

namespace kantova::classlib {

class BrowseEIPManager;
class EditClass;

/// A child list of a record form: the rows of a child table that belong to
/// the form's record, shown in a list of the form and edited in place (or
/// through a sub-form that the form runs), held in memory while the form is
/// open and written only when the form saves, inside the form's
/// transaction. Cancelling the form discards every change.
///
/// Set-up, after Init: AddChildParentField (the child's link to the parent
/// record, written into every row at the save), AddSortOrder, AddRange (the
/// rows of the parent), AddField for the queue's fields, AddEditControl per
/// edited column, the insert, change and delete controls; then Load. The
/// form registers the list with WindowManager::addChildList (or calls
/// SaveInit and Save itself from its own save, in its own order).
///
/// Save writes added rows, changed rows (found by the key they were loaded
/// with, so a changed key moves the row) and deletions; when the form's
/// request is delete it deletes every row it loaded. A row the database
/// refuses is reported and Save answers Level::Fatal, so the form rolls the
/// whole transaction back. The rows in memory keep their state until the
/// form closes, so a save tried again after a failure writes them again.
class InvoiceClass : public WindowComponent {
public:
  InvoiceClass();
  ~InvoiceClass() override;
  InvoiceClass(const InvoiceClass&) = delete;
  InvoiceClass& operator=(const InvoiceClass&) = delete;

  int InsertControl = 0;
  int ChangeControl = 0;
  int DeleteControl = 0;

  /// The list control, the queue with its position field, the child file and
  /// the form. Registers the list with the form's window manager.
  void Init(int listControl, runtime::Queue& queue, std::string_view positionField, const data::FileDecl& child,
            WindowManager& manager);
  void AddChildParentField(data::Field& childField, data::Field& parentField);
  void AddSortOrder(const data::Key& key);
  void AddRange(data::Field& childField, data::Field& low, data::Field& high);
  void AddField(data::Field& field, std::string_view queueField);
  /// The in-place editor of a list column; nullptr leaves it alone.
  void AddEditControl(EditClass* editor, int column);
  /// The in-place edit manager of the list (its actions may be set).
  BrowseEIPManager& eip();

  /// Reads the rows of the range into memory. 0, or Level::Fatal when the
  /// rows could not be read (the reason is shown).
  runtime::Byte Load();
  /// Prepares the save: the parent links are written into every row.
  virtual runtime::Byte SaveInit();
  /// Writes the changes (see the class comment).
  virtual runtime::Byte Save();
  /// Shows the rows again, after the form changed them itself.
  void UpdateWindow();
  /// Starts with no rows, as the list of a parent not stored yet does.
  void Clear();
  /// Adds the row in the child's buffer, as a form that fills a row itself
  /// (through a sub-form) does; it is written with the next save.
  void AddRecord();
  /// Removes the shown row (from 1) as the delete control does, after
  /// BeforeDeletingChild; non-zero when there is no such row or the hook
  /// kept it.
  runtime::Byte DeleteRecord(int row);

  /// The shown row (from 1) whose `field` holds what the child's buffer
  /// holds in it (compared as clipped text); 0 when there is none. `field`
  /// is a field of the child's buffer.
  int FindRecord(const data::Field& field) const;
  /// The shown row (from 1) takes the child's buffer, as a change through a
  /// sub-form does; it is written with the next save. Non-zero when there is
  /// no such row.
  runtime::Byte ReplaceRecord(int row);
  /// Puts the shown row (from 1) in the child's buffer, its descriptions
  /// read again, as a form that walks its rows does; non-zero when there is
  /// no such row.
  runtime::Byte GetRecord(int row);

  /// The highest whole value `field` (a field of the child's buffer) holds
  /// in any row the list keeps, rows removed but not yet deleted included,
  /// so that a number given after it is used by no row; 0 when there is none.
  long long HighestValue(const data::Field& field) const;

  /// The number of rows the list shows.
  int records() const;
  /// True when rows were added, changed or removed since Load.
  bool changed() const;

  // Hooks of a member list; each runs with the row in the child's buffer.

  /// Before a row is removed; non-zero keeps it.
  virtual runtime::Byte BeforeDeletingChild() { return 0; }
  /// After a row was put in the buffer: read the descriptions it shows.
  virtual void FetchSecondary() {}
  /// A new row's starting values, after the parent links.
  virtual void PrimeFields() {}
  /// Fills the queue's buffer for the row in the buffers.
  virtual void SetQueueRecord();
  /// Asked before the form primes its record; 3 stops the form, 5 asks the
  /// form to open its transaction first.
  virtual runtime::Byte BeforePrimeUpdate() { return 0; }

  void windowOpened(runtime::Window& window) override;
  runtime::Byte TakeEvent(const runtime::Event& event) override;
  void Kill() override;

  struct Impl;

private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace kantova::classlib
