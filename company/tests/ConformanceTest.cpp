/*
 * Checks the company pickers against one table that says what each window must show and how it
 * behaves. One test compares each picker's description and window with the table, another opens
 * each picker through its registered export without a select request and looks at the choose
 * button, and the last looks up the export names. A description refers to its controls by number,
 * so helpers walk the nested controls to turn a number into a control and to gather the tab
 * captions. One new row in the table puts a picker through all three tests.
 */
#include <string>
#include <vector>

#include "company/Cbtes_Tipos_COT_ARBA_Elegir.h"
#include "company/CompanyExports.h"
#include "company/Documentos_Tipos_COT_ARBA_Elegir.h"
#include "company/Emp_Unid_Negocios_Elegir.h"
#include "company/Emp_Unid_Negocios_ElegirConTag.h"
#include "company/Dep_Fisico2_Elegir.h"
#include "company/Dep_Fisico_Elegir.h"
#include "company/Dep_Logico2_Elegir.h"
#include "company/Dep_Logico_Elegir.h"
#include "company/Dep_Logico_ElegirConFiltro.h"
#include "company/Proced_Internos_Elegir.h"
#include "company/Tab_Formularios_Tipos_Elegir.h"
#include "company/Tab_Mes_Tramos_Elegir.h"
#include "company/Empresas_Sedes_Elegir.h"
#include "company/Empresas_Sedes_Sectores_Elegir.h"
#include "company/Empresas_Suc_Elegir.h"
#include "company/Recursos_Elegir.h"
#include "company/Sede_Secotres_Elegir.h"
#include "company/Imp_Internos_Elegir.h"
#include "company/Ivas_Elegir.h"
#include "company/Productos_TasaIva_Elegir.h"
#include "company/Provincias_COT_ARBA_Elegir.h"
#include "company/Retenciones_Tipos2_Elegir.h"
#include "company/Retenciones_Tipos_Elegir.h"
#include "company/Tab_Impresoras_Elegir.h"
#include "company/Tipo_Domicilio_COT_ARBA_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {
namespace {

using pickers::PickerDescription;
using pickers::testing::PickerTest;

// What each member shows, as its window must say it.
struct Particulars {
  // The table only takes the address of each description; the tests dereference it when they run.
  runtime::LazyRef<PickerDescription> description;
  // Has to match the registered name to the letter, because both export tests look it up with this
  // text.
  const char* exportName;
  const char* resourceKey;
  // Not unique by itself: "P1$QUICKWINDOW" occurs with KANTOVA$KANTOVA023 and again with
  // KANTOVA$KANTOVA019, so it identifies a window only together with resourceKey.
  const char* windowName;
  // Some members share a caption, such as the two physical depot pickers, so failures are traced
  // by procedure name instead. The browsing test waits for the window by this text.
  const char* caption;
  // Captions in window order, compared to the last character: "Por Descripción " with its trailing
  // blank differs from "Por Descripción". Their number must also equal the number of tabs in the
  // picker's own description.
  std::vector<std::string> tabs;
  // The complete format string of the list control, so that any difference in its columns makes
  // the comparison fail.
  const char* format;
  const char* choose;
  // The browsing test also presses the button with this text to end each picker.
  const char* close;
  bool rememberTab;
  bool mdi;
  /// "&Elegir" stays on the window when it was not asked to select.
  bool keepChoose = true;
};

// Must stay above kMembers. Objects like these are initialised in the order they are defined
// within a file, and the rows below copy this vector while the table is being built.
const std::vector<std::string> kThreeTabs{"Por Descripción", "(+)", "Por Código"};

// Shared by both physical depot pickers, so an edit here changes what both must show; if only one
// of them gets new columns, it needs a string of its own.
constexpr const char* kPhysicalDepotFormat =
    "[24L(2)|_M~Nro.~C(0)@s3@200L(2)|_M~Descripción~C(0)@s50@]|_M~Depósito Físico~";
// Adjacent literals are joined with nothing between them: the first gives the physical depot's
// columns, the second the logical depot's. Three rows of the table use the result.
constexpr const char* kLogicalDepotFormat =
    "[24L(2)|_M~Nro~C(0)@s3@120L(2)|_M~Descripción~C(0)@s50@]|_M~Depósito Físico~"
    "[24L(2)|_M~Nro~C(0)@s3@120L(2)|_M~Descripción~C(0)@s35@]|_M~Depósito Lógico~";

// Values are matched to fields by position, and the closing booleans are easy to swap:
// rememberTab, mdi, keepChoose. A row that ends in "false, true, false" forgets its tab, is an MDI
// window and hides its choose button when browsing; a row with only two booleans takes keepChoose
// as true.
const Particulars kMembers[] = {
    {&kEmpresasSucElegir, "EMPRESAS_SUC:ELEGIR@F", "KANTOVA$KANTOVA003", "P40$QUICKWINDOW",
     "Elegir un Sucursal / Punto de Venta", {"Por Descripción", "(+)", "Por Nro. Sucursal", "Por Código"},
     "[20R(1)|_M@n_5@80L(1)|_M@s50@]|M~Sucursal~[90L(2)|_M~Calle~C@s30@20R(1)|_M~Nro~C(2)@n_5@50R(2)|_M~Cod. "
     "Postal~C(0)@s20@80L(1)|_M~Localidad~C(0)@s80@80L(1)|_M~Provincia~C(0)@s50@80L(1)|_M~Pais~C(0)@s50@]|_M~"
     "Domicilio~",
     "&Elegir", "Cancelar", false, false},
    {&kEmpUnidNegociosElegir, "EMP_UNID_NEGOCIOS:ELEGIR@F", "KANTOVA$KANTOVA003", "P41$QUICKWINDOW",
     "Elegir una Unidad de Negocio", kThreeTabs, "40L(2)|_M~Cod.~C(0)@s10@260L(2)|_M~Descripción~C(0)@s65@",
     "&Elegir", "Cancelar", true, true},
    {&kEmpUnidNegociosElegirNoMdi, "EMP_UNID_NEGOCIOS:ELEGIR:NOMDI@F", "KANTOVA$KANTOVA003", "P42$QUICKWINDOW",
     "Elegir una Unidad de Negocio", kThreeTabs, "40L(2)|_M~Cod.~C(0)@s10@260L(2)|_M~Descripción~C(0)@s65@",
     "&Elegir", "Cancelar", true, false},
    {&kEmpUnidNegociosElegirConTag, "EMP_UNID_NEGOCIOS:ELEGIRCONTAG@F", "KANTOVA$KANTOVA016", "P112$QUICKWINDOW",
     "Elegir Unidades de Negocio", {"Por Descripción", "(*)", "Por Código"},
     "11R(3)|_MI@s1@40C(2)|_M~Cód.~C(0)@s10@260L(2)|_M~Descripción~C(0)@s65@", "&Elegir", "&Cancelar", true, true},
    // The depot pickers hide "&Elegir" when browsing.
    {&kDepFisicoElegir, "DEP_FISICO:ELEGIR@F", "KANTOVA$KANTOVA004", "P28$QUICKWINDOW", "Elegir un Depósito Físico",
     {"Por Descripción ", "(+)"}, kPhysicalDepotFormat, "&Elegir", "Cancelar", false, true, false},
    {&kDepFisico2Elegir, "DEP_FISICO2:ELEGIR@F", "KANTOVA$KANTOVA004", "P29$QUICKWINDOW",
     "Elegir un Depósito Físico", {"Por Descripción ", "(+)"}, kPhysicalDepotFormat, "&Elegir", "Cancelar", false,
     true, false},
    {&kDepLogicoElegir, "DEP_LOGICO:ELEGIR@F", "KANTOVA$KANTOVA004", "P30$QUICKWINDOW", "Elegir un Depósito",
     {"Por Descripción ", "(+)", "Por Dep.Físico"}, kLogicalDepotFormat, "&Elegir", "Cancelar", false, true, false},
    {&kDepLogico2Elegir, "DEP_LOGICO2:ELEGIR@F", "KANTOVA$KANTOVA004", "P31$QUICKWINDOW",
     "Elegir un Depósito Lógico", {"&1) Por Descripción", "&2) (*)", "&3) Por Depósito Físico"},
     kLogicalDepotFormat, "&Elegir", "Cancelar", false, true, false},
    {&kDepLogicoElegirConFiltro, "DEP_LOGICO:ELEGIRCONFILTRO@Fsb", "KANTOVA$KANTOVA004", "P32$QUICKWINDOW",
     "Elegir un Depósito", {"Por Descripción ", "(+)", "Por Dep.Físico"}, kLogicalDepotFormat, "&Elegir",
     "Cancelar", false, true, false},
    {&kTabFormulariosTiposElegir, "TAB_FORMULARIOS_TIPOS:ELEGIR@F", "KANTOVA$KANTOVA004", "P33$QUICKWINDOW",
     "Elegor un Tipo de Formulario", {"Por Descripción  ", "(+)", "Por Código"},
     "44L(2)|_M~Código~C(0)@s10@200L(2)|_M~Descripción~C(0)@s100@32R(2)|_M~Clientes~C(0)@n3B@"
     "40R(2)|_M~Proveedores~C(0)@n3B@36R(2)|_M~Productos~C(0)@n3B@",
     "&Elegir", "Cancelar", false, true},
    {&kTabMesTramosElegir, "TAB_MES_TRAMOS:ELEGIR@F", "KANTOVA$KANTOVA004", "P34$QUICKWINDOW",
     "Elegir un Tramo del Mes", {"Por Descripción  ", "(+)", "Por Código"},
     "32R(2)|_M~Código~C(0)@n3@200L(2)|_M~Descripción~C(0)@s50@28R(2)|_M~Desde~C(0)@n3@28R(2)|_M~Hasta~C(0)@n3@",
     "&Elegir", "&Cancelar", false, true},
    // A plain window of its own that reopens on its last tab.
    {&kProcedInternosElegir, "PROCED_INTERNOS:ELEGIR@F", "KANTOVA$KANTOVA004", "P35$QUICKWINDOW",
     "Elegir un Procedimiento", {"Por Descripción", "(*)", "Por Código"},
     "120L(2)|_M~Código~C(0)@s50@200L(2)|_M~Descripción~C(0)@s100@", "&Elegir", "Cancelar", true, false, false},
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
    {&kRetencionesTiposElegir, "RETENCIONES_TIPOS:ELEGIR@F", "KANTOVA$KANTOVA002", "P71$QUICKWINDOW",
     "Elegir Tipos de Retenciones", {"Por Descripción", "(+)", "Por Código", "Por Tipo"},
     "45L(2)|_M~Código~C(2)@s10@99L(2)|_M~Descripción~C(2)S(2)@s50@194L(2)|_M~Observaciones~C(2)S(400)@s255@4L(2)|_M~"
     "Tipo~C(0)S(400)@s1@",
     "&Elegir", "Salir", true, true},
    {&kRetencionesTipos2Elegir, "RETENCIONES_TIPOS2:ELEGIR@F", "KANTOVA$KANTOVA009", "P273$QUICKWINDOW",
     "Elegir Tipos de Retenciones", {"Por Descripción", "(+)", "Por Código", "Por Tipo"},
     "45L(2)|_M~Código~C(2)@s10@99L(2)|_M~Descripción~C(2)S(2)@s50@194L(2)|_M~Observaciones~C(2)S(400)@s255@4L(2)|_M~"
     "Tipo~C(0)S(400)@s1@",
     "&Elegir", "Salir", true, true},
    {&kEmpresasSedesElegir, "EMPRESAS_SEDES:ELEGIR@F", "KANTOVA$KANTOVA009", "P200$QUICKWINDOW", "Elegir una Sede",
     {"&1) Por Descripción", "&2) (*)", "&3) Por N°", "&4) Por Código"},
     "33R(2)|_M~Código~C(0)@n-7@43R(2)|_M~N°~C(0)@n_14@96L(2)|_M~Descripcion~C(2)@s50@63L(2)|_M~Domicilio~C(2)@s100@"
     "80L(2)|_M~Telefono~C(2)@s100@28R(2)|_M~Activo~C(0)@n3B@",
     "&Elegir", "&Cancelar", false, true},
    {&kEmpresasSedesSectoresElegir, "EMPRESAS_SEDES_SECTORES:ELEGIR@F", "KANTOVA$KANTOVA009", "P201$QUICKWINDOW",
     "Elegir una Sector", {"&1) Por Descripción", "&2) (*)", "&3) Por Código", "4) Por Sede"},
     "[20L(2)|_M@n_5@200L(2)|_M@s50@]|~Sector~[32R(2)|_M@n-7@108L(2)|_M@s50@]|~Sede~", "&Elegir", "&Cancelar", false,
     true},
    {&kSedeSecotresElegir, "SEDE_SECOTRES:ELEGIR@F", "KANTOVA$KANTOVA009", "P202$QUICKWINDOW",
     "Elegir una Sede Sector", {"Por Descripción", "(+)", "Por Sector"},
     "20R(1)|_M~Código~C(2)@n_5@28R(1)|_M~Sede~C(2)@n-7@200L(1)|_M~Descripcion~C(2)@s50@40L(1)|_M~Codigo~C(2)@s10@"
     "56R(1)|_M~Pos x~C(2)@n-14@56R(1)|_M~Pos y~C(2)@n-14@56R(1)|_M~Ancho~C(2)@n-14@56R(1)|_M~Alto~C(2)@n-14@",
     "&Elegir", "Cancelar", false, true},
    {&kRecursosElegir, "RECURSOS:ELEGIR@F", "KANTOVA$KANTOVA009", "P203$QUICKWINDOW", "Elegir un Recurso",
     {"Por Descripción", "(+)", "Por Código", "Por Sector"},
     "33R(2)|_M~Recurso~C(1)@n-8@217L(2)|_M~Descripción~C(0)@s255@184L(2)|_M~Sector~C(0)@s50@", "&Elegir", "&Cancelar",
     false, true},
    {&kTabImpresorasElegir, "TAB_IMPRESORAS:ELEGIR@F", "KANTOVA$KANTOVA019", "P1$QUICKWINDOW", "Elegir Impresora",
     {"Por Descripción", "(+)", "Por Cod. Impresora"},
     "25R(1)|_M~Nº~C(2)@n_3@100R(1)|_M~Descripción~C(2)@s60@1016L(1)|_M~Nombre Físico~C(2)@s254@", "&Elegir",
     "Cancelar", false, true},
};

// The texts of a window's controls of one kind, in window order.
void collect(const std::vector<runtime::ControlDescription>& controls, runtime::ControlKind kind,
             std::vector<std::string>& texts) {
  // Texts are appended to what the vector already holds, so the caller has to pass an empty one to
  // get this window's texts alone.
  for (const runtime::ControlDescription& c : controls) {
    if (c.kind == kind)
      texts.push_back(c.text);
    // Goes into the children of every control, whatever its kind, because a tab sits inside other
    // controls. A control's own text comes before those of its children, which keeps the window
    // order.
    collect(c.children, kind, texts);
  }
}

// Finds a control by its number, counting from 1, with a parent before its children and these
// before its next sibling. If A holds B and C and is followed by D, they are 1, 2, 3 and 4;
// looking for 3 counts A, goes down to B and stops at C. The counter is a reference so that the
// count goes on across the levels of the recursion.
const runtime::ControlDescription* numbered(const std::vector<runtime::ControlDescription>& controls, int wanted,
                                            int& counter) {
  for (const runtime::ControlDescription& c : controls) {
    // The counter grows before it is compared, so the first control is 1, and a wanted number of 0
    // matches nothing.
    if (++counter == wanted)
      return &c;
    if (const runtime::ControlDescription* found = numbered(c.children, wanted, counter))
      return found;
  }
  // Nothing matched at this level or below. The counter keeps its value, so the caller goes on
  // with the next sibling's number.
  return nullptr;
}

// Starts a new count at 0 for each lookup. The result points into the window's own controls, so it
// is valid only as long as they are, and it is null when the window has no control with that
// number.
const runtime::ControlDescription* control(const runtime::WindowDescription& window, int number) {
  int counter = 0;
  return numbered(window.controls, number, counter);
}

TEST_F(PickerTest, EveryCompanyPickerConformsAndShowsWhatItsWindowSays) {
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    // Names the member in any failure below, which a caption could not do for pickers that share
    // one.
    SCOPED_TRACE(std::string(d.frame.procedure));
    pickers::testing::expectConforming(d);
    const runtime::WindowDescription& w = *d.frame.window;
    EXPECT_EQ(w.resourceKey, m.resourceKey);
    EXPECT_EQ(w.name, m.windowName);
    EXPECT_EQ(w.caption, m.caption);
    // The window and the frame each carry the procedure name, and the two must agree.
    EXPECT_EQ(w.procedure, d.frame.procedure);
    EXPECT_EQ(w.mdi, m.mdi);
    std::vector<std::string> tabs;
    collect(w.controls, runtime::ControlKind::Tab, tabs);
    EXPECT_EQ(tabs, m.tabs);
    // The window draws the tabs while the description says what they do, so a tab added to only
    // one of them is caught here.
    EXPECT_EQ(d.tabs.size(), m.tabs.size());
    // The control is dereferenced on the next line, so a number that leads nowhere must stop the
    // test first. This ends the whole test and leaves the later members unchecked, whereas a
    // failed EXPECT lets the loop go on.
    ASSERT_NE(control(w, d.frame.listControl), nullptr);
    EXPECT_EQ(control(w, d.frame.listControl)->format, m.format);
    ASSERT_NE(control(w, d.frame.selectControl), nullptr);
    EXPECT_EQ(control(w, d.frame.selectControl)->text, m.choose);
    ASSERT_NE(control(w, d.frame.closeControl), nullptr);
    EXPECT_EQ(control(w, d.frame.closeControl)->text, m.close);
    EXPECT_EQ(d.rememberTab, m.rememberTab);
    EXPECT_EQ(d.keepChoose, m.keepChoose);
    // None of these pickers may bring an editing part; a member that gains one needs this line
    // changed.
    EXPECT_EQ(d.editing, nullptr);
  }
}

