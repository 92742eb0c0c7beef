#include <string>
#include <vector>

#include "dictionary/company/IvaRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerDescription.h"
#include "pickers/providers/Proveedores2_Elegir.h"
#include "pickers/providers/Proveedores_Elegir.h"
#include "pickers/providers/Proveedores_Tipos_Elegir.h"
#include "pickers/providers/Transportes_Elegir.h"
#include "dictionary/providers/ProveedoresRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/expr/ThreadBindings.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// The active providers of the demo rows by company name, with their codes.
const Rows kActiveByName = {"Cooperativa de Fletes Mar del Plata", "Distribuidora del Sur S.A.", "Expreso Rosario S.A.",
                            "Gráfica Santa Fe", "Mendoza Servicios Informáticos", "Papelera Buenos Aires S.A.",
                            "Transportes Córdoba S.R.L."};

class ProviderPickerTest : public PickerTest {
protected:
  /// GLO:EMAIL without its trailing blanks.
  static std::string recipients() { return std::string(runtime::clip(data::GLO.EMAIL.get())); }

  /// Gives the parameter "Transporte_Id" a type and a value; an empty type
  /// removes it.
  static void setCarrierType(const std::string& type, const std::string& value) {
    db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = 'Transporte_Id'");
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    if (type.empty())
      return;
    const runtime::Value typed =
        type == "DECIMAL" ? runtime::Value(runtime::Decimal::fromText(value)) : runtime::Value(value);
    ASSERT_EQ(frame::XPARAM.Insert("Transporte_Id", type, "prueba", typed), 0);
  }

  /// Selects the row of the current list whose cell of `column` shows `text`.
  void pickRow(int column, const std::string& text) {
    const int rows = user_.rows();
    for (int row = 1; row <= rows; ++row)
      if (user_.cell(row, column) == text)
        return user_.row(row);
    FAIL() << "no row shows " << text;
  }

  /// The code of the highlighted provider.
  std::string highlighted() {
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* list = shown.find("?BROWSE:1");
    if (!list || list->choice < 1)
      return {};
    return user_.cell(list->choice, 1);
  }
};

TEST_F(ProviderPickerTest, TheRecipientListFollowsTheHighlightedProvider) {
  data::GLO.EMAIL = "anterior@correo.com.ar";
  callWith(data::SelectRecord, Proveedores_Elegir);
  user_.waitWindow("Proveedores:Elegir");
  ASSERT_EQ(column(3), kActiveByName);
  EXPECT_EQ(recipients(), "<Cooperativa de Fletes Mar del Plata> coop@fletesmdp.coop") << "the first row highlighted";

  const struct {
    int row;
    const char* recipients;
  } moves[] = {
      {3, ""},  // Expreso Rosario has no address.
      {2, "<Distribuidora del Sur S.A.> ventas@delsur.com.ar"},
      {7, "<Transportes Córdoba S.R.L.> logistica@transcor.com.ar"},
  };
  for (const auto& m : moves) {
    user_.row(m.row);
    EXPECT_EQ(recipients(), m.recipients) << "row " << m.row;
  }
  user_.key("Up");
  EXPECT_EQ(recipients(), "<Papelera Buenos Aires S.A.> pedidos@papelerabsas.com.ar");

  // A search moves the highlight too.
  user_.tab("(+)");
  user_.type("?PROVE:RAZON_SOCIAL:2", "Rosario");
  EXPECT_EQ(column(1), Rows{"3"});
  EXPECT_EQ(recipients(), "");

  // Cancelled, the list keeps the provider highlighted last.
  user_.tab("Por Código");
  user_.row(1);
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(recipients(), "<Distribuidora del Sur S.A.> ventas@delsur.com.ar");
}

