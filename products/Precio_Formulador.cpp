/*
 * Runs the price formula editor as a dialog that works on its own copy of the caller's formula.
 * Opening it binds the text and three lists to the window, makes the formula names known to the
 * evaluator, and fills the lists with functions, tables and the fields of the selected table. The
 * last caret position seen in the text decides where a chosen piece is pasted. Checking evaluates
 * the current text inside a transaction that is rolled back. The caller's string is written at one
 * point, when the accept button is taken, so other ways out leave it unchanged.
 */
#include "products/Precio_Formulador.h"

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/frame/XParametrosRecord.h"
#include "dictionary/products/ProductosCompRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/vouchers/CbtesLotesRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/FormulaPieces.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using runtime::ControlKind;
using runtime::QueueFieldKind;

// These widths size the queue fields and also the padding of pasted pieces, and they repeat the
// "@s100", "@s35" and "@s50" pictures in the list formats of kWindow. Change a width in both
// places.
constexpr std::size_t kTemplateWidth = 100;
constexpr std::size_t kHelpWidth = 100;
constexpr std::size_t kNameWidth = 35;
constexpr std::size_t kDescriptionWidth = 50;
constexpr runtime::Rgb kListBackground{240, 240, 240};

// This editor words the help of Cant_PersonasRef without the final stop.
constexpr std::string_view kOwnHelpOf = "Cant_PersonasRef( fecha_en_formato_del_sistema )";
// Replaces the evaluator's help only when the function text equals kOwnHelpOf exactly, spaces
// included.
constexpr std::string_view kOwnHelp = "Cantidad de Clientes que Referencia";

// The tables offered, in the order they are loaded, with the file whose
// fields each lists; the globals have no file and list their one name.
struct Table {
  // Also serves as the lookup key: loadFields() compares it with the text of the selected row, so
  // names must differ from one another.
  const char* name;
  const char* description;
  const data::FileDecl* file;
};

// The list is sorted by name after loading, so this order is not the one shown. A file added here
// gets its fields listed without further code, since loadFields() takes them from its record
// buffer.
const Table kTables[] = {
    {"Comprobantes", "", &dictionary::CBTES},
    {"Clientes", "", &clients::CLIENTES},
    {"Productos", "", &dictionary::PRODUCTOS},
    {"Productos_Comp", "Composición del producto.", &dictionary::PRODUCTOS_COMP},
    {"xParametros", "Parametros del sistema.", &frame::XPARAMETROS},
    {"Cbtes_Lotes", "Lotes de Comprobantes.", &dictionary::CBTES_LOTES},
    {"Globales", "Variables Globales", nullptr},
};

constexpr const char* kGlobalName = "GLO:Usuario_Actual";
constexpr const char* kGlobalDescription = "Usuario Actual del Sistema";

runtime::ControlDescription list(const char* use, std::string format, runtime::Rect at) {
  return {.kind = ControlKind::List, .use = use, .at = at, .format = std::move(format)};
}

runtime::ControlDescription button(const char* use, const char* text, const char* icon, runtime::Rect at) {
  return {.kind = ControlKind::Button, .use = use, .text = text, .icon = icon, .at = at};
}

// Control order: the functions group, the tables group with the formula text
// and the fields between, and the button group.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  // The window's controls are found by their "?" names in FormulaEditor, not by number, so a
  // renamed control must be renamed in its handlers as well.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA011",
      .name = "P215$WINDOW",
      .caption = "Editor de Fórmulas",
      .procedure = "Precio:Formulador",
      .at = {.width = 560, .height = 330},
      .controls = {{.kind = ControlKind::Group,
                    .use = "?GROUP1",
                    .text = "Funciones",
                    .at = {4, 4, 552, 100}},
                   list("?FUNCIONES", "280L(2)|M@s100@400L(2)|M@s100@", {10, 14, 480, 84}),
                   button("?APFUNCION", "Aplicar Función", "", {494, 14, 58, 14}),
                   {.kind = ControlKind::Group,
                    .use = "?GROUP2",
                    .text = "Tablas",
                    .at = {4, 106, 552, 196}},
                   list("?TABLAS", "70L(2)|M@s35@100L(2)|M@s50@", {10, 116, 120, 180}),
                   {.kind = ControlKind::Text,
                    .use = "?LOC:DETALLE",
                    .at = {134, 116, 260, 180},
                    .font = {.name = "Courier", .size = 10}},
                   list("?CAMPOS", "70L(2)|M@s35@100L(2)|M@s50@", {398, 116, 120, 164}),
                   button("?APCAMPO", "Aplicar Campo", "", {398, 282, 120, 14}),
                   {.kind = ControlKind::Group, .use = "?GROUP3", .at = {4, 304, 552, 24}},
                   button("?COPIAR", "Copiar", "", {10, 308, 60, 16}),
                   button("?VERIFICAR", "&Verificar Sintaxis", "Verificar.ico", {190, 308, 90, 16}),
                   button("?ELEGIRCLI", "&Elegir Cliente", "elegir.ico", {284, 308, 80, 16}),
                   button("?ACEPTAR", "&Aceptar", "Aceptar.ico", {410, 308, 70, 16}),
                   button("?CLOSE", "&Cancelar", "Cancelar.ico", {484, 308, 70, 16})},
  };
}};

