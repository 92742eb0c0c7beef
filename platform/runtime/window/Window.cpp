/*
 * Runs a window whose procedure asks for its events one at a time: accept() first shows what the
 * last handling changed, then hands out the next event, and an empty result means the window has
 * closed. WindowImpl holds the controls, the event queue, the focus and the status texts, and
 * Window forwards to it. Opening puts the window on its thread's stack and in the shared Registry,
 * whose mutex guards the list spanning threads; finishClose() undoes both. Bound values reach the
 * controls through display(), while selections and tab changes reach the procedure as queued
 * events. An ordinary close takes two accept() calls: one delivers the close event, the next ends
 * the window unless cancelClose() came between.
 */
#include "platform/runtime/window/Window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "platform/runtime/window/detail/Registry.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::runtime {

namespace detail {

namespace {

// Changes the letters a to z and leaves other bytes as they are, accented characters included. The
// name index uses the result as its key, so "?name" and "?NAME" find the same control.
std::string upperAscii(std::string_view text) {
  std::string result(text);
  for (auto& c : result)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return result;
}

// The thread a window opens on: the calling runtime thread, or, for a thread
// the runtime does not know, the thread adopted under a new number for as
// long as it runs windows.
ThreadState* threadForWindow() {
  if (auto* state = currentThreadState())
    return state;
  auto& registry = Registry::instance();
  std::shared_ptr<ThreadState> state;
  {
    std::lock_guard lock(registry.mutex);
    // The number is chosen and registered under one lock, so two threads adopted at the same
    // moment cannot get the same one.
    state = std::make_shared<ThreadState>(registry.freeThreadNumber());
    state->adopted = true;
    registry.threads[state->number()] = state;
  }
  setCurrentThreadState(state.get());
  registry.notify();
  return state.get();
}

// Undoes the adoption made by threadForWindow(). The calling thread's pointer is cleared first,
// because the erase may release the last shared owner of the state.
void forgetAdoptedThread(ThreadState& state) {
  auto& registry = Registry::instance();
  setCurrentThreadState(nullptr);
  {
    std::lock_guard lock(registry.mutex);
    registry.threads.erase(state.number());
  }
  registry.notify();
}


}  // namespace

// Builds the controls, binds and displays them, and picks a focus before other threads can see the
// window. Only then does it queue the opening events and register itself.
WindowImpl::WindowImpl(const WindowDescription& description)
    : caption(description.caption),
      procedure(description.procedure),
      resourceKey(description.resourceKey),
      name(description.name),
      mdi(description.mdi),
      icon(description.icon),
      alerts(description.alerts),
      status(description.statusZones.size()),
      at(description.at),
      designed(description.at),
      statusZones(description.statusZones),
      timer(description.timer) {
  // Everything that may throw comes before the thread is adopted and the
  // window registered, so a window that fails to open leaves nothing behind.
  for (const auto& control : description.controls)
    createTree(control, 0);
  auto& registry = Registry::instance();
  FieldResolver resolver;
  {
    // The resolver is copied under the lock and called after it is released, so resolving many
    // fields does not hold up other threads.
    std::lock_guard lock(registry.mutex);
    id_ = registry.nextWindowId++;
    resolver = registry.resolver;
  }
  if (resolver) {
    // A control that already has a binding keeps it; the resolver serves controls that name a
    // field and have none.
    for (auto& control : controls)
      if (!control->binding() && !control->field().empty())
        control->setBinding(resolver(control->field()));
  }
  display(0);
  focus = openingFocus();
  thread_ = threadForWindow();
  // The timer counts hundredths of a second: 50 becomes 500 milliseconds.
  if (timer > 0)
    nextTimer = Clock::now() + std::chrono::milliseconds(timer * 10);
  // The procedure meets these in queue order: the window opens, gains the focus, then its first
  // control is selected. No Selected event is queued when no control can take the focus.
  queue(EventCode::OpenWindow, 0, 0);
  queue(EventCode::GainFocus, 0, 0);
  queue_.back().frontNotice = true;
  if (focus != 0)
    queue(EventCode::Selected, focus, 0);

  thread_->windows.push_back(this);
  thread_->windowsChanged();
  int previous = 0;
  {
    std::lock_guard lock(registry.mutex);
    // The last entry is the front window across all threads. It is read before this window is
    // added, so that LoseFocus goes to the window being covered.
    if (!registry.windows.empty())
      previous = registry.windows.back().id;
    // The last value is the window's depth on its thread: 0 for the first window there, 1 for one
    // opened over it.
    registry.windows.push_back(
        {id_, thread_->number(), nullptr, static_cast<int>(thread_->windows.size()) - 1});
  }
  registry.notify();
  if (previous != 0)
    Runtime::postToWindow(previous, Event{EventCode::LoseFocus});
}

// A window destroyed before its loop ended still has to leave the thread's stack and the registry,
// which hold its address and its id.
WindowImpl::~WindowImpl() {
  if (!closed_)
    finishClose();
}

// Adds the parent before its children, since they need its final number. With 5 as the next free
// number and none given, a group gets 5, its two children 6 and 7, and the control after the group
// 8.
void WindowImpl::createTree(const ControlDescription& description, int parent) {
  int number = description.number != 0 ? description.number : nextNumber_;
  Control& control = add(description, number, parent);
  for (const auto& child : description.children)
    createTree(child, control.number());
}

// Adds one control and enters it in both indexes. A duplicate number throws before anything
// changes, whereas a duplicate name is made unique with a suffix.
Control& WindowImpl::add(const ControlDescription& description, int number, int parent) {
  if (byNumber_.count(number))
    throw std::invalid_argument("El control número " + std::to_string(number) + " ya existe en " +
                                caption);
  // A second use of the same name becomes "?NAME:2", a third "?NAME:3".
  std::string use = description.use;
  if (!use.empty() && byUse_.count(upperAscii(use))) {
    // Each candidate is looked up too, because a description may itself use such a name: if
    // "?NAME:2" is taken, the next "?NAME" becomes "?NAME:3".
    for (int n = 2;; ++n) {
      std::string candidate = description.use + ":" + std::to_string(n);
      if (!byUse_.count(upperAscii(candidate))) {
        use = std::move(candidate);
        break;
      }
    }
  }
  // The vector owns the control through a unique_ptr, so the raw pointer in byNumber_ stays valid
  // when later insertions move the vector's elements.
  auto control = std::make_unique<Control>(description, number, use, parent);
  Control* raw = control.get();
  // Keep control order: numbers ascending, so that first-to-last walks agree
  // with the numbering even for controls created while the window runs.
  auto at = std::upper_bound(controls.begin(), controls.end(), number,
                             [](int n, const auto& c) { return n < c->number(); });
  controls.insert(at, std::move(control));
  byNumber_[number] = raw;
  if (!use.empty())
    byUse_[upperAscii(use)] = number;
  // Automatic numbers continue above the highest one used: after an explicit 20 the next is 21,
  // while an explicit number below nextNumber_ leaves it alone.
  if (number >= nextNumber_)
    nextNumber_ = number + 1;
  dirty_ = true;
  return *raw;
}

// Adds a control and its children to a window that already exists. The parent must exist, or be 0
// for the window itself.
Control& WindowImpl::create(const ControlDescription& description, int parent) {
  if (parent != 0 && !find(parent))
    throw std::out_of_range("No existe el control " + std::to_string(parent) + " en " + caption);
  // A description without a number receives the value nextNumber_ has now. It is kept because
  // createTree() advances the counter, for the children as well.
  int before = nextNumber_;
  createTree(description, parent);
  Control& created = *find(description.number != 0 ? description.number : before);
  auto& registry = Registry::instance();
  FieldResolver resolver;
  {
    std::lock_guard lock(registry.mutex);
    resolver = registry.resolver;
  }
  for (auto& control : controls) {
    if (resolver && !control->binding() && !control->field().empty() &&
        control->number() >= created.number())
      control->setBinding(resolver(control->field()));
  }
  display(0);
  return created;
}

// Removes a control and the controls collected below it; an unknown number changes nothing. No
// event tells the procedure that the focus was lost.
void WindowImpl::destroy(int number) {
  Control* target = find(number);
  if (!target)
    return;
  std::vector<int> doomed{number};
  // Children come after their parent, so one pass in order finds every level.
  for (auto& control : controls)
    if (std::find(doomed.begin(), doomed.end(), control->parent()) != doomed.end())
      doomed.push_back(control->number());
  // The indexes are cleaned while the controls still exist, since the name to erase is read from
  // the control. The vector frees them afterwards.
  for (int n : doomed) {
    Control* control = byNumber_[n];
    if (!control->use().empty())
      byUse_.erase(upperAscii(control->use()));
    byNumber_.erase(n);
    if (focus == n)
      focus = 0;
  }
  controls.erase(std::remove_if(controls.begin(), controls.end(),
                                [&](const auto& c) {
                                  return std::find(doomed.begin(), doomed.end(), c->number()) !=
                                         doomed.end();
                                }),
                 controls.end());
  dirty_ = true;
}

Control* WindowImpl::find(std::string_view use) {
  auto it = byUse_.find(upperAscii(use));
  return it == byUse_.end() ? nullptr : find(it->second);
}

Control* WindowImpl::find(int number) {
  auto it = byNumber_.find(number);
  return it == byNumber_.end() ? nullptr : it->second;
}

void WindowImpl::queue(EventCode code, int control, int key) {
  Event event{code, control, key};
  queue_.push_back(event);
}

// Returns the next event, or nothing once the window has closed. It settles the previous event
// first: a close left standing ends the window here, and a close that was cancelled is reported as
// refused.
std::optional<Event> WindowImpl::accept() {
  if (closed_)
    return std::nullopt;
  // closeArmed was set when a close event was handed out, and surviving until this call means that
  // nobody cancelled it. breakRequested ends the window without offering any event.
  if (closeArmed || breakRequested) {
    finishClose();
    return std::nullopt;
  }
  if (closeOffered) {
    // The procedure kept the window open on its close: whoever asked it to
    // close learns so (Runtime::askToCloseAll).
    closeOffered = false;
    auto& registry = Registry::instance();
    {
      std::lock_guard lock(registry.mutex);
      if (WindowEntry* entry = registry.window(id_)) ++entry->closesRefused;
    }
    registry.notify();
  }
  // Windows on one thread nest, so only the topmost may wait. This check follows the closing
  // above, which lets a covered window still finish closing.
  if (thread_->top() != this)
    throw std::logic_error("La ventana \"" + caption +
                           "\" espera eventos mientras otra ventana de su hilo está abierta");
  // What the procedure changed while handling the last event shows now.
  display(0);
  dirty_ = true;
  if (openingFocus_) {
    // The procedure's opening may have made controls read-only, hidden or
    // disabled: unless it chose a control itself, the window opens on the
    // first one that takes input now.
    openingFocus_ = false;
    // If the window was built with focus on entry 3 and the procedure then made it read-only, the
    // focus moves to the next suitable control, say 5.
    if (const int first = openingFocus(); first != focus) {
      const int before = focus;
      focus = first;
      auto selected = std::find_if(queue_.begin(), queue_.end(), [before](const Event& e) {
        return e.code == EventCode::Selected && e.control == before;
      });
      // The opening Selected event still in the queue is redirected instead of followed by a
      // second one, so the procedure does not hear of control 3 before control 5. With no control
      // left to focus, the event is dropped.
      if (selected != queue_.end() && first != 0)
        selected->control = first;
      else if (selected != queue_.end())
        queue_.erase(selected);
      else if (first != 0)
        queue(EventCode::Selected, first, 0);
    }
  }
  while (true) {
    thread_->pump();
    while (!queue_.empty()) {
      Event event = queue_.front();
      queue_.pop_front();
      // The control may have been destroyed after the event was queued. Such an event is skipped,
      // so the procedure is not handed a number that finds nothing.
      if (event.isFieldEvent() && event.control != 0 && !find(event.control))
        continue;
      current = event;
      // Arms the close before the procedure sees the event, which makes closing the default;
      // cancelClose() during the handling disarms it.
      if (event.code == EventCode::CloseWindow || event.code == EventCode::CloseDown)
        closeArmed = true;
      // Only CloseWindow counts as an offer that can be refused; a cancelled CloseDown does not
      // raise closesRefused.
      closeOffered = event.code == EventCode::CloseWindow;
      if (event.code == EventCode::Selected)
        showMessageOf(event.control);
      return event;
    }
    // The timer is looked at only when the queue is empty, and the next tick counts from now. With
    // a one-second timer, handling that took 3.5 seconds is followed by one Timer event, not
    // three.
    if (nextTimer && Clock::now() >= *nextTimer) {
      nextTimer = Clock::now() + std::chrono::milliseconds(timer * 10);
      current = Event{EventCode::Timer};
      return current;
    }
    // With nothing left to hand out, the window's state is published before the thread goes to
    // sleep, and the wait is given the timer's deadline.
    publish();
    thread_->waitForWork(nextTimer);
  }
}

// Closes the window once; later calls return at once, so accept() and the destructor can both use
// it.
void WindowImpl::finishClose() {
  if (closed_)
    return;
  closed_ = true;
  // A closing window's controls and list rows close with it: formatting
  // them all once more for the driver (a list of a thousand rows costs a
  // save a millisecond) would serve nobody.
  if (!published_ || dirty_)
    published_ = frameSnapshot();
  auto& threadWindows = thread_->windows;
  threadWindows.erase(std::remove(threadWindows.begin(), threadWindows.end(), this),
                      threadWindows.end());
  thread_->windowsChanged();
  auto& registry = Registry::instance();
  int front = 0;
  int previousFront = 0;
  // This copy of the shared pointer keeps the driver alive for the call below, even if the
  // registry's own driver is replaced once the lock is released.
  std::shared_ptr<Driver> driver;
  {
    std::lock_guard lock(registry.mutex);
    if (!registry.windows.empty())
      previousFront = registry.windows.back().id;
    registry.windows.erase(std::remove_if(registry.windows.begin(), registry.windows.end(),
                                          [&](const WindowEntry& e) { return e.id == id_; }),
                           registry.windows.end());
    if (!registry.windows.empty())
      front = registry.windows.back().id;
    driver = registry.driver;
  }
  registry.notify();
  if (driver && shown_)
    driver->windowClosed(*published_);
  // The window underneath gains the focus only if this one was in front. Closing a window further
  // back leaves the front unchanged and sends nothing.
  if (front != 0 && previousFront == id_)
    Runtime::postToWindow(front, Event{.code = EventCode::GainFocus, .frontNotice = true});
  // An adopted thread keeps its number while it has windows, so it is given up with the last one.
  if (thread_->adopted && thread_->windows.empty())
    forgetAdoptedThread(*thread_);
}

// Counts the tabs under the same parent in control order, starting at 1: of tabs numbered 4, 9 and
// 12, the one numbered 9 gives 2. The result 0 means the control is not among them.
int WindowImpl::tabIndex(const Control& tab) const {
  int index = 0;
  for (const auto& control : controls) {
    if (control->parent() != tab.parent() || control->kind() != ControlKind::Tab)
      continue;
    ++index;
    if (control.get() == &tab)
      return index;
  }
  return 0;
}

// Computes in one pass the numbers tabIndex() would give, so that checking many controls for
// visibility does not scan the whole list for each tab.
WindowImpl::TabIndexes WindowImpl::tabIndexes() const {
  TabIndexes indexes;
  std::unordered_map<int, int> tabsOfParent;
  for (const auto& control : controls)
    if (control->kind() == ControlKind::Tab)
      indexes.emplace(control.get(), ++tabsOfParent[control->parent()]);
  return indexes;
}

bool WindowImpl::visible(int number) const { return visibleWith(number, nullptr); }

bool WindowImpl::visible(int number, const TabIndexes& tabs) const { return visibleWith(number, &tabs); }

// Unlike visible(), this ignores which tab is chosen: a control on a tab at the back is present, a
// hidden one is not.
bool WindowImpl::present(int number) const { return visibleWith(number, nullptr, true); }

// Climbs from the control to the window and stops at the first holder that hides it. With the
// sheet showing tab 2, an entry on tab 1 reaches its tab, finds index 1 instead of 2 and is not
// visible. An unknown number is not visible.
bool WindowImpl::visibleWith(int number, const TabIndexes* tabs, bool anyTab) const {
  const auto indexOf = [&](const Control& tab) {
    if (tabs == nullptr)
      return tabIndex(tab);
    const auto found = tabs->find(&tab);
    return found == tabs->end() ? 0 : found->second;
  };
  auto it = byNumber_.find(number);
  while (it != byNumber_.end()) {
    const Control& control = *it->second;
    if (control.hidden())
      return false;
    if (control.parent() == 0)
      return true;
    auto parent = byNumber_.find(control.parent());
    if (parent == byNumber_.end())
      return true;
    // The controls of a tab show only while the sheet shows that tab.
    if (!anyTab && control.kind() == ControlKind::Tab && parent->second->kind() == ControlKind::Sheet) {
      // A sheet on which nothing has been chosen yet has choice 0 and shows its first tab.
      int chosen = parent->second->choice();
      if (chosen == 0)
        chosen = 1;
      // The tab's own header stays visible; only what it holds is hidden.
      if (number != control.number() && indexOf(control) != chosen)
        return false;
    }
    it = parent;
  }
  return false;
}

// A control is enabled when neither it nor any holder above it is disabled.
bool WindowImpl::enabled(int number) const {
  auto it = byNumber_.find(number);
  while (it != byNumber_.end()) {
    if (it->second->disabled())
      return false;
    if (it->second->parent() == 0)
      return true;
    it = byNumber_.find(it->second->parent());
  }
  // The loop ends here only when a lookup found nothing, so an unknown number or a missing parent
  // counts as not enabled. visibleWith() takes a missing parent the other way, as visible.
  return it != byNumber_.end();
}

void WindowImpl::display(int number) {
  forControls(number, [this](Control& control) { displayControl(control); });
}

// Copies the bound value into the control's contents, in the form its kind needs. A control
// without a binding keeps its contents.
void WindowImpl::displayControl(Control& control) {
  Binding* binding = control.binding();
  if (!binding)
    return;
  Value value = binding->get();
  switch (control.kind()) {
    case ControlKind::Check:
      control.setContents(value == Value(control.trueValue()) ? "1" : "0");
      return;
    // The choice is the position of the matching radio among the option's own radios: with values
    // A, B and C, a field holding B gives choice 2. It stays 0 when none matches.
    case ControlKind::Option: {
      int index = 0;
      control.setChoice(0);
      for (auto& child : controls) {
        if (child->parent() != control.number() || child->kind() != ControlKind::Radio)
          continue;
        ++index;
        if (value == Value(child->radioValue())) {
          control.setChoice(index);
          break;
        }
      }
      control.setContents(value.toText());
      return;
    }
    case ControlKind::DropList:
      if (control.fixedChoices()) {
        // The choice whose value the field holds; none when no choice has it.
        const RowSource& rows = *control.rows();
        control.setChoice(0);
        for (int row = 1; row <= rows.rowCount(); ++row) {
          if (value == rows.field(row, 2)) {
            control.setChoice(row);
            control.setContents(rows.field(row, 1).toText());
            return;
          }
        }
        // A value that is not in the list is shown as its own text, so the person still sees what
        // the field holds.
        control.setContents(value.toText());
        return;
      }
      break;
    // The remaining kinds are spelled out instead of using a default, so a compiler can warn here
    // when a kind is added.
    case ControlKind::SString:
    case ControlKind::String:
    case ControlKind::Image:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Ellipse:
    case ControlKind::Entry:
    case ControlKind::Button:
    case ControlKind::Prompt:
    case ControlKind::Group:
    case ControlKind::List:
    case ControlKind::Combo:
    case ControlKind::Spin:
    case ControlKind::Text:
    case ControlKind::Custom:
    case ControlKind::MenuItem:
    case ControlKind::Radio:
    case ControlKind::DropCombo:
    case ControlKind::Progress:
    case ControlKind::Sheet:
    case ControlKind::Tab:
    case ControlKind::Panel:
    case ControlKind::RichText:
      break;
  }
  const Picture* picture = control.picture();
  control.setContents(picture ? picture->format(value) : value.toText());
}

// Tells whether a control can hold the focus at all: its kind must allow it, and it must be
// visible and enabled. Read-only controls qualify, which lets openingFocus() fall back on one.
bool WindowImpl::focusable(const Control& control) const {
  switch (control.kind()) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::RichText:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropCombo:
    case ControlKind::DropList:
    case ControlKind::List:
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::Button:
      break;
    case ControlKind::SString:
    case ControlKind::String:
    case ControlKind::Image:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Ellipse:
    case ControlKind::Prompt:
    case ControlKind::Option:
    case ControlKind::Group:
    case ControlKind::Custom:
    case ControlKind::MenuItem:
    case ControlKind::Progress:
    case ControlKind::Sheet:
    case ControlKind::Tab:
    case ControlKind::Panel:
      return false;
  }
  return visible(control.number()) && enabled(control.number());
}

