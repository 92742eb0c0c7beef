/*
 * Turns what a procedure asks of the person into calls on the driver in force, and checks what
 * comes back before the procedure sees it. Message boxes, menus, dialogs and launches first
 * publish the calling thread's top window; sound, cursor and clipboard calls go straight through.
 * A single-button message may instead be kept in a per-thread list while a NoticeHold asks for it,
 * and stays there until tellHeldNotices() is called on that same thread. The mouse position is the
 * one piece of state shared between threads, held in an atomic.
 */
#include "platform/runtime/window/Services.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/detail/ThreadState.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::runtime {

namespace {

// Before the thread blocks on the person, the window it runs shows its
// current state, so that whoever answers sees what the procedure shows.
void publishRunningWindow() {
  // A thread without a runtime state, or with no window open, has nothing to publish, and the
  // request still goes ahead.
  auto* state = detail::currentThreadState();
  if (!state)
    return;
  if (auto* window = state->top())
    window->publish();
}

// The thread's holds, innermost last, and the notices they kept, in order.
thread_local std::vector<const NoticeHold*> holds;
thread_local std::vector<MessageRequest> heldNotices;

// Keeps a notice when a hold of the thread asks for it; a question is never kept.
bool held(const MessageRequest& request) {
  if (request.buttons.size() != 1)
    return false;
  // One hold answering true is enough, whatever its nesting. With no holds, none_of is true and
  // the notice is shown. Each hold's function is asked anew for every notice.
  if (std::none_of(holds.begin(), holds.end(), [](const NoticeHold* hold) { return hold->holding(); }))
    return false;
  heldNotices.push_back(request);
  return true;
}

int show(MessageRequest& request) {
  request.thread = Threads::current();
  publishRunningWindow();
  return Runtime::driver()->messageBox(request);
}

}  // namespace

// The list belongs to the constructing thread, so the hold must be destroyed on that thread too,
// or its pointer would stay behind in the list.
NoticeHold::NoticeHold(std::function<bool()> holding) : holding_(std::move(holding)) { holds.push_back(this); }

// Removes by address, so holds may end in any order. Ending the last one shows nothing by itself:
// notices already kept wait for tellHeldNotices().
NoticeHold::~NoticeHold() { std::erase(holds, this); }

void tellHeldNotices() {
  // Taken out first: a notice told while these are shown is not among them.
  std::vector<MessageRequest> told;
  told.swap(heldNotices);
  for (std::size_t next = 0; next < told.size(); ++next) {
    try {
      // Goes to show() rather than message(), so a hold still in force cannot keep the notice
      // again. If the second of three throws, the third goes back to the front of the list and the
      // second is not queued again.
      show(told[next]);
    } catch (...) {
      // What the failure cut short is still to be told, before anything
      // held since.
      heldNotices.insert(heldNotices.begin(), std::make_move_iterator(told.begin() + std::ptrdiff_t(next) + 1),
                         std::make_move_iterator(told.end()));
      throw;
    }
  }
}

bool noticesHeld() { return !heldNotices.empty(); }

std::vector<std::string> splitButtons(std::string_view buttons) {
  std::vector<std::string> result;
  while (!buttons.empty()) {
    auto bar = buttons.find('|');
    result.emplace_back(buttons.substr(0, bar));
    // The last caption has no bar after it. Without this exit npos + 1 would wrap to 0, nothing
    // would be removed and the loop would not end. "&Si|&No" gives two captions; a trailing bar
    // adds no empty one.
    if (bar == std::string_view::npos)
      break;
    buttons.remove_prefix(bar + 1);
  }
  return result;
}

int message(std::string_view text, std::string_view title, MessageIcon icon,
            std::string_view buttons, int defaultButton) {
  return message(text, title, icon, {}, buttons, defaultButton);
}

int message(std::string_view text, std::string_view title, MessageIcon icon, std::string_view iconName,
            std::string_view buttons, int defaultButton) {
  MessageRequest request;
  request.iconName = std::string(iconName);
  request.text = std::string(text);
  request.title = std::string(title);
  request.icon = icon;
  request.buttons = splitButtons(buttons);
  if (request.buttons.empty())
    request.buttons.push_back("&Aceptar");
  // Brought into range before the driver sees it, because it is also the fallback below: 5 with
  // two buttons becomes 1.
  if (defaultButton < 1 || defaultButton > static_cast<int>(request.buttons.size()))
    defaultButton = 1;
  request.defaultButton = defaultButton;
  if (held(request))
    return 1;
  int answer = show(request);
  // A driver's answer outside 1 to the number of buttons counts as the default button, so callers
  // can rely on the range.
  if (answer < 1 || answer > static_cast<int>(request.buttons.size()))
    return defaultButton;
  return answer;
}

