/*
 * Prints one contract through a dialog where the user can ask for the photo and leave out amounts
 * or the address, and also supplies a made-up contract for the report customisation. The report
 * class fills in the steps its base FixedReport leaves open: reading, binding and storing the
 * options, then turning the contract into page models. The contract id comes from the shared
 * contract buffer when the report object is built, so the caller must have the wanted contract
 * there beforehand. When the photo is asked for, it is resolved to a file path first, because the
 * pages are given a path and not picture bytes.
 */
#include "contracts/client/Contrato_Rpt.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "contracts/client/ContractPrintout.h"
#include "contracts/client/DefaultLogo.h"
#include "contracts/client/FixedReport.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameDescription.h"
#include "platform/classlib/image/ImageControl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "reports/export/ExportFileName.h"

namespace kantova::contracts {

namespace {

using runtime::ControlKind;

constexpr const char* kContratoRptProcedure = "Contrato:Rpt";

// The use names are the link between window and code: bindOptions finds the three option checks by
// these exact strings, so a rename here needs the same rename there.
const runtime::Lazy<runtime::WindowDescription> kContratoRptWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA004",
          .name = "P150$PROGRESSWINDOW",
          .caption = "Impresión del Contrato",
          .procedure = kContratoRptProcedure,
          .at = {.width = 250, .height = 180},
          .controls = {
              {.kind = ControlKind::Check,
               .use = "?Loc:IncluirFoto",
               .text = "Incluir Foto",
               .at = {4, 4, 120, 10}},
              {.kind = ControlKind::Check,
               .use = "?Loc:NoIncluirImportes",
               .text = "No Incluir Importes:",
               .at = {4, 16, 120, 10}},
              {.kind = ControlKind::Check,
               .use = "?Loc:Flag_NoIncluirDomicilio",
               .text = "No Incluir Domicilio",
               .at = {4, 28, 120, 10}},
              {.kind = ControlKind::Button,
               .use = "?Impresora",
               .text = "&Impresora",
               .at = {4, 42, 50, 14}},
              {.kind = ControlKind::Entry,
               .use = "?Loc:Impresora",
               .picture = "@s255",
               .at = {58, 43, 188, 12},
               .readOnly = true},
              {.kind = ControlKind::Check,
               .use = "?Loc:UsarSiempreMismaImpresora",
               .text = "Usar siempre esta impresora para este reporte",
               .at = {4, 60, 200, 10}},
              {.kind = ControlKind::Check,
               .use = "?Loc:MostrarVistaPrevia",
               .text = "Mostrar Presentación Preliminar",
               .at = {4, 72, 200, 10}},
              {.kind = ControlKind::Prompt,
               .use = "?CantidadCopias",
               .text = "Cantidad de Copias:",
               .at = {4, 86, 70, 10}},
              {.kind = ControlKind::Spin,
               .use = "?Loc:CantidadCopias",
               .picture = "@n3",
               .at = {76, 85, 30, 12},
               .rangeLow = 1,
               .rangeHigh = 255},
              {.kind = ControlKind::Progress,
               .use = "?Progress:Thermometer",
               .at = {4, 104, 242, 8},
               .rangeLow = 0,
               .rangeHigh = 100},
              {.kind = ControlKind::String, .use = "?Progress:UserString", .at = {4, 116, 242, 10}},
              {.kind = ControlKind::String, .use = "?Progress:PctText", .at = {4, 128, 242, 10}},
              {.kind = ControlKind::Button,
               .use = "?Pause",
               .text = "&Comenzar",
               .at = {130, 160, 56, 14}},
              {.kind = ControlKind::Button,
               .use = "?Progress:Cancel",
               .text = "Cancelar",
               .at = {190, 160, 56, 14}},
          }};
    }};

// Keeps a pointer to the window description, not a copy. That holds because kContratoRptWindow is
// a constant of this file and stays in place while frames refer to it.
const runtime::Lazy<frame::FrameDescription> kContratoRptFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = kContratoRptProcedure,
      .window = &kContratoRptWindow.get(),
      .kind = frame::FrameKind::Dialog,
      .report = true,
  };
}};

// A contract that prints every band once, for the report customisation.
ContractPrint samplePrint() {
  ContractPrint print;
  print.logo = defaultReportLogo();
  print.photo = "Foto";
  print.birthDate = 1;
  print.payment = ContractPrint::Payment{.contracts = true};
  print.extras = {{.label = "Dato", .kind = "STRING", .value = "Valor"}};
  print.observation = "Observación";
  print.invoiceObservation = "Observación";
  // One line with ofType set and one without, so the sample holds both kinds of product line.
  print.lines = {{.ofType = true, .product = "P"}, {.product = "P"}};
  print.room = std::pair<runtime::Long, std::string>{1, "Sala"};
  print.slots = {{.day = 1}};
  print.typeText = "Texto";
  return print;
}

