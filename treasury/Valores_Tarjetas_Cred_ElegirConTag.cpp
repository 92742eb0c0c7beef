/*
 * Opens the window where credit cards are marked, in two variants that differ in where the marks
 * are kept: in memory or in the tag file. The same builder functions make the window, the tag
 * rules and the picker description for both, so a change there reaches the two. The memory variant
 * runs on the plain picker, while the file variant runs a subclass that also opens and closes the
 * tag file. Control numbers, sheet tabs and locator entries refer to each other by position and
 * have to change together.
 */
#include "treasury/Valores_Tarjetas_Cred_ElegirConTag.h"

#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "pickers/PickerWindow.h"
#include "pickers/TagButtons.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/TagFilePosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::treasury {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// 1 list, 2-9 the tag buttons, 10 "Continuar", 11 sheet, 12-17 the three
// tabs with their boxes, 18 "Cancelar".
enum CardValueControl : int {
  // The numbers follow the order of the controls in windowOf, with a container counted before its
  // children: sheet 11, first tab 12, its box 13, second tab 14, its box 15. A control added or
  // removed there shifts the numbers of those after it, and these constants must follow.
  kCardValueContinue = 10,
  kCardValueSheet = 11,
  kCardValueDescriptionEntry = 13,
  kCardValueDescriptionEntry2 = 15,
  kCardValueCodeEntry = 17,
  kCardValueClose = 18,
};

// Gives the tab exactly one child, so a tab takes two control numbers, its own and its box's.
ControlDescription tab(const char* text, ControlDescription box) {
  return {.kind = ControlKind::Tab, .text = text, .children = {std::move(box)}};
}

// Both variants share layout, caption and resource key; just the procedure and the window name
// differ. The tag buttons are put between the list and "Continuar", which is why they hold numbers
// 2 to 9.
runtime::WindowDescription windowOf(const char* procedure, const char* name) {
  ControlDescription code{.kind = ControlKind::Entry, .use = "?TAR:ID_TARJETA", .field = "TAR:Id_Tarjeta",
                          .picture = "@s10"};
  code.tip = "Nro Tarjeta";
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA017",
      .name = name,
      .caption = "Marcar las Tarjetas Crédito / Débito",
      .procedure = procedure,
      .mdi = true,
      .at = {.width = 480, .height = 260},
      .statusZones = {-1},
      .controls = pickers::withTagButtons(
          {{.kind = ControlKind::List,
            .use = "?Browse:1",
            .at = {.height = 170},
            .format = "17C(2)|MI@s10@36C(2)|M~Cód.~C(0)@s10@150L(2)|M~Descripción~C(0)@s50@"
                      "80L(2)|M~Observación~C(0)@s50@100L(2)|M~Comercio~C(0)@s50@"}},
          {.flip = true, .findTagged = true, .flipAllText = "In&vertir Todos"},
          {{.kind = ControlKind::Button, .use = "?BCONT", .text = "Continuar", .icon = "aceptar.ico"},
           {.kind = ControlKind::Sheet,
            .use = "?CurrentTab",
            .children = {tab("Por Descripción", {.kind = ControlKind::Entry, .use = "?TAR:DESCRIPCION",
                                                 .field = "TAR:Descripcion", .picture = "@s50"}),
                         tab("(+)", {.kind = ControlKind::Entry, .use = "?TAR:DESCRIPCION:2",
                                     .field = "TAR:Descripcion", .picture = "@s50"}),
                         tab("Por Código", code)}},
           {.kind = ControlKind::Button, .use = "?CANCEL", .text = "Cancelar", .icon = "cancelar.ico"}})};
}

const runtime::Lazy<runtime::WindowDescription> kMemoryWindow{[]() -> runtime::WindowDescription {
  return windowOf("Valores_Tarjetas_Cred:ElegirConTag", "P125$QUICKWINDOW");
}};
const runtime::Lazy<runtime::WindowDescription> kFileWindow{[]() -> runtime::WindowDescription {
  return windowOf("Valores_Tarjetas_Cred:ElegirConTagFile", "P127$QUICKWINDOW");
}};

// Set on each tab separately, because the filter belongs to the tab: one added without it would
// also list cards of other types.
constexpr const char* kCreditOnly = "(Tar:Tipo = 'C')";

// The two storages share the tag kind and the card code as key. Only the file variant walks the
// rows inside a transaction, since its marks are written to a data file.
pickers::TagDescription tagsIn(pickers::TagStorage storage) {
  return pickers::TagDescription{
      .kind = kCardTags,
      .storage = storage,
      .key = "TAR:Id_Tarjeta",
      .continueButton = kCardValueContinue,
      .emptyContinueMessage = "Debe macar algún registro.",
      .findEndMessage = "No hay mas registros marcados!",
      .walkInTransaction = storage == pickers::TagStorage::FileText,
      .emptyContinueExclaims = true,
      .findEndExclaims = true,
  };
}

