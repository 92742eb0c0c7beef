/*
 * Shows the holders of the boat standing in the CLI buffer and lets the user load, add and remove
 * them or open client forms. Everything starts from load: Init and add both post a press of
 * "?CONSULTAR", so the first and the later fillings take the same path. load copies the boat's
 * number from CLI to boat_ and fills rows_, which the list reads through HolderRows without a
 * copy. A removal goes to the database first and then to the row in memory. CLI must therefore
 * stand on the boat when the window opens and whenever the list is loaded.
 */
#include "clients/variants/Embarcaciones_Titualres.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clients/variants/BoatHolders.h"
#include "clients/variants/Clientes_Titulares_Ficha.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTitularesRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

namespace {

namespace Level = classlib::Level;
using runtime::Byte;
using runtime::ControlKind;

constexpr std::size_t kClientFormStack = 25000;

// Ten columns, in the order of the cases in HolderRows::field. A column added, dropped or moved
// here needs the same change there and in fieldCount.
constexpr const char* kListFormat =
    "47R(2)|M~Cód.~@n-14@51L(2)|M~Cod. Anterior~@s14@129L(2)|M~Razón Social~@s100@"
    "79L(2)|M~Tipo / Categoría~@s50@56L(2)|M~Relación~@s50@23C(2)|M~Activo~@n3B@40R(2)|M~Alta~@d06B@"
    "40R(2)|M~Baja~@d06B@26R(2)|M~Zona~@s4@44R(2)|M~%Particip.~@n-10.2@";

// TakeAccepted recognises the buttons by these use-names, so renaming one here without changing it
// there leaves the button to the base handler.
const runtime::Lazy<runtime::WindowDescription> kEmbarcacionesTitualresWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA007",
          .name = "P172$WINDOW",
          .caption = "Consulta de Titulares de Embarcaciones",
          .procedure = "Embarcaciones_Titualres",
          .at = {.width = 620, .height = 280},
          .controls = {
              {.kind = ControlKind::Prompt, .text = "Referencia:"},
              {.kind = ControlKind::String, .use = "?CLIENTEREFERENCIADO", .picture = "@s120"},
              {.kind = ControlKind::List,
               .use = "?Q:CLIENTES",
               .at = {.height = 200},
               .format = kListFormat},
              {.kind = ControlKind::Button, .use = "?CONSULTAR", .text = "Cargar Titulares"},
              {.kind = ControlKind::Button, .use = "?AGREGAR", .text = "Agregar Titulares"},
              {.kind = ControlKind::Button, .use = "?CAMBIAR", .text = "Cambiar Datos Titulares"},
              {.kind = ControlKind::Button, .use = "?BAJA", .text = "Anular Titular"},
              {.kind = ControlKind::Button, .use = "?CAMBIARTITULAR", .text = "Cambiar Datos"},
              {.kind = ControlKind::Button,
               .use = "?OKBUTTON",
               .text = "&Salir",
               .icon = "Salir.ico"},
          }};
    }};

const runtime::Lazy<frame::FrameDescription> kEmbarcacionesTitualresFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{.procedure = "Embarcaciones_Titualres",
                                     .window = &kEmbarcacionesTitualresWindow.get(),
                                     .primary = &CLIENTES,
                                     .kind = frame::FrameKind::Dialog};
    }};

// The list's rows, field by field in the order of its columns.
class HolderRows : public runtime::RowSource {
 public:
  // Holds a reference, so changes to the vector show at the next drawing without binding again.
  // The vector must outlive this object.
  explicit HolderRows(const std::vector<BoatHolder>& rows) : rows_(rows) {}
  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldCount() const override { return 10; }
  // Rows and fields count from 1: row 1 is rows_[0]. A row outside the range, such as any row of
  // an empty list, gives empty text rather than reading past the vector.
  runtime::Value field(int row, int field) const override {
    if (row < 1 || row > rowCount()) return runtime::Value(std::string());
    const BoatHolder& r = rows_[static_cast<std::size_t>(row - 1)];
    switch (field) {
      case 1: return runtime::Value(static_cast<long long>(r.id));
      case 2: return runtime::Value(r.oldCode);
      case 3: return runtime::Value(r.name);
      case 4: return runtime::Value(r.category);
      case 5: return runtime::Value(r.relation);
      case 6: return runtime::Value(static_cast<int>(r.active));
      case 7: return runtime::Value(static_cast<long long>(r.entered));
      case 8: return runtime::Value(static_cast<long long>(r.left));
      // Cut to four characters to match the "@s4" picture of the ninth column.
      case 9: return runtime::Value(std::string(runtime::clipTo(r.zone, 4)));
      case 10: return runtime::Value(r.share);
      default: return runtime::Value(std::string());
    }
  }

