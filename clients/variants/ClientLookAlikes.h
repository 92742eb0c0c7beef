#pragma once

#include <string_view>

#include "frame/services/MirelFile.h"
#include "platform/runtime/lists/Queue.h"

namespace kantova::clients {

/// The stored clients that look like the one being typed (queue `Loc:Q`):
/// those whose surname and name begin as typed, or who live in the same
/// street from a door number up. They are read through the second definition
/// of the clients file, so the client being edited is never touched, and
/// each row's address is rebuilt from its street as the list is filled.
///
/// Every search refills the list from scratch; a search that finds nothing,
/// or is not run, leaves it empty. The typed values are bound, never written
/// into the statement: an apostrophe is searched like any letter, while "%"
/// and "_" keep their meaning of wildcards. The condition text stays in
/// GLO:FILTRO, as the data library's query object reads it.
class ClientLookAlikes {
 public:
  /// The list's columns: name, birth date, address, number, flat, locality,
  /// postal code and the start, change and deactivation dates.
  static const char* const kFormat;
  static constexpr std::string_view kNameOrder = "Loc:Q:Ape_Nom,Loc:Q:Dir,Loc:Q:Nro,Loc:Q:Depto";
  static constexpr std::string_view kAddressOrder = "Loc:Q:Dir,Loc:Q:Nro,Loc:Q:Depto,Loc:Q:Ape_Nom";

  ClientLookAlikes();
  ~ClientLookAlikes();
  ClientLookAlikes(const ClientLookAlikes&) = delete;
  ClientLookAlikes& operator=(const ClientLookAlikes&) = delete;

  /// Binds the query object to the second definition of the clients file.
  int open();
  void close();

  /// The clients whose surname begins with `surname` and, when a name is
  /// given, whose name begins with `name`. An empty surname lists nobody.
  /// 0, or the query's failure (the query object has shown it; the list
  /// keeps the rows read until then).
  int searchByName(std::string_view surname, std::string_view name);
  /// The clients of `street` whose door number is `number` or higher.
  int searchByStreet(long street, long number);
  /// Empties the list.
  void clear() { queue_.free(); }

  runtime::Queue& queue() { return queue_; }
  const runtime::Queue& queue() const { return queue_; }

 private:
  int fill(const db::SqlParams& params, std::string_view order);

  runtime::Queue queue_;
  frame::MirelFile query_;
  bool open_ = false;
};

}  // namespace kantova::clients
