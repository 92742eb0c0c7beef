#include "clients/form/ClientMailsList.h"

#include "platform/data/dict/NumberDraw.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {
constexpr long kLastMailItem = 32767;
}  // namespace

bool ClientMailsList::load(long client) {
  rows_.clear();
  changed_ = false;
  if (client == 0) return true;
  try {
    const db::QueryResult result = db::ThreadConnection::get().query(
        "SELECT Item, Email, Descripcion FROM CLIENTES_MAILS WHERE Id_Cliente = ? ORDER BY Item",
        {db::SqlValue::integer(client)});
    for (const auto& row : result.rows)
      rows_.push_back({static_cast<short>(std::stoi(row[0].value_or("0"))), row[1].value_or(""),
                       row[2].value_or(""), Row::State::Stored});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void ClientMailsList::add(std::string_view email, std::string_view description) {
  rows_.push_back({0, std::string(email), std::string(description), Row::State::Added});
  changed_ = true;
}

void ClientMailsList::change(std::size_t row, std::string_view email) {
  Row* target = shownRow(row);
  if (target == nullptr) return;
  target->email = email;
  if (target->state == Row::State::Stored) target->state = Row::State::Changed;
  changed_ = true;
}

void ClientMailsList::remove(std::size_t row) {
  Row* target = shownRow(row);
  if (target == nullptr) return;
  target->state = Row::State::Deleted;
  changed_ = true;
}

void ClientMailsList::removeAll() {
  for (Row& row : rows_) row.state = Row::State::Deleted;
}

std::vector<const ClientMailsList::Row*> ClientMailsList::shown() const {
  std::vector<const Row*> rows;
  for (const Row& row : rows_)
    if (row.state != Row::State::Deleted) rows.push_back(&row);
  return rows;
}

ClientMailsList::Row* ClientMailsList::shownRow(std::size_t index) {
  for (Row& row : rows_) {
    if (row.state == Row::State::Deleted) continue;
    if (index-- == 0) return &row;
  }
  return nullptr;
}

bool ClientMailsList::changed() const { return changed_; }

runtime::Byte ClientMailsList::Save(runtime::Long client) {
  db::Connection& connection = db::ThreadConnection::get();
  try {
    for (const Row& row : rows_) {
      const db::SqlValue key[] = {db::SqlValue::integer(client), db::SqlValue::integer(row.item)};
      if (row.state == Row::State::Deleted && row.item != 0)
        connection.execute("DELETE FROM CLIENTES_MAILS WHERE Id_Cliente = ? AND Item = ?", {key[0], key[1]});
      else if (row.state == Row::State::Changed)
        connection.execute("UPDATE CLIENTES_MAILS SET Email = ?, Descripcion = ? WHERE Id_Cliente = ? AND Item = ?",
                           {db::SqlValue::text(row.email), db::SqlValue::text(row.description), key[0], key[1]});
    }
    // The rows learn their numbers only once all are written, so that a save
    // that fails and is rolled back leaves them as they were for the next try.
    std::vector<std::pair<Row*, short>> written;
    for (Row& row : rows_) {
      if (row.state != Row::State::Added) continue;
      // The items of every client's e-mails are one sequence: the highest of
      // the whole table, locked until the save ends, plus one, so that two
      // desks saving at once never draw the same number.
      const data::NumberDraw::Result drawn =
          data::NumberDraw::next(connection, "SELECT MAX(Item) FROM Clientes_Mails", "CLIENTES_MAILS", "Item");
      if (!drawn.number) {
        data::showEngineFailure("No se pudo numerar el e-mail.", drawn.error, 0, "Error",
                                runtime::MessageIcon::Exclamation);
        return 1;
      }
      // The item is a 16-bit number: past its largest value it would wrap
      // onto the first rows, so the save is refused instead.
      if (*drawn.number > kLastMailItem) {
        runtime::message("No se puede agregar el e-mail: los e-mails ya llegaron al último número de ítem (32767).",
                         "Error", runtime::MessageIcon::Exclamation);
        return 1;
      }
      const short item = static_cast<short>(*drawn.number);
      connection.execute("INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email, Descripcion) VALUES (?, ?, ?, ?)",
                         {db::SqlValue::integer(client), db::SqlValue::integer(item), db::SqlValue::text(row.email),
                          db::SqlValue::text(row.description)});
      written.emplace_back(&row, item);
    }
    for (auto& [row, item] : written) {
      row->item = item;
      row->state = Row::State::Stored;
    }
  } catch (const std::exception&) {
    return 1;
  }
  return 0;
}

}  // namespace kantova::clients
