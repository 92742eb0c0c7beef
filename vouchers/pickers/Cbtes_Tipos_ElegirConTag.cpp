// The voucher-type multi-selects: the tag variant of the family over
// CBTES_TIPOS, with the marks of kind 120 in memory or in the tag file, and
// the marked codes handed back as an SQL list in GLO:Filtro.
#include "vouchers/pickers/Cbtes_Tipos_ElegirConTag.h"

#include <string>
#include <vector>

#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "pickers/PickerWindow.h"
#include "pickers/TagButtons.h"
#include "pickers/TagSet.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// tags() gives this number to the picker and handBack() opens its set with it. Both must use the
// same one, or "&Continuar" would read a set that the tag buttons never filled.
constexpr runtime::Long kTypesKind = 120;
// This is the place of "?CONTINUAR" in the window, right after the list (1) and the tag buttons
// (2-5). TagWindow::TakeAccepted() compares events with it, so it must move whenever a control is
// put in before that button.
constexpr int kCbtesTiposElegirConTagContinue = 6;

// 1 list, 2-5 the tag buttons, 6 "&Continuar", 7 sheet, 8 tab 1 with its
// entry 9, 10 tab 2 with its entry 11, 12 tab 3 with its entry 13, 14
// "&Cancelar". Without flip and find buttons the list's popup holds the
// "STAG::Bar:One" and "STAG::Bar:All" groups only.
runtime::WindowDescription window(const char* procedure, const char* resourceKey,
                                  const char* name) {
  // Numbers follow the order in which the controls stand here, a container before its children:
  // the sheet is 7, its first tab 8, that tab's entry 9. A control added or moved shifts all later
  // numbers, which picker() repeats for the sheet, the entries and the closing button.
  return {.resourceKey = resourceKey,
          .name = name,
          .caption = "Seleccionar los tipos de Comprobantes",
          .procedure = procedure,
          .mdi = true,
          .at = {.width = 440, .height = 230},
          .statusZones = {-1},
          .controls = pickers::withTagButtons(
              {
                  {.kind = ControlKind::List,
                   .use = "?BROWSE:1",
                   .at = {.height = 150},
                   .format = "11L(4)|_MI@s10@[22C|_M@s4@100L(1)|_M@s100@]|M~Tipo "
                             "Comprobante~24C|_M~Letra~@s1@"
                             "45R(1)|_M~Próximo "
                             "Nro~C(0)@n-14@45C|_M~Numeración~C(0)@s3@[25R(1)|_M~Stock~C(0)@n3@"
                             "30R(1)|_M~Factura~C(0)@n3@]|_M~Compromete~20C|_M~Tipo~@s3@"},
              },
              {.untagAllText = "De&smarcar Todos"},
              {
                  {.kind = ControlKind::Button,
                   .use = "?CONTINUAR",
                   .text = "&Continuar",
                   .icon = "Aceptar.ico"},
                  {.kind = ControlKind::Sheet,
                   .use = "?CURRENTTAB",
                   .children = {{.kind = ControlKind::Tab,
                                 .text = "Por Descripción",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?CBTT:DESCRIPCION",
                                               .field = "CBTT:DESCRIPCION",
                                               .picture = "@s100"}}},
                                {.kind = ControlKind::Tab,
                                 .text = "(+)",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?CBTT:DESCRIPCION:2",
                                               .field = "CBTT:DESCRIPCION",
                                               .picture = "@s100"}}},
                                {.kind = ControlKind::Tab,
                                 .text = "Por Código",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?CBTT:ID_TIPO_CBTE",
                                               .field = "CBTT:ID_TIPO_CBTE",
                                               .picture = "@s4",
                                               .tip = "Nro de Tipo de Comprobante"}}}}},
                  {.kind = ControlKind::Button,
                   .use = "?CLOSE",
                   .text = "&Cancelar",
                   .icon = "Cancelar.ico"},
              })};
}

