/*
 * Lets the user mark several payment conditions and hands them back as an SQL list, with the marks
 * kept either in memory or in a tag file. markWindow() and markPicker() build both variants, and
 * the TagDescription's storage field decides which family of tag functions is used afterwards.
 * MarkConditions runs the window: Init() clears one global filter, and accepting "Continuar"
 * checks the count and then stores the text from markedConditionList() in another. Control numbers
 * are positions in the window, so the window, the picker description and kContinue must change
 * together.
 */
#include "vouchers/pickers/Cbtes_Cond_Pago_ElegirConTag.h"

#include <string>

#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "pickers/PickerWindow.h"
#include "pickers/TagButtons.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_ElegirConTagFile.h"

namespace kantova::vouchers {

namespace {

using runtime::ControlKind;

// Both tag descriptions and markedCount() use this number, so the marks that are shown, counted
// and listed belong to the same set.
constexpr runtime::Long kKind = 150;
// Position of "Continuar" in the window: the list is 1 and the six tag buttons take 2 to 7. Adding
// or removing a tag button shifts it, along with the sheet, entry and close numbers in
// markPicker().
constexpr int kContinue = 8;

// 1 list, 2-7 the tag buttons, 8 "Continuar", 9 sheet, 10 tab 1 with its
// entry 11, 12 tab 2 with its entry 13, 14 tab 3 with its entry 15, 16
// "Cancelar". The twins share it but for the window's name.
runtime::WindowDescription markWindow(const char* procedure, const char* resourceKey, const char* name) {
  // withTagButtons() receives the list, the button options and the remaining controls separately,
  // so that the buttons land between the first and the last group. The list format has one column
  // more than the picker's visible fields: the narrow first one has no entry in listFields, and
  // id, description and due days follow it.
  return {
      .resourceKey = resourceKey,
      .name = name,
      .caption = "Marcar las Condiciones de Pago",
      .procedure = procedure,
      .mdi = true,
      .at = {.width = 360, .height = 220},
      .statusZones = {-1},
      .controls = pickers::withTagButtons(
          {{.kind = ControlKind::List,
            .use = "?BROWSE:1",
            .at = {.height = 120},
            .format = "19C|_MI@s10@31R(2)|_M~Cod.~C(0)@n_5@200L(2)|_M~Descripción~C(0)@s50@"
                      "40R(2)|_M~Plazo Venc. (Dias)~C(0)@n7@"}},
          {.flip = true, .flipAllText = "In&vertir Todos"},
          {{.kind = ControlKind::Button, .use = "?CONT", .text = "Continuar", .icon = "aceptar.ico"},
           {.kind = ControlKind::Sheet,
            .use = "?CURRENTTAB",
            .children = {{.kind = ControlKind::Tab,
                          .text = "Por Descripción",
                          .children = {{.kind = ControlKind::Entry,
                                        .use = "?CBTCP:DESCRIPCION",
                                        .field = "CBTCP:DESCRIPCION",
                                        .picture = "@s50"}}},
                         {.kind = ControlKind::Tab,
                          .text = "(+)",
                          .children = {{.kind = ControlKind::Entry,
                                        .use = "?CBTCP:DESCRIPCION:2",
                                        .field = "CBTCP:DESCRIPCION",
                                        .picture = "@s50"}}},
                         {.kind = ControlKind::Tab,
                          .text = "Por Código",
                          .children = {{.kind = ControlKind::Entry,
                                        .use = "?CBTCP:ID_COND_PAGO",
                                        .field = "CBTCP:ID_COND_PAGO",
                                        .picture = "@n_5"}}}}},
           {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Cancelar", .icon = "Cancelar.ico"}}),
  };
}

// The window and the tag description are kept by address, so they must outlive the returned
// description; both callers pass objects at namespace scope. The procedure name is taken from the
// window, which keeps the two from drifting apart.
pickers::PickerDescription markPicker(const runtime::WindowDescription& window, const pickers::TagDescription& tags,
                                      bool lockTimeoutFirst) {
  // Both description tabs carry the active-only filter, while the code tab has none, so an
  // inactive condition can be marked there. The second tab shares the key of the first but
  // searches with Contains and has its own entry, 13, besides entry 11.
  return {
      .frame = {.procedure = window.procedure,
                .window = &window,
                .primary = &dictionary::CBTES_COND_PAGO,
                .kind = frame::FrameKind::List,
                .lockTimeoutFirst = lockTimeoutFirst,
                .closeControl = 16,
                .sortSheet = 9,
                .listLeadingFields = 4},
      .listFields = {"CBTCP:ID_COND_PAGO", "CBTCP:DESCRIPCION", "CBTCP:PLAZO_VENC", "CBTCP:ACTIVO"},
      .tabs = {{.key = "CBTCP:PORDESCRIPCION_ID",
                .locator = pickers::LocatorKind::Filter,
                .field = "CBTCP:DESCRIPCION",
                .noCase = true,
                .entry = 11,
                .filter = "(CBTCP:Activo = 1)"},
               {.key = "CBTCP:PORDESCRIPCION_ID",
                .locator = pickers::LocatorKind::Contains,
                .field = "CBTCP:DESCRIPCION",
                .noCase = true,
                .entry = 11,
                .secondEntry = 13,
                .filter = "(CBTCP:Activo = 1)"},
               {.key = "CBTCP:PORID",
                .locator = pickers::LocatorKind::Entry,
                .field = "CBTCP:ID_COND_PAGO",
                .entry = 15}},
      .tags = &tags,
  };
}

const runtime::Lazy<runtime::WindowDescription> kMemoryWindow{[]() -> runtime::WindowDescription {
  return markWindow("Cbtes_Cond_Pago:ElegirConTag", "KANTOVA$KANTOVA013", "P92$QUICKWINDOW");
}};
const runtime::Lazy<runtime::WindowDescription> kFileWindow{[]() -> runtime::WindowDescription {
  return markWindow("Cbtes_Cond_Pago:ElegirConTagFile", "KANTOVA$KANTOVA024", "P9$QUICKWINDOW");
}};

// Differs from kFileTags only in storage. That one value steers markedCount() and
// markedConditionList() to the _PTRM functions instead of the tag-file ones, so it must name the
// place where the marks are really kept.
const runtime::Lazy<pickers::TagDescription> kMemoryTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{.kind = kKind,
                                 .storage = pickers::TagStorage::MemoryNumber,
                                 .key = "CBTCP:ID_COND_PAGO",
                                 .openingQuestion = "¿Desea limpiar la selección anterior?",
                                 .questionButtons = runtime::kYesNoButtons,
                                 .continueButton = kContinue};
}};
const runtime::Lazy<pickers::TagDescription> kFileTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{.kind = kKind,
                                 .storage = pickers::TagStorage::FileNumber,
                                 .key = "CBTCP:ID_COND_PAGO",
                                 .openingQuestion = "¿Desea limpiar la selección anterior?",
                                 .questionButtons = runtime::kYesNoButtons,
                                 .continueButton = kContinue};
}};

// The marks window: the voucher-type list is emptied at every opening, and
// "Continuar" hands the marked conditions back as an SQL list.
class MarkConditions : public pickers::PickerWindow {
public:
  using PickerWindow::PickerWindow;

