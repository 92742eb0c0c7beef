/*
 * Shows a window with a button for each finger and has an outside program enrol, then verify, the
 * print of the finger pressed. DatosBio_Capturar hands a FingerprintWindow to the frame, which
 * works through the overridden methods. A press goes from TakeAccepted to capture(), which gathers
 * the command's values and passes them to run(), or to deleteAll(), which removes the client's
 * rows from Clientes_HD. capture() takes the database name from the company record that
 * openFiles() reads, so the files have to be open first.
 */
#include "devices/DatosBio_Capturar.h"

#include <string>

#include "devices/FingerprintCommand.h"
#include "dictionary/clients/ClientesHdRecord.h"
#include "dictionary/company/EmpresasRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/Global.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::devices {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::MessageIcon;

constexpr std::string_view kTitle = "Captura de Huella Dactilar";
constexpr std::string_view kOkIcon = "~Aceptar.ico";
constexpr std::size_t kReaderWidth = 100;

// TakeAccepted builds the same "?Dedo" name with the finger's number to recognise the press, so
// the two must change together.
ControlDescription fingerButton(int finger, int x) {
  return {.kind = ControlKind::Button,
          .use = "?Dedo" + std::to_string(finger),
          .text = std::to_string(finger),
          .at = {.x = x, .y = 40, .width = 16, .height = 14}};
}

std::vector<ControlDescription> handGroup() {
  std::vector<ControlDescription> children{
      {.kind = ControlKind::Image, .use = "?ManoIzquierda", .text = "Mano-Izquierda.jpg",
       .at = {.x = 12, .y = 58, .width = 120, .height = 110}},
      {.kind = ControlKind::Image, .use = "?ManoDerecha", .text = "Mano-Derecha.jpg",
       .at = {.x = 152, .y = 58, .width = 120, .height = 110}}};
  // Fingers 1 to 5 stand above the left image and 6 to 10 above the right one, 24 units apart:
  // finger 3 is at 12 + 2 * 24 = 60, finger 8 at 152 + 2 * 24 = 200.
  for (int finger = 1; finger <= 10; ++finger)
    children.push_back(fingerButton(finger, finger <= 5 ? 12 + (finger - 1) * 24 : 152 + (finger - 6) * 24));
  return children;
}

const runtime::Lazy<runtime::WindowDescription> kDatosBioCapturarWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA016",
          .name = "DATOSBIO$CAPTURAR",
          .caption = "Captura de Datos Biométricos",
          .procedure = "DatosBio:Capturar",
          .at = {.width = 290, .height = 230},
          .controls = {
              {.kind = ControlKind::Entry,
               .use = "?Loc:Texto",
               .picture = "@s100",
               .at = {4, 4, 280, 12},
               .readOnly = true},
              {.kind = ControlKind::Group,
               .use = "?Grupo",
               .text = "Enrolar Huella Dactilar ...",
               .at = {4, 24, 282, 152},
               .children = handGroup()},
              {.kind = ControlKind::Button,
               .use = "?BorrarTodo",
               .text = "Borrar Todos los Datos Biometricos de esta persona",
               .at = {4, 184, 200, 14}},
              {.kind = ControlKind::Button,
               .use = "?Salir",
               .text = "&Salir",
               .icon = "Cerrar.ico",
               .at = {226, 206, 60, 14}},
          }};
    }};

// Holds a pointer to the window description rather than a copy, so that description has to live as
// long as the frame uses it; both are static here.
const runtime::Lazy<frame::FrameDescription> kDatosBioCapturarFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "DatosBio:Capturar",
          .window = &kDatosBioCapturarWindow.get(),
          .primary = &clients::CLIENTES_HD,
          .kind = frame::FrameKind::Dialog,
      };
    }};

std::string translated(std::string_view text) {
  return classlib::AppTranslator().TranslateString(std::string(text));
}

// A start that failed, a wait that ran out or a program that answered a
// failure: the capture did not happen.
bool failed(const runtime::LaunchResult& result) {
  return !result.started || !result.error.empty() || result.exitStatus != 0;
}