const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Precio:Formulador",
      .window = &kWindow.get(),
      .primary = &dictionary::CBTES,
      .kind = frame::FrameKind::Dialog,
      .openRelated = true,
      .keyboardNavigation = 1,
      .listArrows = 1,
  };
}};

// Holds a reference to the caller's string, which must outlive the window. Edits live in
// LOC_Detalle until they are accepted.
class FormulaEditor : public frame::FrameWindowManager {
public:
  FormulaEditor(std::string& formula, std::size_t callerSize)
      : FrameWindowManager(kFrame),
        formula_(formula),
        callerSize_(callerSize),
        LOC_Detalle(runtime::clipTo(formula, kFormulaLength)) {}

  // The frame's own setup comes first, and if it does not succeed nothing is bound or loaded.
  // After that the order matters: queues are tied to their lists, tables are loaded, a table is
  // selected, and only then can its fields be listed.
  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign)
      return level;
    // CLIENTES is not this frame's primary file, yet check() re-reads the client through it.
    data::FileManager::of(clients::CLIENTES).useFile();
    runtime::Window& w = window();
    runtime::bindControl(w, "?LOC:DETALLE",
                         runtime::bindFunctions([this] { return runtime::Value(LOC_Detalle); },
                                                [this](const runtime::Value& v) { LOC_Detalle = v.toText(); },
                                                [](const runtime::Value& v) {
                                                  // Holds for a text of exactly 10000 characters and
                                                  // fails at 10001, the same limit the constructor
                                                  // applies to the incoming formula.
                                                  return runtime::textLength(v.toText()) <= kFormulaLength;
                                                }));
    runtime::bindRows(w, "?FUNCIONES", QF_);
    runtime::bindRows(w, "?TABLAS", QT_);
    runtime::bindRows(w, "?CAMPOS", QC_);
    data::FORMULAS_BINDEAR();
    // Set only once the names are bound, so that Kill() does not release names after an Init()
    // that stopped early.
    bound_ = true;
    loadFunctions();
    loadTables();
    // Selects the first table so that loadFields() below finds a choice; without one it would
    // leave the field list empty.
    if (QT_.records() > 0)
      w.control("?TABLAS").setChoice(1);
    loadFields();
    for (const char* use : {"?FUNCIONES", "?TABLAS", "?CAMPOS"}) {
      runtime::Control& control = w.control(use);
      control.setRowHeight(kListRowHeight);
      // A parameter of 0 keeps the default height set just before. Another value, say 12, is
      // applied to the list and also stored in the global setting, which outlasts this window.
      const runtime::Long height = static_cast<runtime::Long>(frame::XPARAM.Get("Browse_Alto_Fila").toInt64());
      if (height != 0) {
        data::GLO.BROWSEALTOFILA = height;
        control.setRowHeight(height);
      }
      control.setBackground(kListBackground);
    }
    return level;
  }

  Byte Kill() override {
    // The names go with the window, after the frame has closed its files.
    const Byte level = FrameWindowManager::Kill();
    if (bound_)
      data::FORMULAS_DESBINDEAR();
    // Cleared so that a second call does not release the names again.
    bound_ = false;
    return level;
  }

  Byte TakeEvent() override {
    // Taken before the frame handles the event, so the test below is about the control that raised
    // it. The handling may also close the window, hence the isOpen() test before the text control
    // is touched.
    const int control = event().control;
    const Byte level = FrameWindowManager::TakeEvent();
    // The caret is where the next piece goes; the text reports it with each
    // of its events.
    if (control != 0 && window().isOpen() && control == detail().number())
      LOC_Pos = detail().selStart();
    return level;
  }

  Byte TakeNewSelection() override {
    const Byte level = FrameWindowManager::TakeNewSelection();
    // The field list depends on the selected table, so it is rebuilt when the selection moves in
    // the table list and left alone for other controls.
    if (level == classlib::Level::Benign && event().control == window().control("?TABLAS").number())
      loadFields();
    return level;
  }

  // The frame goes first; the buttons are acted on only if it reports Benign and the window is
  // still open.
  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    if (level != classlib::Level::Benign || !window().isOpen())
      return level;
    runtime::Window& w = window();
    const int accepted = event().control;
    // A double click on a function or field row does the same as its apply button, while a plain
    // acceptance of the list pastes nothing.
    const bool doubleClick = event().key == runtime::keys::MouseLeft2;
    if (accepted == w.control("?APFUNCION").number() ||
        (doubleClick && accepted == w.control("?FUNCIONES").number())) {
      insert("?FUNCIONES", QF_, kTemplateWidth);
    } else if (accepted == w.control("?APCAMPO").number() ||
               (doubleClick && accepted == w.control("?CAMPOS").number())) {
      insert("?CAMPOS", QC_, kNameWidth);
    } else if (accepted == w.control("?COPIAR").number()) {
      // Moves the text on screen into LOC_Detalle through the binding; otherwise the clipboard
      // could miss the latest typing.
      w.update(detail().number());
      runtime::setClipboard(LOC_Detalle);
    } else if (accepted == w.control("?VERIFICAR").number()) {
      check();
    } else if (accepted == w.control("?ELEGIRCLI").number()) {
      // Saves the typing before the picker runs, because display() afterwards refills the controls
      // from their variables and would put back the older text.
      w.update(detail().number());
      // Asks the client picker to work in selection mode, so it has to be set before the call. A
      // later check() uses the client that the CLIENTES buffer then holds.
      data::GlobalRequest = data::SelectRecord;
      runtime::DynamicCall::call("KANTOVA", "CLIENTES:ELEGIR@F");
      w.display();
    } else if (accepted == w.control("?ACEPTAR").number()) {
      w.update(detail().number());
      // The cut is to the caller's size, which may be smaller than the editor's limit: with a size
      // of 4, "1+2+3" comes back as "1+2+".
      formula_ = std::string(runtime::clipTo(LOC_Detalle, callerSize_));
      SetResponse(data::RequestCompleted);
    } else if (accepted == w.control("?CLOSE").number()) {
      SetResponse(data::RequestCancelled);
    }
    return level;
  }

