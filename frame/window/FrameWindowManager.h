#pragma once

#include <memory>
#include <string>

#include "frame/window/FrameDescription.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/runtime/window/ControlStyle.h"

namespace kantova::runtime {
class Queue;
}
namespace kantova::data {
class ReadOnceScope;
class View;
struct FileDecl;
}
namespace kantova::classlib {
class ColumnAutoSize;
class ListFormatManager;
class WindowResizeClass;
}  // namespace kantova::classlib

namespace kantova::db {
class StatementGroup;
}
namespace kantova::frame {

class FocusHighlightClass;
class FrameBrowse;
class TabNavigationClass;
struct ReportLayout;

/// The window manager of every framed window procedure. It runs, around the
/// procedure's own code, the steps every window of the system shares, in a
/// fixed order: the procedure name on the error reporter, the translations,
/// the request protocol, the connection settings, the customisation, the two
/// "Ingreso" trace lines, required entries coloured, the developer keys, the
/// list and its saved formats, registration in the open-window list, the
/// audit entry, keyboard navigation and the focus highlight; and on exit the
/// reverse.
///
/// A procedure declares its FrameDescription and derives from this class
/// only for what is its own:
///
///     class PhoneTypes : public FrameWindowManager {
///     public:
///       PhoneTypes() : FrameWindowManager(kFrame) { attachList(browse_, queue_, view()); }
///     protected:
///       void setupList() override;  // sort orders, locators, list fields
///     private:
///       runtime::Queue queue_{...};
///       FrameBrowse browse_;
///     };
///     void Tab_Tel_Tipos_Elegir() { PhoneTypes window; runFrameProcedure(window); }
///
/// A member that adds steps overrides an operation and calls this class's.
/// Alert keys pressed on the window (not on a control) reach
/// TakeWindowEvent, as window events do.
class FrameWindowManager : public classlib::WindowManager {
 public:
  using Byte = runtime::Byte;
  using Long = runtime::Long;

  /// The developer-key marker: the window's last control when it was made,
  /// the control it names and its own control number (0: no marker).
  struct ControlMarker {
    Long lastControl = 0;
    Long current = 0;
    Long marker = 0;
  };

  /// Colours the frame gives the window.
  static constexpr runtime::Rgb kRequiredBackground{233, 255, 233};
  static constexpr runtime::Rgb kListBackground{240, 240, 240};
  static constexpr runtime::Rgb kMarkerBackground{255, 255, 0};
  /// The list row height unless "Browse_Alto_Fila" gives another.
  static constexpr int kListRowHeight = 10;
  /// The first control passed to the customisation on thread 1, whose frame
  /// controls have negative numbers.
  static constexpr Long kMainThreadFirstControl = -1000;

  explicit FrameWindowManager(const FrameDescription& description);
  ~FrameWindowManager() override;

  /// List windows: the browse, its queue and the view it reads, attached
  /// before Run. The frame initialises the browse in Init; the queue keeps
  /// each row's place in the view in a field named "ViewPosition".
  void attachList(FrameBrowse& browse, runtime::Queue& queue, data::View& view);
  /// List windows with more than one list: a further list over `file`,
  /// attached after attachList and before Run. The frame treats it as it
  /// treats the first: it initialises the browse in Init, gives the list its
  /// row height, colour and column auto-size and its own saved list formats
  /// (list number 2, 3... in the order attached), and releases them at Kill.
  /// Its sort orders and fields are added in setupList like the first's.
  void attachOtherList(FrameBrowse& browse, runtime::Queue& queue, data::View& view, const data::FileDecl& file,
                       int listControl, int leadingFields);

  Byte Init() override;
  Byte Kill() override;
  Byte TakeCompleted() override;
  void SetAlerts() override;
  void Reset(bool force = false) override;
  Byte TakeEvent() override;
  Byte TakeWindowEvent() override;
  Byte TakeFieldEvent() override;

  const FrameDescription& description() const { return description_; }
  /// The audit id SEG:AUDITAR returned at entry; blank before it.
  const std::string& auditId() const { return auditId_; }
  /// Record forms: whether the form was opened view-only.
  Byte viewOnly() const { return viewOnly_; }
  const ControlMarker& controlMarker() const { return marker_; }

  TabNavigationClass& tabNavigation();
  FocusHighlightClass& focusHighlight();
  classlib::ListFormatManager& listFormats();
  classlib::ColumnAutoSize& columnAutoSize();
  classlib::WindowResizeClass& resizer();

 protected:
  /// The class library's Init (the request copied, both request globals
  /// cleared). A member whose opening may fail before anything is set up
  /// overrides it and calls this first.
  virtual Byte parentInit();
  /// Opens the primary file through its relation manager; 0 on success.
  virtual Byte openFiles();
  /// Closes what openFiles opened.
  virtual void closeFiles();
  /// List windows: adds the sort orders, each with its locator, range and
  /// filter, then the list fields, once the window is open.
  virtual void setupList() {}
  /// Report procedures: the report layout Ctrl+4 and Ctrl+R capture, opened
  /// for the moment; null when there is none.
  virtual ReportLayout* openReportLayout() { return nullptr; }
  virtual void closeReportLayout(ReportLayout& layout) {}

 private:
  struct Parts;
  struct OtherList;

  bool isList() const { return description_.kind == FrameKind::List && browse_ != nullptr; }
  bool isForm() const { return description_.kind == FrameKind::Form; }
  // Init's steps in their order: the request and the procedure name; the
  // translator, toolbar and buttons; the files, connection settings and the
  // list or record; the window with its customisation, trace lines, keys and
  // list orders; resizer, list formats and list look; registration, audit
  // and the helpers.
  Byte startRequest();
  void addComponents();
  Byte openData();
  void openWindow();
  void setUpWindowClasses();
  void registerWindow();
  /// Ends the opening's statement group and its reads' memory.
  void endOpening();
  /// Undoes what a failing Init did and answers `level`.
  Byte failInit(Byte level);
  void colourRequiredEntries();
  void setUpListFormats();
  void showProcedureName();
  void startControlMarker();
  void moveControlMarker(int step);
  void placeControlMarker();
  void captureReport();
  void focusGained();

  const FrameDescription& description_;
  std::unique_ptr<Parts> parts_;
  /// The statement group of the opening, from Init to the first Reset.
  std::unique_ptr<db::StatementGroup> opening_;
  /// The opening's reads, each made once, over the same stretch.
  std::unique_ptr<data::ReadOnceScope> openingReads_;
  FrameBrowse* browse_ = nullptr;
  runtime::Queue* queue_ = nullptr;
  data::View* view_ = nullptr;
  std::string auditId_;
  std::string listFormatText_;
  ControlMarker marker_;
  Byte viewOnly_ = 0;
  bool procedurePushed_ = false;
  bool started_ = false;
};

/// The main body of a window procedure: runs the window and leaves its
/// response in GlobalResponse.
void runFrameProcedure(FrameWindowManager& window);

}  // namespace kantova::frame
