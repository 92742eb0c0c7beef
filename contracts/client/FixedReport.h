#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/helpers/ReportLayout.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/report/PageModel.h"
#include "platform/classlib/report/ReportFiles.h"
#include "platform/classlib/report/ReportProgress.h"

namespace kantova::contracts {

/// The progress window of a report with a fixed layout, which the contract
/// printout and the charges report share: the printer ("&Impresora" opens the
/// printer dialog titled "Elegir Impresora"), the fixed-printer and preview
/// checks, the copies, the start and pause button and "Cancelar". As it
/// opens it reads the per-user preview and fixed-printer choices (and the
/// printer while that choice is ticked) and asks where the report goes (the
/// class library's target selector; leaving it ends the procedure with
/// nothing printed). It waits paused; the first timer event after the start
/// runs the report's record step once, which lays its pages out; the pages
/// are previewed when the preview is ticked (the preview's "Cancelar" prints
/// nothing) and go to the chosen target. At closing the choices are stored
/// per user, whether or not the report ran, and the printer current before
/// opening is current again.
///
/// A member gives its controls' extra bindings, its own per-user options and
/// its record step.
class FixedReport : public frame::FrameWindowManager {
public:
  struct Setup {
    const char* procedure;
    classlib::ReportProgress::Captions captions;
    /// The name the generators' files take in the export folder ("Contrato").
    const char* fileBase;
    /// The fixed text of the PDF document information.
    const char* title;
  };

  FixedReport(const frame::FrameDescription& frame, Setup setup);

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;
  Byte TakeWindowEvent() override;

  /// Where the report last went, for the tests: the files' base name and the
  /// target; empty before a report was written.
  const std::string& writtenBase() const { return writtenBase_; }

protected:
  /// Reads the member's own per-user options, before the window opens.
  virtual void readOptions() {}
  /// Binds the member's own controls.
  virtual void bindOptions(runtime::Window& window) {}
  /// Stores the member's own per-user options at closing.
  virtual void storeOptions() {}
  /// The record step: the report's pages.
  virtual std::vector<classlib::PageModel> recordStep() = 0;
  /// After the report's end steps (the export's question).
  virtual void afterEnd() {}
  /// The report's pages for a record that fills every band once: what the
  /// report customisation captures and applies to.
  virtual std::vector<classlib::PageModel> samplePages() const = 0;

  /// The report as the customisation sees it (Ctrl+4, Ctrl+R).
  frame::ReportLayout* openReportLayout() override;
  void closeReportLayout(frame::ReportLayout&) override { layout_.reset(); }

  bool storedFlag(const char* name) const;
  void storeFlag(const char* name, long long value) const;
  bool opened() const { return opened_; }

private:
  void runReport();

  Setup setup_;
  std::string printer_;
  std::string savedPrinter_;
  long long samePrinter_ = 0;
  long long showPreview_ = 0;
  long long copies_ = 1;
  long long progress_ = 0;
  std::string userString_;
  std::string percent_;
  bool opened_ = false;
  bool ran_ = false;
  classlib::ReportTarget target_ = classlib::ReportTarget::Printer;
  classlib::ReportProgress runState_;
  std::string writtenBase_;
  std::unique_ptr<frame::ReportLayout> layout_;
};

/// The layout of a report drawn from its pages: the report's text, its
/// paper in thousandths of an inch, and one control for each printed control
/// of the first page (a text named after its control, told apart by its
/// name and its position; an image; a frame), numbered in printing order.
/// A label ("String:…") carries its caption, any other text its name.
frame::ReportLayout pagesLayout(const std::string& text, const std::vector<classlib::PageModel>& pages);

/// Applies what an installation changed in the layout to pages drawn for
/// it: a hidden control is not printed and a label prints its new caption.
void applyLayout(const frame::ReportLayout& changed, const frame::ReportLayout& own,
                 std::vector<classlib::PageModel>& pages);

}  // namespace kantova::contracts
