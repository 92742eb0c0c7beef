// How the desktop front draws a window's controls, on the offscreen platform:
// one window holding a control of every kind, each checked for its widget,
// its place and size from the description, its caption and mnemonic, its
// states, and for what reaches the runtime when a person uses it.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/ControlLook.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/desktop/DialogUnits.h"
#include "platform/desktop/ListCellDelegate.h"
#include "platform/desktop/ShapeWidget.h"
#include "platform/desktop/WindowView.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::desktop {
namespace {

using namespace std::chrono_literals;
using runtime::ControlKind;
using runtime::Rect;

// Counts the sounds the runtime asks for; the rest goes through Qt.
class RecordingDriver : public DesktopDriver {
public:
  using DesktopDriver::DesktopDriver;
  void sound(const std::string& name) override {
    if (name == "error")
      ++errors;
  }
  std::atomic<int> errors{0};
};

runtime::WindowDescription describe(const std::string& photo) {
  return {
      .resourceKey = "KANTOVA$PRUEBA",
      .name = "P1$CONTROLES",
      .caption = "Controles",
      .procedure = "Prueba:Controles",
      .at = {0, 0, 320, 220},
      .statusZones = {80, 0},
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?Nombre:Prompt", .text = "&Nombre:", .at = {4, 4, 40, 10}},
          {.kind = ControlKind::Entry, .use = "?Nombre", .picture = "@s10", .tip = "Nombre y apellido",
           .at = {50, 4, 80, 10}, .required = true},
          {.kind = ControlKind::Prompt, .use = "?Edad:Prompt", .text = "E&dad:"},
          {.kind = ControlKind::Entry, .use = "?Edad", .picture = "@n3", .at = {50, 18, 30, 10}},
          {.kind = ControlKind::Spin, .use = "?Cantidad", .picture = "@n3", .at = {50, 32, 40, 12},
           .rangeLow = 1, .rangeHigh = 20, .step = 2},
          {.kind = ControlKind::Spin, .use = "?Precio", .picture = "@n8.2", .at = {96, 32, 40, 12},
           .readOnly = true},
          {.kind = ControlKind::DropList, .use = "?Tipo", .at = {50, 48, 80, 12}},
          {.kind = ControlKind::DropCombo, .use = "?Ciudad", .at = {50, 64, 80, 12}, .readOnly = true},
          {.kind = ControlKind::Entry, .use = "?Fecha", .picture = "@d6", .at = {50, 80, 50, 10}},
          {.kind = ControlKind::Text, .use = "?Notas", .at = {140, 4, 100, 40}, .readOnly = true},
          {.kind = ControlKind::Check, .use = "?Activo", .text = "&Activo", .at = {140, 48, 60, 10}},
          {.kind = ControlKind::Option, .use = "?Sexo", .text = "&Sexo", .at = {140, 60, 110, 30},
           .children = {{.kind = ControlKind::Radio, .use = "?Sexo:Radio1", .text = "&Femenino",
                         .at = {144, 72, 50, 10}, .value = "F"},
                        {.kind = ControlKind::Radio, .use = "?Sexo:Radio2", .text = "&Masculino",
                         .at = {196, 72, 50, 10}, .value = "M"}}},
          {.kind = ControlKind::Group, .use = "?Datos", .text = "Datos", .at = {4, 96, 130, 36},
           .children = {{.kind = ControlKind::Entry, .use = "?Codigo", .picture = "@s6",
                         .at = {10, 110, 40, 10}, .readOnly = true}}},
          {.kind = ControlKind::Button, .use = "?Calendario", .tip = "Elegir la fecha", .icon = "CALENDAR.ICO",
           .at = {136, 110, 14, 12}},
          {.kind = ControlKind::Button, .use = "?Oculto", .text = "Oculto", .at = {160, 110, 40, 12},
           .hidden = true},
          {.kind = ControlKind::Button, .use = "?Aceptar", .text = "&Aceptar", .at = {200, 196, 50, 14},
           .disabled = true},
          {.kind = ControlKind::Sheet, .use = "?Hoja", .at = {4, 136, 150, 50},
           .children = {{.kind = ControlKind::Tab, .use = "?Tab1", .text = "&Uno",
                         .children = {{.kind = ControlKind::Entry, .use = "?EnUno", .picture = "@s5",
                                       .at = {10, 154, 40, 10}}}},
                        {.kind = ControlKind::Tab, .use = "?Tab2", .text = "&Dos",
                         .children = {{.kind = ControlKind::Entry, .use = "?EnDos", .picture = "@s5",
                                       .at = {60, 154, 40, 10}}}},
                        {.kind = ControlKind::Tab, .use = "?Tab3", .text = "&Tres"}}},
          {.kind = ControlKind::String, .use = "?Titulo", .text = "Título", .at = {260, 4, 50, 10},
           .font = {.name = "DejaVu Sans", .size = 12, .style = 700}, .color = runtime::Rgb{200, 0, 0}},
          {.kind = ControlKind::Image, .use = "?Foto", .text = photo, .at = {260, 20, 40, 40}},
          {.kind = ControlKind::Image, .use = "?Plano", .at = {260, 64, 40, 30}},
          {.kind = ControlKind::Box, .use = "?Caja", .at = {160, 136, 40, 20},
           .background = runtime::Rgb{0, 0, 255}},
          {.kind = ControlKind::Ellipse, .use = "?Elipse", .at = {204, 136, 40, 20}},
          {.kind = ControlKind::Line, .use = "?Linea", .at = {160, 160, 80, 0}},
          {.kind = ControlKind::Region, .use = "?Zona", .at = {250, 136, 30, 20}},
          {.kind = ControlKind::Progress, .use = "?Avance", .at = {160, 170, 80, 8}},
          {.kind = ControlKind::Region, .use = "?Fondo", .at = {.width = 20, .height = 10}},
      }};
}

class ControlDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_desktop_controls";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
      new QApplication(argc, argv);
  }

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kantova-controles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    photo_ = (folder_ / "foto.png").string();
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString(photo_)));
    driver_ = std::make_shared<RecordingDriver>(QApplication::instance());
    previous_ = runtime::Runtime::setDriver(driver_);
    host_ = std::make_unique<runtime::HostThread>();
    description_ = describe(photo_);
    // The drop lists' rows are there before the window opens: its thread
    // reads them from its first snapshot on.
    for (const char* code : {"CEL", "FAX", "LAB"}) {
      tipos_.assign(std::size_t{0}, runtime::Value(code));
      tipos_.add();
    }
    ciudades_.assign(std::size_t{0}, runtime::Value("Rosario"));
    ciudades_.add();
    host_->call([this] {
      runtime::Window window(description_);
      bindControl(window, "?Nombre", runtime::bindText(nombre_));
      bindControl(window, "?Edad", runtime::bindNumber(edad_));
      bindControl(window, "?Fecha", runtime::bindNumber(fecha_));
      bindControl(window, "?Cantidad", runtime::bindNumber(cantidad_));
      bindControl(window, "?Tipo", runtime::bindText(tipo_));
      bindControl(window, "?Activo", runtime::bindText(activo_));
      runtime::bindRows(window, "?Tipo", tipos_);
      runtime::bindRows(window, "?Ciudad", ciudades_);
      // A picture read from the database comes as the image's bytes.
      std::ifstream file(photo_, std::ios::binary);
      window.control("?Plano").setContents(
          std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
      window.setStatus(1, "Listo");
      window.setStatus(2, "Registro 3 de 10");
      // The calendar button plays a procedure that changes its window.
      int calendar = window.control("?Calendario").number();
      window.run([&](const runtime::Event& event) {
        if (event.code != runtime::EventCode::Accepted || event.control != calendar)
          return;
        window.setStatus(1, "Guardando");
        window.control("?Nombre").setHidden(true);
        window.control("?Aceptar").setDisabled(false);
        window.control("?Edad").setReadOnly(true);
        window.control("?Edad").setRequired(true);
        window.control("?Activo").setReadOnly(true);
        window.control("?Sexo").setReadOnly(true);
        window.control("?Fondo").setAt({30, 0, 24, 10});
        window.control("?Tab3").setHidden(true);
      });
    });
    ASSERT_TRUE(settle([&] { return latest() != nullptr; }));
    view_ = std::make_unique<WindowView>(actions_, latest());
    view_->show();
  }

  void TearDown() override {
    view_.reset();
    host_->shutdown(runtime::kExpectedWait);
    host_.reset();
    runtime::Runtime::setDriver(previous_);
    std::filesystem::remove_all(folder_);
  }

  // The window's newest snapshot, or nullptr while it is not open.
  std::shared_ptr<const runtime::WindowSnapshot> latest() const {
    for (auto& window : runtime::Runtime::openWindows())
      if (window->procedure == "Prueba:Controles")
        return window;
    return nullptr;
  }

  // Lets the Qt thread and the window's thread work, the view following the
  // window, until `done` holds, at most the generous bound
  // for what is expected to happen.
  bool settle(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + runtime::kExpectedWait;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until)
        return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (view_)
        if (auto snapshot = latest(); snapshot && &view_->snapshot() != snapshot.get())
          view_->follow(snapshot);
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  QWidget* widget(const std::string& use) const {
    const auto* control = view_->snapshot().find(use);
    return control ? view_->widgetOf(control->number) : nullptr;
  }

  template <typename T>
  T* as(const std::string& use) const {
    return qobject_cast<T*>(widget(use));
  }

  const runtime::ControlSnapshot& control(const std::string& use) const {
    return *view_->snapshot().find(use);
  }

  // Closes the window and waits for its procedure to return, so that the
  // variables it bound can be read here.
  void finish() {
    runtime::Runtime::postToWindow(view_->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }

  std::filesystem::path folder_;
  std::string photo_;
  runtime::WindowDescription description_;
  std::shared_ptr<RecordingDriver> driver_;
  std::shared_ptr<runtime::Driver> previous_;
  std::unique_ptr<runtime::HostThread> host_;
  ActionQueue actions_;
  std::unique_ptr<WindowView> view_;
  std::string nombre_ = "Ana";
  int edad_ = 7;
  int cantidad_ = 5;
  int fecha_ = 0;
  std::string tipo_ = "FAX";
  std::string activo_ = "1";
  runtime::Queue tipos_{{{"Codigo", runtime::QueueFieldKind::Text, 3}}};
  runtime::Queue ciudades_{{{"Ciudad", runtime::QueueFieldKind::Text, 20}}};
};

