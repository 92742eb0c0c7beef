#include "vouchers/operations/Cbte_CambiarCobrador.h"

#include <array>
#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "pickers/people/Vendedores2_Elegir.h"
#include "pickers/people/Vendedores_Elegir.h"
#include "platform/classlib/report/ReportFiles.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/SellerChangeReceipt.h"
#include "vouchers/operations/VoucherOperationWindow.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT;
using runtime::ControlKind;

constexpr int kCbteCambiarCobradorF10 = runtime::keys::F1 + 9;
constexpr std::size_t kCbteCambiarCobradorDescripWidth = 20;
constexpr std::string_view kReceiptJob = "Cbte_CambiarCobrador";

const runtime::Lazy<runtime::WindowDescription> kCbteCambiarCobradorWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA017",
          .name = "P1$WINDOW",
          .caption = "Cambio de Cobrador / Vendedor",
          .procedure = "Cbte:CambiarCobrador",
          .at = {.width = 300, .height = 110},
          .alerts = {kCbteCambiarCobradorF10},
          .controls =
              {
                  {.kind = ControlKind::String, .use = "?LOC:DESCRIP", .picture = "@s20"},
                  {.kind = ControlKind::Panel, .use = "?PANEL1"},
                  {.kind = ControlKind::Prompt,
                   .use = "?CBT:ID_VENDEDOR:Prompt",
                   .text = "Vendedor:"},
                  {.kind = ControlKind::Entry, .use = "?CBT:ID_VENDEDOR", .picture = "@s10"},
                  {.kind = ControlKind::Button, .use = "?CallLookup", .icon = "lookup.ico"},
                  {.kind = ControlKind::String, .use = "?VEN:DESCRIPCION", .picture = "@s100"},
                  {.kind = ControlKind::Button, .use = "?CallLookup:2", .icon = "lookup.ico"},
                  {.kind = ControlKind::String, .use = "?VEN2:DESCRIPCION", .picture = "@s100"},
                  {.kind = ControlKind::Prompt,
                   .use = "?CBT:ID_COBRADOR:Prompt",
                   .text = "Cobrador:"},
                  {.kind = ControlKind::Entry, .use = "?CBT:ID_COBRADOR", .picture = "@s10"},
                  {.kind = ControlKind::Button, .use = "?Cambiar", .text = "Cambiar"},
                  {.kind = ControlKind::Button, .use = "?Cancelar", .text = "Cancelar"},
              },
      };
    }};

const runtime::Lazy<frame::FrameDescription> kCbteCambiarCobradorFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "Cbte:CambiarCobrador",
          .window = &kCbteCambiarCobradorWindow.get(),
          .primary = &dictionary::CBTES,
          .kind = frame::FrameKind::Dialog,
          .openRelated = true,
      };
    }};

// One of the two people the window assigns: its entry, its lookup button,
// the voucher field it edits, the seller-file buffer that names it and the
// picker that chooses it.
struct Person {
  const char* entry;
  const char* lookup;
  int picker;
  const data::FileDecl& file;
  data::VendedoresRecord& buffer;
  data::CStringField& (*field)();
  /// How a refusal names the person: "vendedor" or "cobrador".
  const char* noun;
};

data::CStringField& sellerField() { return CBT.Id_Vendedor; }
data::CStringField& collectorField() { return CBT.Id_Cobrador; }

