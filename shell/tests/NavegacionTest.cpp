// The navigation bar, its module window, the ribbon and the ribbon's items
// window: the editions, the layout numbers, the search, the module buttons
// and the module window's life, and the ribbon's trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "shell/MenuTreeClass.h"
#include "shell/Menu_Ribbon.h"
#include "shell/Menu_Ribbon_Items.h"
#include "shell/Navegacion_Barra.h"
#include "shell/Navegacion_Ventana.h"
#include "shell/NavigationEditions.h"
#include "shell/NavigationLists.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

using namespace std::chrono_literals;
using db::SqlValue;

constexpr const char* kErpList = "Clientes,Ventas,Compras,Tesorería,Contabilidad,Stock,Logística,Configuración";
constexpr const char* kLiteList = "Ventas,Facturación de Servicios,Compras,Tesorería,Stock,Contabilidad,Tablas";
constexpr const char* kRibbonLiteList =
    "Ventas - Ingresos,Facturación de Servicios,Compras - Egresos,Tesorería,Stock,Contabilidad,Tablas";

constexpr const char* kRibbonErpList =
    "Ventas - Ingresos,Procesos y Servicios,Compras - Egresos,Tesorería,Stock,Contabilidad,Tablas";

const char* listOf(const std::vector<Edition>& editions, const char* program) {
  const Edition* edition = findEdition(editions, program);
  return edition ? edition->moduleList : nullptr;
}

