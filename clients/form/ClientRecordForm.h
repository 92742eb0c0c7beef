#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clients/form/ClientBranchesList.h"
#include "clients/form/ClientCalendars.h"
#include "clients/form/ClientContactsList.h"
#include "clients/form/ClientFormBase.h"
#include "clients/form/ClientFormBlocks.h"
#include "clients/form/ClientHistoryList.h"
#include "clients/form/ClientMailsEditor.h"
#include "clients/form/ClientMailsList.h"
#include "clients/form/ClientPhoneMessages.h"
#include "clients/form/ClientReferenceCopy.h"
#include "clients/form/ClientReferencedClients.h"
#include "clients/form/ClientSalesAccounts.h"
#include "clients/form/ClientSchedulesList.h"
#include "clients/form/ClientSellersList.h"
#include "clients/form/ClientTabReactions.h"
#include "clients/form/ClientWithholdingsList.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::clients {

struct ClientFieldLookup;

/// The date entries every full client form shows, with their calendar
/// buttons; a form adds its own after them.
inline constexpr std::array<ClientCalendar, 5> kClientFormDates{{
    {"?CLI:FECHA_ALTA_D", "?CALENDARIO:2", "Fecha_Alta_D"},
    {"?CLI:FECHA_BAJA_D", "?CALENDARIO:3", "Fecha_Baja_D"},
    {"?CLI:FECHA_NAC_D", "?CALE:FNACI", "Fecha_Nac_D"},
    {"?CLI:FECHA_VEN_TRIB_D", "?CALENDARIO:4", "Fecha_Ven_Trib_D"},
    {"?CLI:FECHA_APORTE_D", "?CALENDARIO:5", "Fecha_Aporte_D"},
}};

/// The dates every full client form shows followed by `more` of its own.
template <std::size_t N>
constexpr std::array<ClientCalendar, kClientFormDates.size() + N> clientFormCalendars(
    const std::array<ClientCalendar, N>& more) {
  std::array<ClientCalendar, kClientFormDates.size() + N> all{};
  for (std::size_t i = 0; i < kClientFormDates.size(); ++i) all[i] = kClientFormDates[i];
  for (std::size_t i = 0; i < N; ++i) all[kClientFormDates.size() + i] = more[i];
  return all;
}

/// The frame of a full client form over CLIENTES: a form that opens the
/// related files, with keyboard navigation and list arrows, closed by
/// `closeControl` and completed by `okControl`.
frame::FrameDescription clientRecordFormDescription(const char* procedure, const runtime::WindowDescription& window,
                                                    int closeControl, int okControl);

/// What a full client form declares of its own to the engine it runs on:
/// its tables, the names of the controls whose reactions both forms share,
/// and the few rules in which their descriptions differ.
struct ClientRecordFormRules {
  /// The form's procedure name, as its trace lines give it.
  const char* procedure = "";
  std::span<const ClientCalendar> calendars;
  ClientSalesAccounts::Pickers accounts;
  ClientTabReactions::Rules tabs;
  /// The form's code lookups, by the entry and by the button beside it.
  const ClientFieldLookup* (*lookupOfEntry)(std::string_view use) = nullptr;
  const ClientFieldLookup* (*lookupOfButton)(std::string_view use) = nullptr;
  /// The entries whose accepting builds the display name.
  std::vector<const char*> nameParts;
  /// The main address's matrix entry; the collection one is "?CLI:PLANO_MATRIZ_COB".
  const char* mainSheet = "?CLI:PLANO_MATRIZ";
  /// The child lists' shape and the numbered sub-forms and lookups they open.
  bool withholdingCoefficient = true;
  bool branchDeliveryDetails = true;
  int contactForm = 9;
  int scheduleForm = 10;
  int sellerLookup = 7;
  /// How many elements of a client's XML file are read, and the icon of the
  /// import's messages.
  std::size_t xmlElements = 21;
  runtime::MessageIcon xmlMessageIcon = runtime::MessageIcon::None;
  /// The referenced clients of an unsaved client refuse the button (the
  /// event is not accepted) and the search shows the busy cursor; without
  /// it, the button does nothing.
  bool referencedRefusesUnsaved = true;
  /// The loaded list takes the focus.
  bool referencedListTakesFocus = false;
  /// The question that offers the photo after an insert beeps first.
  bool photoQuestionSounds = false;
  /// What "Copiar Datos del Cliente de Referencia" takes from the holder.
  bool (*copyReference)() = CopiarDatosRef;
};

/// The engine of the full client forms: the reactions of the accepted
/// controls (the code lookups, the calendars, the sales accounts, the tab
/// entries and a table of named reactions, the form's own added to the
/// shared ones), the child lists' set-up, row events and saving order, the
/// opening steps both forms run (the e-mails, the shared bindings, the
/// extra fields and accounts, the age, the fingerprint indicators, the
/// opening rights), the referenced clients, the messages to the mobile
/// number and the photo offered after an insert.
class ClientRecordForm : public ClientFormBase {
 public:
  ClientRecordForm(const frame::FrameDescription& description, ClientRecordFormRules rules);

