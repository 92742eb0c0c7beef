#include "pickers/towns/Tab_Localidades_Ficha.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "frame/window/FrameConnectionSettings.h"
#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/towns/CodeTableForm.h"
#include "pickers/towns/Tab_Provincias_ElegirConPais.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/NumberDraw.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

using runtime::ControlKind;

// 1 prompt, 2 number, 3 prompt, 4 country, 5 country lookup, 6 prompt, 7
// province, 8 province lookup, 9 province name, 10 country name, 11 prompt,
// 12 name, 13 "Aceptar", 14 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kTabLocalidadesFichaWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA005",
          .name = "P112$QUICKWINDOW",
          .caption = "Ficha de Localidades",
          .procedure = "Tab_Localidades:Ficha",
          .mdi = true,
          .at = {.width = 300, .height = 120},
          .statusZones = {-1, 120},
          .controls = {
              {.kind = ControlKind::Prompt, .text = "Localidad :"},
              {.kind = ControlKind::Entry,
               .use = "?LOC:ID_LOCALIDAD",
               .picture = "@n_5",
               .tip = "Nro Localidades",
               .readOnly = true},
              {.kind = ControlKind::Prompt, .text = "País :"},
              {.kind = ControlKind::Entry,
               .use = "?LOC:ID_PAIS",
               .picture = "@s3",
               .tip = "Nro Pais"},
              {.kind = ControlKind::Button, .use = "?CALLLOOKUP", .icon = "Lookup.ico"},
              {.kind = ControlKind::Prompt, .text = "Provincia :"},
              {.kind = ControlKind::Entry,
               .use = "?LOC:ID_PROVINCIA",
               .picture = "@s3",
               .tip = "Nro Provincia"},
              {.kind = ControlKind::Button, .use = "?ELEGIRPROV", .icon = "lookup.ico"},
              {.kind = ControlKind::String, .use = "?PROV:DESCRIPCION", .picture = "@s50"},
              {.kind = ControlKind::String, .use = "?PAI:DESCRIPCION", .picture = "@s50"},
              {.kind = ControlKind::Prompt, .text = "Descripción :"},
              {.kind = ControlKind::Entry,
               .use = "?LOC:DESCRIPCION",
               .picture = "@s80",
               .tip = "Descripcion Localidad"},
              {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .icon = "aceptar.ico"},
              {.kind = ControlKind::Button,
               .use = "?CANCEL",
               .text = "Cancelar",
               .icon = "cancelar.ico"},
          }};
    }};

namespace {

enum Control {
  kNumber = 2,
  kCountry = 4,
  kCountryLookup = 5,
  kProvince = 7,
  kProvinceLookup = 8,
  kName = 12,
  kOk = 13,
  kCancel = 14,
};

constexpr int kCountryPicker = 1;
constexpr const char* kNextNumber = "SELECT MAX(Id_Localidad) FROM Tab_Localidades";
constexpr const char* kNumberFailed = "No se pudo obtener el número de la nueva localidad.";

const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Tab_Localidades:Ficha",
      .window = &kTabLocalidadesFichaWindow.get(),
      .primary = &data::TAB_LOCALIDADES,
      .kind = frame::FrameKind::Form,
      .keyboardNavigation = 1,
      .listArrows = 1,
      .closeControl = kCancel,
      .okControl = kOk,
  };
}};

data::Record& historyCopy() {
  thread_local std::unique_ptr<data::Record> copy =
      data::TAB_LOCALIDADES.create(data::TAB_LOCALIDADES);
  return *copy;
}

const CodeTableFormSettings kSettings{
    .accessRight = 2,
    .insertMessage = "Agregando un Registro",
    .changeMessage = "Cambiando un Registro",
    .statusZone = 2,
    .history = {{kNumber, 1}, {kCountry, 2}, {kProvince, 4}, {kName, 3}},
    .historyCopy = historyCopy,
    .lookupFiles = {&data::TAB_PAISES, &data::TAB_PROVINCIAS},
};

// The number after the highest town number, read on the thread's connection
// (inside its transaction when one runs); nothing when the statement fails.
std::optional<runtime::Long> nextNumber() {
  const std::string highest = data::SQL.FETCH(kNextNumber, 1);
  if (highest.empty() && !data::SQL.errorText().empty()) return std::nullopt;
  runtime::Long number = 0;
  std::from_chars(highest.data(), highest.data() + highest.size(), number);
  return number + 1;
}

class TownForm : public CodeTableForm {
 public:
  TownForm() : CodeTableForm(kFrame, kSettings) { addProcedure(kCountryPicker, Tab_Paises_Elegir); }

  Byte Init() override {
    const Byte level = CodeTableForm::Init();
    if (level == classlib::Level::Benign && Request == data::InsertRecord) showNextNumber();
    return level;
  }

  void Reset(bool force) override {
    if (force) ForcedReset = 1;
    if (acceptAll()) return;
    readNames();
    CodeTableForm::Reset(false);
  }

  Byte TakeAccepted() override {
    switch (event().control) {
      case kCountry:
        return checkCountry();
      case kProvince:
        return checkProvince();
      case kCountryLookup:
        chooseCountry();
        return classlib::Level::Benign;
      case kProvinceLookup:
        chooseProvince();
        return classlib::Level::Benign;
      default:
        return CodeTableForm::TakeAccepted();
    }
  }

  Byte TakeCompleted() override;
  Byte TakeCloseEvent() override {
    if (keepOpen_) {
      keepOpen_ = false;
      return classlib::Level::Notify;
    }
    return CodeTableForm::TakeCloseEvent();
  }

 private:
  void showNextNumber();
  Byte insertTown();
  void readNames();
  Byte checkCountry();
  Byte checkProvince();
  void chooseCountry();
  void chooseProvince();
  bool pickProvince();