bool isShape(QWidget* widget) { return dynamic_cast<ShapeWidget*>(widget) != nullptr; }

// Each kind is drawn with its own widget, where the description puts it in
// dialog units of the window's font, and as large as described. Positions are
// the window's even inside a group or a tab.
TEST_F(ControlDrawingTest, EveryKindIsItsWidgetWhereDescribed) {
  struct Case {
    const char* use;
    std::function<bool(QWidget*)> isExpected;
    Rect at;  // as described, in the window
  };
  auto is = [](const char* type) { return [type](QWidget* w) { return w->inherits(type); }; };
  const std::vector<Case> cases = {
      {"?Nombre:Prompt", is("QLabel"), {4, 4, 40, 10}},
      {"?Nombre", is("QLineEdit"), {50, 4, 80, 10}},
      {"?Edad", is("QLineEdit"), {50, 18, 30, 10}},
      {"?Cantidad", is("QSpinBox"), {50, 32, 40, 12}},
      {"?Precio", is("QDoubleSpinBox"), {96, 32, 40, 12}},
      {"?Tipo", is("QComboBox"), {50, 48, 80, 12}},
      {"?Ciudad", is("QComboBox"), {50, 64, 80, 12}},
      {"?Notas", is("QPlainTextEdit"), {140, 4, 100, 40}},
      {"?Activo", is("QCheckBox"), {140, 48, 60, 10}},
      {"?Sexo", is("QGroupBox"), {140, 60, 110, 30}},
      {"?Sexo:Radio1", is("QRadioButton"), {144, 72, 50, 10}},
      {"?Sexo:Radio2", is("QRadioButton"), {196, 72, 50, 10}},
      {"?Datos", is("QGroupBox"), {4, 96, 130, 36}},
      {"?Codigo", is("QLineEdit"), {10, 110, 40, 10}},
      {"?Calendario", is("QPushButton"), {136, 110, 14, 12}},
      {"?Aceptar", is("QPushButton"), {200, 196, 50, 14}},
      {"?Hoja", is("QTabWidget"), {4, 136, 150, 50}},
      {"?EnUno", is("QLineEdit"), {10, 154, 40, 10}},
      {"?Titulo", is("QLabel"), {260, 4, 50, 10}},
      {"?Foto", is("QLabel"), {260, 20, 40, 40}},
      {"?Caja", isShape, {160, 136, 40, 20}},
      {"?Elipse", isShape, {204, 136, 40, 20}},
      {"?Zona", is("QWidget"), {250, 136, 30, 20}},
      {"?Avance", is("QProgressBar"), {160, 170, 80, 8}},
      {"?Fondo", is("QWidget"), {0, 0, 20, 10}},
  };
  const DialogUnits& units = view_->units();
  EXPECT_GT(units.charWidth(), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.use);
    QWidget* w = widget(c.use);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(c.isExpected(w)) << w->metaObject()->className();
    QPoint at = w->mapTo(view_->body(), QPoint(0, 0));
    // A child's place is taken from its holder's, each rounded down once.
    EXPECT_NEAR(at.x(), units.x(c.at.x), 1);
    EXPECT_NEAR(at.y(), units.y(c.at.y), 1);
    EXPECT_NEAR(w->width(), units.x(c.at.width), 1);
    EXPECT_NEAR(w->height(), units.y(c.at.height), 1);
  }
  // A prompt without a position stands before the entry after it.
  QWidget* prompt = widget("?Edad:Prompt");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->y(), units.y(18));
  EXPECT_LT(prompt->geometry().right(), widget("?Edad")->x());
  // A flat line keeps a visible thickness.
  EXPECT_EQ(widget("?Linea")->width(), units.x(80));
  EXPECT_GT(widget("?Linea")->height(), 0);
  // The window is as large as described, the status bar below.
  EXPECT_GE(view_->body()->minimumWidth(), units.x(320));
  EXPECT_GE(view_->body()->minimumHeight(), units.y(220));
}

