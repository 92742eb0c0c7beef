#include "platform/data/lib/testing/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace kantova::data::testing {

struct LoopbackServer::State {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::vector<ReceivedPost> received;
  std::vector<std::string> replies;
  std::size_t next = 0;
  int delay = 0;
  int status = 200;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.server.Post(".*", [&s](const httplib::Request& request, httplib::Response& response) {
    std::string body;
    int delay = 0;
    int status = 200;
    {
      std::lock_guard lock(s.mutex);
      s.received.push_back({request.path, request.get_header_value("Content-Type"), request.body});
      if (!s.replies.empty()) {
        body = s.replies[std::min(s.next, s.replies.size() - 1)];
        ++s.next;
      }
      delay = s.delay;
      status = s.status;
    }
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    response.status = status;
    response.set_content(body, "application/json");
  });
  s.port = s.server.bind_to_any_port("127.0.0.1");
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
  // A stop asked for before the loop runs would be lost, and the loop would
  // never end.
  while (!s.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  state_->server.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

std::string LoopbackServer::host() const { return "127.0.0.1:" + std::to_string(state_->port); }

void LoopbackServer::reply(std::vector<std::string> bodies) {
  std::lock_guard lock(state_->mutex);
  for (std::string& b : bodies) state_->replies.push_back(std::move(b));
}

void LoopbackServer::status(int code) {
  std::lock_guard lock(state_->mutex);
  state_->status = code;
}

void LoopbackServer::delay(int milliseconds) {
  std::lock_guard lock(state_->mutex);
  state_->delay = milliseconds;
}

std::vector<ReceivedPost> LoopbackServer::received() const {
  std::lock_guard lock(state_->mutex);
  return state_->received;
}

void LoopbackServer::clear() {
  std::lock_guard lock(state_->mutex);
  state_->received.clear();
  state_->replies.clear();
  state_->next = 0;
}

}  // namespace kantova::data::testing
