// The voucher-type pickers over the second, third and fourth definitions:
// one procedure whose members differ in their file, buffers, window and
// keyboard navigation. They list every type, active or not, and check the
// user's right to the type chosen.
#include "vouchers/pickers/Cbtes_Tipos2_Elegir.h"

#include <string>

#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/pickers/Cbtes_Tipos3_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos4_Elegir.h"
#include "vouchers/pickers/VoucherTypeChoice.h"

namespace kantova::vouchers {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// What tells the members apart. Labels are literals, so the descriptions
// can refer to them for the life of the program.
struct Definition {
  // The constants below fill this struct by position, with the description's key before the
  // code's. Two swapped labels would still compile.
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const data::FileDecl* file;
  const char* code;         ///< "CBTT2:ID_TIPO_CBTE"
  const char* description;  ///< "CBTT2:DESCRIPCION"
  const char* byDescription;
  const char* byCode;
  // One label per column of the list format, in the same order. picker passes the whole array from
  // begin to end, so all eight need a value: a shorter initializer would leave null pointers among
  // the list's fields.
  const char* fields[8];
  // Handed to the frame unchanged: 0 in the second and third definitions, 1 in the fourth.
  runtime::Byte keyboardNavigation;
};

const Definition kCbtesTipos2ElegirSecond{
    "Cbtes_Tipos2:Elegir",
    "KANTOVA$KANTOVA016",
    "P48$QUICKWINDOW",
    &dictionary::CBTES_TIPOS2,
    "CBTT2:ID_TIPO_CBTE",
    "CBTT2:DESCRIPCION",
    "CBTT2:PORDESC",
    "CBTT2:PORID",
    {"CBTT2:ID_TIPO_CBTE", "CBTT2:DESCRIPCION", "CBTT2:LETRA", "CBTT2:PROX_NRO",
     "CBTT2:TIPO_NUMERACION", "CBTT2:COMPROMETE_STOCK", "CBTT2:COMPROMETE_FACTURA", "CBTT2:TIPO"},
    0};
// Used by Cbtes_Tipos3_Elegir, in spite of the Tipos2 in its name.
const Definition kCbtesTipos2ElegirThird{
    "Cbtes_Tipos3:Elegir",
    "KANTOVA$KANTOVA016",
    "P64$QUICKWINDOW",
    &dictionary::CBTES_TIPOS3,
    "CBTT3:ID_TIPO_CBTE",
    "CBTT3:DESCRIPCION",
    "CBTT3:PORDESC",
    "CBTT3:PORID",
    {"CBTT3:ID_TIPO_CBTE", "CBTT3:DESCRIPCION", "CBTT3:LETRA", "CBTT3:PROX_NRO",
     "CBTT3:TIPO_NUMERACION", "CBTT3:COMPROMETE_STOCK", "CBTT3:COMPROMETE_FACTURA", "CBTT3:TIPO"},
    0};
const Definition kFourth{
    "Cbtes_Tipos4:Elegir",
    "KANTOVA$KANTOVA023",
    "P152$QUICKWINDOW",
    &dictionary::CBTES_TIPOS4,
    "CBTT4:ID_TIPO_CBTE",
    "CBTT4:DESCRIPCION",
    "CBTT4:PORDESC",
    "CBTT4:PORID",
    {"CBTT4:ID_TIPO_CBTE", "CBTT4:DESCRIPCION", "CBTT4:LETRA", "CBTT4:PROX_NRO",
     "CBTT4:TIPO_NUMERACION", "CBTT4:COMPROMETE_STOCK", "CBTT4:COMPROMETE_FACTURA", "CBTT4:TIPO"},
    1};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1 with its entry 5, 6 tab 2 with its
// entry 7, 8 tab 3 with its entry 9, 10 "Cancelar".
runtime::WindowDescription window(const Definition& d) {
  // Strings rather than const char*, so that control names can be joined from the labels:
  // "CBTT2:DESCRIPCION" gives "?CBTT2:DESCRIPCION" for the first tab's entry and
  // "?CBTT2:DESCRIPCION:2" for the second's, two names over one field.
  const std::string description = d.description;
  const std::string code = d.code;
  // The format's eight columns follow Definition::fields, with one heading over code and
  // description and another over the stock and invoice columns. Moving a column means moving its
  // label in all three definitions. Moving a control means changing the numbers in picker.
  return {.resourceKey = d.resourceKey,
          .name = d.windowName,
          .caption = "Elegir un Tipo de Comprobante",
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 420, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 120},
               .format = "[20R|_M@s4@80L(1)|_M@s100@]|M~Tipo "
                         "Comprobante~24C|_M~Letra~@s1@50R(1)|_M~Próximo Nro~"
                         "C(0)@n-14@64R|_M~Tipo "
                         "Numeracion~C(0)@s3@[25R(1)|_M~Stock~C(0)@n3@30R(1)|_M~Factura~"
                         "C(0)@n3@]|_M~Compromete~20C|_M~Tipo~@s3@"},
              {.kind = ControlKind::Button,
               .use = "?2:ELEGIR",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CURRENTTAB",
               .children = {{.kind = ControlKind::Tab,
                             .text = "&1) Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + description,
                                           .field = description,
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .text = "&2) (*)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + description + ":2",
                                           .field = description,
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .use = "?TABCOD",
                             .text = "&3) Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + code,
                                           .field = code,
                                           .picture = "@s4",
                                           .tip = "Nro de Tipo de Comprobante"}}}}},
              {.kind = ControlKind::Button,
               .use = "?CLOSE",
               .text = "Cancelar",
               .icon = "cancelar.ico"},
          }};
}