// Stricter than focusable(): a read-only control can hold the focus but is not a stop for the
// keyboard.
bool WindowImpl::tabStop(const Control& control) const {
  if (!focusable(control) || control.readOnly())
    return false;
  if (control.kind() != ControlKind::Radio)
    return true;
  // A radio also follows its option: when the option is read-only, none of its radios is a stop,
  // even if the radio itself is not marked.
  const auto option = byNumber_.find(control.parent());
  return option == byNumber_.end() || option->second->kind() != ControlKind::Option ||
         !option->second->readOnly();
}

int WindowImpl::openingFocus() const {
  // In order of preference: a control to change that is not a button; in a
  // window where nothing can be changed (a record only shown), a field to
  // read, where the keyboard can select and copy; a button; any control.
  const auto buttonLike = [](ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Check || kind == ControlKind::Radio;
  };
  // These remember the first candidate of each rank while the loop looks for a better one. With
  // button 1 and read-only entry 2, nothing returns early and the result is 2, because a field to
  // read ranks above a button. The result is 0 when nothing is focusable.
  int shown = 0, button = 0, any = 0;
  for (const auto& control : controls) {
    if (!focusable(*control))
      continue;
    const int number = control->number();
    if (any == 0)
      any = number;
    if (tabStop(*control)) {
      // Check boxes and radios that can be changed count as controls to change here, so only a
      // plain button is passed over.
      if (control->kind() != ControlKind::Button)
        return number;
      if (button == 0)
        button = number;
    } else if (shown == 0 && !buttonLike(control->kind())) {
      shown = number;
    }
  }
  return shown != 0 ? shown : button != 0 ? button : any;
}

