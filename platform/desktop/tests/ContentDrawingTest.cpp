// What a window's content shows on the offscreen platform, from its
// snapshot: list columns as wide as their pictures show, headings whole,
// pictures in proportion, a window larger than the screen scrolling, a
// caption given later drawn whole, and icons that are never the toolkit's
// logo.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>

#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/ControlLook.h"
#include "platform/desktop/FormLayout.h"
#include "platform/desktop/ListView.h"
#include "platform/desktop/WindowView.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::desktop {
namespace {

using runtime::ControlKind;
using runtime::ControlSnapshot;
using runtime::Rect;

class ContentDrawingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_desktop_controls";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }

  static ControlSnapshot control(int number, ControlKind kind, const char* use, Rect at = {}) {
    ControlSnapshot c;
    c.number = number;
    c.kind = kind;
    c.use = use;
    c.at = at;
    return c;
  }

  static std::shared_ptr<runtime::WindowSnapshot> window(std::vector<ControlSnapshot> controls,
                                                         Rect at = {}) {
    auto snapshot = std::make_shared<runtime::WindowSnapshot>();
    snapshot->id = 9100;
    snapshot->caption = "Contenido";
    snapshot->procedure = "Prueba:Contenido";
    snapshot->at = at;
    snapshot->controls = std::move(controls);
    return snapshot;
  }

  // The view of a snapshot, shown and laid out.
  std::unique_ptr<WindowView> show(std::shared_ptr<runtime::WindowSnapshot> snapshot,
                                   QSize size = {}) {
    auto view = std::make_unique<WindowView>(actions_, std::move(snapshot));
    view->resize(size.isValid() ? size : view->sizeHint());
    view->show();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    return view;
  }

  static QImage imageOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
  static QImage logo() {
    return imageOf(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton));
  }

  ActionQueue actions_;
};

// A column narrower in the format than what its picture shows is drawn as
// wide as the picture's widest value in the list's font: dates, amounts and
// codes show whole, in every column kind.
TEST_F(ContentDrawingTest, AColumnIsAsWideAsItsPictureShows) {
  struct Column {
    const char* heading;
    const char* picture;
    const char* widest;  // what a row shows
    char alignment;
  };
  const Column columns[] = {
      {"Fecha", "@d6", "28/12/2026", 'L'},          {"Importe", "@n12.2", "1,215,730.00", 'R'},
      {"Código", "@s10", "CLUB-ABCDE", 'L'},        {"Hora", "@t1", "23:59", 'L'},
      {"Descripción", "@s60", "Cuota social", 'L'},
  };
  ControlSnapshot list = control(1, ControlKind::List, "?Lista");
  std::vector<std::string> row;
  for (const Column& c : columns) {
    list.headers.push_back(c.heading);
    list.widths.push_back(12);  // a few letters: narrower than any of them
    list.columnPictures.push_back(c.picture);
    list.alignments += c.alignment;
    row.push_back(c.widest);
  }
  list.cells = {row, row};
  // Too narrow for every column: the room left widens none of them.
  auto view = show(window({list}), QSize(300, 200));
  auto* shown = dynamic_cast<ListView*>(view->widgetOf(1));
  ASSERT_NE(shown, nullptr);
  QTableView* table = shown->table();
  const QFontMetrics metrics(table->font());
  for (std::size_t i = 0; i + 1 < std::size(columns); ++i) {
    SCOPED_TRACE(columns[i].picture);
    EXPECT_GE(table->columnWidth(static_cast<int>(i)),
              metrics.horizontalAdvance(QString::fromUtf8(columns[i].widest)) + 6);
  }
}

