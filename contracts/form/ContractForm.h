#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/form/CodeLookup.h"
#include "contracts/form/ContractChecks.h"
#include "contracts/form/ContractItemsList.h"
#include "contracts/form/ContractProgrammes.h"
#include "contracts/form/ContractSlots.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

// The contract form ("Ficha del Contrato") as its units share it: the window,
// its lookups and event rules in Contratos_Ficha.cpp, the single-product tab
// in ContractSingleProduct.cpp and the checks and the save in
// ContractSave.cpp. Only those units include this header.
namespace kantova::contracts::contract_form {

// The numbers of the form's lookups, as the dispatcher knows them.
enum Picker {
  kProductPicker = 1,
  kFormulaForm = 2,
  kTypePicker = 3,
  kClientPicker = 4,
  kGroupPicker = 5,
  kSubgroupPicker = 6,
  kPriceListPicker = 7,
  kPeriodPicker = 8,
  kReasonPicker = 9,
  kConditionPicker = 10,
  kPricePicker = 11,
  kRoomPicker = 12,
  kTeacherPicker = 13,
  kCardPicker = 14,
  kBankPicker = 15,
  kAccountPicker = 16,
  kProgrammeForm = 17,
  // The family's timetable slots, marked in the tag set kSlotTags.
  kSlotPicker = 18,
  kVoucherTypePicker = 20,
};

// A date or time of day without one: midnight.
inline constexpr runtime::Long kMidnight = 1;
// The memory tag set the slot picker marks its slots in.
inline constexpr runtime::Long kSlotTags = 704;
// The slot picker is opened again at most this many times in one press.
inline constexpr int kSlotRounds = 1000;

inline bool blank(const std::string& text) { return runtime::clip(text).empty(); }

// The statement failed, or answered a count.
std::optional<long long> count(const std::string& statement, const data::BoundValues& values);

using runtime::Byte;

class ContractForm : public frame::FrameWindowManager {
 public:
  ContractForm();
  ~ContractForm() override { closeWindow(); }

  Byte Init() override;
  void PrimeFields() override;
  void Reset(bool force = false) override;
  Byte TakeEvent() override;
  Byte TakeAccepted() override;
  Byte TakeFieldEvent() override;
  Byte TakeNewSelection() override;
  Byte TakeCompleted() override;

 protected:
  Byte openFiles() override;
  void closeFiles() override;

 private:
  // A picker missing from the export table answers cancelled, like one the
  // user closed; in view mode no picker opens at all.
  static void call(const char* exported, const std::vector<std::string>& arguments = {}) {
    if (runtime::DynamicCall::call("KANTOVA", exported, arguments) != runtime::DynamicCall::kDone)
      data::GlobalResponse = data::RequestCancelled;
  }
  void addPicker(int number, const char* exported) {
    addProcedure(number, [exported] { call(exported); });
  }
  bool viewing() const { return Request == data::ViewRecord; }

  void showTab(const char* use, bool shown) { window().control(use).setHidden(!shown); }
  void applyTypeRule();
  bool typePermitted();
  void applyActiveRule();
  void afterDebitLookup(const CodeLookup* lookup);
  void chooseExistingMeans();
  void copyAccountNumber();
  void restrictSystemRecord();
  Byte fail(const std::string& text);
  Byte saveContract();
  Byte deleteContract();
  Byte saveItems();
  Byte runChecks();
  Byte askFinalAmount();
  runtime::Decimal totalWithVat() const;
  runtime::Decimal totalWithDiscount() const;
  void markInactive();
  void editFormula();
  void editProgramme(Byte request);
  void removeProgramme();
  void reloadProgrammes();
  bool monoProduct();
  void bindSingleProduct();
  void loadSingleProduct();
  bool readSingleProduct();
  void priceSingleProduct();
  void takeProductEntry(int control);
  void takeProductButton();
  void takeRoom(int control, bool button);
  void chooseSlots();
  runtime::Long clientAge();
  ContractChecks::Capacity checkCapacity();
  void applyCapacityLock();
  Byte checkSingleProduct(bool inserting);
  Byte holdSlotPlaces();

  // The single product of a mono-product contract, as the tab "3) Producto"
  // shows it; the save makes it the contract's only item.
  struct SingleProduct {
    runtime::Value product{std::string()};
    runtime::Value description{std::string()};
    runtime::Value family{0};
    runtime::Value room{0};
    runtime::Value roomName{std::string()};
    runtime::Value slotCount{0};
    runtime::Value optional{0};
    runtime::Value note{std::string()};
    runtime::Value typedPrice{runtime::Decimal()};
    runtime::Value price{runtime::Decimal()};
    runtime::Value priceWithVat{runtime::Decimal()};
    runtime::Value age{0};
  } mono_;

  ContractItemsList items_;
  ContractSlots slots_;
  ContractProgrammes programmes_;

  runtime::Long user_ = 0;
  std::vector<const data::FileDecl*> opened_;
};

}  // namespace kantova::contracts::contract_form