  Byte Init() override {
    // Before anything else, so that even a window that fails to open or is
    // cancelled at once leaves no voucher-type list behind.
    data::GLO.FILTRO.set("");
    return PickerWindow::Init();
  }

  // Handles "Continuar" here and leaves every other control to the base class. Cancelling
  // therefore never reaches the code that writes GLO.FILTRO2, although Init() has already emptied
  // GLO.FILTRO.
  Byte TakeAccepted() override {
    if (event().control != kContinue)
      return PickerWindow::TakeAccepted();
    Update();
    // With no marks the list would be "()", which SQL does not accept after IN. The user gets a
    // message instead, and neither GLO.FILTRO2 nor the response is touched, so marking can go on.
    if (markedCount(picker()) == 0) {
      runtime::message("Debe marcar por lo menos una condición de pago !", "Error", runtime::MessageIcon::Exclamation);
      return classlib::Level::Benign;
    }
    // The list is stored before the response is set, so a completed request always comes with its
    // own selection and not with text from an earlier run.
    data::GLO.FILTRO2.set(markedConditionList(picker()));
    SetResponse(data::RequestCompleted);
    return classlib::Level::Benign;
  }

private:
  // Counts by kKind, whereas markedConditionList() counts by the kind in the description. The two
  // agree because both tag descriptions are built with kKind; a variant with another kind would
  // need this to read the description too.
  static runtime::Long markedCount(const pickers::PickerDescription& description) {
    return description.tags->storage == pickers::TagStorage::FileNumber ? data::CNTTAG_(kKind)
                                                                         : data::CNTTAG_PTRM(kKind);
  }
};

// One window class serves both storages, since everything that differs arrives through the
// description. The window object lives only for this call, so results have to leave through the
// globals.
void runMarks(const pickers::PickerDescription& description) {
  MarkConditions window(description);
  frame::runFrameProcedure(window);
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtesCondPagoElegirConTag{
    []() -> pickers::PickerDescription { return markPicker(kMemoryWindow, kMemoryTags, false); }};
// Besides the file window and file tags, this variant sets lockTimeoutFirst, which the in-memory
// one leaves false.
const runtime::Lazy<pickers::PickerDescription> kCbtesCondPagoElegirConTagFile{
    []() -> pickers::PickerDescription { return markPicker(kFileWindow, kFileTags, true); }};

// Reads the marks with a first/next walk and joins the ids with commas. If the set hands out 0, 3
// and 7, count is 3, the passes fetch 0, 3 and 7, and the result is "(0,3,7)". With a count of 0
// the loop is skipped and only the brackets remain.
std::string markedConditionList(const pickers::PickerDescription& description) {
  const bool file = description.tags->storage == pickers::TagStorage::FileNumber;
  const runtime::Long kind = description.tags->kind;
  // The walk's end answers 0, which is also a condition's id: the walk is
  // bounded by the count instead, so that a marked 0 is listed like any
  // other id and the ids after it are not lost.
  const runtime::Long count = file ? data::CNTTAG_(kind) : data::CNTTAG_PTRM(kind);
  std::string list = "(";
  for (runtime::Long i = 0; i < count; ++i) {
    // The next call takes nothing but the kind, so the walk's position is held outside this
    // function. The first call must come first, and no other walk over the same kind may be
    // started between passes.
    const runtime::Long id = i == 0 ? (file ? data::FSTTAG_(kind) : data::FSTTAG_PTRM(kind))
                                    : (file ? data::NXTTAG_(kind) : data::NXTTAG_PTRM(kind));
    // The comma goes before every id except the first, which leaves no trailing comma to remove.
    if (i > 0)
      list += ',';
    list += std::to_string(id);
  }
  return list + ")";
}

void Cbtes_Cond_Pago_ElegirConTag() { runMarks(kCbtesCondPagoElegirConTag); }
void Cbtes_Cond_Pago_ElegirConTagFile() { runMarks(kCbtesCondPagoElegirConTagFile); }

}  // namespace kantova::vouchers