const runtime::Lazy<pickers::TagDescription> kMemoryTags{
    []() -> pickers::TagDescription { return tagsIn(pickers::TagStorage::MemoryText); }};
const runtime::Lazy<pickers::TagDescription> kFileTags{
    []() -> pickers::TagDescription { return tagsIn(pickers::TagStorage::FileText); }};

// Keeps the addresses of window and tags, not copies, so both must outlive the description; the
// Lazy objects above last as long as the program. The file flag changes the order in which the
// connection settings are sent.
pickers::PickerDescription describe(const char* procedure, const runtime::WindowDescription& window,
                                    const pickers::TagDescription& tags, bool file) {
  // The tabs stand in the order of the sheet in windowOf. The first two sort by the same key and
  // differ in their locator, and the second names both description boxes, 13 and 15. Tipo, the
  // fifth list field, has no titled column in the list format.
  return pickers::PickerDescription{
      .frame = {.procedure = procedure,
                .window = &window,
                .primary = &dictionary::VALORES_TARJETAS_CRED,
                .kind = frame::FrameKind::List,
                .openRelated = true,
                .lockTimeoutFirst = file,
                .isolationFirstOnCompletion = file,
                .closeControl = kCardValueClose,
                .sortSheet = kCardValueSheet,
                .listLeadingFields = 4},
      .listFields = {"TAR:Id_Tarjeta", "TAR:Descripcion", "TAR:Observacion", "TAR:Comercio_Nro", "TAR:Tipo"},
      .tabs = {{.key = "TAR:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "TAR:Descripcion",
                .entry = kCardValueDescriptionEntry,
                .filter = kCreditOnly},
               {.key = "TAR:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "TAR:Descripcion",
                .entry = kCardValueDescriptionEntry,
                .secondEntry = kCardValueDescriptionEntry2,
                .filter = kCreditOnly},
               {.key = "TAR:PORID",
                .locator = LocatorKind::Entry,
                .field = "TAR:Id_Tarjeta",
                .noCase = true,
                .entry = kCardValueCodeEntry,
                .filter = kCreditOnly}},
      .rememberTab = true,
      .tags = &tags,
      .formatPerTab = false,
  };
}

// The file twin opens the tag file before the cards and closes it first.
class TagFileWindow : public pickers::PickerWindow {
 public:
  TagFileWindow() : PickerWindow(kValoresTarjetasCredElegirConTagFile) {}

 protected:
  // Answers Fatal without trying the cards when the tag file does not open.
  runtime::Byte openFiles() override {
    data::RelationManager& tags = data::RelationManager::of(data::TAGFILEPOS_);
    if (tags.open() != data::ErrorCode::NoError) return classlib::Level::Fatal;
    const runtime::Byte level = PickerWindow::openFiles();
    // Whatever level other than Benign the base class gives, the tag file opened above is closed
    // again, so a failed opening does not leave it open.
    if (level != classlib::Level::Benign) tags.close();
    return level;
  }
  // The base call must stay, as it closes the files that the base openFiles opened.
  void closeFiles() override {
    data::RelationManager::of(data::TAGFILEPOS_).close();
    PickerWindow::closeFiles();
  }
};

}  // namespace

// Defined outside the unnamed namespace and declared extern in the header, because the export
// table takes the address of these descriptions. Window and tags are fetched inside the function,
// when the description is built.
const runtime::Lazy<pickers::PickerDescription> kValoresTarjetasCredElegirConTag{
    []() -> pickers::PickerDescription {
      return describe("Valores_Tarjetas_Cred:ElegirConTag", kMemoryWindow, kMemoryTags, false);
    }};
const runtime::Lazy<pickers::PickerDescription> kValoresTarjetasCredElegirConTagFile{
    []() -> pickers::PickerDescription {
      return describe("Valores_Tarjetas_Cred:ElegirConTagFile", kFileWindow, kFileTags, true);
    }};

void Valores_Tarjetas_Cred_ElegirConTag() { pickers::runPicker(kValoresTarjetasCredElegirConTag); }

// Does not go through runPicker, which is given only a description: the tag file needs the
// overrides of TagFileWindow. The window object lives on the stack until the procedure ends.
void Valores_Tarjetas_Cred_ElegirConTagFile() {
  TagFileWindow window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::treasury
