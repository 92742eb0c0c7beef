#include "platform/desktop/FormLayout.h"

#include <algorithm>
#include <optional>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/runtime/values/Picture.h"

namespace kantova::desktop {

using runtime::ControlKind;
using runtime::ControlSnapshot;

namespace {

// What a control is to the form's lines.
enum class FormRole {
  Prompt,  ///< Names what follows it.
  Field,   ///< Takes a value on one line: entries, spins, combos.
  Memo,    ///< A text of several lines.
  Small,   ///< A button without a caption: a picker's or a calendar's.
  Shown,   ///< A text the window shows: a caption or a value's description.
  Check,
  Choice,  ///< An option group.
  Button,  ///< A button with a caption.
  Boxed,   ///< A group or a panel: a block that may stand in a column.
  Wide,    ///< Lists, sheets, pictures: a block across the whole container.
};

// The gap between the columns of a form, in pixels.
constexpr int kColumnGap = 18;
// The spacing a form's lines keep, in pixels.
constexpr int kLineSpacing = 6;
// An entry this many characters wide or less keeps its own width; a wider
// one takes the room its line leaves.
constexpr int kShortEntry = 16;
// An option group with no more choices than this, whose captions together
// are no longer than kAcrossLetters, lays them out across.
constexpr int kAcrossChoices = 6;
constexpr int kAcrossLetters = 72;
// A caption no longer than this names the field after it.
constexpr int kPromptLetters = 24;
// Choices of a longer option group go down in columns of this many.
constexpr int kChoicesPerColumn = 8;

QString plainCaption(const ControlSnapshot& control) {
  QString caption = QString::fromStdString(control.text);
  caption.remove('&');
  return caption.trimmed();
}

FormRole roleOf(const ControlSnapshot& control) {
  switch (control.kind) {
    case ControlKind::Prompt: return FormRole::Prompt;
    case ControlKind::Entry:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropList:
    case ControlKind::DropCombo: return FormRole::Field;
    case ControlKind::Text:
    case ControlKind::RichText: return FormRole::Memo;
    case ControlKind::Button:
      return plainCaption(control).isEmpty() ? FormRole::Small : FormRole::Button;
    case ControlKind::String:
    case ControlKind::SString: return FormRole::Shown;
    case ControlKind::Check: return FormRole::Check;
    case ControlKind::Option: return FormRole::Choice;
    case ControlKind::Group:
    case ControlKind::Panel: return FormRole::Boxed;
    default: return FormRole::Wide;
  }
}

// The characters an entry's picture shows, or 0 without a picture.
int pictureWidth(const ControlSnapshot& control) {
  auto picture = runtime::Picture::parse(control.picture);
  return picture ? picture->width() : 0;
}

bool isDate(const ControlSnapshot& control) {
  auto picture = runtime::Picture::parse(control.picture);
  return picture && (picture->kind() == runtime::Picture::Kind::Date ||
                     picture->kind() == runtime::Picture::Kind::Time);
}

struct FormField {
  QWidget* widget = nullptr;
  int stretch = 0;
  bool pushedRight = false;  ///< Kept to the right edge: the room left goes before it.
};

// One line of a form: an optional check box that switches it, an optional
// prompt, and the fields, buttons and texts that follow; or a block alone.
struct FormLine {
  QWidget* lead = nullptr;
  bool leadCaptioned = false;
  bool loose = false;  ///< A check without a caption: its line takes further prompts.
  QWidget* prompt = nullptr;
  std::vector<FormField> fields;
  bool described = false;  ///< A field's description closed the line.
  bool buttons = false;    ///< A row of captioned buttons.
  QWidget* block = nullptr;
  bool across = false;     ///< A block across the whole container.
  bool tall = false;       ///< Takes the height the container has left.
  bool tallSheet = false;  ///< A sheet tall for being a sheet, not for its anchors.
  bool low = false;        ///< Kept to the bottom edge.
  bool topPrompt = false;  ///< The prompt of a memo stands at its top.

  /// Where in `fields` a button beside the last entry goes.
  std::size_t besideEntry = static_cast<std::size_t>(-1);

