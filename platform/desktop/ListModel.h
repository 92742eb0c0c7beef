#pragma once

#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QIcon>

#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::desktop {

/// The rows of one list control's snapshot as a table model. It reads the
/// snapshot it was given and never the runtime, so the Qt thread never waits.
class ListModel : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;

  /// Roles of a cell's own colours for a selected row (QBrush, or nothing).
  static constexpr int SelectedForegroundRole = Qt::UserRole + 1;
  static constexpr int SelectedBackgroundRole = Qt::UserRole + 2;
  /// Role of a tree cell's level (int, from 1; 0 or nothing: not a tree cell).
  static constexpr int LevelRole = Qt::UserRole + 3;

  /// Follows a newer snapshot of the list; true when the rows or columns
  /// changed, or `anew` asks for the model to be reset as a new one is.
  bool follow(std::shared_ptr<const runtime::WindowSnapshot> window, const runtime::ControlSnapshot& list,
              bool anew = false);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  /// Shows, after the rows, an empty row a person is adding (not in the
  /// list's rows yet); false takes it away.
  void setNewRow(bool shown);
  bool newRow() const { return newRow_; }

  /// The columns whose heading is wider than the column: their heading
  /// stands at the left whatever the column's alignment.
  void setCutHeadings(std::vector<int> columns);

  /// The icon a list's icon table names: the tag column's marked and unmarked
  /// dots, or a theme icon of that name.
  static QIcon iconNamed(const std::string& name);

private:
  Qt::Alignment alignment(int column) const;
  /// Whether a cell shows an icon the front could draw.
  bool hasIcon(std::size_t row, std::size_t column) const;

  std::shared_ptr<const runtime::WindowSnapshot> window_;
  const runtime::ControlSnapshot* list_ = nullptr;
  std::vector<QIcon> icons_;
  std::vector<int> cutHeadings_;
  bool newRow_ = false;
};

}  // namespace kantova::desktop