// Captions keep their mnemonic; a prompt's mnemonic leads to the control after
// it. Hidden, disabled, read-only and required states show as the runtime says.
TEST_F(ControlDrawingTest, CaptionsAndStatesFollowTheRuntime) {
  struct Case {
    const char* use;
    const char* caption;  // as the widget shows it, "&" before the mnemonic
    bool visible;
    bool enabled;
    bool readOnly;
    bool required;
  };
  const std::vector<Case> cases = {
      {"?Nombre:Prompt", "&Nombre:", true, true, false, false},
      {"?Edad:Prompt", "E&dad:", true, true, false, false},
      {"?Nombre", "", true, true, false, true},
      {"?Edad", "", true, true, false, false},
      {"?Codigo", "", true, true, true, false},
      {"?Notas", "", true, true, true, false},
      {"?Activo", "&Activo", true, true, false, false},
      {"?Sexo", "&Sexo", true, true, false, false},
      {"?Sexo:Radio2", "&Masculino", true, true, false, false},
      {"?Oculto", "Oculto", false, true, false, false},
      {"?Aceptar", "&Aceptar", true, false, false, false},
      {"?EnUno", "", true, true, false, false},
      {"?EnDos", "", false, true, false, false},
      {"?Precio", "", true, true, true, false},
      {"?Ciudad", "", true, true, true, false},
      {"?Tipo", "", true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.use);
    QWidget* w = widget(c.use);
    ASSERT_NE(w, nullptr);
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(w))
      caption = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
      caption = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(w))
      caption = group->title();
    EXPECT_EQ(caption.toStdString(), c.caption);
    EXPECT_EQ(w->isVisible(), c.visible);
    // A read-only combo shows its value and offers no choice: it is off.
    auto* combo = qobject_cast<QComboBox*>(w);
    EXPECT_EQ(w->isEnabled(), c.enabled && !(combo && c.readOnly));
    bool readOnly = false;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
      readOnly = edit->isReadOnly();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
      readOnly = text->isReadOnly();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
      readOnly = spin->isReadOnly();
    else if (combo)
      readOnly = !combo->isEnabled();
    EXPECT_EQ(readOnly, c.readOnly);
    EXPECT_EQ(w->palette().color(QPalette::Base) == requiredBackground(), c.required);
  }
  EXPECT_EQ(as<QLabel>("?Nombre:Prompt")->buddy(), widget("?Nombre"));
  EXPECT_EQ(as<QLabel>("?Edad:Prompt")->buddy(), widget("?Edad"));
  auto* sheet = as<QTabWidget>("?Hoja");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->tabText(1), QString("&Dos"));
  EXPECT_TRUE(sheet->isTabVisible(2));
  EXPECT_EQ(widget("?Nombre")->toolTip(), QString("Nombre y apellido"));

  // The procedure hides, enables and marks at any time; the view follows.
  QTest::mouseClick(as<QPushButton>("?Calendario"), Qt::LeftButton);
  ASSERT_TRUE(settle([&] { return !widget("?Nombre")->isVisible(); }));
  EXPECT_EQ(widget("?Fondo")->geometry(), QRect(view_->units().x(30), 0, view_->units().x(24),
                                                view_->units().y(10)));
  EXPECT_TRUE(widget("?Aceptar")->isEnabled());
  EXPECT_TRUE(as<QLineEdit>("?Edad")->isReadOnly());
  EXPECT_EQ(widget("?Edad")->palette().color(QPalette::Base), requiredBackground());
  // A read-only check, and the radios of a read-only option, take no click.
  for (const char* use : {"?Activo", "?Sexo:Radio1", "?Sexo:Radio2"}) {
    EXPECT_TRUE(widget(use)->testAttribute(Qt::WA_TransparentForMouseEvents)) << use;
    EXPECT_EQ(widget(use)->focusPolicy(), Qt::NoFocus) << use;
  }
  // A tab the procedure hides loses its heading; the others keep theirs.
  EXPECT_FALSE(as<QTabWidget>("?Hoja")->isTabVisible(2));
  EXPECT_TRUE(as<QTabWidget>("?Hoja")->isTabVisible(1));
  // A tab chosen with the mouse shows its controls once the runtime says so.
  sheet = as<QTabWidget>("?Hoja");
  sheet->setCurrentIndex(1);
  ASSERT_TRUE(settle([&] { return widget("?EnDos")->isVisible(); }));
  EXPECT_FALSE(widget("?EnUno")->isVisible());
  EXPECT_EQ(control("?Hoja").choice, 2);
}