pickers::PickerDescription picker(const Definition& d, const runtime::WindowDescription& window) {
  // The numbers are places in the window's control order, not names: a control inserted right
  // after the list would become 2 and be taken for "&Elegir", and the sheet and the entries would
  // be off by one as well. The first two tabs share a key and a field but differ in their locator,
  // and the second names both entries, 5 and 7. The third searches by code through entry 9.
  return {.frame = {.procedure = d.procedure,
                    .window = &window,
                    .primary = d.file,
                    .kind = frame::FrameKind::List,
                    .keyboardNavigation = d.keyboardNavigation,
                    .selectControl = 2,
                    .closeControl = 10,
                    .sortSheet = 3,
                    .listLeadingFields = 8},
          .listFields = {std::begin(d.fields), std::end(d.fields)},
          .tabs = {{.key = d.byDescription,
                    .locator = LocatorKind::Filter,
                    .field = d.description,
                    .entry = 5},
                   {.key = d.byDescription,
                    .locator = LocatorKind::Contains,
                    .field = d.description,
                    .entry = 5,
                    .secondEntry = 7},
                   {.key = d.byCode, .locator = LocatorKind::Entry, .field = d.code, .entry = 9}}};
}

/// A member: the family's picker plus the user's right to the type chosen,
/// read from the member's own buffer.
class AliasWindow : public pickers::PickerWindow {
 public:
  // The result of findField is dereferenced at once, so d.code must name a field that is
  // registered by the time the window is created. That happens when a picker is run, not while the
  // constants are being initialised.
  AliasWindow(const pickers::PickerDescription& description, const Definition& d)
      : PickerWindow(description), code_(*data::FileRegistry::findField(d.code)) {}

  // The check has to come before the base class sees the event. When refusedChoice returns true,
  // Notify is returned and PickerWindow::TakeEvent is not called, so the base never acts on the
  // refused choice. In the other case the base handles the event and its result is returned as it
  // is.
  Byte TakeEvent() override {
    if (refusedChoice(*this, browse(), code_, ChoiceTrace::None)) return classlib::Level::Notify;
    return PickerWindow::TakeEvent();
  }

 private:
  // A reference to the registered field and not a copy, so that field has to stay in place for as
  // long as the window runs.
  const data::Field& code_;
};

// Inside the lambda, window is the function above. The result is kept at namespace scope because
// picker stores its address in the description.
const runtime::Lazy<runtime::WindowDescription> kCbtesTipos2ElegirSecondWindow{
    []() -> runtime::WindowDescription { return window(kCbtesTipos2ElegirSecond); }};
const runtime::Lazy<runtime::WindowDescription> kCbtesTipos2ElegirThirdWindow{
    []() -> runtime::WindowDescription { return window(kCbtesTipos2ElegirThird); }};
const runtime::Lazy<runtime::WindowDescription> kFourthWindow{
    []() -> runtime::WindowDescription { return window(kFourth); }};

// Both arguments have to come from the same definition: description decides which file is listed,
// d which field the right is checked on. Passing kCbtesTipos3Elegir with kFourth would list
// CBTES_TIPOS3 but check CBTT4:ID_TIPO_CBTE, a buffer that this list does not fill.
void run(const pickers::PickerDescription& description, const Definition& d) {
  AliasWindow window(description, d);
  frame::runFrameProcedure(window);
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtesTipos2Elegir{
    []() -> pickers::PickerDescription {
      return picker(kCbtesTipos2ElegirSecond, kCbtesTipos2ElegirSecondWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesTipos3Elegir{
    []() -> pickers::PickerDescription {
      return picker(kCbtesTipos2ElegirThird, kCbtesTipos2ElegirThirdWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesTipos4Elegir{
    []() -> pickers::PickerDescription { return picker(kFourth, kFourthWindow); }};

void Cbtes_Tipos2_Elegir() { run(kCbtesTipos2Elegir, kCbtesTipos2ElegirSecond); }
void Cbtes_Tipos3_Elegir() { run(kCbtesTipos3Elegir, kCbtesTipos2ElegirThird); }
void Cbtes_Tipos4_Elegir() { run(kCbtesTipos4Elegir, kFourth); }

}  // namespace kantova::vouchers