  bool empty() const { return !lead && !prompt && fields.empty() && !block; }
  bool hasField() const { return !fields.empty(); }
};

// How wide an entry of `chars` characters is drawn.
int entryWidth(const QWidget* widget, int chars) {
  QFontMetrics metrics(widget->font());
  return metrics.horizontalAdvance(QLatin1Char('0')) * chars + 14;
}

// Sizes a field by what it shows and says how much of its line's room it takes.
int fieldStretch(const FormItem& item, bool beforeSmall) {
  const ControlSnapshot& control = *item.control;
  QWidget* widget = item.widget;
  if (control.anchors)
    return control.anchors->left && control.anchors->right ? 1 : 0;
  if (control.at.width > 0)
    return 0;
  switch (control.kind) {
    case ControlKind::Entry:
    case ControlKind::Spin: {
      int chars = pictureWidth(control);
      if (chars == 0)
        chars = control.kind == ControlKind::Spin ? 8 : 24;
      if (isDate(control) || beforeSmall || chars <= kShortEntry ||
          control.kind == ControlKind::Spin) {
        widget->setFixedWidth(entryWidth(widget, std::clamp(chars, 3, 20)));
        return 0;
      }
      widget->setMinimumWidth(entryWidth(widget, std::min(chars, 26)));
      return 1;
    }
    case ControlKind::Text:
    case ControlKind::RichText: return 1;
    default: return 1;
  }
}

// A button without a caption beside an entry: as small as its icon, "…"
// without one, and its tip says what it opens when the description says
// nothing.
void makeSmall(const FormItem& item, const QString& named) {
  auto* button = qobject_cast<QPushButton*>(item.widget);
  if (!button)
    return;
  if (button->icon().isNull())
    button->setText(QStringLiteral("…"));
  const int side = QFontMetrics(button->font()).height() + 10;
  button->setFixedWidth(side);
  // A caption the procedure gives it later takes the width it needs.
  button->setProperty("kantovaSmall", true);
  if (!item.control->tip.empty())
    return;
  QString tip;
  QString icon = QString::fromStdString(item.control->icon).toLower();
  if (icon.startsWith(QLatin1String("calend")))
    tip = QStringLiteral("Calendario");
  else if (!named.isEmpty())
    tip = QStringLiteral("Elegir ") + named;
  if (!tip.isEmpty())
    button->setProperty("kantovaTip", tip);
}

// A description a code brings: one line, taking the room its line leaves.
void makeShown(QWidget* widget) {
  widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  widget->setMinimumWidth(QFontMetrics(widget->font()).averageCharWidth() * 14);
}

// The name a prompt gives, without its colon, for a picker button's tip.
QString promptName(const FormLine& line) {
  auto* label = qobject_cast<QLabel*>(line.prompt);
  if (!label)
    return {};
  QString name = label->text();
  name.remove('&');
  name = name.trimmed();
  while (name.endsWith(':') || name.endsWith('.'))
    name.chop(1);
  return name.trimmed();
}

QSize hintOf(QWidget* widget) {
  QSize hint = widget->sizeHint().expandedTo(widget->minimumSize());
  if (widget->maximumWidth() < hint.width())
    hint.setWidth(widget->maximumWidth());
  return hint;
}

class FormBuilder {
public:
  FormBuilder(const std::vector<FormItem>& items, QSize bound) : items_(items), bound_(bound) {}

  std::vector<FormLine> lines() {
    for (std::size_t i = 0; i < items_.size(); ++i)
      add(i);
    close();
    return std::move(lines_);
  }

private:
  const FormItem* next(std::size_t i) const {
    return i + 1 < items_.size() ? &items_[i + 1] : nullptr;
  }

  void close() {
    if (line_.buttons)
      wrapButtons();
    if (!line_.empty())
      lines_.push_back(std::move(line_));
    line_ = FormLine{};
  }

  // A row of buttons wider than the container's room goes on as many lines
  // as it needs, so that every button shows whole inside the window, also
  // beside the scroll bar of a tab that scrolls.
  void wrapButtons() {
    const int room = bound_.width() - 2 * line_.fields.front().widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int used = 0;
    std::vector<FormField> row;
    for (auto& field : line_.fields) {
      const int wide = hintOf(field.widget).width() + 4;
      if (!row.empty() && used + wide > room) {
        FormLine full = line_;
        full.fields = std::move(row);
        lines_.push_back(std::move(full));
        row.clear();
        used = 0;
      }
      row.push_back(field);
      used += wide;
    }
    line_.fields = std::move(row);
  }

  void field(const FormItem& item, int stretch) {
    const auto& anchors = item.control->anchors;
    bool right = anchors && anchors->right && !anchors->left;
    line_.fields.push_back({item.widget, stretch, right});
    note(item);
  }

  void note(const FormItem& item) {
    const auto& anchors = item.control->anchors;
    if (anchors && anchors->top && anchors->bottom)
      line_.tall = true;
    if (anchors && anchors->bottom && !anchors->top)
      line_.low = true;
  }

  void block(const FormItem& item, bool across) {
    close();
    line_.block = item.widget;
    line_.across = across;
    const auto& anchors = item.control->anchors;
    ControlKind kind = item.control->kind;
    line_.tall = anchors ? anchors->top && anchors->bottom
                         : kind == ControlKind::List || kind == ControlKind::Sheet;
    line_.tallSheet = !anchors && kind == ControlKind::Sheet;
    line_.low = anchors && anchors->bottom && !anchors->top;
    close();
  }

