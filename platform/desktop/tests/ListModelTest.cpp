// A list's snapshot as the table model the desktop front draws: cells, the
// list format's alignment, the icon column's marks and the cells' colours.
#include <memory>

#include <QBrush>
#include <QIcon>

#include "platform/desktop/ListModel.h"
#include "platform/desktop/tests/DesktopFixture.h"

namespace kantova::desktop {
namespace {

using ListModelTest = DesktopFixture;

std::shared_ptr<runtime::WindowSnapshot> zones() {
  auto window = std::make_shared<runtime::WindowSnapshot>();
  runtime::ControlSnapshot list;
  list.number = 1;
  list.kind = runtime::ControlKind::List;
  list.headers = {"Código", "Zona", "M", "Importe"};
  list.alignments = "RCLD";
  list.iconNames = {"~DOTBDOT.ICO", "~DOTEMPTY.ICO"};
  list.cells = {{"7", "Norte", "*", "10.50"}, {"12", "Sur", "", "3.00"}};
  list.cellIcons = {{0, 0, 1, 0}, {0, 0, 2, 0}};
  runtime::CellColors red{.color = runtime::Rgb{255, 0, 0},
                          .selectedColor = runtime::Rgb{255, 255, 0},
                          .selectedBackground = runtime::Rgb{0, 0, 128}};
  list.cellColors = {{red, {}, {}, {}}, {{}, {.background = runtime::Rgb{0, 128, 255}}, {}, {}}};
  window->controls.push_back(list);
  return window;
}

TEST_F(ListModelTest, ACellShowsWhatItsSnapshotSays) {
  auto window = zones();
  ListModel model;
  ASSERT_TRUE(model.follow(window, window->controls[0]));
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Zona"));

  const struct {
    int row;
    int column;
    const char* text;
    Qt::Alignment alignment;
  } cells[] = {
      {0, 0, "7", Qt::AlignRight},       {0, 1, "Norte", Qt::AlignHCenter}, {0, 2, "*", Qt::AlignLeft},
      {1, 3, "3.00", Qt::AlignRight},  // decimal: on the right, where the points line up
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.text);
    QModelIndex index = model.index(c.row, c.column);
    EXPECT_EQ(index.data().toString(), QString(c.text));
    EXPECT_EQ(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, c.alignment);
  }

  // The marked and the unmarked dot are different pictures; other cells have none.
  QIcon marked = model.index(0, 2).data(Qt::DecorationRole).value<QIcon>();
  QIcon unmarked = model.index(1, 2).data(Qt::DecorationRole).value<QIcon>();
  ASSERT_FALSE(marked.isNull());
  ASSERT_FALSE(unmarked.isNull());
  EXPECT_NE(marked.pixmap(16).toImage(), unmarked.pixmap(16).toImage());
  EXPECT_TRUE(model.index(0, 1).data(Qt::DecorationRole).isNull());

  const struct {
    int row;
    int column;
    int role;
    QColor color;  // invalid: the list's own
  } colours[] = {
      {0, 0, Qt::ForegroundRole, QColor(255, 0, 0)},
      {0, 0, Qt::BackgroundRole, QColor()},
      {0, 0, ListModel::SelectedForegroundRole, QColor(255, 255, 0)},
      {0, 0, ListModel::SelectedBackgroundRole, QColor(0, 0, 128)},
      {1, 1, Qt::BackgroundRole, QColor(0, 128, 255)},
      {1, 0, Qt::ForegroundRole, QColor()},
  };
  for (const auto& c : colours) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + " role " + std::to_string(c.role));
    QVariant value = model.index(c.row, c.column).data(c.role);
    if (!c.color.isValid())
      EXPECT_FALSE(value.isValid());
    else
      EXPECT_EQ(value.value<QBrush>().color(), c.color);
  }
}

// A newer snapshot with the same rows does not reset the model (the person's
// scroll position and selection stay); one with other rows does.
TEST_F(ListModelTest, OnlyChangedRowsResetTheModel) {
  auto window = zones();
  ListModel model;
  model.follow(window, window->controls[0]);
  auto same = zones();
  same->controls[0].choice = 2;
  EXPECT_FALSE(model.follow(same, same->controls[0]));
  auto marked = zones();
  marked->controls[0].cellIcons[1][2] = 1;
  EXPECT_TRUE(model.follow(marked, marked->controls[0]));
  auto other = zones();
  other->controls[0].cells[1][1] = "Este";
  EXPECT_TRUE(model.follow(other, other->controls[0]));
  EXPECT_EQ(model.index(1, 1).data().toString(), QString("Este"));
}

// An active client's mark shows as an icon named for what it shows, without
// the number behind it; a tree cell gives its level; a row a person is adding
// shows, empty, after the others.
TEST_F(ListModelTest, IconsByNameTreeLevelsAndARowBeingAdded) {
  auto window = std::make_shared<runtime::WindowSnapshot>();
  runtime::ControlSnapshot list;
  list.number = 1;
  list.kind = runtime::ControlKind::List;
  list.headers = {"Activo", "Nombre"};
  list.iconNames = {"~Activo.ico", "~NoActivo.ICO"};
  list.cells = {{"1", "Informes"}, {"", "Ventas"}, {"1", "Otro"}};
  list.cellIcons = {{1, 0}, {2, 0}, {0, 0}};
  list.cellLevels = {{0, 1}, {0, 2}, {0, 0}};
  window->controls.push_back(list);
  ListModel model;
  model.follow(window, window->controls[0]);
  const struct {
    int row;
    int column;
    const char* shown;
    bool icon;
    int level;
  } cells[] = {
      {0, 0, "", true, 0},       // the icon stands for the 1
      {1, 0, "", true, 0},       // the inactive one's icon
      {2, 0, "1", false, 0},     // no icon: the number shows
      {0, 1, "Informes", false, 1},
      {1, 1, "Ventas", false, 2},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
    QModelIndex index = model.index(c.row, c.column);
    EXPECT_EQ(index.data().toString().toStdString(), c.shown);
    EXPECT_EQ(!index.data(Qt::DecorationRole).value<QIcon>().isNull(), c.icon);
    EXPECT_EQ(index.data(ListModel::LevelRole).toInt(), c.level);
  }
  EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), QString("1")) << "the tip gives the number";
  EXPECT_NE(model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
            model.index(1, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage());

  model.setNewRow(true);
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_TRUE(model.index(3, 1).data().toString().isEmpty());
  model.setNewRow(false);
  EXPECT_EQ(model.rowCount(), 3);
}

}  // namespace
}  // namespace kantova::desktop