// An empty list still shows its headings whole, from their first letter.
TEST_F(ContentDrawingTest, AnEmptyListShowsItsHeadingsWhole) {
  ControlSnapshot list = control(1, ControlKind::List, "?Usuarios");
  list.headers = {"Id Usuario", "Nombre"};
  list.widths = {12, 80};
  list.columnPictures = {"@n5", "@s30"};
  list.alignments = "RL";
  auto view = show(window({list}), QSize(600, 300));
  auto* shown = dynamic_cast<ListView*>(view->widgetOf(1));
  ASSERT_NE(shown, nullptr);
  QHeaderView* header = shown->table()->horizontalHeader();
  const bool whole = shown->table()->columnWidth(0) >= header->sectionSizeHint(0);
  const auto alignment = shown->table()
                             ->model()
                             ->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)
                             .value<Qt::Alignment>();
  EXPECT_TRUE(whole || (alignment & Qt::AlignLeft)) << "the heading is cut at its start";
  EXPECT_TRUE(whole) << shown->table()->columnWidth(0) << " wide for a heading of "
                     << header->sectionSizeHint(0);
}

// A photo keeps its proportions in the image's area: a 120×150 picture in a
// square area is drawn 4:5, inside the area.
TEST_F(ContentDrawingTest, APictureKeepsItsProportions) {
  QImage photo(120, 150, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "PNG"));
  ControlSnapshot image = control(1, ControlKind::Image, "?Foto", {4, 4, 80, 60});
  image.contents.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  auto view = show(window({image}, {0, 0, 100, 80}));
  auto* label = qobject_cast<QLabel*>(view->widgetOf(1));
  ASSERT_NE(label, nullptr);
  const QPixmap drawn = label->pixmap();
  ASSERT_FALSE(drawn.isNull());
  EXPECT_NEAR(static_cast<double>(drawn.width()) / drawn.height(), 120.0 / 150.0, 0.02);
  EXPECT_LE(drawn.height(), label->height());
  EXPECT_LE(drawn.width(), label->width());
  EXPECT_GE(drawn.height(), label->height() - 2) << "the whole height of the area is used";
}

// The preview's next page, a page of a new run and a photo saved again
// under its name are new pictures of the same size: each shows as soon as
// the window's procedure gives it, never the one shown before.
TEST_F(ContentDrawingTest, APictureShowsWhatItsControlHoldsNow) {
  auto png = [](QColor colour) {
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  };
  // The colour in the middle of what the control shows, by name.
  auto shown = [](const WindowView& view) {
    auto* label = qobject_cast<QLabel*>(view.widgetOf(1));
    if (!label || label->pixmap().isNull()) return std::string("nothing");
    const QImage image = label->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2).name().toStdString();
  };
  auto named = [](QColor colour) { return colour.name().toStdString(); };
  auto settled = [] {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  };

  // The picture's bytes, as the preview gives each page.
  ControlSnapshot page = control(1, ControlKind::Image, "?Hoja", {4, 4, 80, 60});
  page.contents = png(Qt::red);
  auto preview = show(window({page}, {0, 0, 100, 80}));
  EXPECT_EQ(shown(*preview), named(Qt::red));
  for (QColor next : {QColor(Qt::blue), QColor(Qt::red), QColor(Qt::darkGreen)}) {
    page.contents = png(next);
    preview->follow(window({page}, {0, 0, 100, 80}));
    settled();
    EXPECT_EQ(shown(*preview), named(next));
  }

  // A file the control names, written anew under its name within the
  // second, then another file.
  const QString folder = QDir::temp().filePath(QString("kantova-imagen-%1").arg(QCoreApplication::applicationPid()));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString first = folder + "/foto.png";
  const QString second = folder + "/otra.png";
  auto write = [&](const QString& file, QColor colour) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const std::string bytes = png(colour);
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
  };
  write(first, Qt::red);
  ControlSnapshot photo = control(1, ControlKind::Image, "?Foto", {4, 4, 80, 60});
  photo.text = photo.label = first.toStdString();
  auto record = show(window({photo}, {0, 0, 100, 80}));
  EXPECT_EQ(shown(*record), named(Qt::red));
  write(first, Qt::blue);
  record->follow(window({photo}, {0, 0, 100, 80}));
  settled();
  EXPECT_EQ(shown(*record), named(Qt::blue)) << "the file written anew";
  write(second, Qt::darkGreen);
  photo.text = photo.label = second.toStdString();
  record->follow(window({photo}, {0, 0, 100, 80}));
  settled();
  EXPECT_EQ(shown(*record), named(Qt::darkGreen)) << "another file";
  QDir(folder).removeRecursively();
}