// Moves the focus at once and queues the Selected event for the procedure. An unknown number does
// nothing; whether the control can take the focus is not tested here.
void WindowImpl::select(int number) {
  Control* control = find(number);
  if (!control)
    return;
  // The procedure has chosen a control itself, so the first accept() must not replace it with the
  // opening focus.
  openingFocus_ = false;
  // A text refused in the control left is given up: it shows its value.
  if (Control* left = find(focus); left && focus != number)
    left->setRefused({});
  focus = number;
  // A control on a tab the sheet does not show comes to the front with
  // every tab that holds it, outermost first, as a person would reach it.
  std::vector<const Control*> tabs;
  // The climb collects tabs from the innermost outwards, starting with the control itself if it is
  // a tab; the loop below goes through them in reverse.
  for (const Control* holder = control; holder != nullptr; holder = find(holder->parent())) {
    if (holder->kind() == ControlKind::Tab)
      tabs.push_back(holder);
    if (holder->parent() == 0)
      break;
  }
  for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab)
    bringTabToFront(**tab);
  // Queued after any NewSelection from the tabs, so the procedure hears of the tab change first.
  // The event carries the key of the one being handled.
  queue(EventCode::Selected, number, current.key);
}

// Shows the selected control's message in status zone 1 and keeps the text it covers. If zone 1
// says "Ready", a control with a message replaces it, and selecting one without a message brings
// "Ready" back.
void WindowImpl::showMessageOf(int number) {
  const Control* control = find(number);
  const std::string* message = control != nullptr && !control->message().empty() ? &control->message() : nullptr;
  if (message == nullptr) {
    if (statusUnderMessage) {
      status[0] = std::move(*statusUnderMessage);
      statusUnderMessage.reset();
      dirty_ = true;
    }
    return;
  }
  if (status.empty())
    status.resize(1);
  // Only the first message saves the text. Moving from one control with a message to another would
  // otherwise save the first control's message as the text to restore.
  if (!statusUnderMessage)
    statusUnderMessage = status[0];
  status[0] = *message;
  dirty_ = true;
}

