/*
 * Builds the timetable slot picker and fills a tag set from it. The list's SQL condition has two
 * layers: setupList() calls readBase() to turn the product or family into base_, and
 * applyDescription() then adds the typed text to a copy of it. Pressing "Aplicar" again therefore
 * replaces the earlier text instead of adding to it. Reading the base also fills the shared PRO
 * and PROFAM buffers, from which the product description and the caption are shown. A refusal
 * found there is only recorded, and Init() reports it once the base class has finished.
 */
#include "contracts/pickers/Prod_Familias_Horarios_ElegirConTag.h"

#include <utility>
#include <vector>

#include "dictionary/products/ProdFamiliasHorariosRecord.h"
#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProdHorariosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "frame/services/DbgLog.h"
#include "pickers/PickerWindow.h"
#include "pickers/TagButtons.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundStatement.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

using dictionary::PFHOR;
using dictionary::PRO;
using dictionary::PROFAM;
using runtime::ControlKind;

// The marks are stored under this kind, so whoever reads the user's choice must ask for the same
// number.
constexpr runtime::Long kSlots = 704;

// 1 list, 2-7 the tag buttons, 8 "&Continuar", 9 prompt, 10 the description
// entry, 11 "Aplicar", 12 the product's description, 13 "Cancelar".
enum FamilySlotControl : int {
  // The numbers follow the order of the controls in the window description, so inserting a control
  // before one of these shifts it.
  kFamilySlotContinue = 8,
  kFamilySlotDescription = 10,
  kFamilySlotApply = 11,
  kFamilySlotClose = 13
};

// withTagButtons() places its six buttons between the list and the controls given last, which is
// why "&Continuar" is number 8. The list format has nine columns; the first has no picture because
// it holds the mark.
const runtime::Lazy<runtime::WindowDescription> kProdFamiliasHorariosElegirConTagWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA007",
          .name = "P21$QUICKWINDOW",
          .caption = "Selección de Horarios",
          .procedure = "Prod_Familias_Horarios:ElegirConTag",
          .mdi = true,
          .at = {.width = 420, .height = 240},
          .statusZones = {-1},
          .controls = pickers::withTagButtons(
              {
                  {.kind = ControlKind::List,
                   .use = "?Browse:1",
                   .at = {.height = 140},
                   .format =
                       "14L(2)|_MI@s10@24R(2)|_M~Activo~C(0)@n3@[16R(2)|_M~~C(0)@n3@48L(2)|_M~~C(0)@s12@]|M~Día~"
                       "200L(2)|_M~Descripción~C(0)@s100@28R(2)|_M~Cupo~C(0)@n-7@"
                       "[28R(2)|_M~Desde~C(0)@t1@28R(2)|_M~Hasta~C(0)@t1@]|M~Horario~56R(2)|_M~Id~C(0)@n-14@"},
              },
              {.flip = true, .untagAllText = "Desmar&car Todos", .flipAllText = "In&vertir Todosl"},
              {
                  {.kind = ControlKind::Button,
                   .use = "?CONTINUAR",
                   .text = "&Continuar",
                   .icon = "Elegir.ico"},
                  {.kind = ControlKind::Prompt, .text = "Filtrar por Descripción:"},
                  {.kind = ControlKind::Entry, .use = "?Loc:Descripcion", .picture = "@s40"},
                  {.kind = ControlKind::Button,
                   .use = "?APLICAR",
                   .text = "Aplicar",
                   .icon = "Filtro.ico"},
                  {.kind = ControlKind::String,
                   .use = "?PRO:Descripcion_Detallada",
                   .field = "PRO:Descripcion_Detallada",
                   .picture = "@s150"},
                  {.kind = ControlKind::Button,
                   .use = "?Close",
                   .text = "Cancelar",
                   .icon = "Cancelar.ico"},
              })};
    }};

// The marks live in the set, not in the window: "Cancelar" undoes nothing,
// and "Desmar&car Todos" reaches only the slots the filters show.
const runtime::Lazy<pickers::TagDescription> kProdFamiliasHorariosElegirConTagTags{
    []() -> pickers::TagDescription {
      // Marks are keyed by the slot's id and not by its row, so narrowing the list leaves them
      // attached to the same slots. The icon column size equals the width of the first column in
      // the list format, 14.
      return pickers::TagDescription{
          .kind = kSlots,
          .storage = pickers::TagStorage::MemoryNumber,
          .key = "PFHOR:Id_Prod_Familia_Horario",
          .untagAllWalks = true,
          .continueButton = kFamilySlotContinue,
          .iconColumnSize = 14,
          .stayOnRow = true,
      };
    }};

