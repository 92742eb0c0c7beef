#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kantova::frame {
struct ReportLayout;
}

namespace kantova::reports {

class BandLayout;

/// What a user's saved customisation of the report layout (Ctrl+4, Ctrl+R,
/// the rows marked to apply) changes in its controls: in the 50 columns,
/// hidden, moved or resized, and the captions of the headings and of the
/// total labels; in the page header and footer and the band's own texts
/// (the logo, the header text, the filter text, the band's title, the date
/// prompt, date, time and page number), hidden, and the date prompt's
/// caption. The printed run lays each band out and then applies these
/// changes over it, so what the user saved wins over the band's own
/// placement of the same control.
class SavedLayout {
public:
  /// Nothing saved: every band prints as it lays itself out.
  SavedLayout() = default;
  /// The changes that `applied` (the designed layout after the
  /// customisation) makes to `designed`, whose controls all count as shown.
  SavedLayout(const frame::ReportLayout& designed, const frame::ReportLayout& applied);

  /// Reads the customisation saved under a report procedure's registered
  /// name ("Reporte:Rpt") for its designed layout.
  static SavedLayout read(std::string_view procedure, const frame::ReportLayout& designed);

  /// The layout as customised, the report's own paper, margins, font and
  /// fixed controls with it; null when nothing was read.
  const frame::ReportLayout* layout() const { return layout_.get(); }

  /// Whether the customisation changes any column control.
  bool empty() const { return changes_.empty(); }

  /// Applies the changes to a band's layout.
  void applyTo(BandLayout& layout) const;

  /// Whether the customisation hides the control of that number.
  bool hides(long number) const;
  /// The caption the customisation gives the control, else `designed`.
  std::string caption(long number, std::string designed) const;

private:
  struct Change {
    bool hidden = false;
    std::optional<long> x;
    std::optional<long> y;
    std::optional<long> width;
    std::optional<long> height;
    std::optional<std::string> text;
  };
  std::map<long, Change> changes_;
  std::shared_ptr<const frame::ReportLayout> layout_;
};

}  // namespace kantova::reports