// Writes a zone counted from 1; numbers below 1 are ignored. Writing zone 4 of a window with two
// zones extends it to four and leaves zone 3 empty.
void WindowImpl::setStatus(int zone, std::string text) {
  if (zone < 1)
    return;
  if (static_cast<std::size_t>(zone) > status.size())
    status.resize(zone);
  // Text the procedure writes stays after the control's message goes.
  if (zone == 1)
    statusUnderMessage.reset();
  status[zone - 1] = std::move(text);
  dirty_ = true;
}

// Does nothing for a control that is not a tab of a sheet, or whose tab already shows.
void WindowImpl::bringTabToFront(const Control& tab) {
  if (tab.kind() != ControlKind::Tab)
    return;
  Control* sheet = find(tab.parent());
  if (!sheet || sheet->kind() != ControlKind::Sheet)
    return;
  // With choice 0 the first tab already shows, so asking for tab 1 queues nothing, whereas asking
  // for tab 3 sets choice 3 and queues a NewSelection for the sheet.
  int index = tabIndex(tab);
  int chosen = sheet->choice() == 0 ? 1 : sheet->choice();
  if (index == 0 || index == chosen)
    return;
  // Choosing a tab by program shows it as a click on its header would, and
  // the sheet hears of the change the same way.
  sheet->setChoice(index);
  queue(EventCode::NewSelection, sheet->number(), current.key);
  dirty_ = true;
}

}  // namespace detail

