/*
 * Asks the web service to send a welcome mail to one client, using the self-sending dialog of
 * ApiUrlDialog. The procedure runs a WelcomeMail dialog: openFiles() reads the client into client_
 * and stops the opening when there is no address, and json() later builds the request from that
 * same record. The base class writes the outcome text, and its accepted() flag becomes the return
 * value.
 */
#include "messaging/Cli_Mail_Bienvenida.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "messaging/ApiUrlDialog.h"
#include "messaging/web/ApiUrlRequests.h"
#include "platform/classlib/support/Level.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::messaging {

namespace {

const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return apiUrlWindow({.procedure = "Cli_Mail_Bienvenida",
                       .resourceKey = "KANTOVA$KANTOVA026",
                       .windowName = "P53$WINDOW",
                       .caption = "Enviando Mail de Bienvenida",
                       .picture = "e_mail_ico.jpg"});
}};

// The frame holds a pointer to the description inside kWindow, so that description must stay in
// place as long as the frame is used.
const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cli_Mail_Bienvenida",
      .window = &kWindow.get(),
      .kind = frame::FrameKind::Dialog,
  };
}};

// The client as the welcome mail needs it, read quietly: a client that is
// not there, or a read that fails, leaves every value empty.
WelcomeClient readClient(std::string_view number) {
  WelcomeClient client;
  client.number = std::string(number);
  // Set before the query so that a client that is not found carries the same form of empty
  // document number as a row with a null one. The number given by the caller is kept in either
  // case.
  client.docNro = documentNumberText("");
  const runtime::Long id = runtime::Value(std::string(runtime::trim(number))).toLong();
  try {
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT Razon_Social, Apellido, Nombre, Id_Tipo_Doc, Doc_Nro, Id_Cliente_Externo, Email, Email_Web "
        "FROM CLIENTES WHERE Id_Cliente = ?",
        {db::SqlValue::integer(id)});
    if (rows.empty()) return client;
    const db::SqlRow& row = rows.rows.front();
    // A null column becomes an empty text. The positions follow the SELECT list, from 0 for
    // Razon_Social to 7 for Email_Web, so a change to that list must be matched in the calls
    // below.
    const auto text = [&row](std::size_t at) { return row[at].value_or(""); };
    client.razonSocial = text(0);
    client.apellido = text(1);
    client.nombre = text(2);
    client.idTipoDoc = text(3);
    client.docNro = documentNumberText(text(4));
    client.externo = text(5);
    // The web address, or the e-mail when it is blank: in this copy only,
    // nothing is written back.
    client.email = runtime::clip(text(7)).empty() ? text(6) : text(7);
  } catch (const db::DbError& error) {
    frame::Dbg_Log("Cli_Mail_Bienvenida: no se pudo leer el cliente: " + std::string(error.what()));
  }
  return client;
}

class WelcomeMail : public ApiUrlDialog {
public:
  WelcomeMail(std::string_view client, runtime::FixedText& outcome)
      : ApiUrlDialog(kFrame, {.action = kWelcomeMailAction, .success = "Envio Satisfactorio.||"}, outcome),
        number_(client) {}

protected:
  // The client is read as the window opens; without an address the window
  // stops opening and nothing is sent.
  Byte openFiles() override {
    // Any level other than zero from the base ends the opening before the client is read.
    if (const Byte level = ApiUrlDialog::openFiles()) return level;
    frame::Dbg_Log("Cliente Recibido: " + number_);
    client_ = readClient(number_);
    // The value logged is the address chosen by readClient(), which comes from Email when
    // Email_Web is blank.
    frame::Dbg_Log("CLI:Email_Web: " + client_.email);
    // A missing client and a failed read also arrive here with a blank address, so they end the
    // same way as a client without one.
    if (runtime::clip(client_.email).empty()) return classlib::Level::Fatal;
    return classlib::Level::Benign;
  }

  void beforePostInit() override { frame::Dbg_Log("Antes de Web:Post:Init"); }

  std::string json() const override { return welcomeMailJson(client_); }

private:
  std::string number_;
  WelcomeClient client_;
};

}  // namespace

runtime::Byte Cli_Mail_Bienvenida(std::string_view client, runtime::FixedText& outcome) {
  WelcomeMail dialog(client, outcome);
  // The flag is read after the run has ended; it is still 0 if the opening was stopped or the
  // service refused.
  frame::runFrameProcedure(dialog);
  return dialog.accepted();
}

const runtime::WindowDescription& welcomeMailWindow() { return kWindow; }

}  // namespace kantova::messaging
