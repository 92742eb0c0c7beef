#pragma once

#include <string>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// One client of a family or group list, as the referenced-clients view
/// shows it.
struct ReferencedClient {
  runtime::Long id = 0;
  std::string oldCode;
  std::string name;
  std::string relation;
  runtime::Byte active = 0;
  runtime::Long entered = 0;
  runtime::Long left = 0;
  std::string type;
  std::string age;
  std::string collector;
  runtime::Decimal price;
};

/// What one load gives: its rows sorted by name, the referent (number and
/// label), and, for the family list, the referent's own price and the total.
struct ReferencedLoad {
  std::vector<ReferencedClient> rows;
  runtime::Long referent = 0;
  std::string label;
  runtime::Decimal total;
  runtime::Decimal holderPrice;
  bool holderPriced = false;
};

/// The family of the client in the CLI buffer: its dependants or, when it
/// has none and is a dependant itself, its holder's; the clients it owns
/// (marked "Propietario"); each active member's price per person, the
/// referent's own price and the total of both. Nothing for client 0.
ReferencedLoad loadReferencedClients();

/// The group of the client in the CLI buffer: the clients grouped under it
/// or, when there are none, under its grouping client; the clients it
/// owns; each active member's price. Nothing for client 0.
ReferencedLoad loadGroupMembers();

/// The heading of a referent: "number, four blanks, old code, four blanks,
/// name".
std::string referentLabel(runtime::Long id, std::string_view oldCode, std::string_view name);

}  // namespace kantova::clients