Window::Window(const WindowDescription& description)
    : impl_(new detail::WindowImpl(description)) {}
// Deleting the implementation also closes the window if its loop has not done so.
Window::~Window() { delete impl_; }

int Window::id() const { return impl_->id(); }
int Window::thread() const { return impl_->thread().number(); }
const std::string& Window::caption() const { return impl_->caption; }
void Window::setCaption(std::string caption) {
  // An unchanged caption returns early, so that the runtime is told of real changes only.
  if (impl_->caption == caption) return;
  impl_->caption = std::move(caption);
  Runtime::captionChanged(id(), impl_->caption);
}
const std::string& Window::procedure() const { return impl_->procedure; }
const std::string& Window::resourceKey() const { return impl_->resourceKey; }
const std::string& Window::name() const { return impl_->name; }

std::optional<Event> Window::accept() { return impl_->accept(); }

// Carries the handler as a plain function and an untyped pointer, wrapped for
// Threads::handleEvent(). Whether a fault stopped the handling is not passed back to the caller.
void Window::handleEvent(void (*call)(void*, const Event&), void* handler, const Event& event) {
  Threads::handleEvent([&] { call(handler, event); });
}

const Event& Window::event() const { return impl_->current; }
// Only asks: the procedure receives CloseWindow as an event and can still refuse it.
void Window::close() { post(EventCode::CloseWindow); }
// Has its effect while the close event is being handled; the next accept() would already have
// closed the window.
void Window::cancelClose() { impl_->closeArmed = false; }
// Takes effect at the next accept(), without a CloseWindow event. cancelClose() does not take it
// back.
void Window::breakLoop() { impl_->breakRequested = true; }
bool Window::isOpen() const { return !impl_->closed(); }

