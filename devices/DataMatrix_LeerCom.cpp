/*
 * Runs a window that collects product items read from a serial port, and can also ask a scale for
 * a weight over that port. DataMatrix_LeerCom builds a ReaderWindow, whose run() binds the fields
 * and handles events until the window closes. The serial reader gathers texts and posts an event;
 * the event loop then takes the texts, has the capture session split and judge them, and refreshes
 * the list. The items live in the shared CaptureItemList, not in the window, so they outlast it.
 * The port is opened before the reader starts and closed after it stops.
 */
#include "devices/DataMatrix_LeerCom.h"

#include <cstdio>
#include <string>

#include "devices/CaptureItemList.h"
#include "devices/CaptureSession.h"
#include "devices/CaptureSettings.h"
#include "devices/ProductCodeLookup.h"
#include "devices/serial/SerialErrorText.h"
#include "devices/serial/SerialOpen.h"
#include "devices/serial/SerialPurge.h"
#include "devices/serial/SerialReader.h"
#include "devices/serial/SerialState.h"
#include "devices/serial/SerialTimeouts.h"
#include "devices/serial/SerialWrite.h"
#include "devices/serial/SerialStripClass.h"
#include "frame/services/SerialClose.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::devices {
namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// Both texts go to Serial_Timeouts when the port is opened; they differ in the first figure alone,
// 50 for capturing and 100 for weighing.
constexpr std::string_view kCaptureTimeouts = "50,150,150,250,250";
constexpr std::string_view kWeighingTimeouts = "100,150,150,250,250";

ControlDescription prompt(const char* text) {
  return {.kind = ControlKind::Prompt, .text = text};
}

ControlDescription entry(const char* use, const char* picture, bool readOnly = false) {
  return {.kind = ControlKind::Entry, .use = use, .picture = picture, .readOnly = readOnly};
}

// A drop list of fixed choices: "Ninguno|#0|Impar|#1" shows the texts and
// gives its setting the number after each.
ControlDescription choices(const char* use, const char* from) {
  return {.kind = ControlKind::DropList, .use = use, .from = from};
}

ControlDescription button(const char* use, const char* caption) {
  return {.kind = ControlKind::Button, .use = use, .text = caption};
}

