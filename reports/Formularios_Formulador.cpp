/*
 * Lets a user edit a form's template as rich text or as plain source and paste placeholders for
 * fields and functions into it. The editor works on copies: the caller's string is read at
 * construction and written back only in accept(). Init() binds the working texts and lists to the
 * window, then loads the functions, the sources and the fields of the chosen source. After that
 * events drive it: choosing a source reloads the fields, and changing tabs carries the text
 * between the rich-text control and source_. Copying and accepting first call takeWorkingText(),
 * so edits on either tab count.
 */
#include "reports/Formularios_Formulador.h"

#include <string>
#include <vector>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/RTFControlClass.h"
#include "platform/classlib/core/RTFToolbar.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/FormulaPieces.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::reports {

namespace {

using runtime::ControlKind;
using runtime::QueueFieldKind;

// These widths match the @s100@, @s35@ and @s50@ columns of the lists in makeWindow(); change both
// together.
constexpr std::size_t kFunctionWidth = 100;
constexpr std::size_t kNameWidth = 35;
constexpr std::size_t kDescriptionWidth = 50;

// The template editor offers the formula functions and, after them, the
// current date and time as formatted texts.
const data::FormulaFunction kDateAndTime[] = {
    {" FORMAT(TODAY(),@d6)", "Fecha Actual."},
    {" FORMAT(CLOCK(),@t4)", "Hora Actual."},
};

constexpr const char* kGlobalName = "GLO:Usuario_Actual";
constexpr const char* kGlobalDescription = "Operador Actual del Sistema";
// The files the window works with while it is open, found by name: a file
// not declared yet is left alone.
constexpr const char* kOpenedFiles[] = {"CBTES", "PROD_LISTAS_PRECIOS", "CLIENTES_TIPOS", "CLIENTES"};

runtime::ControlDescription list(const char* use, std::string format, runtime::Rect at) {
  return {.kind = ControlKind::List, .use = use, .at = at, .format = std::move(format)};
}

runtime::ControlDescription button(const char* use, const char* text, runtime::Rect at) {
  return {.kind = ControlKind::Button, .use = use, .text = text, .at = at};
}

// The order of the tabs is relied on elsewhere: choice 1 of ?Hoja is the document and choice 2 the
// source. The use names are looked up as strings, so renaming one here means renaming it in
// TemplateEditor too.
runtime::WindowDescription makeWindow() {
  return {
      .resourceKey = "KANTOVA$REPORTES",
      .name = "FORMULADOR$WINDOW",
      .caption = "Editos de Formularios",
      .procedure = "Formularios:Formulador",
      .at = {.width = 600, .height = 400},
      .controls = {
          classlib::rtfToolbarGroup(),
          {.kind = ControlKind::Sheet,
           .use = "?Hoja",
           .at = {4, 24, 380, 330},
           .children = {{.kind = ControlKind::Tab,
                         .text = "Documento",
                         .children = {{.kind = ControlKind::RichText, .use = "?LOC:TEXTO", .at = {8, 40, 372, 310}}}},
                        {.kind = ControlKind::Tab,
                         .text = "Código Fuente",
                         .children = {{.kind = ControlKind::Text,
                                       .use = "?LOC:FUENTE",
                                       .at = {8, 40, 372, 310},
                                       .font = {.name = "Courier New", .size = 9}}}}}},
          {.kind = ControlKind::Group, .use = "?GrupoFunciones", .text = "Funciones", .at = {388, 24, 208, 120}},
          list("?Funciones", "200L(2)|M~Función~@s100@200L(2)|M~Ayuda~@s100@", {392, 34, 200, 90}),
          button("?AplicarFuncion", "     Aplicar Función", {392, 126, 200, 14}),
          {.kind = ControlKind::Group, .use = "?GrupoTablas", .text = "Tablas", .at = {388, 146, 208, 208}},
          list("?Tablas", "70L(2)|M~Tabla~@s35@100L(2)|M~Descripción~@s50@", {392, 156, 98, 178}),
          list("?Campos", "70L(2)|M~Campo~@s35@100L(2)|M~Descripción~@s50@", {494, 156, 98, 178}),
          button("?AplicarCampo", "    Aplicar Campo", {494, 336, 98, 14}),
          button("?Copiar", "Copiar", {4, 360, 60, 16}),
          button("?Aceptar", "&Aceptar", {456, 360, 68, 16}),
          button("?Cancelar", "&Cancelar", {528, 360, 68, 16}),
      }};
}

// Built on demand rather than at start-up. It keeps the address of the window description, which
// stays valid because templateEditorWindow() returns a static.
const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Formularios:Formulador",
      .window = &templateEditorWindow(),
      .kind = frame::FrameKind::Dialog,
  };
}};