void Window::post(EventCode code, int control) { post(Event{code, control}); }

// Works on a copy, stamped with the number of the window's own thread, and goes through that
// thread's state instead of touching queue_ directly.
void Window::post(const Event& event) {
  Event posted = event;
  posted.fromThread = impl_->thread().number();
  impl_->thread().postEvent(impl_->id(), posted);
}

Control* Window::find(std::string_view use) { return impl_->find(use); }
Control* Window::find(int number) { return impl_->find(number); }

// For callers that need the control to exist: it throws where find() returns null.
Control& Window::control(std::string_view use) {
  if (auto* found = impl_->find(use))
    return *found;
  throw std::out_of_range("No existe el control " + std::string(use) + " en la ventana \"" +
                          impl_->caption + "\"");
}

Control& Window::control(int number) {
  if (auto* found = impl_->find(number))
    return *found;
  throw std::out_of_range("No existe el control " + std::to_string(number) +
                          " en la ventana \"" + impl_->caption + "\"");
}

// The controls are kept in ascending order, so the front one has the lowest number and the back
// one the highest; 0 means there are none.
int Window::firstControl() const {
  return impl_->controls.empty() ? 0 : impl_->controls.front()->number();
}

int Window::lastControl() const {
  return impl_->controls.empty() ? 0 : impl_->controls.back()->number();
}