  void add(std::size_t i) {
    const FormItem& item = items_[i];
    const ControlSnapshot& control = *item.control;
    const FormRole role = roleOf(control);
    const FormItem* after = next(i);
    const FormRole afterRole = after ? roleOf(*after->control) : FormRole::Wide;
    const bool open = !line_.empty() && !line_.block;
    switch (role) {
      case FormRole::Prompt:
        if (open && line_.loose) {
          if (!line_.prompt && !line_.hasField())
            line_.prompt = item.widget;
          else
            line_.fields.push_back({item.widget, 0, false});
          note(item);
          return;
        }
        close();
        line_.prompt = item.widget;
        note(item);
        return;
      case FormRole::Field:
        if (!(open && !line_.buttons && (line_.loose || !line_.described)))
          close();
        field(item, fieldStretch(item, after && afterRole == FormRole::Small));
        line_.besideEntry = line_.fields.size();
        return;
      case FormRole::Memo:
        if (open && line_.prompt && !line_.hasField()) {
          line_.topPrompt = true;
          line_.tall = true;
          item.widget->setMinimumHeight(QFontMetrics(item.widget->font()).height() * 4);
          field(item, 1);
          return;
        }
        block(item, true);
        return;
      case FormRole::Small: {
        if (!open || line_.buttons)
          close();
        makeSmall(item, promptName(line_));
        // A picker's button stands beside the entry it fills, before the
        // description the entry brings.
        if (line_.besideEntry < line_.fields.size()) {
          line_.fields.insert(line_.fields.begin() + static_cast<std::ptrdiff_t>(line_.besideEntry++),
                              {item.widget, 0, false});
          note(item);
          return;
        }
        field(item, 0);
        line_.besideEntry = line_.fields.size();
        return;
      }
      case FormRole::Shown: {
        const bool valueShown = control.text.empty();
        if (open && !line_.buttons && (line_.hasField() || line_.prompt) && valueShown) {
          makeShown(item.widget);
          field(item, 1);
          line_.described = true;
          return;
        }
        if (open && line_.lead && !line_.buttons && afterRole != FormRole::Check) {
          field(item, 0);
          return;
        }
        close();
        const bool names = afterRole == FormRole::Field || afterRole == FormRole::Choice ||
                           afterRole == FormRole::Memo;
        // A short caption names the field after it; a longer text is a
        // note of its own.
        const QString caption = plainCaption(control);
        if (names && !valueShown && (caption.endsWith(':') || caption.size() <= kPromptLetters))
          line_.prompt = item.widget;
        else
          line_.fields.push_back({item.widget, 0, false});
        note(item);
        return;
      }
      case FormRole::Check: {
        close();
        line_.lead = item.widget;
        line_.leadCaptioned = !plainCaption(control).isEmpty();
        line_.loose = !line_.leadCaptioned;
        note(item);
        // A captioned check followed by a prompt stands alone: the prompt
        // names a line of its own.
        if (line_.leadCaptioned && afterRole != FormRole::Field && afterRole != FormRole::Choice &&
            afterRole != FormRole::Small && afterRole != FormRole::Button)
          close();
        return;
      }
      case FormRole::Choice:
        if (open && !line_.buttons && (line_.prompt || line_.lead) && !line_.described) {
          field(item, 0);
          return;
        }
        block(item, false);
        return;
      case FormRole::Button:
        // A captioned button after an entry that stands alone on its line
        // (a search text and its "Buscar") goes beside it.
        if (open && (line_.buttons || line_.lead || loneEntry())) {
          field(item, 0);
          return;
        }
        close();
        line_.buttons = true;
        field(item, 0);
        return;
      // A group whose controls sit where described is a picture of its
      // own: it stands on its line, never in a column beside fields.
      case FormRole::Boxed:
        block(item, item.widget->property("kantovaPlaced").toBool() ||
                        hintOf(item.widget).width() > bound_.width() / 2);
        return;
      case FormRole::Wide: block(item, true); return;
    }
  }

  bool loneEntry() const {
    return !line_.prompt && !line_.lead && !line_.described && line_.fields.size() == 1 &&
           qobject_cast<QLineEdit*>(line_.fields.front().widget) != nullptr;
  }

