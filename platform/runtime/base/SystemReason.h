#pragma once

#include <string>
#include <system_error>

namespace kantova::runtime {

/// Why a call to the operating system failed, told in this system's words
/// ("no existe el archivo o la carpeta") for a message a person reads after
/// what could not be done. The system's own text (strerror, in the
/// language of the machine's C library) belongs in the trace only. Empty
/// for 0; "error del sistema N" for a number without words of its own.
std::string systemReason(int number);
/// The same for an error of the standard library's file and system calls;
/// an error of another category (a library's own) gives its own message.
std::string systemReason(const std::error_code& error);

}  // namespace kantova::runtime
