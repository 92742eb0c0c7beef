/*
 * Shows two dialogs about the installation, a short-lived splash and an about box, both built on
 * the same frame manager. Each public procedure creates its manager on the stack and runs it; the
 * manager takes its frame description, which points to a window description built once. Init lets
 * the base class open things first and then fills in version, company and logo. The splash also
 * watches its events and posts its own close.
 */
#include "shell/SplashAyuda.h"

#include <atomic>
#include <string>

#include "dictionary/company/EmpresasRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/HelpServices.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/CompanyLogo.h"
#include "shell/MakerDetails.h"

namespace kantova::shell {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::EventCode;

// Atomic, so the value may be set on another thread than the one opening a splash. Init reads it
// once, so a change reaches later splashes and not one already showing.
std::atomic<int> splashTimer{100};
// Used twice for the about box: its height sizes the image control, and the whole area is passed
// to showCompany. Its width matches the 258 written in companyPanel, so change them together.
constexpr LogoSize kAboutLogoArea{258, 100};

// Without a value the control starts empty; "?VERSION" and "?LOC:DESARROLLADO" get their text by
// binding in Init.
ControlDescription text(const char* use, std::string value = {}) {
  return {.kind = ControlKind::String, .use = use, .text = std::move(value)};
}

// Shared by both windows, which differ in the logo's height alone: 106 in the splash, 100 in the
// about box. The company's name is tied to its record field, so Init does not set it.
ControlDescription companyPanel(int logoHeight) {
  return {.kind = ControlKind::Panel,
          .use = "?PANEL1",
          .text = "Empresa",
          .children = {{.kind = ControlKind::Image, .use = "?IMAGE1", .at = {.width = 258, .height = logoHeight}},
                       {.kind = ControlKind::String, .use = "?EPRE:RAZON_SOCIAL", .field = "EPRE:RAZON_SOCIAL"}}};
}

runtime::WindowDescription makeSplash() {
  return {.resourceKey = "KANTOVA$KANTOVA018",
          .name = "P68$WINDOW",
          .caption = "",
          .procedure = "SplashAyuda",
          .at = {.width = 300, .height = 260},
          .controls = {{.kind = ControlKind::Image, .use = "?IMAGE2", .text = maker::kLogo},
                       text("?VERSION"),
                       companyPanel(106),
                       {.kind = ControlKind::Group,
                        .use = "?GROUP1",
                        .children = {{.kind = ControlKind::Prompt, .text = "Desarrollado por:"},
                                     text("?MAKER", maker::kName), text("?LOC:DESARROLLADO")}}}};
}

runtime::WindowDescription makeAbout() {
  return {.resourceKey = "KANTOVA$KANTOVA018",
          .name = "P52$WINDOW",
          .caption = "Acerca de QueltoSoft ®",
          .procedure = "AcercaDe",
          .at = {.width = 300, .height = 300},
          .controls = {{.kind = ControlKind::Image, .use = "?IMAGE2", .text = maker::kLogo},
                       text("?VERSION"),
                       companyPanel(kAboutLogoArea.height),
                       {.kind = ControlKind::Group,
                        .use = "?GROUP1",
                        .children = {{.kind = ControlKind::Prompt, .text = "Desarrollado por:"},
                                     text("?MAKER", maker::kName), text("?DIRECCION", maker::kAddress),
                                     text("?TELEFONO", maker::kPhone), text("?LOCALIDAD", maker::kTown),
                                     text("?PAIS", maker::kCountry)}}}};
}

// The stored pointer stays valid because splashWindow() keeps its description in a function
// static.
const runtime::Lazy<frame::FrameDescription> kSplashFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{.procedure = "SplashAyuda",
                                 .window = &splashWindow(),
                                 .primary = &company::EMPRESAS,
                                 .kind = frame::FrameKind::Dialog};
}};
const runtime::Lazy<frame::FrameDescription> kAboutFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{.procedure = "AcercaDe",
                                 .window = &aboutWindow(),
                                 .primary = &company::EMPRESAS,
                                 .kind = frame::FrameKind::Dialog};
}};

std::string versionLine() { return "Versión " + data::VERSION_CHECK(); }

class Splash : public frame::FrameWindowManager {
public:
  Splash() : FrameWindowManager(kSplashFrame) {}

  Byte Init() override {
    // The base class must succeed first: on any other level the method leaves before it touches
    // the window.
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign) return level;
    runtime::Window& w = window();
    const std::string logo(runtime::clip(frame::XPARAM.Get("Splash_Logo_Empr").toText()));
    // A blank parameter keeps the maker's logo from the window description.
    if (!logo.empty()) w.control("?IMAGE2").setText(logo);
    // The text is kept in a member, so it lasts as long as the manager and not just until Init
    // returns.
    developed_ = std::string(runtime::clip(frame::XPARAM.Get("Ini_Desa_Empr").toText()));
    runtime::bindControl(w, "?LOC:DESARROLLADO", runtime::bindText(developed_));
    version_ = versionLine();
    runtime::bindControl(w, "?VERSION", runtime::bindText(version_));
    w.setTimer(splashTimer.load());
    // Alerting these buttons makes a click arrive as an AlertKey event. TakeWindowEvent tests for
    // the same three keys, so both lists must agree.
    for (int key : {runtime::keys::MouseLeft, runtime::keys::MouseLeft2, runtime::keys::MouseRight}) w.alert(key);
    showCompany(w, "?IMAGE1");
    return level;
  }

  // A timer tick, a loss of focus or one of the alerted clicks closes the splash; other events go
  // to the base class.
  Byte TakeWindowEvent() override {
    const runtime::Event& e = event();
    const bool click = e.code == EventCode::AlertKey &&
                       (e.key == runtime::keys::MouseLeft || e.key == runtime::keys::MouseLeft2 ||
                        e.key == runtime::keys::MouseRight);
    if (e.code == EventCode::Timer || e.code == EventCode::LoseFocus || click) {
      // The timer stops before the close is posted, so that later ticks do not queue further
      // closes while the first one waits.
      window().setTimer(0);
      window().post(EventCode::CloseWindow);
      return classlib::Level::Benign;
    }
    return FrameWindowManager::TakeWindowEvent();
  }

private:
  std::string version_;
  std::string developed_;
};

// Sets no timer and leaves event handling to the base class, so this window does not close itself
// as the splash does.
class About : public frame::FrameWindowManager {
public:
  About() : FrameWindowManager(kAboutFrame) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign) return level;
    showCompany(window(), "?IMAGE1", kAboutLogoArea);
    version_ = versionLine();
    runtime::bindControl(window(), "?VERSION", runtime::bindText(version_));
    return level;
  }

private:
  std::string version_;
};

}  // namespace

// The static is built on the first call, and C++ makes that initialization happen once even with
// several threads.
const runtime::WindowDescription& splashWindow() {
  static const runtime::WindowDescription description = makeSplash();
  return description;
}

const runtime::WindowDescription& aboutWindow() {
  static const runtime::WindowDescription description = makeAbout();
  return description;
}

void setSplashTimer(int centiseconds) { splashTimer = centiseconds; }

void SplashAyuda() {
  // The manager, with the strings it binds, outlives the whole run because it is a local of this
  // function.
  Splash window;
  frame::runFrameProcedure(window);
}

void AcercaDe() {
  About window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::shell