// An entry takes no more than its picture shows and hands what is typed to
// the runtime, which keeps the value when the picture refuses the text and
// beeps; the entry then shows the runtime's answer, the value kept. An entry
// over a number lets no letter in, and each one refused beeps as the
// runtime's refusal.
TEST_F(ControlDrawingTest, AnEntryTypesThroughItsPicture) {
  auto* name = as<QLineEdit>("?Nombre");
  auto* age = as<QLineEdit>("?Edad");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(age, nullptr);
  EXPECT_EQ(name->maxLength(), 10);
  EXPECT_EQ(age->maxLength(), 3);
  EXPECT_EQ(as<QLineEdit>("?Fecha")->maxLength(), 10);
  EXPECT_EQ(as<QLineEdit>("?Fecha")->text(), QString());
  EXPECT_TRUE(age->alignment() & Qt::AlignRight);
  EXPECT_FALSE(name->alignment() & Qt::AlignRight);
  EXPECT_EQ(name->text(), QString("Ana"));
  EXPECT_EQ(age->text(), QString("7"));

  struct Case {
    const char* use;
    const char* typed;
    const char* kept;   // by the runtime once the entry is accepted with Tab: after a
                        // refusal, the value the variable kept
    const char* shown;  // by the entry then: after a refusal, what was typed, to correct
    int beeps;          // error sounds heard so far
  };
  const std::vector<Case> cases = {
      {"?Nombre", "Bernardo Quiroga", "Bernardo Q", "Bernardo Q", 0},
      {"?Edad", "42", "42", "42", 0},
      {"?Edad", "abc", "42", "42", 3},
      {"?Edad", "1a2", "12", "12", 4},
      {"?Fecha", "25/5/2024", "25/05/2024", "25/05/2024", 4},
      {"?Fecha", "31/02/2020", "25/05/2024", "31/02/2020", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.use) + " <- " + c.typed);
    // As a person does: a click into the entry, at once, while the runtime
    // may still be answering the Tab that left the entry before.
    auto* edit = as<QLineEdit>(c.use);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, c.typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(settle([&] {
      return control(c.use).contents == c.kept && edit->text().toStdString() == c.shown &&
             driver_->errors == c.beeps && actions_.idle();
    })) << "muestra: " << edit->text().toStdString() << ", pitidos: " << driver_->errors;
  }
  // The refused date keeps the focus until it is corrected.
  EXPECT_TRUE(settle([&] { return view_->snapshot().focus == control("?Fecha").number; }))
      << "el foco está en " << view_->snapshot().focus;
  finish();
  EXPECT_EQ(nombre_, "Bernardo Q");
  EXPECT_EQ(edad_, 12);
  EXPECT_EQ(runtime::Picture("@d6").format(runtime::Value(fecha_)), "25/05/2024");
}

// A spin keeps to its range and step and sends its value; a drop list shows
// the queue's rows, and a row chosen goes back to the runtime's variable; a
// check follows its variable; radios follow their option.
TEST_F(ControlDrawingTest, SpinsDropListsAndChecksWorkThroughTheRuntime) {
  auto* spin = as<QSpinBox>("?Cantidad");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->minimum(), 1);
  EXPECT_EQ(spin->maximum(), 20);
  EXPECT_EQ(spin->singleStep(), 2);
  EXPECT_EQ(spin->value(), 5);
  auto* price = as<QDoubleSpinBox>("?Precio");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->decimals(), 2);

  auto* types = as<QComboBox>("?Tipo");
  ASSERT_NE(types, nullptr);
  EXPECT_FALSE(types->isEditable());
  ASSERT_EQ(types->count(), 3);
  EXPECT_EQ(types->itemText(0), QString("CEL"));
  EXPECT_EQ(types->itemText(2), QString("LAB"));
  EXPECT_EQ(types->currentText(), QString("FAX"));
  auto* cities = as<QComboBox>("?Ciudad");
  ASSERT_NE(cities, nullptr);
  EXPECT_TRUE(cities->isEditable());
  EXPECT_EQ(cities->count(), 1);
  EXPECT_TRUE(as<QCheckBox>("?Activo")->isChecked());

  spin->setFocus();
  spin->stepUp();  // 5 -> 7
  ASSERT_TRUE(settle([&] { return control("?Cantidad").contents == "7"; }));
  spin->setValue(50);
  EXPECT_EQ(spin->value(), 20);
  ASSERT_TRUE(settle([&] { return control("?Cantidad").contents == "20"; }));

  types->setFocus();
  types->setCurrentIndex(2);
  emit types->activated(2);
  ASSERT_TRUE(settle([&] { return control("?Tipo").choice == 3 && control("?Tipo").contents == "LAB"; }));
  EXPECT_EQ(types->currentText(), QString("LAB"));

  QTest::mouseClick(as<QCheckBox>("?Activo"), Qt::LeftButton);
  ASSERT_TRUE(settle([&] { return control("?Activo").contents == "0"; }));

  QTest::mouseClick(as<QRadioButton>("?Sexo:Radio2"), Qt::LeftButton);
  ASSERT_TRUE(settle([&] { return control("?Sexo").choice == 2 && actions_.idle(); }));
  EXPECT_TRUE(as<QRadioButton>("?Sexo:Radio2")->isChecked());
  EXPECT_FALSE(as<QRadioButton>("?Sexo:Radio1")->isChecked());

  finish();
  EXPECT_EQ(cantidad_, 20);
  EXPECT_EQ(tipo_, "LAB");
  EXPECT_EQ(activo_, "0");
}

