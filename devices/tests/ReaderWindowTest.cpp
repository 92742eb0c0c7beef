#include "devices/DataMatrix_LeerCom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "devices/CaptureItemList.h"
#include "devices/CaptureSettings.h"
#include "devices/ProductCodeLookup.h"
#include "devices/tests/PtyPair.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Runtime.h"

namespace kantova::devices {
namespace {

const std::string kGood = "]d20107791234567890" "17271231" "10L1\x1D" "21S1";

// The capture window over a pseudo terminal standing for the reader.
class ReaderWindowTest : public pickers::testing::PickerTest {
protected:
  void configure(const std::string& port, runtime::Byte format = 1) {
    CaptureSettings settings{port, 9600, 8, 0, 0, 0, format};
    user_.call([settings] { settings.save(); });
    user_.waitReturn();
  }
  void open(std::string product = "", runtime::Real maximum = 0) {
    response_ = 0;
    user_.call([this, product, maximum] { response_ = DataMatrix_LeerCom(product, maximum); });
    user_.waitWindow("Captura con Lector");
  }
  // Sends a code and waits for the window to show its state. Every code
  // handled sounds once, even one read twice (whose texts do not change), so
  // the count of sounds tells when the window is done with it.
  std::string readCode(const std::string& code) {
    const std::size_t before = user_.sounds().size();
    pty_.send(code);
    waitUntil([&] { return user_.sounds().size() > before; });
    EXPECT_EQ(user_.sounds().size(), before + 1) << code;
    return user_.value("?Loc:Ultimo_Estado");
  }
  // Waits, generously for a loaded machine, until `done` holds.
  template <typename Condition>
  static void waitUntil(Condition done) {
    runtime::eventually(done);
  }

  testing::PtyPair pty_;
  std::atomic<int> response_{0};
};

TEST_F(ReaderWindowTest, CodesReadFillTheListLeftForTheCaller) {
  configure(pty_.slaveName());
  open("", 2);
  EXPECT_EQ(user_.current().find("?Comenzar")->text, "Parar Captura");
  EXPECT_EQ(user_.value("?Loc:DCB"), "9600,N,8,1");
  EXPECT_EQ(readCode(kGood), "Último Estado: OK");
  EXPECT_EQ(user_.value("?Loc:Cantidad"), "1");
  EXPECT_EQ(readCode(kGood), "Último Estado: PRODUCTO YA INGRESADO");
  EXPECT_EQ(readCode("0107790000000017" "10X"), "Último Estado: OK");
  EXPECT_EQ(readCode("0107790000000017" "10Y"), "Último Estado: SUPERA LA CANTIDAD SELECCIONADA");
  EXPECT_EQ(user_.value("?Loc:Cantidad"), "2");
  EXPECT_EQ(user_.cell(1, 2, "?List"), "Ibuprofeno 400 mg x 10");
  // Deleting one lets the next read in.
  user_.row(1, "?List");
  user_.press("?Borrar");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text, "Esta seguro que desea borrar el item seleccionado.");
  EXPECT_EQ(box.title, "Borrado de Item");
  user_.answer("&Si");
  EXPECT_EQ(readCode("0107790000000017" "10Y"), "Último Estado: OK");
  const std::vector<std::string> sounds = user_.sounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "ok");
  user_.press("&Aceptar");
  user_.waitReturn();
  EXPECT_EQ(response_.load(), 1);
  ASSERT_EQ(CaptureItemList::instance().size(), 2u);
  EXPECT_EQ(CaptureItemList::instance().items()[1].batch, "Y");
}

TEST_F(ReaderWindowTest, StopStartAndWeighing) {
  configure(pty_.slaveName());
  open();
  user_.press("Parar Captura");
  EXPECT_EQ(user_.current().find("?Comenzar")->text, "Comenzar Captura");
  pty_.send(kGood);  // nobody reads it
  ::usleep(200000);
  EXPECT_EQ(user_.value("?Loc:Ultimo_Estado"), "");
  user_.press("Comenzar Captura");
  EXPECT_EQ(user_.current().find("?Comenzar")->text, "Parar Captura");
  pty_.receive(100);
  user_.press("Pesar");
  EXPECT_EQ(pty_.receive(testing::kArrivalMilliseconds), "\r\n\n\f");
  // The scale's answer reaches the window, its line end stripped.
  pty_.send("  1.250 kg\r\n");
  const std::string weight = "Últimos Datos Leidos:   1.250 kg";
  waitUntil([&] { return user_.value("?Loc:Ultimos_Datos") == weight; });
  EXPECT_EQ(user_.value("?Loc:Ultimos_Datos"), weight);
  user_.press("Cancelar");
  user_.waitReturn();
  EXPECT_EQ(response_.load(), 2);
}

