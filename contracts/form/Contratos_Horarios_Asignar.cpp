#include "contracts/form/Contratos_Horarios_Asignar.h"

#include <memory>
#include <string>
#include <vector>

#include "contracts/form/CodeLookup.h"
#include "contracts/form/ContractFormControls.h"
#include "contracts/form/Contratos_Programas_Horarios_Ficha.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "dictionary/contracts/ContratosProdProgramasHorRecord.h"
#include "dictionary/contracts/ContratosProdProgramasRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/NumberDraw.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

namespace Level = classlib::Level;
using dictionary::CONPP;
using dictionary::CPH;
using dictionary::PRO;
using runtime::Byte;
using runtime::ControlKind;
using detail::formButton;
using detail::formPrompt;
using runtime::QueueFieldKind;

constexpr const char* kContratosHorariosAsignarProcedure = "Contratos_Horarios_Asignar";
constexpr const char* kList = "?List";
constexpr int kProductPicker = 1;
constexpr int kRowForm = 2;

const CodeLookup kProduct{.entry = "?CONPP:Id_Producto",
                          .button = "?CallLookup",
                          .picker = kProductPicker,
                          .file = &dictionary::PRODUCTOS,
                          .put = [] { PRO.Id_Producto = CONPP.Id_Producto.get(); },
                          .key = [] { return &PRO.PORID; },
                          .take = [] { CONPP.Id_Producto = PRO.Id_Producto.get(); },
                          .empty = [] { return runtime::clip(CONPP.Id_Producto.get()).empty(); }};

runtime::ControlDescription radio(const char* use, const char* text, const char* value) {
  return {.kind = ControlKind::Radio, .use = use, .text = text, .value = value};
}

std::string dayColumns() {
  std::string format;
  for (const char* day : {"Lun", "Mar", "Mie", "Jue", "Vie", "Sab", "Dom"})
    format += std::string("16C(2)|M~") + day + "~@n1B@";
  return format;
}

const runtime::Lazy<runtime::WindowDescription> kContratosHorariosAsignarWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA113",
          .name = "P113$WINDOW",
          .caption = "Programa de Servicios del Contrato",
          .procedure = kContratosHorariosAsignarProcedure,
          .at = {.width = 440, .height = 260},
          .controls = {
              formPrompt("Producto:"),
              {.kind = ControlKind::Entry, .use = "?CONPP:Id_Producto"},
              {.kind = ControlKind::Button, .use = "?CallLookup", .icon = "lookup.ico"},
              {.kind = ControlKind::String, .use = "?PRO:Descripcion_Detallada", .picture = "@s60"},
              {.kind = ControlKind::Option,
               .use = "?CONPP:Tipo",
               .text = "Tipo:",
               .children = {radio("?Tipo:D", "Diario", "D"), radio("?Tipo:S", "Semanal", "S"),
                            radio("?Tipo:M", "Mesual", "M"), radio("?Tipo:A", "Anual", "A"),
                            radio("?Tipo:P", "Servicio Puntual", "P")}},
              formPrompt("Cant. Servicios:"),
              {.kind = ControlKind::Entry, .use = "?CONPP:Cant_Servicios", .picture = "@n5"},
              formPrompt("Duración (en minutos):"),
              {.kind = ControlKind::Entry, .use = "?CONPP:Duracion", .picture = "@n7"},
              {.kind = ControlKind::Sheet,
               .use = "?Sheet",
               .children =
                   {{.kind = ControlKind::Tab,
                     .use = "?TabHorarios",
                     .text = "Horarios",
                     .children =
                         {{.kind = ControlKind::List,
                           .use = kList,
                           .at = {.height = 120},
                           .format =
                               "[44L(2)|M~Código~@s11@100L(2)|M~Descripción~@s40@]|M~Técnico~" +
                               dayColumns() +
                               "30C(2)|M~Desde~@t1@30C(2)|M~Hasta~@t1@"
                               "[20R(2)|M~Cód.~@n3@80L(2)|M~Descripción~@s30@]|M~Tramo del Mes~"
                               "200L(2)|M~Nota~@s200@"},
                          formButton("?Insert", "Agregar"),
                          formButton("?Change", "Cambiar"),
                          formButton("?Delete", "&Borrar")}},
                    {.kind = ControlKind::Tab,
                     .use = "?TabObservaciones",
                     .text = "Observaciones",
                     .children = {{.kind = ControlKind::Text,
                                   .use = "?CONPP:Nota",
                                   .at = {.height = 120}}}}}},
              formButton("?OK", "Aceptar"),
              formButton("?Cancel", "Cancelar"),
          }};
    }};