  /// Set when a save the window manager took as done was undone at commit:
  /// the close it asked for is refused, and the form stays open.
  bool keepOpen_ = false;
};

void TownForm::showNextNumber() {
  if (const auto number = nextNumber()) {
    data::LOC.Id_Localidad = *number;
    return;
  }
  data::showEngineFailure(kNumberFailed, data::SQL.errorText());
}

// The names beside the codes, read afresh at every refresh. A code without a
// row shows an empty name.
void TownForm::readNames() {
  data::PROV.Id_Pais = data::LOC.Id_Pais.get();
  data::PROV.Id_Provincia = data::LOC.Id_Provincia.get();
  if (data::FileManager::of(data::TAB_PROVINCIAS).tryFetch(data::PROV.PorPais_Id) !=
      data::ErrorCode::NoError)
    data::PROV.Descripcion = "";
  data::PAI.Id_Pais = data::LOC.Id_Pais.get();
  if (data::FileManager::of(data::TAB_PAISES).tryFetch(data::PAI.PorId) != data::ErrorCode::NoError)
    data::PAI.Descripcion = "";
}

runtime::Byte TownForm::checkCountry() {
  return lookUp(
      kCountry, data::LOC.Id_Pais.clipped().empty(),
      [] {
        data::PAI.Id_Pais = data::LOC.Id_Pais.get();
        return data::FileManager::of(data::TAB_PAISES).tryFetch(data::PAI.PorId) ==
               data::ErrorCode::NoError;
      },
      [this] {
        if (Run(kCountryPicker, data::SelectRecord) != data::RequestCompleted) return false;
        data::LOC.Id_Pais = data::PAI.Id_Pais.get();
        return true;
      },
      [] { data::LOC.Id_Pais = std::string(data::PAI.Id_Pais.clipped()); });
}

// A province is looked up by the town's country and code together; one
// missing is chosen among the country's provinces, and the choice sets both.
runtime::Byte TownForm::checkProvince() {
  return lookUp(
      kProvince, data::LOC.Id_Provincia.clipped().empty(),
      [] {
        data::PROV.Id_Pais = data::LOC.Id_Pais.get();
        data::PROV.Id_Provincia = data::LOC.Id_Provincia.get();
        return data::FileManager::of(data::TAB_PROVINCIAS).tryFetch(data::PROV.PorPais_Id) ==
               data::ErrorCode::NoError;
      },
      [this] {
        if (!pickProvince()) return false;
        data::LOC.Id_Pais = data::PROV.Id_Pais.get();
        data::LOC.Id_Provincia = data::PROV.Id_Provincia.get();
        return true;
      },
      [] {
        data::LOC.Id_Pais = std::string(data::PROV.Id_Pais.clipped());
        data::LOC.Id_Provincia = std::string(data::PROV.Id_Provincia.clipped());
      });
}

bool TownForm::pickProvince() {
  data::GlobalRequest = data::SelectRecord;
  Tab_Provincias_ElegirConPais(data::LOC.Id_Pais.get());
  return data::GlobalResponse == data::RequestCompleted;
}

void TownForm::chooseCountry() {
  Update();
  data::PAI.Id_Pais = data::LOC.Id_Pais.get();
  if (Run(kCountryPicker, data::SelectRecord) == data::RequestCompleted)
    data::LOC.Id_Pais = data::PAI.Id_Pais.get();
  Reset(true);
}

// The province picker lists only the provinces of the town's country, so the
// choice changes only the province code.
void TownForm::chooseProvince() {
  Update();
  if (!pickProvince()) return;
  data::LOC.Id_Provincia = data::PROV.Id_Provincia.get();
  Reset(true);
}

runtime::Byte TownForm::TakeCompleted() {
  if (Request != data::InsertRecord || acceptAll()) return CodeTableForm::TakeCompleted();
  return insertTown();
}

// A new town takes its number inside the transaction that inserts it, so
// that two forms opened together save two towns: the number shown at
// opening may have been taken meanwhile. Lookups that open a picker run
// first, outside the transaction; the window manager's own save then runs
// as a nested level of this transaction.
runtime::Byte TownForm::insertTown() {
  Update();
  for (int entry : {kCountry, kProvince}) {
    const Byte level = entry == kCountry ? checkCountry() : checkProvince();
    if (level != classlib::Level::Benign) return level;
  }
  frame::FrameConnectionSettings::sendLockTimeout();
  frame::FrameConnectionSettings::sendIsolationLevel();
  if (data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get());
    return classlib::Level::Notify;
  }
  // Forms saving at the same moment, here or in other processes, read the
  // same highest number: the draw waits for the others and draws again
  // rather than fail the user's save on a duplicate key.
  const data::NumberDraw::Result drawn =
      data::NumberDraw::next(kNextNumber, "Tab_Localidades", "Id_Localidad");
  if (!drawn.number) {
    data::TRANS_CERRAR(1);
    runtime::message(std::string(kNumberFailed) + "|" + drawn.error, "Error",
                     runtime::MessageIcon::Error);
    return classlib::Level::Notify;
  }
  data::LOC.Id_Localidad = *drawn.number;
  window().display(kNumber);
  const Byte level = CodeTableForm::TakeCompleted();
  // A refused save has rolled the whole transaction back and said why.
  if (data::transactionDepth() == 0) return level;
  if (Response != data::RequestCompleted) {
    data::TRANS_CERRAR(1);
    return level;
  }
  if (data::TRANS_CERRAR() == 0) return level;
  Response = 0;
  keepOpen_ = true;
  data::showEngineFailure("No se pudo guardar el registro.", data::GLO.TRANSERROR.get());
  return classlib::Level::Notify;
}

}  // namespace

void Tab_Localidades_Ficha() {
  TownForm window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::pickers
