#include "platform/data/lib/ReportConfigEditor.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/data/lib/ConfigRows.h"
#include "platform/data/lib/EditorControls.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::data {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

thread_local std::string reportId;

const runtime::Lazy<runtime::WindowDescription> kEditor{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$DATOS",
      .name = "P3$REPORTESCONFIG",
      .caption = "Personalización del Reporte",
      .procedure = "REPORTES:CONFIG",
      .at = {0, 0, 400, 290},
      .statusZones = {-1},
      .controls = {
          detail::editorPrompt("Reporte:"),
          {.kind = ControlKind::String, .use = "?Loc:Reporte", .field = "Loc:Reporte"},
          detail::editorPrompt("Título:"),
          {.kind = ControlKind::Entry, .use = "?Loc:Titulo", .picture = "@s200"},
          detail::editorCheck("?Loc:AplicarReporte", "Aplicar los cambios del reporte"),
          detail::editorCheck("?Loc:Apaisado", "Apaisado"),
          {.kind = ControlKind::List,
           .use = "?Loc:Controles",
           .at = {.height = 120},
           .format = "30R(2)|M~Nro.~@n-7@150L(2)|M~Texto~@s100@"},
          detail::editorPrompt("Texto:"),
          {.kind = ControlKind::Entry, .use = "?Loc:Texto", .picture = "@s5000"},
          detail::editorCheck("?Loc:Oculto", "Oculto"),
          detail::editorCheck("?Loc:Aplicar", "Aplicar los cambios del control"),
          {.kind = ControlKind::Button,
           .use = "?Guardar",
           .text = "&Guardar",
           .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?Cerrar", .text = "&Cerrar"},
      }};
}};

using config_rows::clipped;
using config_rows::flag;
using config_rows::numberOf;
using config_rows::textOf;

class Editor {
public:
  explicit Editor(std::string id)
      : id_(std::move(id)),
        items_({{"Nro", runtime::QueueFieldKind::Number}, {"Texto", runtime::QueueFieldKind::Text}}, "QREP") {}

  // False when the report has no row to edit.
  bool load() {
    db::Connection& connection = db::ThreadConnection::get();
    const db::QueryResult report = connection.query(
        "SELECT Titulo, Aplicar, Apaisado FROM XReportes WHERE Id_Reporte = ?", {db::SqlValue::text(id_)});
    if (report.empty()) return false;
    titulo_ = textOf(report.rows[0][0]);
    aplicarReporte_ = numberOf(report.rows[0][1]);
    apaisado_ = numberOf(report.rows[0][2]);
    const db::QueryResult items = connection.query(
        "SELECT Id_Control FROM XREPORTES_ITEMS WHERE Id_Reporte = ? ORDER BY Id_Control", {db::SqlValue::text(id_)});
    for (const db::SqlRow& row : items.rows) numbers_.push_back(numberOf(row[0]));
    refreshList();
    return true;
  }

  void run() {
    runtime::Window window(kEditor);
    window_ = &window;
    using runtime::bindControl;
    using runtime::bindNumber;
    using runtime::bindText;
    bindControl(window, "?Loc:Reporte", bindText(id_));
    bindControl(window, "?Loc:Titulo", bindText(titulo_));
    bindControl(window, "?Loc:AplicarReporte", bindNumber(aplicarReporte_));
    bindControl(window, "?Loc:Apaisado", bindNumber(apaisado_));
    bindControl(window, "?Loc:Texto", bindText(texto_));
    bindControl(window, "?Loc:Oculto", bindNumber(oculto_));
    bindControl(window, "?Loc:Aplicar", bindNumber(aplicar_));
    runtime::bindRows(window, "?Loc:Controles", items_);
    list_ = &window.control("?Loc:Controles");
    list_->setChoice(numbers_.empty() ? 0 : 1);
    // A report's customisation holds for everyone: without the right to
    // configure it is only shown.
    if (!configures_) {
      for (const char* use : {"?Loc:Titulo", "?Loc:AplicarReporte", "?Loc:Apaisado", "?Loc:Texto", "?Loc:Oculto",
                              "?Loc:Aplicar", "?Guardar"})
        window.control(use).setDisabled(true);
      window.setStatus(1, "Sin el derecho de configuración los cambios no se guardan");
    }
    loadItem();
    const int guardar = window.control("?Guardar").number();
    const int cerrar = window.control("?Cerrar").number();
    window.run([&](const runtime::Event& event) {
      if (event.code == runtime::EventCode::NewSelection && event.control == list_->number()) {
        loadItem();
        return;
      }
      if (event.code != runtime::EventCode::Accepted) return;
      if (event.control == guardar)
        save();
      else if (event.control == cerrar)
        window.close();
    });
    window_ = nullptr;
  }

private:
  int selected() const {
    const int choice = list_->choice();
    if (choice < 1 || choice > static_cast<int>(numbers_.size())) return 0;
    return numbers_[static_cast<std::size_t>(choice - 1)];
  }

