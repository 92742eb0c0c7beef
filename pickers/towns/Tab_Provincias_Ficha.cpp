/*
 * Edits one province in a form and checks its country and transport-permit codes against their own
 * tables. Accepting a code entry runs a check that may open a picker, while the button beside it
 * opens the picker directly. Both ways work through the shared PROV, PAI and AACPROV record
 * buffers: a picker leaves its choice in PAI or AACPROV, and the form copies the code into PROV.
 * Each refresh then reads the two names again from the codes in PROV. Other events go to the base
 * form.
 */
#include "pickers/towns/Tab_Provincias_Ficha.h"

#include <memory>

#include "company/Provincias_COT_ARBA_Elegir.h"
#include "dictionary/company/ArArbaCotTabProvinciasRecord.h"
#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/towns/CodeTableForm.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

using runtime::ControlKind;

// 1 prompt, 2 code, 3 prompt, 4 name, 5 prompt, 6 country, 7 country lookup,
// 8 country name, 9 prompt, 10 rate 1, 11 "%", 12 prompt, 13 tax code, 14
// prompt, 15 rate 2, 16 "%", 17 prompt, 18 coefficient, 19 "Aceptar", 20
// "Cancelar", 21 prompt, 22 transport-permit code, 23 its lookup, 24 its name.
const runtime::Lazy<runtime::WindowDescription> kTabProvinciasFichaWindow{
    []() -> runtime::WindowDescription {
      // Prompts and "%" strings take a number too, so the entries are not numbered consecutively.
      // The permit controls are written after the two buttons and therefore hold 21 to 24; moving
      // them up beside the other entries would renumber the buttons.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA005",
          .name = "P63$QUICKWINDOW",
          .caption = "Ficha de Provincias",
          .procedure = "Tab_Provincias:Ficha",
          .mdi = true,
          .at = {.width = 320, .height = 170},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::Prompt, .text = "Código:"},
              {.kind = ControlKind::Entry,
               .use = "?PROV:ID_PROVINCIA",
               .picture = "@s3",
               .tip = "Nro Provincia"},
              {.kind = ControlKind::Prompt, .text = "Descripción:"},
              {.kind = ControlKind::Entry,
               .use = "?PROV:DESCRIPCION",
               .picture = "@s50",
               .tip = "Descripcion Provincia"},
              {.kind = ControlKind::Prompt, .text = "Pais:"},
              {.kind = ControlKind::Entry,
               .use = "?PROV:ID_PAIS",
               .picture = "@s3",
               .tip = "Nro Pais"},
              {.kind = ControlKind::Button, .use = "?CALLLOOKUP", .icon = "Lookup.ico"},
              {.kind = ControlKind::String, .use = "?PAI:DESCRIPCION", .picture = "@s50"},
              {.kind = ControlKind::Prompt, .text = "Alicuota 1:"},
              {.kind = ControlKind::Entry, .use = "?PROV:PORC_IB", .picture = "@n-7.2"},
              {.kind = ControlKind::String, .text = "%"},
              {.kind = ControlKind::Prompt, .text = "Código Tributario:"},
              {.kind = ControlKind::Entry, .use = "?PROV:ID_TRIBUTARIO", .picture = "@s5"},
              {.kind = ControlKind::Prompt, .text = "Alicuota 2:"},
              {.kind = ControlKind::Entry, .use = "?PROV:PORC_IB2", .picture = "@n-7.2"},
              {.kind = ControlKind::String, .text = "%"},
              {.kind = ControlKind::Prompt, .text = "Coeficiente Convenio Multilateral:"},
              {.kind = ControlKind::Entry, .use = "?PROV:ALICUOTA_CM", .picture = "@n-10.5"},
              {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .icon = "aceptar.ico"},
              {.kind = ControlKind::Button,
               .use = "?CANCEL",
               .text = "Cancelar",
               .icon = "cancelar.ico"},
              {.kind = ControlKind::Prompt, .text = "Cod. COT ARBA:"},
              {.kind = ControlKind::Entry, .use = "?PROV:ID_AR_ARBA_COT_TPROV", .picture = "@s2"},
              {.kind = ControlKind::Button, .use = "?CALLLOOKUP:COTARBA", .icon = "lookup.ico"},
              {.kind = ControlKind::String, .use = "?AACPROV:DESCRIPCION", .picture = "@s100"},
          }};
    }};

