#pragma once

#include "clients/form/ClientCellEditor.h"
#include "clients/form/ClientEditedList.h"
#include "clients/form/ClientLookupEditor.h"

namespace kantova::clients {

/// The periods in which the client is exempt from a withholding type
/// (CLIENTES_RETEN_EXCLUSIONES, list "?CHILDLIST:7"): the type's code,
/// looked up in the second definition of the withholding types, its
/// description, the first and last dates and a note.
class ClientExclusionsList : public ClientEditedList {
 public:
  ClientExclusionsList();

  void FetchSecondary() override;
  /// A row's first date is part of its key: a row without one is named
  /// before anything of the client is written, and the save stops.
  runtime::Byte SaveInit() override;

 protected:
  void setUp() override;

 private:
  ClientLookupEditor type_;
  ClientCellEditor from_{false};
  ClientCellEditor to_{false};
  ClientCellEditor note_{false};
};

}  // namespace kantova::clients