const runtime::Lazy<frame::FrameDescription> kContratosHorariosAsignarFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = kContratosHorariosAsignarProcedure,
          .window = &kContratosHorariosAsignarWindow.get(),
          .primary = &dictionary::CONTRATOS_PROD_PROGRAMAS,
          .kind = frame::FrameKind::Form,
          .keyboardNavigation = 1,
          .listArrows = 1,
      };
    }};

using ScheduleRow = dictionary::ContratosProdProgramasHorRecord;

// The saving window shown while the rows are written.
const runtime::WindowDescription& savingDescription() {
  static const runtime::WindowDescription window{.resourceKey = "KANTOVA$KANTOVA113",
                                           .name = "P113$SAVINGWINDOW",
                                           .caption = "Saving...",
                                           .controls = {{.kind = ControlKind::String, .text = "Saving..."}}};
  return window;
}

class ProgrammeForm : public frame::FrameWindowManager {
 public:
  explicit ProgrammeForm(runtime::Long contract) : FrameWindowManager(kContratosHorariosAsignarFrame), contract_(contract) {
    addProcedure(kProductPicker, [] {
      if (runtime::DynamicCall::call("KANTOVA", "PRODUCTOS:ELEGIR@F") != runtime::DynamicCall::kDone)
        data::GlobalResponse = data::RequestCancelled;
    });
    addProcedure(kRowForm, [] { Contratos_Programas_Horarios_Ficha(); });
    CancelAction = CancelConfirm;
  }
  ~ProgrammeForm() override { closeWindow(); }

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != Level::Benign)
      return level;
    runtime::Control& list = window().control(kList);
    const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
    list.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    list.setBackground(kListBackground);
    runtime::bindRows(window(), kList, queue_);
    if (Request != data::InsertRecord)
      loadRows();
    showRows(rows_.empty() ? 0 : 1);
    Reset(true);
    return level;
  }

  void PrimeFields() override { CONPP.Id_Contrato = contract_; }

  void Reset(bool force = false) override {
    if (force)
      ForcedReset = 1;
    if (acceptAll())
      return;
    showDescription(kProduct);
    FrameWindowManager::Reset(false);
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    if (level != Level::Benign || !isOpen() || event().control == 0)
      return level;
    const std::string use = window().control(event().control).use();
    if (use == kProduct.entry) {
      const Byte reaction = takeCodeEntry(*this, kProduct, event().control);
      Reset();
      return reaction;
    }
    if (use == kProduct.button) {
      takeCodeButton(*this, kProduct);
      Reset();
    } else if (use == "?Insert") {
      addRow();
    } else if (use == "?Change") {
      changeRow();
    } else if (use == "?Delete") {
      deleteRow();
    } else if (use == "?OK") {
      if (Request == data::ViewRecord)
        window().close();
      else
        PostCompleted();
    } else if (use == "?Cancel") {
      SetResponse(data::RequestCancelled);
    }
    return level;
  }

  Byte TakeCompleted() override;

  // Unsaved changes to the rows count as changes to the programme.
  Byte TakeCloseEvent() override {
    if (Response == data::RequestCompleted || !rowsChanged_ ||
        (Request != data::InsertRecord && Request != data::ChangeRecord))
      return FrameWindowManager::TakeCloseEvent();
    if (runtime::message("Se realizaron cambios en el registro.|¿Desea salir sin guardarlos?", "Confirmación",
                         runtime::MessageIcon::Question, "&Si|&No", 1) != 1) {
      Response = 0;
      return Level::Notify;
    }
    Response = data::RequestCancelled;
    return Level::Benign;
  }

 protected:
  Byte openFiles() override {
    for (const data::FileDecl* file : {&dictionary::CONTRATOS_PROD_PROGRAMAS_HOR, &dictionary::PRODUCTOS,
                                       &company::TAB_MES_TRAMOS, &data::VENDEDORES})
      if (data::RelationManager::of(*file).open() == data::ErrorCode::NoError)
        opened_.push_back(file);
    return FrameWindowManager::openFiles();
  }
  void closeFiles() override {
    FrameWindowManager::closeFiles();
    for (const data::FileDecl* file : opened_)
      data::RelationManager::of(*file).close();
    opened_.clear();
  }

 private:
  void loadRows();
  void showRows(int selected);
  int selectedRow() const;
  void addRow();
  void changeRow();
  void deleteRow();
  Byte fail(const std::string& text);
  Byte saveProgramme();
  Byte deleteProgramme();
  bool writeRows();

  runtime::Long contract_;
  std::vector<std::unique_ptr<ScheduleRow>> rows_;
  bool rowsChanged_ = false;
  std::vector<const data::FileDecl*> opened_;
  runtime::Queue queue_{{{"CPH:Id_Vendedor", QueueFieldKind::Text, 11},
                         {"VEN:Descripcion", QueueFieldKind::Text, 100},
                         {"CPH:Lunes", QueueFieldKind::Number},
                         {"CPH:Martes", QueueFieldKind::Number},
                         {"CPH:Miercoles", QueueFieldKind::Number},
                         {"CPH:Jueves", QueueFieldKind::Number},
                         {"CPH:Viernes", QueueFieldKind::Number},
                         {"CPH:Sabado", QueueFieldKind::Number},
                         {"CPH:Domingo", QueueFieldKind::Number},
                         {"CPH:Desde_T", QueueFieldKind::Number},
                         {"CPH:Hasta_T", QueueFieldKind::Number},
                         {"CPH:Id_Mes_Tramo", QueueFieldKind::Number},
                         {"TMT:Descripcion", QueueFieldKind::Text, 50},
                         {"CPH:Nota", QueueFieldKind::Text, 5000},
                         {"CPH:Id_Cpp", QueueFieldKind::Number},
                         {"CPH:Item", QueueFieldKind::Number},
                         {"CPH:Desde_D", QueueFieldKind::Number},
                         {"CPH:Hasta_D", QueueFieldKind::Number}}};
};