// Fonts, colours, icons, pictures and the status bar's zones as described.
TEST_F(ControlDrawingTest, LookAndStatusBarAreAsDescribed) {
  auto* title = as<QLabel>("?Titulo");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font().pointSize(), 12);
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(200, 0, 0));
  auto* box = dynamic_cast<ShapeWidget*>(widget("?Caja"));
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->fill().has_value());
  EXPECT_EQ(*box->fill(), QColor(0, 0, 255));

  auto* calendar = as<QPushButton>("?Calendario");
  ASSERT_NE(calendar, nullptr);
  EXPECT_FALSE(calendar->icon().isNull());
  EXPECT_EQ(calendar->icon().name(), QString("x-office-calendar"));
  EXPECT_EQ(calendar->toolTip(), QString("Elegir la fecha"));

  auto* photo = as<QLabel>("?Foto");
  ASSERT_NE(photo, nullptr);
  EXPECT_FALSE(photo->pixmap().isNull());
  // Fitted to its area with its proportions: the square picture a square.
  EXPECT_EQ(photo->pixmap().size(),
            QSize(16, 16).scaled(photo->contentsRect().size(), Qt::KeepAspectRatio));
  auto* plan = as<QLabel>("?Plano");
  ASSERT_NE(plan, nullptr);
  ASSERT_FALSE(plan->pixmap().isNull());
  EXPECT_EQ(plan->pixmap().toImage().pixelColor(8, 8), QColor(Qt::darkGreen));

  QStatusBar* bar = view_->statusBar();
  ASSERT_NE(bar, nullptr);
  auto zones = bar->findChildren<QLabel*>();
  ASSERT_EQ(zones.size(), 2);
  EXPECT_EQ(zones[0]->text(), QString("Listo"));
  EXPECT_EQ(zones[0]->width(), view_->units().x(80));
  EXPECT_EQ(zones[1]->text(), QString("Registro 3 de 10"));

  QTest::mouseClick(as<QPushButton>("?Calendario"), Qt::LeftButton);
  ASSERT_TRUE(settle([&] { return zones[0]->text() == "Guardando"; }));
}

// A list's cells look as the style draws them, pixel for pixel: text at the
// left, right and centre, a selected row and its current cell, a cell its
// text does not fit, an empty one.
TEST(ListCellDelegateTest, CellsLookAsTheStyleDrawsThem) {
  static int argc = 1;
  static char name[] = "test_desktop_controls";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance())
    new QApplication(argc, argv);
  QStandardItemModel model(4, 3);
  const std::vector<Qt::Alignment> alignments = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                                 Qt::AlignHCenter | Qt::AlignVCenter};
  const QStringList texts = {"B000123", "Banco 0012345", "1.234,56", "Una descripción mucho más larga que su columna",
                             "", "ñandú"};
  for (int row = 0; row < model.rowCount(); ++row)
    for (int column = 0; column < model.columnCount(); ++column) {
      auto* item = new QStandardItem(texts[(row * 3 + column) % texts.size()]);
      item->setData(QVariant::fromValue(alignments[column]), Qt::TextAlignmentRole);
      model.setItem(row, column, item);
    }
  QTableView table;
  table.setModel(&model);
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.setShowGrid(false);
  table.setWordWrap(false);
  table.resize(360, 160);
  table.show();
  table.activateWindow();
  table.setFocus();
  table.selectionModel()->setCurrentIndex(model.index(1, 1), QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
  auto shot = [&](QAbstractItemDelegate* delegate) {
    table.setItemDelegate(delegate);
    QCoreApplication::processEvents();
    return table.viewport()->grab().toImage();
  };
  QStyledItemDelegate styled;
  ListCellDelegate ours;
  const QImage expected = shot(&styled);
  const QImage drawn = shot(&ours);
  ASSERT_EQ(drawn.size(), expected.size());
  EXPECT_TRUE(drawn == expected) << "las celdas no se dibujan como las dibuja el estilo";
  table.setItemDelegate(nullptr);
}