class FingerprintWindow : public frame::FrameWindowManager {
public:
  // The name is clipped to 100 characters, the width of the @s100 entry that shows it.
  FingerprintWindow(runtime::Long client, std::string_view name)
      : FrameWindowManager(kDatosBioCapturarFrame), client_(client), text_(runtime::clipTo(name, 100)) {}

  Byte Init() override {
    // Any level other than 0 from the base class ends the start here, before a control is bound.
    if (const Byte level = FrameWindowManager::Init()) return level;
    runtime::bindControl(window(), "?Loc:Texto", runtime::bindText(text_));
    // Ties "?Salir" to RequestCompleted, which is why TakeAccepted has no branch for that button.
    AddItem(window().control("?Salir").number(), data::RequestCompleted);
    window().display();
    return classlib::Level::Benign;
  }

  // Handles the finger buttons and "?BorrarTodo" itself; any other control goes on to the base
  // class.
  Byte TakeAccepted() override {
    const int control = event().control;
    runtime::Window& w = window();
    for (int finger = 1; finger <= 10; ++finger)
      if (control == w.control("?Dedo" + std::to_string(finger)).number()) {
        capture(finger);
        return classlib::Level::Benign;
      }
    if (control == w.control("?BorrarTodo").number()) {
      deleteAll();
      return classlib::Level::Benign;
    }
    return FrameWindowManager::TakeAccepted();
  }

protected:
  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles()) return level;
    // A file that fails to open undoes the whole step: closeFiles() closes those opened before it
    // and the base class's own, and Fatal is returned. If EMPRESAS opens and XRESPUESTA does not,
    // EMPRESAS is closed again.
    for (const data::FileDecl* file : {&company::EMPRESAS, &data::XRESPUESTA}) {
      if (data::FileManager::of(*file).open() != data::ErrorCode::NoError) {
        closeFiles();
        return classlib::Level::Fatal;
      }
      // Noted after a successful open, so closeFiles() never closes a file that this window failed
      // to open.
      opened_.push_back(file);
    }
    data::FileManager& companies = data::FileManager::of(company::EMPRESAS);
    // The buffer is cleared before the key is set, as clearing afterwards would wipe the key that
    // the fetch looks up.
    companies.clearBuffer();
    company::EPRE.ID_EMPRESA = data::GLO.ID_EMPRESA.get();
    companies.tryFetch(company::EPRE.PORID);
    return classlib::Level::Benign;
  }

  void closeFiles() override {
    // Closes in the reverse order of opening. The list is then emptied, so a second call closes
    // none of these files twice.
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) data::FileManager::of(**it).close();
    opened_.clear();
    FrameWindowManager::closeFiles();
  }

private:
  void capture(int finger);
  void captureFirstForm(const FingerprintValues& values);
  void deleteAll();
  runtime::LaunchResult run(int brand, const FingerprintValues& values, FingerprintStep step);
  // Sounds and shows the message under the fixed title; deleteAll() uses it for the notice of
  // success as well.
  void warn(std::string_view text) {
    runtime::sound("exclamation");
    runtime::message(text, kTitle, MessageIcon::Exclamation);
  }

  runtime::Long client_;
  std::string text_;
  // The reader of this computer, kept from one capture to the next: a lookup
  // that fails leaves the one found before.
  std::string reader_;
  std::vector<const data::FileDecl*> opened_;
};

runtime::LaunchResult FingerprintWindow::run(int brand, const FingerprintValues& values, FingerprintStep step) {
  // Logged before the launch, so the log holds the command even when the program fails to start.
  frame::Dbg_Log(FingerprintCommand::line(brand, values, step, true));
  return runtime::launch(FingerprintCommand::request(brand, values, step));
}

// Here the values carry just company, client and finger: capture() branches off before it looks up
// a reader, program or database login.
void FingerprintWindow::captureFirstForm(const FingerprintValues& values) {
  runtime::message("Listo para capturar la huella dactilar.", "Captura de huella dactilar", MessageIcon::None,
                   kOkIcon, "&Aceptar");
  run(FingerprintCommand::kFirstFormBrand, values, FingerprintStep::Enrol);
  run(FingerprintCommand::kFirstFormBrand, values, FingerprintStep::Verify);
}

