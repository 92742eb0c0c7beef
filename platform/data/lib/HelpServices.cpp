#include "platform/data/lib/HelpServices.h"

#include <cctype>
#include <mutex>

#include <boost/archive/iterators/binary_from_base64.hpp>
#include <boost/archive/iterators/transform_width.hpp>

#include "platform/data/lib/WebBrowserLogin.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::data {

namespace {

using Hook = std::function<void(const std::string&, const std::string&)>;

std::mutex hookMutex;
Hook& hook() {
  static Hook h;
  return h;
}

// True when a hook took the call.
bool hooked(const std::string& name, const std::string& arguments) {
  Hook current;
  {
    std::lock_guard lock(hookMutex);
    current = hook();
  }
  if (!current) return false;
  current(name, arguments);
  return true;
}

void notAvailable(const std::string& what, const std::string& title) {
  runtime::message(what + " no está disponible en esta instalación.", title, runtime::MessageIcon::Information);
}

bool isBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return false;
  std::size_t padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '=') {
      if (i + 2 < text.size()) return false;
      ++padding;
      continue;
    }
    if (padding > 0) return false;
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
  }
  return true;
}

}  // namespace

void TICKET_SOPORTE() {
  if (!hooked("TICKET:SOPORTE", {})) notAvailable("La mesa de ayuda", "Ticket de Soporte");
}

void EMAIL_ENVIAR(runtime::Long id, std::string_view to, std::string_view copy, std::string_view hiddenCopy,
                  std::string_view subject, std::string_view body, std::string_view attachment, runtime::Byte mode) {
  const std::string arguments = std::to_string(id) + "|" + std::string(to) + "|" + std::string(copy) + "|" +
                                std::string(hiddenCopy) + "|" + std::string(subject) + "|" + std::string(body) +
                                "|" + std::string(attachment) + "|" + std::to_string(mode);
  if (!hooked("EMAIL:ENVIAR", arguments)) notAvailable("El envío de correo", "Enviar Mail");
}

void NOVEDADES(runtime::Byte mode) {
  if (!hooked("NOVEDADES", std::to_string(mode))) notAvailable("La página de novedades", "Novedades");
}

void FAQ() {
  if (!hooked("FAQ", {})) notAvailable("El centro de ayuda", "Centro de Ayuda");
}

void MANUAL_PROC() {
  if (!hooked("MANUAL:PROC", {})) notAvailable("El manual de procedimientos", "Manual de Procedimientos");
}

void WEBBROWSER(std::string_view address, std::string_view caption) {
  if (hooked("WEBBROWSER", std::string(address) + "|" + std::string(caption))) return;
  const runtime::LaunchResult result = runtime::openDocument(address);
  if (!result.started)
    runtime::message("No se pudo abrir " + std::string(address) + ": " + result.error, std::string(caption),
                     runtime::MessageIcon::Exclamation);
}

void WEBBROWSER_CONLOGIN(std::string_view address, std::string_view caption) {
  if (hooked("WEBBROWSER:CONLOGIN", std::string(address) + "|" + std::string(caption))) return;
  // A browser opens its page and leaves it open: the caller goes on at once.
  runtime::Threads::start([](const std::vector<std::string>& args) { showWebBrowserLogin(args.at(0), args.at(1)); },
                          {std::string(address), std::string(caption)});
}

void MENSAJE_HTML(std::string_view html, runtime::Byte mode) {
  if (hooked("MENSAJE:HTML", std::string(html) + "|" + std::to_string(mode))) return;
  runtime::htmlMessage(html, "Notificación", runtime::MessageIcon::Information);
}

// The version of this library, as the help windows show it.
std::string VERSION_CHECK() { return "1.0"; }

void ENCRIPTAR(std::string& text) {
  std::string stored = text;
  while (!stored.empty() && (stored.back() == ' ' || stored.back() == '\n' || stored.back() == '\r'))
    stored.pop_back();
  if (!isBase64(stored)) return;
  std::size_t padding = 0;
  while (!stored.empty() && stored.back() == '=') {
    stored.pop_back();
    ++padding;
  }
  using namespace boost::archive::iterators;
  using Decoder = transform_width<binary_from_base64<std::string::const_iterator>, 8, 6>;
  std::string plain(Decoder(stored.begin()), Decoder(stored.end()));
  text = std::move(plain);
}

void setHelpServicesHook(std::function<void(const std::string&, const std::string&)> newHook) {
  std::lock_guard lock(hookMutex);
  hook() = std::move(newHook);
}

}  // namespace kantova::data