// The use names are the keys by which bind() and run() find the controls, so a control renamed
// here must be renamed there too. run() also treats the control numbers from ?LOC:BaudRate to
// ?LOC:FlowControl as one range, so the drop lists between them have to stay together.
const runtime::Lazy<runtime::WindowDescription> kDataMatrixLeerComWindow{[]()
                                                                             -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA016",
      .name = "DATAMATRIX$LEERCOM",
      .caption = "Captura con Lector",
      .procedure = "DataMatrix:LeerCom",
      .at = {0, 0, 520, 330},
      .controls = {
          {.kind = ControlKind::Sheet,
           .use = "?Sheet1",
           .children =
               {{.kind = ControlKind::Tab,
                 .text = "&1) Captura",
                 .children =
                     {
                         prompt("Producto a Trazar:"),
                         entry("?Loc:Id_Producto", "@s19", true),
                         prompt("Cantidad Máxima:"),
                         entry("?Loc:Cantidad_Max", "@n10.2", true),
                         prompt("Datos Leidos:"),
                         entry("?Loc:Datos_Leidos", "@s255"),
                         {.kind = ControlKind::SString, .use = "?Loc:Ultimos_Datos"},
                         {.kind = ControlKind::SString, .use = "?Loc:Ultimo_Estado"},
                         prompt("Cantidad:"),
                         entry("?Loc:Cantidad", "@n6", true),
                         {.kind = ControlKind::List,
                          .use = "?List",
                          .format =
                              "60L(2)|M~Código~@s14@120L(2)|M~Descripción~@s30@80L(2)|M~Lote~@s19@50L(2)|M~Fecha Vto.~@s10@"
                              "100L(2)|M~N° Serie~@s100@"},
                         prompt("Detalle de lo Capturado:"),
                         {.kind = ControlKind::Text, .use = "?Loc:Detalle", .readOnly = true},
                     }},
                {.kind = ControlKind::Tab,
                 .text = "&2) Configuración",
                 .children =
                     {
                         prompt("Puerto (ejemplo: \\\\.\\COM1):"),
                         entry("?LOC:SerialPort", "@s32"),
                         prompt("Baud Rate:"),
                         choices("?LOC:BaudRate",
                                 "75|110|134|150|300|600|1200|1800|2400|4800|7200|9600|"
                                 "14400|19200|38400|57600|115200|128000"),
                         prompt("Data Bits:"),
                         choices("?LOC:DataBits", "4|5|6|7|8"),
                         prompt("Parity:"),
                         choices("?LOC:Parity", "Ninguno|#0|Impar|#1|Par|#2|Marca|#3|Espacio|#4"),
                         prompt("Stop Bits:"),
                         choices("?LOC:StopBits", "1|#0|1.5|#1|2|#2"),
                         prompt("Flow Control:"),
                         choices("?LOC:FlowControl", "Ninguno|#0|DTR/DSR|#1|XON/XOFF|#2"),
                         prompt("Formato:"),
                         choices(
                             "?Loc:Formato",
                             "Data Matrix GS1|#1|"
                             "QR o Cod Barra separdo por comas (,) o Enter (Lee el primer campo)|#2"),
                         prompt("Comm DCB String:"),
                         entry("?Loc:DCB", "@s64", true),
                     }}}},
          button("?Comenzar", "Comenzar Captura"),
          button("?Borrar", "Borrar"),
          button("?Pesar", "Pesar"),
          {.kind = ControlKind::Button,
           .use = "?Aceptar",
           .text = "&Aceptar",
           .defaultButton = true},
          button("?Cancelar", "Cancelar"),
      }};
}};

// The item list as the list control shows it.
class ItemRows : public runtime::RowSource {
public:
  // Keeps a reference, so the list has to outlive the rows; the window passes the shared instance.
  explicit ItemRows(const CaptureItemList& items) : items_(items) {}
  // Copies the items, so the control draws from a snapshot that stays as it was until the next
  // refresh. A change to the list needs one, or a row on screen could stand for a different item.
  void refresh() { rows_ = items_.items(); }
  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldCount() const override { return 5; }
  runtime::Value field(int row, int field) const override {
    // Rows count from 1 and the vector from 0, so row 1 is rows_[0]. A row outside 1 to rowCount()
    // gives an empty text instead of reading past the vector.
    if (row < 1 || row > rowCount())
      return runtime::Value(std::string());
    const CaptureItem& item = rows_[static_cast<std::size_t>(row - 1)];
    switch (field) {
      case 1: return runtime::Value(item.productId);
      case 2: return runtime::Value(item.description);
      case 3: return runtime::Value(item.batch);
      case 4: return runtime::Value(item.expiry.size() == 8 ? item.expiry.substr(6, 2) + "/" + item.expiry.substr(4, 2) + "/" + item.expiry.substr(0, 4) : std::string());
      // An expiry of eight characters is read as year, month, day and turned round: "20251231"
      // shows as 31/12/2025, which fits the column's ten characters. With any other length, empty
      // included, the column stays blank.
      case 5: return runtime::Value(item.serial);
      default: return runtime::Value(std::string());
    }
  }

private:
  const CaptureItemList& items_;
  std::vector<CaptureItem> rows_;
};

// Both functions hold a reference to the setting, so a choice in the window is written straight
// into it, and the setting has to outlive the binding.
std::shared_ptr<runtime::Binding> bindSetting(runtime::Long& value) {
  return runtime::bindFunctions([&value] { return runtime::Value(static_cast<int>(value)); },
                                [&value](const runtime::Value& v) { value = runtime::toLong(v.toInt64()); });
}