class SellerChange : public frame::FrameWindowManager {
 public:
  explicit SellerChange(std::string_view argument)
      : FrameWindowManager(kCbteCambiarCobradorFrame), idTrans_(runtime::Value(std::string(runtime::clip(argument))).toLong()) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign)
      return level;
    runtime::bindControl(window(), "?LOC:DESCRIP", runtime::bindText(descrip_));
    AddItem(window().control("?Cancelar").number(), data::RequestCancelled);
    addProcedure(kSellerPicker, [] { pickers::Vendedores_Elegir(); });
    addProcedure(kCollectorPicker, [] { pickers::Vendedores2_Elegir(); });
    // A read failure is told and the window opens all the same; it then
    // refuses to write.
    read_ = VoucherOperationWindow::fetchVoucher(idTrans_);
    if (!read_)
      fetchType();
    descrip_ = std::string(runtime::clipTo(data::CBTES_DESCRIP(), kCbteCambiarCobradorDescripWidth));
    stored_ = {std::string(runtime::clip(sellerField().get())), std::string(runtime::clip(collectorField().get()))};
    for (const Person* person : {&seller(), &collector()})
      fetchPerson(*person);
    window().display();
    return level;
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    if (level != classlib::Level::Benign || !window().isOpen())
      return level;
    const int accepted = event().control;
    if (accepted == number("?Cambiar")) {
      change();
      return level;
    }
    for (const Person* person : {&seller(), &collector()}) {
      if (accepted == number(person->lookup)) {
        window().update();
        choose(*person);
        window().display();
      } else if (accepted == number(person->entry)) {
        acceptEntry(*person);
      }
    }
    return level;
  }

  Byte TakeWindowEvent() override {
    const Byte level = FrameWindowManager::TakeWindowEvent();
    if (event().code == runtime::EventCode::AlertKey && event().key == kCbteCambiarCobradorF10 && window().isOpen())
      change();
    return level;
  }

 private:
  static constexpr int kSellerPicker = 1;
  static constexpr int kCollectorPicker = 2;

  static const Person& seller() {
    static const Person person{"?CBT:ID_VENDEDOR", "?CallLookup", kSellerPicker, data::VENDEDORES, data::VEN,
                               sellerField, "vendedor"};
    return person;
  }
  static const Person& collector() {
    static const Person person{"?CBT:ID_COBRADOR", "?CallLookup:2", kCollectorPicker, data::VENDEDORES2,
                               data::VEN2, collectorField, "cobrador"};
    return person;
  }

  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles())
      return level;
    for (const data::FileDecl* file : {&dictionary::CBTES_TIPOS, &data::VENDEDORES, &data::VENDEDORES2,
                                       &clients::CLIENTES}) {
      if (data::FileManager::of(*file).open() != data::ErrorCode::NoError) {
        closeFiles();
        return classlib::Level::Fatal;
      }
      opened_.push_back(file);
    }
    return classlib::Level::Benign;
  }

  void closeFiles() override {
    for (auto file = opened_.rbegin(); file != opened_.rend(); ++file)
      data::FileManager::of(**file).close();
    opened_.clear();
    FrameWindowManager::closeFiles();
  }

  int number(std::string_view use) { return window().control(use).number(); }

  // The opening goes on after a voucher that was not read: the type of the
  // emptied voucher is looked for too, and its absence told as well.
  static void fetchType() {
    using dictionary::CBTT;
    data::FileManager& types = data::FileManager::of(dictionary::CBTES_TIPOS);
    types.clearBuffer();
    CBTT.Id_Tipo_Cbte = CBT.Id_Tipo_Cbte.get();
    if (types.tryFetch(CBTT.PORID) != data::ErrorCode::NoError)
      VoucherOperationWindow::plainMessage("Error al leer el cbte. Tipo.");
  }

  // The buffer is emptied first, so a code that is not found shows no name
  // rather than the one read before.
  static bool fetchPerson(const Person& person) {
    data::FileManager& file = data::FileManager::of(person.file);
    file.clearBuffer();
    person.buffer.ID_VENDEDOR = person.field().get();
    return file.tryFetch(person.buffer.PORVENDEDOR) == data::ErrorCode::NoError;
  }

  bool choose(const Person& person) {
    person.buffer.ID_VENDEDOR = person.field().get();
    if (Run(person.picker, data::SelectRecord) != data::RequestCompleted) {
      // A cancelled picker may leave the row it stood on in the buffer: the
      // name shown goes back to the code in the entry.
      fetchPerson(person);
      return false;
    }
    person.field() = person.buffer.ID_VENDEDOR.get();
    return true;
  }

  void acceptEntry(const Person& person) {
    const bool empty = runtime::clip(person.field().get()).empty();
    if (empty) {
      fetchPerson(person);
    } else if (fetchPerson(person)) {
      // A code found whatever its case is kept as its table spells it.
      person.field() = std::string(runtime::clip(person.buffer.ID_VENDEDOR.get()));
    } else if (!choose(person)) {
      window().select(number(person.entry));
      window().display();
      return;
    }
    window().display();
  }

  void change() {
    window().update();
    if (!read_) {
      VoucherOperationWindow::refuse("Error al leer el cbte.");
      return;
    }
    if (refusesUnknownCode())
      return;
    if (data::FileManager::of(dictionary::CBTES).tryUpdate() != data::ErrorCode::NoError) {
      VoucherOperationWindow::plainMessage("Error al cambiar el cbte.");
      return;
    }
    VoucherOperationWindow::success("Modificación Satisfactoria");
    if (runtime::message("Desea imprimir un Comprobante sobre operación realizada", "Confirmación Reporte ",
                         runtime::MessageIcon::Exclamation, "&Si|&No", 1) == 1)
      printReceipt();
    SetResponse(data::RequestCompleted);
    window().post(runtime::EventCode::CloseWindow);
  }

  // A code typed and its picker closed stays in the entry, but no voucher
  // is moved to a person the table does not hold. The code the voucher
  // already has is written back as it is, found or not.
  bool refusesUnknownCode() {
    const std::string* stored = stored_.data();
    for (const Person* person : {&seller(), &collector()}) {
      const std::string code(runtime::clip(person->field().get()));
      const bool kept = code == *stored++;
      if (code.empty() || kept || fetchPerson(*person))
        continue;
      window().display();
      VoucherOperationWindow::refuse("El " + std::string(person->noun) + " " + code + " no existe.");
      window().select(number(person->entry));
      return true;
    }
    return false;
  }

  void printReceipt() {
    // The receipt shows the voucher's own client, never a row another
    // window of the thread left in the buffer.
    data::FileManager& clients = data::FileManager::of(clients::CLIENTES);
    clients.clearBuffer();
    clients::CLI.Id_Cliente = CBT.Id_Cliente.get();
    if (clients.tryFetch(clients::CLI.PORID) != data::ErrorCode::NoError)
      clients.clearBuffer();
    // Straight to the printer; the "PDF" printer writes it into a file the
    // person is told of.
    const classlib::PrintedPages printed =
        classlib::printPages({SellerChangeReceipt::page(descrip_, runtime::today())}, kReceiptJob);
    if (!printed.failure.empty()) {
      VoucherOperationWindow::failure(printed.failure);
      return;
    }
    if (!printed.file.empty()) classlib::tellFileWritten(printed.file, "El comprobante se guardó en un archivo.");
    runtime::message("Reporte finalizado con éxito", "Fin Proceso", runtime::MessageIcon::Information,
                     "~Aceptar.ico", "&Aceptar");
  }

  runtime::Long idTrans_ = 0;
  std::string descrip_;
  bool read_ = false;
  /// The seller's and the collector's codes as the voucher was read.
  std::array<std::string, 2> stored_;
  std::vector<const data::FileDecl*> opened_;
};

}  // namespace

void Cbte_CambiarCobrador(std::string_view argument) {
  SellerChange window(argument);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& sellerChangeWindow() { return kCbteCambiarCobradorWindow; }

}  // namespace kantova::vouchers
