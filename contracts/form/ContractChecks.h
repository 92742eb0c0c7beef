#pragma once

#include <string>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// The rules that guard a contract before the contract form writes it. Each
/// answers whether the save may go on; a refusal has been told to the user
/// in the system's words, a question asked. Every value the statements use
/// is bound, product codes and JSON texts included.
class ContractChecks {
 public:
  /// The JSON text the period and site-rule functions read: every member a
  /// text, a comma after each (the last too), quotes and backslashes of the
  /// values escaped so a code cannot end its text early. Dates are the
  /// runtime's day numbers, written yyyymmdd (empty when none).
  static std::string periodJson(runtime::Long client, const std::string& product, runtime::Long from,
                                runtime::Long to, runtime::Long contract);
  /// A day number written yyyymmdd, as the statements and JSON texts take
  /// dates; empty for none (0 or less).
  static std::string compactDate(runtime::Long date);

  /// The room's age rule for a birth date and an age, in year `year`. With
  /// the cut-off flag the birth date must fall from 1 July of year − max − 1
  /// to 30 June of year − min, both days included; without it the age must
  /// lie between the room's minimum and maximum. A maximum of 0 is no upper
  /// limit; a room without limits, or an unknown age, passes.
  static bool roomAgeFits(int minimum, int maximum, bool cutOff, runtime::Long birthDate, runtime::Long age,
                          int year);

  /// Whether the chosen slots may be saved: optional slots always may;
  /// required ones must be exactly as many as the product asks for.
  static bool slotCountFits(bool optional, int required, int chosen);

  /// The client's age in whole years today for a birth date; 0 without one.
  static runtime::Long age(runtime::Long birthDate);
  /// The room's age rule for the client (`active` contracts only): a room
  /// that is unknown or has no limits passes; otherwise "Verifique la edad
  /// para la actividad seleccionada" is told and the answer is false, as
  /// when the room cannot be read (told with the engine's text).
  static bool roomAge(runtime::Long room, bool active, runtime::Long birthDate, runtime::Long age);

  /// A chosen timetable slot as the capacity check names it.
  struct Slot {
    runtime::Long code = 0;
    std::string weekday;
    std::string description;
    std::string from;  ///< "hh:mm"
    std::string to;
  };
  enum class Capacity { Free, Full, Unread };
  /// The day a contract's occupation is counted on: its start while it has
  /// not started, else today while it is open or already ended, else its end.
  static runtime::Long capacityDay(runtime::Long today, runtime::Long from, runtime::Long to);
  /// The capacity of each slot of a family that keeps to it, against the
  /// contracts already holding the slot on `day` (`contract` left out): the
  /// first full slot is told and answers Full. A statement the engine
  /// refuses is told with its text and answers Unread, since an unread
  /// count proves nothing. A family that does not keep to capacity, or no
  /// family, answers Free.
  static Capacity capacity(runtime::Long family, runtime::Long room, const std::string& product,
                           const std::vector<Slot>& slots, runtime::Long day, runtime::Long contract);
  /// The card or CBU number of the contract's debit, checked by the
  /// treasury's exported card check against the card `code`: an empty code
  /// passes; a refused number is told with the check's own text (its first
  /// 32 characters) and stops. A check that cannot be called stops too, since
  /// an unchecked number is no valid one.
  static bool card(const std::string& code, const std::string& number);

  /// The current user may sell every product (in order); the first one the
  /// user may not is told, and the save stops.
  static bool saleRights(const std::vector<std::string>& products, runtime::Long user);

  /// The client's debt check of a new contract, with the parameters
  /// "Val_Deuda_Dias_Grac" (0: no check), "Val_Deuda_Desde" and
  /// "Cli_Ref_CtaCte_Agrup". A debt is told, and the save goes on only for
  /// a user with right 630. A statement the engine refuses is told and
  /// stops, since an unread debt is no proof that there is none.
  static bool debt(runtime::Long client);

  /// The contract's subgroup belongs to its group (an empty subgroup, or an
  /// empty group and subgroup, pass); a subgroup of another group is told.
  static bool groupAndSubgroup(const std::string& group, const std::string& subgroup);

  /// The period check: another contract of the client with one of the
  /// products in the period is asked about ("&No" stops).
  static bool period(const std::vector<std::string>& products, runtime::Long client, runtime::Long from,
                     runtime::Long to, runtime::Long contract);

  /// The installation's own rule for a new contract, asked about like the
  /// period check.
  static bool siteRule(const std::vector<std::string>& products, runtime::Long client, runtime::Long from,
                       runtime::Long to, runtime::Long contract);
};

}  // namespace kantova::contracts
