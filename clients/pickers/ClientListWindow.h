#pragma once

#include <string>
#include <string_view>

#include "frame/helpers/CalendarKey.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/expr/BindingFrame.h"

namespace kantova::clients {

/// What sets apart the pickers of one client over the second and third
/// definitions of CLIENTES: they share one window and one description
/// function, and differ in these values.
struct ClientListVariant {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  const char* format;
  /// The record prefix ("CLI2").
  const char* prefix;
  const data::FileDecl* file;
  /// The condition of the tabs that list active clients only.
  const char* activeCondition;
  /// A condition on every tab, tab 4 and the credential tab included (the
  /// holders-only picker); empty: none.
  const char* everyTab = "";
  /// The credential button's caption, and whether "Leer Chip" is on the
  /// window (shown when the chip reader is in use).
  const char* credentialText = "Leer Credencial";
  bool chipButton = true;
  /// Whether the credential buttons write to the trace and the card reading
  /// leaves the number in the record buffer.
  bool tracedReading = true;
  /// The active-flag column's icons: "~Activo.ico" and "~NoActivo.ICO";
  /// without them every row shows icon 0.
  bool activeIcons = true;
};

/// The window manager of those pickers. Beside the family's engine it keeps
/// the working business unit's condition on the list (bound values, never
/// pasted text), the credential filter of the credential tab (the number is
/// bound as "LOC:Credencial_Nro", so no reader's text can change the
/// filter), the type button, the calendar and the chip reader's button.
class ClientListWindow : public pickers::PickerWindow {
 public:
  ClientListWindow(const pickers::PickerDescription& description, const ClientListVariant& variant);

  Byte TakeEvent() override;
  Byte TakeAccepted() override;

 protected:
  /// CLIENTES opens with the files related to it, as the client form's own
  /// file does; the list reads the picker's own definition beside it.
  Byte openFiles() override;
  void closeFiles() override;
  void setupList() override;
  void bindFilterNames() override;

 private:
  /// The sort order of the credential tab (tab 12).
  static constexpr int kCredentialOrder = 11;

  void businessUnitCondition();
  void readCredential(bool chip);
  /// Filters the credential tab by the number read; an empty number clears
  /// the filter, leaving the tab's own condition.
  void filterCredential(const std::string& number);
  void chooseType();
  void askBirthDate();
  int control(std::string_view use) const;
  std::string label(std::string_view field) const;
  void trace(std::string_view embed, std::string_view text) const;

  const ClientListVariant& variant_;
  runtime::BindingFrame bindings_;
  /// LOC:CREDENCIAL_NRO: the credential number last read.
  std::string credential_;
  bool chipReader_ = false;
  /// F3 presses the calendar button from the moment the birth date entry
  /// gets the focus until it is completed or the calendar has run.
  frame::SelectedDateCalendar calendarKey_;
};

}  // namespace kantova::clients
