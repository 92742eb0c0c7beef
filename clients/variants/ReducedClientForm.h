#pragma once

#include <string>

#include "clients/form/ClientCalendars.h"
#include "clients/form/ClientFormBase.h"
#include "clients/form/ClientMailsList.h"
#include "clients/form/ClientMailsEditor.h"
#include "frame/window/FrameWindowManager.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// The reduced client form: one client of CLIENTES with its company name,
/// main contact, one address, phones, a default e-mail with the list of
/// further e-mails, and notes. A new client shows its number when the form
/// opens; the number is drawn again inside the save when the user left it
/// as shown, so two workstations adding at once never collide.
///
/// The client form with look-alike lists is a member of this form: it
/// changes the window and adds its hooks (the street lookup, the searches,
/// the address loader at save) without copying the rest.
class ReducedClientForm : public ClientFormBase {
 public:
  ReducedClientForm();

  Byte Init() override;
  void Ask() override;
  void Reset(bool force = false) override;
  Byte TakeEvent() override;
  Byte TakeAccepted() override;
  Byte TakeSelected() override;
  Byte TakeCloseEvent() override;
  void PrimeFields() override;

 protected:
  explicit ReducedClientForm(const frame::FrameDescription& description);

  Byte parentInit() override;
  Byte openFiles() override;
  void closeFiles() override;

  /// A new client's values once the window is open: market "I" and the
  /// highest number plus one.
  virtual void primeNewClient();
  /// The member's own reactions to an accepted control; true when taken.
  virtual bool takeOwnAccepted(int control);
  /// Runs before the save's checks, after the company-name fill.
  virtual void beforeSaveChecks() {}
  /// Whether the save copies the province and locality descriptions from
  /// their rows (the address loader writes them itself).
  virtual bool copiesAddressDescriptions() const { return true; }

  int control(const char* use) const;
  /// The highest client number plus one, 1 for an empty table.
  static Long nextClientNumber();
  /// Runs a picker with a select request; true when the choice completed.
  bool pick(int number);

 private:
  struct Lookup;
  static const Lookup kLookups[];

  bool takeLookup(int control, bool button);
  Byte checkLookupEntry(const Lookup& lookup, int entry);
  Byte checkRights();
  Byte completeSave() override;
  void copyAddressDescriptions();
  void sendMail();

  const runtime::WindowDescription& description_;
  ClientMailsList mails_;
  ClientMailsEditor mailsEditor_{mails_};
  bool lookupsOpened_ = false;
  ClientCalendars birthCalendar_;  // F3 while the birth date is selected
};

/// "Clientes:Ficha:Red" (export CLIENTES:FICHA:RED@F): adds, changes,
/// deletes or shows the client of the CLI buffer as GlobalRequest asks, and
/// answers in GlobalResponse.
void Clientes_Ficha_Red();

/// "CLIENTES:FICHA:RED:NUEVO" (export CLIENTES:FICHA:RED:NUEVO@F): the
/// reduced form on an empty record, to add a client.
void CLIENTES_FICHA_RED_NUEVO();

}  // namespace kantova::clients