// The pointers are not owned by the caller and end with their control, on destroy() or with the
// window. Controls created later are missing from the list.
std::vector<Control*> Window::controls() {
  std::vector<Control*> result;
  result.reserve(impl_->controls.size());
  for (auto& control : impl_->controls)
    result.push_back(control.get());
  return result;
}

Control& Window::create(const ControlDescription& description, int parent) { return impl_->create(description, parent); }
void Window::destroy(int number) { impl_->destroy(number); }

void Window::showAhead() { impl_->showAhead(); }
void Window::display(int control) { impl_->display(control); }
void Window::update(int control) { impl_->update(control); }
int Window::focus() const { return impl_->focus; }
void Window::select(int control) { impl_->select(control); }

// Returns the lowest-numbered required entry still to be filled in, or 0 when none is left. It
// judges the contents of the control, not the bound field.
int Window::incomplete() const {
  for (const auto& control : impl_->controls) {
    if (!control->required() || control->kind() != ControlKind::Entry)
      continue;
    // An entry on a tab not shown is asked for all the same; one the window
    // hides, or that sits in a hidden or disabled group, is not.
    if (!impl_->present(control->number()) || !impl_->enabled(control->number()))
      continue;
    // Contents made up of spaces alone count as empty.
    if (trim(control->contents()).empty())
      return control->number();
    // A number or a numeric code shown as 0 names nothing.
    if (control->picture() && control->picture()->kind() != Picture::Kind::String) {
      auto value = control->picture()->deformat(control->contents());
      // Text that the picture cannot turn into a value counts as incomplete too, just like a zero.
      if (!value || !value->isTrue())
        return control->number();
    }
  }
  return 0;
}