  const std::vector<FormItem>& items_;
  QSize bound_;
  std::vector<FormLine> lines_;
  FormLine line_;
};

struct LineSize {
  int lead = 0;
  int prompt = 0;
  int fields = 0;
  int height = 0;
};

LineSize measure(const FormLine& line) {
  LineSize size;
  if (line.block) {
    QSize hint = hintOf(line.block);
    size.fields = hint.width();
    size.height = hint.height();
    return size;
  }
  if (line.lead) {
    QSize hint = hintOf(line.lead);
    size.lead = hint.width();
    size.height = hint.height();
  }
  if (line.prompt) {
    // A prompt with nothing after it is a note across its column.
    QSize hint = hintOf(line.prompt);
    (line.fields.empty() ? size.fields : size.prompt) = hint.width();
    size.height = std::max(size.height, hint.height());
  }
  for (const auto& field : line.fields) {
    QSize hint = hintOf(field.widget);
    size.fields += hint.width() + 4;
    size.height = std::max(size.height, hint.height());
  }
  return size;
}

QHBoxLayout* fieldRow(const FormLine& line) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  bool grows = false;
  for (const auto& field : line.fields) {
    // Kept to the right: the room left goes before it, unless a field
    // before it already takes that room.
    if (field.pushedRight && !grows)
      row->addStretch(1), grows = true;
    row->addWidget(field.widget, field.stretch);
    grows = grows || field.stretch > 0;
  }
  // What no field takes stays at the line's end, also when the field that
  // would take it is hidden.
  row->addStretch(grows ? 0 : 1);
  return row;
}

// Where each of `columns` columns starts when lines of these heights go into
// them in order, each column about an equal share of the height.
std::vector<int> splitByHeight(const std::vector<int>& heights, int columns) {
  int height = 0;
  for (int h : heights)
    height += h;
  std::vector<int> first(1, 0);
  const int share = (height + columns - 1) / columns;
  int filled = 0;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const int h = heights[i];
    if (static_cast<int>(first.size()) < columns && i > static_cast<std::size_t>(first.back()) &&
        filled + h / 2 > share * static_cast<int>(first.size()))
      first.push_back(static_cast<int>(i));
    filled += h;
  }
  return first;
}

// How wide a column of lines of these sizes is, its checks, prompts and
// fields aligned.
int columnWidth(const std::vector<LineSize>& sizes, int from, int end) {
  LineSize w;
  for (int i = from; i < end; ++i) {
    w.lead = std::max(w.lead, sizes[i].lead);
    w.prompt = std::max(w.prompt, sizes[i].prompt);
    w.fields = std::max(w.fields, sizes[i].fields);
  }
  return w.lead + w.prompt + w.fields + 12;
}

// Puts a run of lines into a grid of one to three columns, each with its
// checks, prompts and fields aligned.
QGridLayout* gridOf(const std::vector<const FormLine*>& run, QSize bound, int runsHeight, bool& tall) {
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(kLineSpacing);
  grid->setHorizontalSpacing(6);
  std::vector<LineSize> sizes;
  int height = 0;
  for (const FormLine* line : run) {
    sizes.push_back(measure(*line));
    height += sizes.back().height + kLineSpacing;
  }
  // Several runs of lines share the height their container leaves them.
  if (runsHeight > height)
    bound.setHeight(static_cast<int>(static_cast<long long>(bound.height()) * height / runsHeight));
  // Lines go into columns in order, each column about an equal share of
  // the height; more columns only while they fit the width side by side.
  std::vector<int> heights;
  for (const LineSize& size : sizes)
    heights.push_back(size.height + kLineSpacing);
  auto widthOf = [&](const std::vector<int>& first) {
    int total = 0;
    for (std::size_t c = 0; c < first.size(); ++c) {
      const int end = c + 1 < first.size() ? first[c + 1] : static_cast<int>(run.size());
      total += columnWidth(sizes, first[c], end) + (c > 0 ? kColumnGap : 0);
    }
    return total;
  };
  std::vector<int> first(1, 0);
  for (int columns = 2; columns <= 3 && columns <= static_cast<int>(run.size()) &&
                        height / (columns - 1) > bound.height();
       ++columns) {
    std::vector<int> tried = splitByHeight(heights, columns);
    if (widthOf(tried) > bound.width())
      break;
    first = std::move(tried);
  }
  const int columns = static_cast<int>(first.size());
  int column = 0;
  int row = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const FormLine& line = *run[i];
    if (column + 1 < columns && static_cast<int>(i) == first[column + 1]) {
      ++column;
      row = 0;
    }
    const int base = column * 4;
    if (line.block) {
      grid->addWidget(line.block, row, base, 1, 3);
    } else {
      int at = base;
      if (line.lead) {
        const bool spans = line.leadCaptioned && !line.prompt;
        const int span = line.fields.empty() && !line.prompt ? 3 : spans ? 2 : 1;
        grid->addWidget(line.lead, row, base, 1, span);
        at = base + span;
      }
      if (line.prompt) {
        const int from = line.lead ? base + 1 : base;
        grid->addWidget(line.prompt, row, line.fields.empty() ? from : base + 1, 1,
                        line.fields.empty() ? base + 3 - from : 1,
                        Qt::AlignLeft | (line.topPrompt ? Qt::AlignTop : Qt::AlignVCenter));
        at = base + 2;
      }
      if (!line.fields.empty())
        grid->addLayout(fieldRow(line), row, at, 1, base + 3 - at);
    }
    if (line.tall) {
      grid->setRowStretch(row, 1);
      tall = true;
    }
    ++row;
  }
  for (int c = 0; c < columns; ++c) {
    grid->setColumnStretch(c * 4 + 2, 1);
    if (c + 1 < columns)
      grid->setColumnMinimumWidth(c * 4 + 3, kColumnGap);
  }
  return grid;
}

