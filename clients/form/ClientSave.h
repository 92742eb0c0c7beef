#pragma once

#include <functional>
#include <string>
#include <vector>

#include "clients/form/ClientNumber.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

class ClientChildList;

/// What the save needs besides the CLI buffer: the request, the numbering
/// parameter, the e-mail addresses as the form opened, and the child lists
/// in their saving order (e-mails, withholdings, branches, contacts,
/// collection schedules, sellers, withholding exclusions).
struct ClientSaveRequest {
  runtime::Byte request = 2;           ///< 1 insert, 2 change, 3 delete.
  runtime::Long automaticNumber = 0;   ///< `Nun_Clie_Auto`.
  std::string openingEmail;
  std::string openingEmailCob;
  std::vector<ClientChildList*> lists;
  /// Whether a change of e-mail readdresses the client's vouchers.
  bool readdressVouchers = true;
  /// Runs inside the transaction right after the client row was written
  /// (not for a delete); a non-zero answer rolls the save back, after the
  /// step has told the user why.
  std::function<runtime::Byte()> afterClientWrite;
};

/// Writes the client row, its extra fields, the e-mail of its vouchers and
/// every child list in one transaction on the thread's connection. A new
/// client takes its number inside the transaction. Every failure rolls the
/// whole transaction back and leaves none open on the thread; a failed commit
/// shows the engine's reason. 0 when committed (GLO:ID_CLIENTE then holds the
/// client's number), otherwise the failure level: the form stays open and no
/// follow-up runs.
runtime::Byte saveClient(const ClientSaveRequest& save);

/// The address the client's vouchers take: the collection e-mail, or the main
/// one when there is none.
std::string voucherEmail(std::string_view email, std::string_view emailCob);

}  // namespace kantova::clients
