#include "platform/data/lib/WebPost.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "platform/runtime/values/FixedText.h"

namespace kantova::data {

namespace {

// libcurl answers codes of its own; the post call answers a byte.
constexpr runtime::Byte kNoHost = 1;
constexpr runtime::Byte kNoHandle = 2;
constexpr runtime::Byte kTransferFailed = 3;

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// What the reply buffer can hold, and a little more so that the buffer cuts it
// itself; the rest of a longer reply is read and dropped.
struct ReplySink {
  std::string text;
  std::size_t keep = 0;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<ReplySink*>(user);
  const std::size_t bytes = size * count;
  if (sink->text.size() < sink->keep) sink->text.append(data, std::min(bytes, sink->keep - sink->text.size()));
  return bytes;
}

void initialiseOnce() {
  static std::once_flag done;
  std::call_once(done, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long milliseconds(runtime::Long value) { return value > 0 ? value : kWebPostTimeout; }

// The address as libcurl will reach it, http:// when it names no scheme;
// empty when it names no host.
std::string checkedAddress(std::string_view address) {
  std::unique_ptr<CURLU, CurlDeleter> url(curl_url());
  if (!url) return {};
  // libcurl's own default scheme would be https; an address without one is
  // reached over http.
  std::string text(address);
  if (text.find("://") == std::string::npos) text = "http://" + text;
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return {};
  char* host = nullptr;
  if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || host == nullptr || *host == '\0') {
    curl_free(host);
    return {};
  }
  curl_free(host);
  char* full = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &full, 0) != CURLUE_OK) return {};
  std::string result(full);
  curl_free(full);
  return result;
}

}  // namespace

void WEB_POST_INIT() { initialiseOnce(); }

runtime::Byte WEB_POST(std::string_view address, std::string_view contentType, std::string_view user,
                       std::string_view password, std::string_view body, runtime::Long connectTimeout,
                       runtime::Long requestTimeout, runtime::FixedText& error, runtime::FixedText& reply,
                       runtime::Long& httpStatus, runtime::Byte /*flag*/) {
  initialiseOnce();
  error = "";
  reply = "";
  httpStatus = 0;
  const std::string url = checkedAddress(address);
  if (url.empty()) {
    error = "La dirección no indica el servidor: " + std::string(address);
    return kNoHost;
  }
  std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
  if (!handle) {
    error = "No se pudo preparar la conexión";
    return kNoHandle;
  }
  CURL* curl = handle.get();
  std::unique_ptr<curl_slist, CurlDeleter> headers(
      curl_slist_append(nullptr, ("Content-Type: " + std::string(contentType)).c_str()));
  // Without this, libcurl waits for a "100 Continue" before larger bodies.
  headers.reset(curl_slist_append(headers.release(), "Expect:"));
  ReplySink sink{.keep = reply.capacity() * 4 + 4};
  const std::string userName(user);
  const std::string secret(password);
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(connectTimeout));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(requestTimeout));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  if (!userName.empty() || !secret.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, userName.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, secret.c_str());
  }
  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) {
    error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
    return kTransferFailed;
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  httpStatus = static_cast<runtime::Long>(status);
  reply = sink.text;
  return 0;
}

}  // namespace kantova::data
