#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/people/Vendedores2_Elegir.h"
#include "pickers/people/Vendedores3_Elegir.h"
#include "pickers/people/Vendedores_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "dictionary/people/VendedoresRecord.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// Active sellers by name: Ana Torres (12), Juan Pérez (1), Luis Díaz (120),
// María Gómez (2), Sin vendedor (0). Carlos López (3) is inactive.
struct Member {
  const char* procedure;
  void (*picker)();
  const char* caption;
  const char* prefix;  ///< "VEN", "VEN2", "VEN3"
  const char* close;
};

const Member kSellerTestMembers[] = {
    {"Vendedores:Elegir", Vendedores_Elegir, "Elegir Vendedor / Cobrador", "VEN", "Salir"},
    {"Vendedores2:Elegir", Vendedores2_Elegir, "Elegir un Vendedor / Cobrador", "VEN2", "Salir"},
    {"Vendedores3:Elegir", Vendedores3_Elegir, "Elegir un Vendedor / Cobrador", "VEN3", "Cancelar"},
};

std::string use(const Member& m, const char* field) { return std::string("?") + m.prefix + ":" + field; }

// On every tab only active rows show, and each locator narrows the list
// with regard to letter case: the code tab too, where the family positions.
TEST_F(PickerTest, SellerPickersListActiveRowsAndNarrowWithCase) {
  struct Step {
    int tab;
    const char* entry;  ///< DESCRIPCION, DESCRIPCION:2 or ID_VENDEDOR; null: nothing typed
    const char* text;
    Rows codes;
  };
  const Step steps[] = {
      {1, nullptr, "", Rows{"12", "1", "120", "2", "0"}},
      {1, "DESCRIPCION", "Juan", Rows{"1"}},
      {1, "DESCRIPCION", "juan", Rows{}},
      {1, "DESCRIPCION", "Carlos", Rows{}},
      {2, "DESCRIPCION:2", "ez", Rows{"1", "2"}},
      {2, "DESCRIPCION:2", "PÉREZ", Rows{}},
      {3, "ID_VENDEDOR", "", Rows{"0", "1", "12", "120", "2"}},
      {3, "ID_VENDEDOR", "12", Rows{"12", "120"}},
      {3, "ID_VENDEDOR", "3", Rows{}},
  };
  for (const Member& m : kSellerTestMembers) {
    SCOPED_TRACE(m.procedure);
    callWith(data::SelectRecord, m.picker);
    user_.waitWindow(m.caption);
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string("tab ") + std::to_string(s.tab) + " \"" + s.text + "\"");
      user_.tab(s.tab);
      if (s.entry)
        user_.type(use(m, s.entry), s.text);
      EXPECT_EQ(column(1), s.codes);
    }
    user_.press(m.close);
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// Each definition has its own buffer: a choice in one leaves the other two
// holding what the caller put there.
TEST_F(PickerTest, EachSellerDefinitionLeavesTheOtherBuffersAlone) {
  const char* const kHeld[] = {"A", "B", "C"};
  for (std::size_t chosen = 0; chosen < std::size(kSellerTestMembers); ++chosen) {
    const Member& m = kSellerTestMembers[chosen];
    SCOPED_TRACE(m.procedure);
    user_.runOnHost([&] {
      data::VEN.ID_VENDEDOR = kHeld[0];
      data::VEN2.ID_VENDEDOR = kHeld[1];
      data::VEN3.ID_VENDEDOR = kHeld[2];
    });
    callWith(data::SelectRecord, m.picker);
    user_.waitWindow(m.caption);
    user_.row(4);  // María Gómez
    user_.press("&Elegir");
    ASSERT_EQ(response(), data::RequestCompleted);
    for (std::size_t i = 0; i < std::size(kSellerTestMembers); ++i) {
      const std::string prefix = kSellerTestMembers[i].prefix;
      EXPECT_EQ(field(prefix + ":ID_VENDEDOR"), i == chosen ? "2" : kHeld[i]) << prefix;
    }
    EXPECT_EQ(field(std::string(m.prefix) + ":DESCRIPCION"), "María Gómez");
  }
}

// From a menu the choose button is hidden and closing completes; each
// member reopens on the tab it was closed on, under its own name.
TEST_F(PickerTest, SellerPickersBrowseFromAMenuAndRememberTheirTab) {
  for (std::size_t i = 0; i < std::size(kSellerTestMembers); ++i) {
    const Member& m = kSellerTestMembers[i];
    SCOPED_TRACE(m.procedure);
    callWith(0, m.picker);
    runtime::WindowSnapshot shown = user_.waitWindow(m.caption);
    EXPECT_FALSE(shown.find("?Select")->visible);
    user_.tab(static_cast<int>(i) + 1);
    user_.press(m.close);
    EXPECT_EQ(response(), data::RequestCompleted);
  }
  for (std::size_t i = 0; i < std::size(kSellerTestMembers); ++i) {
    const Member& m = kSellerTestMembers[i];
    SCOPED_TRACE(m.procedure);
    EXPECT_EQ(classlib::AppIni().Fetch(m.procedure, std::string(kLastTabEntry)), std::to_string(i + 1));
    callWith(data::SelectRecord, m.picker);
    runtime::WindowSnapshot shown = user_.waitWindow(m.caption);
    EXPECT_EQ(std::max(shown.find("?CurrentTab")->choice, 1), static_cast<int>(i) + 1);
    user_.press(m.close);
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
