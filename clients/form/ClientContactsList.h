#pragma once

#include "clients/form/ClientCellEditor.h"
#include "clients/form/ClientEditedList.h"

namespace kantova::clients {

/// The client's contacts (CLIENTES_ADHERENTES, list "?CHILDLIST:4"), 14
/// columns of which only the contact's number is edited in place: contacts
/// are added and changed through the contact form. A contact is removed only
/// after the user confirms it.
class ClientContactsList : public ClientEditedList {
 public:
  ClientContactsList();

  void FetchSecondary() override;

 protected:
  void setUp() override;

 private:
  ClientCellEditor number_{true};
};

}  // namespace kantova::clients
