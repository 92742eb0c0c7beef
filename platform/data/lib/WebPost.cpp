#include "platform/data/lib/WebPost.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "platform/runtime/base/OnDemandLibrary.h"
#include "platform/runtime/values/FixedText.h"

namespace kantova::data {

namespace {

// libcurl answers codes of its own; the post call answers a byte.
constexpr runtime::Byte kNoHost = 1;
constexpr runtime::Byte kNoHandle = 2;
constexpr runtime::Byte kTransferFailed = 3;

// The libcurl functions the post uses, each named without its "curl_"
// prefix. libcurl is opened at the first post of the process: a start that
// never posts does not load it, nor the TLS, name-service and compression
// libraries it loads in turn.
#define KANTOVA_WEB_POST_CURL_FUNCTIONS(X)                                                             \
  X(easy_cleanup) X(easy_getinfo) X(easy_init) X(easy_perform) X(easy_setopt) X(easy_strerror) X(free) \
  X(global_init) X(slist_append) X(slist_free_all) X(url) X(url_cleanup) X(url_get) X(url_set)

struct WebPostCurl {
#define KANTOVA_WEB_POST_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
  KANTOVA_WEB_POST_CURL_FUNCTIONS(KANTOVA_WEB_POST_CURL_MEMBER)
#undef KANTOVA_WEB_POST_CURL_MEMBER
};

runtime::OnDemandLibrary& webPostCurlLibrary() {
  static runtime::OnDemandLibrary library({"libcurl.so.4"}, "la biblioteca de conexiones web");
  return library;
}

// libcurl's functions, opened and set up process-wide on the first call;
// null when the library is missing.
const WebPostCurl* webPostCurl() {
  static const WebPostCurl* const calls = []() -> const WebPostCurl* {
    static WebPostCurl loaded;
    runtime::OnDemandLibrary& library = webPostCurlLibrary();
    bool found = library.open();
#define KANTOVA_WEB_POST_CURL_RESOLVE(name) found = found && library.resolve(loaded.name, "curl_" #name);
    KANTOVA_WEB_POST_CURL_FUNCTIONS(KANTOVA_WEB_POST_CURL_RESOLVE)
#undef KANTOVA_WEB_POST_CURL_RESOLVE
    if (!found)
      return nullptr;
    loaded.global_init(CURL_GLOBAL_DEFAULT);
    return &loaded;
  }();
  return calls;
}

// Only reached once webPostCurl() answered the functions.
const WebPostCurl& curlCalls() { return *webPostCurl(); }

struct CurlDeleter {
  void operator()(CURL* handle) const { curlCalls().easy_cleanup(handle); }
  void operator()(CURLU* url) const { curlCalls().url_cleanup(url); }
  void operator()(curl_slist* list) const { curlCalls().slist_free_all(list); }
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

long milliseconds(runtime::Long value) { return value > 0 ? value : kWebPostTimeout; }

// The address as libcurl will reach it, http:// when it names no scheme;
// empty when it names no host.
std::string checkedAddress(std::string_view address) {
  const WebPostCurl& libcurl = curlCalls();
  std::unique_ptr<CURLU, CurlDeleter> url(libcurl.url());
  if (!url) return {};
  // libcurl's own default scheme would be https; an address without one is
  // reached over http.
  std::string text(address);
  if (text.find("://") == std::string::npos) text = "http://" + text;
  if (libcurl.url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return {};
  char* host = nullptr;
  if (libcurl.url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || host == nullptr || *host == '\0') {
    libcurl.free(host);
    return {};
  }
  libcurl.free(host);
  char* full = nullptr;
  if (libcurl.url_get(url.get(), CURLUPART_URL, &full, 0) != CURLUE_OK) return {};
  std::string result(full);
  libcurl.free(full);
  return result;
}

}  // namespace

void WEB_POST_INIT() { webPostCurl(); }

runtime::Byte WEB_POST(std::string_view address, std::string_view contentType, std::string_view user,
                       std::string_view password, std::string_view body, runtime::Long connectTimeout,
                       runtime::Long requestTimeout, runtime::FixedText& error, runtime::FixedText& reply,
                       runtime::Long& httpStatus, runtime::Byte /*flag*/) {
  error = "";
  reply = "";
  httpStatus = 0;
  if (webPostCurl() == nullptr) {
    error = webPostCurlLibrary().failure();
    return kNoHandle;
  }
  const WebPostCurl& libcurl = curlCalls();
  const std::string url = checkedAddress(address);
  if (url.empty()) {
    error = "La dirección no indica el servidor: " + std::string(address);
    return kNoHost;
  }
  std::unique_ptr<CURL, CurlDeleter> handle(libcurl.easy_init());
  if (!handle) {
    error = "No se pudo preparar la conexión";
    return kNoHandle;
  }
  CURL* curl = handle.get();
  std::unique_ptr<curl_slist, CurlDeleter> headers(
      libcurl.slist_append(nullptr, ("Content-Type: " + std::string(contentType)).c_str()));
  // Without this, libcurl waits for a "100 Continue" before larger bodies.
  headers.reset(libcurl.slist_append(headers.release(), "Expect:"));
  ReplySink sink{.keep = reply.capacity() * 4 + 4};
  const std::string userName(user);
  const std::string secret(password);
  char errorText[CURL_ERROR_SIZE] = {};
  libcurl.easy_setopt(curl, CURLOPT_URL, url.c_str());
  libcurl.easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  libcurl.easy_setopt(curl, CURLOPT_POST, 1L);
  libcurl.easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  libcurl.easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  libcurl.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(connectTimeout));
  libcurl.easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(requestTimeout));
  libcurl.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  libcurl.easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  libcurl.easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  libcurl.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  if (!userName.empty() || !secret.empty()) {
    libcurl.easy_setopt(curl, CURLOPT_USERNAME, userName.c_str());
    libcurl.easy_setopt(curl, CURLOPT_PASSWORD, secret.c_str());
  }
  const CURLcode code = libcurl.easy_perform(curl);
  if (code != CURLE_OK) {
    error = errorText[0] != '\0' ? std::string(errorText) : std::string(libcurl.easy_strerror(code));
    return kTransferFailed;
  }
  long status = 0;
  libcurl.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  httpStatus = static_cast<runtime::Long>(status);
  reply = sink.text;
  return 0;
}

}  // namespace kantova::data
