#pragma once

#include <string_view>

#include "platform/runtime/lists/Queue.h"

namespace kantova::runtime {

/// Adds to a queue the rows of a queue argument as a call through the export
/// table passes it (a scenario's or kantova-host's file of rows): one row a
/// line, its fields separated by tabs in the order the queue declares them.
/// A line with fewer fields leaves the rest blank or 0; blank lines are
/// skipped; fields beyond the queue's are ignored. Returns the rows added.
std::size_t addQueueRows(Queue& queue, std::string_view rows);

}  // namespace kantova::runtime
