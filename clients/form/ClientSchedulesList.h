#pragma once

#include "clients/form/ClientCellEditor.h"
#include "clients/form/ClientEditedList.h"

namespace kantova::clients {

/// The times the client may be visited to collect (CLIENTES_HORARIOS_COB,
/// list "?CHILDLIST:5"), 11 columns: the seven weekdays, the hours (edited
/// in place) and the part of the month with its description. Rows are added
/// through the schedule form.
class ClientSchedulesList : public ClientEditedList {
 public:
  /// `changeForm`: the form's procedure number of the sub-form that changes
  /// a row (10 in the client form).
  explicit ClientSchedulesList(int changeForm = 10);

  void FetchSecondary() override;
  /// The tab's "add" button: a row filled in the schedule form joins the
  /// list with its segment's description, numbered after the highest item
  /// the list holds so that rows added in one sitting do not share a key;
  /// it is written with the client.
  void addThroughForm();

 protected:
  void setUp() override;

 private:
  int changeForm_;
  ClientCellEditor from_;
  ClientCellEditor to_;
};

}  // namespace kantova::clients
