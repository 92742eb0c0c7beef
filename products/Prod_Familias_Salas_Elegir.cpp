#include "products/Prod_Familias_Salas_Elegir.h"

#include <utility>
#include <vector>

#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProdFamiliasSalasRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using dictionary::PROD_FAMILIAS;
using dictionary::PROFAM;
using pickers::LocatorKind;
using runtime::ControlKind;

// The width of the window's copy of the product code.
constexpr std::size_t kProductWidth = 14;

// 1 "Cancelar", 2 list, 3 "&Elegir", 4 the family's name. No sheet: one
// order.
const runtime::Lazy<runtime::WindowDescription> kProdFamiliasSalasElegirWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA011",
          .name = "P214$QUICKWINDOW",
          .caption = "Selección de Salas",
          .procedure = "Prod_Familias_Salas:Elegir",
          .mdi = true,
          .at = {.width = 400, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "Cancelar.ico"},
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 140},
               .format =
                   "20R(2)|_M~Activo~C(0)@n3@44R(2)|_M~Sala~C(0)@n-14@200L(2)|_M~Descripción~C(0)@s100@28R(2)|_M~"
                   "Cupo~C(0)@n-7@[16R(2)|_M~Min~C(0)@n3@16R(2)|_M~Max~C(0)@n3@]|M~Edad~12C(2)|_M~Sexo~C(0)@s1@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "Elegir.ico"},
              {.kind = ControlKind::Entry,
               .use = "?PROFAM:Descripcion",
               .field = "PROFAM:Descripcion",
               .picture = "@s35"},
          }};
    }};

/// The room list of one family, for one product.
class RoomPicker : public pickers::PickerWindow {
public:
  RoomPicker(const pickers::PickerDescription& description, runtime::Long family, std::string product)
      : PickerWindow(description), family_(family),
        product_(runtime::clipTo(product, kProductWidth)) {}

protected:
  Byte openFiles() override {
    data::RelationManager& families = data::RelationManager::of(PROD_FAMILIAS);
    families.setOpenRelated();
    return families.open() == data::ErrorCode::NoError ? classlib::Level::Benign : classlib::Level::Fatal;
  }
  void closeFiles() override { data::RelationManager::of(PROD_FAMILIAS).close(); }

  void setupList() override {
    PickerWindow::setupList();
    readFamily();
    limitToFamilyAndProduct();
  }

  // "Cancelar" cancels in every mode, where a picker opened from a menu
  // would answer completed.
  Byte TakeAccepted() override {
    if (event().control != picker().frame.closeControl)
      return PickerWindow::TakeAccepted();
    SetResponse(data::RequestCancelled);
    return classlib::Level::Benign;
  }

private:
  // The family row stays in the PROFAM buffer for the caller as well; a
  // family without a row leaves the buffer cleared but for its number, and
  // its flag then counts as clear.
  void readFamily() {
    PROFAM.clear();
    PROFAM.Id_Familia = family_;
    data::FileManager::of(PROD_FAMILIAS).tryFetch(PROFAM.PORID);
  }

  // The family is held as text in the rooms: it is compared with the number
  // written in decimal, without padding. The product code is bound, so a
  // code holding a quote finds its rooms like any other.
  void limitToFamilyAndProduct() {
    std::vector<runtime::Value> params{runtime::Value(std::to_string(family_))};
    std::string sql = "+ A.Id_Familia = ?";
    if (PROFAM.Flag_Todas_Salas.get() == 0) {
      sql += " AND A.Id_Prod_Familia_Sala in (Select S.Id_Prod_Familia_Sala from Prod_Salas S  WHERE "
             "S.ID_PRODUCTO = ?)";
      params.emplace_back(std::string(runtime::clip(product_)));
    }
    setSqlCondition(std::move(sql), std::move(params));
  }

  runtime::Long family_;
  std::string product_;
};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kProdFamiliasSalasElegir{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Prod_Familias_Salas:Elegir",
                    .window = &kProdFamiliasSalasElegirWindow.get(),
                    .primary = &dictionary::PROD_FAMILIAS_SALAS,
                    .kind = frame::FrameKind::List,
                    .keyboardNavigation = 1,
                    .listControl = 2,
                    .selectControl = 3,
                    .closeControl = 1,
                    .listLeadingFields = 7},
          .listFields = {"PFSAL:Activo", "PFSAL:Id_Prod_Familia_Sala", "PFSAL:Descripcion",
                         "PFSAL:Cupo", "PFSAL:Edad_Min", "PFSAL:Edad_Max", "PFSAL:Sexo",
                         "PFSAL:Id_Familia"},
          .tabs = {{.key = "PFSAL:PORID_FAMILIA",
                    .locator = LocatorKind::Step,
                    .field = "PFSAL:Edad_Min",
                    .filter = "(PFSAL:Activo=1)"}},
          // "&Elegir" stays on the window also when it was not opened to select.
          .keepChoose = true,
      };
    }};

void Prod_Familias_Salas_Elegir(runtime::Long family, std::string product) {
  RoomPicker window(kProdFamiliasSalasElegir, family, std::move(product));
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