/// The window of the multi-select. Its base condition is fixed at opening
/// from the product or family given; the typed description narrows it on
/// "Aplicar". Both the product code and the description reach the list as
/// bound values; the trace shows the base condition with them in their places.
class SlotsWindow : public pickers::PickerWindow {
 public:
  SlotsWindow(std::string product, runtime::Long family)
      : PickerWindow(kProdFamiliasHorariosElegirConTag), product_(std::move(product)), family_(family) {}

  // The refusal is discovered while the base class sets up the list, so refused_ can be tested
  // only after its Init(). A level other than Benign is passed on first, without the message.
  Byte Init() override {
    const Byte level = PickerWindow::Init();
    if (level != classlib::Level::Benign || !refused_)
      return level;
    runtime::sound("exclamation");
    runtime::message("El producto seleccionado no requiere de Horarios.", "ATENCION",
                     runtime::MessageIcon::Exclamation);
    // The window ends before the user can mark anything: the caller gets
    // cancelled and the set stays as it was.
    Kill();
    return classlib::Level::Fatal;
  }

  // "Aplicar" is handled completely here; the other accepted controls go on to the base class.
  Byte TakeAccepted() override {
    if (event().control == kFamilySlotApply) {
      Update();
      applyDescription();
      return classlib::Level::Benign;
    }
    return PickerWindow::TakeAccepted();
  }

 protected:
  // Either all the files end up open or none: each failure closes what was opened before it,
  // latest first, and answers Fatal.
  Byte openFiles() override {
    if (const Byte level = PickerWindow::openFiles())
      return level;
    if (data::FileManager::of(dictionary::PRODUCTOS).open() != data::ErrorCode::NoError) {
      PickerWindow::closeFiles();
      return classlib::Level::Fatal;
    }
    if (data::FileManager::of(dictionary::PROD_FAMILIAS).open() != data::ErrorCode::NoError) {
      data::FileManager::of(dictionary::PRODUCTOS).close();
      PickerWindow::closeFiles();
      return classlib::Level::Fatal;
    }
    return classlib::Level::Benign;
  }

  // Closes in the reverse of the opening order.
  void closeFiles() override {
    data::FileManager::of(dictionary::PROD_FAMILIAS).close();
    data::FileManager::of(dictionary::PRODUCTOS).close();
    PickerWindow::closeFiles();
  }

  // readBase() must run before applyDescription(), which builds on base_. The trace is written
  // between the two, so it shows the condition without the typed text.
  void setupList() override {
    PickerWindow::setupList();
    readBase();
    frame::Dbg_Log("Filtro " + base_.traceText());
    applyDescription();
  }

  // Keeps the weekday's name for the row being prepared; listValue() hands it out as "Loc:Dia",
  // which is computed here and not a field of the record.
  void prepareRow() override { day_ = weekdayName(PFHOR.Dia.get()); }

  runtime::Value listValue(std::string_view name) const override {
    if (name == "Loc:Dia")
      return runtime::Value(day_);
    return PickerWindow::listValue(name);
  }

 private:
  // Loads the family into the shared PROFAM buffer. If it is not found the buffer is cleared
  // again, so no flag or description of a half-made or earlier record is left for readBase() to
  // use.
  void readFamily(runtime::Long id) {
    PROFAM.clear();
    PROFAM.Id_Familia = id;
    if (data::FileManager::of(dictionary::PROD_FAMILIAS).tryFetch(PROFAM.PORID) != data::ErrorCode::NoError) {
      PROFAM.clear();
      return;
    }
    found_ = true;
  }

