/*
 * Appends the items of one or more vouchers to a semicolon-separated text file from a small
 * dialog. The columns are registered once, when the window opens, as sources over the record
 * buffers and `descrip_`, so an export fills those first and then adds one line per item row. A
 * voucher given at opening goes through the same accepted event as a press of the button. The file
 * stays with `csv_` across exports, and `finish` has to run after the frame procedure returns to
 * close it.
 */
#include "vouchers/operations/Cbte_Exportar.h"

#include <string>

#include "dictionary/company/EmpresasSucRecord.h"
#include "dictionary/vouchers/CajasMovRecord.h"
#include "dictionary/vouchers/CbtesItemsRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/ProveedoresCtaCteRecord.h"
#include "dictionary/vouchers/TransaccionesRecord.h"
#include "frame/services/MirelFile.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/AsciiFile.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "reports/export/AsciiExportClass.h"
#include "vouchers/operations/VoucherOperationWindow.h"

namespace kantova::vouchers {

namespace {

using company::SUC;
using dictionary::CBT;
using dictionary::CBTI;
using dictionary::CBTT;
using reports::AsciiExportClass;
using runtime::ControlKind;

constexpr std::string_view kFileName = ".\\Cbte.csv";
// `descrip_` is cut to this width before the Descrip column reads it, so a description of 73
// characters goes out as 50.
constexpr std::size_t kCbteExportarDescripWidth = 50;

const runtime::Lazy<runtime::WindowDescription> kCbteExportarWindow{
    []() -> runtime::WindowDescription {
      return [] {
        runtime::WindowDescription w{
            .resourceKey = "KANTOVA$KANTOVA017",
            .name = "P109$WINDOW",
            .caption = "Exportar Comprobante",
            .procedure = "Cbte:Exportar",
            .mdi = true,
            .at = {.x = 0, .y = 0, .width = 320, .height = 240},
        };
        // The last control voucherControls returns must be the one whose children include the
        // entry number, since the loop below looks in controls.back(). That loop also has to come
        // before the push_back calls, which change what back() names.
        w.controls = voucherControls(
            {.numberUse = "?CBT:COMPROBANTE_NRO", .numberTip = "Numero de Comprobante"});
        // Only this window tells what the entry number is.
        for (runtime::ControlDescription& field : w.controls.back().children)
          if (field.use == "?CBT:ID_ASIENTO") field.tip = "Código Asiento:";
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Exportar",
                              .text = "Exportar",
                              .icon = "Aceptar.ico"});
        // Only the first and the last closing control are taken, with the check box placed between
        // them. If closingControls returned more than two, the middle ones would be missing here.
        std::vector<runtime::ControlDescription> closing = closingControls();
        w.controls.push_back(std::move(closing.front()));
        w.controls.push_back(
            {.kind = ControlKind::Check, .use = "?LOC:CONIMPORTES", .text = "Exportar Importes"});
        w.controls.push_back(std::move(closing.back()));
        return w;
      }();
    }};

const runtime::Lazy<frame::FrameDescription> kCbteExportarFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbte:Exportar",
      .window = &kCbteExportarWindow.get(),
      .primary = &dictionary::CBTES,
      .kind = frame::FrameKind::Dialog,
      .openRelated = true,
  };
}};

// One column of the file: its heading, what it reads and its kind.
struct Column {
  const char* heading;
  // A source and not a value: it is registered once per window, yet each line must show the
  // voucher and item then in the buffers, so it is read when a line is added.
  AsciiExportClass::ValueSource value;
  // In the list startFile builds, 'N' goes with figures, 'D' with dates and 'T' with text; the
  // product code counts as text.
  char kind;
};