TEST(NavigationEditionTest, TheProgramsFileNameInAnyCaseAndFolderNamesTheEdition) {
  struct Case {
    const char* program;
    const char* bar;
    const char* ribbon;
  };
  const Case cases[] = {
      {"QueltoERP.exe", kErpList, kRibbonErpList},
      {"C:\\Quelto\\bin\\queltoerp.EXE", kErpList, kRibbonErpList},
      {"/opt/quelto/QUELTOERP", kErpList, kRibbonErpList},
      {"QueltoERP2.exe", nullptr, nullptr},
      {"QueltoERP.old.exe", nullptr, nullptr},
      {"kantova-host", nullptr, nullptr},
      {"queltoinstit.exe", kLiteList, kRibbonLiteList},
      {"QueltoERPLite.exe", kLiteList, kRibbonLiteList},
      {"QueltoAccountant.exe", kLiteList, kRibbonLiteList},
      {"QueltoAc.exe", "Control Acceso,Personas,Configuración,Tablas", nullptr},
      {"QueltoBanking.exe", "Operaciones,Caja,Tesorería,Tablas", nullptr},
      {"QueltoTicket.exe", "Clientes,Crm,Eventos y Entradas,Facturación y Cobranzas,Caja,Stock,Tablas", nullptr},
      {"QueltoClub.exe",
       "Socios,Crm,Comodidades,Eventos y Entradas,Facturación y Cobranzas,Caja,Stock,Tablas",
       "Socios,Eventos y Entradas,Facturación y Cobranzas,Caja,Stock,Tablas"},
      {"QueltoEduc.exe", "Alumnos,Facturación y Cobranzas,Compras - Egresos,Tesorería,Impuestos,Tablas",
       "Alumnos,Facturación y Cobranzas,Compras - Egresos,Tesorería,Impuestos,Tablas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const char* bar = listOf(barEditions(), c.program);
    const char* ribbon = listOf(ribbonEditions(), c.program);
    EXPECT_EQ(bar ? std::string(bar) : "(ninguna)", c.bar ? std::string(c.bar) : "(ninguna)");
    EXPECT_EQ(ribbon ? std::string(ribbon) : "(ninguna)", c.ribbon ? std::string(c.ribbon) : "(ninguna)");
  }
  // The ribbon's first trace line: its own, the program's name, or none.
  EXPECT_STREQ(findEdition(ribbonEditions(), "QueltoPOS")->firstTrace, "Entro");
  EXPECT_TRUE(findEdition(ribbonEditions(), "QueltoHMO")->tracesSystem);
  EXPECT_FALSE(findEdition(ribbonEditions(), "QueltoEduc")->tracesSystem);
  EXPECT_EQ(editionName("C:\\Quelto\\QueltoERP.exe  "), "QUELTOERP");
}

TEST(NavigationLayoutTest, TheBarAndTheModuleWindowTakeTheirPlaceFromTheFrame) {
  struct Case {
    runtime::Long openWindows, navigation;
    runtime::Long barHeight;
    ModuleWindowPlace module;
  };
  const Case cases[] = {
      {0, 0, 600, {30, 27, 800, 515}},
      {5, 0, 570, {30, 27, 800, 481}},
      {0, 7, 600, {30, 27, 671, 515}},
      {5, 7, 570, {30, 27, 671, 481}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.openWindows << "/" << c.navigation);
    EXPECT_EQ(barHeight(600, c.openWindows), c.barHeight);
    EXPECT_EQ(moduleWindowPlace(600, 1000, c.openWindows, c.navigation), c.module);
  }
  const std::pair<std::vector<bool>, int> ends[] = {
      {{true, true, true, true, true, true, true, true, false}, 234},
      {{true, true, true, true, true, true, true, true, true}, 234},
      {{false, true, true, true, true, true, true, true}, 18},
      {{true, true, true, false, true, true, true, true}, 99},
      {{true, true, true, true, true, true, true, false}, 207},
  };
  for (const auto& [shown, end] : ends) EXPECT_EQ(modulesEnd(shown), end);
}

MenuTreeQueue textTree(const std::vector<std::string>& texts) {
  MenuTreeQueue tree;
  for (const std::string& text : texts) tree.push_back({.DESCRIPCION = text, .DESCRIP_UPPER = runtime::upper(text)});
  return tree;
}

TEST(NavigationSearchTest, TheSearchGoesDownFromTheRowAfterTheHighlightAndNeverRoundTheEnd) {
  const MenuTreeQueue tree = textTree({"Clientes", "Estados de clientes", "Ventas", "Vendedores", "Tablas"});
  struct Case {
    int highlighted;
    const char* text;
    int found;
  };
  const Case cases[] = {
      {0, "client", 1},   // nothing highlighted: from the first row
      {1, "CLIENT", 2},   // from the row after the highlight, in any case
      {2, "client", 0},   // from the middle: an earlier match does not count
      {3, "vend   ", 4},  // trailing blanks do not count
      {5, "clientes", 1}, // the last row highlighted: from the first
      {4, "zzz", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(findInTree(tree, searchStart(c.highlighted, 5), c.text), c.found) << c.highlighted;
  }
}

// The windows, over the host's frame menu, run as the ERP edition unless a
// test names another program.
class NavigationWindowsTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    db::ThreadConnection::get().execute("DELETE FROM BarraHerr_Usuarios");
    data::GLO.SISTEMA = "PRUEBA";
    data::GLO.PROGRAMA = "C:\\Quelto\\QueltoERP.exe";
    data::GLO.MAIN_TAM_ALTO = 600;
    data::GLO.MAIN_TAM_ANCHO = 1000;
    data::GLO.VENTANAS_AB_THREAD = 0;
    setInUse(1);
    host::installHostFrameMenu(items_);
    data::VENTANASABIERTAS.clear();
    user_.call([] {
      runtime::Window frame(runtime::WindowDescription{.caption = "Marco", .procedure = "Prueba:Marco"});
      frame.run([](const runtime::Event&) {});
    });
    user_.waitWindow("Marco");
  }
  void TearDown() override {
    runtime::Threads::post(1, runtime::EventCode::CloseWindow);
    user_.waitReturn();
    host::removeHostFrameMenu();
    data::GLO.PROGRAMA = "";
    data::GLO.MAIN_TAM_ALTO = 0;
    data::GLO.MAIN_TAM_ANCHO = 0;
    ShellTest::TearDown();
  }

  static void setInUse(int value) {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text("Barra_Herra_Usar")});
    connection.execute(
        "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
        "VALUES (0, ?, 'Sistema', 'Barra', 0, 'INTEGER', ?)",
        {SqlValue::text("Barra_Herra_Usar"), SqlValue::integer(value)});
    frame::XPARAM.refresh();
  }

  template <typename Ready>
  static bool waitFor(Ready ready) {
    return runtime::eventually(ready);
  }

  static const runtime::WindowSnapshot* open(const std::vector<std::shared_ptr<const runtime::WindowSnapshot>>& all,
                                             const std::string& procedure) {
    for (const auto& window : all)
      if (window->procedure == procedure) return window.get();
    return nullptr;
  }
  // The snapshot of the open window of that procedure, once it shows.
  runtime::WindowSnapshot shownWindow(const std::string& procedure) {
    std::shared_ptr<const runtime::WindowSnapshot> found;
    waitFor([&] {
      for (const auto& window : runtime::Runtime::openWindows())
        if (window->procedure == procedure && !window->hidden) found = window;
      return found != nullptr;
    });
    return found ? *found : runtime::WindowSnapshot{};
  }
  static bool isOpen(const std::string& procedure) { return open(runtime::Runtime::openWindows(), procedure); }

  std::vector<std::string> treeTexts(const std::string& procedure) {
    std::vector<std::string> texts;
    const runtime::WindowSnapshot shown = shownWindow(procedure);
    if (const runtime::ControlSnapshot* tree = shown.find("?ARBOL"))
      for (const auto& row : tree->cells) texts.push_back(row.at(0));
    return texts;
  }

  // Closes a window and waits for its thread to end too: the thread clears
  // what it left in the globals after its window has gone.
  void closeWindow(const char* procedure, runtime::Long thread) {
    runtime::Threads::post(static_cast<int>(thread), runtime::EventCode::CloseWindow);
    EXPECT_TRUE(waitFor([&] { return !isOpen(procedure); })) << procedure;
    EXPECT_TRUE(waitFor([&] { return !runtime::Threads::running(static_cast<int>(thread)); })) << procedure;
  }

  runtime::ExportTable items_;
};

