/*
 * Asks the service to enrol a client in the course of a product, as one variant of the shared
 * ApiUrlDialog. The subclass supplies only the action, the success text and the JSON body, and the
 * exported function runs the dialog before it reads the answer.
 */
#include "messaging/Moddle_Alta.h"

#include <string>

#include "messaging/ApiUrlDialog.h"
#include "messaging/web/ApiUrlRequests.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::messaging {

namespace {

const runtime::Lazy<runtime::WindowDescription> kModdleAltaWindow{
    []() -> runtime::WindowDescription {
      return apiUrlWindow({.procedure = "Moddle_Alta",
                           .resourceKey = "KANTOVA$KANTOVA025",
                           .windowName = "P68$WINDOW",
                           .caption = "Realizando Alta en Moodle",
                           .picture = "moddle.png"});
    }};

const runtime::Lazy<frame::FrameDescription> kModdleAltaFrame{[]() -> frame::FrameDescription {
  // Asking for the window here builds it first if need be; the pointer stays good because its
  // holder has static storage.
  return frame::FrameDescription{
      .procedure = "Moddle_Alta",
      .window = &kModdleAltaWindow.get(),
      .kind = frame::FrameKind::Dialog,
  };
}};

class MoodleEnrolment : public ApiUrlDialog {
public:
  // Client and product are copied because the views belong to the caller, while json() reads them
  // later; outcome is passed on by reference and must outlive the dialog.
  MoodleEnrolment(std::string_view client, std::string_view product, runtime::FixedText& outcome)
      : ApiUrlDialog(kModdleAltaFrame, {.action = kMoodleAction, .success = "Alta Satisfactoria.||"}, outcome),
        client_(client),
        product_(product) {}

protected:
  std::string json() const override { return moodleJson(client_, product_); }

private:
  std::string client_;
  std::string product_;
};

}  // namespace

runtime::Byte Moddle_Alta(std::string_view client, std::string_view product, runtime::FixedText& outcome) {
  MoodleEnrolment dialog(client, product, outcome);
  frame::runFrameProcedure(dialog);
  return dialog.accepted();
}

const runtime::WindowDescription& moodleWindow() { return kModdleAltaWindow; }

}  // namespace kantova::messaging