class ContractPrintoutReport : public FixedReport {
public:
  // The id is copied into contract_ here, once. Whatever later moves the contract buffer while the
  // dialog is open does not change which contract is printed.
  ContractPrintoutReport()
      : FixedReport(kContratoRptFrame, {.procedure = kContratoRptProcedure,
                             .captions = {.start = "&Comenzar", .pause = "&Pausa", .resume = "&Continuar"},
                             .fileBase = "Contrato",
                             .title = "Impresión del Contrato"}),
        contract_(dictionary::CONT.Id_Contrato.get()) {}

protected:
  // Only two of the three options are read, under the same names storeOptions writes. noAddress_
  // is in neither method, so it keeps the 0 of its initialiser for each new report object.
  void readOptions() override {
    photo_ = storedFlag("Loc:IncluirFoto") ? 1 : 0;
    noAmounts_ = storedFlag("Loc:NoIncluirImportes") ? 1 : 0;
  }
  void bindOptions(runtime::Window& window) override {
    runtime::bindControl(window, "?Loc:IncluirFoto", runtime::bindNumber(photo_));
    runtime::bindControl(window, "?Loc:NoIncluirImportes", runtime::bindNumber(noAmounts_));
    runtime::bindControl(window, "?Loc:Flag_NoIncluirDomicilio", runtime::bindNumber(noAddress_));
  }
  void storeOptions() override {
    storeFlag("Loc:IncluirFoto", photo_);
    storeFlag("Loc:NoIncluirImportes", noAmounts_);
  }
  // An unreadable contract ends the step with no pages. The photo is resolved after the contract
  // is read, since readPhoto needs the client id and the file name that reading puts into print.
  std::vector<classlib::PageModel> recordStep() override {
    ContractPrint print;
    if (!readContractPrint(contract_, print)) return {};
    // readPhoto sees print.photo as the file name and its result then replaces it: the path of a
    // written file, the same name, or an empty string when there is nothing to show. It also sets
    // photoStored through the reference.
    if (photo_ != 0) print.photo = readPhoto(print.client, print.photo, print.photoStored);
    return contractPrintoutPages(print, {.noAmounts = noAmounts_ != 0, .noAddress = noAddress_ != 0,
                                         .photo = photo_ != 0});
  }

  // Works from samplePrint alone: contract_ and the user's ticks play no part, and the photo is
  // switched on so that its place shows too.
  std::vector<classlib::PageModel> samplePages() const override {
    return contractPrintoutPages(samplePrint(), {.photo = true});
  }

private:
  std::string readPhoto(runtime::Long client, const std::string& file, bool& stored);

  runtime::Long contract_;
  long long photo_ = 0;
  long long noAmounts_ = 0;
  long long noAddress_ = 0;
};

// The client's stored photo when the site keeps photos in the database (its
// empty rows deleted first), else the file its record names, when it exists.
std::string ContractPrintoutReport::readPhoto(runtime::Long client, const std::string& file, bool& stored) {
  // Cleared first, so that each way out that falls back on the named file reports the photo as not
  // stored. It turns true only once a file has been written from the database bytes.
  stored = false;
  frame::Dbg_Log("LeerFoto: Ingreso");
  frame::Dbg_Log("LeerFoto: ThisWindow.Request <> InsertRecord");
  // With this parameter at 0 the whole database part is skipped, the deletion included, and only
  // the file name from the record counts.
  if (frame::XPARAM.Get("Cli_Fotos_Base").toLong() != 0) {
    frame::Dbg_Log("LeerFoto: Cli_Fotos_Base <> 0");
    data::SQL.EXEC("DELETE FROM Clientes_Fotos WHERE Id_Cliente = ? AND Foto IS NULL", {data::BoundValue(client)});
    data::FileManager& photos = data::FileManager::of(clients::CLIENTES_FOTOS);
    if (photos.open() == data::ErrorCode::NoError) {
      // The buffer is emptied before the two key fields are set, so nothing from an earlier row is
      // left beside them when the fetch runs.
      photos.clearBuffer();
      clients::CLIFOT.Id_Cliente = client;
      clients::CLIFOT.Nro = 1;  // a client's one photo, the row the photo window keeps
      // The deletion above removes rows whose photo is NULL, but a row with an empty string
      // survives it. The second test makes such a row count as not found.
      const bool found = photos.tryFetch(clients::CLIFOT.PORID) == data::ErrorCode::NoError &&
                         !clients::CLIFOT.Foto.get().empty();
      // Copied into a local string before the file is closed, so the writing below does not depend
      // on the record buffer.
      const std::string bytes = found ? clients::CLIFOT.Foto.get() : std::string();
      photos.close();
      if (found) {
        // For client 123 the name asked for is .\Foto_123.png; the path that resolveExportFileName
        // answers is the one written and returned.
        const std::string written =
            reports::resolveExportFileName(".\\Foto_" + std::to_string(client) + ".png");
        // The file is named a PNG picture, so a stored JPEG or bitmap is
        // written out as one; bytes that are no picture go out as they are.
        classlib::ImageControl picture;
        bool out = picture.LoadBytes(bytes) && picture.SaveFile(written, classlib::ImageControl::kPng);
        if (!out) {
          // Opening with trunc discards anything a failed SaveFile may have left under the same
          // name, so the raw bytes do not mix with a partial picture.
          std::ofstream raw(written, std::ios::binary | std::ios::trunc);
          raw << bytes;
          out = static_cast<bool>(raw);
        }
        // If neither way of writing worked, control falls through to the file named in the
        // client's record instead of giving up on the photo.
        if (out) {
          stored = true;
          frame::Dbg_Log("Salio Leer Foto");
          return written;
        }
      }
    }
  }
  // The overload taking an error_code does not throw for a malformed or unreachable path; it
  // answers false, and the contract is printed without a photo.
  std::error_code error;
  const bool exists = !file.empty() && std::filesystem::exists(file, error);
  frame::Dbg_Log("Salio Leer Foto");
  return exists ? file : std::string();
}

}  // namespace

// The report lives on the stack for the whole run, so the fields bound to the window's controls
// stay valid until the dialog is done.
void Contrato_Rpt() {
  ContractPrintoutReport report;
  frame::runFrameProcedure(report);
}

const runtime::WindowDescription& contractPrintoutWindow() { return kContratoRptWindow; }

}  // namespace kantova::contracts
