#pragma once

#include <string_view>

namespace kantova::clients {

/// The demo client's photo: the bytes of a small JPEG picture.
std::string_view demoClientPicture();

}  // namespace kantova::clients