// The two members share one layout and differ only in the three names passed here, so a change in
// window() reaches both.
const runtime::Lazy<runtime::WindowDescription> kCbtesTiposElegirConTagMemoryWindow{
    []() -> runtime::WindowDescription {
      return window("Cbtes_Tipos:ElegirConTag", "KANTOVA$KANTOVA006", "P16$QUICKWINDOW");
    }};
const runtime::Lazy<runtime::WindowDescription> kCbtesTiposElegirConTagFileWindow{
    []() -> runtime::WindowDescription {
      return window("Cbtes_Tipos:ElegirConTagFile", "KANTOVA$KANTOVA024", "P69$QUICKWINDOW");
    }};

// The question takes the standard Yes and No buttons, Yes first and the
// default.
constexpr pickers::TagDescription tags(pickers::TagStorage storage) {
  // The marks are keyed by the type code, which is why handBack() can turn them into SQL literals
  // without reading the table again.
  return {.kind = kTypesKind,
          .storage = storage,
          .key = "CBTT:ID_TIPO_CBTE",
          .openingQuestion = "¿Limpiar la selección anterior?",
          .questionButtons = runtime::kYesNoButtons,
          .continueButton = kCbtesTiposElegirConTagContinue};
}
const runtime::Lazy<pickers::TagDescription> kCbtesTiposElegirConTagMemoryTags{
    []() -> pickers::TagDescription { return tags(pickers::TagStorage::MemoryText); }};
const runtime::Lazy<pickers::TagDescription> kCbtesTiposElegirConTagFileTags{
    []() -> pickers::TagDescription { return tags(pickers::TagStorage::FileText); }};

// The tag-file member sets the lock timeout before the isolation level.
pickers::PickerDescription picker(const char* procedure, const runtime::WindowDescription& window,
                                  const pickers::TagDescription& tags) {
  // The description keeps the addresses of `window` and `tags`, not copies, so both must outlive
  // it; here they come from objects at namespace level. The first eight list fields follow the
  // order of the columns after the leading @s10 one (code @s4, description @s100, letter @s1 and
  // so on), so a field moved here must also move in the window's list format.
  return {.frame = {.procedure = procedure,
                    .window = &window,
                    .primary = &dictionary::CBTES_TIPOS,
                    .kind = frame::FrameKind::List,
                    .lockTimeoutFirst = tags.storage == pickers::TagStorage::FileText,
                    .closeControl = 14,
                    .sortSheet = 7,
                    .listLeadingFields = 9},
          .listFields = {"CBTT:ID_TIPO_CBTE", "CBTT:DESCRIPCION", "CBTT:LETRA", "CBTT:PROX_NRO",
                         "CBTT:TIPO_NUMERACION", "CBTT:COMPROMETE_STOCK", "CBTT:COMPROMETE_FACTURA",
                         "CBTT:TIPO",
                         // Carried without a column.
                         "CBTT:USO", "CBTT:ID_SUCURSAL", "CBTT:UTILIZA_ORIGEN"},
          .tabs = {{.key = "CBTT:PORDESC",
                    .locator = LocatorKind::Filter,
                    .field = "CBTT:DESCRIPCION",
                    .entry = 9},
                   {.key = "CBTT:PORDESC",
                    .locator = LocatorKind::Contains,
                    .field = "CBTT:DESCRIPCION",
                    .entry = 9,
                    .secondEntry = 11},
                   {.key = "CBTT:PORID",
                    .locator = LocatorKind::Entry,
                    .field = "CBTT:ID_TIPO_CBTE",
                    .entry = 13}},
          .keepChoose = true,
          .tags = &tags};
}

// A code as an SQL text literal: between single quotes, each quote inside
// doubled, so that a code holding one cannot end the literal early.
std::string literal(std::string_view code) {
  // The loop copies each character and adds a second quote after a quote: FA gives 'FA', and O'B
  // gives 'O''B'.
  std::string text = "'";
  for (char c : code) {
    text += c;
    if (c == '\'') text += '\'';
  }
  return text + "'";
}