namespace {

// These values are positions in the control list above, not free choices. For example, rate 1 is
// 10, its "%" is 11 and the next prompt 12, so the tax code is 13.
enum ProvinceFormControl {
  kProvinceFormCode = 2,
  kProvinceFormName = 4,
  kProvinceFormCountry = 6,
  kProvinceFormCountryLookup = 7,
  kProvinceFormRate1 = 10,
  kProvinceFormTaxCode = 13,
  kProvinceFormRate2 = 15,
  kProvinceFormCoefficient = 18,
  kProvinceFormOk = 19,
  kProvinceFormCancel = 20,
  kProvinceFormPermit = 22,
  kProvinceFormPermitLookup = 23,
};

// The lookup pickers, by the numbers the form's Run knows them by.
constexpr int kTabProvinciasFichaCountryPicker = 1;
constexpr int kPermitPicker = 2;

const runtime::Lazy<frame::FrameDescription> kTabProvinciasFichaFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "Tab_Provincias:Ficha",
          .window = &kTabProvinciasFichaWindow.get(),
          .primary = &data::TAB_PROVINCIAS,
          .kind = frame::FrameKind::Form,
          .keyboardNavigation = 1,
          .listArrows = 1,
          .closeControl = kProvinceFormCancel,
          .okControl = kProvinceFormOk,
      };
    }};

data::Record& provinceHistoryCopy() {
  // One copy exists per thread, made on the first call there and kept until the thread ends.
  // Province forms opened on the same thread therefore share it, and the returned reference stays
  // valid after a form closes.
  thread_local std::unique_ptr<data::Record> copy =
      data::TAB_PROVINCIAS.create(data::TAB_PROVINCIAS);
  return *copy;
}

// The second number of each history pair does not follow the screen order: the tax code stands
// before rate 2 in the window but has 7 against 5. Status zone 1 is the only zone this window
// declares. The permit table is not among the lookup files because openFiles and closeFiles below
// handle it.
const CodeTableFormSettings kTabProvinciasFichaSettings{
    .accessRight = 6,
    .insertMessage = "Agregando Tab_Provincias",
    .changeMessage = "Cambiando Tab_Provincias",
    .statusZone = 1,
    .history = {{kProvinceFormCode, 1},
                {kProvinceFormName, 2},
                {kProvinceFormCountry, 3},
                {kProvinceFormRate1, 4},
                {kProvinceFormTaxCode, 7},
                {kProvinceFormRate2, 5},
                {kProvinceFormCoefficient, 6},
                {kProvinceFormPermit, 8}},
    .historyCopy = provinceHistoryCopy,
    .lookupFiles = {&data::TAB_PAISES},
};

// More than a test: it overwrites the country code in PAI and, when the row is found, leaves the
// whole country there, including the name that the form shows.
bool countryExists() {
  data::PAI.Id_Pais = data::PROV.Id_Pais.get();
  return data::FileManager::of(data::TAB_PAISES).tryFetch(data::PAI.PorId) ==
         data::ErrorCode::NoError;
}

// Works like countryExists on the permit table, replacing what AACPROV held before.
bool permitProvinceExists() {
  company::AACPROV.Id_AR_ARBA_COT_TProv = data::PROV.Id_AR_ARBA_COT_TProv.get();
  return data::FileManager::of(company::AR_ARBA_COT_TAB_PROVINCIAS)
             .tryFetch(company::AACPROV.PorId) == data::ErrorCode::NoError;
}

class ProvinceForm : public CodeTableForm {
 public:
  // Both pickers must be registered before Run is called with their numbers. These numbers are
  // separate from the control numbers, so picker 2 has nothing to do with control 2, the code
  // entry.
  ProvinceForm() : CodeTableForm(kTabProvinciasFichaFrame, kTabProvinciasFichaSettings) {
    addProcedure(kTabProvinciasFichaCountryPicker, Tab_Paises_Elegir);
    addProcedure(kPermitPicker, company::Provincias_COT_ARBA_Elegir);
  }

  void Reset(bool force) override {
    // The request is stored before the early return, so a forced reset that arrives during an
    // accept-all pass is not lost. The base class can then be called with false, as the flag
    // already carries the force.
    if (force) ForcedReset = 1;
    if (acceptAll()) return;
    // The names are read before the base class refreshes, so that it works with names that match
    // the current codes.
    readNames();
    CodeTableForm::Reset(false);
  }

  // The two checks pass their level on, so a refused code can be reported to the caller. The
  // lookup buttons answer Benign even when the picker was cancelled, since giving up a choice is
  // not an error.
  Byte TakeAccepted() override {
    switch (event().control) {
      case kProvinceFormCountry:
        return checkCountry();
      case kProvinceFormPermit:
        return checkPermitProvince();
      case kProvinceFormCountryLookup:
        chooseCountry();
        return classlib::Level::Benign;
      case kProvinceFormPermitLookup:
        choosePermitProvince();
        return classlib::Level::Benign;
      default:
        return CodeTableForm::TakeAccepted();
    }
  }