class TemplateEditor : public frame::FrameWindowManager {
public:
  // source_ can start from text_ because members are initialized in declaration order, and text_
  // is declared first. The copy is cut to kTemplateLength, the same limit editor_ gets in Init().
  TemplateEditor(std::string& templateText, std::size_t callerSize)
      : FrameWindowManager(kFrame),
        template_(templateText),
        callerSize_(callerSize),
        text_(runtime::clipTo(templateText, kTemplateLength)),
        source_(text_) {}

  Byte Init() override;
  Byte Kill() override;
  Byte TakeEvent() override;
  Byte TakeNewSelection() override;
  Byte TakeAccepted() override;

private:
  runtime::Control& editorControl() { return window().control("?LOC:TEXTO"); }
  void loadFunctions();
  void loadSources();
  void loadFields();
  void insert(const std::string& placeholder);
  void accept();
  void showSource();
  void takeWorkingText();

  std::string& template_;
  std::size_t callerSize_;
  std::string text_;
  // The plain source shown on "Código Fuente": the same working text,
  // copied over whenever the user moves between the two tabs.
  std::string source_;
  // Used until the editor's first event reports a position, so an early insertion goes in at
  // position 1.
  int caret_ = 1;
  // True between the two formula calls, so Kill() undoes the binding only when Init() got that
  // far, and a second Kill() does not undo it again.
  bool bound_ = false;
  classlib::RTFControlClass editor_;
  // The prefix QF is the one the sort order +QF:Funcion names in loadFunctions(); QT and QC pair
  // with theirs in the same way.
  runtime::Queue functions_{{{"Funcion", QueueFieldKind::Text, kFunctionWidth},
                             {"Ayuda", QueueFieldKind::Text, kFunctionWidth}},
                            "QF"};
  runtime::Queue sources_{{{"Tabla", QueueFieldKind::Text, kNameWidth},
                           {"Descripcion", QueueFieldKind::Text, kDescriptionWidth}},
                          "QT"};
  runtime::Queue fields_{{{"Campo", QueueFieldKind::Text, kNameWidth},
                          {"Descripcion", QueueFieldKind::Text, kDescriptionWidth}},
                         "QC"};
};

// The base class goes first because window() is used right after it; any level but Benign returns
// before anything is bound or loaded.
runtime::Byte TemplateEditor::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign) return level;
  for (const char* name : kOpenedFiles)
    if (const data::FileDecl* file = data::FileRegistry::findByName(name)) data::FileManager::of(*file).useFile();
  runtime::Window& w = window();
  runtime::bindControl(w, "?LOC:TEXTO", runtime::bindText(text_));
  runtime::bindControl(w, "?LOC:FUENTE", runtime::bindText(source_));
  classlib::bindRtfToolbar(editor_, w);
  editor_.Init(w, editorControl().number(), kTemplateLength);
  editor_.SetContextMenuText("");
  AddItem(editor_);
  runtime::bindRows(w, "?Funciones", functions_);
  runtime::bindRows(w, "?Tablas", sources_);
  runtime::bindRows(w, "?Campos", fields_);
  data::FORMULAS_BINDEAR();
  bound_ = true;
  loadFunctions();
  loadSources();
  // loadFields() works from the chosen row, so one is chosen beforehand; with no sources it finds
  // none and leaves the field list empty.
  if (sources_.records() > 0) w.control("?Tablas").setChoice(1);
  loadFields();
  w.display();
  return level;
}

