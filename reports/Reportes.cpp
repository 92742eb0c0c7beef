/*
 * Shows the report tree and runs the chosen report through ReportRunner. load() copies the report
 * rows into a queue that Init() has bound to the list, and each queue row keeps its report id
 * beside the shown text, so a chosen row number leads back to an id. Buttons, hot keys and the
 * double click all end in the same two methods, load() and runSelected(). One query object serves
 * every load: Init() sets it up and Kill() closes it.
 */
#include "reports/Reportes.h"

#include <string>

#include "dictionary/reports/TabReportesRecord.h"
#include "frame/services/MirelFile.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "reports/ReportRunner.h"

namespace kantova::reports {

namespace {

using dictionary::TRPT;
using runtime::ControlKind;
using runtime::EventCode;
using runtime::QueueFieldKind;
using runtime::Value;

// Counted from F1, which relies on the function keys having consecutive codes.
constexpr int kF5 = runtime::keys::F1 + 4;
constexpr int kF10 = runtime::keys::F1 + 9;
// The icon numbers are places, counted from one, in the list given to setIcons in Init(): 1 is
// "~Grupo.ico", 2 is "~Item.ico". Both must change together.
constexpr int kGroupIcon = 1;
constexpr int kReportIcon = 2;

// F5 and F10 are listed as alerts because TakeEvent() waits for them as AlertKey events.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{.resourceKey = "KANTOVA$REPORTES",
                                    .name = "REPORTES$WINDOW",
                                    .caption = "Funciones y Reportes Especiales",
                                    .procedure = "Reportes",
                                    .mdi = true,
                                    .at = {.width = 300, .height = 260},
                                    .alerts = {kF5, kF10},
                                    .controls = {
                                        {.kind = ControlKind::List,
                                         .use = "?Arbol",
                                         .at = {4, 4, 292, 230},
                                         .format = "1000L(2)|MIT@s255@"},
                                        {.kind = ControlKind::Button,
                                         .use = "?Ejecutar",
                                         .text = "[F10] Ejecutar",
                                         .at = {4, 240, 70, 14}},
                                        {.kind = ControlKind::Button,
                                         .use = "?Actualizar",
                                         .text = "[F5] Actualizar",
                                         .at = {78, 240, 70, 14}},
                                        {.kind = ControlKind::Button,
                                         .use = "?Salir",
                                         .text = "&Salir",
                                         .at = {226, 240, 70, 14}},
                                    }};
}};

// The close control 4 is the place of "?Salir" among the controls of kWindow, counted from one. A
// control put in before it moves that place.
const runtime::Lazy<frame::FrameDescription> kReportesFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Reportes",
      .window = &kWindow.get(),
      .primary = &dictionary::TAB_REPORTES,
      .kind = frame::FrameKind::Dialog,
      .closeControl = 4,
  };
}};

class ReportTree : public frame::FrameWindowManager {
public:
  ReportTree() : FrameWindowManager(kReportesFrame) {}

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;
  Byte TakeEvent() override;

private:
  // Used as column indexes of rows_, so the order must stay that of the queue's columns. Inside
  // the class the enumerator Level hides the type of that name, which is why the return levels are
  // written classlib::Level in full.
  enum Field { Text, Icon, Level, Id };

  void load();
  void runSelected();

  // Tells Kill() whether Init() got as far as the query.
  bool queryOpen_ = false;
  frame::MirelFile query_;
  runtime::Queue rows_{{{"Texto", QueueFieldKind::Text, 1000},
                        {"Icono", QueueFieldKind::Number},
                        {"Nivel", QueueFieldKind::Number},
                        {"Id_Reporte", QueueFieldKind::Text, 51}},
                       "QTree"};
};

// Any level but Benign from the base class ends the set-up before the window or the query is
// touched; queryOpen_ then stays false and Kill() leaves the query alone.
runtime::Byte ReportTree::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign) return level;
  query_.setFile(&data::FileManager::of(dictionary::TAB_REPORTES));
  query_.Init();
  queryOpen_ = true;
  runtime::Window& w = window();
  runtime::Control& tree = w.control("?Arbol");
  tree.setIcons({"~Grupo.ico", "~Item.ico"});
  // The binding has to precede load(), which redraws the list after each row it adds.
  runtime::bindRows(w, "?Arbol", rows_);
  load();
  return level;
}

