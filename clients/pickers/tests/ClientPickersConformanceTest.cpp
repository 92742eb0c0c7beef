/*
 * Holds the client pickers' descriptions to a table of expected values: export name, window
 * identity, list format, tab captions, buttons and flags. The first two tests walk kMembers, so a
 * picker is covered there by having a row. One passes each description to the shared conformance
 * check; the other registers the exports in a fresh table, builds a window from each description
 * and reads the controls back from it. The third test has its own table and goes through the
 * filters of the three general client pickers tab by tab.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "clients/pickers/ClientPickerExports.h"
#include "clients/pickers/Clientes2_Elegir.h"
#include "clients/pickers/Clientes3_Elegir.h"
#include "clients/pickers/Clientes_Adherentes_Elegir.h"
#include "clients/pickers/Clientes_Estados_Elegir.h"
#include "clients/pickers/Clientes_Promotores_Elegir.h"
#include "clients/pickers/Clientes_Relaciones2_Elegir.h"
#include "clients/pickers/Clientes_Relaciones_Elegir.h"
#include "clients/pickers/Clientes_Suc_Elegir.h"
#include "clients/pickers/Clientes_Tipos2_Elegir.h"
#include "clients/pickers/Clientes_Tipos3_Elegir.h"
#include "clients/pickers/Clientes_Tipos_Elegir.h"
#include "clients/pickers/Clientes_Tipos_ElegirConTag.h"
#include "clients/pickers/Clientes_Titulares2_Elegir.h"
#include "clients/pickers/Clientes_Venc_Tipos_Elegir.h"
#include "clients/pickers/Estados_Mot_Elegir.h"
#include "clients/pickers/Estados_Motivos_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::clients;

// What each member shows and keeps, as a user and a caller see it.
struct Particulars {
  // Filled with the address of the picker's description object and followed with * in the tests,
  // so a row checks the description itself.
  runtime::LazyRef<PickerDescription> description;
  // The key under which the picker must be found after registration. The ending belongs to the
  // name: the branch and adherent pickers end in @Fl, the others in @F.
  const char* exportName;
  const char* caption;
  const char* resourceKey;
  // Not unique by itself: two rows have P1$QUICKWINDOW and differ in their resource key.
  const char* windowName;
  const char* format;
  // Captions in the order of the window's controls, compared exactly, blanks and accents included;
  // "&1) Por Descripción " really ends in a blank.
  Texts tabs;
  // The control's use name. The spelling differs between windows, ?SELECT in some and ?Select in
  // others, and the rows keep that difference.
  const char* chooseUse;
  const char* chooseText;
  const char* chooseIcon;
  const char* closeUse;
  const char* closeText;
  const char* closeIcon;
  bool keepChoose;
  // When true, the picker reopens on the tab it was closed on.
  bool rememberTab;
  // Compared with a flag of the description's frame part, while the two flags before it belong to
  // the picker part. It is true only for Clientes_Tipos and Clientes_Promotores.
  bool openRelated;
};

const char* const kTypesFormat = "28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@";
// Differs from kTypesFormat only in the description column, L(2) in place of L(1). The two can't
// be merged, since each must equal the format of the windows that use it.
const char* const kTypesTwinFormat = "28R(2)|_M~Código~C(0)@n-7@200L(2)|_M~Descripción~C(0)@s50@";
// Shared only by windows with exactly these captions. Clientes_Estados writes "Por Descripcion"
// without the accent and so lists its own.
const Texts kCodeTabs = {"Por Descripción", "(+)", "Por Código"};

// Shared by Clientes2 and Clientes_Titulares2. Clientes3 spells out its own format because two
// details differ: the document heading has C(1) rather than C(12), and the trade name column is 53
// wide rather than 50. The adjacent literals join into one string, so where they break has no
// effect.
const char* const kClientsFormat =
    "25R(2)|_MI~Activo~C(0)@n3B@36R(2)|_M~Código~C(0)@n9@100L(2)|_M~Razón "
    "Social~C(0)@s100@71R(2)|_M~Nro "
    "Documento~C(12)@n-27.0@50L(2)|_M~Nombre Fantasía~C(0)@s100@56R(2)|_M~Código "
    "Anterior~C(0)@s14@52R(2)|_M~"
    "Cuit~C(0)@P##-########-#PB@32C(2)|_M~Iva~C(0)@s3@100L(2)|_M~Direccion~C(0)@s100@100L(2)|_M~"
    "Telefono~C(0)@"
    "s255@";
// Thirteen captions, where index 0 is tab 1. The tab numbers in the conditions test at the end
// count the same way, so moving a caption here goes together with the numbers there.
const Texts kClientTabs = {"&1 - Por Razón Social",
                           "&2 - (*)",
                           "&3 - Por Código",
                           "&4 - Por Razón Social (Incluye Inactivos)",
                           "&5 - Código Anterior",
                           "&6 - Por Tipo / Categoría",
                           "&7 - Nombre de Fantasía (*)",
                           "&8) Por Dirección (*)",
                           "&9) Por Direccion Cob.",
                           "&A) Por Telefonos (*)",
                           "&B) Por Fecha de Nacimiento",
                           "&C) Credencial",
                           "Por Nro Documento"};

// The rows are filled by position. The three closing flags are keepChoose, rememberTab and
// openRelated, and neighbours of the same type can be swapped without the compiler objecting, so a
// new field in Particulars means going through every row.
const Particulars kMembers[] = {
    {&kClientes2Elegir, "CLIENTES2:ELEGIR@F", "Elegir un Cliente", "KANTOVA$KANTOVA012",
     "P90$QUICKWINDOW", kClientsFormat, kClientTabs, "?2:ELEGIR", "&Elegir", "select.ico", "?CLOSE",
     "Cancelar", "Cancelar.ico", false, true, false},
    {&kClientes3Elegir, "CLIENTES3:ELEGIR@F", "Elegir un Cliente", "KANTOVA$KANTOVA011",
     "P84$QUICKWINDOW",
     "25R(2)|_MI~Activo~C(0)@n3B@36R(2)|_M~Código~C(0)@n9@100L(2)|_M~Razón "
     "Social~C(0)@s100@71R(2)|_M~Nro "
     "Documento~C(1)@n-27.0@53L(2)|_M~Nombre Fantasía~C(0)@s100@56R(2)|_M~Código "
     "Anterior~C(0)@s14@52R(2)|_M~"
     "Cuit~C(0)@P##-########-#PB@32C(2)|_M~Iva~C(0)@s3@100L(2)|_M~Direccion~C(0)@s100@100L(2)|_M~"
     "Telefono~C(0)@"
     "s255@",
     kClientTabs, "?2:ELEGIR", "&Elegir", "select.ico", "?CLOSE", "Cancelar", "Cancelar.ico", false,
     true, false},
    {&kClientesTitulares2Elegir, "CLIENTES_TITULARES2:ELEGIR@F", "Elegir un Cliente de Referencia",
     "KANTOVA$KANTOVA011", "P65$QUICKWINDOW", kClientsFormat, kClientTabs, "?2:ELEGIR", "&Elegir",
     "select.ico", "?CLOSE", "Cancelar", "Cancelar.ico", false, true, false},
    {&kClientesEstadosElegir,
     "CLIENTES_ESTADOS:ELEGIR@F",
     "Elegir Estados de Clientes",
     "KANTOVA$KANTOVA001",
     "P130$QUICKWINDOW",
     "31R(2)|_M~Código~C(0)@n_5@80L(2)|_M~Descripción~C(2)S(2)@s35@",
     {"Por Descripcion", "(+)", "Por Código"},
     "?2:ELEGIR",
     "&Elegir",
     "select.ico",
     "?CLOSE",
     "Salir",
     "salir.ico",
     false,
     false,
     false},
    {&kClientesTiposElegir, "CLIENTES_TIPOS:ELEGIR@F", "Elegir el Tipo de Cliente",
     "KANTOVA$KANTOVA003", "P137$QUICKWINDOW", kTypesFormat, kCodeTabs, "?SELECT", "&Elegir",
     "Elegir.ico", "?CLOSE", "Cancelar", "Cancelar.ico", true, false, true},
    {&kClientesTipos2Elegir, "CLIENTES_TIPOS2:ELEGIR@F", "Elegir el Tipo de Cliente",
     "KANTOVA$KANTOVA016", "P33$QUICKWINDOW", kTypesTwinFormat, kCodeTabs, "?SELECT", "&Elegir",
     "Elegir.ico", "?CLOSE", "Cancelar", "Cancelar.ico", true, false, false},
    {&kClientesTipos3Elegir, "CLIENTES_TIPOS3:ELEGIR@F", "Elegir el Tipo de Cliente",
     "KANTOVA$KANTOVA016", "P80$QUICKWINDOW", kTypesTwinFormat, kCodeTabs, "?SELECT", "&Elegir",
     "Elegir.ico", "?CLOSE", "Cancelar", "Cancelar.ico", true, false, false},
    {&kClientesVencTiposElegir,
     "CLIENTES_VENC_TIPOS:ELEGIR@F",
     "Tipos de Vencimientos",
     "KANTOVA$KANTOVA003",
     "P104$QUICKWINDOW",
     "40L(2)|_M~Código~C(0)@s10@400L(2)|_M~Descripción~C(0)@s100@",
     {"&1) Por Descripción ", "&2) (*)", "&3) Por Código"},
     "?SELECT",
     "&Elegir",
     "elegir.ico",
     "?CLOSE",
     "&Cancelar",
     "cancelar.ico",
     true,
     false,
     false},
    {&kClientesRelacionesElegir, "CLIENTES_RELACIONES:ELEGIR@F",
     "Elegir la Relaciones / Parentescos", "KANTOVA$KANTOVA011", "P103$QUICKWINDOW", kTypesFormat,
     kCodeTabs, "?SELECT", "&Elegir", "Elegir.ico", "?CLOSE", "Cancelar", "Cancelar.ico", true,
     false, false},
    {&kClientesRelaciones2Elegir, "CLIENTES_RELACIONES2:ELEGIR@F",
     "Elegir la Relaciones / Parentescos", "KANTOVA$KANTOVA012", "P75$QUICKWINDOW",
     "28R(2)|_M~Código~C(1)@n-7@200R(1)|_M~Descripción~C(0)@s50@", kCodeTabs, "?SELECT", "&Elegir",
     "Elegir.ico", "?CLOSE", "Cancelar", "Cancelar.ico", true, false, false},
    {&kEstadosMotivosElegir,
     "ESTADOS_MOTIVOS:ELEGIR@F",
     "Seleccionar un Estados_Motivos",
     "KANTOVA$KANTOVA015",
     "P16$QUICKWINDOW",
     "80R(2)|M~Id Motivo Estado~C(0)@n_5@80L(2)|M~Descripcion~L(2)@s80@",
     {"Por Nro Motivo Estado", "Por Descripcion Motivo Est"},
     "?2:ELEGIR",
     "&Elegir",
     "select.ico",
     "?CANCEL",
     "&Cancelar",
     "Cancelar.ico",
     false,
     false,
     false},
    {&kEstadosMotElegir, "ESTADOS_MOT:ELEGIR@F", "Tabla de Estados_Motivos", "KANTOVA$KANTOVA015",
     "P1$QUICKWINDOW", "39C(2)|_M~Cód.~C(0)@n_5@80L(2)|_M~Descripción~C@s80@", kCodeTabs,
     "?2:ELEGIR", "&Elegir", "select.ico", "?CANCEL", "Cancelar", "cancel.ico", false, false,
     false},
    {&kClientesPromotoresElegir, "CLIENTES_PROMOTORES:ELEGIR@F", "Elegir un Promotor / Promoción",
     "KANTOVA$KANTOVA004", "P48$QUICKWINDOW",
     "40L(2)|_M~Código~C(0)@s10@200L(2)|_M~Descripción~C(0)@s50@", kCodeTabs, "?Select", "&Elegir",
     "elegir.ico", "?Close", "Cancelar", "cancelar.ico", true, true, true},
    {&kClientesTiposElegirConTag, "CLIENTES_TIPOS:ELEGIRCONTAG@F", "Elegir el Tipo de Cliente",
     "KANTOVA$KANTOVA013", "P139$QUICKWINDOW",
     "11L(4)|_MI@s1@28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@", kCodeTabs,
     "?CONTINUAR", "&Continuar", "elegir.ico", "?CLOSE", "Cancelar", "Cancelar.ico", true, false,
     false},
    {&kClientesSucElegir, "CLIENTES_SUC:ELEGIR@Fl", "Elegir una Sucursal", "KANTOVA$KANTOVA006",
     "P1$QUICKWINDOW",
     "20R(2)|_M~Nro~C(0)@n5@80L(2)|_M~Descripción~C(0)@s100@80L(2)|_M~Dirección~C(0)@s100@40L(2)|_"
     "M~Cp~C(0)@s10@"
     "80L(2)|_M~Contacto~C(0)@s100@",
     kCodeTabs, "?Select", "&Elegir", "select.ico", "?Close", "Cancelar", "Cancelar.ico", false,
     true, false},
    {&kClientesAdherentesElegir, "CLIENTES_ADHERENTES:ELEGIR@Fl", "Elegir un Adherente",
     "KANTOVA$KANTOVA013", "P28$QUICKWINDOW",
     "47R(2)|_M~Nro.~C(0)@n14@131L(2)|_M~Apellido~C(0)@s50@156L(2)|_M~Nombre~C(0)@s50@152L(2)|_M~"
     "Tel~C(0)@s255@"
     "500L(2)|_M~E-mail~C(0)@s254@",
     kCodeTabs, "?Select", "&Elegir", "select.ico", "?Close", "Cancelar", "Cancelar.ico", false,
     true, false},
};

// Every member's description names real fields, keys and controls, so a
// slip shows here rather than when a user opens the window.
TEST_F(PickerTest, EveryClientPickerDescriptionConforms) {
  // Follows each reference to the description itself, since the check takes the object and not the
  // row.
  for (const Particulars& m : kMembers) expectConforming(*m.description);
}

TEST_F(PickerTest, EachClientPickerShowsWhatItsCallersExpect) {
  // A fresh table filled by the pickers' own registration function, so a picker that was never
  // registered there shows up as a failed lookup below.
  runtime::ExportTable table;
  registerClientPickerExports(table);
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    SCOPED_TRACE(std::string(d.frame.procedure));
    EXPECT_NE(table.find(m.exportName), nullptr);
    const runtime::WindowDescription& w = *d.frame.window;
    EXPECT_EQ(w.caption, m.caption);
    EXPECT_EQ(w.resourceKey, m.resourceKey);
    EXPECT_EQ(w.name, m.windowName);
    // The procedure name is kept both in the window and in the frame, and the two must agree.
    EXPECT_EQ(w.procedure, d.frame.procedure);
    EXPECT_EQ(d.keepChoose, m.keepChoose);
    EXPECT_EQ(d.rememberTab, m.rememberTab);
    EXPECT_EQ(d.frame.openRelated, m.openRelated);

    // Buttons and tabs are read from a window built on the description, because they are found by
    // control number and by parent, which the window's controls answer.
    runtime::Window window(w);
    // The list must be the first control declared in the window; another control put before it
    // would be compared in its place.
    EXPECT_EQ(w.controls.front().format, m.format);
    // A picker with tags is confirmed by its continue button instead of the select control. For
    // Clientes_Tipos_ElegirConTag that is ?CONTINUAR, where the plain type picker has ?SELECT.
    const int chooseControl = d.tags ? d.tags->continueButton : d.frame.selectControl;
    const runtime::Control& choose = window.control(chooseControl);
    EXPECT_EQ(choose.use(), m.chooseUse);
    EXPECT_EQ(choose.text(), m.chooseText);
    EXPECT_EQ(choose.icon(), m.chooseIcon);
    const runtime::Control& close = window.control(d.frame.closeControl);
    EXPECT_EQ(close.use(), m.closeUse);
    EXPECT_EQ(close.text(), m.closeText);
    EXPECT_EQ(close.icon(), m.closeIcon);
    Texts tabs;
    // Keeps only tabs that sit directly on the sheet that sorts the list, so other controls, or
    // tabs of another sheet, don't enter the comparison. The order found is the order expected in
    // the row.
    for (const runtime::Control* control : window.controls())
      if (control->parent() == d.frame.sortSheet && control->kind() == runtime::ControlKind::Tab)
        tabs.push_back(control->text());
    EXPECT_EQ(tabs, m.tabs);
  }
}

// The holders' picker keeps its condition on every tab; the other two list
// active clients on all but the tabs that include inactive ones.
TEST_F(PickerTest, TheClientPickersConditionsAreThoseOfTheirTabs) {
  const struct {
    runtime::LazyRef<PickerDescription> description;
    // The filter text as the description writes it, compared character by character, mixed case of
    // the prefix included.
    const char* active;
    // Of the tabs named here for Clientes2 and Clientes3, only the caption of tab 4 says that
    // inactive clients are included; 11, 12 and 13 list them too. An empty list means that every
    // tab has the condition.
    std::vector<int> everyClient;  // tabs, from 1, without a condition
  } cases[] = {
      {&kClientes2Elegir.get(), "(CLI2:Activo = 1)", {4, 11, 12, 13}},
      {&kClientes3Elegir.get(), "(CLI3:Activo = 1)", {4, 11, 12, 13}},
      {&kClientesTitulares2Elegir.get(), "(CLI2:Activo = 1 and Cli2:Id_Cliente_Ref = 0)", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.description->frame.procedure));
    // Stops the test on a wrong count, because the loop below indexes tabs 0 to 12 without a
    // further check.
    ASSERT_EQ(c.description->tabs.size(), 13u);
    for (int tab = 1; tab <= 13; ++tab) {
      const bool all =
          std::find(c.everyClient.begin(), c.everyClient.end(), tab) != c.everyClient.end();
      // Tab numbers start at 1 and the vector at 0, hence the minus one. For Clientes2, tab 4
      // reads index 3 and expects an empty filter, while tab 5 reads index 4 and expects
      // (CLI2:Activo = 1).
      EXPECT_EQ(c.description->tabs[static_cast<std::size_t>(tab - 1)].filter, all ? "" : c.active)
          << tab;
    }
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
