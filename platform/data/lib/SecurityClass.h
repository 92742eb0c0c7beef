#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "platform/data/lib/GlobalNumber.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data::SSEC {

/// Set by a caller that wants the next record form opened view-only; the form
/// takes it over at opening and sets it back to 0.
extern GlobalNumber<runtime::Byte> ViewRecord;

/// The security object of the data library (the `Security` object): who the
/// current user is, the user's branch, the access check by right number, and
/// the view-only support of record forms. One object serves the process; it is
/// safe to read from any thread.
///
/// The user id -1 stands for a user with every right (the installation's
/// administrator, and the state before anyone logged in). What a right number
/// means belongs to the security tables; this object answers from the rights
/// its loader gave it.
class SecurityClass {
public:
  using Long = runtime::Long;

  /// The id of "no user": before anyone logs in, and for the installation's
  /// administrator. Every row keyed by a user (saved values, presets, audit,
  /// window customisation, tag sets) carries it when nobody is logged in.
  static constexpr Long NoUser = -1;
  /// The right to configure the system for others: to customise a window
  /// for every user or for a group, and to customise a report (which holds
  /// for everyone). Without it a user customises only his own windows.
  static constexpr Long ConfigurationRight = 9000;

  /// The user working in this process.
  void setUser(Long id, std::string name, Long branch = 0);
  /// Starts the work of this process as user `number` of SEG_User: this
  /// object takes the user's number, name and branch (SEG_User.Id_Sucursal,
  /// 0 or NULL = every branch) and the numbered rights the security tables
  /// give him (Seg_Derechos: his own rows, his profiles' of
  /// Seg_UserInGroup, or the default profile 0's when none of his profiles
  /// has any); the notes, the audit and every row keyed by a user carry the
  /// number from then on. Rights that cannot be read are none: the trace
  /// says why. False, with the reason in `error` and the user left as it
  /// was, when the table has no such user or cannot be read.
  bool logIn(Long number, std::string& error);
  Long userId() const;
  std::string userName() const;
  /// The branch the user is limited to; 0 = every branch.
  Long branch() const;

  /// The rights the current user holds, as the security tables list them.
  void setRights(std::set<Long> rights);
  /// True when the current user holds the right (every right for user -1).
  /// When the user does not and `ask` is set, the test speaks for itself,
  /// since its callers show nothing of their own on a refusal: the prompt
  /// hook is asked (a supervisor may grant it on the spot) and its answer is
  /// the result; without a hook the person is told the operation is not
  /// permitted. With `ask` clear (a picker hiding the buttons the user may
  /// not use) a refusal is answered without a word.
  bool checkAccess(Long right, bool ask = true) const;
  /// What checkAccess asks when the user lacks a right; by default nothing
  /// is asked and the refusal is told.
  void setAccessPrompt(std::function<bool(Long right)> prompt);

  /// Makes a record form's window view-only when `viewOnly` is set: every
  /// control but `cancelControl` is disabled. The window runtime installs the
  /// hook that does it; until then this does nothing.
  void PrepareViewWindow(runtime::Byte viewOnly, Long cancelControl, Long option);
  /// Offers a window event to the view-only handling; non-zero when it took
  /// the event (the window then skips its own handling). Without a hook, 0.
  runtime::Byte TakeViewWindowEvent(runtime::Byte viewOnly, Long cancelControl, Long option);

  using PrepareHook = std::function<void(runtime::Byte viewOnly, Long cancelControl, Long option)>;
  using EventHook = std::function<runtime::Byte(runtime::Byte viewOnly, Long cancelControl, Long option)>;
  void setViewWindowHooks(PrepareHook prepare, EventHook takeEvent);

private:
  static std::set<Long> rightsOf(Long number);

  mutable std::mutex mutex_;
  Long userId_ = NoUser;
  std::string userName_;
  Long branch_ = 0;
  std::set<Long> rights_;
  std::function<bool(Long)> prompt_;
  PrepareHook prepare_;
  EventHook takeEvent_;
};

}  // namespace kantova::data::SSEC

namespace kantova::data {

/// The data library's security object.
extern SSEC::SecurityClass Security;

/// The demo database's administrator, "Administrador" in SEG_User, whom the
/// host and the desktop start as when no other user is named.
inline constexpr runtime::Long kDemoAdministrator = -1;

}  // namespace kantova::data