TEST_F(ReaderWindowTest, WithoutAPortTheCaptureStaysIdle) {
  configure("");
  open("MED-IBU400");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.title, "Error Opening Device");
  EXPECT_EQ(box.text.rfind("Error: ", 0), 0u) << box.text;
  user_.answer("&Aceptar");
  EXPECT_EQ(user_.current().find("?Comenzar")->text, "Comenzar Captura");
  EXPECT_EQ(user_.value("?Loc:Id_Producto"), "MED-IBU400");
  // The settings are chosen from their drop lists, which show the stored
  // numbers as their names, and are kept for the user when the window closes.
  user_.tab("&2) Configuración");
  EXPECT_EQ(user_.value("?LOC:Parity"), "Ninguno");
  EXPECT_EQ(user_.value("?LOC:BaudRate"), "9600");
  user_.row(14, "?LOC:BaudRate");
  user_.row(2, "?LOC:StopBits");
  user_.row(2, "?LOC:Parity");
  EXPECT_EQ(user_.value("?LOC:StopBits"), "1.5");
  EXPECT_EQ(user_.value("?LOC:Parity"), "Impar");
  EXPECT_EQ(user_.value("?Loc:DCB"), "19200,O,8,1.5");
  user_.press("Cancelar");
  user_.waitReturn();
  runtime::Long baud = 0;
  user_.call([&baud] { baud = CaptureSettings::load().baudRate; });
  user_.waitReturn();
  EXPECT_EQ(baud, 19200);
}

// How many of the process's open files are the reader's port (the pair
// keeps one of its own).
int openedPorts(const std::string& port) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) == port)
      ++count;
  }
  return count;
}

// However the window ends (its button, Esc, or the application closing down
// every window) the settings chosen are kept and the port is let go.
TEST_F(ReaderWindowTest, EveryWayOutKeepsTheSettingsAndClosesThePort) {
  enum class Way { Button, Escape, CloseDown };
  struct Case {
    const char* name;
    Way way;
    int baudRow;
    runtime::Long baud;
  };
  const Case cases[] = {
      {"Cancelar", Way::Button, 14, 19200},
      {"Esc", Way::Escape, 13, 14400},
      {"CloseDown", Way::CloseDown, 16, 57600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    configure(pty_.slaveName());
    const int idle = openedPorts(pty_.slaveName());
    open();
    EXPECT_EQ(openedPorts(pty_.slaveName()), idle + 1) << "the capture reads the port";
    user_.tab("&2) Configuración");
    user_.row(c.baudRow, "?LOC:BaudRate");
    switch (c.way) {
      case Way::Button:
        user_.press("Cancelar");
        break;
      case Way::Escape:
        user_.key("Esc");
        break;
      case Way::CloseDown:
        runtime::Runtime::postToWindow(user_.current().id, runtime::Event{runtime::EventCode::CloseDown});
        break;
    }
    user_.waitReturn();
    EXPECT_EQ(openedPorts(pty_.slaveName()), idle);
    runtime::Long baud = 0;
    user_.call([&baud] { baud = CaptureSettings::load().baudRate; });
    user_.waitReturn();
    EXPECT_EQ(baud, c.baud);
  }
}

}  // namespace
}  // namespace kantova::devices

namespace kantova::devices {
namespace {

class ProductCodeLookupTest : public pickers::testing::PickerTest {};

TEST_F(ProductCodeLookupTest, CodesFindProductsByIdOrGtin) {
  const std::pair<const char*, const char*> cases[] = {
      {"07791234567890", "MED-IBU400"}, {"MED-IBU400", "MED-IBU400"}, {"7790001000015", "MED-PARA1G"},
      {"07799999999999", ""},       {"", ""},             {"MED-IBU400' OR '1'='1", ""},
  };
  for (const auto& [code, product] : cases) {
    std::string found = "?";
    user_.call([&found, code = std::string(code)] {
      auto match = Produc_BuscarCod(code);
      found = match ? match->productId : "";
    });
    user_.waitReturn();
    EXPECT_EQ(found, product) << code;
  }
}

}  // namespace
}  // namespace kantova::devices
