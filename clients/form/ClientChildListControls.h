#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

/// The list control of one of the client form's child lists, with the
/// columns it shows ("?CHILDLIST:2" the branches, ":3" the withholdings,
/// ":4" the contacts, ":5" the collection schedules, ":6" the sellers, ":7"
/// the withholding exclusions); any other use-name gives a bare list.
runtime::ControlDescription clientChildListControl(std::string use);

/// The add, change and delete buttons that follow a child list in its tab
/// ("?INSERTCHILDBUTTON:2"...); none for a list without its own.
std::vector<runtime::ControlDescription> clientChildListButtons(std::string_view use);

}  // namespace kantova::clients
