#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kantova::data::testing {

/// One request the loopback server received.
struct ReceivedPost {
  std::string path;
  std::string contentType;
  std::string body;  ///< The body's bytes as they arrived.
};

/// An HTTP server on 127.0.0.1 at a port the system chooses, for the tests of
/// the web requests: it records every POST and answers each with the next
/// canned reply (the last one again once they run out; "" before any is
/// given). It runs on a thread of its own until destroyed.
class LoopbackServer {
public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  /// "127.0.0.1:PORT", without a scheme.
  std::string host() const;
  /// Adds replies to send, in order.
  void reply(std::vector<std::string> bodies);
  /// The HTTP status of the answers from now on (200 unless set).
  void status(int code);
  /// Makes the server wait this long before answering.
  void delay(int milliseconds);
  /// The requests so far.
  std::vector<ReceivedPost> received() const;
  void clear();

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kantova::data::testing