// Theme names for the icons windows name, and none for a name that fits none.
TEST(ControlLookTest, IconNamesMapToTheTheme) {
  struct Case {
    const char* icon;
    const char* theme;
  };
  const std::vector<Case> cases = {
      {"CALENDAR.ICO", "x-office-calendar"}, {"SALIR.ICO", "application-exit"},
      {"~Imprimir.ico", "document-print"},   {"C:\\ICONOS\\BORRAR.ICO", "edit-delete"},
      {"Siguiente.ico", "go-next"},          {"Garabato.ico", ""},
      {"", ""},
      // A name of several words: a later word names the icon, the family
      // word before it does not.
      {"BarraHerr-MoverIzquierda.ico", "go-previous"}, {"BarraHerr-MoverDerecha.ico", "go-next"},
      {"Salir_Rapido.ico", "application-exit"},        {"Garabato-Raro.ico", ""},
      // A tree's groups and the items under them.
      {"~Grupo.ico", "folder"}, {"~Item.ico", "text-x-generic"}, {"~item-sep.ico", "text-x-generic"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(themeIconName(c.icon).toStdString(), c.theme) << c.icon;
}

// Dialog units are those of the font given, whatever fonts were measured
// before it and however often: a larger font gives larger units, the same
// font the same ones.
TEST(ControlLookTest, DialogUnitsAreThoseOfEachFont) {
  static int argc = 1;
  static char name[] = "test_desktop_controls";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance())
    new QApplication(argc, argv);
  auto font = [](int points, bool bold, bool italic) {
    QFont f("DejaVu Sans", points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
  };
  const std::vector<QFont> fonts = {font(9, false, false), font(20, false, false),
                                    font(9, true, false),  font(9, false, true),
                                    font(6, false, false), font(9, false, false)};
  for (int pass = 0; pass < 2; ++pass) {
    for (const QFont& f : fonts) {
      SCOPED_TRACE(f.key().toStdString());
      QFontMetrics metrics(f);
      DialogUnits units(f);
      int letters = metrics.horizontalAdvance(
          QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
      EXPECT_EQ(units.charWidth(), (letters + 51) / 52);
      EXPECT_EQ(units.charHeight(), metrics.height());
    }
  }
  EXPECT_GT(DialogUnits(fonts[1]).charHeight(), DialogUnits(fonts[0]).charHeight());
  EXPECT_GT(DialogUnits(fonts[1]).charWidth(), DialogUnits(fonts[4]).charWidth());
}

// One icon per name, the same whether the button is the first to show it or
// not; a name that fits none gives no icon.
TEST(ControlLookTest, IconsAreTheSameEachTime) {
  static int argc = 1;
  static char name[] = "test_desktop_controls";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance())
    new QApplication(argc, argv);
  const std::vector<std::string> names = {"SALIR.ICO", "Imprimir.ico", "SALIR.ICO", "Garabato.ico"};
  for (const auto& icon : names) {
    SCOPED_TRACE(icon);
    QIcon first = iconOf(icon);
    QIcon again = iconOf(icon);
    EXPECT_EQ(first.isNull(), themeIconName(icon).isEmpty());
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
  }
  EXPECT_NE(iconOf("SALIR.ICO").cacheKey(), iconOf("Imprimir.ico").cacheKey());
}

TEST(ControlLookTest, FontsTakeWhatTheDescriptionSets) {
  QFont base("DejaVu Sans", 9);
  struct Case {
    runtime::Font font;
    int points;
    bool bold;
    bool italic;
    bool underline;
  };
  const std::vector<Case> cases = {
      {{}, 9, false, false, false},
      {{.size = 14}, 14, false, false, false},
      {{.style = 700}, 9, true, false, false},
      {{.style = 400 | 0x1000}, 9, false, true, false},
      {{.style = 700 | 0x2000}, 9, true, false, true},
  };
  for (const auto& c : cases) {
    QFont font = fontOf(base, c.font);
    EXPECT_EQ(font.pointSize(), c.points);
    EXPECT_EQ(font.bold(), c.bold);
    EXPECT_EQ(font.italic(), c.italic);
    EXPECT_EQ(font.underline(), c.underline);
  }
}

// A control's anchors say how it follows its window when a person resizes
// it. Laid out in rows, the list takes the room left and the search row keeps
// to the bottom, its entry growing and its button at the row's end; placed
// where described, a control kept to the right and the bottom moves with
// them and one kept to both sides grows. The window shows its icon.
TEST(WindowResizeTest, AnchoredControlsFollowTheWindowsSize) {
  static int argc = 1;
  static char name[] = "test_desktop_controls";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance())
    new QApplication(argc, argv);
  using runtime::Anchors;
  auto controlOf = [](int number, ControlKind kind, const char* use, Anchors anchors, Rect at = {}) {
    runtime::ControlSnapshot control;
    control.number = number;
    control.kind = kind;
    control.use = use;
    control.text = kind == ControlKind::Prompt ? "Buscar:" : "";
    control.label = control.text;
    control.anchors = anchors;
    control.at = at;
    return control;
  };
  const Anchors all{.left = true, .top = true, .right = true, .bottom = true};
  const Anchors lowLeft{.left = true, .top = false, .right = false, .bottom = true};
  const Anchors lowWide{.left = true, .top = false, .right = true, .bottom = true};
  const Anchors lowRight{.left = false, .top = false, .right = true, .bottom = true};
  auto window = [](std::vector<runtime::ControlSnapshot> controls, Rect at) {
    auto snapshot = std::make_shared<runtime::WindowSnapshot>();
    snapshot->id = 9001;
    snapshot->caption = "Menú";
    snapshot->procedure = "Prueba:Anclas";
    snapshot->icon = "Menu-Accesos.ico";
    snapshot->at = at;
    snapshot->controls = std::move(controls);
    return snapshot;
  };
  ActionQueue actions;
  // Where a widget sits in its view.
  auto area = [](WindowView& view, const char* use) {
    QWidget* widget = view.widgetOf(view.snapshot().find(use)->number);
    return QRect(widget->mapTo(&view, QPoint(0, 0)), widget->size());
  };
  auto settleAt = [](WindowView& view, int width, int height) {
    view.resize(width, height);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  };

  {
    WindowView view(actions, window({controlOf(1, ControlKind::List, "?ARBOL", all),
                                     controlOf(2, ControlKind::Prompt, "?PROMPT1", lowLeft),
                                     controlOf(3, ControlKind::Entry, "?LOC:BUSCAR", lowWide),
                                     controlOf(4, ControlKind::Button, "?BUSCAR", lowRight)},
                                    {}));
    view.show();
    EXPECT_FALSE(view.windowIcon().isNull());
    settleAt(view, 400, 300);
    const QRect tree = area(view, "?ARBOL"), prompt = area(view, "?PROMPT1"), entry = area(view, "?LOC:BUSCAR"),
                button = area(view, "?BUSCAR");
    settleAt(view, 600, 500);
    EXPECT_EQ(area(view, "?ARBOL").height(), tree.height() + 200);
    EXPECT_EQ(area(view, "?PROMPT1").topLeft(), prompt.topLeft() + QPoint(0, 200));
    EXPECT_EQ(area(view, "?LOC:BUSCAR").width(), entry.width() + 200);
    EXPECT_EQ(area(view, "?BUSCAR").topLeft(), button.topLeft() + QPoint(200, 200));
    EXPECT_LE(view.width() - area(view, "?BUSCAR").right(), 20) << "the button keeps to the right";
  }
  {
    WindowView view(actions, window({controlOf(1, ControlKind::List, "?ARBOL", all, {4, 4, 192, 70}),
                                     controlOf(2, ControlKind::Prompt, "?PROMPT1", lowLeft, {4, 80, 30, 10}),
                                     controlOf(3, ControlKind::Entry, "?LOC:BUSCAR", lowWide, {36, 80, 110, 12}),
                                     controlOf(4, ControlKind::Button, "?BUSCAR", lowRight, {150, 80, 40, 14})},
                                    {0, 0, 200, 100}));
    view.show();
    settleAt(view, view.sizeHint().width(), view.sizeHint().height());
    const QRect tree = area(view, "?ARBOL"), prompt = area(view, "?PROMPT1"), entry = area(view, "?LOC:BUSCAR"),
                button = area(view, "?BUSCAR");
    settleAt(view, view.width() + 150, view.height() + 100);
    EXPECT_EQ(area(view, "?ARBOL").size(), tree.size() + QSize(150, 100));
    EXPECT_EQ(area(view, "?PROMPT1"), prompt.translated(0, 100));
    EXPECT_EQ(area(view, "?LOC:BUSCAR"), entry.adjusted(0, 100, 150, 100));
    EXPECT_EQ(area(view, "?BUSCAR"), button.translated(150, 100));
  }
}

}  // namespace
}  // namespace kantova::desktop