  void refreshList() {
    items_.free();
    const db::QueryResult items = db::ThreadConnection::get().query(
        "SELECT Id_Control, Texto FROM XREPORTES_ITEMS WHERE Id_Reporte = ? ORDER BY Id_Control",
        {db::SqlValue::text(id_)});
    for (const db::SqlRow& row : items.rows) {
      items_.assign(std::size_t{0}, runtime::Value(numberOf(row[0])));
      items_.assign(std::size_t{1}, runtime::Value(textOf(row[1])));
      items_.add();
    }
  }

  void loadItem() {
    texto_.clear();
    oculto_ = aplicar_ = 0;
    if (const int number = selected(); number != 0) {
      try {
        const db::QueryResult item = db::ThreadConnection::get().query(
            "SELECT Texto, Oculto, Aplicar FROM XREPORTES_ITEMS WHERE Id_Reporte = ? AND Id_Control = ?",
            {db::SqlValue::text(id_), db::SqlValue::integer(number)});
        if (!item.empty()) {
          texto_ = textOf(item.rows[0][0]);
          oculto_ = numberOf(item.rows[0][1]);
          aplicar_ = numberOf(item.rows[0][2]);
        }
      } catch (const std::exception& error) {
        showEngineFailure("No se pudo leer la personalización del control.", error, "Error",
                          runtime::MessageIcon::Exclamation);
      }
    }
    window_->display();
  }

  void save() {
    window_->update();
    if (!configures_)
      return;
    db::Connection& connection = db::ThreadConnection::get();
    // The editor runs on its caller's thread, which may be inside a
    // transaction of its own: then the changes join it.
    const bool own = !connection.inTransaction();
    try {
      if (own) connection.begin();
      connection.execute("UPDATE XReportes SET Titulo = ?, Aplicar = ?, Apaisado = ? WHERE Id_Reporte = ?",
                         {clipped(titulo_), flag(aplicarReporte_), flag(apaisado_),
                          db::SqlValue::text(id_)});
      if (const int number = selected(); number != 0)
        connection.execute(
            "UPDATE XREPORTES_ITEMS SET Texto = ?, Oculto = ?, Aplicar = ? WHERE Id_Reporte = ? AND Id_Control = ?",
            {clipped(texto_), flag(oculto_), flag(aplicar_), db::SqlValue::text(id_),
             db::SqlValue::integer(number)});
      if (own) connection.commit();
    } catch (const std::exception& error) {
      if (own) connection.rollback();
      showEngineFailure("No se pudieron guardar los cambios.", error, "Error",
                        runtime::MessageIcon::Exclamation);
      return;
    }
    const int choice = list_->choice();
    refreshList();
    list_->setChoice(choice);
    window_->setStatus(1, "Cambios guardados");
    window_->display();
  }

  std::string id_;
  bool configures_ = Security.checkAccess(SSEC::SecurityClass::ConfigurationRight, false);
  std::string titulo_;
  int aplicarReporte_ = 0;
  int apaisado_ = 0;
  std::string texto_;
  int oculto_ = 0;
  int aplicar_ = 0;
  std::vector<int> numbers_;
  runtime::Queue items_;
  runtime::Window* window_ = nullptr;
  runtime::Control* list_ = nullptr;
};

}  // namespace

const runtime::WindowDescription& reportConfigEditorDescription() { return kEditor; }

void setReportInEdit(std::string_view id) { reportId = std::string(runtime::clip(id)); }

std::string reportInEdit() { return reportId; }

void runReportConfigEditor() {
  Editor editor(reportId);
  bool loaded = false;
  try {
    loaded = !reportId.empty() && editor.load();
  } catch (const std::exception& error) {
    showEngineFailure("No se pudo leer la personalización del reporte.", error, "Error",
                      runtime::MessageIcon::Exclamation);
    return;
  }
  if (!loaded) {
    runtime::message("No hay un reporte registrado para personalizar.", "Personalización del Reporte",
                     runtime::MessageIcon::Exclamation);
    return;
  }
  editor.run();
}

}  // namespace kantova::data