// The setting's type picks the overload; here the chosen number is narrowed with toByte instead of
// toLong.
std::shared_ptr<runtime::Binding> bindSetting(runtime::Byte& value) {
  return runtime::bindFunctions([&value] { return runtime::Value(static_cast<int>(value)); },
                                [&value](const runtime::Value& v) { value = runtime::toByte(v.toInt64()); });
}

// One capture: the window, its port and its reader.
class ReaderWindow {
public:
  ReaderWindow(std::string_view product, runtime::Real maximum)
      : settings_(CaptureSettings::load()), session_(CaptureItemList::instance(), Produc_BuscarCod),
        rows_(std::make_shared<ItemRows>(CaptureItemList::instance())) {
    // Cut to the 19 characters of the @s19 entry. The session receives the same cut text, so the
    // product traced is the one displayed.
    product_ = std::string(product.substr(0, 19));
    maximum_ = maximum;
    // A maximum of 12 shows as 12.00. The write is bounded by the buffer, so a very large number
    // is cut short rather than running over its end.
    std::snprintf(maximumText_, sizeof maximumText_, "%.2f", maximum);
    session_.setTracedProduct(product_);
    session_.setMaximum(maximum);
    // The list is shared and keeps its items after a window closes, so those of an earlier capture
    // must go before this one begins.
    CaptureItemList::instance().clear();
  }

  runtime::Byte run();

private:
  void bind();
  // `timeouts` and `purge` count when this call opens the port; one already open is used as it
  // stands. `prefixed` affects the error text alone.
  void start(bool prefixed, std::string_view timeouts, runtime::Long stripMask, bool purge);
  void stop(bool prefixed);
  void failure(std::string_view title, bool prefixed);
  void handleTexts();
  void handleText(const std::string& text);
  void deleteItem();
  void weigh();
  void refreshCount();

  runtime::Window window_{kDataMatrixLeerComWindow};
  CaptureSettings settings_;
  CaptureSession session_;
  std::shared_ptr<ItemRows> rows_;
  SerialReader reader_;
  // Below 0 means that no port is open; start() and stop() both decide by this.
  runtime::Long port_ = -1;
  std::string product_;
  runtime::Real maximum_ = 0;
  char maximumText_[32] = {};
  std::string maximumShown_;
  std::string read_, lastRead_, state_, detail_, modeText_;
  int count_ = 0;
  // Starts as cancelled, so leaving by Esc or "?Cancelar" needs no code of its own; "?Aceptar" is
  // what changes it.
  runtime::Byte response_ = data::RequestCancelled;
};

// Has to run before the event loop, since it ties the controls to members of this object. The
// handlers then change the members and call display().
void ReaderWindow::bind() {
  maximumShown_ = maximumText_;
  runtime::bindControl(window_, "?Loc:Id_Producto", runtime::bindText(product_));
  runtime::bindControl(window_, "?Loc:Cantidad_Max", runtime::bindText(maximumShown_));
  runtime::bindControl(window_, "?Loc:Datos_Leidos", runtime::bindText(read_));
  runtime::bindControl(window_, "?Loc:Ultimos_Datos", runtime::bindText(lastRead_));
  runtime::bindControl(window_, "?Loc:Ultimo_Estado", runtime::bindText(state_));
  runtime::bindControl(window_, "?Loc:Detalle", runtime::bindText(detail_));
  runtime::bindControl(window_, "?Loc:Cantidad", runtime::bindNumber(count_));
  runtime::bindControl(window_, "?LOC:SerialPort", runtime::bindText(settings_.serialPort));
  runtime::bindControl(window_, "?LOC:BaudRate", bindSetting(settings_.baudRate));
  runtime::bindControl(window_, "?LOC:DataBits", bindSetting(settings_.dataBits));
  runtime::bindControl(window_, "?LOC:Parity", bindSetting(settings_.parity));
  runtime::bindControl(window_, "?LOC:StopBits", bindSetting(settings_.stopBits));
  runtime::bindControl(window_, "?LOC:FlowControl", bindSetting(settings_.flowControl));
  runtime::bindControl(window_, "?Loc:Formato", bindSetting(settings_.format));
  runtime::bindControl(window_, "?Loc:DCB", runtime::bindText(modeText_));
  window_.control("?List").setRows(rows_);
}