class VoucherExport : public VoucherOperationWindow {
 public:
  explicit VoucherExport(std::string_view argument)
      : VoucherOperationWindow(kCbteExportarFrame, argument,
                               {&dictionary::CAJAS_MOV, &dictionary::CBTES_TIPOS, &dictionary::CLIENTES_CTACTE,
                                &dictionary::PROVEEDORES_CTACTE, &dictionary::TRANSACCIONES,
                                &dictionary::CBTES_ITEMS, &company::EMPRESAS_SUC}) {}

  /// Closes the file and, once a voucher was named, offers to open it.
  void finish();

 protected:
  void windowOpened() override;
  void openedWithVoucher() override;
  bool takeOperationAccepted(int control) override;

 private:
  void startFile();
  void exportVoucher();
  void readBranch();
  bool writeItems(runtime::Long idTrans);

  AsciiExportClass csv_;
  int conImportes_ = 0;
};

void VoucherExport::windowOpened() {
  runtime::bindControl(window(), "?LOC:CONIMPORTES", runtime::bindNumber(conImportes_));
  conImportes_ = 0;
  startFile();
}

void VoucherExport::startFile() {
  // The writer resolves the name, asks while an old file cannot be deleted
  // and tells a file it cannot open; exporting then refuses (below).
  // This window asks both of the writer's questions with icons of its own.
  csv_.SetQuestionIcons(runtime::MessageIcon::Information, runtime::MessageIcon::Exclamation);
  csv_.Init(kFileName, ";", "", "\"", "", 1, 1);
  const std::vector<Column> columns{
      {"Transaccion", AsciiExportClass::of(CBT.Id_Trans), 'N'},
      {"Fecha", AsciiExportClass::of(CBT.Fecha_D), 'D'},
      {"Descrip", AsciiExportClass::of(descrip_), 'T'},
      {"Tipo", AsciiExportClass::of(CBTT.Id_Tipo_Cbte), 'T'},
      {"Letra", AsciiExportClass::of(CBTT.Letra), 'T'},
      {"Pto.Venta", AsciiExportClass::of(SUC.Sucursal_Nro), 'N'},
      {"Nro.", AsciiExportClass::of(CBT.Comprobante_Nro), 'N'},
      {"Cliente", AsciiExportClass::of(CBT.Id_Cliente), 'N'},
      {"Destinatario", AsciiExportClass::of(CBT.Destinatario), 'T'},
      {"Item", AsciiExportClass::of(CBTI.Item), 'N'},
      {"Cod. Producto", AsciiExportClass::of(CBTI.Id_Producto), 'T'},
      {"Producto", AsciiExportClass::of(CBTI.Descripcion_Producto), 'T'},
      {"Cantidad", AsciiExportClass::of(CBTI.Cantidad), 'N'},
      {"Despacho", AsciiExportClass::of(CBTI.Despacho), 'T'},
      {"Serie", AsciiExportClass::of(CBTI.Serie), 'T'},
      {"Lote", AsciiExportClass::of(CBTI.Lote), 'T'},
      {"Vencimiento", AsciiExportClass::of(CBTI.Fecha_Venc_D), 'D'},
      {"Precio Gravado", AsciiExportClass::of(CBTI.Precio_Grav), 'N'},
      {"Porc. Iva", AsciiExportClass::of(CBTI.Porc_Iva), 'N'},
      {"Importe Iva", AsciiExportClass::of(CBTI.Imp_Iva), 'N'},
      {"Importe Gravado", AsciiExportClass::of(CBTI.Imp_Gravado), 'N'},
      {"Importe Exento", AsciiExportClass::of(CBTI.Imp_Exento), 'N'},
      {"Bonificacion", AsciiExportClass::of(CBTI.Bonif), 'N'},
      {"Importe Final", AsciiExportClass::of(CBTI.Imp_Final), 'N'},
  };
  // The order of the vector is the order of the columns in the file, and each heading travels with
  // its source, so a column is moved or added in one place.
  for (const Column& column : columns)
    csv_.AddField(column.value, column.heading, 0, column.kind, 'L');
}

