#include "frame/window/FrameWindowManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/helpers/FocusHighlightClass.h"
#include "frame/helpers/TabNavigationClass.h"
#include "frame/helpers/XReportes.h"
#include "frame/helpers/XVentanas.h"
#include "frame/services/DbgLog.h"
#include "frame/services/Translation.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameBrowse.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ColumnAutoSize.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/ListFormatManager.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/classlib/support/ToolbarClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/classlib/support/WindowResizeClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/ReadOnceScope.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Audit.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/DbError.h"
#include "platform/db/StatementGroup.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame {

using classlib::Level::Benign;
using classlib::Level::Notify;
using runtime::Byte;
using runtime::EventCode;
namespace keys = runtime::keys;

namespace {

// The developer keys of every frame window.
constexpr int kCtrl1 = keys::Ctrl + '1';
constexpr int kCtrlI = keys::Ctrl + 'I';
constexpr int kCtrl2 = keys::Ctrl + '2';
constexpr int kCtrlD = keys::Ctrl + 'D';
constexpr int kCtrlW = keys::Ctrl + 'W';
constexpr int kCtrl3 = keys::Ctrl + '3';
constexpr int kCtrl4 = keys::Ctrl + '4';
constexpr int kCtrlR = keys::Ctrl + 'R';
constexpr int kCtrlShiftRight = keys::Ctrl + keys::Shift + keys::Right;
constexpr int kCtrlShiftLeft = keys::Ctrl + keys::Shift + keys::Left;

// The resize strategy every frame window uses.
constexpr int kResizeStrategy = 2;
// The list-format manager keeps the formats of the first list of a window.
constexpr int kListNumber = 1;
constexpr const char* kApplication = "KANTOVA";
constexpr const char* kSettingsFile = ".\\Ventanas.cfg";
constexpr const char* kPositionField = "ViewPosition";

// The marker is 5 units wide per character of the name and 10 high.
constexpr int kMarkerUnitsPerCharacter = 5;
constexpr int kMarkerHeight = 10;

// Characters, not bytes, of a UTF-8 text.
int characters(std::string_view text) {
  int count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

const runtime::WindowDescription& windowOf(const FrameDescription& description) {
  if (!description.window)
    throw std::logic_error("El procedimiento " + std::string(description.procedure) +
                           " no tiene ventana");
  return *description.window;
}

// What a window's opening reads and writes (table checks, the
// customisation, the audit row, then the first page and its list format on
// the first reset) and what its Kill does (the list format kept, the exit
// audit) each run in one short transaction of the thread's connection
// instead of one per statement: the reads see one moment and the audit row
// commits with the rest. Without a database there is nothing to group.
std::unique_ptr<db::StatementGroup> groupStatements() {
  if (!db::ThreadConnection::configured()) return nullptr;
  try {
    return std::make_unique<db::StatementGroup>(db::ThreadConnection::get());
  } catch (const db::DbError&) {
    // The statements themselves report the connection's failure.
    return nullptr;
  }
}

void finishGroup(std::unique_ptr<db::StatementGroup>& group) {
  if (!group) return;
  try {
    group->finish();
  } catch (const db::DbError& error) {
    Dbg_Log(std::string("No se pudo confirmar lo leído y auditado por la ventana: ") + error.what());
  }
  group.reset();
}

runtime::Long wholePart(const runtime::Value& value) {
  return static_cast<runtime::Long>(value.toDecimal().truncated(0).toInt64());
}

}  // namespace

// The objects the main body of every framed procedure creates around its
// window, released in reverse order.
struct FrameWindowManager::OtherList {
  FrameBrowse* browse = nullptr;
  runtime::Queue* queue = nullptr;
  data::View* view = nullptr;
  const data::FileDecl* file = nullptr;
  int control = 0;
  int leadingFields = 0;
  classlib::ListFormatManager formats;
  classlib::ColumnAutoSize autoSize;
  std::string formatText;
};

struct FrameWindowManager::Parts {
  FocusHighlightClass highlight;
  TabNavigationClass navigation;
  classlib::ColumnAutoSize autoSize;
  classlib::ToolbarClass toolbar;
  classlib::WindowResizeClass resizer;
  classlib::ListFormatManager formats;
  std::vector<std::unique_ptr<OtherList>> others;
};

FrameWindowManager::FrameWindowManager(const FrameDescription& description)
    : WindowManager(windowOf(description)),
      description_(description),
      parts_(std::make_unique<Parts>()) {}

// The window's last snapshot may read the frame's parts (the list formats,
// the resizer): the window closes before they go.
FrameWindowManager::~FrameWindowManager() { closeWindow(); }

void FrameWindowManager::attachList(FrameBrowse& browse, runtime::Queue& queue, data::View& view) {
  browse_ = &browse;
  queue_ = &queue;
  view_ = &view;
}

void FrameWindowManager::attachOtherList(FrameBrowse& browse, runtime::Queue& queue, data::View& view,
                                         const data::FileDecl& file, int listControl, int leadingFields) {
  auto other = std::make_unique<OtherList>();
  other->browse = &browse;
  other->queue = &queue;
  other->view = &view;
  other->file = &file;
  other->control = listControl;
  other->leadingFields = leadingFields;
  parts_->others.push_back(std::move(other));
}

TabNavigationClass& FrameWindowManager::tabNavigation() { return parts_->navigation; }
FocusHighlightClass& FrameWindowManager::focusHighlight() { return parts_->highlight; }
classlib::ListFormatManager& FrameWindowManager::listFormats() { return parts_->formats; }
classlib::ColumnAutoSize& FrameWindowManager::columnAutoSize() { return parts_->autoSize; }
classlib::WindowResizeClass& FrameWindowManager::resizer() { return parts_->resizer; }

Byte FrameWindowManager::parentInit() { return WindowManager::Init(); }

Byte FrameWindowManager::openFiles() {
  if (!description_.primary) return Benign;
  data::RelationManager& relate = data::RelationManager::of(*description_.primary);
  if (description_.openRelated) relate.setOpenRelated();
  return relate.open() == data::ErrorCode::NoError ? Benign : classlib::Level::Fatal;
}

void FrameWindowManager::closeFiles() {
  if (description_.primary) data::RelationManager::of(*description_.primary).close();
}

Byte FrameWindowManager::Init() {
  if (description_.kind == FrameKind::List && (!browse_ || !description_.primary))
    throw std::logic_error("La lista de " + std::string(description_.procedure) +
                           " necesita su archivo principal y attachList antes de Run");
  opening_ = groupStatements();
  // Nothing the opening reads changes while it runs, but what it writes
  // itself (the audit row): the codes its lists' rows and its fields look
  // up are read once each.
  openingReads_ = std::make_unique<data::ReadOnceScope>();
  if (Byte level = startRequest()) return level;
  addComponents();
  if (Byte level = openData()) return level;
  openWindow();
  setUpWindowClasses();
  registerWindow();
  return Benign;
}

void FrameWindowManager::endOpening() {
  finishGroup(opening_);
  openingReads_.reset();
}

void FrameWindowManager::Reset(bool force) {
  WindowManager::Reset(force);
  // The first reset fills the list: the opening ends with it, committing
  // what it read and audited. That waits for the disk; a desktop draws the
  // filled window meanwhile, when the reset is the one the window waits
  // after (a form's own opening resets it before its fields are made
  // read-only to view it).
  if (opening_ && isOpen() && asking()) window().showAhead();
  endOpening();
}

Byte FrameWindowManager::startRequest() {
  if (isForm()) {
    viewOnly_ = data::SSEC::ViewRecord;
    data::SSEC::ViewRecord = 0;
  }
  classlib::AppErrors().SetProcedureName(description_.procedure);
  procedurePushed_ = true;
  // A parameter changed elsewhere since the last window is read again here,
  // before the window reads any.
  XPARAM.refresh();
  Translation_Load();

  // The class library's Init clears the request globals itself; a caller
  // whose window could not start must find them as it left them.
  const Byte request = data::GlobalRequest;
  const Byte response = data::GlobalResponse;
  Request = request;
  if (Byte level = parentInit()) {
    data::GlobalRequest = request;
    data::GlobalResponse = response;
    return failInit(level);
  }
  started_ = true;
  data::GlobalRequest = 0;
  data::GlobalResponse = 0;
  return Benign;
}

void FrameWindowManager::addComponents() {
  AddItem(classlib::AppTranslator());
  parts_->toolbar.Init();
  AddItem(parts_->toolbar);
  if (isList() && description_.closeControl != 0)
    AddItem(description_.closeControl, Request == data::SelectRecord || description_.closeAlwaysCancels
                                           ? data::RequestCancelled
                                           : data::RequestCompleted);
  if (description_.kind == FrameKind::Dialog) OkControl = description_.okControl;
  if (!isForm()) return;
  if (description_.primary) AddUpdateFile(*description_.primary);
  if (description_.closeControl != 0) AddItem(description_.closeControl, data::RequestCancelled);
}

Byte FrameWindowManager::openData() {
  if (Byte level = openFiles()) return failInit(level);
  FilesOpened = 1;
  if (description_.lockTimeoutFirst) {
    FrameConnectionSettings::sendLockTimeout();
    FrameConnectionSettings::sendIsolationLevel();
  } else {
    FrameConnectionSettings::sendIsolationLevel();
    FrameConnectionSettings::sendLockTimeout();
  }

  if (isList()) {
    browse_->SelectControl = description_.selectControl;
    browse_->HideSelect = true;
    browse_->Init(description_.listControl, *queue_, kPositionField, *view_, *description_.primary,
                  *this);
    for (const auto& other : parts_->others) {
      other->browse->HideSelect = true;
      other->browse->Init(other->control, *other->queue, kPositionField, *other->view, *other->file, *this);
    }
  }
  if (!isForm()) return Benign;
  if (Request == data::ViewRecord) {
    OkControl = 0;
    InsertAction = ActionNone;
    ChangeAction = ActionNone;
    DeleteAction = ActionNone;
    return Benign;
  }
  OkControl = description_.okControl;
  if (PrimeUpdate() != Benign) return failInit(Notify);
  return Benign;
}

void FrameWindowManager::openWindow() {
  Open();
  runtime::Window& w = window();
  const runtime::Long first =
      runtime::Threads::current() == 1 ? kMainThreadFirstControl : w.firstControl();
  XVentanas_Apply(w, description_.procedure, Request, first, w.lastControl());
  Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  Dbg_Log("Ingreso a la Ventana    : " + w.caption());
  colourRequiredEntries();
  for (int key : {kCtrlW, kCtrl3, kCtrl2, kCtrlD}) w.alert(key);
  if (description_.report) {
    w.alert(kCtrl4);
    w.alert(kCtrlR);
  }
  if (isList()) {
    w.control(description_.listControl).setRowHeight(kListRowHeight);
    for (const auto& other : parts_->others) w.control(other->control).setRowHeight(kListRowHeight);
  }
  if (isForm()) data::Security.PrepareViewWindow(viewOnly_, description_.closeControl, 0);
  if (!isList()) return;
  browse_->popup().SetTranslator(&classlib::AppTranslator());
  for (const auto& other : parts_->others) other->browse->popup().SetTranslator(&classlib::AppTranslator());
  setupList();
  if (description_.sortSheet != 0) browse_->setSortSheet(description_.sortSheet);
}

void FrameWindowManager::setUpWindowClasses() {
  runtime::Window& w = window();
  classlib::WindowResizeClass& resize = parts_->resizer;
  resize.Init(w, kResizeStrategy);
  const runtime::Rect& at = description_.window->at;
  resize.SetMinSize(at.width, at.height);
  if (description_.maximumSize) resize.SetMaxSize(at.width, at.height);
  AddItem(resize);
  if (isList()) {
    if (description_.listOnToolbar) parts_->toolbar.AddTarget(*browse_, description_.listControl);
    setUpListFormats();
  }
  SetAlerts();
  if (!isList()) return;
  const runtime::Long height = wholePart(XPARAM.Get("Browse_Alto_Fila"));
  data::GLO.BROWSEALTOFILA = height;
  runtime::Control& list = w.control(description_.listControl);
  if (height != 0) list.setRowHeight(height);
  list.setBackground(kListBackground);
  parts_->autoSize.Init(w, description_.listControl, *queue_);
  for (const auto& other : parts_->others) {
    runtime::Control& otherList = w.control(other->control);
    if (height != 0) otherList.setRowHeight(height);
    otherList.setBackground(kListBackground);
    other->autoSize.Init(w, other->control, *other->queue);
  }
}

void FrameWindowManager::registerWindow() {
  runtime::Window& w = window();
  data::REGISTRARVENTANA(w.caption(), w.id());
  if (description_.audit)
    auditId_ = data::SEG_AUDITAR("", description_.procedure, w.caption(), Request);
  if (description_.keyboardNavigation) parts_->navigation.Init(w, description_.listArrows);
  parts_->highlight.initFrameSettings(w);
  parts_->highlight.SetOSK(0, 0);
}

Byte FrameWindowManager::failInit(Byte level) {
  endOpening();
  // The class library runs no Kill after a failed Init, so what this Init
  // did is undone here: otherwise the files would stay open and the
  // caller's procedure name would stay hidden under this one.
  if (FilesOpened) {
    closeFiles();
    FilesOpened = 0;
  }
  if (started_) {
    started_ = false;
    WindowManager::Kill();
  }
  if (procedurePushed_) {
    procedurePushed_ = false;
    classlib::AppErrors().SetProcedureName();
  }
  return level;
}

void FrameWindowManager::setUpListFormats() {
  classlib::ListFormatManager& formats = parts_->formats;
  formats.Init(data::Security.userId(), window(), description_.listControl, kListNumber,
               classlib::XLISTAS_FORMATOS, *queue_, description_.listLeadingFields, listFormatText_,
               kApplication, description_.procedure);
  formats.SetIniFile(kSettingsFile);
  browse_->attachFrame(formats, listFormatText_, description_.sortSheet);
  int listNumber = kListNumber;
  for (const auto& other : parts_->others) {
    other->formats.Init(data::Security.userId(), window(), other->control, ++listNumber,
                        classlib::XLISTAS_FORMATOS, *other->queue, other->leadingFields, other->formatText,
                        kApplication, description_.procedure);
    other->formats.SetIniFile(kSettingsFile);
    other->browse->attachFrame(other->formats, other->formatText, 0);
  }
}

void FrameWindowManager::colourRequiredEntries() {
  for (runtime::Control* control : window().controls()) {
    if (control->kind() == runtime::ControlKind::Entry && control->required())
      control->setBackground(kRequiredBackground);
  }
}

Byte FrameWindowManager::Kill() {
  if (!started_) return WindowManager::Kill();
  started_ = false;
  endOpening();
  std::unique_ptr<db::StatementGroup> statements = groupStatements();
  // The list's format is read from the window, which the class library's
  // Kill closes; so the format is stored first.
  if (isList()) {
    parts_->formats.Kill();
    parts_->autoSize.Kill();
    for (const auto& other : parts_->others) {
      other->formats.Kill();
      other->autoSize.Kill();
    }
  }
  if (Byte level = WindowManager::Kill()) return level;
  if (FilesOpened) {
    closeFiles();
    FilesOpened = 0;
  }
  data::DESREGISTRARVENTANA();
  // The caller receives cancelled for a window closed without a response,
  // and that is what the audit records.
  if (description_.audit)
    auditId_ =
        data::SEG_AUDITAR(auditId_, {}, {}, Response == 0 ? data::RequestCancelled : Response);
  finishGroup(statements);
  if (procedurePushed_) {
    procedurePushed_ = false;
    classlib::AppErrors().SetProcedureName();
  }
  return Benign;
}

Byte FrameWindowManager::TakeCompleted() {
  if (description_.isolationFirstOnCompletion) {
    FrameConnectionSettings::sendIsolationLevel();
    FrameConnectionSettings::sendLockTimeout();
  } else {
    FrameConnectionSettings::sendLockTimeout();
    FrameConnectionSettings::sendIsolationLevel();
  }
  return WindowManager::TakeCompleted();
}

void FrameWindowManager::SetAlerts() {
  window().alert(kCtrl1);
  window().alert(kCtrlI);
  WindowManager::SetAlerts();
}

Byte FrameWindowManager::TakeEvent() {
  if (isForm() && data::Security.TakeViewWindowEvent(viewOnly_, description_.closeControl, 0) != 0)
    return Notify;
  parts_->highlight.TakeEvent();
  if (description_.keyboardNavigation && parts_->navigation.TakeEvent() == 1) return Notify;
  if (isList() && parts_->autoSize.TakeEvent(event())) return Notify;
  if (isList())
    for (const auto& other : parts_->others)
      if (other->autoSize.TakeEvent(event())) return Notify;
  return WindowManager::TakeEvent();
}

Byte FrameWindowManager::TakeFieldEvent() {
  // A key alerted on the window, not on a control, concerns the window.
  const runtime::Event& e = event();
  if (e.code == EventCode::AlertKey && e.control == 0) return TakeWindowEvent();
  return WindowManager::TakeFieldEvent();
}

Byte FrameWindowManager::TakeWindowEvent() {
  const runtime::Event& e = event();
  const int key = e.code == EventCode::AlertKey ? e.key : 0;
  if (key == kCtrl1 || key == kCtrlI) showProcedureName();
  if (e.code == EventCode::GainFocus) focusGained();
  const Byte result = WindowManager::TakeWindowEvent();
  if (key == kCtrl2 || key == kCtrlD) data::L_DEBUG_CONFIG();
  if (key == kCtrlW || key == kCtrl3) {
    XVentanas_Capture(window(), description_.procedure);
    startControlMarker();
  }
  if (marker_.marker != 0 && key == kCtrlShiftRight) moveControlMarker(1);
  if (marker_.marker != 0 && key == kCtrlShiftLeft) moveControlMarker(-1);
  if (description_.report && (key == kCtrl4 || key == kCtrlR)) captureReport();
  return result;
}

void FrameWindowManager::showProcedureName() {
  const std::string text =
      "Procedimiento: " + std::string(description_.procedure) + " - Aplicación: KANTOVA";
  runtime::setClipboard(text);
  runtime::message(text + "|(copiado al portapapeles)", "Datos del procedimiento actual",
                   runtime::MessageIcon::Information);
}

void FrameWindowManager::focusGained() {
  // A window brought forward by another thread (518 posted to it) becomes
  // the current window; the runtime has no minimised windows to restore.
  // A late notice of the front (another window came forward since) leaves
  // the current window as it is.
  if (!runtime::Runtime::bringToFront(window().id())) return;
  data::GLO.VENTANAS_AB_ACTUAL = runtime::Threads::current();
  const runtime::Event refresh = runtime::Event::numbered(static_cast<int>(EventCode::Notify));
  if (const runtime::Long thread = data::GLO.VENTANAS_AB_THREAD.get(); thread != 0)
    runtime::Threads::post(thread, refresh);
  if (const runtime::Long thread = data::GLO.NAVEGACION_THREAD.get(); thread != 0)
    runtime::Threads::post(thread, refresh);
}

void FrameWindowManager::startControlMarker() {
  runtime::Window& w = window();
  // A marker left by an earlier Ctrl+W goes first, so that it is neither
  // left behind nor counted as one of the window's controls.
  if (marker_.marker != 0 && w.find(marker_.marker)) w.destroy(marker_.marker);
  marker_.marker = 0;
  w.alert(kCtrlShiftRight);
  w.alert(kCtrlShiftLeft);
  marker_.lastControl = w.lastControl();
  marker_.current = w.focus();
  marker_.marker = marker_.lastControl + 1;
  placeControlMarker();
}

void FrameWindowManager::moveControlMarker(int step) {
  marker_.current += step;
  placeControlMarker();
}

void FrameWindowManager::placeControlMarker() {
  runtime::Window& w = window();
  if (w.find(marker_.marker)) w.destroy(marker_.marker);
  if (marker_.current > marker_.lastControl) marker_.current = 1;
  if (marker_.current <= 0) marker_.current = marker_.lastControl;
  const runtime::Control* control = w.find(marker_.current);
  const std::string name(runtime::clip(control ? control->use() : std::string()));
  runtime::ControlDescription marker{
      .kind = runtime::ControlKind::String,
      .text = name,
      .at = {.x = control ? control->at().x : 0,
             .y = control ? control->at().y : 0,
             .width = kMarkerUnitsPerCharacter * characters(name),
             .height = kMarkerHeight},
      .background = kMarkerBackground,
      .number = marker_.marker,
  };
  w.create(marker);
  runtime::setClipboard(name);
  // A label takes no focus, so the control it names keeps it.
  if (control) w.select(marker_.current);
  w.display(marker_.marker);
}

void FrameWindowManager::captureReport() {
  ReportLayout* layout = openReportLayout();
  if (!layout) return;
  XReportes_Capture(description_.procedure, *layout);
  closeReportLayout(*layout);
}

void runFrameProcedure(FrameWindowManager& window) { data::GlobalResponse = window.Run(); }

}  // namespace kantova::frame
