#pragma once

#include "clients/form/ClientDeleteTransaction.h"
#include "frame/window/FrameWindowManager.h"

namespace kantova::clients {

/// What every client record form does the same way, one engine its members
/// build on: a delete is read and committed inside one transaction that goes
/// back when the form ends without completing, and the completion closes a
/// view, asks before a delete, runs the controls' checks before any other
/// save, then hands over to the member's own save; closing without saving
/// asks first when something changed.
class ClientFormBase : public frame::FrameWindowManager {
 public:
  explicit ClientFormBase(const frame::FrameDescription& description) : FrameWindowManager(description) {}

  runtime::Byte Kill() override;
  runtime::Byte TakeCompleted() override;
  runtime::Byte PrimeUpdate() override;
  /// Closing without "Aceptar" asks first, in a mode that writes, when the
  /// record or one of the lists changed; declined, the form stays open at
  /// the client's number.
  runtime::Byte TakeCloseEvent() override;

 protected:
  /// The class library's opening, then the request the form works in: one
  /// the modes table does not know (0, as a menu opens the form) names no
  /// client fetched for it, so the form opens as a view of the client whose
  /// number the buffer holds, read again, or of an empty record when no
  /// client has it. So what the status bar says is what "Aceptar" does.
  runtime::Byte parentInit() override;
  /// The member's checks, save and what follows it; a level other than
  /// Benign keeps the form open.
  virtual runtime::Byte completeSave() = 0;
  /// After the member's save: commits a delete's transaction. False when the
  /// commit was refused (and told).
  bool commitDelete() { return deleteTransaction_.commit(); }
  /// Whether one of the member's lists changed since the opening.
  virtual bool childListsChanged() const { return false; }

  /// A new client belongs to the business unit it is entered in: the
  /// client pickers list only the working units' clients, and one entered
  /// without a unit could not be found again where it was added.
  static void primeWorkingUnit();
  /// Takes the client as the opening left it as the one the form was
  /// primed with: what the form itself gives a record while it opens (a new
  /// client's number, market, dates and unit) is no change of the person's,
  /// and closing untouched asks nothing. The member calls it at the end of
  /// its opening.
  void keepOpeningAsPrimed();

  void enable(const char* use, bool on);
  void show(const char* use, bool on);

 private:
  void showStoredClient();

  ClientDeleteTransaction deleteTransaction_;
};

}  // namespace kantova::clients
