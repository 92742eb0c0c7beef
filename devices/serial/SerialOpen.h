#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// The settings file that maps port names ("COM1") to device paths, under
/// the section "PuertosSerie"; none by default.
void setSerialPortSettingsFile(std::filesystem::path path);

/// The path a port name stands for: "COMn" and "\\.\COMn" read the key "COMn"
/// of the section "PuertosSerie" and otherwise name the n-th serial device
/// ("/dev/ttyS<n-1>"); any other name is a path as typed.
std::string serialDevicePath(std::string_view name);

/// Opens a port or a file for reading and writing, with no controlling
/// terminal and for this process alone (a terminal is made exclusive, a file
/// is locked). A name that does not exist opens as a new file, except inside
/// the device folder: a mistyped or unplugged device fails instead of leaving
/// a plain file where a device belongs. Returns the handle, added to the
/// open-handle list, or -1 with errno telling why.
runtime::Long Serial_Open(std::string_view name);

}  // namespace kantova::devices