// The choices of an option group: across when they are few and short,
// else down, in columns when there are many.
void layOutChoices(QWidget* container, const std::vector<FormItem>& items) {
  int letters = 0;
  for (const auto& item : items)
    letters += plainCaption(*item.control).size();
  auto* group = qobject_cast<QGroupBox*>(container);
  if (static_cast<int>(items.size()) <= kAcrossChoices && letters <= kAcrossLetters) {
    auto* row = new QHBoxLayout(container);
    if (group && group->title().isEmpty()) {
      group->setFlat(true);
      row->setContentsMargins(2, 0, 2, 0);
    }
    for (const auto& item : items)
      row->addWidget(item.widget);
    row->addStretch(1);
    return;
  }
  auto* grid = new QGridLayout(container);
  const int perColumn =
      std::max(kChoicesPerColumn, (static_cast<int>(items.size()) + 2) / 3);
  for (std::size_t i = 0; i < items.size(); ++i)
    grid->addWidget(items[i].widget, static_cast<int>(i) % perColumn,
                    static_cast<int>(i) / perColumn);
  grid->setRowStretch(perColumn, 1);
}

// A tool bar (mostly buttons without captions, no prompts) or a bar of
// panels: its controls go across, on as many rows as the width needs.
bool isBar(const std::vector<FormItem>& items) {
  int small = 0;
  int panels = 0;
  for (const auto& item : items) {
    const FormRole role = roleOf(*item.control);
    if (role == FormRole::Prompt || role == FormRole::Memo || role == FormRole::Wide)
      return false;
    small += role == FormRole::Small;
    panels += item.control->kind == ControlKind::Panel;
  }
  const int count = static_cast<int>(items.size());
  return count >= 2 && (panels == count || (count >= 5 && 2 * small >= count));
}

// Rows of tools in the room its container keeps (as many rows as its
// height holds, one at least); the tools the rows have no room for wait in
// a hidden holder, and "»" at the last row's end shows them in a popup
// below it, from which they go back when it closes.
class ToolStrip : public QWidget {
 public:
  explicit ToolStrip(QWidget* parent) : QWidget(parent) {
    spill_ = new QWidget(this);
    spill_->hide();
    more_ = new QToolButton(this);
    more_->setText(QStringLiteral("»"));
    more_->setAutoRaise(true);
    more_->setToolTip(QStringLiteral("Más herramientas"));
    more_->hide();
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setFrameShape(QFrame::StyledPanel);
    popup_->installEventFilter(this);
    connect(more_, &QToolButton::clicked, this, [this] { showMore(); });
  }

  void add(QWidget* tool) {
    tools_.push_back(tool);
    moveTo(tool, this);
    arrange();
  }

