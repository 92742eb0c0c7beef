#include "devices/FingerprintCommand.h"

#include <chrono>

#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/window/WindowsCommandLine.h"

namespace kantova::devices {

namespace {

// A person has to lay the finger on the reader: the wait is generous, but
// bounded, so that a program that hangs never hangs the window.
constexpr std::chrono::minutes kFingerprintCommandCaptureWait{5};

}  // namespace

FingerprintCommand::Parts FingerprintCommand::parts(int brand, const FingerprintValues& values, FingerprintStep step) {
  const bool enrol = step == FingerprintStep::Enrol;
  if (brand == kFirstFormBrand)
    return {".\\QueltoFingerPrint EMPRESA=" + std::to_string(values.companyId) +
                " /ENROL id_cliente=" + std::to_string(values.clientId) +
                " FINGER=" + std::to_string(values.finger) + (enrol ? " /SUPREMA ACTION=E" : " /SUPREMA ACTION=V"),
            false, {}};
  return {values.program + (enrol ? " /ENROLAR " : " /VERIFICAR ") + values.server + " " + values.companyText + " " +
              values.user + " ",
          true,
          " " + std::to_string(values.clientId) + " 0 " + std::to_string(values.finger) + " " + values.reader};
}

std::string FingerprintCommand::line(int brand, const FingerprintValues& values, FingerprintStep step, bool masked) {
  const Parts line = parts(brand, values, step);
  if (!line.password) return line.before;
  return line.before + (masked && !values.password.empty() ? std::string("***") : values.password) + line.after;
}

runtime::LaunchRequest FingerprintCommand::request(int brand, const FingerprintValues& values, FingerprintStep step) {
  // The programs' interface demands the database password on the command
  // line: it is registered as a secret, and every argument made of any part
  // of it (a password of two words is two) is named in the request, so that
  // no trace or transcript shows it.
  if (!values.password.empty()) runtime::SecretMask::add(values.password);
  const Parts parts = FingerprintCommand::parts(brand, values, step);
  runtime::LaunchRequest launch =
      parts.password ? runtime::commandLineRequest(parts.before + values.password + parts.after, parts.before.size(),
                                                   values.password.size())
                     : runtime::commandLineRequest(parts.before);
  launch.wait = true;
  launch.timeout = kFingerprintCommandCaptureWait;
  return launch;
}

}  // namespace kantova::devices
