#pragma once

#include "clients/form/ClientCellEditor.h"
#include "clients/form/ClientEditedList.h"
#include "clients/form/ClientLookupEditor.h"

namespace kantova::clients {

/// The withholdings and perceptions the client is subject to
/// (CLIENTES_RETEN, list "?CHILDLIST:3"): the type's code, looked up in the
/// withholding types, its description, the percentage and the coefficient.
class ClientWithholdingsList : public ClientEditedList {
 public:
  /// The older client form shows no coefficient: without it the
  /// coefficient travels with the row but has no cell editor.
  explicit ClientWithholdingsList(bool withCoefficient = true);

  void FetchSecondary() override;

 protected:
  void setUp() override;

 private:
  ClientLookupEditor type_;
  ClientCellEditor percentage_{true};
  ClientCellEditor coefficient_{true};
  bool withCoefficient_;
};

}  // namespace kantova::clients
