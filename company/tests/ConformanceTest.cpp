#include <string>
#include <vector>

#include "company/Cbtes_Tipos_COT_ARBA_Elegir.h"
#include "company/CompanyExports.h"
#include "company/Documentos_Tipos_COT_ARBA_Elegir.h"
#include "company/Empresas_Suc_Elegir.h"
#include "company/Imp_Internos_Elegir.h"
#include "company/Ivas_Elegir.h"
#include "company/Productos_TasaIva_Elegir.h"
#include "company/Provincias_COT_ARBA_Elegir.h"
#include "company/Tipo_Domicilio_COT_ARBA_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::company {
namespace {

using pickers::PickerDescription;
using pickers::testing::PickerTest;

// What each member shows, as its window must say it.
struct Particulars {
  const PickerDescription* description;
  const char* exportName;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  std::vector<std::string> tabs;
  const char* format;
  const char* choose;
  const char* close;
  bool rememberTab;
  bool mdi;
};

const std::vector<std::string> kThreeTabs{"Por Descripción", "(+)", "Por Código"};

const Particulars kMembers[] = {
    {&kEmpresasSucElegir, "EMPRESAS_SUC:ELEGIR@F", "KANTOVA$KANTOVA003", "P40$QUICKWINDOW",
     "Elegir un Sucursal / Punto de Venta", {"Por Descripción", "(+)", "Por Nro. Sucursal", "Por Código"},
     "[20R(1)|_M@n_5@80L(1)|_M@s50@]|M~Sucursal~[90L(2)|_M~Calle~C@s30@20R(1)|_M~Nro~C(2)@n_5@50R(2)|_M~Cod. "
     "Postal~C(0)@s20@80L(1)|_M~Localidad~C(0)@s80@80L(1)|_M~Provincia~C(0)@s50@80L(1)|_M~Pais~C(0)@s50@]|_M~"
     "Domicilio~",
     "&Elegir", "Cancelar", false, false},
    {&kIvasElegir, "IVAS:ELEGIR@F", "KANTOVA$KANTOVA001", "P115$QUICKWINDOW", "Selección del Tipo de Iva",
     {"Por Descripción", "Por Código"}, "16L(1)|_M~Iva~C(0)@s3@90L(1)|_M~Descripcion~C(0)@s35@", "&Elegir", "Salir",
     false, true},
    {&kProductosTasaIvaElegir, "PRODUCTOS_TASAIVA:ELEGIR@F", "KANTOVA$KANTOVA002", "P105$QUICKWINDOW",
     "Elegir Producto Tasa Iva", kThreeTabs,
     "20C|M~Iva~@s3@80L(2)|M~Descripcion~C(0)@s35@44R(1)|M~Porcentaje~C(0)@n-9.4@", "Elegir", "Salir", false, true},
    {&kImpInternosElegir, "IMP_INTERNOS:ELEGIR@F", "KANTOVA$KANTOVA002", "P56$QUICKWINDOW", "Impuestos Internos",
     kThreeTabs, "38L(1)|_M~Código~C(0)@s10@95L(1)|_M~Descripcion~C(0)@s50@36R|_M~Porc~C@n-12.8@", "&Elegir",
     "Salir", false, true},
    {&kProvinciasCotArbaElegir, "PROVINCIAS_COT_ARBA:ELEGIR@F", "KANTOVA$KANTOVA005", "P79$QUICKWINDOW",
     "Elegir Provincia COT ARBA", kThreeTabs, "37C(2)|_M~Cód.~C(0)@s2@200L(2)|_M~Descripción~C(0)@s100@", "&Elegir",
     "Salir", true, true},
    {&kTipoDomicilioCotArbaElegir, "TIPO_DOMICILIO_COT_ARBA:ELEGIR@F", "KANTOVA$KANTOVA011", "P118$QUICKWINDOW",
     "Tipos de Domicilios COT ARBA", kThreeTabs, "33C(2)|_M~Cód.~C(0)@s5@200L(2)|_M~Descripción~C(0)@s100@",
     "&Elegir", "Salir", true, true},
    {&kDocumentosTiposCotArbaElegir, "DOCUMENTOS_TIPOS_COT_ARBA:ELEGIR@F", "KANTOVA$KANTOVA023", "P16$QUICKWINDOW",
     "Elegir Tipo Documento COT ARBA", kThreeTabs,
     "25C(2)|_M~Código~C(0)@s2@#1#200L(2)|_M~Descripción~C(0)@s100@#2#", "&Elegir", "Salir", true, true},
    {&kCbtesTiposCotArbaElegir, "CBTES_TIPOS_COT_ARBA:ELEGIR@F", "KANTOVA$KANTOVA023", "P1$QUICKWINDOW",
     "Elegir Tipo Cbte COT ABA", kThreeTabs,
     "26C(1)|_M~Código~C(0)S(17)@s2@179L(1)|_M~Descripción~C(0)S(17)@s100@12L(1)|_M~Letra~C(0)S(17)@s3@", "&Elegir",
     "Salir", true, true},
};

// The texts of a window's controls of one kind, in window order.
void collect(const std::vector<runtime::ControlDescription>& controls, runtime::ControlKind kind,
             std::vector<std::string>& texts) {
  for (const runtime::ControlDescription& c : controls) {
    if (c.kind == kind)
      texts.push_back(c.text);
    collect(c.children, kind, texts);
  }
}

const runtime::ControlDescription* numbered(const std::vector<runtime::ControlDescription>& controls, int wanted,
                                            int& counter) {
  for (const runtime::ControlDescription& c : controls) {
    if (++counter == wanted)
      return &c;
    if (const runtime::ControlDescription* found = numbered(c.children, wanted, counter))
      return found;
  }
  return nullptr;
}

const runtime::ControlDescription* control(const runtime::WindowDescription& window, int number) {
  int counter = 0;
  return numbered(window.controls, number, counter);
}

TEST_F(PickerTest, EveryCompanyPickerConformsAndShowsWhatItsWindowSays) {
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    SCOPED_TRACE(std::string(d.frame.procedure));
    pickers::testing::expectConforming(d);
    const runtime::WindowDescription& w = *d.frame.window;
    EXPECT_EQ(w.resourceKey, m.resourceKey);
    EXPECT_EQ(w.name, m.windowName);
    EXPECT_EQ(w.caption, m.caption);
    EXPECT_EQ(w.procedure, d.frame.procedure);
    EXPECT_EQ(w.mdi, m.mdi);
    std::vector<std::string> tabs;
    collect(w.controls, runtime::ControlKind::Tab, tabs);
    EXPECT_EQ(tabs, m.tabs);
    EXPECT_EQ(d.tabs.size(), m.tabs.size());
    ASSERT_NE(control(w, d.frame.listControl), nullptr);
    EXPECT_EQ(control(w, d.frame.listControl)->format, m.format);
    ASSERT_NE(control(w, d.frame.selectControl), nullptr);
    EXPECT_EQ(control(w, d.frame.selectControl)->text, m.choose);
    ASSERT_NE(control(w, d.frame.closeControl), nullptr);
    EXPECT_EQ(control(w, d.frame.closeControl)->text, m.close);
    EXPECT_EQ(d.rememberTab, m.rememberTab);
    EXPECT_TRUE(d.keepChoose);
    EXPECT_EQ(d.editing, nullptr);
  }
}