// Opened from a menu, a member offers "&Elegir" only where its window keeps
// it, and closing answers completed.
TEST_F(PickerTest, EveryCompanyPickerKeepsItsChooseButtonWhenBrowsing) {
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    SCOPED_TRACE(std::string(d.frame.procedure));
    runtime::ExportTable table;
    registerCompanyExports(table);
    const runtime::ExportEntry* entry = table.find(m.exportName);
    // The entry is dereferenced next, so an unregistered name has to end the test here.
    ASSERT_NE(entry, nullptr);
    const runtime::ExportFunction run = entry->function;
    // Request 0 stands for opening without asking for a record, unlike data::SelectRecord in the
    // other tests. No arguments are passed, not even to the filtered depot picker, which otherwise
    // receives the caller's depot.
    callWith(0, [run] { run(runtime::ExportArgs{}); });
    const runtime::WindowSnapshot shown = user_.waitWindow(m.caption);
    const runtime::ControlSnapshot* choose = shown.find(d.frame.selectControl);
    // A hidden button must still be in the snapshot: hiding is judged by its visible flag, not by
    // its absence.
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->visible, m.keepChoose);
    user_.press(m.close);
    // The same kind of button answers cancelled when a record was asked for; here nothing was
    // asked for, so closing counts as completed.
    EXPECT_EQ(response(), data::RequestCompleted);
  }
}

TEST_F(PickerTest, EveryCompanyExportIsRegistered) {
  runtime::ExportTable table;
  registerCompanyExports(table);
  // EXPECT rather than ASSERT, so that one run reports every missing name, each printed with its
  // failure.
  for (const Particulars& m : kMembers)
    EXPECT_NE(table.find(m.exportName), nullptr) << m.exportName;
  // This export has no row in kMembers, so it is looked up by itself, and only its registration is
  // tested here.
  EXPECT_NE(table.find("SUC:ELEGIR:GLOBAL@F"), nullptr);
}

}  // namespace
}  // namespace kantova::company
