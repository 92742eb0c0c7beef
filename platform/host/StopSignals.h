#pragma once

#include <functional>

namespace kantova::host {

/// SIGINT and SIGTERM for a host program. `watchStopSignals` blocks them in
/// the calling thread, so it must run before any other thread starts (the
/// database engine's threads and the toolkit's included, which would
/// otherwise take them and keep the program running), and takes them on one
/// watcher thread instead. `program` prefixes the lines it writes to the
/// standard error.
///
/// Until `allowWindows` a stop signal ends the program at once (a demo
/// database being made is left under its temporary name). Afterwards the
/// watcher runs the stop action (by default it asks every open window to
/// close) every 50 ms until the program calls `stopWatching` on its way out;
/// a program that has not come that far within ten seconds ends at once with
/// 128 + the signal.
void watchStopSignals(const char* program);

/// Replaces the stop action; it runs on the watcher thread.
void setStopAction(std::function<void()> action);

/// The windows may run: a stop signal now closes them instead of ending the
/// program at once; one taken before ends it now.
void allowWindows();

/// The program takes its own way out: the watcher does nothing more.
void stopWatching();

/// The stop signal taken, or 0.
int stopSignal();

/// Ends the process at once, without the static destructors: for when a
/// runtime thread still runs and would use what they free.
[[noreturn]] void endNow(int status);

}  // namespace kantova::host