void htmlMessage(std::string_view html, std::string_view title, MessageIcon icon) {
  MessageRequest request;
  request.text = std::string(html);
  request.title = std::string(title);
  request.icon = icon;
  request.buttons = {"&Aceptar"};
  request.thread = Threads::current();
  request.html = true;
  if (!held(request))
    show(request);
}

int popup(std::string_view menu) { return popupChoice(menu).item; }

PopupChoice popupChoice(std::string_view menu) {
  auto items = splitButtons(menu);
  publishRunningWindow();
  PopupChoice chosen = Runtime::driver()->popupChoice(items);
  if (chosen.item < 1 || chosen.item > static_cast<int>(items.size()))
    return {};
  return chosen;
}

void sound(std::string_view name) { Runtime::driver()->sound(std::string(name)); }
void setBusyCursor(bool on) { Runtime::driver()->busyCursor(on); }

namespace {
// One word holds both coordinates, so a reader never sees half a move.
std::atomic<std::uint64_t> mouseAt{0};
}  // namespace

MousePoint mousePosition() {
  const std::uint64_t at = mouseAt.load();
  return {static_cast<int>(static_cast<std::uint32_t>(at >> 32)), static_cast<int>(static_cast<std::uint32_t>(at))};
}

void setMousePosition(MousePoint at) {
  // Going through 32 bits unsigned keeps a negative y from spreading its sign over x's half: y =
  // -1 fills only the low 32 bits, and mousePosition() casts it back to -1.
  mouseAt = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(at.x)) << 32) |
            static_cast<std::uint32_t>(at.y);
}
void setClipboard(std::string_view text) { Runtime::driver()->setClipboard(std::string(text)); }
std::string clipboard() { return Runtime::driver()->clipboard(); }

std::optional<std::string> fileDialog(const FileRequest& request) {
  publishRunningWindow();
  std::optional<std::string> chosen = Runtime::driver()->fileDialog(request);
  if (chosen && request.save) *chosen = withFilterExtension(*chosen, request.filter);
  return chosen;
}

std::string withFilterExtension(const std::string& path, std::string_view filter) {
  // The filter's first pattern, after its first description.
  const std::size_t bar = filter.find('|');
  if (bar == std::string_view::npos) return path;
  std::string_view pattern = filter.substr(bar + 1);
  // A pattern ends at the next bar or semicolon, whichever comes first; with neither, npos takes
  // the rest. "Texto|*.rtf;*.txt" gives "*.rtf".
  pattern = pattern.substr(0, std::min(pattern.find('|'), pattern.find(';')));
  // Only a plain "*.ext" names an extension; "*.*" or "*.r?f" leaves the path as it is.
  if (pattern.size() < 3 || pattern.substr(0, 2) != "*." || pattern.find_first_of("*?", 2) != std::string_view::npos)
    return path;
  const std::size_t slash = path.find_last_of('/');
  // Looks only past the last slash, so a dot in a folder does not count: "/a.b/carta" still
  // becomes "/a.b/carta.rtf".
  const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty() || name.find('.') != std::string_view::npos) return path;
  return path + std::string(pattern.substr(1));
}

std::optional<std::string> printerDialog(std::string_view current) {
  publishRunningWindow();
  return Runtime::driver()->printerDialog(std::string(current));
}

std::optional<std::string> printerDialog(std::string_view current, std::string_view title) {
  publishRunningWindow();
  return Runtime::driver()->titledPrinterDialog(std::string(current), std::string(title));
}

LaunchResult launch(const LaunchRequest& request) {
  publishRunningWindow();
  return Runtime::driver()->launch(request);
}

LaunchResult openDocument(std::string_view target) {
  // Refused here, before the driver is asked to launch anything; the reason travels in the
  // result's error text.
  if (target.empty() || target.front() == '-') {
    LaunchResult refused;
    refused.error = "No se puede abrir \"" + std::string(target) + "\"";
    return refused;
  }
  LaunchRequest request;
  request.program = "xdg-open";
  // The whole target is one argument, so spaces in a path do not split it.
  request.args.emplace_back(target);
  return launch(request);
}

}  // namespace kantova::runtime