private:
  runtime::Control& detail() { return window().control("?LOC:DETALLE"); }

  // The pieces are kept padded to the list's width.
  void loadFunctions() {
    std::vector<data::PieceRow> rows;
    for (const data::FormulaFunction& function : data::formulaFunctions())
      rows.push_back({runtime::pad(function.text, kTemplateWidth),
                      runtime::pad(function.text == kOwnHelpOf ? kOwnHelp : function.help, kHelpWidth)});
    data::fillPieceList(QF_, rows, "Error al carga una funcion: ", "+QF:Funcion");
  }

  void loadTables() {
    std::vector<data::PieceRow> rows;
    for (const Table& table : kTables) rows.push_back({table.name, table.description});
    data::fillPieceList(QT_, rows, "Error al carga una Tabla: ", "+QT:Tabla");
  }

  // The fields of the table the table list shows selected: the record's
  // labels in field order, then sorted; none when no table is selected.
  void loadFields() {
    // Emptied before the early return, so that fields of an earlier table do not remain when no
    // table is selected. That return also comes before the busy cursor is switched on, which keeps
    // the two cursor calls paired.
    QC_.free();
    // Trailing blanks are dropped so that the row's text can equal the plain name in kTables.
    const std::string chosen(runtime::clip(data::chosenPiece(window(), "?TABLAS", QT_)));
    if (chosen.empty())
      return;
    runtime::setBusyCursor(true);
    std::vector<data::PieceRow> rows;
    for (const Table& table : kTables) {
      if (chosen != table.name)
        continue;
      if (table.file == nullptr) {
        rows.push_back({kGlobalName, kGlobalDescription});
        continue;
      }
      // Reads labels from the file's record buffer, so the list follows the record's definition;
      // the description column stays blank for file fields.
      for (const data::Field* field : table.file->buffer().fields())
        rows.push_back({field->label(), ""});
    }
    data::fillPieceList(QC_, rows, "Error al carga un Campo: ", "+QC:Campo");
    runtime::setBusyCursor(false);
    // Shows the rebuilt field list at once, since the change of table does not by itself repaint
    // it.
    window().display();
  }

  // Pastes the selected row's piece at the caret: a blank, then the piece
  // as the list keeps it, padded to its width.
  void insert(const char* use, runtime::Queue& queue, std::size_t width) {
    // Empty when the list has no selected row, and then the formula is left as it is.
    const std::string chosen = data::chosenPiece(window(), use, queue);
    if (chosen.empty())
      return;
    frame::Dbg_Log("LOC:Pos: " + std::to_string(LOC_Pos));
    // The leading blank keeps the piece apart from the text before the caret. "GLO:Usuario_Actual"
    // has 18 characters, so from the field list it is padded with 17 blanks to 35 and pasted as
    // 36.
    data::pastePieceAt(window(), "?LOC:DETALLE", LOC_Pos, " " + runtime::pad(chosen, width));
  }

  // Evaluates the formula once, as billing would, for the test client today.
  // A check must never change data: a formula's Sql() runs queries only (a
  // write, a definition, COMMIT or ROLLBACK is refused and fails the
  // formula), and the evaluation runs inside a transaction that is always
  // rolled back besides.
  void check() {
    // Brings the typed text into LOC_Detalle, so the check judges what is on screen.
    window().update(detail().number());
    data::FileManager::of(clients::CLIENTES).tryFetch(clients::CLI.PORID);
    // Fills only the voucher record's buffer, so a formula that refers to the voucher date finds
    // today there.
    dictionary::CBT.Fecha_D = runtime::today();
    // Nothing is evaluated unless the transaction opened; a nonzero answer shows the engine's
    // error and ends the check.
    if (data::TRANS_ABRIR() != 0) {
      runtime::sound("exclamation");
      data::showEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get(), 0, "Error",
                              runtime::MessageIcon::Exclamation);
      return;
    }
    const runtime::ExprResult result = runtime::Expression::evaluate(LOC_Detalle);
    // Closing comes before the result is examined, so a formula that fails is rolled back just
    // like one that succeeds.
    data::TRANS_CERRAR(1);
    // Clears the transaction error globals, so that an error left by this trial run is not taken
    // for one of later work.
    data::GLO.TRANSERRORCODE = 0;
    data::GLO.TRANSERROR = "";
    if (!result.ok()) {
      runtime::sound("exclamation");
      runtime::message("Sintaxis erronea. " + result.error.text(), "Error", runtime::MessageIcon::None);
      return;
    }
    // Shortens the value for the message alone: a 40 character result shows its first 32, and the
    // formula text is not touched.
    const std::string value(runtime::clipTo(result.text(), 32));
    runtime::sound("asterisk");
    runtime::message("Sintaxis correcta. |Resultado provisorio: " + value, "Éxito en al comprobación",
                     runtime::MessageIcon::Information, "~Aceptar.ico", "&Aceptar");
  }

  std::string& formula_;
  std::size_t callerSize_;
  std::string LOC_Detalle;
  // Until the text control has had an event of its own, pieces are pasted at position 1, the start
  // of the formula.
  runtime::Long LOC_Pos = 1;
  bool bound_ = false;
  // The prefix and field name together give the sort key used when loading, "QF" and "Funcion"
  // making "+QF:Funcion". The piece comes first and its help second, the order in which
  // loadFunctions() builds its rows.
  runtime::Queue QF_{{{"Funcion", QueueFieldKind::Text, kTemplateWidth}, {"Ayuda", QueueFieldKind::Text, kHelpWidth}},
                     "QF"};
  runtime::Queue QT_{{{"Tabla", QueueFieldKind::Text, kNameWidth}, {"Descripcion", QueueFieldKind::Text, kDescriptionWidth}},
                     "QT"};
  runtime::Queue QC_{{{"Campo", QueueFieldKind::Text, kNameWidth}, {"Descripcion", QueueFieldKind::Text, kDescriptionWidth}},
                     "QC"};
};

}  // namespace

// Returns only after the window has ended, so the reference the editor keeps stays valid
// throughout, and the caller can read the outcome straight from its own string.
void Precio_Formulador(std::string& formula, std::size_t callerSize) {
  FormulaEditor window(formula, callerSize);
  frame::runFrameProcedure(window);
}

// Gives out the same description the editor's frame uses, which lets the window be catalogued
// without opening it.
const runtime::WindowDescription& priceFormulaWindow() { return kWindow; }

}  // namespace kantova::products