void ProgrammeForm::loadRows() {
  data::FileManager& file = data::FileManager::of(dictionary::CONTRATOS_PROD_PROGRAMAS_HOR);
  const runtime::Long programme = CONPP.Id_Cpp.get();
  CPH.Id_Cpp = programme;
  CPH.Item = 0;
  if (file.setPosition(CPH.PORID) != data::ErrorCode::NoError)
    return;
  while (file.next() == data::ErrorCode::NoError && CPH.Id_Cpp.get() == programme) {
    rows_.push_back(std::make_unique<ScheduleRow>(dictionary::CONTRATOS_PROD_PROGRAMAS_HOR));
    rows_.back()->assign(CPH);
  }
}

// The list shows the rows with the descriptions of their codes, read afresh.
void ProgrammeForm::showRows(int selected) {
  queue_.free();
  auto number = [](long long value) { return runtime::Value(value); };
  for (const std::unique_ptr<ScheduleRow>& row : rows_) {
    data::VEN.ID_VENDEDOR = row->Id_Vendedor.get();
    if (data::FileManager::of(data::VENDEDORES).tryFetch(data::VEN.PORVENDEDOR) != data::ErrorCode::NoError)
      data::FileManager::of(data::VENDEDORES).clearBuffer();
    company::TMT.ID_MES_TRAMO = row->Id_Mes_Tramo.get();
    if (data::FileManager::of(company::TAB_MES_TRAMOS).tryFetch(company::TMT.PORID) != data::ErrorCode::NoError)
      data::FileManager::of(company::TAB_MES_TRAMOS).clearBuffer();
    queue_.clearBuffer();
    queue_.assign(0, runtime::Value(std::string(runtime::clip(row->Id_Vendedor.get()))));
    queue_.assign(1, runtime::Value(std::string(runtime::clip(data::VEN.DESCRIPCION.get()))));
    const data::ByteField* days[] = {&row->Lunes,   &row->Martes, &row->Miercoles, &row->Jueves,
                                     &row->Viernes, &row->Sabado, &row->Domingo};
    for (std::size_t d = 0; d < 7; ++d)
      queue_.assign(2 + d, number(days[d]->get()));
    queue_.assign(9, number(row->Desde_T.get()));
    queue_.assign(10, number(row->Hasta_T.get()));
    queue_.assign(11, number(row->Id_Mes_Tramo.get()));
    queue_.assign(12, runtime::Value(std::string(runtime::clip(company::TMT.DESCRIPCION.get()))));
    queue_.assign(13, runtime::Value(std::string(runtime::clip(row->Nota.get()))));
    queue_.assign(14, number(row->Id_Cpp.get()));
    queue_.assign(15, number(row->Item.get()));
    queue_.assign(16, number(row->Desde_D.get()));
    queue_.assign(17, number(row->Hasta_D.get()));
    queue_.add();
  }
  window().control(kList).setChoice(selected);
  window().display();
}