  // The product takes precedence: the family argument is looked at only when the product is blank.
  // With neither, the base stays empty and the caption keeps its plain text.
  void readBase() {
    base_ = {};
    const std::string product(runtime::clip(product_));
    runtime::Window& w = window();
    if (!product.empty()) {
      frame::Dbg_Log("Entro por producto " + product);
      PRO.clear();
      PRO.Id_Producto = product;
      // A code that is not found leaves the cleared record: family 0.
      if (data::FileManager::of(dictionary::PRODUCTOS).tryFetch(PRO.PORID) != data::ErrorCode::NoError)
        PRO.clear();
      readFamily(PRO.Id_Familia.get());
      // A product or family that was not found arrives here with a cleared flag, so it is refused
      // as well.
      if (PROFAM.Flag_Horarios.get() != 1) {
        // Behind the refusal the list shows no slot of another family.
        refused_ = true;
        base_ = {.sql = "+1 = 0"};
        return;
      }
      const std::string family = std::to_string(PROFAM.Id_Familia.get());
      base_.add("+A.ID_FAMILIA = " + family);
      // With this flag at 0 belonging to the family is not enough: the slot must also be linked to
      // the product in Prod_Horarios. Any other value admits all the family's slots. The product
      // code is bound to the "?".
      if (PROFAM.Flag_Horarios_Todos.get() == 0) {
        const char* exists =
            " AND  EXISTS (SELECT 1 FROM Prod_Horarios PH where A.Id_Prod_Familia_Horario = "
            "PH.Id_Prod_Familia_Horario  AND PH.ID_PRODUCTO = ";
        base_.add(exists + std::string("?) "), runtime::Value(product));
      }
    } else if (family_ != 0) {
      frame::Dbg_Log("Entro por Familia " + std::to_string(family_));
      readFamily(family_);
      if (found_)
        base_.add("+A.ID_FAMILIA = " + std::to_string(family_));
      // No product was read on this path, so the description of an earlier one is removed from the
      // window.
      PRO.Descripcion_Detallada = std::string();
    } else {
      return;
    }
    // Appends the family's description, giving "Selección de Horarios - " and its text.
    w.setCaption(std::string(runtime::clip(w.caption())) + " - " +
                 std::string(runtime::clip(PROFAM.Descripcion.get())));
  }

  // The typed description narrows the base condition; with no base the
  // description alone is the condition, never a text starting with " and".
  void applyDescription() {
    const std::string typed(runtime::clip(window().control(kFamilySlotDescription).contents()));
    // Works on a copy so that base_ keeps only its own values. Their order must match the "?"
    // marks: the product's first, if there is one, then the description's, because slotCondition()
    // puts that mark last. Typing "nata" binds "%nata%".
    std::vector<runtime::Value> params = base_.params;
    if (!typed.empty())
      params.emplace_back("%" + typed + "%");
    setSqlCondition(slotCondition(base_.sql, !typed.empty()), std::move(params));
    // The check lets setupList() use this method too, before there is an open list to read again.
    if (isOpen())
      Reset(true);
  }

  std::string product_;
  runtime::Long family_;
  bool found_ = false;
  // Set by readBase() and read by Init(), which turns it into the message and the early end.
  bool refused_ = false;
  data::SqlCondition base_;
  std::string day_;
};

}  // namespace

std::string weekdayName(runtime::Long day) {
  // Indexed directly by the day number, so the range check below must come before the lookup: 3
  // gives "Miercoles", 7 gives an empty text.
  static const char* const kNames[] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
  if (day < 0 || day > 6)
    return {};
  return kNames[day];
}

std::string slotCondition(const std::string& base, bool withDescription) {
  // Clipping first makes a base of blanks count as none. With a description, "+A.ID_FAMILIA = 20 "
  // becomes "+A.ID_FAMILIA = 20 and A.Descripcion Like ?".
  const std::string trimmed(runtime::clip(base));
  if (!withDescription)
    return trimmed;
  if (trimmed.empty())
    return "+A.Descripcion Like ?";
  return trimmed + " and A.Descripcion Like ?";
}

// The nine leading columns are the mark column and the first eight list fields; the last field has
// no column. The tab's filter keeps inactive slots out whatever the base condition is.
const runtime::Lazy<pickers::PickerDescription> kProdFamiliasHorariosElegirConTag{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Prod_Familias_Horarios:ElegirConTag",
                    .window = &kProdFamiliasHorariosElegirConTagWindow.get(),
                    .primary = &dictionary::PROD_FAMILIAS_HORARIOS,
                    .kind = frame::FrameKind::List,
                    .closeControl = kFamilySlotClose,
                    .listLeadingFields = 9},
          .listFields = {"PFHOR:Activo", "PFHOR:Dia", "Loc:Dia", "PFHOR:Descripcion", "PFHOR:Cupo",
                         "PFHOR:Hora_Desde_T", "PFHOR:Hora_Hasta_T",
                         "PFHOR:Id_Prod_Familia_Horario", "PRHOR:Id_Prod_Familia_Horario"},
          .tabs = {{.key = "PFHOR:PORDIA", .filter = "(PFHOR:Activo =1)"}},
          .tags = &kProdFamiliasHorariosElegirConTagTags.get(),
      };
    }};

// Nothing is returned: the marks stay in the tag set, and the window holds its own copy of the
// product code.
void Prod_Familias_Horarios_ElegirConTag(const std::string& product, runtime::Long family) {
  SlotsWindow window(product, family);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::contracts
