#pragma once

#include <array>
#include <string>
#include <string_view>

#include "clients/pickers/ClientBaseCondition.h"

namespace kantova::clients {

/// The search picker's thirteen tick boxes, in window order.
enum class SearchBox : int {
  RazonSocial,
  Activos,
  TelMovil,
  Codigo,
  Email,
  NombreFant,
  InActivo,
  Tel,
  CodigoAnt,
  Cuit,
  Dir,
  DirCob,
  NroDoc,
};
inline constexpr int kSearchBoxes = 13;

/// One tick box: its control, caption and the name it is kept under per
/// user.
struct SearchBoxInfo {
  SearchBox box;
  const char* control;
  const char* caption;
  const char* savedAs;
};
extern const std::array<SearchBoxInfo, kSearchBoxes> kSearchBoxInfo;

/// The ticks of the thirteen boxes (0 or 1), indexed by SearchBox.
struct SearchBoxes {
  std::array<runtime::Byte, kSearchBoxes> ticks{};
  runtime::Byte& operator[](SearchBox box) { return ticks[static_cast<std::size_t>(box)]; }
  runtime::Byte operator[](SearchBox box) const { return ticks[static_cast<std::size_t>(box)]; }
  bool none() const;
  /// A user's first use: the boxes that start ticked.
  void firstUse();
};

/// The search condition of a text over the ticked columns: a text that is
/// a number looks in the number and phone columns, any other text in the
/// name, address and e-mail columns, and the old code is looked up either
/// way. The text is a bound value ("%text%" for the columns that hold it
/// anywhere), never part of the statement.
SqlCondition searchCondition(const SearchBoxes& boxes, std::string_view text);

/// The condition set on the list: base and search joined, the search in
/// parentheses; either alone; and, with neither, the one set before.
SqlCondition appliedCondition(const SqlCondition& base, const SqlCondition& search,
                              const SqlCondition& previous);

/// The family column of one client: empty for the clients numbered 1 or
/// less and when the persons could not be counted (a negative number); else
/// a member, a single client or a holder with the number of persons, marked
/// when that number is 0.
std::string familyText(runtime::Long client, runtime::Long holder, runtime::Long persons);

}  // namespace kantova::clients
