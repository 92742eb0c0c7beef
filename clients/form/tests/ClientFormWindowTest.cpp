/*
 * Checks the client form's window descriptions against literal expected values: control names,
 * captions, tab order, the controls tied to client fields, and the names of the photo and saving
 * windows. The first test walks the nested control tree through a recursive lookup by name. The
 * second works on the flat list of field controls and on control numbers, comparing numbers to
 * tell which tab a control falls in. The tests share no state and only read what the form's
 * functions return, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clients/form/ClientFormWindow.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {
namespace {

// Searches depth first, testing a control before its children and its children before the next
// sibling, so if a name occurred twice the first in that order would win. The result points into
// the vector passed in and stays valid only while that vector lives unchanged; null means the name
// is nowhere in the tree.
const runtime::ControlDescription* find(const std::vector<runtime::ControlDescription>& controls,
                                        const std::string& use) {
  for (const auto& control : controls) {
    if (control.use == use) return &control;
    // A null from one branch must not end the search, so only a hit returns here and a miss goes
    // on to the next sibling.
    if (const auto* inner = find(control.children, use)) return inner;
  }
  return nullptr;
}

// Scenarios, tests and the window customisation address the controls by these
// names; the captions are the system's own.
TEST(ClientFormWindowTest, TheTabsAndButtonsKeepTheirNamesAndCaptions) {
  const runtime::WindowDescription& window = clientFormWindow();
  EXPECT_EQ(window.name, "P75$QUICKWINDOW");
  EXPECT_EQ(window.caption, "Ficha del Cliente");
  const runtime::ControlDescription* sheet = find(window.controls, "?CURRENTTAB");
  // An ASSERT leaves the test at once, which keeps the loop below from reading children through a
  // null pointer.
  ASSERT_NE(sheet, nullptr);
  std::vector<std::string> tabs;
  for (const auto& tab : sheet->children) tabs.push_back(tab.text);
  // Vector equality covers count, order and text, so moving a tab fails just as renaming one does.
  // Strings compare byte by byte, so the accented captions also need this source and the
  // description to use the same encoding.
  EXPECT_EQ(tabs, (std::vector<std::string>{"&1 - General", "&2) Domicilios", "&3 - Configuración",
                                            "&4 - Tel. / E-mails", "&5 - Cobranza", "&6 - Percepciones/Retenciones",
                                            "&7 - Sucursales / Dir. de Entrega", "&8 - Contactos",
                                            "&9 - Observaciones", "&R - Clientes Referenciados", "&O) Otros",
                                            "&V) Vendedores", "&H) Historial Cambios"}));
  // The ampersand is part of the compared text and its place matters: "&Agregar", "Agrega&r" and
  // "Agregar" are three different captions here.
  const struct {
    const char* use;
    const char* caption;
  } buttons[] = {
      {"?BCONTRATOS", "C&ontratos"},
      {"?VENTASHIST", "Historial de Ventas"},
      {"?CUOTASHIST", "Historial de Cuotas / Abonos"},
      {"?DOCSCAN", "&Escanear Documento"},
      {"?ELIMINARCLIREF", "Eliminar Cliente Referencia"},
      {"?BUTTON1", "Actualizar el Nro. de Cuit en Cbtes."},
      {"?AGRPERCEP", "Validar Percepciones"},
      {"?CLIREF", "Cargar Clientes Referenciados"},
      {"?DATOSADIC", "Datos Adicionales"},
      {"?CLIENTE:PORTAL", "Portal de Autogestión"},
      {"?XMLIMPORT", "Importar XML"},
      {"?OK", "Aceptar"},
      {"?CANCEL", "Cancelar"},
      // Each child list's add, change and delete buttons; contacts and
      // schedules are added and changed through their tabs' buttons.
      {"?INSERTCHILDBUTTON", "Agregar"},
      {"?CHANGECHILDBUTTON", "Cambiar"},
      {"?DELETECHILDBUTTON", "Borrar"},
      {"?INSERTCHILDBUTTON:3", "&Agregar"},
      {"?CHANGECHILDBUTTON:3", "&Cambiar"},
      {"?DELETECHILDBUTTON:3", "&Borrar"},
      {"?INSERTCHILDBUTTON:2", "Agrega&r"},
      {"?CHANGECHILDBUTTON:2", "Ca&mbiar"},
      {"?DELETECHILDBUTTON:2", "&Borrar"},
      {"?AGRE_ADHE", "Agregar"},
      {"?CHILDWINDOWBUTTON", "&Cambiar"},
      {"?DELETECHILDBUTTON:4", "&Borrar"},
      {"?AGRHOR", "&Agregar"},
      {"?CHILDWINDOWBUTTON:2", "&Cambiar"},
      {"?DELETECHILDBUTTON:5", "&Borrar"},
      {"?INSERTCHILDBUTTON:6", "&Agregar"},
      {"?CHANGECHILDBUTTON:6", "&Cambiar"},
      {"?DELETECHILDBUTTON:6", "&Borrar"},
      {"?INSERTCHILDBUTTON:7", "&Agregar"},
      {"?CHANGECHILDBUTTON:7", "&Cambiar"},
      {"?DELETECHILDBUTTON:7", "&Borrar"},
  };
  for (const auto& b : buttons) {
    const runtime::ControlDescription* control = find(window.controls, b.use);
    // The first missing button ends the whole test, including the child list checks further down,
    // while a wrong caption is reported and the loop goes on. The streamed name tells which row
    // failed.
    ASSERT_NE(control, nullptr) << b.use;
    EXPECT_EQ(control->text, b.caption) << b.use;
  }
  for (const char* childList :
       {"?CHILDLIST", "?CHILDLIST:2", "?CHILDLIST:3", "?CHILDLIST:4", "?CHILDLIST:5", "?CHILDLIST:6", "?CHILDLIST:7"})
    EXPECT_NE(find(window.controls, childList), nullptr) << childList;
  // A second add or change button beside the tab's own would edit the row
  // in place instead of through its sub-form.
  for (const char* extra : {"?INSERTCHILDBUTTON:4", "?CHANGECHILDBUTTON:4", "?INSERTCHILDBUTTON:5", "?CHANGECHILDBUTTON:5"})
    EXPECT_EQ(find(window.controls, extra), nullptr) << extra;
}

// The field history covers every entry, text, option and check that shows a
// client field, on every tab and sub-tab; a field shown on several sub-tabs
// is reached from each, under the names the window gives its repeats.
TEST(ClientFormWindowTest, EveryControlOfAClientFieldKeepsItsHistory) {
  const std::vector<ClientFormFieldControl> controls = clientFormFieldControls();
  // An exact total, so adding or dropping a field control means updating this number.
  EXPECT_EQ(controls.size(), 152u);
  int registration = 0;
  for (const ClientFormFieldControl& control : controls)
    if (control.field == "FECHA_APORTE_D") ++registration;
  // One unnumbered control plus the repeats :2 and :3, the same three that open the table below.
  EXPECT_EQ(registration, 3);
  // Each repeat stands inside its tab or group: after it and before what
  // follows it.
  const struct {
    const char* use;
    const char* tab;
    // The first control past the tab or group. It need not be a tab itself: "?TAB:EMBARCACION" is
    // closed by "?CLI:ID_CLIENTE_REF".
    const char* next;
  } repeats[] = {
      {"?CLI:FECHA_APORTE_D", "?TAB:INMUEBLE", "?TAB:EMBARCACION"},
      {"?CLI:FECHA_APORTE_D:2", "?TAB:EMBARCACION", "?CLI:ID_CLIENTE_REF"},
      {"?CLI:FECHA_APORTE_D:3", "?TABOBS", "?TABVARIOS"},
      {"?CLI:DOC_NRO", "?TAB:PERSONA", "?TAB:EMPRESA"},
      {"?CLI:APELLIDO:2", "?TAB:PERSONA", "?TAB:EMPRESA"},
      {"?CLI:NOMBRE:2", "?TAB:PERSONA", "?TAB:EMPRESA"},
      {"?CLI:APELLIDO", "?TAB:EMPRESA", "?TAB:INMUEBLE"},
      {"?CLI:ID_TIPO_DOC:2", "?TAB:EMPRESA", "?TAB:INMUEBLE"},
      {"?CLI:NOMBRE:4", "?TAB:INMUEBLE", "?TAB:EMBARCACION"},
      {"?CLI:ID_TIPO_DOC:4", "?TAB:INMUEBLE", "?TAB:EMBARCACION"},
      {"?CLI:ID_TIPO_DOC:3", "?TAB:EMBARCACION", "?CLI:ID_CLIENTE_REF"},
      {"?CLI:PLANO_MATRIZ:2", "?GDOMICILIO", "?GDOMICILIOCOB"},
      {"?CLI:EMAIL_COB:2", "?TABCOB", "?TABRET"},
  };
  for (const auto& r : repeats) {
    const int number = clientFormControl(r.use);
    // Zero is the answer for a name the form doesn't have, as the last check of this test shows,
    // so it has to be ruled out before the number is compared as a position.
    ASSERT_NE(number, 0) << r.use;
    // Both bounds are strict. For "?CLI:FECHA_APORTE_D:2" the number must be above that of
    // "?TAB:EMBARCACION" and below that of "?CLI:ID_CLIENTE_REF"; sliding back into
    // "?TAB:INMUEBLE" would break the first bound.
    EXPECT_GT(number, clientFormControl(r.tab)) << r.use;
    EXPECT_LT(number, clientFormControl(r.next)) << r.use;
  }
  // The repeats stop at :3, so the next suffix must be unknown. This agrees with the count of
  // three above.
  EXPECT_EQ(clientFormControl("?CLI:FECHA_APORTE_D:4"), 0);
}

TEST(ClientFormWindowTest, ThePhotoAndSavingWindows) {
  EXPECT_EQ(clientPhotoWindow().name, "P75$WFOTO");
  EXPECT_EQ(clientPhotoWindow().caption, "Foto");
  std::vector<std::string> names;
  for (const auto* window : clientSavingWindows()) names.push_back(window->name);
  // The order of the list is checked too, so a new saving window has to be entered here at the
  // place where the form returns it.
  EXPECT_EQ(names, (std::vector<std::string>{"P75$INV9::SAVINGWINDOW", "P75$INV22::SAVINGWINDOW",
                                             "P75$INV23::SAVINGWINDOW", "P75$INV38::SAVINGWINDOW",
                                             "P75$INV46::SAVINGWINDOW", "P75$INV55::SAVINGWINDOW",
                                             "P75$INV70::SAVINGWINDOW"}));
}

}  // namespace
}  // namespace kantova::clients