void FingerprintWindow::capture(int finger) {
  window().update();
  FingerprintValues values;
  values.companyId = data::GLO.ID_EMPRESA.get();
  values.clientId = client_;
  values.finger = finger;
  // The brand parameter decides between the two forms; the steps below the branch belong to the
  // other brands.
  const int brand = static_cast<int>(frame::XPARAM.Get("Biomet_Hue_Marc").toInt64());
  if (brand == FingerprintCommand::kFirstFormBrand) {
    captureFirstForm(values);
    return;
  }
  // The computer's name is bound, never written into the statement.
  if (data::XRESP("SELECT Lector FROM CD_Enrol_Pc WHERE Pc = ?",
                  {std::string(runtime::clip(frame::computerName()))}) == 0)
    reader_ = runtime::pad(data::XR.COL1.get(), kReaderWidth);
  values.program = std::string(runtime::clip(frame::XPARAM.Get("Biomet_Hue_Dact").toText()));
  // Without a program there is nothing to launch, so capture ends here, before the database login
  // is fetched.
  if (values.program.empty()) {
    runtime::sound("exclamation");
    runtime::message(translated("Debe configurar el parámetro \"Biomet_Hue_Dact\"."), translated(kTitle),
                     MessageIcon::Exclamation);
    return;
  }
  values.server = data::GETXSYS("DB", "Server");
  values.user = data::GETXSYS("DB", "User");
  values.password = data::GETXSYS("DB", "Pass");
  values.companyText = std::string(runtime::clip(company::EPRE.BASE_DATOS.get()));
  values.reader = reader_;
  // A failed enrolment ends the capture, as there would be no new print to verify.
  if (failed(run(brand, values, FingerprintStep::Enrol))) {
    warn("Error: La huella dactilar no fue enrolada.");
    return;
  }
  // Enrolment has already succeeded at this point, so a failed verification deletes the row of
  // this client and finger. Otherwise a print that could not be verified would stay on record.
  if (failed(run(brand, values, FingerprintStep::Verify))) {
    data::SQL.EXEC("DELETE Clientes_HD WHERE Id_Cliente = ? AND Nro = ?", {client_, finger});
    warn("Error: La huella dactilar no fue verificada, debe enrolarla de nuevo.");
    return;
  }
  runtime::message("La huella dactilar fue capturada existosamente.", kTitle, MessageIcon::None, kOkIcon,
                   "&Aceptar");
}

void FingerprintWindow::deleteAll() {
  window().update();
  const std::string count = data::SQL.FETCH("SELECT count(nro) from clientes_hd where Id_Cliente = ?",
                                            data::BoundValues{client_});
  // The count arrives as text. An empty answer is tested first, because std::stoll throws on an
  // empty string; it is treated like "0", as no prints.
  if (count.empty() || std::stoll(count) < 1) {
    warn("No posee ninguna huella dactilar enrolada");
  } else if (runtime::message("Desea borrar las huellas dactilares enroladas?", kTitle, MessageIcon::Exclamation,
                              "SI|NO") == 1) {
    // Reached when the first button, "SI", is chosen; any other answer leaves the rows as they
    // are. The client's number alone selects them, so all fingers go at once.
    data::SQL.EXEC("DELETE Clientes_HD WHERE Id_Cliente = ?", {client_});
    warn("Las huellas dactilares fueron eliminadas, debe enrolar de nuevo.");
  }
  // Runs on every path, also when nothing was deleted.
  Reset();
}

}  // namespace

// The response is read from GlobalResponse once the frame has finished, so nothing that sets it
// may come between the two lines.
runtime::Byte DatosBio_Capturar(runtime::Long client, std::string_view name) {
  FingerprintWindow window(client, name);
  frame::runFrameProcedure(window);
  return data::GlobalResponse;
}

const runtime::WindowDescription& fingerprintWindow() { return kDatosBioCapturarWindow; }

}  // namespace kantova::devices
