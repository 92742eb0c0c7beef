#pragma once

namespace kantova::contracts {

struct BillingContext;

/// The steps of a run that act on what is already stored: the search for
/// the client's earlier unpaid vouchers (listed for voiding, and the
/// contract for deactivation when one spans more unpaid periods than its
/// type tolerates), their voiding, the automatic deactivation of contracts
/// and clients, and the settling of the delivery notes the run billed. All
/// run inside the run's transaction and do nothing once it has failed.
class BillingFollowUps {
 public:
  explicit BillingFollowUps(BillingContext& context) : c_(context) {}

  void searchUnpaid();
  void cancel();
  void deactivate();
  void settleDeliveryNotes();

 private:
  void deactivateOne(long contract, long client);

  BillingContext& c_;
};

}  // namespace kantova::contracts