 private:
  const std::vector<BoatHolder>& rows_;
};

// The client form of `client`, on a thread of its own beside this window.
void changeClient(runtime::Long client) {
  // The number is passed as text because the called procedure takes strings. Nothing comes back
  // from the client form, so changes made there appear in this list only after it is loaded again.
  runtime::Threads::start(
      [](const std::vector<std::string>& arguments) {
        runtime::DynamicCall::call("KANTOVA", "CLIENTES:CAMBIAR@Fsb", arguments);
      },
      {std::to_string(client)}, kClientFormStack);
}

class BoatHoldersWindow : public frame::FrameWindowManager {
 public:
  explicit BoatHoldersWindow(Byte show) : FrameWindowManager(kEmbarcacionesTitualresFrame), show_(show) {}

  Byte Init() override {
    if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
    runtime::Control& list = window().control("?Q:CLIENTES");
    // Bound while rows_ is still empty; load fills the same vector later and redraws.
    runtime::bindRows(window(), "?Q:CLIENTES", std::make_shared<HolderRows>(rows_));
    // A row height of 0 in the parameter means none is set, and kListRowHeight is used. A value of
    // 12 would be taken as it is.
    const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
    list.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    list.setBackground(kListBackground);
    if (show_ == 0)
      for (const char* use : {"?CAMBIARTITULAR", "?CAMBIAR"}) window().control(use).setHidden(true);
    // Posted rather than called, so the first load runs from TakeAccepted after Init has ended and
    // the window is taking its events.
    window().post(runtime::EventCode::Accepted, window().control("?CONSULTAR").number());
    return Level::Benign;
  }

  Byte TakeAccepted() override {
    // An event whose control is not found leaves the name empty. It then matches no button and
    // goes on to the base handler.
    const runtime::Control* pressed = window().find(event().control);
    const std::string use = pressed ? pressed->use() : std::string();
    if (use == "?CONSULTAR") return load();
    if (use == "?AGREGAR") return add();
    if (use == "?BAJA") return remove();
    // Opens the client form of the selected holder, not of the boat. With no selection, or a row
    // without a client number, nothing is opened; the focus returns to the list either way.
    if (use == "?CAMBIAR") {
      Update();
      if (const BoatHolder* row = selected(); row != nullptr && row->id != 0) changeClient(row->id);
      window().select(window().control("?Q:CLIENTES").number());
      return Level::Benign;
    }
    // Opens the form of the boat itself. Unlike the buttons above, this press then goes on to the
    // base handler.
    if (use == "?CAMBIARTITULAR") changeClient(boat_);
    if (use == "?OKBUTTON") {
      SetResponse(data::RequestCompleted);
      return Level::Benign;
    }
    return FrameWindowManager::TakeAccepted();
  }

 private:
  // The list's choice counts from 1, and 0 means no selection, so choice 3 is rows_[2]. The
  // pointer leads into rows_ and is good only until load clears the vector; callers must not keep
  // it.
  const BoatHolder* selected() const {
    const int choice = window().control("?Q:CLIENTES").choice();
    if (choice < 1 || choice > static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(choice - 1)];
  }

