#pragma once

#include <string>
#include <string_view>

namespace kantova::reports {

/// What the report tree does with one report row: the check of the report's
/// user list, then the run by the row's kind letter (upper-cased): "R" the
/// external report writer through the exchange file ".\rp.ini", "D" a
/// procedure of the user library ".\User.DLL", "Q" the dynamic report
/// engine, "W" a web page of the suite. Groups and other letters run
/// nothing.
class ReportRunner {
public:
  /// True when the current user may run the report: always for the user id
  /// -1, and for every user when the report lists nobody. A refusal beeps
  /// and says so ("Acceso Denegado").
  static bool mayRun(std::string_view reportId);

  /// Runs the report (its row is read again by id). Returns false when
  /// nothing ran: a refused user, a missing row, a group, an unknown kind,
  /// a web report without its address, a failed library call.
  static bool run(std::string_view reportId);

  /// The exchange file of the external report writer, as it is written:
  /// section "Run" with the library, the report, the preview and the device,
  /// section "Variables" with the owner's two names.
  static std::string exchangeFile(std::string_view reportId, std::string_view ownerName,
                                  std::string_view ownerNameVelk);

  /// The address of a web report: `base` (with "http://" in front when it
  /// does not begin with "HTTP" in any case) + "/modules/user/" + the
  /// customer code lower-cased + "/" + the report id + ".php".
  static std::string webAddress(std::string_view base, std::string_view customer, std::string_view reportId);

  /// The text the loader's code of a library call is shown with; empty for
  /// the codes that show nothing.
  static std::string callFailureText(int code);
};

}  // namespace kantova::reports
