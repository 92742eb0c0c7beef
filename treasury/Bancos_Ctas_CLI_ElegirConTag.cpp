/*
 * Runs the account picker in which the user marks accounts of one type and can also hand one back.
 * The entry function builds a window object holding the type, and the shared account window does
 * the rest from two constant tables: the picker description and the rules. The type reaches the
 * list through a bound name that the filter of each tab uses, so it must be bound before a filter
 * is evaluated. The working unit narrows the list separately, through the rules. The unit button
 * changes that unit and forces a fresh read, so the list and the unit tab follow it.
 */
#include "treasury/Bancos_Ctas_CLI_ElegirConTag.h"

#include "company/Emp_Unid_Negocios_Elegir.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosCtasTipoRecord.h"
#include "dictionary/treasury/BancosCtasTitularesRecord.h"
#include "pickers/TagButtons.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/WindowDescription.h"
#include "treasury/AccountPickerWindow.h"

namespace kantova::treasury {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// 1 the list, 2-7 the tag buttons, 8 "&Elegir", 9 the sheet, 10-12
// "Por Descripción" with its prompt and box, 13-15 "(+)" likewise, 16-17
// "Por Código" with its box, 18 "Por Unid.Negocio", 19 "Selección
// Unid.Negocio", 20 the unit's name, 21 "Cancelar".
enum Control : int {
  // These numbers follow the order of the controls in kWindow, counting tabs and prompts and the
  // buttons that withTagButtons puts between the list and "&Elegir". A control added or removed
  // shifts each number after it, and the tabs and the unit button are matched by number alone.
  kSelect = 8,
  kSheet = 9,
  kDescriptionEntry = 12,
  kDescriptionEntry2 = 15,
  kCodeEntry = 17,
  kUnitButton = 19,
  kClose = 21,
};

// Loc:Tipo is a bound name, not a field; AccountTagWindow::bindFilterNames supplies it. With type
// 3, an active account of type 3 passes, while an inactive one or one of type 2 does not. The four
// tabs share this text, so a change here reaches them all.
constexpr const char* kFilter = "(BCTA:Id_Bco_Cta_Tipo = Loc:Tipo AND BCTA:ACTIVO = 1)";

// Called once for each description tab. Both boxes carry the same use name and edit the same
// field, so their control numbers, 12 and 15, are what tells them apart.
ControlDescription description() {
  return {.kind = ControlKind::Entry, .use = "?BCTA:Descripcion", .field = "BCTA:Descripcion", .picture = "@s100"};
}

// The list format has nine columns: a one-character icon column with no entry in listFields, then
// eight data columns. Those eight must stay in the order of the first eight listFields, and their
// count must equal listLeadingFields.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA022",
      .name = "P140$QUICKWINDOW",
      .caption = "Elegir una Cuenta",
      .procedure = "Bancos_Ctas_CLI:ElegirConTag",
      .mdi = true,
      .at = {.width = 640, .height = 280},
      .statusZones = {-1},
      .controls = pickers::withTagButtons(
          {{.kind = ControlKind::List,
            .use = "?Browse:1",
            .at = {.height = 180},
            .format =
                "11L(2)|MI@s1@70L(2)|M~Número~C(0)@s30@95L(2)|M~Descripción~C(0)@s40@"
                "29C(2)|M~Moneda~C(0)@s3@88L(2)|M~Tipo Cuenta~C(0)@s100@39R(2)|M~Cod.Cliente~C(0)@n-10@"
                "200L(2)|M~Nombre~C(0)@s100@20R(2)|M~Código~C(0)@n5@20R(2)|M~Id Bco Cta Tipo~C(0)@n5@"}},
          {.flip = true},
          {{.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "elegir.ico"},
           {.kind = ControlKind::Sheet,
            .use = "?CurrentTab",
            .children = {{.kind = ControlKind::Tab,
                          .text = "Por Descripción",
                          .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                       description()}},
                         {.kind = ControlKind::Tab,
                          .text = "(+)",
                          .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                       description()}},
                         {.kind = ControlKind::Tab,
                          .text = "Por Código",
                          .children = {{.kind = ControlKind::Entry,
                                        .use = "?BCTA:Id_Cta_Banco",
                                        .field = "BCTA:Id_Cta_Banco",
                                        .picture = "@n5",
                                        .tip = "Nro Cuenta Banco"}}},
                         {.kind = ControlKind::Tab,
                          .text = "Por Unid.Negocio",
                          .children = {{.kind = ControlKind::Button,
                                        .use = "?SeleccionUN",
                                        .text = "Selección Unid.Negocio",
                                        .icon = "elegir.ico"},
                                       {.kind = ControlKind::Entry,
                                        .use = "?UN:Descripcion",
                                        .field = "UN:Descripcion",
                                        .picture = "@s50",
                                        .readOnly = true}}}}},
           {.kind = ControlKind::Button,
            .use = "?Close",
            .text = "Cancelar",
            .icon = "cancelar.ico"}})};
}};

// Marks are kept by account number under kind kAccountTags, so code that reads them needs that
// same kind and key. The opening question offers to clear the marks left by an earlier run.
const runtime::Lazy<pickers::TagDescription> kTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{
      .kind = kAccountTags,
      .storage = pickers::TagStorage::MemoryNumber,
      .key = "BCTA:Id_Cta_Banco",
      .openingQuestion = "¿Desea limpiar la selección anterior?",
      .untagAllWalks = true,
      .stayOnRow = true,
  };
}};