int ProgrammeForm::selectedRow() const {
  const int row = window().control(kList).choice();
  return row >= 1 && row <= static_cast<int>(rows_.size()) ? row : 0;
}

void ProgrammeForm::addRow() {
  Update();
  data::FileManager::of(dictionary::CONTRATOS_PROD_PROGRAMAS_HOR).clearBuffer();
  CPH.Id_Cpp = CONPP.Id_Cpp.get();
  if (Run(kRowForm, data::InsertRecord) == data::RequestCompleted) {
    rows_.push_back(std::make_unique<ScheduleRow>(dictionary::CONTRATOS_PROD_PROGRAMAS_HOR));
    rows_.back()->assign(CPH);
    rowsChanged_ = true;
  }
  showRows(rows_.empty() ? 0 : static_cast<int>(rows_.size()));
}

void ProgrammeForm::changeRow() {
  const int row = selectedRow();
  if (row == 0)
    return;
  ScheduleRow& kept = *rows_[row - 1];
  CPH.assign(kept);
  if (Run(kRowForm, data::ChangeRecord) == data::RequestCompleted) {
    // The row keeps its place and number whatever the form left in them.
    const runtime::Long programme = kept.Id_Cpp.get();
    const runtime::Short item = kept.Item.get();
    kept.assign(CPH);
    kept.Id_Cpp = programme;
    kept.Item = item;
    rowsChanged_ = true;
  }
  showRows(row);
}

void ProgrammeForm::deleteRow() {
  const int row = selectedRow();
  if (row == 0)
    return;
  rows_.erase(rows_.begin() + (row - 1));
  rowsChanged_ = true;
  showRows(rows_.empty() ? 0 : std::min(row, static_cast<int>(rows_.size())));
}

// The failing step's text is shown; the transaction goes back whole and the
// form stays open with what the user entered.
Byte ProgrammeForm::fail(const std::string& text) {
  data::TRANS_CERRAR(1);
  runtime::message(text, "Error", runtime::MessageIcon::Error);
  return Level::Notify;
}

Byte ProgrammeForm::TakeCompleted() {
  frame::FrameConnectionSettings::sendLockTimeout();
  frame::FrameConnectionSettings::sendIsolationLevel();
  Update();
  switch (Request) {
    case data::ViewRecord:
      window().close();
      return Level::Benign;
    case data::DeleteRecord:
      if (runtime::message("¿Esta seguro que desea borrar el registro seleccionado?", "Confirmación de Borrado",
                           runtime::MessageIcon::Question, "&Si|&No", 1) != 1)
        return Level::Notify;
      return deleteProgramme();
    default:
      if (const Byte level = acceptAllPass(); level != Level::Benign)
        return level;
      return saveProgramme();
  }
}

