#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/data/lib/WebPost.h"
#include "platform/data/lib/testing/LoopbackServer.h"
#include "platform/runtime/values/FixedText.h"

namespace kantova::data {
namespace {

using testing::LoopbackServer;

struct Outcome {
  runtime::Byte result = 0;
  std::string reply;
  std::string error;
  runtime::Long status = -1;
};

Outcome post(const std::string& address, const std::string& body, std::size_t replySize = 500,
             runtime::Long timeout = kWebPostTimeout) {
  runtime::FixedText error = runtime::FixedText::string(500);
  runtime::FixedText reply = runtime::FixedText::string(replySize);
  Outcome o;
  WEB_POST_INIT();
  o.result = WEB_POST(address, "application/x-www-form-urlencoded", "", "", body, timeout, timeout, error, reply,
                      o.status);
  o.reply = std::string(reply.clipped());
  o.error = std::string(error.clipped());
  return o;
}

// The body goes out byte for byte with the content type, to the path given,
// whichever way the address names its scheme; the reply comes back whatever
// the HTTP status says.
TEST(WebPostTest, PostsTheBodyAndReadsTheReply) {
  LoopbackServer server;
  server.reply({R"({"status":200})"});
  const std::string latin1Body = "sms_msg=Acci\xF3n&x=1";
  const struct {
    const char* what;
    std::string address;
  } cases[] = {
      {"no scheme", server.host() + "/api/"},
      {"scheme given", "http://" + server.host() + "/lic/api/"},
      {"scheme in capitals", "HTTP://" + server.host() + "/api/"},
  };
  for (const auto& c : cases) {
    server.clear();
    server.reply({R"({"status":200})"});
    const Outcome o = post(c.address, latin1Body);
    EXPECT_EQ(o.result, 0) << c.what << ": " << o.error;
    EXPECT_EQ(o.status, 200) << c.what;
    EXPECT_EQ(o.reply, R"({"status":200})") << c.what;
    ASSERT_EQ(server.received().size(), 1u) << c.what;
    const auto r = server.received().front();
    EXPECT_EQ(r.body, latin1Body) << c.what;
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded") << c.what;
    EXPECT_EQ(r.path, c.address.substr(c.address.find('/', c.address.find(server.host())))) << c.what;
  }
}

TEST(WebPostTest, TheReplyIsCutAtItsBuffer) {
  LoopbackServer server;
  server.reply({std::string(70000, 'x')});
  EXPECT_EQ(post(server.host() + "/api/", "a=1").reply, std::string(500, 'x'));
  EXPECT_EQ(post(server.host() + "/api/", "a=1", 64000).reply, std::string(64000, 'x'));
}

// A failed exchange answers non-zero with an empty reply; an address without
// a host fails before any connection is tried, so it is immediate.
TEST(WebPostTest, FailuresAnswerNonZeroWithAnEmptyReply) {
  LoopbackServer server;
  server.reply({"late"});
  server.delay(1500);
  std::string refused;
  {
    LoopbackServer closed;
    refused = closed.host();
  }
  const struct {
    const char* what;
    std::string address;
    runtime::Long timeout;
  } cases[] = {
      {"no host configured", "/api/", kWebPostTimeout},
      {"no host after the scheme", "http:///lic/api/", kWebPostTimeout},
      {"empty address", "", kWebPostTimeout},
      {"nobody listening", refused + "/api/", kWebPostTimeout},
      {"whole request too slow", server.host() + "/api/", 300},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const Outcome o = post(c.address, "a=1", 500, c.timeout);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_NE(o.result, 0) << c.what;
    EXPECT_EQ(o.reply, "") << c.what;
    EXPECT_FALSE(o.error.empty()) << c.what;
    EXPECT_LT(took, std::chrono::milliseconds(1400)) << c.what;
  }
}

// An HTTP error status is a completed exchange: the caller judges the reply.
TEST(WebPostTest, AnHttpErrorStatusIsACompletedExchange) {
  LoopbackServer server;
  server.reply({R"({"status":500,"description":"Falla"})"});
  server.status(500);
  const Outcome o = post(server.host() + "/api/", "a=1");
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.status, 500);
  EXPECT_EQ(o.reply, R"({"status":500,"description":"Falla"})");
}

}  // namespace
}  // namespace kantova::data