TEST_F(ProviderPickerTest, AProviderWithoutCompanyNameGivesTheBareAddress) {
  db::Connection& connection = db::ThreadConnection::get();
  connection.execute("INSERT INTO PROVEEDORES (ID_PROVEEDOR, RAZON_SOCIAL, EMAIL, ID_TIPO_PRO, ACTIVO) "
                     "VALUES (90, '', 'compras@sinnombre.com.ar', 1, 1)");
  struct Cleanup {
    db::Connection& connection;
    ~Cleanup() { connection.execute("DELETE FROM PROVEEDORES WHERE ID_PROVEEDOR = 90"); }
  } cleanup{connection};

  callWith(data::SelectRecord, Proveedores_Elegir);
  user_.waitWindow("Proveedores:Elegir");
  user_.row(2);
  user_.row(1);
  EXPECT_EQ(user_.cell(1, 1), "90");
  EXPECT_EQ(recipients(), "compras@sinnombre.com.ar");
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The carriers are the active providers of the type the parameter names,
// read at each opening.
TEST_F(ProviderPickerTest, TheCarrierPickerListsTheTypeTheParameterNames) {
  const struct {
    const char* type;
    const char* value;
    Rows codes;
    bool refused = false;
  } cases[] = {
      {"INTEGER", "3", {"8", "3", "2"}},  // Fletes Patagonia is no longer active.
      {"DECIMAL", "2.9", {"7", "4"}},     // Cut toward zero: type 2.
      {"STRING", "4", {"5"}},
      {"STRING", "", {}},
      // No type has that number: the list says it cannot read rather than
      // wrapping the number round to type 3.
      {"INTEGER", "65539", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.value);
    setCarrierType(c.type, c.value);
    callWith(data::SelectRecord, Transportes_Elegir);
    if (c.refused) {
      EXPECT_EQ(user_.message().text.rfind("No se pudo leer la lista.", 0), 0u);
      user_.answer("OK");
    }
    user_.waitWindow("Transportes:Elegir");
    EXPECT_EQ(column(1), c.codes);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  // The type is the window's own: once it closes, the name is gone.
  bool bound = true;
  user_.runOnHost([&] { bound = runtime::ThreadBindings::findVariable("Loc:Tipo").has_value(); });
  EXPECT_FALSE(bound);
}

TEST_F(ProviderPickerTest, WithoutTheParameterTheCarrierPickerSaysSoAndListsNothing) {
  setCarrierType("", "");
  callWith(data::SelectRecord, Transportes_Elegir);
  const runtime::MessageRequest said = user_.message();
  EXPECT_NE(said.text.find("TRANSPORTE_ID no se ha podido encontrar"), std::string::npos) << said.text;
  user_.answer("OK");
  user_.waitWindow("Transportes:Elegir");
  EXPECT_EQ(user_.rows(), 0);
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// An inactive carrier shows on no tab, ranges included.
TEST_F(ProviderPickerTest, AnInactiveCarrierShowsOnNoTab) {
  setCarrierType("INTEGER", "3");
  user_.runOnHost([] {
    company::IVA.clear();
    company::IVA.ID_IVA = "RI";
  });
  callWith(data::SelectRecord, Transportes_Elegir);
  user_.waitWindow("Transportes:Elegir");
  const struct {
    const char* tab;
    Rows codes;
  } tabs[] = {
      {"Por Razón Social", {"8", "3", "2"}},
      {"(+)", {"8", "3", "2"}},
      {"Por Código", {"2", "3", "8"}},
      {"Por Provincia", {"2"}},  // Córdoba, the province of the carrier highlighted before.
      {"Por Iva", {"2", "3"}},
      {"Por Cuit", {"3", "2", "8"}},
  };
  for (const auto& t : tabs) {
    user_.tab(t.tab);
    EXPECT_EQ(column(1), t.codes) << t.tab;
  }
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// Each range tab lists the active providers of the row chosen through its
// button, and shows that row's description.
TEST_F(ProviderPickerTest, ARangeTabListsTheProvidersOfTheParentChosen) {
  const struct {
    const char* tab;
    const char* button;
    const char* parent;
    int parentColumn;
    const char* parentRow;
    Rows codes;
    const char* entry;
  } cases[] = {
      {"Por Tipo", "Elegir Tipo", "Proveedores_Tipos:Elegir", 2, "Transporte", {"2", "3", "8"}, "?PROTIP:DESCRIPCION"},
      {"Por Provincia", "Elegir Provincia", "Tab_Provincias:Elegir", 1, "Santa Fe", {"7", "3"}, "?PROV:DESCRIPCION"},
      {"Por Iva", "Elegir Tipo de Iva", "Ivas:Elegir", 2, "Exento", {"7", "8"}, "?IVA:DESCRIPCION"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    callWith(data::SelectRecord, Proveedores_Elegir);
    user_.waitWindow("Proveedores:Elegir");
    user_.tab(c.tab);
    user_.press(c.button);
    user_.waitWindow(c.parent);
    pickRow(c.parentColumn, c.parentRow);
    user_.press("&Elegir");
    user_.waitWindow("Proveedores:Elegir");
    EXPECT_EQ(column(1), c.codes);
    EXPECT_EQ(user_.value(c.entry), c.parentRow);
    // Moving over the rows, one without a town among them, keeps the range.
    user_.row(1);
    user_.key("Down");
    user_.key("Down");
    user_.key("Up");
    EXPECT_EQ(column(1), c.codes);
    EXPECT_EQ(user_.value(c.entry), c.parentRow);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// A province is its country and its code: "Por Provincia" lists the
// providers of the province chosen, not those of another country's province
// with the same code, in the provider and the carrier pickers.
TEST_F(ProviderPickerTest, TheProvinceTabFollowsTheCountryAndTheCodeOfTheProvince) {
  db::Connection& connection = db::ThreadConnection::get();
  connection.execute("INSERT INTO TAB_PROVINCIAS (Id_Pais, Id_Provincia, Descripcion) VALUES ('URU', 'SF', 'San Fructuoso')");
  connection.execute(
      "INSERT INTO PROVEEDORES (ID_PROVEEDOR, RAZON_SOCIAL, ID_PAIS, ID_PROVINCIA, ID_TIPO_PRO, ACTIVO) "
      "VALUES (91, 'Fletes Orientales', 'URU', 'SF', 3, 1)");
  struct Cleanup {
    db::Connection& connection;
    ~Cleanup() {
      connection.execute("DELETE FROM PROVEEDORES WHERE ID_PROVEEDOR = 91");
      connection.execute("DELETE FROM TAB_PROVINCIAS WHERE Id_Pais = 'URU' AND Id_Provincia = 'SF'");
    }
  } cleanup{connection};
  setCarrierType("INTEGER", "3");
  classlib::AppIni().Update("Tab_Provincias:Elegir", std::string(kLastTabEntry), "1");
  const struct {
    void (*picker)();
    const char* window;
    const char* province;
    Rows codes;
  } cases[] = {
      {Proveedores_Elegir, "Proveedores:Elegir", "Santa Fe", {"7", "3"}},
      {Proveedores_Elegir, "Proveedores:Elegir", "San Fructuoso", {"91"}},
      {Transportes_Elegir, "Transportes:Elegir", "Santa Fe", {"3"}},
      {Transportes_Elegir, "Transportes:Elegir", "San Fructuoso", {"91"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.province);
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.window);
    user_.tab("Por Provincia");
    user_.press("Elegir Provincia");
    user_.waitWindow("Tab_Provincias:Elegir");
    pickRow(1, c.province);
    user_.press("&Elegir");
    user_.waitWindow(c.window);
    EXPECT_EQ(column(1), c.codes);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(ProviderPickerTest, TheVatTabStepsToTheCodeTyped) {
  user_.runOnHost([] {
    company::IVA.clear();
    company::IVA.ID_IVA = "RI";
  });
  callWith(data::SelectRecord, Proveedores_Elegir);
  user_.waitWindow("Proveedores:Elegir");
  user_.tab("Por Iva");
  EXPECT_EQ(column(1), (Rows{"1", "2", "3", "5"}));
  user_.row(1);
  user_.key("5");
  EXPECT_EQ(highlighted(), "5");
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROVE:RAZON_SOCIAL"), "Papelera Buenos Aires S.A.");
}

// The chosen provider comes back with its type, town, province and country;
// one without a town still brings its province.
TEST_F(ProviderPickerTest, TheChosenProviderBringsItsLinkedRows) {
  const struct {
    const char* code;
    const char* type;
    const char* town;
    const char* province;
  } cases[] = {
      {"2", "Transporte", "Córdoba", "Córdoba"},
      {"7", "Servicios", "", "Santa Fe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    callWith(data::SelectRecord, Proveedores_Elegir);
    user_.waitWindow("Proveedores:Elegir");
    user_.tab("Por Código");
    user_.type("?PROVE:ID_PROVEEDOR", c.code);
    EXPECT_EQ(highlighted(), c.code);
    user_.press("&Elegir");
    ASSERT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field("PROVE:ID_PROVEEDOR"), c.code);
    EXPECT_EQ(field("PROTIP:DESCRIPCION"), c.type);
    EXPECT_EQ(field("LOC:DESCRIPCION"), c.town);
    EXPECT_EQ(field("PROV:DESCRIPCION"), c.province);
    EXPECT_EQ(field("PAI:DESCRIPCION"), "Argentina");
  }
}

// What each search tab does with the text typed: the first tab of the
// second definition keeps the names that begin with it, the first tab of
// the main one only moves to the first name at or after it. Letter case
// counts in every search of these pickers.
TEST_F(ProviderPickerTest, EachSearchTabFindsAsItsLocatorDoes) {
  const struct {
    void (*picker)();
    const char* procedure;
    const char* tab;
    const char* entry;
    const char* text;
    Rows codes;
    const char* highlighted;
  } cases[] = {
      {Proveedores2_Elegir, "Proveedores2:Elegir", "Por Razón Social", "?PROV2:RAZON_SOCIAL", "Exp", {"3"}, "3"},
      {Proveedores2_Elegir, "Proveedores2:Elegir", "Por Razón Social", "?PROV2:RAZON_SOCIAL", "Rosario", {}, ""},
      {Proveedores2_Elegir, "Proveedores2:Elegir", "(+)", "?PROV2:RAZON_SOCIAL:2", "Rosario", {"3"}, "3"},
      {Proveedores2_Elegir, "Proveedores2:Elegir", "(+)", "?PROV2:RAZON_SOCIAL:2", "fletes", {}, ""},
      {Proveedores2_Elegir, "Proveedores2:Elegir", "Por Cod.Externo", "?PROV2:ID_PROVEEDOR_EXTERNO", "GSF",
       {"8", "1", "3", "7", "4", "5", "2"}, "7"},
      {Proveedores_Elegir, "Proveedores:Elegir", "Por Razón Social", "?PROVE:RAZON_SOCIAL", "Gr",
       {"8", "1", "3", "7", "4", "5", "2"}, "7"},
      {Proveedores_Elegir, "Proveedores:Elegir", "(+)", "?PROVE:RAZON_SOCIAL:2", "Fletes", {"8"}, "8"},
      {Proveedores_Elegir, "Proveedores:Elegir", "Por Cuit", "?PROVE:CUIT", "30-68765432-1",
       {"4", "7", "3", "5", "2", "1", "8"}, "2"},
      {Proveedores_Elegir, "Proveedores:Elegir", "Por Nombre Fantasía", "?PROVE:NOMBRE_FANTASIA", "Fletes", {"8"},
       "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.procedure) + " " + c.tab + " " + c.text);
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.procedure);
    user_.tab(c.tab);
    user_.type(c.entry, c.text);
    EXPECT_EQ(column(1), c.codes);
    EXPECT_EQ(highlighted(), c.highlighted);
    user_.press(c.picker == Proveedores2_Elegir ? "Salir" : "&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The second definition leaves the caller's provider and the recipient
// list alone, and opens outside the application frame.
TEST_F(ProviderPickerTest, TheSecondDefinitionLeavesTheCallersProviderAlone) {
  callWith(data::SelectRecord, Proveedores_Elegir);
  user_.waitWindow("Proveedores:Elegir");
  user_.row(2);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  ASSERT_EQ(field("PROVE:ID_PROVEEDOR"), "1");
  const std::string before = recipients();

  callWith(data::SelectRecord, Proveedores2_Elegir);
  const runtime::WindowSnapshot shown = user_.waitWindow("Proveedores2:Elegir");
  EXPECT_FALSE(shown.mdi);
  EXPECT_EQ(column(3), kActiveByName);
  user_.row(3);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROV2:ID_PROVEEDOR"), "3");
  EXPECT_EQ(field("PROV2:RAZON_SOCIAL"), "Expreso Rosario S.A.");
  EXPECT_EQ(field("PROVE:ID_PROVEEDOR"), "1");
  EXPECT_EQ(recipients(), before);
}

TEST_F(ProviderPickerTest, ThreeMembersReopenOnTheTabTheyWereClosedOn) {
  setCarrierType("INTEGER", "3");
  const struct {
    void (*picker)();
    const char* procedure;
    const char* close;
    int tab;
    int reopened;
  } cases[] = {
      {Proveedores_Elegir, "Proveedores:Elegir", "&Cancelar", 8, 8},
      {Transportes_Elegir, "Transportes:Elegir", "&Cancelar", 6, 6},
      {Proveedores2_Elegir, "Proveedores2:Elegir", "Salir", 4, 4},
      {Proveedores_Tipos_Elegir, "Proveedores_Tipos:Elegir", "Salir", 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    for (int opening = 0; opening < 2; ++opening) {
      callWith(data::SelectRecord, c.picker);
      const runtime::WindowSnapshot shown = user_.waitWindow(c.procedure);
      if (opening == 1) {
        EXPECT_EQ(std::max(shown.find("?CurrentTab")->choice, 1), c.reopened);
      }
      user_.tab(c.tab);
      user_.press(c.close);
      EXPECT_EQ(response(), data::RequestCancelled);
    }
  }
  EXPECT_EQ(classlib::AppIni().Fetch("Proveedores:Elegir", std::string(kLastTabEntry)), "8");
}

}  // namespace
}  // namespace kantova::pickers::testing
