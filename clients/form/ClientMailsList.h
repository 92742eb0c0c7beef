#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clients/form/ClientChildList.h"

namespace kantova::clients {

/// The client's other e-mail addresses (CLIENTES_MAILS), kept in memory while
/// the form runs and written with the client. The item numbers of all
/// clients' addresses are one sequence: a new address gets the whole table's
/// highest item plus one, drawn only when it is written, inside the save's
/// transaction with the highest row locked and after the one written before
/// it, so that several addresses added in one session or at several desks
/// never share a number.
class ClientMailsList : public ClientChildList {
 public:
  struct Row {
    enum class State { Stored, Added, Changed, Deleted };
    short item = 0;  ///< 0 until an added row is written.
    std::string email;
    std::string description;
    State state = State::Added;
  };

  /// Loads the addresses of a stored client. A new client (number 0) starts
  /// with no rows: rows whose client is 0 belong to nobody and are never
  /// taken over by the client being entered.
  bool load(long client);
  void add(std::string_view email, std::string_view description = {});
  void change(std::size_t row, std::string_view email);
  void remove(std::size_t row);
  /// Marks every row for removal: what saving a deleted client does.
  void removeAll();
  /// The rows as shown (removed rows left out).
  std::vector<const Row*> shown() const;
  bool changed() const;

  std::string_view savingWindow() const override { return "P75$INV9::SAVINGWINDOW"; }
  runtime::Byte SaveInit() override { return 0; }
  runtime::Byte Save(runtime::Long client) override;

 private:
  Row* shownRow(std::size_t index);

  std::vector<Row> rows_;
  bool changed_ = false;
};

}  // namespace kantova::clients
