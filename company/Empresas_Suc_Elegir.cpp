#include "company/Empresas_Suc_Elegir.h"

#include <string>

#include "dictionary/company/EmpresasSucRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "frame/services/DbgLog.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// The host frame runs on thread 1 and reads the working context again when
// this event reaches it.
constexpr int kContextChanged = 522;
constexpr int kHostThread = 1;
constexpr const char* kTrace = "APP: KANTOVA.APP. Proc: Empresas_Suc:Elegir. Embed: Elegir(Accepted). ";
// Row 0 and inactive branches are not offered on the description tabs.
constexpr const char* kActiveBranches = "(Suc:Id_Sucursal > 0 and Suc:Activo = 1)";

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por Nro. Sucursal", 9 entry, 10 tab "Por Código",
// 11 entry, 12 "Cancelar". A plain window, not an MDI child: the start-up
// choice shows it before the frame has children.
const runtime::Lazy<runtime::WindowDescription> kEmpresasSucElegirWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA003",
          .name = "P40$QUICKWINDOW",
          .caption = "Elegir un Sucursal / Punto de Venta",
          .procedure = "Empresas_Suc:Elegir",
          .mdi = false,
          .at = {.width = 520, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format =
                   "[20R(1)|_M@n_5@80L(1)|_M@s50@]|M~Sucursal~[90L(2)|_M~Calle~C@s30@20R(1)|_M~Nro~C(2)@n_5@"
                   "50R(2)|_M~Cod. Postal~C(0)@s20@80L(1)|_M~Localidad~C(0)@s80@80L(1)|_M~Provincia~C(0)@s50@"
                   "80L(1)|_M~Pais~C(0)@s50@]|_M~Domicilio~"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?SUC:Descripcion",
                                           .field = "SUC:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?SUC:Descripcion:2",
                                           .field = "SUC:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Nro. Sucursal",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?SUC:Sucursal_Nro",
                                           .field = "SUC:Sucursal_Nro",
                                           .picture = "@n_5"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?SUC:Id_Sucursal",
                                           .field = "SUC:Id_Sucursal",
                                           .picture = "@n_5"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "cancelar.ico"},
          }};
    }};

/// The branch picker: the family's picker, limited to the user's own branch,
/// that makes the chosen branch the working one.
class BranchPicker : public pickers::PickerWindow {
public:
  BranchPicker() : PickerWindow(kEmpresasSucElegir) {}

  Byte Init() override {
    const Byte level = PickerWindow::Init();
    opened_ = level == classlib::Level::Benign;
    return level;
  }

  Byte TakeEvent() override {
    const bool chosenBefore = Response == data::RequestCompleted;
    const Byte level = PickerWindow::TakeEvent();
    // Whatever way the row was chosen (the button, a double click, Enter on
    // the list), the family has just loaded it and answered completed; the
    // window closes after this event. The choice switches the working branch
    // also when the picker was opened from a menu, where "&Elegir" stays on
    // the window; only the close button, which answers completed there too,
    // chooses nothing.
    const bool closing = event().control == picker().frame.closeControl;
    if (!switched_ && !chosenBefore && !closing && Response == data::RequestCompleted) {
      switched_ = true;
      switchWorkingBranch();
    }
    return level;
  }

  bool opened() const { return opened_; }

protected:
  void setupList() override {
    PickerWindow::setupList();
    limitToUserBranch();
  }

private:
  void limitToUserBranch();
  void switchWorkingBranch();

  bool opened_ = false;
  bool switched_ = false;
};

void BranchPicker::limitToUserBranch() {
  const runtime::Long own = data::Security.branch();
  if (own == 0)
    return;
  setSqlCondition("+ A.Id_Sucursal = ?", {runtime::Value(own)});
}