/// A member's window: the caller's condition on the list and the marked
/// codes handed back on "&Continuar".
class TagWindow : public pickers::PickerWindow {
 public:
  // Clipping makes a condition of blanks only count as empty, so setupList() does not add an empty
  // pair of parentheses for it.
  TagWindow(const pickers::PickerDescription& description, std::string_view filter)
      : PickerWindow(description), filter_(runtime::clip(filter)) {}

  // handBack() runs only for "&Continuar", and before the base class sees the event. When nothing
  // is marked the event ends here and the base handling never gets it; otherwise GLO:Filtro is
  // already filled when the base class goes on.
  Byte TakeAccepted() override {
    if (event().control == kCbtesTiposElegirConTagContinue && !handBack()) return classlib::Level::Benign;
    return PickerWindow::TakeAccepted();
  }

 protected:
  void setupList() override {
    // The base class sets up the list first, and the caller's condition is then put on it. The
    // parentheses hold an OR together: x OR y is passed as +(x OR y).
    PickerWindow::setupList();
    if (!filter_.empty()) setSqlCondition("+(" + filter_ + ")", {});
  }

 private:
  /// Writes the marked codes to GLO:Filtro; false, after telling the user,
  /// when nothing is marked, and GLO:Filtro is left as it was.
  bool handBack();

  // An own copy, because the caller's view may point to a temporary text; empty means that no
  // condition is set.
  std::string filter_;
};

bool TagWindow::handBack() {
  // The set is opened by kind and storage alone, without the caller's condition, so marks kept
  // from an earlier opening count and are handed back even if the present list does not show their
  // types. The storage must be the one the picker writes to, hence it is taken from the
  // description.
  const pickers::TagSet marks(kTypesKind, picker().tags->storage);
  // Past this test first() has a mark to give, so the list built below holds at least one code.
  if (marks.count() == 0) {
    runtime::message("Debe marcar por lo menos un tipo de comprobante !", "Error",
                     runtime::MessageIcon::Exclamation);
    return false;
  }
  // With FA and RC marked, the text grows from ('FA' to ('FA','RC' and gets its closing
  // parenthesis at the end. A blank key from next() ends the loop.
  std::string list = "(" + literal(runtime::clip(marks.first()));
  for (std::string key = marks.next(); !runtime::clip(key).empty(); key = marks.next())
    list += "," + literal(runtime::clip(key));
  // GLO:Filtro is written once, when the list is complete, so no half-built list can be seen
  // there.
  data::GLO.FILTRO = list + ")";
  return true;
}

void run(const pickers::PickerDescription& description, std::string_view filter) {
  // The window object lives only for this call; what the caller can use afterwards is GLO:Filtro
  // and the marks.
  TagWindow window(description, filter);
  frame::runFrameProcedure(window);
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtesTiposElegirConTag{
    []() -> pickers::PickerDescription {
      return picker("Cbtes_Tipos:ElegirConTag", kCbtesTiposElegirConTagMemoryWindow,
                    kCbtesTiposElegirConTagMemoryTags);
    }};
// The window and the tags of one member must be paired. The storage in the tags also decides the
// lock timeout order in picker() and the set that handBack() reads.
const runtime::Lazy<pickers::PickerDescription> kCbtesTiposElegirConTagFile{
    []() -> pickers::PickerDescription {
      return picker("Cbtes_Tipos:ElegirConTagFile", kCbtesTiposElegirConTagFileWindow,
                    kCbtesTiposElegirConTagFileTags);
    }};

void Cbtes_Tipos_ElegirConTag(std::string_view filter) { run(kCbtesTiposElegirConTag, filter); }
void Cbtes_Tipos_ElegirConTagFile(std::string_view filter) {
  run(kCbtesTiposElegirConTagFile, filter);
}

}  // namespace kantova::vouchers
