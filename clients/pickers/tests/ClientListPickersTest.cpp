#include <functional>
#include <string>
#include <vector>

#include "clients/pickers/Clientes2_Elegir.h"
#include "clients/pickers/Clientes3_Elegir.h"
#include "clients/pickers/Clientes_Titulares2_Elegir.h"
#include "dictionary/clients/ClientesHistRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/DeviceReaders.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;
using namespace kantova::clients;

// The demo clients: 20 in all; 8, 14 and 18 inactive; 4 and 5 members of
// holder 3, so 15 active holders. Clients 1, 15 and 19 belong to no business
// unit, 7, 8, 12, 16 and 17 to unit "02", the rest to "01".
constexpr int kClients = 20;
constexpr int kActive = 17;
constexpr int kHolders = 15;

class ClientListTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    ASSERT_EQ(
        frame::XPARAM.Insert("Creden_Mifare", "INTEGER", "prueba", runtime::Value(chipReader_)), 0);
    data::GLO.Id_Unid_Negocio.set("");
    data::GLO.ID_UNID_NEGOCIO_INC.set("");
  }
  void TearDown() override {
    data::GLO.Id_Unid_Negocio.set("");
    data::GLO.ID_UNID_NEGOCIO_INC.set("");
  }
  void open(std::function<void()> picker, const char* procedure) {
    callWith(data::SelectRecord, std::move(picker));
    user_.waitWindow(procedure);
  }
  void cancel() {
    user_.press("Cancelar");
    ASSERT_EQ(response(), data::RequestCancelled);
  }
  int chipReader_ = 0;
};

// Which clients each tab lists: active ones on most tabs of the two general
// pickers, every client on the others, active holders on every tab of the
// holders' picker.
TEST_F(ClientListTest, EachTabListsTheClientsItsConditionLets) {
  const struct {
    const char* procedure;
    void (*picker)();
    std::vector<int> rows;  // tabs 1 to 13
  } cases[] = {
      {"Clientes2:Elegir",
       Clientes2_Elegir,
       {kActive, kActive, kActive, kClients, kActive, kActive, kActive, kActive, kActive, kActive,
        kClients, kClients, kClients}},
      {"Clientes3:Elegir",
       Clientes3_Elegir,
       {kActive, kActive, kActive, kClients, kActive, kActive, kActive, kActive, kActive, kActive,
        kClients, kClients, kClients}},
      {"Clientes_Titulares2:Elegir", Clientes_Titulares2_Elegir, std::vector<int>(13, kHolders)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    open(c.picker, c.procedure);
    for (int tab = 1; tab <= 13; ++tab) {
      user_.tab(tab);
      EXPECT_EQ(user_.rows(), c.rows[static_cast<std::size_t>(tab - 1)]) << "tab " << tab;
    }
    cancel();
  }
}

// The active flag's column shows the active and inactive icons in the two
// pickers over the second definition, and no icon in the third's.
TEST_F(ClientListTest, TheActiveColumnShowsItsIcons) {
  const struct {
    const char* procedure;
    void (*picker)();
    Rows images;
    std::vector<int> icons;  // of the first rows of tab 4, in name order
  } cases[] = {
      {"Clientes2:Elegir", Clientes2_Elegir, {"~Activo.ico", "~NoActivo.ICO"}, {1, 1, 1}},
      {"Clientes3:Elegir", Clientes3_Elegir, {}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    open(c.picker, c.procedure);
    user_.tab(4);
    user_.type(c.procedure == std::string("Clientes2:Elegir") ? "?CLI2:RAZON_SOCIAL:3"
                                                              : "?CLI3:RAZON_SOCIAL:3",
               "Lancha");
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* list = shown.find("?BROWSE:1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->iconNames, c.images);
    ASSERT_EQ(user_.rows(), 1);
    ASSERT_FALSE(list->cellIcons.empty());
    EXPECT_EQ(list->cellIcons[0][0], c.images.empty() ? 0 : 2) << "an inactive client";
    EXPECT_EQ(user_.cell(1, 1), "") << "the flag 0 shows blank";
    cancel();
  }
}

// A credential read filters the credential tab by the number, compared as a
// value; the holders' picker keeps its holders-only condition beside it and
// after "Limpiar Filtro".
TEST_F(ClientListTest, TheCredentialFilterKeepsThePickersOwnCondition) {
  const struct {
    const char* procedure;
    void (*picker)();
    const char* credential;
    int filtered;
    int cleared;
  } cases[] = {
      {"Clientes2:Elegir", Clientes2_Elegir, "000300", 1, kClients},
      {"Clientes2:Elegir", Clientes2_Elegir, "000400", 1, kClients},
      {"Clientes_Titulares2:Elegir", Clientes_Titulares2_Elegir, "000300", 1, kHolders},
      // Client 4 is a member: not a holder, even by its credential.
      {"Clientes_Titulares2:Elegir", Clientes_Titulares2_Elegir, "000400", 0, kHolders},
      // Client 14 is inactive.
      {"Clientes_Titulares2:Elegir", Clientes_Titulares2_Elegir, "001400", 0, kHolders},
      // A quote in what the reader gives is part of the number.
      {"Clientes2:Elegir", Clientes2_Elegir, "0003' OR '1'='1", 0, kClients},
      {"Clientes3:Elegir", Clientes3_Elegir, "000700", 1, kClients},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.procedure) + " " + c.credential);
    open(c.picker, c.procedure);
    user_.tab(12);
    data::feedCredential(c.credential);
    user_.press("?CRED");
    EXPECT_EQ(user_.rows(), c.filtered);
    EXPECT_EQ(user_.value("?LOC:CREDENCIAL_NRO"), c.credential);
    EXPECT_TRUE(user_.errors().empty());
    user_.press("Limpiar Filtro");
    EXPECT_EQ(user_.rows(), c.cleared);
    // A reading that gives nothing leaves the list as it was.
    user_.press("?CRED");
    EXPECT_EQ(user_.rows(), c.cleared);
    cancel();
  }
}

TEST_F(ClientListTest, TheChipButtonShowsOnlyWithTheChipReader) {
  for (int chip : {0, 1, 2}) {
    SCOPED_TRACE(chip);
    chipReader_ = chip;
    SetUp();
    open(Clientes2_Elegir, "Clientes2:Elegir");
    user_.tab(12);
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* button = shown.find("?BTNLEERCHIPCREDENCIAL");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->visible, chip == 1);
    if (chip == 1) {
      data::feedCredential("000600");
      user_.press("Leer Chip");
      EXPECT_EQ(column(2), Rows{"6"});
    }
    cancel();
  }
}

