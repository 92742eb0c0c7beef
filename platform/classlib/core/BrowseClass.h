#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/core/WindowComponent.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/classlib/support/ToolbarTarget.h"

namespace kantova::runtime {
class Queue;
class Value;
}  // namespace kantova::runtime

namespace kantova::data {
class Field;
class Key;
class View;
struct FileDecl;
}  // namespace kantova::data

namespace kantova::classlib {

class BrowseEIPManager;
class LocatorClass;
class PopupClass;

/// A browse: a list control showing a page of rows of a view at a time,
/// never the whole table. The page holds as many rows as the list shows
/// (its height over its row height) or 25; once a person resized the window
/// (Sized), as many as the list then shows whole (runtime::Control::shownRows),
/// the page taking or giving up rows around the selected one.
///
/// Set-up, in this order: Init with the list, the queue, the view, the
/// primary file and the window manager (the browse registers itself with the
/// manager); then the sort orders, each followed by its locator, ranges and
/// filter; then the fields that go into the queue:
///
///     browse.Init(1, queue, "ViewPosition", view, TAB_TEL_TIPOS, manager);
///     browse.AddSortOrder(TTEL.PORDESCRIP);   // order 1, the "(+)" tab
///     browse.AddLocator(containsLocator);
///     browse.AddSortOrder(TTEL.PORID);        // order 2, the third tab
///     browse.AddLocator(codeLocator);
///     browse.AddSortOrder(TTEL.PORDESCRIP);   // order 3, the first tab
///     browse.AddLocator(startLocator);
///     browse.AddField(TTEL.ID_TIPO_TEL, "ID_TIPO_TEL");
///     browse.setSortSheet(3);
///
/// With a sort sheet, tab k (k from 2) selects order k-1 and tab 1 (or any
/// other) the last order added. Ranges follow the parent's record buffer:
/// every Reset reads the list again when the parent's values changed.
///
/// The selected row is kept in the record buffers of the view's files. The
/// select protocol: the choose button (SelectControl), a double click or
/// Enter on a row loads the row into the buffers and closes the window with
/// the response completed (1). With HideSelect the choose button is hidden
/// unless the window was asked to select (request 4). Without a choose
/// button, a double click changes the row when a change control is set.
/// Opened by a form's lookup (WindowManager::Run(number, select)) and closed
/// without a choice, the list leaves the primary file's buffer with the row
/// the caller's key names (its primary key as the caller left it), or empty
/// when no row has it: never the row it showed. A range tab's parent button,
/// which calls its picker itself, follows the buffer as the picker left it.
///
/// A choice, a change or a deletion acts on the row the list shows, read
/// again by its key: a row another desk deleted or changed since the list
/// read it is refused with a message and the list is read again
/// (takeSelectedRow), never replaced by its neighbour.
///
/// Editing: InsertControl, ChangeControl and DeleteControl (also the Insert
/// and Delete keys on the list) run the record form through the window
/// manager's Run(AskProcedure, request), then read the list again with the
/// form's row selected; with an edit-in-place manager (EIP) and no
/// AskProcedure, the list edits its rows itself.
class BrowseClass : public WindowComponent, public ToolbarTarget {
public:
  /// The page size when the list's height does not give one.
  static constexpr int DefaultPageSize = 25;

  BrowseClass();
  ~BrowseClass() override;
  BrowseClass(const BrowseClass&) = delete;
  BrowseClass& operator=(const BrowseClass&) = delete;

  int SelectControl = 0;
  bool HideSelect = false;
  int InsertControl = 0;
  int ChangeControl = 0;
  int DeleteControl = 0;
  /// The number handed to the window manager's Run for the record form; 0: none.
  int AskProcedure = 0;
  /// Edit in place instead of a record form.
  BrowseEIPManager* EIP = nullptr;
  /// Offer choose, insert, change and delete in the list's right-click menu.
  bool EditViaPopup = true;
  /// Run ValidateRecord on every row read (each row is then read into the
  /// buffers before the database can skip it, so leave it off unless used).
  bool ValidateRows = false;
  /// Rows per page; 0 takes it from the list's described height. Either
  /// gives way to the rows a resized list shows (runtime::Control::shownRows).
  int PageSize = 0;
  /// The list opens on the row the primary file's buffer holds as the
  /// browse is initialised (found as after a change, by the order's first
  /// field and the primary key), selected, rather than on its first page;
  /// on the first page when the list does not hold that row.
  bool StartAtCurrent = false;
  /// The next browse initialised on this thread starts at current: for a
  /// caller that opens a picker again after working on the row it chose
  /// there, so that the picker comes back on that row. Asked once.
  static void startNextAtCurrent(bool start = true);

  /// `positionField` names the queue field that keeps each row's place in
  /// the view (the VIEWPOSITION of the suite's queues).
  void Init(int listControl, runtime::Queue& queue, std::string_view positionField, data::View& view,
            const data::FileDecl& primary, WindowManager& manager);

