#pragma once

#include <memory>

namespace kantova::classlib {
class WindowManager;
}

namespace kantova::clients {

/// The client form's change history (the list ?LIST on tab H): a read-only
/// browse over CLIENTES_HIST in the order of the change date, limited to
/// the client in the CLI buffer, with a step locator on the date.
class ClientHistoryList {
 public:
  ClientHistoryList();
  ~ClientHistoryList();
  ClientHistoryList(const ClientHistoryList&) = delete;
  ClientHistoryList& operator=(const ClientHistoryList&) = delete;

  /// Ties the browse to the form's open window and list control.
  void init(classlib::WindowManager& form, int listControl);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// The columns of the change history, in the list's own notation.
extern const char* const kClientHistoryFormat;

}  // namespace kantova::clients