bool Window::visible(int control) const { return impl_->visible(control); }
bool Window::present(int control) const { return impl_->present(control); }
bool Window::enabled(int control) const { return impl_->enabled(control); }

bool Window::focusable(int control) const {
  const Control* found = impl_->find(control);
  return found != nullptr && impl_->focusable(*found);
}

bool Window::tabStop(int control) const {
  const Control* found = impl_->find(control);
  return found != nullptr && impl_->tabStop(*found);
}

int Window::nextTabStop(int from, int step) const { return impl_->nextTabStop(from, step); }

void Window::pressKey(int key) {
  // The key pressed belongs to no event of its own: the event being handled
  // keeps the key that caused it.
  const int eventKey = impl_->current.key;
  impl_->userKey(key);
  // Restoring it matters because select() and bringTabToFront() copy current.key into the events
  // they queue.
  impl_->current.key = eventKey;
}

void Window::alert(int key) {
  if (!alerted(key))
    impl_->alerts.push_back(key);
}

// Removes every occurrence, since the list taken from the description may hold a key twice even
// though alert() adds none that is already there.
void Window::unalert(int key) {
  auto& alerts = impl_->alerts;
  alerts.erase(std::remove(alerts.begin(), alerts.end(), key), alerts.end());
}

bool Window::alerted(int key) const {
  const auto& alerts = impl_->alerts;
  return std::find(alerts.begin(), alerts.end(), key) != alerts.end();
}

// Restarts the count from now: 250 gives the next tick in 2500 milliseconds. Zero or less turns
// the timer off, and accept() then waits without a deadline.
void Window::setTimer(int centiseconds) {
  impl_->timer = centiseconds;
  if (centiseconds <= 0) {
    impl_->nextTimer.reset();
    return;
  }
  impl_->nextTimer = detail::Clock::now() + std::chrono::milliseconds(centiseconds * 10);
}

int Window::timer() const { return impl_->timer; }

void Window::setStatus(int zone, std::string text) { impl_->setStatus(zone, std::move(text)); }

void Window::setDock(int dock) { impl_->dock = dock; }
int Window::dock() const { return impl_->dock; }
void Window::setMinimized(bool minimized) { impl_->minimized = minimized; }
bool Window::minimized() const { return impl_->minimized; }

// Changes the current position and size; the ones from the description remain in `designed`.
void Window::setAt(int x, int y, int width, int height) { impl_->at = Rect{x, y, width, height}; }
int Window::x() const { return impl_->at.x; }
int Window::y() const { return impl_->at.y; }
int Window::width() const { return impl_->at.width; }
int Window::height() const { return impl_->at.height; }
void Window::setHidden(bool hidden) { impl_->hidden = hidden; }
bool Window::hidden() const { return impl_->hidden; }

DrawingLayer& Window::drawing() { return impl_->drawing; }

// Reading a zone that does not exist gives an empty text and, unlike setStatus(), does not create
// it.
std::string Window::status(int zone) const {
  if (zone < 1 || static_cast<std::size_t>(zone) > impl_->status.size())
    return {};
  return impl_->status[zone - 1];
}

}  // namespace kantova::runtime