// The base class keeps a reference to these rules, so they must outlive the window; a namespace
// constant does. No client is read and no extra condition is set, as the type is handled by
// kFilter. CLIENTES is opened because the list joins it for the name column.
const AccountRules kRules{.accountField = "BCTA:Id_Cta_Banco", .unitRule = true, .usesClients = true};

// The family's account window with the type bound for the filter and the
// unit button, which switches the working unit and reads the list afresh.
class AccountTagWindow : public AccountPickerWindow {
 public:
  // The base gets its default client and account, both 0. Since type_ is set after the base
  // constructor has finished, nothing may depend on it during that constructor.
  AccountTagWindow(runtime::Short type) : AccountPickerWindow(kBancosCtasCliElegirConTag, kRules), type_(type) {}

  // Handles the unit button alone and passes every other control to the base, which has to keep
  // seeing them for selecting, closing and marking.
  Byte TakeAccepted() override {
    if (event().control != kUnitButton) return AccountPickerWindow::TakeAccepted();
    Update();
    // The request is a global that the called procedure takes as its own, so it is set directly
    // before the call.
    data::GlobalRequest = data::SelectRecord;
    company::Emp_Unid_Negocios_Elegir();
    // The outcome of the unit picker is not examined, so the list is read again even after a
    // cancel. The forced form is used because the unit tab ranges on UN, which the picker may have
    // refilled.
    Reset(true);
    return classlib::Level::Benign;
  }

 protected:
  // Adds the one name the base does not know, then lets the base bind its own. Without the base
  // call the names it supplies would be missing.
  void bindFilterNames() override {
    bindings().bind("Loc:Tipo", type_);
    AccountPickerWindow::bindFilterNames();
  }

 private:
  runtime::Short type_;
};

}  // namespace

// The view does not read the account's unit row: that would refill UN with
// each row's unit, and the unit tab ranges on the unit UN holds.
const runtime::Lazy<pickers::PickerDescription> kBancosCtasCliElegirConTag{
    []() -> pickers::PickerDescription {
      // Tabs stand in the order of the sheet's tabs. The second names both description boxes, its
      // own being the second entry; the fourth has no box and takes its range from UN. CLIENTES is
      // joined on the account's own client, not on the holder row, so a co-held account shows the
      // name of its main client.
      return pickers::PickerDescription{
          .frame = {.procedure = "Bancos_Ctas_CLI:ElegirConTag",
                    .window = &kWindow.get(),
                    .primary = &dictionary::BANCOS_CTAS,
                    .kind = frame::FrameKind::List,
                    .openRelated = true,
                    .keyboardNavigation = 1,
                    .selectControl = kSelect,
                    .closeControl = kClose,
                    .sortSheet = kSheet,
                    .listLeadingFields = 8},
          .listFields = {"BCTA:Cuenta_Nro", "BCTA:Descripcion", "BCTA:Id_Moneda", "BCT:Descripcion",
                         "BCTA:Id_Cliente", "CLI:Razon_Social", "BCTA:Id_Cta_Banco",
                         "BCTA:Id_Bco_Cta_Tipo",
                         // Carried without a column.
                         "BCTA:Id_Banco", "BCTA:Activo", "BCTA:Id_Unid_Negocio",
                         "BCTA:Fecha_Desde_D", "BCTA:Fecha_Hasta_D", "BCTA:Imp_Capital",
                         "BCT:Id_Bco_Cta_Tipo", "BCTIT:Id_Cta_Banco", "BCTIT:Id_Cliente",
                         "CLI:Id_Cliente"},
          .tabs = {{.key = "BCTA:PORDESCRIP",
                    .locator = LocatorKind::Filter,
                    .field = "BCTA:Descripcion",
                    .entry = kDescriptionEntry,
                    .filter = kFilter},
                   {.key = "BCTA:PORDESCRIP",
                    .locator = LocatorKind::Contains,
                    .field = "BCTA:Descripcion",
                    .entry = kDescriptionEntry,
                    .secondEntry = kDescriptionEntry2,
                    .filter = kFilter},
                   {.key = "BCTA:PORID",
                    .locator = LocatorKind::Entry,
                    .field = "BCTA:Id_Cta_Banco",
                    .entry = kCodeEntry,
                    .filter = kFilter},
                   {.key = "BCTA:PORUN",
                    .locator = LocatorKind::Step,
                    .field = "BCTA:Id_Unid_Negocio",
                    .rangeField = "BCTA:Id_Unid_Negocio",
                    .rangeSource = "UN:Id_Unid_Negocio",
                    .filter = kFilter}},
          .tags = &kTags.get(),
          .joins = {{.file = &dictionary::BANCOS_CTAS_TIPO,
                     .on = {{"BCTA:Id_Bco_Cta_Tipo", "BCT:Id_Bco_Cta_Tipo"}}},
                    {.file = &dictionary::BANCOS_CTAS_TITULARES,
                     .on = {{"BCTA:Id_Cta_Banco", "BCTIT:Id_Cta_Banco"}}},
                    {.file = &clients::CLIENTES, .on = {{"BCTA:Id_Cliente", "CLI:Id_Cliente"}}}},
      };
    }};

// The window object lasts for this call only, and the type is fixed for its whole run. What the
// caller gets back is in the marks and the record buffers, not in a return value.
void Bancos_Ctas_CLI_ElegirConTag(runtime::Short type) {
  AccountTagWindow window(type);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::treasury