// Opened from a menu, every member still offers "&Elegir" (none of them
// hides it), and closing answers completed.
TEST_F(PickerTest, EveryCompanyPickerKeepsItsChooseButtonWhenBrowsing) {
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    SCOPED_TRACE(std::string(d.frame.procedure));
    runtime::ExportTable table;
    registerCompanyExports(table);
    const runtime::ExportEntry* entry = table.find(m.exportName);
    ASSERT_NE(entry, nullptr);
    const runtime::ExportFunction run = entry->function;
    callWith(0, [run] { run(runtime::ExportArgs{}); });
    const runtime::WindowSnapshot shown = user_.waitWindow(m.caption);
    const runtime::ControlSnapshot* choose = shown.find(d.frame.selectControl);
    ASSERT_NE(choose, nullptr);
    EXPECT_TRUE(choose->visible);
    user_.press(m.close);
    EXPECT_EQ(response(), data::RequestCompleted);
  }
}

TEST_F(PickerTest, EveryCompanyExportIsRegistered) {
  runtime::ExportTable table;
  registerCompanyExports(table);
  for (const Particulars& m : kMembers)
    EXPECT_NE(table.find(m.exportName), nullptr) << m.exportName;
  EXPECT_NE(table.find("SUC:ELEGIR:GLOBAL@F"), nullptr);
}

}  // namespace
}  // namespace kantova::company