  Byte load() {
    Update();
    // Without a client the window is left as it is: the earlier rows, title and boat_ stay.
    if (CLI.Id_Cliente.get() == 0) return Level::Benign;
    runtime::setBusyCursor(true);
    // Emptied and drawn before the read, so that the previous holders do not stay on screen while
    // the database answers.
    rows_.clear();
    window().display();
    // Joins number, outside code and name with four spaces between them; client 1250 with code A7
    // and name Luna reads "1250    A7    Luna". Clipping drops the padding of the fixed-length
    // fields.
    window().control("?CLIENTEREFERENCIADO")
        .setContents(std::to_string(CLI.Id_Cliente.get()) + "    " + std::string(runtime::clip(CLI.Id_Cliente_Externo.get())) +
                     "    " + std::string(runtime::clip(CLI.Razon_Social.get())));
    // Remembered apart from CLI because the holder form moves that buffer; add uses this copy to
    // find the way back.
    boat_ = CLI.Id_Cliente.get();
    std::string error;
    // The outcome is kept until the list is redrawn and the busy pointer is off, so the failure
    // message does not appear under a busy pointer.
    const bool read = loadBoatHolders(boat_, rows_, error);
    // Selects the first holder when there is one; 0 leaves an empty list without a selection.
    window().control("?Q:CLIENTES").setChoice(rows_.empty() ? 0 : 1);
    window().display();
    runtime::setBusyCursor(false);
    if (!read)
      data::showEngineFailure("No se pudieron leer los titulares.", error,
                              0, "Error", runtime::MessageIcon::Exclamation);
    return Level::Benign;
  }

  // The holder form may move the CLI buffer with its lookups: the boat is
  // read back before the list is loaded again, whatever the form answered.
  Byte add() {
    Update();
    // The holder form takes its request from this global, so it must be set before the call. CTIT
    // is emptied so that no value of an earlier row enters the new one; the form itself puts in
    // the boat's number.
    data::GlobalRequest = data::InsertRecord;
    CTIT.clear();
    Clientes_Titulares_Ficha(std::to_string(boat_));
    CLI.clear();
    CLI.Id_Cliente = boat_;
    data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
    // load takes the boat from CLI and not from boat_, so the fetch above has to come before this
    // reload.
    window().post(runtime::EventCode::Accepted, window().control("?CONSULTAR").number());
    return Level::Benign;
  }

  // The row shows the removal only once the database has taken it.
  Byte remove() {
    Update();
    // The answer is the button's number: 1 is "Si". Any other answer leaves the holder untouched.
    if (runtime::message("Esta seguro que desea dar de baja al propietario?", "Confirme el proceso",
                         runtime::MessageIcon::Question, "Si|No", 2) != 1)
      return Level::Benign;
    // Same range check as in selected, repeated because the row is changed below and selected
    // gives only a constant pointer.
    const int choice = window().control("?Q:CLIENTES").choice();
    if (choice < 1 || choice > static_cast<int>(rows_.size())) return Level::Benign;
    BoatHolder& row = rows_[static_cast<std::size_t>(choice - 1)];
    if (row.id == 0) return Level::Benign;
    // Empty text means the removal was stored. Otherwise the text goes into the message and the
    // row keeps its state.
    if (const std::string error = removeBoatHolder(CLI.Id_Cliente.get(), row.id); !error.empty()) {
      runtime::sound("exclamation");
      data::showEngineFailure("No se pudo dar de baja al titular.", error, 0, "Error",
                              runtime::MessageIcon::Exclamation);
      return Level::Benign;
    }
    // Brings the row in memory into line without reading the list again. The holder stays listed,
    // now inactive and with today as the leaving date.
    row.active = 0;
    row.left = runtime::today();
    window().display();
    return Level::Benign;
  }

  const Byte show_;
  runtime::Long boat_ = 0;
  // HolderRows refers to this very vector, so it is cleared and refilled in place.
  std::vector<BoatHolder> rows_;
};

}  // namespace

const runtime::WindowDescription& boatHoldersWindow() { return kEmbarcacionesTitualresWindow; }

void Embarcaciones_Titualres(Byte show) {
  BoatHoldersWindow manager(show);
  frame::runFrameProcedure(manager);
}

}  // namespace kantova::clients