runtime::Byte TemplateEditor::Kill() {
  const Byte level = FrameWindowManager::Kill();
  if (bound_) data::FORMULAS_DESBINDEAR();
  bound_ = false;
  return level;
}

void TemplateEditor::loadFunctions() {
  std::vector<data::PieceRow> rows;
  for (const data::FormulaFunction& function : data::formulaFunctions()) rows.push_back({function.text, function.help});
  for (const data::FormulaFunction& function : kDateAndTime) rows.push_back({function.text, function.help});
  data::fillPieceList(functions_, rows, "Error al carga una funcion: ", "+QF:Funcion");
}

void TemplateEditor::loadSources() {
  std::vector<data::PieceRow> rows;
  for (const TemplateSource& source : templateSources()) rows.push_back({source.name, source.description});
  data::fillPieceList(sources_, rows, "Error al carga una Tabla: ", "+QT:Tabla");
}

void TemplateEditor::loadFields() {
  // Emptied before the choice is examined, so no fields of an earlier source remain when nothing
  // is chosen.
  fields_.free();
  const std::string chosen(runtime::clip(data::chosenPiece(window(), "?Tablas", sources_)));
  if (chosen.empty()) return;
  // Set after the early return, so that an empty choice does not leave the cursor busy.
  runtime::setBusyCursor(true);
  std::vector<data::PieceRow> rows;
  for (const TemplateSource& source : templateSources()) {
    if (chosen != source.name) continue;
    // For Globales templateSourceFields() gives nothing, so this row is the whole list. A file not
    // declared yet leaves the list empty.
    if (*source.file == '\0') rows.push_back({kGlobalName, kGlobalDescription});
    for (std::string& name : templateSourceFields(source)) rows.push_back({std::move(name), ""});
  }
  data::fillPieceList(fields_, rows, "Error al carga un Campo: ", "+QC:Campo");
  window().display();
  runtime::setBusyCursor(false);
}

// The placeholder goes through the clipboard, replacing what it held, and is
// pasted with Ctrl+V at the caret the editor last reported.
void TemplateEditor::insert(const std::string& placeholder) {
  window().control("?Hoja").setChoice(1);
  data::pastePieceAt(window(), "?LOC:TEXTO", caret_, placeholder);
}

// The source tab shows the document as it stands now.
void TemplateEditor::showSource() {
  runtime::Window& w = window();
  // update() has to precede the assignment: called after it, it would copy the control's old
  // content over the new source_.
  w.update();
  source_ = editor_.text();
  w.display(w.control("?LOC:FUENTE").number());
}

// What the user typed on the source tab becomes the document; on the
// document tab the document is the working text already.
void TemplateEditor::takeWorkingText() {
  runtime::Window& w = window();
  w.update();
  // By now update() has put the typed source into source_. Setting the editor first lets text_ be
  // read from one place whichever tab is in front.
  if (w.control("?Hoja").choice() == 2) editor_.setText(source_);
  text_ = editor_.text();
}

// With a callerSize of 2000, a text of 2000 characters is stored and one of 2001 brings the
// message; that path sets no response and leaves template_ untouched, though text_ and the editor
// already hold the new text.
void TemplateEditor::accept() {
  takeWorkingText();
  // The caller's template cannot hold more: rather than losing the end of
  // the user's work, the window says so and stays open.
  if (runtime::textLength(text_) > callerSize_) {
    runtime::message("El texto supera el largo máximo del formulario (" + std::to_string(callerSize_) +
                         " caracteres).",
                     "Error", runtime::MessageIcon::Exclamation);
    return;
  }
  template_ = text_;
  SetResponse(data::RequestCompleted);
}

runtime::Byte TemplateEditor::TakeEvent() {
  // Noted before the base class handles the event; the window may be closed afterwards, hence the
  // isOpen() test before its control is touched.
  const int control = event().control;
  const Byte level = FrameWindowManager::TakeEvent();
  if (control != 0 && window().isOpen() && control == editorControl().number())
    caret_ = editorControl().selStart();
  return level;
}