  QSize sizeHint() const override {
    int width = 0;
    int height = 0;
    for (QWidget* tool : tools_) {
      width += tool->sizeHint().width() + 2;
      height = std::max(height, tool->sizeHint().height());
    }
    return {width, height};
  }
  QSize minimumSizeHint() const override { return {more_->sizeHint().width(), 0}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    arrange();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == popup_ && event->type() == QEvent::Hide)
      QTimer::singleShot(0, this, [this] { arrange(); });
    return QWidget::eventFilter(watched, event);
  }

 private:
  void arrange() {
    if (popup_->isVisible()) return;
    const int room = width();
    const int end = room - more_->sizeHint().width() - 2;
    int tall = 0;
    for (QWidget* tool : tools_) tall = std::max(tall, tool->sizeHint().height());
    const int rows = std::max(1, height() / std::max(tall + 2, 1));
    const int rowHeight = rows == 1 ? height() : height() / rows;
    int row = 0;
    int x = 0;
    bool spilled = false;
    for (std::size_t i = 0; i < tools_.size(); ++i) {
      QWidget* tool = tools_[i];
      const QSize hint = tool->sizeHint();
      const bool last = i + 1 == tools_.size();
      // A tool that does not fit goes on the next row while there is one;
      // the last row keeps room for "»" unless its tool is the last one.
      if (!spilled && x > 0 && x + hint.width() > (row + 1 < rows ? room : last ? room : end) && row + 1 < rows) {
        ++row;
        x = 0;
      }
      if (!spilled && x + hint.width() <= (row + 1 < rows || last ? room : end)) {
        moveTo(tool, this);
        tool->setGeometry(x, row * rowHeight + std::max(0, (rowHeight - hint.height()) / 2), hint.width(),
                          std::min(hint.height(), std::max(rowHeight, 1)));
        x += hint.width() + 2;
      } else {
        spilled = true;
        moveTo(tool, spill_);
      }
    }
    more_->setVisible(spilled);
    if (spilled)
      more_->setGeometry(room - more_->sizeHint().width(), row * rowHeight, more_->sizeHint().width(), rowHeight);
  }

  void showMore() {
    // The popup stays whole inside the work area the window stands in (else
    // its screen): the tools go on as many rows as its width needs, and it
    // opens below "»", or above it where the area ends.
    QRect room = screen()->availableGeometry();
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
      if (auto* area = qobject_cast<QMdiArea*>(up)) {
        room = QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        break;
      }
    delete popup_->layout();
    auto* rows = new QVBoxLayout(popup_);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(2);
    QHBoxLayout* row = nullptr;
    int used = 0;
    const int across = room.width() - 8 - 2 * popup_->frameWidth();
    for (QWidget* tool : tools_) {
      if (tool->parentWidget() != spill_ && tool->parentWidget() != popup_) continue;
      const int wide = tool->sizeHint().width();
      if (!row || (used > 0 && used + 2 + wide > across)) {
        row = new QHBoxLayout;
        row->setSpacing(2);
        rows->addLayout(row);
        used = 0;
      }
      moveTo(tool, popup_);
      row->addWidget(tool);
      used += (used > 0 ? 2 : 0) + wide;
    }
    for (int i = 0; i < rows->count(); ++i)
      static_cast<QHBoxLayout*>(rows->itemAt(i)->layout())->addStretch(1);
    popup_->adjustSize();
    const QSize size = popup_->size().boundedTo(room.size());
    popup_->resize(size);
    QPoint at = more_->mapToGlobal(QPoint(more_->width() - size.width(), more_->height()));
    if (at.y() + size.height() > room.bottom() + 1)
      at.setY(more_->mapToGlobal(QPoint(0, 0)).y() - size.height());
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    popup_->move(at);
    popup_->show();
  }
  // A widget given another parent hides; it keeps whether the window shows it.
  static void moveTo(QWidget* tool, QWidget* parent) {
    if (tool->parentWidget() == parent) return;
    const bool hidden = tool->isHidden();
    tool->setParent(parent);
    tool->setHidden(hidden);
  }

  std::vector<QWidget*> tools_;
  QWidget* spill_ = nullptr;
  QToolButton* more_ = nullptr;
  QFrame* popup_ = nullptr;
};

// A bar in a container that keeps the size its description gives: one row
// of tools, as small as they draw, and those the row cannot hold open from
// the row's end.
void layOutToolBar(QWidget* container, const std::vector<FormItem>& items) {
  auto* row = new QHBoxLayout(container);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // A group without a caption around a tool bar draws no frame and keeps
  // no room for one: the strip is the bar's.
  if (auto* group = qobject_cast<QGroupBox*>(container); group && group->title().isEmpty()) {
    group->setFlat(true);
    group->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
  }
  auto* tools = new ToolStrip(container);
  tools->setObjectName(QStringLiteral("kantovaToolBar"));
  const int side = QFontMetrics(container->font()).height() + 8;
  for (const auto& item : items) {
    if (roleOf(*item.control) == FormRole::Small) {
      makeSmall(item, {});
      if (auto* button = qobject_cast<QPushButton*>(item.widget)) {
        button->setFlat(true);
        button->setFixedHeight(side);
      }
    }
    // An option group of the bar (the alignments) is as bare as the bar.
    if (auto* inner = qobject_cast<QGroupBox*>(item.widget); inner && inner->title().isEmpty()) {
      inner->setFlat(true);
      inner->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    }
    tools->add(item.widget);
  }
  row->addWidget(tools, 1);
}

void layOutBar(QWidget* container, const std::vector<FormItem>& items, QSize bound) {
  // Each row of its own, as wide as its tools: a grid would give a tool the
  // width of the widest one in its column on the other rows, and the rows
  // would grow past the room they were counted in.
  auto* rows = new QVBoxLayout(container);
  rows->setSpacing(2);
  QHBoxLayout* row = nullptr;
  int used = 0;
  for (const auto& item : items) {
    if (roleOf(*item.control) == FormRole::Small)
      makeSmall(item, {});
    const int width = hintOf(item.widget).width() + 4;
    if (!row || (used > 0 && used + width > bound.width())) {
      if (row) row->addStretch(1);
      row = new QHBoxLayout;
      row->setSpacing(4);
      rows->addLayout(row);
      used = 0;
    }
    row->addWidget(item.widget);
    used += width;
  }
  if (row) row->addStretch(1);
}