// The capture button's start and stop put "Error: " before the text; weighing and the final close
// show it bare.
void ReaderWindow::failure(std::string_view title, bool prefixed) {
  std::string text = Serial_ErrorText(0, 1);
  runtime::message(prefixed ? "Error: " + text : text, title, runtime::MessageIcon::Exclamation);
}

void ReaderWindow::start(bool prefixed, std::string_view timeouts, runtime::Long stripMask, bool purge) {
  modeText_ = settings_.modeText();
  // The line settings reach the port only here, at opening. A drop list changed while the port is
  // open takes effect after a stop and a new start.
  if (port_ < 0) {
    port_ = Serial_Open(settings_.serialPort);
    if (port_ < 0) {
      failure("Error Opening Device", prefixed);
      return;
    }
    // Mode and timeouts go in before the reader starts, so its first read already works under
    // them. Weighing also asks for the purge, which has to come before the scale is asked, not
    // after.
    Serial_State(port_, 0, modeText_);
    Serial_Timeouts(port_, 0, timeouts);
    if (purge)
      Serial_Purge(port_, 15);
  }
  // Two readers on one port would share the incoming text between them, so a running one is left
  // alone.
  if (reader_.running())
    return;
  // The callback carries two plain numbers instead of `this` and does nothing but post an event.
  // The window, the session and the item list are therefore touched in the event loop, not by the
  // reader.
  const int windowId = window_.id();
  const int entry = window_.control("?Loc:Datos_Leidos").number();
  if (!reader_.start(port_, stripMask, [windowId, entry] {
        runtime::Runtime::postToWindow(windowId, runtime::Event{runtime::EventCode::Accepted, entry});
      })) {
    // Without a reader the open port is of no use, so it is closed and port_ goes back to -1; the
    // next start then opens it afresh.
    failure("Error Creating Wedge Thread", prefixed);
    frame::Serial_Close(port_, 0);
    port_ = -1;
  }
}

void ReaderWindow::stop(bool prefixed) {
  // The reader goes first, because it works on the port that is about to be closed.
  reader_.stop();
  if (port_ < 0)
    return;
  // An answer of 0 counts as failure. port_ then keeps its handle, so a later stop() tries the
  // close again.
  if (frame::Serial_Close(port_, 0) == 0) {
    failure("Error Closing Device", prefixed);
    return;
  }
  port_ = -1;
}

// Call after each change to the list: the snapshot and the number shown must come from the same
// state. Drawing is left to the caller's display().
void ReaderWindow::refreshCount() {
  rows_->refresh();
  count_ = static_cast<int>(CaptureItemList::instance().size());
}

void ReaderWindow::handleTexts() {
  session_.setFormat(settings_.format);
  // Takes reads until none is left, because several may be waiting by the time one event is
  // handled; an event that finds none does nothing. The session is also told whether a read came
  // back at full size.
  while (std::optional<std::string> read = reader_.take())
    for (const std::string& text : session_.codesFrom(*read, read->size() == SerialReader::kReadSize))
      handleText(text);
}

void ReaderWindow::handleText(const std::string& text) {
  lastRead_ = "Últimos Datos Leidos: " + text;
  read_ = text;
  detail_.clear();
  // Lists each character with its code, which makes control characters visible: "A1" gives "A 65"
  // and "1 49" on two lines. The cast keeps bytes above 127 positive, so 0xE1 shows as 225 and not
  // -31.
  for (char c : text)
    detail_ += std::string(1, c) + " " + std::to_string(static_cast<unsigned char>(c)) + "\r\n";
  session_.setFormat(settings_.format);
  // With no outcome the state, the list and the sound are left alone, and just the texts read are
  // shown. An outcome that is not ok still sets the state and sounds the error.
  std::optional<CaptureSession::Outcome> outcome = session_.handle(text);
  if (outcome) {
    state_ = outcome->state;
    refreshCount();
    // count_ was renewed just above, so this chooses the last row.
    if (outcome->ok)
      window_.control("?List").setChoice(count_);
    runtime::sound(outcome->ok ? "ok" : "error");
  }
  window_.display();
}

