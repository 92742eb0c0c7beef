/*
 * Checks both directions of the device synchronisation without a network: which client numbers are
 * accepted from a reply, and how the request names the installation. Rejected entries are compared
 * too, since they must be kept as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messaging/web/DeviceSyncRequest.h"

namespace kantova::messaging {
namespace {

using Numbers = std::vector<runtime::Long>;
using Texts = std::vector<std::string>;

// Only client numbers are taken from a reply: digits only, within a client
// number's range; anything else is left out and kept for the trace.
TEST(DeviceSyncRequestTest, OnlyClientNumbersAreTakenFromTheReply) {
  // In the junk row 7 and 8 are still taken from among the bad entries, so one rejection does not
  // end the reading. " 9" fails for its blank and "99999999999" for its size, though it is all
  // digits. "12,15" as one text is skipped whole, not split, while a reply that is not JSON gives
  // neither numbers nor skipped entries.
  const struct {
    const char* what;
    const char* reply;
    Numbers numbers;
    Texts skipped;
  } cases[] = {
      {"quoted numbers", R"({"status":200,"data":["12","15"]})", {12, 15}, {}},
      {"bare numbers", R"({"status":200,"data":[12,15]})", {12, 15}, {}},
      {"not an array", R"({"status":200,"data":"12"})", {12}, {}},
      {"empty array", R"({"status":200,"data":[]})", {}, {}},
      {"no data", R"({"status":200})", {}, {}},
      {"null data", R"({"status":200,"data":null})", {}, {}},
      {"junk entries",
       R"({"status":200,"data":["1) OR 1=1 --","7",-3,2.5,"","12a"," 9","99999999999",{"id":4},8]})",
       {7, 8},
       {"1) OR 1=1 --", "-3", "2.5", "", "12a", " 9", "99999999999", R"({"id":4})"}},
      {"a list spliced into one text", R"({"status":200,"data":"12,15"})", {}, {"12,15"}},
      {"not JSON", "12,15", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SyncedClients clients = syncedClients(c.reply);
    EXPECT_EQ(clients.numbers, c.numbers);
    EXPECT_EQ(clients.skipped, c.skipped);
  }
}

// The quotes in the name must be escaped in the JSON, and the body must percent-encode its data.
TEST(DeviceSyncRequestTest, TheRequestNamesTheInstallation) {
  const std::string json = deviceSyncJson({"4711", "Club \"Sur\""});
  EXPECT_EQ(json, R"({"id_empresa":"4711","empresa":"Club \"Sur\""})");
  EXPECT_EQ(deviceSyncBody("nt", "{}").text(), "token=nt&api_lic_devices=1&data=%7B%7D");
}

}  // namespace
}  // namespace kantova::messaging