 protected:
  // The transport-permit provinces are read beside the province itself.
  Byte openFiles() override {
    // If the base class can't open its files, its level is returned as it is and the permit table
    // is never touched.
    if (Byte level = CodeTableForm::openFiles(); level != classlib::Level::Benign) return level;
    data::RelationManager& permits = data::RelationManager::of(company::AR_ARBA_COT_TAB_PROVINCIAS);
    permits.setOpenRelated();
    if (permits.open() == data::ErrorCode::NoError) return classlib::Level::Benign;
    // The base files are already open at this point and have to be closed again. The base version
    // is called by name because the override would also close the permit table, which failed to
    // open.
    CodeTableForm::closeFiles();
    return classlib::Level::Fatal;
  }
  void closeFiles() override {
    // Closing runs in the reverse order of opening: the permit table first, then the base files.
    data::RelationManager::of(company::AR_ARBA_COT_TAB_PROVINCIAS).close();
    CodeTableForm::closeFiles();
  }

 private:
  // The names beside the codes; a code without a row shows an empty name.
  static void readNames() {
    // When the row exists nothing is left to do, as the test itself has filled in the name.
    // Otherwise the name is blanked, so that one from an earlier lookup can't stand beside a code
    // it doesn't belong to.
    if (!countryExists()) data::PAI.Descripcion = "";
    if (!permitProvinceExists()) company::AACPROV.Descripcion = "";
  }

  // Gives lookUp the pieces it needs: whether the code is empty, how to find it, how to let the
  // user choose one, and how to take over the code of the row. The last step copies the code
  // without trailing blanks, so "AR " becomes "AR".
  Byte checkCountry() {
    return lookUp(
        kProvinceFormCountry, data::PROV.Id_Pais.clipped().empty(), countryExists,
        [this] {
          // A cancelled picker returns before the copy, which leaves the province's own country
          // code as it was.
          if (Run(kTabProvinciasFichaCountryPicker, data::SelectRecord) != data::RequestCompleted)
            return false;
          data::PROV.Id_Pais = data::PAI.Id_Pais.get();
          return true;
        },
        [] { data::PROV.Id_Pais = std::string(data::PAI.Id_Pais.clipped()); });
  }

  // Follows the same steps as checkCountry, with AACPROV in the place of PAI.
  Byte checkPermitProvince() {
    return lookUp(
        kProvinceFormPermit, data::PROV.Id_AR_ARBA_COT_TProv.clipped().empty(),
        permitProvinceExists,
        [this] {
          if (Run(kPermitPicker, data::SelectRecord) != data::RequestCompleted) return false;
          data::PROV.Id_AR_ARBA_COT_TProv = company::AACPROV.Id_AR_ARBA_COT_TProv.get();
          return true;
        },
        [] {
          data::PROV.Id_AR_ARBA_COT_TProv =
              std::string(company::AACPROV.Id_AR_ARBA_COT_TProv.clipped());
        },
        true);
  }

  void chooseCountry() {
    Update();
    // The picker shares the PAI buffer with this form, so it starts with the country now in the
    // province rather than one left by an earlier lookup.
    data::PAI.Id_Pais = data::PROV.Id_Pais.get();
    if (Run(kTabProvinciasFichaCountryPicker, data::SelectRecord) == data::RequestCompleted)
      data::PROV.Id_Pais = data::PAI.Id_Pais.get();
    // Runs after a cancelled picker too, because PAI may by then hold another country. If the
    // province has "AR" and the user leaves the picker on "BR", PROV keeps "AR" and the reset
    // reads the name for "AR" again.
    Reset(true);
  }

  void choosePermitProvince() {
    Update();
    company::AACPROV.Id_AR_ARBA_COT_TProv = data::PROV.Id_AR_ARBA_COT_TProv.get();
    if (Run(kPermitPicker, data::SelectRecord) == data::RequestCompleted)
      data::PROV.Id_AR_ARBA_COT_TProv = company::AACPROV.Id_AR_ARBA_COT_TProv.get();
    // As with the country, the reset brings AACPROV back in line with the code in PROV whether or
    // not a choice was made.
    Reset(true);
  }
};

}  // namespace

// Takes no arguments, so a picker can name it as its editing form; the province passes between the
// two in the PROV buffer.
void Tab_Provincias_Ficha() {
  ProvinceForm window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::pickers