const std::vector<std::string> kClientes = {"Clientes", "Estados de clientes", "Tipos de clientes"};
const std::vector<std::string> kCompras = {"Compras", "Proveedores"};
const std::vector<std::string> kVentas = {"Ventas", "Vendedores"};

TEST_F(NavigationWindowsTest, TheBarShowsTheEditionsModulesInTheHostMenusOrderAndOpensTheFirst) {
  const int bar = user_.start([] { Navegacion_Barra(); });
  user_.waitWindow("Navegación");
  const runtime::WindowSnapshot shown = shownWindow("Navegacion:Barra");
  // The host menu has Stock before Contabilidad; the list the other way.
  const char* texts[] = {"Clientes", "Ventas", "Compras", "Tesorería", "Stock", "Contabilidad", "Logística",
                         "Configuración"};
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const runtime::ControlSnapshot* button = shown.find("?B" + std::to_string(k));
    EXPECT_TRUE(button->visible);
    EXPECT_EQ(button->text, texts[k - 1]);
  }
  EXPECT_FALSE(shown.find("?B9")->visible) << "Tablas is not an ERP module";
  EXPECT_EQ(shown.find("?B5")->icon, "~Menu-Stock.ico");
  // All eight show: the lists start below the eighth button.
  EXPECT_EQ(shown.at.y, 0);
  EXPECT_EQ(shown.at.height, 600);
  EXPECT_EQ(shown.find("?SHEET1")->at.y, 238);
  EXPECT_EQ(shown.find("?FAVORITOS")->at.y, 258);
  EXPECT_EQ(shown.find("?FAVORITOS")->at.height, 600 - 264);

  // The module window opens hidden on module 1 and shows at its first tick,
  // 129 narrower beside the bar.
  EXPECT_EQ(treeTexts("Navegacion:Ventana"), kClientes);
  const runtime::WindowSnapshot module = shownWindow("Navegacion:Ventana");
  EXPECT_EQ(module.caption, "Menú");
  EXPECT_EQ(module.at.x, 30);
  EXPECT_EQ(module.at.y, 27);
  EXPECT_EQ(module.at.width, 1000 - 329);
  EXPECT_EQ(module.at.height, 600 - 85);
  EXPECT_EQ(module.icon, "Menu-Accesos.ico");
  // As the window grows the search keeps to the bottom: the prompt and the
  // entry to the left, the entry growing with the width, the button to the
  // right; the tree takes the rest.
  const struct {
    const char* control;
    runtime::Anchors anchors;
  } anchored[] = {
      {"?PROMPT1", {.left = true, .top = false, .right = false, .bottom = true}},
      {"?LOC:BUSCAR", {.left = true, .top = false, .right = true, .bottom = true}},
      {"?BUSCAR", {.left = false, .top = false, .right = true, .bottom = true}},
      {"?ARBOL", {.left = true, .top = true, .right = true, .bottom = true}},
  };
  for (const auto& a : anchored) {
    const runtime::ControlSnapshot* control = module.find(a.control);
    ASSERT_NE(control, nullptr) << a.control;
    ASSERT_TRUE(control->anchors.has_value()) << a.control;
    EXPECT_EQ(*control->anchors, a.anchors) << a.control;
  }
  EXPECT_EQ(module.find("?BUSCAR")->icon, "Lookup.ico");
  EXPECT_EQ(module.find("?BUSCAR")->tip, "Presione F3 para buscar.");
  EXPECT_EQ(data::GLO.NAVEGACION_ITEMS.get(), moduleWindowThread());
  closeWindow("Navegacion:Ventana", moduleWindowThread());
  closeWindow("Navegacion:Barra", bar);
  EXPECT_EQ(data::GLO.NAVEGACION_THREAD.get(), 0);
}

