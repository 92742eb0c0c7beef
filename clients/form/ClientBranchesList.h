#pragma once

#include "clients/form/ClientCellEditor.h"
#include "clients/form/ClientEditedList.h"
#include "clients/form/ClientLookupEditor.h"

namespace kantova::clients {

/// The client's branches and delivery addresses (CLIENTES_SUC, list
/// "?CHILDLIST:2"), 23 columns: the branch number the user types (never 0),
/// the address, the country and domicile type codes, and the zone, port and
/// carrier, each with its description from the second definitions of their
/// tables.
class ClientBranchesList : public ClientEditedList {
 public:
  /// Without the delivery details the list shows 16 columns: no delivery
  /// number, floor, flat or district, no domicile type and no zone, and the
  /// country before the postcode, province and locality. The rows carry the
  /// same fields either way; the hidden ones have no cell editor.
  explicit ClientBranchesList(bool withDeliveryDetails = true);

  void FetchSecondary() override;

 protected:
  void setUp() override;

 private:
  ClientCellEditor number_{true, true};
  ClientCellEditor description_;
  ClientCellEditor phones_;
  ClientCellEditor fax_;
  ClientCellEditor address_;
  ClientCellEditor deliveryNumber_{true};
  ClientCellEditor floor_;
  ClientCellEditor flat_;
  ClientCellEditor district_;
  ClientCellEditor postcode_;
  ClientCellEditor town_;
  ClientCellEditor province_;
  ClientLookupEditor country_{false, true};
  ClientCellEditor contact_;
  ClientCellEditor anmat_;
  ClientLookupEditor domicileType_;
  ClientLookupEditor zone_;
  ClientLookupEditor port_;
  ClientLookupEditor carrier_{true};
  ClientCellEditor note_;
  bool withDeliveryDetails_;
};

}  // namespace kantova::clients
