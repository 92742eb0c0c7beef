#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clients/form/ClientWindowControls.h"
#include "platform/runtime/window/WindowDescription.h"

// The blocks of controls both full client forms' windows show, one builder a
// block. Each form passes the use-names and captions its own window gives.
namespace kantova::clients::controls {

ControlDescription dateEntry(std::string use);
/// A tab; a child list in it is followed by its own add, change and delete
/// buttons.
ControlDescription tab(std::string use, std::string caption, std::vector<ControlDescription> children);

/// The sex of a person or of a company's main contact; the newer window
/// offers a non-binary choice and shortens the unspecified one.
ControlDescription sexOption(bool nonBinary);
ControlDescription civilStatusOption();
ControlDescription marketOption();

/// The person's tab: the names (the window's own entries `surname` and
/// `name`), the display name, nickname, birth date and age, `sex`, the
/// `document` block, nationality, relation and civil status.
std::vector<ControlDescription> personControls(ControlDescription surname, ControlDescription name,
                                               ControlDescription sex, std::vector<ControlDescription> document);

/// The tax group of the configuration tab; `anmatEvent` captions the ANMAT
/// event entry, none when empty.
std::vector<ControlDescription> taxControls(std::string cuitCaption, std::string anmatEvent);

struct SalesCaptions {
  std::string priceList;
  std::string clientType;
  std::string promoter;
};
std::vector<ControlDescription> salesControls(const SalesCaptions& captions);

struct AccountingCaptions {
  std::string cashConcept;
  std::string paymentCondition;
  std::string costCentre;
};
std::vector<ControlDescription> accountingControls(const AccountingCaptions& captions);
ControlDescription creditLimitGroup();

/// The main, collection and web e-mails and the wish to be written to.
std::vector<ControlDescription> mailEntries();
/// "Otros Emails": the e-mails list shown with `format` and its three buttons.
std::vector<ControlDescription> mailListControls(std::string format);
std::vector<ControlDescription> otherPhoneControls();

/// The collector, the route order and the collections e-mail.
std::vector<ControlDescription> collectorControls();
/// The card or bank account of the automatic debit.
std::vector<ControlDescription> debitControls();

ControlDescription remarksTab(std::string caption, ControlDescription contributionDate, std::string calendar);
ControlDescription referencedClientsTab(std::string caption, std::string format);
ControlDescription othersTab(std::string folderCaption);
ControlDescription historyTab();

}  // namespace kantova::clients::controls

namespace kantova::clients {

/// The number `window` gives the control of that use-name, numbered
/// depth-first from 1: a use-name given is kept, and one already taken takes
/// the first free of ":2", ":3"...; 0 when it has none.
int clientWindowControl(const runtime::WindowDescription& window, std::string_view use);

/// A control of a client form that shows a field of the client record: its
/// number and the field's name without the prefix ("RAZON_SOCIAL").
struct ClientFormFieldControl {
  int control;
  std::string field;
};
/// Every entry, text, option and check of `window` that shows a client
/// field, in the window's order: the field it names, or the one of its
/// use-name.
std::vector<ClientFormFieldControl> clientWindowFieldControls(const runtime::WindowDescription& window);

}  // namespace kantova::clients