// A window whose described size is larger than the screen leaves scrolls:
// it asks for no more than that room and its farthest button can be
// scrolled to.
TEST_F(ContentDrawingTest, AWindowLargerThanTheWorkAreaScrolls) {
  ControlSnapshot button = control(1, ControlKind::Button, "?Cancelar", {860, 480, 40, 14});
  button.text = button.label = "Cancelar";
  auto view = show(window({control(2, ControlKind::Entry, "?Nombre", {4, 4, 80, 10}), button},
                          {0, 0, 910, 500}));
  const QSize room = formBound(view.get());
  EXPECT_LE(view->sizeHint().width(), room.width());
  EXPECT_LE(view->sizeHint().height(), room.height());
  QWidget* far = view->widgetOf(1);
  QScrollArea* scroll = nullptr;
  for (QWidget* up = far; up && !scroll; up = up->parentWidget())
    scroll = qobject_cast<QScrollArea*>(up);
  ASSERT_NE(scroll, nullptr) << "nothing scrolls the window";
  scroll->ensureWidgetVisible(far);
  QCoreApplication::processEvents();
  const QRect seen(far->mapTo(scroll->viewport(), QPoint(0, 0)), far->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(seen)) << "the button cannot be scrolled to";
}

// A button laid out small, without a caption (a favourite not named yet),
// draws the caption the procedure gives it later whole.
TEST_F(ContentDrawingTest, ACaptionGivenLaterShowsWhole) {
  ControlSnapshot favourite = control(1, ControlKind::Button, "?B1");
  favourite.icon = "AccesosRapido.ico";
  ControlSnapshot entry = control(2, ControlKind::Entry, "?Buscar");
  entry.picture = "@s10";
  auto view = show(window({entry, favourite}), QSize(500, 120));
  auto named = window({entry, favourite});
  named->controls[1].text = named->controls[1].label = "Agenda de turnos";
  view->follow(named);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  auto* button = qobject_cast<QPushButton*>(view->widgetOf(1));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Agenda de turnos");
  EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
}

// Buttons with icons of their own (the selector's presets) and windows with
// or without one show an icon, and never the toolkit's logo.
TEST_F(ContentDrawingTest, IconsAreNeverTheToolkitsLogo) {
  const char* icons[] = {"Check-Add.ico", "tag-all.ico", "NoActivo.ICO",
                         "Replace.ico",   "Redo.ico",    "Sin-Nombre.ico"};
  std::vector<ControlSnapshot> buttons;
  int number = 0;
  for (const char* icon : icons) {
    ++number;
    ControlSnapshot button = control(number, ControlKind::Button, icon, {4 + 20 * number, 4, 16, 14});
    button.icon = icon;
    buttons.push_back(button);
  }
  auto view = show(window(buttons, {0, 0, 200, 30}));
  const QImage toolkit = logo();
  for (int i = 1; i <= number; ++i) {
    auto* button = qobject_cast<QPushButton*>(view->widgetOf(i));
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(icons[i - 1]);
    EXPECT_TRUE(!button->icon().isNull() || !button->text().isEmpty())
        << "the button shows nothing";
    if (!button->icon().isNull()) {
      EXPECT_NE(imageOf(button->icon()), toolkit);
    }
  }
  for (const char* icon : {"", "Menu-Accesos.ico", "Sin-Nombre.ico"}) {
    SCOPED_TRACE(icon);
    EXPECT_FALSE(windowIconOf(icon).isNull());
    EXPECT_NE(imageOf(windowIconOf(icon)), toolkit);
  }
}

}  // namespace
}  // namespace kantova::desktop
