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

std::string FingerprintCommand::line(int brand, const FingerprintValues& values, FingerprintStep step, bool masked) {
  const bool enrol = step == FingerprintStep::Enrol;
  if (brand == kFirstFormBrand)
    return ".\\QueltoFingerPrint EMPRESA=" + std::to_string(values.companyId) +
           " /ENROL id_cliente=" + std::to_string(values.clientId) + " FINGER=" + std::to_string(values.finger) +
           (enrol ? " /SUPREMA ACTION=E" : " /SUPREMA ACTION=V");
  return values.program + (enrol ? " /ENROLAR " : " /VERIFICAR ") + values.server + " " + values.companyText + " " +
         values.user + " " + (masked && !values.password.empty() ? std::string("***") : values.password) + " " +
         std::to_string(values.clientId) + " 0 " + std::to_string(values.finger) + " " + values.reader;
}

runtime::LaunchRequest FingerprintCommand::request(int brand, const FingerprintValues& values, FingerprintStep step) {
  // The programs' interface demands the database password on the command
  // line: it is registered as a secret, so that no trace or transcript
  // shows it.
  if (!values.password.empty()) runtime::SecretMask::add(values.password);
  runtime::LaunchRequest launch = runtime::commandLineRequest(line(brand, values, step));
  launch.wait = true;
  launch.timeout = kFingerprintCommandCaptureWait;
  return launch;
}

}  // namespace kantova::devices