// Stacks a sequence of a form's lines in one column: the lines between the
// blocks across go into grids (in columns of their own when taller than
// `bound`), each block across on its own.
void stack(QVBoxLayout* column, const std::vector<const FormLine*>& lines, QSize bound) {
  column->setSpacing(kLineSpacing);
  // The lines in columns share the height the blocks across leave.
  int across = 0;
  for (const FormLine* line : lines)
    if (line->block && line->across)
      across += hintOf(line->block).height() + kLineSpacing;
  const QSize within(bound.width(), std::max(bound.height() / 6, bound.height() - across));
  int runsHeight = 0;
  for (const FormLine* line : lines)
    if (!(line->block && line->across))
      runsHeight += measure(*line).height + kLineSpacing;
  bool grown = false;
  std::vector<const FormLine*> run;
  auto flush = [&] {
    if (run.empty())
      return;
    bool tall = false;
    QGridLayout* grid = gridOf(run, within, runsHeight, tall);
    column->addLayout(grid, tall ? 1 : 0);
    grown = grown || tall;
    run.clear();
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const FormLine& line = *lines[i];
    if (line.low && !grown) {
      flush();
      column->addStretch(1);
      grown = true;
    }
    if (line.block && line.across) {
      flush();
      if (line.tall) grown = true;
      // A small tool group after a block stands at the block's right, at
      // its top, as a window's own tools do.
      const FormLine* after = i + 1 < lines.size() ? lines[i + 1] : nullptr;
      if (after && after->block && !after->across && !after->low &&
          after->block->property("kantovaTools").toBool()) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(line.block, 1);
        row->addWidget(after->block, 0, Qt::AlignTop);
        column->addLayout(row, line.tall ? 1 : 0);
        ++i;
        continue;
      }
      column->addWidget(line.block, line.tall ? 1 : 0);
      continue;
    }
    run.push_back(&line);
  }
  flush();
  if (!grown)
    column->addStretch(1);
}

// Where each column starts when a container's lines, its blocks across
// among them, stand in columns side by side: only when one column of them
// is taller than `bound`, in as few columns (two or three) as let each one
// fit that height, and never wider than `bound` holds. One column otherwise.
std::vector<int> crowdedColumns(const std::vector<const FormLine*>& lines, QSize bound) {
  std::vector<LineSize> sizes;
  std::vector<int> heights;
  int height = 0;
  for (const FormLine* line : lines) {
    sizes.push_back(measure(*line));
    heights.push_back(sizes.back().height + kLineSpacing);
    height += heights.back();
  }
  std::vector<int> chosen(1, 0);
  const int count = static_cast<int>(lines.size());
  if (height <= bound.height())
    return chosen;
  for (int columns = 2; columns <= 3 && columns <= count; ++columns) {
    const std::vector<int> first = splitByHeight(heights, columns);
    int width = 0;
    int tallest = 0;
    for (std::size_t c = 0; c < first.size(); ++c) {
      const int end = c + 1 < first.size() ? first[c + 1] : count;
      width += columnWidth(sizes, first[c], end) + (c > 0 ? kColumnGap : 0);
      int columnHeight = 0;
      for (int i = first[c]; i < end; ++i)
        columnHeight += heights[static_cast<std::size_t>(i)];
      tallest = std::max(tallest, columnHeight);
    }
    if (width > bound.width())
      break;
    chosen = first;
    if (tallest <= bound.height())
      break;
  }
  return chosen;
}

// Whether a widget holds something that shows more the taller it is: a
// list, a text of several lines.
bool holdsGrowing(const QWidget* widget) {
  // A list draws its rows in a table of its own.
  return !widget->findChildren<QTableView*>().isEmpty() || !widget->findChildren<QTextEdit*>().isEmpty() ||
         !widget->findChildren<QPlainTextEdit*>().isEmpty();
}

// A list beside a sheet whose tabs hold only a line or two (a picker's
// search tabs) takes the height the window has beyond what they need: the
// sheet keeps its own, rather than show an empty pane under its entries
// while the list shows only the rows it was described with.
void giveHeightToLists(std::vector<FormLine>& lines) {
  const bool listGrows = std::any_of(lines.begin(), lines.end(), [](const FormLine& line) {
    return line.tall && line.block && !line.tallSheet && holdsGrowing(line.block);
  });
  if (!listGrows)
    return;
  for (FormLine& line : lines)
    if (line.tallSheet && !holdsGrowing(line.block))
      line.tall = false;
}

}  // namespace