  /// Adds a sort order over a key of the primary file; returns its number.
  int AddSortOrder(const data::Key& key, bool descending = false);
  /// Adds a sort order on one field of the primary file, completed by the
  /// primary key (built at run time: see data::View::setOrder); returns its
  /// number.
  int AddSortOrder(const data::Field& field, bool descending = false);
  /// The locator of the order added last.
  void AddLocator(LocatorClass& locator);
  /// Limits the order added last to the children of the row in `parent`'s
  /// buffer: every field of the declared relation that links `field` equals.
  void AddRange(data::Field& field, const data::FileDecl& parent);
  /// Limits the order added last to `field` = `source` as it is at each read.
  void AddRange(data::Field& field, data::Field& source);
  /// Limits the order added last to `low` <= `field` <= `high`.
  void AddRange(data::Field& field, data::Field& low, data::Field& high);
  /// The filter expression of the order added last ("TTEL:ID_TIPO_TEL <> 'FAX'");
  /// names other than record fields must be bound before the first read.
  void SetFilter(std::string expression);
  /// Gives order `order` (from 1) the filter expression `expression` in
  /// place of its own; the current order applies it at once and shows its
  /// first page again.
  void SetOrderFilter(int order, std::string expression);
  /// An SQL condition for every order; "+" adds it to the orders' own
  /// selection. `params` are bound to its "?" marks outside quotes, in order.
  void SetSqlFilter(std::string condition);
  void SetSqlFilter(std::string condition, std::vector<runtime::Value> params);
  /// Copies a field of the buffers into a queue field for each row.
  void AddField(data::Field& field, std::string_view queueField);
  /// The sheet whose tabs choose the order (see the class comment).
  void setSortSheet(int sheetControl);

  /// Makes `order` current: applies its key, ranges, filter and locator and
  /// reads its first page. With the same order only `force` reads again
  /// (keeping the selection). Returns 1 when the order changed.
  virtual runtime::Byte SetSort(int order, bool force);
  /// Chooses the order from the sort sheet's tab and calls SetSort.
  virtual runtime::Byte ResetSort(bool force);
  /// The selection moved (or a right click asked for the menu).
  virtual runtime::Byte TakeNewSelection();
  /// An alerted key on the list; 1 when taken.
  virtual runtime::Byte TakeKey();
  /// 0 keeps the row in the list; anything else leaves it out. Used when
  /// ValidateRows is set; the row is in the buffers.
  virtual runtime::Byte ValidateRecord() { return 0; }
  /// Fills the queue's buffer for the row in the record buffers: the fields
  /// added with AddField. A member that shows more overrides it and calls it.
  virtual void SetQueueRecord();
  /// Runs the record form (or the edit in place) for a request.
  virtual void Ask(runtime::Byte request);
  /// Called after every refill of the list (a new page, a reset, a search),
  /// with the selected row in the buffers: a member enables its buttons by
  /// whether the list shows rows.
  virtual void UpdateWindow() {}
  /// A page of the list could not be read: shows "No se pudo leer la
  /// lista." and why, in the system's words; the engine's text goes to the
  /// trace.
  virtual void ReadFailed(const std::string& errorText);

  /// Reads the list again: from the first row shown, keeping the selected
  /// row selected when `keepSelection` (else from the top).
  void ResetQueue(bool keepSelection = true);
  /// Shows a full page from the view's current row (the row last read by
  /// next(), previous() or load()), selected; near the end, the last page.
  void ResetFromFile();
  /// Shows the list around the row in the primary buffer, found by the
  /// current order's first field and then by its primary key.
  void ResetFromBuffer();
  /// Reads the selected row again from the database into the buffers, by
  /// the place and key the list shows for it: NoError when it is still in
  /// the list as the list shows it. RecordChanged when another desk deleted
  /// or changed it since the list read it, or it no longer belongs in the
  /// list (the buffers then hold the row as the list shows it, or as it is
  /// now: never another row); FileSystemError when the read failed;
  /// RecordNotFound when no row is selected.
  data::ErrorCode UpdateViewRecord();
  /// Makes the selected row the one an action (choose, change, delete) acts
  /// on: reads it again (UpdateViewRecord) and, when another desk changed or
  /// deleted it since the list read it, tells the person ("Registro
  /// modificado por otra estación"), reads the list again and gives false,
  /// so that the action never falls on a neighbouring row. False with a
  /// beep when no row is selected.
  bool takeSelectedRow();
  /// Posts a NewSelection event for the list.
  void PostNewSelection();
  /// Loads the selected row into the buffers and closes the window with the
  /// response completed.
  void choose();

  // What locators ask.

  /// Shows the page that starts at the first row whose `field` is at or
  /// after `value`, its first row selected.
  void locate(const data::Field& field, std::string_view value);
  /// Moves to the next row whose field starts with `prefix`.
  void stepTo(const data::Field& field, std::string_view prefix, bool noCase);

  // Reading the state.

  data::View& view() const;
  runtime::Queue& queue() const;
  PopupClass& popup() const;
  /// Puts the list's own items (its select, insert, change and delete
  /// buttons' mimics) in its popup, as a right click does before showing it,
  /// so that items added now follow them.
  void preparePopup();
  int listControl() const;
  /// The current sort order (from 1); 0 before the first.
  int sortOrder() const;
  int sortOrders() const;
  /// The key code of the list event being handled; a member may change it
  /// before the base handling (a find from the menu passes a left click).
  int keyCode() const;
  void setKeyCode(int key);
  /// The selected row of the page (from 1); 0 when the list is empty.
  int selected() const;
  int records() const;
  /// Selects a row of the page and loads it into the buffers.
  void select(int row);
  /// The record field a list column shows (from 1), through the queue
  /// field it reads; nullptr when none was added for it.
  data::Field* fieldOfColumn(int column) const;
  const data::FileDecl& primaryFile() const;
  /// The position of the selected row in the view; empty when none.
  std::string selectedPosition() const;
  /// The locator of the current order, or nullptr.
  LocatorClass* locator() const;
  WindowManager& manager() const;

  // WindowComponent and ToolbarTarget.
  void windowOpened(runtime::Window& window) override;
  runtime::Byte TakeEvent(const runtime::Event& event) override;
  void Reset(bool force) override;
  void SetAlerts() override;
  void Kill() override;
  bool TakeToolbar(ToolbarAction action) override;

  struct Impl;

private:
  /// Shows the row kept for StartAtCurrent, selected; false when the list
  /// does not hold it.
  bool showStartRow();

  std::unique_ptr<Impl> impl_;
};

}  // namespace kantova::classlib
