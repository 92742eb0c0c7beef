#include "company/Empresas_Sectores_Plano_Elegir.h"

#include <memory>
#include <string>
#include <vector>

#include "dictionary/company/EmpresasSedesRecord.h"
#include "dictionary/company/EmpresasSedesSectoresRecord.h"
#include "frame/services/MirelFile.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using runtime::ControlKind;

constexpr int kImage = 1;
// The size of the plan on the window, in window units; sector positions are
// in the same units.
constexpr int kPlanWidth = 458;
constexpr int kPlanHeight = 344;
// The button list keeps the description as a text of this many characters.
constexpr std::size_t kDescriptionWidth = 100;

// Only the picture is declared; the sector buttons are created as the window
// opens.
const runtime::Lazy<runtime::WindowDescription> kEmpresasSectoresPlanoElegirWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA009",
          .name = "P204$PLANO",
          .caption = "Plano",
          .procedure = "Empresas_Sectores:Plano:Elegir",
          .mdi = false,
          .at = {.width = kPlanWidth, .height = kPlanHeight},
          .controls = {{.kind = ControlKind::Image,
                        .use = "?Image1",
                        .text = "EstadioPlano.jpg",
                        .at = {.width = kPlanWidth, .height = kPlanHeight}}},
      };
    }};

const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Empresas_Sectores:Plano:Elegir",
      .window = &kEmpresasSectoresPlanoElegirWindow.get(),
      .primary = &EMPRESAS_SEDES,
      .kind = frame::FrameKind::Dialog,
  };
}};

// One created button and the sector it stands for.
struct PlanButton {
  runtime::Long control = 0;
  runtime::Long idSector = 0;
  std::string descripcion;
  std::string codigo;
};

class SectorPlan : public frame::FrameWindowManager {
public:
  explicit SectorPlan(runtime::Long sede) : FrameWindowManager(kFrame), sede_(sede) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign)
      return level;
    if (findSite()) {
      const std::string title = "Plano de " + std::string(runtime::clip(ESE.Descripcion.get()));
      window().setCaption(classlib::AppTranslator().TranslateString(title));
      showPlan();
      addSectorButtons();
    }
    Response = data::RequestCancelled;
    data::GlobalResponse = data::RequestCancelled;
    return level;
  }

  Byte Kill() override {
    sectors_.Kill();
    return FrameWindowManager::Kill();
  }

  Byte TakeAccepted() override {
    if (chooseSector(event().control))
      return classlib::Level::Benign;
    return FrameWindowManager::TakeAccepted();
  }

private:
  bool findSite();
  void showPlan();
  void addSectorButtons();
  void readSectors();
  bool chooseSector(int control);

  runtime::Long sede_;
  frame::MirelFile sectors_;
  std::vector<PlanButton> buttons_;
};

bool SectorPlan::findSite() {
  data::FileManager& sites = data::FileManager::of(EMPRESAS_SEDES);
  sites.clearBuffer();
  ESE.Id_Sede = runtime::toShort(sede_);
  // A site number out of range names no site.
  if (ESE.Id_Sede.get() != sede_)
    return false;
  return sites.tryFetch(ESE.PorId) == data::ErrorCode::NoError;
}

void SectorPlan::showPlan() {
  const std::string& plan = ESE.Plano.get();
  if (plan.empty())
    return;
  // The site's own picture takes the place of the default one, at the plan's
  // size.
  runtime::Control& image = window().control(kImage);
  image.setText({});
  image.setContents(plan);
  image.setAt({.x = image.at().x, .y = image.at().y, .width = kPlanWidth, .height = kPlanHeight});
  window().display();
}

void SectorPlan::addSectorButtons() {
  sectors_.setFile(&data::FileManager::of(EMPRESAS_SEDES_SECTORES));
  if (sectors_.Init() != 0)
    return;
  // The rows pass through the ESS buffer, which belongs to the caller until a
  // sector is clicked: it gets back what it held.
  const std::unique_ptr<data::Record> callers = EMPRESAS_SEDES_SECTORES.create(EMPRESAS_SEDES_SECTORES);
  callers->assign(ESS);
  readSectors();
  ESS.assign(*callers);
}

void SectorPlan::readSectors() {
  // The site goes in bound; the query class shows its own failure.
  if (sectors_.Query("Id_Sede = ? AND ISNULL(Pos_x,0) <> 0 AND ISNULL(Pos_y,0) <> 0",
                     {db::SqlValue::integer(sede_)}) != 0)
    return;
  while (sectors_.Next() == 0) {
    const std::string descripcion(runtime::clip(ESS.Descripcion.get()));
    runtime::Control& button = window().create({.kind = ControlKind::Button,
                                                .use = "?Sector",
                                                .text = descripcion,
                                                .at = {.x = ESS.Pos_X.get(),
                                                       .y = ESS.Pos_Y.get(),
                                                       .width = ESS.Ancho.get(),
                                                       .height = ESS.Alto.get()}});
    window().display(button.number());
    buttons_.push_back({.control = button.number(),
                        .idSector = ESS.Id_Sector.get(),
                        .descripcion = std::string(runtime::clipTo(descripcion, kDescriptionWidth)),
                        .codigo = std::string(runtime::clip(ESS.Codigo.get()))});
  }
}

bool SectorPlan::chooseSector(int control) {
  const PlanButton* chosen = nullptr;
  for (const PlanButton& b : buttons_)
    if (b.control == control)
      chosen = &b;
  if (!chosen)
    return false;
  data::GLO.FILTRO = chosen->codigo;
  data::FileManager& sectors = data::FileManager::of(EMPRESAS_SEDES_SECTORES);
  sectors.clearBuffer();
  ESS.Id_Sector = runtime::toShort(chosen->idSector);
  ESS.Descripcion = chosen->descripcion;
  ESS.Codigo = chosen->codigo;
  // The rest of the row; the fields set above stand if it has gone meanwhile.
  sectors.tryFetch(ESS.PorId);
  data::GlobalResponse = data::RequestCompleted;
  // The window's own answer too, so that the caller finds completed after a
  // click and cancelled after any other way of closing.
  Response = data::RequestCompleted;
  window().post(runtime::EventCode::CloseWindow);
  return true;
}

}  // namespace

void Empresas_Sectores_Plano_Elegir(runtime::Long sede) {
  SectorPlan window(sede);
  frame::runFrameProcedure(window);
}

const runtime::Lazy<runtime::WindowDescription>& sectorPlanWindow() {
  return kEmpresasSectoresPlanoElegirWindow;
}

}  // namespace kantova::company