QSize formBound(const QWidget* view) {
  const QSize screen(1320, 690);
  const QMdiSubWindow* frame = nullptr;
  for (const QWidget* w = view ? view->parentWidget() : nullptr; w && !frame; w = w->parentWidget())
    frame = qobject_cast<const QMdiSubWindow*>(w);
  const QMdiArea* area = frame ? frame->mdiArea() : nullptr;
  if (!area)
    for (const QWidget* w = frame ? frame->parentWidget() : nullptr; w && !area; w = w->parentWidget())
      area = qobject_cast<const QMdiArea*>(w);
  // A frame not laid out yet has no work area to speak of.
  const QSize room = area ? area->viewport()->size() : QSize();
  if (room.width() < 200 || room.height() < 150)
    return screen;
  // The frame's title bar and borders, once it has set them, else as its
  // style draws them.
  QMargins decorations = frame->contentsMargins();
  if (decorations.isNull()) {
    const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
    decorations = QMargins(border, frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame) + border,
                           border, border);
  }
  return room.shrunkBy(decorations).boundedTo(screen);
}

QSizeF placedShares(QSize described, QSize room) {
  auto share = [](int wanted, int held) {
    if (wanted <= held || wanted <= 0)
      return 1.0;
    return std::max(kLeastPlacedShare, static_cast<double>(held) / wanted);
  };
  return {share(described.width(), room.width()), share(described.height(), room.height())};
}

void layOutForm(QWidget* container, const std::vector<FormItem>& items, QSize bound,
                bool keepsSize, bool crowded) {
  const bool choices = !items.empty() && std::all_of(items.begin(), items.end(), [](const FormItem& i) {
    return i.control->kind == ControlKind::Radio;
  });
  if (choices) {
    layOutChoices(container, items);
    return;
  }
  if (isBar(items) && keepsSize) {
    layOutToolBar(container, items);
    return;
  }
  if (isBar(items)) {
    layOutBar(container, items, bound);
    return;
  }
  // A group of icon buttons alone is a small tool group: it may stand
  // beside the block before it.
  container->setProperty(
      "kantovaTools",
      !items.empty() && std::all_of(items.begin(), items.end(), [](const FormItem& i) {
        return roleOf(*i.control) == FormRole::Small;
      }));
  std::vector<FormLine> lines = FormBuilder(items, bound).lines();
  giveHeightToLists(lines);
  std::vector<const FormLine*> all;
  for (const FormLine& line : lines)
    all.push_back(&line);
  const std::vector<int> first = crowded ? crowdedColumns(all, bound) : std::vector<int>(1, 0);
  if (first.size() == 1) {
    auto* column = new QVBoxLayout(container);
    stack(column, all, bound);
    return;
  }
  // Side by side, each column as tall as the room and as wide as its lines;
  // a column of lists or sheets takes the width left.
  auto* columns = new QHBoxLayout(container);
  columns->setSpacing(kColumnGap);
  for (std::size_t c = 0; c < first.size(); ++c) {
    const int end = c + 1 < first.size() ? first[c + 1] : static_cast<int>(all.size());
    const std::vector<const FormLine*> part(all.begin() + first[c], all.begin() + end);
    std::vector<LineSize> sizes;
    for (const FormLine* line : part)
      sizes.push_back(measure(*line));
    auto* column = new QVBoxLayout;
    stack(column, part, QSize(columnWidth(sizes, 0, static_cast<int>(part.size())), bound.height()));
    const bool wide = std::any_of(part.begin(), part.end(), [](const FormLine* line) { return line->across; });
    columns->addLayout(column, wide ? 1 : 0);
  }
}

FittingScroll::FittingScroll(QSize bound, QWidget* parent) : QScrollArea(parent), bound_(bound) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
}

void FittingScroll::setBound(QSize bound) {
  bound_ = bound;
  updateGeometry();
}

QSize FittingScroll::sizeHint() const {
  if (!widget())
    return QScrollArea::sizeHint();
  // A body whose controls sit where described has no layout: its least
  // size is what it holds.
  QSize inner = widget()
                    ->sizeHint()
                    .expandedTo(widget()->minimumSizeHint())
                    .expandedTo(widget()->minimumSize());
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QSize wanted = inner;
  if (inner.height() > bound_.height())
    wanted.rwidth() += bar;
  if (wanted.width() > bound_.width())
    wanted.rheight() += bar;
  return wanted.boundedTo(bound_);
}

QSize FittingScroll::minimumSizeHint() const {
  if (!widget())
    return QScrollArea::minimumSizeHint();
  return widget()->minimumSizeHint().boundedTo(bound_ / 2);
}

}  // namespace kantova::desktop