TEST_F(NavigationWindowsTest, AModuleButtonSwitchesTheOpenModuleWindowOrStartsAClosedOne) {
  const int bar = user_.start([] { Navegacion_Barra(); });
  EXPECT_EQ(treeTexts("Navegacion:Ventana"), kClientes);
  const runtime::Long first = moduleWindowThread();

  // Open: the same window shows the other module.
  user_.waitWindow("Navegacion:Barra");
  user_.press("?B3");
  EXPECT_TRUE(waitFor([&] { return treeTexts("Navegacion:Ventana") == kCompras; }));
  EXPECT_EQ(moduleWindowThread(), first);
  user_.waitWindow("Navegacion:Barra");
  EXPECT_EQ(user_.value("?LOC:MODULO"), "3");

  // Closing it clears the chosen button and the global.
  closeWindow("Navegacion:Ventana", first);
  user_.waitWindow("Navegacion:Barra");
  EXPECT_TRUE(waitFor([&] { return user_.value("?LOC:MODULO") == "0"; }));
  EXPECT_EQ(data::GLO.NAVEGACION_ITEMS.get(), 0);

  // Closed: a button starts it on that module.
  user_.waitWindow("Navegacion:Barra");
  user_.press("?B2");
  EXPECT_TRUE(waitFor([&] { return treeTexts("Navegacion:Ventana") == kVentas; }));
  EXPECT_NE(moduleWindowThread(), 0);
  closeWindow("Navegacion:Ventana", moduleWindowThread());
  closeWindow("Navegacion:Barra", bar);
}

