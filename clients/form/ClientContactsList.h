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
  /// `changeForm`: the form's procedure number of the sub-form that changes
  /// a row (9 in the client form).
  explicit ClientContactsList(int changeForm = 9);

  void FetchSecondary() override;
  /// The highest contact number the list holds; 0 for none. A new contact is
  /// numbered after it, so that a number freed in the middle is never given
  /// again while a higher one is in use.
  runtime::Long highestNumber();

 protected:
  void setUp() override;

 private:
  int changeForm_;
  ClientCellEditor number_{true};
};

}  // namespace kantova::clients