// The working business unit and the units it includes limit every tab; the
// included units are values, never statement text.
TEST_F(ClientListTest, TheBusinessUnitLimitsTheList) {
  const struct {
    const char* unit;
    const char* included;
    int rows;  // tab 4, every client of the units
  } cases[] = {
      {"", "", kClients},
      {"02", "", 5},
      // Every client belongs to unit 01 or 02.
      {"02", "'01'", kClients},
      {"01", "'02', '03'", kClients},
      // Text after a quoted code belongs to that code: it names no unit,
      // and it never reaches the statement as text.
      {"02", "'01') OR (1=1", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " / " + c.included);
    data::GLO.Id_Unid_Negocio.set(c.unit);
    data::GLO.ID_UNID_NEGOCIO_INC.set(c.included);
    open(Clientes2_Elegir, "Clientes2:Elegir");
    user_.tab(4);
    EXPECT_EQ(user_.rows(), c.rows);
    EXPECT_TRUE(user_.errors().empty());
    cancel();
  }
}

// A choice lands in the second or third definition's buffer; the client the
// caller holds in CLI stays.
TEST_F(ClientListTest, AChoiceLeavesTheCallersClientAlone) {
  const struct {
    const char* procedure;
    void (*picker)();
    const char* chosen;
  } cases[] = {
      {"Clientes2:Elegir", Clientes2_Elegir, "CLI2:Id_Cliente"},
      {"Clientes3:Elegir", Clientes3_Elegir, "CLI3:Id_Cliente"},
      {"Clientes_Titulares2:Elegir", Clientes_Titulares2_Elegir, "CLI2:Id_Cliente"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    void (*picker)() = c.picker;
    callWith(data::SelectRecord, [picker] {
      CLI.Id_Cliente.set(14);
      picker();
    });
    user_.waitWindow(c.procedure);
    user_.tab(3);  // by number: client 1 first
    user_.row(2);
    user_.press("&Elegir");
    ASSERT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(c.chosen), "2");
    EXPECT_EQ(field("CLI:Id_Cliente"), "14");
  }
}