TEST_F(NavigationWindowsTest, AProgramOutsideTheEditionsShowsNoModulesAndOpensNoModuleWindow) {
  data::GLO.PROGRAMA = "/usr/bin/kantova-host";
  const int bar = user_.start([] { Navegacion_Barra(); });
  const runtime::WindowSnapshot shown = shownWindow("Navegacion:Barra");
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(shown.find("?B" + std::to_string(k))->visible) << k;
  EXPECT_EQ(shown.find("?FAVORITOS")->at.y, 18 + 24);
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(isOpen("Navegacion:Ventana"));
  const std::vector<std::string> lines = trace();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("InitTree->", 0) == 0; }))
      << "no tree of a slot that stands for nothing";
  closeWindow("Navegacion:Barra", bar);
}

TEST_F(NavigationWindowsTest, TheModuleWindowSearchesDownwardsAndMinimisingClosesIt) {
  const int bar = user_.start([] { Navegacion_Barra(); });
  EXPECT_EQ(treeTexts("Navegacion:Ventana"), kClientes);
  user_.waitWindow("Menú");
  user_.row(2, "?ARBOL");
  user_.type("?LOC:BUSCAR", "clientes");
  EXPECT_TRUE(waitFor([&] { return user_.current().find("?ARBOL")->choice == 3; }));
  // From the last row the search starts again at the first row.
  user_.type("?LOC:BUSCAR", "CLIENTES");
  EXPECT_TRUE(waitFor([&] { return user_.current().find("?ARBOL")->choice == 1; }));
  // From the middle nothing further down matches, though the first row does.
  user_.type("?LOC:BUSCAR", "Clientes ");
  user_.type("?LOC:BUSCAR", "Estados");
  const runtime::MessageRequest told = user_.message();
  EXPECT_EQ(told.text,
            "No se ha encontrado ninguna palabra que coincida con lo que ha escrito. Verifique que este bien escrita.");
  EXPECT_EQ(told.title, "Mensaje de Control");
  user_.answer("OK");
  EXPECT_EQ(user_.sounds().size(), 1u);
  // F3 searches for what the entry holds, wherever the focus is.
  user_.row(1, "?ARBOL");
  user_.key("F3");
  EXPECT_TRUE(waitFor([&] { return user_.current().find("?ARBOL")->choice == 2; }));

  runtime::Event iconized{runtime::EventCode::Iconized};
  const int module = static_cast<int>(moduleWindowThread());
  runtime::Threads::post(module, iconized);
  EXPECT_TRUE(waitFor([] { return !isOpen("Navegacion:Ventana"); }));
  EXPECT_TRUE(waitFor([&] { return !runtime::Threads::running(module); }));
  EXPECT_EQ(data::GLO.NAVEGACION_ITEMS.get(), 0);
  closeWindow("Navegacion:Barra", bar);
}

