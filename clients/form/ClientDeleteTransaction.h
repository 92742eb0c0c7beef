#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// The transaction a client form's delete runs in, one engine for every
/// client form: the form reads the client and its lists inside it, so what
/// the user confirms is what is deleted; the completed delete commits it, and
/// any other ending (a delete not confirmed, a failed save) takes it back.
class ClientDeleteTransaction {
 public:
  /// Before the form reads its record: a delete (`request`) begins the
  /// transaction. Answers the level of the beginning; 0 when it began or was
  /// not needed.
  runtime::Byte begin(runtime::Byte request);
  /// After the save wrote the delete: commits it. A refused commit is told
  /// and answers false; the form then stays open as after any failed save.
  /// A failed save already took the transaction back with it.
  bool commit();
  /// The form ends: a delete not completed goes back here, once.
  void end();

 private:
  bool open_ = false;
};

}  // namespace kantova::clients