// The type button shows the chosen type without filtering the list, and the
// picker reopens on the tab it was closed on.
TEST_F(ClientListTest, TheTypeButtonAndTheRememberedTab) {
  open(Clientes2_Elegir, "Clientes2:Elegir");
  user_.tab(6);
  user_.press("Elegir &Tipo");
  user_.waitWindow("Clientes_Tipos:Elegir");
  user_.row(2);
  user_.press("&Elegir");
  runtime::WindowSnapshot shown = user_.waitWindow("Clientes2:Elegir");
  EXPECT_EQ(shown.find("?CLIT:DESCRIPCION")->contents, "Empresa");
  EXPECT_EQ(user_.rows(), kActive);
  cancel();
  shown = (open(Clientes2_Elegir, "Clientes2:Elegir"), user_.current());
  EXPECT_EQ(shown.find("?CURRENTTAB")->choice, 6);
  cancel();
}

// What the user types on a search tab keeps the clients it matches. The
// document number is a number entry: its 0 is nothing typed.
TEST_F(ClientListTest, TypingOnASearchTabKeepsTheClientsThatMatch) {
  const struct {
    const char* procedure;
    void (*picker)();
    int tab;
    const char* control;
    const char* text;
    int rows;
  } cases[] = {
      // Documents 20123456, 21000999, 22333444, 25666777 and 28777666, and
      // the hardware store's CUIT 23177788899.
      {"Clientes2:Elegir", Clientes2_Elegir, 13, "?CLI2:DOC_NRO", "2", 6},
      {"Clientes2:Elegir", Clientes2_Elegir, 13, "?CLI2:DOC_NRO", "17555444", 1},
      {"Clientes2:Elegir", Clientes2_Elegir, 13, "?CLI2:DOC_NRO", "0", kClients},
      // Four people's documents and three companies' CUITs.
      {"Clientes3:Elegir", Clientes3_Elegir, 13, "?CLI3:DOC_NRO", "3", 7},
      // Documents 40555666 and 45777888: clients 4 and 5, members of holder 3.
      {"Clientes_Titulares2:Elegir", Clientes_Titulares2_Elegir, 13, "?CLI2:DOC_NRO", "4", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.procedure) + " " + c.text);
    open(c.picker, c.procedure);
    user_.tab(c.tab);
    user_.type(c.control, c.text);
    EXPECT_EQ(user_.rows(), c.rows);
    EXPECT_TRUE(user_.errors().empty());
    cancel();
  }
}

// While the birth date entry has the focus F3 opens the calendar; the key
// is the calendar's only until the calendar has run.
TEST_F(ClientListTest, F3OnTheBirthDateOpensTheCalendar) {
  const struct {
    const char* procedure;
    void (*picker)();
    const char* entry;
  } cases[] = {
      {"Clientes2:Elegir", Clientes2_Elegir, "?CLI2:FECHA_NAC_D"},
      {"Clientes3:Elegir", Clientes3_Elegir, "?CLI3:FECHA_NAC_D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    open(c.picker, c.procedure);
    user_.tab(11);
    // The user tabs over to the entry.
    runtime::WindowSnapshot shown = user_.current();
    for (int step = 0; step < 10 && shown.focus != shown.find(c.entry)->number; ++step) {
      user_.key("Tab");
      shown = user_.current();
    }
    ASSERT_EQ(shown.focus, shown.find(c.entry)->number);
    user_.key("F3");
    user_.waitWindow("Calendario");
    user_.press("?Salir");
    user_.waitWindow(c.procedure);
    cancel();
  }
}

// CLIENTES and the files related to it are open while the window is, beside
// the definition the list reads, and closed with it.
TEST_F(ClientListTest, TheClientFileOpensWithItsRelatedFiles) {
  const struct {
    const char* procedure;
    void (*picker)();
  } cases[] = {
      {"Clientes2:Elegir", Clientes2_Elegir},
      {"Clientes3:Elegir", Clientes3_Elegir},
      {"Clientes_Titulares2:Elegir", Clientes_Titulares2_Elegir},
  };
  auto opened = [this](const data::FileDecl& file) {
    bool isOpen = false;
    user_.runOnHost([&] { isOpen = data::FileManager::of(file).isOpen(); });
    return isOpen;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    open(c.picker, c.procedure);
    EXPECT_TRUE(opened(CLIENTES));
    EXPECT_TRUE(opened(CLIENTES_HIST));
    cancel();
    EXPECT_FALSE(opened(CLIENTES));
    EXPECT_FALSE(opened(CLIENTES_HIST));
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