TEST_F(NavigationWindowsTest, TheRibbonTracesItsButtonAndTheItemsWindowsCloseAndOpensItAtThePointer) {
  // The production edition's Stock and Tablas are menus of the host.
  data::GLO.PROGRAMA = "C:\\Quelto\\QueltoMRP.exe";
  const int ribbon = user_.start([] { Menu_Ribbon(); });
  user_.waitWindow("Menú Ribbon");
  EXPECT_TRUE(waitTraced("Acepted B1")) << "the first button's accept posted at opening";
  EXPECT_TRUE(waitTraced("Sistema: C:\\QUELTO\\QUELTOMRP.EXE UPPER(CLIP(LOC:File)):QUELTOMRP"));
  EXPECT_FALSE(isOpen("Menu:Ribbon:Items"));

  runtime::setMousePosition({140, 60});
  user_.tab("Módulos");
  user_.press("?B1");
  EXPECT_EQ(treeTexts("Menu:Ribbon:Items"), (std::vector<std::string>{"Stock", "Depósitos físicos"}));
  const runtime::WindowSnapshot items = shownWindow("Menu:Ribbon:Items");
  EXPECT_EQ(items.at.x, 140);
  EXPECT_EQ(items.at.y, 60);
  // A resizer without strategies of its own: the front lays it out.
  for (const runtime::ControlSnapshot& control : items.controls)
    EXPECT_FALSE(control.anchors.has_value()) << control.use;
  const std::vector<std::string> lines = trace();
  const auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  EXPECT_LT(at("all events Loc:Modulo"), static_cast<long>(lines.size()));
  EXPECT_LT(at("AllEvents B1"), static_cast<long>(lines.size()));
  EXPECT_LT(at("MirelMenu.InitTreeProc"), at("MirelMenu.InitTree"));
  EXPECT_LT(at("MirelMenu.InitTree"), at("Fin:   MirelMenu.InitTreeProc"));
  EXPECT_LT(at("Fin:   MirelMenu.InitTreeProc"), static_cast<long>(lines.size()));
  user_.waitWindow("Menu:Ribbon");
  EXPECT_EQ(user_.value("?LOC:MODULO"), "1");

  closeWindow("Menu:Ribbon:Items", ribbonItemsThread());
  EXPECT_TRUE(waitTraced("Navegacion:Barra Evento Notify"));
  EXPECT_TRUE(waitTraced("Notify 1 Param: 100"));
  user_.waitWindow("Menú Ribbon");
  EXPECT_TRUE(waitFor([&] { return user_.value("?LOC:MODULO") == "0"; }));
  closeWindow("Menu:Ribbon", ribbon);
  EXPECT_TRUE(waitFor([] { return menuRibbonThread() == 0; }));
}

// The ribbon of each edition whose modules carry longer names than the
// host's menus ("Ventas - Ingresos" for "Ventas") shows the module's icon on
// the menu's button and says nothing about icons.
TEST_F(NavigationWindowsTest, TheRibbonsButtonsTakeTheIconOfTheModuleTheirMenuMatched) {
  const char* programs[] = {"QueltoERP.exe", "QueltoERPLite.exe", "QueltoInstit.exe", "QueltoAccountant.exe",
                            "QueltoEduc.exe"};
  for (const char* program : programs) {
    SCOPED_TRACE(program);
    data::GLO.PROGRAMA = std::string("C:\\Quelto\\") + program;
    const int ribbon = user_.start([] { Menu_Ribbon(); });
    user_.waitWindow("Menú Ribbon");
    const runtime::WindowSnapshot shown = shownWindow("Menu:Ribbon");
    int matched = 0;
    for (int k = 1; k <= 10; ++k) {
      const runtime::ControlSnapshot* button = shown.find("?B" + std::to_string(k));
      if (button == nullptr) continue;
      const std::string& text = button->text;
      if (text != "Ventas" && text != "Compras") continue;
      EXPECT_EQ(button->icon, text == "Ventas" ? "~Menu-Ventas.ico" : "~Menu-Compras.ico");
      ++matched;
    }
    EXPECT_GT(matched, 0) << "no Ventas or Compras button";
    for (const runtime::MessageRequest& told : user_.messages())
      EXPECT_EQ(told.text.rfind("Icono no encontrado.", 0), std::string::npos) << told.text;
    closeWindow("Menu:Ribbon", ribbon);
    EXPECT_TRUE(waitFor([] { return menuRibbonThread() == 0; }));
  }
}

