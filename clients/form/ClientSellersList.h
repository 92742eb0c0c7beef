#pragma once

#include "clients/form/ClientEditedList.h"
#include "clients/form/ClientLookupEditor.h"

namespace kantova::clients {

/// The sellers assigned to the client (CLIENTES_VEND, list "?CHILDLIST:6"):
/// the seller's code, looked up in the third definition of the sellers, and
/// its description. `sellerLookup` is the form's numbered lookup that opens
/// the sellers' picker (7 in the client form).
class ClientSellersList : public ClientEditedList {
 public:
  explicit ClientSellersList(int sellerLookup = 7);

  void FetchSecondary() override;

 protected:
  void setUp() override;

 private:
  ClientLookupEditor seller_{false, true};
  int sellerLookup_ = 7;
};

}  // namespace kantova::clients
