#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::devices {

/// What the fingerprint programs are told on their command lines.
struct FingerprintValues {
  runtime::Long companyId = 0;
  runtime::Long clientId = 0;
  int finger = 0;
  /// The reader program of the brands other than 3 (`Biomet_Hue_Dact`).
  std::string program;
  /// The database connection's values, as the installation gives them.
  std::string server;
  std::string user;
  std::string password;
  /// The company's name for the outside programs, clipped.
  std::string companyText;
  /// This computer's reader, as read: a text of 100, trailing blanks kept.
  std::string reader;
};

enum class FingerprintStep { Enrol, Verify };

/// The command lines of the fingerprint programs, as the suite writes them
/// (the trace shows them so), and the launch requests they stand for.
class FingerprintCommand {
public:
  /// The reader brand whose program takes the first form of command line.
  static constexpr int kFirstFormBrand = 3;

  /// The line for a reader `brand`; `masked` writes "***" for the password.
  static std::string line(int brand, const FingerprintValues& values, FingerprintStep step, bool masked = false);
  /// The request to run that line as a Windows program would receive it;
  /// the password becomes a registered secret (runtime::SecretMask) and
  /// every argument holding any part of it a secret argument of the request.
  static runtime::LaunchRequest request(int brand, const FingerprintValues& values, FingerprintStep step);

private:
  /// A line around where the password stands, when it has one.
  struct Parts {
    std::string before;
    bool password = false;
    std::string after;
  };
  static Parts parts(int brand, const FingerprintValues& values, FingerprintStep step);
};

}  // namespace kantova::devices
