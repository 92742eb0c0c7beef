#pragma once

#include <string>

#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {
class FixedText;
}

namespace kantova::messaging {

/// What tells apart the windows of the two requests to the service at
/// "Api_Url" (the welcome mail and the Moodle enrolment).
struct ApiUrlLook {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  const char* picture;
};

/// Their window: the picture, "Enviar" `?ENVIAR`, the status line
/// `?LOC:ESTADO`, a panel and "Cancelar" `?CLOSE`.
runtime::WindowDescription apiUrlWindow(const ApiUrlLook& look);

/// What one request says: its action and the first words of its success.
struct ApiUrlRequest {
  const char* action;
  const char* success;  ///< "Envio Satisfactorio.||"
};

/// The window of one request to the service at "Api_Url": it sends by
/// itself as soon as it opens, reads the reply's "status" and "message"
/// without regard to the keys' case, shows and stores the outcome in the
/// caller's text, and closes.
class ApiUrlDialog : public frame::FrameWindowManager {
public:
  ApiUrlDialog(const frame::FrameDescription& frame, ApiUrlRequest request, runtime::FixedText& outcome);

  /// 1 once the service accepted the request.
  Byte accepted() const { return accepted_; }

  Byte Init() override;
  Byte TakeAccepted() override;

protected:
  /// The JSON text of the request.
  virtual std::string json() const = 0;
  /// A member's step between the window's opening and the start of the post.
  virtual void beforePostInit() {}

private:
  void send();

  ApiUrlRequest request_;
  runtime::FixedText& outcome_;
  std::string estado_;
  Byte accepted_ = 0;
};

}  // namespace kantova::messaging