Byte ProgrammeForm::saveProgramme() {
  if (data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get());
    return Level::Notify;
  }
  data::FileManager& programmes = data::FileManager::of(dictionary::CONTRATOS_PROD_PROGRAMAS);
  if (Request == data::InsertRecord) {
    // Drawn inside the transaction with the highest programme locked, so
    // that two programmes saved at once do not take the same numbers: the
    // later save waits for the earlier one, and reads the item numbers
    // after it.
    const data::NumberDraw::Result drawn = data::NumberDraw::next(
        "SELECT MAX(Id_Cpp) FROM Contratos_Prod_Programas", "Contratos_Prod_Programas", "Id_Cpp");
    if (!drawn.number)
      return fail(data::traceEngineFailure("No se pudo guardar el registro.", drawn.error));
    const std::string lastItem =
        data::SQL.FETCH("SELECT MAX(Item) FROM Contratos_Prod_Programas where Id_Contrato = ? And Id_Producto = ?",
                        {data::BoundValue(contract_), data::BoundValue(std::string(CONPP.Id_Producto.get()))});
    if (!data::SQL.errorText().empty())
      return fail(data::traceEngineFailure("No se pudo guardar el registro.", data::SQL.errorText()));
    CONPP.Id_Cpp = static_cast<runtime::Long>(*drawn.number);
    CONPP.Id_Contrato = contract_;
    CONPP.Item = static_cast<runtime::Short>(runtime::Value(lastItem).toLong() + 1);
  }
  const data::ErrorCode written = Request == data::InsertRecord ? programmes.tryInsert() : programmes.tryUpdate();
  if (written != data::ErrorCode::NoError) {
    return fail(data::traceFileFailure("No se pudo guardar el registro.", programmes));
  }
  bool rowsWritten = false;
  {
    runtime::Window saving(savingDescription());
    saving.display();
    rowsWritten = writeRows();
  }
  if (!rowsWritten)
    return Level::Notify;
  if (data::TRANS_CERRAR(0) != 0) {
    data::showEngineFailure("No se pudo guardar el registro.", data::GLO.TRANSERROR.get());
    return Level::Notify;
  }
  rowsChanged_ = false;
  SetResponse(data::RequestCompleted);
  return Level::Benign;
}

// The rows are written afresh, numbered 1 to n in list order, so rows
// removed from the list leave no gap.
bool ProgrammeForm::writeRows() {
  const runtime::Long programme = CONPP.Id_Cpp.get();
  if (data::SQL.EXEC("DELETE FROM Contratos_Prod_Programas_Hor WHERE Id_Cpp = ?", {data::BoundValue(programme)}) != 0) {
    fail(data::traceEngineFailure("No se pudo guardar el registro.", data::SQL.errorText()));
    return false;
  }
  data::FileManager& file = data::FileManager::of(dictionary::CONTRATOS_PROD_PROGRAMAS_HOR);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i]->Id_Cpp = programme;
    rows_[i]->Item = static_cast<runtime::Short>(i + 1);
    CPH.assign(*rows_[i]);
    if (const data::ErrorCode code = file.tryInsert(); code != data::ErrorCode::NoError) {
      fail(data::traceFileFailure("No se pudo guardar el horario " + std::to_string(i + 1) + ".", file));
      return false;
    }
  }
  return true;
}

Byte ProgrammeForm::deleteProgramme() {
  if (data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get());
    return Level::Notify;
  }
  const runtime::Long programme = CONPP.Id_Cpp.get();
  if (data::SQL.EXEC("DELETE FROM Contratos_Prod_Programas_Hor WHERE Id_Cpp = ?", {data::BoundValue(programme)}) != 0)
    return fail(data::traceEngineFailure("No se pudo borrar el registro.", data::SQL.errorText()));
  if (data::SQL.EXEC("DELETE FROM Contratos_Prod_Programas WHERE Id_Cpp = ?", {data::BoundValue(programme)}) != 0)
    return fail(data::traceEngineFailure("No se pudo borrar el registro.", data::SQL.errorText()));
  if (data::TRANS_CERRAR(0) != 0) {
    data::showEngineFailure("No se pudo borrar el registro.", data::GLO.TRANSERROR.get());
    return Level::Notify;
  }
  SetResponse(data::RequestCompleted);
  return Level::Benign;
}

}  // namespace

void Contratos_Horarios_Asignar(runtime::Long contract) {
  ProgrammeForm form(contract);
  frame::runFrameProcedure(form);
}

const runtime::WindowDescription& programmeWindow() { return kContratosHorariosAsignarWindow; }

}  // namespace kantova::contracts