runtime::Byte TemplateEditor::TakeNewSelection() {
  const Byte level = FrameWindowManager::TakeNewSelection();
  if (level != classlib::Level::Benign || !window().isOpen()) return level;
  if (event().control == window().control("?Tablas").number()) loadFields();
  if (event().control == window().control("?Hoja").number()) {
    // The choice is already the tab moved to: 2 copies the document out to source_, anything else
    // takes the source back into the editor.
    if (window().control("?Hoja").choice() == 2)
      showSource();
    else {
      window().update();
      editor_.setText(source_);
    }
  }
  return level;
}

runtime::Byte TemplateEditor::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  if (level != classlib::Level::Benign || !window().isOpen()) return level;
  runtime::Window& w = window();
  const int accepted = event().control;
  // Lets a double click on a list do the work of its button; a list accepted with another key
  // matches no branch below.
  const bool doubleClick = event().key == runtime::keys::MouseLeft2;
  if (accepted == w.control("?AplicarFuncion").number() ||
      (doubleClick && accepted == w.control("?Funciones").number())) {
    if (const std::string function = data::chosenPiece(w, "?Funciones", functions_); !function.empty())
      insert(functionPlaceholder(function));
  } else if (accepted == w.control("?AplicarCampo").number() ||
             (doubleClick && accepted == w.control("?Campos").number())) {
    if (const std::string field = data::chosenPiece(w, "?Campos", fields_); !field.empty())
      insert(fieldPlaceholder(field));
  } else if (accepted == w.control("?Copiar").number()) {
    // Brings in edits made on the source tab, so the clipboard gets the current text; the caller's
    // string is not changed.
    takeWorkingText();
    runtime::setClipboard(text_);
  } else if (accepted == w.control("?Aceptar").number()) {
    accept();
  } else if (accepted == w.control("?Cancelar").number()) {
    SetResponse(data::RequestCancelled);
  }
  return level;
}

}  // namespace

// The quotes set a function apart from a field. Clipping drops trailing blanks, so the closing
// quote follows the text directly: FORMAT(TODAY(),@d6) padded on the right ends in @d6)"%.
std::string functionPlaceholder(std::string_view function) {
  return "%\"" + std::string(runtime::clip(function)) + "\"%";
}

std::string fieldPlaceholder(std::string_view field) { return "%" + std::string(runtime::clip(field)) + "%"; }

// Names must be unique, as loadFields() matches on them and would add the fields of both sources.
// An empty file, not a null one, marks the globals: the code reads its first character.
const std::vector<TemplateSource>& templateSources() {
  static const std::vector<TemplateSource> sources = {
      {"Globales", "", ""},
      {"Comprobantes", "CBTES", ""},
      {"Clientes", "CLIENTES", ""},
      {"Productos", "PRODUCTOS", ""},
      {"Productos_Comp", "PRODUCTOS_COMP", "Composición del producto."},
      {"xParametros", "XPARAMETROS", "Parametros del sistema."},
      {"Cbtes_Lotes", "CBTES_LOTES", "Lotes de Comprobantes."},
      {"Clientes_Venc", "CLIENTES_VENC", "Vencimientos de los Clientes."},
      {"Clientes_Venc_Tipos", "CLIENTES_VENC_TIPOS", "Tipos de Vencimientos de Clientes."},
      {"Clientes_Tipos", "CLIENTES_TIPOS", "Categorias de Clientes."},
      {"Prod_Listas_Precios", "PROD_LISTAS_PRECIOS", "Listas de Precios."},
  };
  return sources;
}

// The file is looked up at each call, so one declared after the window opened offers its fields
// the next time its source is chosen.
std::vector<std::string> templateSourceFields(const TemplateSource& source) {
  std::vector<std::string> names;
  if (*source.file == '\0') return names;
  const data::FileDecl* file = data::FileRegistry::findByName(source.file);
  if (!file) return names;
  for (const data::Field* field : file->buffer().fields()) names.push_back(field->label());
  return names;
}

const runtime::WindowDescription& templateEditorWindow() {
  static const runtime::WindowDescription description = makeWindow();
  return description;
}

void Formularios_Formulador(std::string& templateText, std::size_t callerSize) {
  TemplateEditor window(templateText, callerSize);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::reports