// Rebuilds the whole queue, both at opening and on "[F5] Actualizar". The earlier selection is not
// kept: the first row is chosen at the end.
void ReportTree::load() {
  rows_.free();
  runtime::Control& tree = window().control("?Arbol");
  // Rows come in one flat sequence by Orden, and a report appears under the group that precedes
  // it. A group with Orden 10 followed by reports with 20 and 30 gives the levels 1, 2, 2; no
  // parent column is consulted.
  if (query_.Query("Id_Reporte <> '' ORDER BY Orden") == 0) {
    while (query_.Next() == 0) {
      const bool group = TRPT.Flag_Grupo.get() != 0;
      rows_.clearBuffer();
      rows_.assign(Text, Value(std::string(runtime::clip(TRPT.Descripcion.get()))));
      rows_.assign(Icon, Value(group ? kGroupIcon : kReportIcon));
      rows_.assign(Level, Value(group ? 1 : 2));
      rows_.assign(Id, Value(std::string(runtime::clip(TRPT.Id_Reporte.get()))));
      // A row that cannot be added ends the load with a message; the rows added before it stay
      // usable.
      if (const runtime::QueueResult added = rows_.add(); !added.ok()) {
        runtime::message(added.message, "Error", runtime::MessageIcon::Error);
        break;
      }
      // The list follows the load, its newest row selected.
      tree.setChoice(static_cast<int>(rows_.records()));
      window().display();
    }
  }
  // Choices count from one, and 0 leaves nothing selected in an empty tree.
  tree.setChoice(rows_.records() > 0 ? 1 : 0);
  window().display();
}

// The result of the run is not used, since the messages come from ReportRunner. A chosen group
// gets this far too and is turned down there without a message. Afterwards the focus returns to
// the tree.
void ReportTree::runSelected() {
  runtime::Window& w = window();
  w.update();
  runtime::Control& tree = w.control("?Arbol");
  const int row = tree.choice();
  // An empty tree gives choice 0. The test for less than one comes first, so that a negative
  // number is never converted to a huge unsigned one.
  if (row < 1 || static_cast<std::size_t>(row) > rows_.records()) return;
  const std::string id(runtime::clip(rows_.cell(static_cast<std::size_t>(row), Id).toText()));
  ReportRunner::run(id);
  w.select(tree.number());
  w.display();
}

runtime::Byte ReportTree::TakeAccepted() {
  runtime::Window& w = window();
  const runtime::Event& e = event();
  if (e.control == w.control("?Ejecutar").number()) {
    runSelected();
    return classlib::Level::Benign;
  }
  if (e.control == w.control("?Actualizar").number()) {
    load();
    return classlib::Level::Benign;
  }
  // Only a double click runs the row; the list accepted in another way goes on to the base class.
  if (e.control == w.control("?Arbol").number() && e.key == runtime::keys::MouseLeft2) {
    runSelected();
    return classlib::Level::Benign;
  }
  if (e.control == w.control("?Salir").number()) {
    // The close is posted as an event, so the window ends through its event handling and not in
    // the middle of this method.
    w.post(EventCode::CloseWindow);
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeAccepted();
}

// The hot keys do the same as their buttons and return before the base class sees them.
runtime::Byte ReportTree::TakeEvent() {
  const runtime::Event& e = event();
  if (e.code == EventCode::AlertKey && e.key == kF10) {
    runSelected();
    return classlib::Level::Benign;
  }
  if (e.code == EventCode::AlertKey && e.key == kF5) {
    load();
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeEvent();
}

// Resetting the flag makes a second call skip the query, which is closed before the base class
// does its own closing.
runtime::Byte ReportTree::Kill() {
  if (queryOpen_) query_.Kill();
  queryOpen_ = false;
  return FrameWindowManager::Kill();
}

}  // namespace

void Reportes() {
  ReportTree window;
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& reportTreeWindow() { return kWindow; }

}  // namespace kantova::reports