void VoucherExport::openedWithVoucher() {
  // Exporting waits for the window to run, as a press of the button would.
  window().post(runtime::EventCode::Accepted, number("?Exportar"));
}

bool VoucherExport::takeOperationAccepted(int control) {
  if (control != number("?Exportar"))
    return false;
  exportVoucher();
  return true;
}

void VoucherExport::readBranch() {
  // The point of sale is the voucher's own branch; a branch that is missing
  // leaves the column at 0 rather than the number of another voucher's.
  data::FileManager& branches = data::FileManager::of(company::EMPRESAS_SUC);
  branches.clearBuffer();
  // Set after the clear, which would otherwise wipe the key that tryFetch looks up. A failed fetch
  // is not reported, and the export goes on.
  SUC.Id_Sucursal = CBT.Id_Sucursal.get();
  if (branches.tryFetch(SUC.PorId) != data::ErrorCode::NoError)
    branches.clearBuffer();
}

// Returns true when every item row was added, and also when the voucher has no items, because the
// first Next then gives 33 while `written` is still true.
bool VoucherExport::writeItems(runtime::Long idTrans) {
  frame::MirelFile items;
  items.setFile(&data::FileManager::of(dictionary::CBTES_ITEMS));
  if (items.Init() != 0)
    return false;
  bool written = items.Query("Id_Trans = ? ORDER BY Item", {db::SqlValue::integer(idTrans)}) == 0;
  // For three items Next gives 0, 0, 0 and then 33: three lines are added and the loop ends with
  // `written` true. Another nonzero value, or an AddLine that fails, makes `written` false and
  // stops the loop; lines added before that are not taken back here.
  while (written) {
    const int next = items.Next();
    if (next == 33)
      break;
    written = next == 0 && csv_.AddLine() == 0;
  }
  // Reached after a failed Query too, so the reader is released on each path that got past Init.
  items.Kill();
  return written;
}

void VoucherExport::exportVoucher() {
  // Taken before this export does anything, to tell a failure left by opening the file or by an
  // earlier export from one that arises while writing now. Only the former gets the dialog below
  // and keeps writeItems from running.
  const bool failedBefore = csv_.failed();
  window().update();
  // After a failed reading the buffers hold nothing of the typed voucher:
  // its items would go out under another voucher's figures, or none.
  if (!voucherOnScreen()) {
    refuse("No hay un comprobante leído para exportar. Ingrese la transacción y acéptela.");
    window().display();
    return;
  }
  const runtime::Long idTrans = idTrans_;
  // The description and the branch must be in place before writeItems, since its lines read them
  // through the registered columns.
  descrip_ = std::string(runtime::clipTo(data::CBTES_DESCRIP(), kCbteExportarDescripWidth));
  readBranch();
  if (failedBefore) {
    failure("No se pudo escribir en el archivo de exportación.|" + csv_.fileName());
  }
  if (failedBefore || !writeItems(idTrans)) {
    msg_ = "Transacción " + std::to_string(idTrans) + ": la exportación falló.";
    window().display();
    return;
  }
  // Reached only after a full write: the failing paths above return without setting Response or
  // calling finishAction.
  Response = data::RequestCompleted;
  msg_ = "Transacción " + std::to_string(idTrans) + " exportación satisfactoria.";
  window().display();
  finishAction();
}

void VoucherExport::finish() {
  // The file has to be closed before it is offered for opening. The test that follows looks at the
  // id alone, so the offer does not depend on an export having succeeded.
  csv_.Kill();
  if (idTrans_ != 0)
    csv_.OfferToOpen();
}

}  // namespace

void Cbte_Exportar(std::string_view argument, std::string_view /*second*/) {
  VoucherExport window(argument);
  frame::runFrameProcedure(window);
  window.finish();
}

const runtime::WindowDescription& voucherExportWindow() { return kCbteExportarWindow; }

}  // namespace kantova::vouchers