  void Ask() override;
  void Reset(bool force = false) override;
  void PrimeFields() override;
  runtime::Byte TakeEvent() override;
  runtime::Byte TakeSelected() override;
  runtime::Byte TakeFieldEvent() override;
  runtime::Byte TakeCompleted() override;
  runtime::Byte TakeAccepted() override;

 protected:
  runtime::Byte openFiles() override;
  void closeFiles() override;
  bool childListsChanged() const override;

  using Reaction = std::function<runtime::Byte()>;
  /// Adds the reaction of the accepted control `use`; a Notify answer keeps
  /// the event from being accepted.
  void react(std::string use, Reaction take);

  /// The tabs of the person type shown; run at opening and when the type is
  /// accepted.
  virtual void showPersonType() = 0;
  /// Opens the contact form to add a contact; true when it completed.
  virtual bool insertContact() = 0;
  /// Every event the rows being edited do not take, before the class
  /// library's handling.
  virtual void takeFormEvent() {}
  /// The control `selected` was selected (after the calendars' key).
  virtual void takeSelection(int /*selected*/) {}

  /// The history key in any of `controls` puts back the value its field
  /// has in `copy`.
  void addFieldHistory(data::Record& copy, const std::vector<ClientFormFieldControl>& controls);
  /// The class library's opening, then the e-mails; a failure ends the
  /// opening.
  runtime::Byte openWithMails();
  /// The owner of the lists' rows: none for a new client.
  runtime::Long listOwner() const;
  /// Reads the e-mails and shows them; false after telling why.
  bool loadMails();
  /// Binds each list edited in place and reads its rows; a list that cannot
  /// be read ends the opening (the list has said why).
  runtime::Byte loadEditedLists();
  /// The age, the change history, the referenced clients and the two tax
  /// numbers, whose empty entry keeps the field empty.
  void bindSharedControls();
  /// The extra fields of the client's type and the sales accounts' numbers
  /// and descriptions as the chart has them today.
  void findOpeningData();
  /// Keeps the client as the opening left it: the save compares the card and
  /// the state with it.
  void keepOpeningCopy();
  /// The client as the opening left it.
  const ClientesRecord& openingCopy() const;
  /// The automatic debit's dates, before a change is written: a new card
  /// of an active client starts today (and ends no more), a card taken away
  /// ends today, and a client deactivated with a card loses it today.
  void setCardDates();
  void CalcularEdad();
  void setFingerprintIndicators();
  /// The user must hold the client type's right for the request, and a
  /// client waiting for approval opens for change only with the management
  /// key.
  runtime::Byte checkOpeningRights();
  /// Whether the payment condition the client holds now asks for complete
  /// card data; a condition without a row asks for nothing.
  bool paymentNeedsCard();
  /// After an insert, the installation may have the new client open again
  /// in change mode, on a thread of its own, for its photo.
  void runPhotoFollowUp(runtime::Long client);
  /// The lists in their saving order: the e-mails first.
  std::vector<ClientChildList*> savedLists();

  runtime::Byte verifyMobile(ClientMessaging::Send ClientMessaging::*dialog);
  runtime::Byte sendMessage(ClientMessaging::Send ClientMessaging::*dialog);
  runtime::Byte sendNotification();
  void resetAfterCopy();

  ClientMailsList mails_;
  ClientMailsEditor mailsEditor_{mails_};
  ClientHistoryList history_;
  ClientWithholdingsList withholdings_;
  ClientBranchesList branches_;
  ClientContactsList contacts_;
  ClientSchedulesList schedules_;
  ClientSellersList sellers_;
  ClientReferencedClients referenced_;
  ClientTabReactions tabReactions_;
  ClientCalendars calendars_;
  // The lists edited in place, in the order the form sets them up and saves
  // them; a form adds its own after the shared ones.
  std::vector<ClientEditedList*> editedLists_{&withholdings_, &branches_, &contacts_, &schedules_, &sellers_};
  long long age_ = 0;  // LOC:EDAD

 private:
  runtime::Byte takePersonType();
  runtime::Byte takeNameParts();
  runtime::Byte takeSheet(bool collection);
  runtime::Byte chooseSheet();
  runtime::Byte addContact();
  runtime::Byte importXml();
  runtime::Byte copyReferenceData();
  runtime::Byte loadReferencedClients();
  runtime::Byte openReferencedClient();
  runtime::Byte openWebAddress();
  runtime::Byte chooseFolder();
  runtime::Byte showExtraFields();
  runtime::Byte showContracts();
  runtime::Byte afterMessage(runtime::Byte sent, const runtime::FixedText& result);
  bool isControl(int number, std::string_view use);

  struct NamedReaction {
    std::string use;
    Reaction take;
  };

  ClientRecordFormRules rules_;
  ClientSalesAccounts salesAccounts_;
  std::vector<NamedReaction> reactions_;
  std::string referencedHeading_;  // ?CLIENTEREFERENCIADO
  std::unique_ptr<data::Record> opening_ = CLIENTES.create(CLIENTES);  // the client as opened
  bool lookupsOpened_ = false;
  bool sheetsOpened_ = false;
  bool photosOpened_ = false;
};

}  // namespace kantova::clients
