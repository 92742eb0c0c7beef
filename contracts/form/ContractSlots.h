#pragma once

#include <string>
#include <vector>

#include "contracts/form/ContractChecks.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Window;
}

namespace kantova::contracts {

/// The timetable slots chosen for a contract's single product, shown on
/// the tab "3) Producto" and written with the contract: its stored slot rows
/// are replaced by the chosen ones inside the save's transaction, and the
/// contract's appointments generated there too when the installation asks
/// for them ("Generar_CRM_Turnos"). A write that fails fails the save.
class ContractSlots {
 public:
  ContractSlots();

  /// Shows the slots in the window's list "?HorariosList".
  void bind(runtime::Window& window);
  /// Reads the contract's stored slots, with their weekday, times, capacity
  /// and description. False, told to the user, when they cannot be read.
  bool load(runtime::Long contract);
  /// The chosen slot codes, in list order.
  const std::vector<runtime::Long>& codes() const { return codes_; }
  /// The chosen slots as the capacity check names them, in list order.
  const std::vector<ContractChecks::Slot>& slots() const { return slots_; }

  /// Marks the chosen slots in the memory tag set `kind`, started anew, for
  /// the slot picker to show them chosen.
  void tagChosen(runtime::Long kind) const;
  /// The choice becomes the active slots marked in the tag set `kind`, in
  /// their codes' order. False, told to the user, when they cannot be read.
  bool takeTagged(runtime::Long kind);

  /// Replaces the contract's slot rows with the chosen ones, as `item`; an
  /// empty choice leaves the stored rows. The engine's text when a statement
  /// fails, empty otherwise.
  std::string save(runtime::Long contract, runtime::Short item);
  /// Generates the appointments of the contract's period for each chosen
  /// slot that has an active resource (none without an end date), inside
  /// the caller's transaction. A call that fails or answers an error is
  /// traced and leaves the save alone. Whether a call generated them.
  bool generateAppointments(runtime::Long contract, runtime::Long from, runtime::Long to, runtime::Long user);

  /// The weekday's name of a slot (0 Sunday to 6 Saturday); blank otherwise.
  static std::string weekdayName(int day);
  /// "hh:mm" of a stored moment ("1899-12-30 08:00:00"); blank when it
  /// holds no time.
  static std::string hoursOf(const std::string& moment);
  /// The argument of the appointment procedure: every member a text, no
  /// spaces, dates as yyyymmdd.
  static std::string appointmentJson(runtime::Long user, const std::string& resource, runtime::Long from,
                                     runtime::Long to, runtime::Long contract);

 private:
  // Reads the rows of a statement that answers code, weekday, description,
  // capacity and the two hours.
  bool readRows(const std::string& statement, const std::vector<runtime::Long>& values, runtime::Long kind);

  runtime::Queue queue_;
  std::vector<runtime::Long> codes_;
  std::vector<ContractChecks::Slot> slots_;
};

}  // namespace kantova::contracts