void BranchPicker::switchWorkingBranch() {
  const std::string trace = kTrace;
  frame::Dbg_Log(trace + "Ingreso a Procedimiento");
  frame::Dbg_Log(trace + "SUC:Id_Sucursal: " + std::to_string(SUC.Id_Sucursal.get()));
  data::GLO.Id_Sucursal = SUC.Id_Sucursal.get();
  // The list read the whole row already; this only makes sure of it.
  data::FileManager::of(EMPRESAS_SUC).tryFetch(SUC.PorId);

  const std::string unit(runtime::clip(data::GLO.Id_Unid_Negocio.get()));
  const std::string branchUnit(runtime::clip(SUC.Id_Unid_Negocio.get()));
  frame::Dbg_Log(trace + "GLO:Id_Unid_Negocio: " + unit + ". SUC:Id_Unid_Negocio: " + branchUnit);
  if (unit != branchUnit)
    switchToBranchUnit();
  frame::Dbg_Log(trace + "GLO:Id_Unid_Negocio: " + data::GLO.Id_Unid_Negocio.get() +
                 ". GLO:Id_Sucursal: " + std::to_string(data::GLO.Id_Sucursal.get()) +
                 ". GLO:Id_Unid_Negocio_Inc: " + data::GLO.ID_UNID_NEGOCIO_INC.get() +
                 ". GLO:Id_Periodo_Caja: " + std::to_string(data::GLO.Id_Periodo_Caja.get()));
}

}  // namespace

// The branch's unit becomes the working one. Only a unit whose row exists
// brings its inclusion list, empties the cash period and tells the host; a
// unit missing from the table changes the unit code alone.
void switchToBranchUnit() {
  const std::string branchUnit(runtime::clip(SUC.Id_Unid_Negocio.get()));
  data::GLO.Id_Unid_Negocio = branchUnit;
  data::FileManager& units = data::FileManager::of(EMPRESAS_UNID_NEGOCIOS);
  if (units.open() != data::ErrorCode::NoError)
    return;
  units.clearBuffer();
  UN.Id_Unid_Negocio = branchUnit;
  const bool found = units.tryFetch(UN.PorId) == data::ErrorCode::NoError;
  units.close();
  if (!found)
    return;
  data::GLO.Id_Unid_Negocio = runtime::clip(UN.Id_Unid_Negocio.get());
  data::GLO.ID_UNID_NEGOCIO_INC = runtime::clip(UN.Id_Unid_Negocio_Inc.get());
  data::GLO.Id_Periodo_Caja = 0;
  runtime::Threads::post(kHostThread, runtime::Event::numbered(kContextChanged));
}

const runtime::Lazy<pickers::PickerDescription> kEmpresasSucElegir{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Empresas_Suc:Elegir",
                    .window = &kEmpresasSucElegirWindow.get(),
                    .primary = &EMPRESAS_SUC,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 12,
                    .sortSheet = 3,
                    .listLeadingFields = 8},
          .listFields = {"SUC:Sucursal_Nro", "SUC:Descripcion", "SUC:Domicilio",
                         "SUC:Domicilio_Nro", "SUC:Cod_Postal", "LOC:Descripcion",
                         "PROV:Descripcion", "PAI:Descripcion",
                         // Carried without a column.
                         "SUC:Id_Sucursal", "SUC:Flag_Imp_Fiscal", "LOC:Id_Localidad",
                         "PROV:Id_Provincia", "PAI:Id_Pais"},
          .tabs = {{.key = "SUC:PorDescrip",
                    .locator = LocatorKind::Incremental,
                    .field = "SUC:Descripcion",
                    .entry = 5,
                    .filter = kActiveBranches},
                   {.key = "SUC:PorDescrip",
                    .locator = LocatorKind::Filter,
                    .field = "SUC:Descripcion",
                    .entry = 7,
                    .filter = kActiveBranches},
                   {.key = "SUC:PorNro_Suc",
                    .locator = LocatorKind::Entry,
                    .field = "SUC:Sucursal_Nro",
                    .entry = 9},
                   {.key = "SUC:PorId",
                    .locator = LocatorKind::Entry,
                    .field = "SUC:Id_Sucursal",
                    .entry = 11}},
          // "&Elegir" stays on the window also when it was opened from a menu.
          .keepChoose = true,
          .joins = {{.file = &data::TAB_LOCALIDADES,
                     .on = {{"SUC:Id_Pais", "LOC:Id_Pais"},
                            {"SUC:Id_Provincia", "LOC:Id_Provincia"},
                            {"SUC:Id_Localidad", "LOC:Id_Localidad"}}},
                    {.file = &data::TAB_PROVINCIAS,
                     .on = {{"SUC:Id_Pais", "PROV:Id_Pais"},
                            {"SUC:Id_Provincia", "PROV:Id_Provincia"}}},
                    {.file = &data::TAB_PAISES, .on = {{"SUC:Id_Pais", "PAI:Id_Pais"}}}},
      };
    }};

bool runBranchPicker() {
  BranchPicker window;
  frame::runFrameProcedure(window);
  return window.opened();
}

void Empresas_Suc_Elegir() { runBranchPicker(); }

}  // namespace kantova::company