// Both module windows run an item, search and show their inspection lists
// alike; only the ribbon's writes each step to the trace, and only the bar's
// lists the tree queue beside the host's menu.
TEST_F(NavigationWindowsTest, TheModuleWindowsTraceTheirStepsAndShowTheirInspectionLists) {
  struct Case {
    const char* procedure;
    bool traces;
    bool listsTreeQueue;
  };
  const Case cases[] = {{"Navegacion:Ventana", false, true}, {"Menu:Ribbon:Items", true, false}};
  // A double click and Enter each run the item; then a right click and a
  // search.
  const std::vector<std::string> steps = {"Navegacion:Ventana Ejecutar",     "Navegacion:Ventana Ejecutar Fin",
                                          "Navegacion:Ventana Ejecutar",     "Navegacion:Ventana Ejecutar Fin",
                                          "Navegacion:Ventana Click Derecho", "Navegacion:Ventana Buscar"};
  // The production edition: module 1 is Stock on the bar and on the ribbon.
  data::GLO.PROGRAMA = "C:\\Quelto\\QueltoMRP.exe";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    const bool ribbon = std::string(c.procedure) == "Menu:Ribbon:Items";
    const std::size_t before = trace().size();
    int owner = 0;
    if (ribbon) {
      owner = user_.start([] { Menu_Ribbon(); });
      user_.waitWindow("Menú Ribbon");
      user_.tab("Módulos");
      user_.press("?B1");
    } else {
      owner = user_.start([] { Navegacion_Barra(); });
    }
    EXPECT_EQ(treeTexts(c.procedure), (std::vector<std::string>{"Stock", "Depósitos físicos"}));
    user_.waitWindow(c.procedure);
    user_.row(2, "?ARBOL");
    user_.choose("?ARBOL");
    user_.key("Enter");
    // A right click with the favourites out of use shows no popup.
    user_.key("MouseRight");
    // The right click brings the bar or ribbon to the front; back to the
    // module window.
    std::this_thread::sleep_for(100ms);
    user_.waitWindow(c.procedure);
    user_.type("?LOC:BUSCAR", "ninguna fila");
    EXPECT_EQ(user_.message().title, "Mensaje de Control");
    user_.answer("OK");
    user_.waitWindow(c.procedure);
    const std::vector<std::string> all = trace();
    const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
    std::vector<std::string> traced;
    for (const std::string& line : lines)
      if (line.rfind("Navegacion:Ventana ", 0) == 0) traced.push_back(line);
    EXPECT_EQ(traced, c.traces ? steps : std::vector<std::string>{});

    user_.key("Ctrl+0");
    EXPECT_TRUE(waitFor([&] {
      const runtime::WindowSnapshot now = user_.current();
      return now.find("?ARBOL") && !now.find("?ARBOL")->visible && now.find("?Q:MENU")->visible;
    }));
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* treeQueue = shown.find("?LIST1");
    EXPECT_EQ(treeQueue != nullptr && treeQueue->visible, c.listsTreeQueue);

    const runtime::Long thread = ribbon ? ribbonItemsThread() : moduleWindowThread();
    closeWindow(c.procedure, thread);
    closeWindow(ribbon ? "Menu:Ribbon" : "Navegacion:Barra", owner);
  }
}

// The whole menu's tree shows only once the developer key asks for it, on
// the bar and on the ribbon alike.
TEST_F(NavigationWindowsTest, TheWholeMenusTreeShowsOnlyAfterCtrlZero) {
  struct Case {
    const char* caption;
    const char* procedure;
    const char* tab;  // the tab that holds the tree, if any
    void (*open)();
  };
  const Case cases[] = {{"Navegación", "Navegacion:Barra", nullptr, [] { Navegacion_Barra(); }},
                        {"Menú Ribbon", "Menu:Ribbon", "Favoritos", [] { Menu_Ribbon(); }}};
  // An edition whose modules the host menu names alike on both.
  data::GLO.PROGRAMA = "QueltoMRP.exe";
  const auto treeShows = [&] {
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* tree = shown.find("?ARBOL");
    return tree && tree->visible;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    const int owner = user_.start(c.open);
    shownWindow(c.procedure);
    user_.waitWindow(c.caption);
    if (c.tab) user_.tab(c.tab);
    user_.waitWindow(c.caption);
    EXPECT_FALSE(treeShows());
    user_.key("Ctrl+0");
    EXPECT_TRUE(waitFor(treeShows));
    if (const runtime::Long items = data::GLO.NAVEGACION_ITEMS.get(); items != 0)
      closeWindow("Navegacion:Ventana", items);
    closeWindow(c.procedure, owner);
  }
}

}  // namespace
}  // namespace kantova::shell::testing
