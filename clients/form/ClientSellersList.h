#pragma once

#include "clients/form/ClientEditedList.h"
#include "clients/form/ClientLookupEditor.h"

namespace kantova::clients {

/// The sellers assigned to the client (CLIENTES_VEND, list "?CHILDLIST:6"):
/// the seller's code, looked up in the third definition of the sellers, and
/// its description.
class ClientSellersList : public ClientEditedList {
 public:
  ClientSellersList();

  void FetchSecondary() override;

 protected:
  void setUp() override;

 private:
  ClientLookupEditor seller_{false, true};
};

}  // namespace kantova::clients