void ReaderWindow::deleteItem() {
  const int row = window_.control("?List").choice();
  // The row is checked before the question is asked, so with nothing chosen no message appears.
  // Button 1 is "&Si"; row 3 on screen is index 2 in the list.
  if (row >= 1 && row <= static_cast<int>(CaptureItemList::instance().size()) &&
      runtime::message("Esta seguro que desea borrar el item seleccionado.", "Borrado de Item",
                       runtime::MessageIcon::Question, "&Si|&No") == 1) {
    CaptureItemList::instance().remove(static_cast<std::size_t>(row - 1));
    refreshCount();
  }
  window_.display();
  window_.select(window_.control("?List").number());
}

void ReaderWindow::weigh() {
  // A running capture was started with its own strip mask, so it is stopped and the reader started
  // again with the mask for weighing.
  if (reader_.running())
    stop(false);
  // Only control characters are stripped from a weighing: the figures,
  // units and spaces of the scale's answer must reach the window.
  start(false, kWeighingTimeouts, kClassControl, true);
  // The line end is sent once the reader is listening, so that the answer has someone to receive
  // it. After a failed start nothing is written.
  if (reader_.running())
    Serial_Write(port_, "\r\n");
}

runtime::Byte ReaderWindow::run() {
  bind();
  const int comenzar = window_.control("?Comenzar").number();
  const int datos = window_.control("?Loc:Datos_Leidos").number();
  const int borrar = window_.control("?Borrar").number();
  const int pesar = window_.control("?Pesar").number();
  const int aceptar = window_.control("?Aceptar").number();
  const int cancelar = window_.control("?Cancelar").number();
  const int firstSetting = window_.control("?LOC:BaudRate").number();
  const int lastSetting = window_.control("?LOC:FlowControl").number();
  window_.run([&](const runtime::Event& event) {
    if (event.code == runtime::EventCode::OpenWindow) {
      modeText_ = settings_.modeText();
      // Posts a press of the capture button, so capturing begins by itself as the window opens.
      window_.post(runtime::EventCode::Accepted, comenzar);
    } else if (event.code == runtime::EventCode::Accepted) {
      if (event.control == comenzar) {
        // One button both starts and stops; the reader's state decides, so it also stops a reader
        // started by weighing.
        if (reader_.running())
          stop(true);
        else
          start(true, kCaptureTimeouts, 0, false);
      } else if (event.control == datos) {
        handleTexts();
      } else if (event.control == borrar) {
        deleteItem();
      } else if (event.control == pesar) {
        weigh();
      } else if (event.control == aceptar) {
        response_ = data::RequestCompleted;
        window_.close();
      } else if (event.control == cancelar) {
        window_.close();
      } else if (event.control >= firstSetting && event.control <= lastSetting) {
        // Renews the mode text on screen only; the open port keeps its mode.
        modeText_ = settings_.modeText();
      }
    }
    // Set after every event from the reader's real state, so the caption is also right after a
    // weighing or a start that failed.
    window_.control(comenzar).setText(reader_.running() ? "Parar Captura" : "Comenzar Captura");
    window_.display();
  });
  // However the window closed (its buttons, Esc, or the application ending),
  // the settings are kept and the port is let go.
  settings_.save();
  stop(false);
  return response_;
}

}  // namespace

const runtime::WindowDescription& dataMatrixWindow() { return kDataMatrixLeerComWindow; }

// The items stay in the shared list after a cancel too, so the caller has to go by the response
// before taking them over.
runtime::Byte DataMatrix_LeerCom(std::string_view product, runtime::Real maximum) {
  ReaderWindow window(product, maximum);
  const runtime::Byte response = window.run();
  data::GlobalResponse = response;
  return response;
}

}  // namespace kantova::devices
