/*
 * Runs the window that lists the documents attached to one voucher, edits their rows in place and
 * moves files between disk and the stored row. DocumentsWindow owns the browse, its queue and
 * view, and a DocumentRows object that the edit-in-place manager calls to open, store and delete
 * rows. Everything passes through the shared CBTD record buffer: a row is fetched into it, changed
 * there, then written by the file manager, so the order of fetch, assignment and update matters.
 * Attaching loads a chosen file into that buffer and updates the row; viewing writes the stored
 * document to a temporary file and opens it. The voucher id given at the start filters the list
 * and is stamped on new rows.
 */
#include "vouchers/operations/Cbtes_Doc.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "dictionary/vouchers/CbtesDocRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/window/FrameBrowse.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/EditEntryClass.h"
#include "platform/classlib/core/EditTarget.h"
#include "platform/classlib/core/IncrementalLocatorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/ToolbarTarget.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/FileServices.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/view/View.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

namespace Level = classlib::Level;
using dictionary::CBTD;
using runtime::ControlKind;
using runtime::QueueFieldKind;
namespace fs = std::filesystem;

// 1 the list, 2 "&Agregar", 3 "&Cambiar", 4 "&Borrar", 5 "Salir",
// 6 "Adjuntar Documento", 7 "Ver Documento".
constexpr int kList = 1;
// Controls are looked up by these numbers, which follow their order in the window description
// below. Adding or moving a control there means renumbering here.
constexpr int kInsert = 2;
constexpr int kChange = 3;
constexpr int kDelete = 4;
constexpr int kClose = 5;
constexpr int kAttach = 6;
constexpr int kView = 7;
// Upper bound of the number in a temporary name, so the candidates run from TempDoc-1 to
// TempDoc-40 for a given extension.
constexpr int kTemporaryNames = 40;
// Same width as the extension's list column (@s20) and its queue field; attach() cuts a longer
// extension to it before storing.
constexpr std::size_t kExtensionWidth = 20;

const runtime::Lazy<runtime::WindowDescription> kCbtesDocWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA025",
      .name = "P50$QUICKWINDOW",
      .caption = "Documentos Adjuntos de Cbtes",
      .procedure = "Cbtes_Doc",
      .mdi = true,
      .at = {.width = 400, .height = 200},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE",
           .at = {.height = 140},
           .format =
               "26R(2)|_M~Item~C(1)@n-7@40R(2)|_M~Fecha~C(0)@d17@300L(2)|_M~Descripción~C(0)@s100@80L(2)|_MI~"
               "Extensión~C(0)@s20@"},
          {.kind = ControlKind::Button, .use = "?INSERT:2", .text = "&Agregar", .icon = "a.ico"},
          {.kind = ControlKind::Button, .use = "?CHANGE:2", .text = "&Cambiar", .icon = "c.ico"},
          {.kind = ControlKind::Button, .use = "?DELETE:2", .text = "&Borrar", .icon = "b.ico"},
          {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Salir", .icon = "salir.ico"},
          {.kind = ControlKind::Button,
           .use = "?ADJUNTAR",
           .text = "Adjuntar Documento",
           .icon = "Attachment.ico"},
          {.kind = ControlKind::Button,
           .use = "?VERDOC",
           .text = "Ver Documento",
           .icon = "Ver.ico"},
      }};
}};

const runtime::Lazy<frame::FrameDescription> kCbtesDocFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbtes_Doc",
      .window = &kCbtesDocWindow.get(),
      .primary = &dictionary::CBTES_DOC,
      .kind = frame::FrameKind::List,
      .openRelated = true,
      .listControl = kList,
      .closeControl = kClose,
      .listLeadingFields = 4,
  };
}};

void trace(std::string_view embed, const std::string& text) {
  frame::Dbg_Log("APP: KANTOVA.APP. Proc: Cbtes_Doc. Embed: " + std::string(embed) + ". " + text);
}

constexpr std::string_view kInit = "Init(501)";
constexpr std::string_view kOpened = "Init(8020)";
constexpr std::string_view kEnd = "Init(9001)";
constexpr std::string_view kButton = "button1(Accepted:5000)";

// Changes the letters a to z and leaves other bytes as they are, so the result does not depend on
// the locale: ".pdf" becomes ".PDF", while an accented letter keeps its case.
std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return result;
}

// An extension read back from a row is written into a file name: one that
// could name another folder is not used.
bool safeExtension(std::string_view extension) {
  // The length 3 is given because the set holds a NUL character, where a plain literal would end.
  // A slash, backslash, NUL or ".." anywhere gives false; an empty extension passes.
  return extension.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         extension.find("..") == std::string_view::npos;
}

/// The highest document number of the voucher, read on the thread's
/// connection (inside its transaction when one is open); 0 without rows.
runtime::Long highestItem(runtime::Long idTrans) {
  // In SQL, MAX over no rows still returns one row, holding NULL, so a voucher without documents
  // normally reaches the conversion below. The early return covers a query or read that reports a
  // nonzero code.
  if (data::SQL.EXEC("SELECT MAX(Item) FROM Cbtes_Doc WHERE Id_Trans = ?", {data::BoundValue(idTrans)}) != 0 ||
      data::SQL.NEXT() != 0)
    return 0;
  return runtime::Value(data::SQL.COL(1)).toLong();
}

std::string saveFailure(const char* what, data::ErrorCode code, const data::FileManager& file) {
  return data::traceEngineFailure(what, file.engineText(), file.nativeCode(), code);
}

/// The documents' list edited in place, row by row, as the class library's
/// browse target does, except that a new row belongs to the window's voucher
/// and takes the next free document number: shown when the row opens, and
/// drawn again inside the transaction that stores it, unless the user typed
/// another.
class DocumentRows : public classlib::EditTarget {
 public:
  DocumentRows(frame::FrameBrowse& browse, const runtime::Long& idTrans) : browse_(browse), idTrans_(idTrans) {}

  runtime::Window* editWindow() const override { return &browse_.manager().window(); }
  classlib::WindowManager& editManager() const override { return browse_.manager(); }
  int editList() const override { return browse_.listControl(); }
  data::Field* fieldOfColumn(int column) const override { return browse_.fieldOfColumn(column); }

  // Prepares the CBTD buffer before the row's editors open. Benign lets the edit go on and Notify
  // refuses it. An insert starts from a cleared buffer; other requests start from the stored row.
  runtime::Byte beginEdit(runtime::Byte request) override {
    data::FileManager& file = data::FileManager::of(dictionary::CBTES_DOC);
    if (request == data::InsertRecord) {
      // Clearing comes first because it would wipe the voucher id and number assigned next.
      file.clearBuffer();
      CBTD.Id_Trans = idTrans_;
      // The number shown is kept aside so that storeRow() can tell an untouched one from a typed
      // one. With 4 as the highest stored number, the row opens with 5.
      primedItem_ = static_cast<runtime::Short>(highestItem(idTrans_) + 1);
      CBTD.Item = primedItem_;
      return Level::Benign;
    }
    if (browse_.selected() == 0)
      return Level::Notify;
    // The row shown, as it is stored now; one another desk changed or
    // deleted since the list read it is refused and the list read again.
    if (!browse_.takeSelectedRow())
      return Level::Notify;
    if (file.tryFetch(CBTD.PORID) != data::ErrorCode::NoError) {
      runtime::message("El registro ya no existe: otro usuario lo borró.", "Error", runtime::MessageIcon::Error);
      browse_.ResetQueue(true);
      return Level::Notify;
    }
    return Level::Benign;
  }

  // A change is a single update of the row fetched by beginEdit(). An insert opens a transaction
  // first, so that drawing the number and storing the row happen together. Each failure is shown
  // to the user and returned as Notify.
  runtime::Byte storeRow(runtime::Byte request) override {
    data::FileManager& file = data::FileManager::of(dictionary::CBTES_DOC);
    if (request != data::InsertRecord) {
      const data::ErrorCode code = file.tryUpdate();
      if (code == data::ErrorCode::NoError)
        return Level::Benign;
      runtime::message(saveFailure("No se pudo guardar el registro.", code, file), "Error",
                       runtime::MessageIcon::Error);
      return Level::Notify;
    }
    // The number shown when the row opened may have been taken since by
    // another user: it is drawn again where the row is stored.
    CBTD.Id_Trans = idTrans_;
    // A nonzero result means the transaction did not open, so this leaves before anything is
    // inserted and without calling TRANS_CERRAR.
    if (data::TRANS_ABRIR() != 0) {
      runtime::message("No se pudo guardar el registro.|" + std::string(runtime::clip(data::GLO.TRANSERROR.get())),
                       "Error", runtime::MessageIcon::Error);
      return Level::Notify;
    }
    // If the row opened with 5 and another user has stored 5 since, the highest is now 5 and this
    // row takes 6. A typed 9 differs from primedItem_ and stays 9. Typing the same 5 again counts
    // as leaving it untouched.
    if (CBTD.Item.get() == primedItem_)
      CBTD.Item = static_cast<runtime::Short>(highestItem(idTrans_) + 1);
    const data::ErrorCode code = file.tryInsert();
    std::string failure;
    if (code != data::ErrorCode::NoError) {
      failure = saveFailure("No se pudo guardar el registro.", code, file);
      // The failed insert has to be recorded in these globals before TRANS_CERRAR runs, because
      // below it is that call's result, not the insert's code, that decides between Notify and
      // Benign.
      data::GLO.TRANSERRORCODE = 1;
      data::GLO.TRANSERROR = failure;
    }
    if (data::TRANS_CERRAR() != 0) {
      // The text of a failed insert is kept. GLO.TRANSERROR supplies the message when the insert
      // went well and closing the transaction was what failed.
      if (failure.empty())
        failure = "No se pudo guardar el registro.|" + std::string(runtime::clip(data::GLO.TRANSERROR.get()));
      runtime::message(failure, "Error", runtime::MessageIcon::Error);
      return Level::Notify;
    }
    return Level::Benign;
  }

  // After a successful store the buffer still holds the row, so the list is rebuilt from it.
  // Otherwise the list is read again, which drops whatever was typed but not stored.
  void endEdit(runtime::Byte, bool stored) override {
    if (stored)
      browse_.ResetFromBuffer();
    else
      browse_.ResetQueue(true);
  }

  // Fetches the highlighted row by its key before deleting it, so a row that is already gone ends
  // with the fetch's code in the same message as a failed delete. The list is read again in either
  // case, before any message appears.
  runtime::Byte deleteRow() override {
    if (browse_.selected() == 0)
      return Level::Notify;
    if (!browse_.takeSelectedRow())
      return Level::Notify;
    data::FileManager& file = data::FileManager::of(dictionary::CBTES_DOC);
    data::ErrorCode code = file.tryFetch(CBTD.PORID);
    // Deleted quietly: the refusal is told once, below.
    if (code == data::ErrorCode::NoError)
      code = file.tryDelete();
    browse_.ResetQueue(true);
    if (code == data::ErrorCode::NoError)
      return Level::Benign;
    runtime::message(saveFailure("No se pudo borrar el registro.", code, file), "Error", runtime::MessageIcon::Error);
    return Level::Notify;
  }

  // The sign of delta picks the direction, so 1 and 3 both send a single Down. The positions
  // before and after are compared because the toolbar action itself does not tell whether the
  // selection moved; at the end of the list the result is false.
  bool moveSelection(int delta) override {
    const std::string before = browse_.selectedPosition();
    browse_.TakeToolbar(delta > 0 ? classlib::ToolbarAction::Down : classlib::ToolbarAction::Up);
    return browse_.selectedPosition() != before;
  }

  int selectedRow() const override { return browse_.selected(); }

 private:
  frame::FrameBrowse& browse_;
  // Refers to the window's own idTrans_ instead of copying it, so this object must not outlive the
  // window that holds both.
  const runtime::Long& idTrans_;
  // Set when an insert opens and compared when it is stored; changes to existing rows do not use
  // it.
  runtime::Short primedItem_ = 0;
};

class DocumentsWindow : public frame::FrameWindowManager {
 public:
  // Members are built in the order they are declared, not in the order written here. browse_ and
  // idTrans_ must therefore stay declared before rows_, which binds references to both.
  DocumentsWindow(runtime::Long idTrans, runtime::Byte flag)
      : FrameWindowManager(kCbtesDocFrame), idTrans_(idTrans), flag_(flag), rows_(browse_, idTrans_) {
    attachList(browse_, queue_, view_);
  }

  Byte Init() override;
  Byte TakeAccepted() override;

 protected:
  void setupList() override;

 private:
  void setUpButtons();
  /// Reads the highlighted row again into the buffers; false when there is
  /// none or it is not stored.
  bool readHighlighted();
  void attach();
  void show();

  runtime::Long idTrans_;
  // The value 1 hides the buttons that modify documents; other values leave them visible. It is
  // separate from the view request, which disables them.
  runtime::Byte flag_;
  data::View view_{dictionary::CBTES_DOC};
  // The first four fields follow the order of the list's columns, and the names are the ones
  // setupList() passes to AddField, so a renamed or moved field must be changed in those places
  // too.
  runtime::Queue queue_{{{"ITEM", QueueFieldKind::Value},
                         {"FECHA_D", QueueFieldKind::Value},
                         {"DESCRIPCION", QueueFieldKind::Text, 100},
                         {"EXTENSION", QueueFieldKind::Text, 20},
                         {"EXTENSION_ICON", QueueFieldKind::Value},
                         {"ID_TRANS", QueueFieldKind::Value},
                         {"ViewPosition", QueueFieldKind::Text}}};
  frame::FrameBrowse browse_;
  classlib::IncrementalLocatorClass locator_;
  classlib::BrowseEIPManager eip_;
  DocumentRows rows_;
  // Owns the column editors. eip_ receives bare pointers to them, so they have to stay here for as
  // long as rows can be edited.
  std::vector<std::unique_ptr<classlib::EditEntryClass>> editors_;
};

// Ties the browse to the voucher: sort order, locator, filter, the link from buffer fields to
// queue fields, and in-place editing. The editing manager is set up in full before the browse is
// given its address.
void DocumentsWindow::setupList() {
  browse_.AddSortOrder(CBTD.PORID);
  locator_.Init(0, CBTD.Item, true, browse_);
  browse_.AddLocator(locator_);
  // The voucher id is passed as a bound parameter instead of being written into the condition's
  // text.
  browse_.SetSqlFilter("+A.Id_Trans = ?", {runtime::Value(static_cast<long long>(idTrans_))});
  browse_.AddField(CBTD.Item, "ITEM");
  browse_.AddField(CBTD.Fecha_D, "FECHA_D");
  browse_.AddField(CBTD.Descripcion, "DESCRIPCION");
  browse_.AddField(CBTD.Extension, "EXTENSION");
  browse_.AddField(CBTD.Extension_Icon, "EXTENSION_ICON");
  browse_.AddField(CBTD.Id_Trans, "ID_TRANS");
  CBTD.Id_Trans = idTrans_;

  // Item and description get entry editors, the date the default one, the
  // extension none: it comes from the file loaded.
  eip_.Init(rows_);
  // Columns count from 1 in list order, so these are the number, the date and the description.
  for (int column : {1, 2, 3}) {
    editors_.push_back(std::make_unique<classlib::EditEntryClass>());
    eip_.AddEditControl(editors_.back().get(), column);
  }
  // With these flags an arrow key moves to the neighbouring row while editing goes on in the same
  // column.
  eip_.ArrowAction = classlib::BrowseEIPManager::Default + classlib::BrowseEIPManager::Remain +
                     classlib::BrowseEIPManager::RetainColumn;
  browse_.EIP = &eip_;
  // When the window is opened for viewing, the browse is never told which buttons insert, change
  // or delete; setUpButtons() disables the same buttons on screen.
  if (Request == data::ViewRecord)
    return;
  browse_.InsertControl = kInsert;
  browse_.ChangeControl = kChange;
  browse_.DeleteControl = kDelete;
}

runtime::Byte DocumentsWindow::Init() {
  trace(kInit, "Ingreso a Procedimiento");
  trace(kInit, "Id_Trans: " + std::to_string(idTrans_) + ". pFlag_NoModificar: " + std::to_string(flag_));
  const Byte level = FrameWindowManager::Init();
  if (level != Level::Benign)
    return level;
  trace(kOpened, "Ingreso a Procedimiento");
  trace(kOpened, "ThisWindow.OriginalRequest: " + std::to_string(Request));
  trace(kOpened, "GlobalRequest: " + std::to_string(static_cast<int>(data::GlobalRequest)));
  trace(kOpened, "ViewRecord: " + std::to_string(data::ViewRecord));
  // Left until the base class has finished opening, since it works on the window's controls. A
  // level other than Benign has already returned above.
  setUpButtons();
  trace(kEnd, "Ingreso a Procedimiento");
  trace(kInit, "LOC:Id_Trans: " + std::to_string(idTrans_) + ". LOC:Flag_NoModificar: " + std::to_string(flag_));
  return level;
}

// The two conditions are independent, and a button can end up both disabled and hidden. "Ver
// Documento" and "Salir" are not in the list, so documents can still be opened when nothing may be
// changed.
void DocumentsWindow::setUpButtons() {
  for (int button : {kInsert, kChange, kDelete, kAttach}) {
    runtime::Control& control = window().control(button);
    if (Request == data::ViewRecord)
      control.setDisabled(true);
    if (flag_ == 1)
      control.setHidden(true);
  }
}

// The base class handles the event first. If it answers with another level, or the window is no
// longer open afterwards, the two document buttons are not considered.
runtime::Byte DocumentsWindow::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  if (level != Level::Benign || !window().isOpen())
    return level;
  const int accepted = event().control;
  if (accepted == kAttach)
    attach();
  else if (accepted == kView)
    show();
  return level;
}

// Goes from the highlighted list row to the full stored record. The queue does not carry the
// document, so show() relies on this fetch for Documento, and attach() for the record it then
// updates.
bool DocumentsWindow::readHighlighted() {
  if (browse_.selected() == 0)
    return false;
  browse_.UpdateViewRecord();
  return data::FileManager::of(dictionary::CBTES_DOC).tryFetch(CBTD.PORID) == data::ErrorCode::NoError;
}

// Replaces the highlighted row's document with a chosen file. The new content and extension stay
// in the buffer until tryUpdate(), so a refusal before it leaves the stored row as it was; reading
// the list again then puts the display back in step.
void DocumentsWindow::attach() {
  window().update();
  trace(kButton, "Ingreso a Procedimiento");
  // Emptied before the dialog, so that a cancelled choice does not leave the previous file's name
  // behind.
  data::GLO.ARCHIVOASCII = "";
  const std::optional<std::string> chosen =
      runtime::fileDialog({.title = "Elegir Archivo", .filter = "JPG|*.JPG|PDF|*.PDF|Todos|*.*"});
  if (!chosen)
    return;
  data::GLO.ARCHIVOASCII = *chosen;
  const std::string name(runtime::clip(data::GLO.ARCHIVOASCII.get()));
  trace(kButton, "CBTD:Id_Trans: " + std::to_string(CBTD.Id_Trans.get()) + ". CBTD:Item:" +
                     std::to_string(CBTD.Item.get()));
  // Read after the dialog closes, however long the user took to choose, so the update below starts
  // from the row as stored at that moment. Without a stored row the chosen file is ignored without
  // a message.
  if (!readHighlighted())
    return;
  trace(kButton, "GLO:ArchivoAscii: " + name);

  // The size is measured before anything is read: a file over the limit
  // never reaches the row.
  std::error_code error;
  // This overload reports failure through error instead of throwing, and its returned size is then
  // the largest possible value. That is why the trace writes 0 and why error is tested before the
  // limit.
  const std::uintmax_t size = fs::file_size(fs::path(name), error);
  trace(kButton, "ERRORCODE(): " + std::to_string(error.value()));
  trace(kButton, "AllFiles.SIZE: " + std::to_string(error ? 0 : size));
  if (error) {
    runtime::message(
        name + "|No se pudo leer el tamaño del archivo: " + runtime::systemReason(error),
        "ATENCION", runtime::MessageIcon::Error);
    browse_.ResetQueue(true);
    return;
  }
  const std::string tooLarge = "El archivo seleccionado no puede superar 3.072.000 bytes (3 Mb) de tamaño";
  // A file of exactly the limit is accepted; one byte more is refused.
  if (size > kDocumentSizeLimit) {
    runtime::message(tooLarge, "ATENCION", runtime::MessageIcon::Error);
    browse_.ResetQueue(true);
    return;
  }
  if (const runtime::Byte code = data::FILETOBLOB(name, CBTD.Documento); code != 0) {
    runtime::message(name + " no fue copiado -  ERRORCODE: " + std::to_string(code));
    browse_.ResetQueue(true);
    return;
  }
  // The file may have grown between measuring and reading it.
  if (CBTD.Documento.get().size() > kDocumentSizeLimit) {
    runtime::message(tooLarge, "ATENCION", runtime::MessageIcon::Error);
    browse_.ResetQueue(true);
    return;
  }
  // The dot is kept because show() appends the extension straight after the temporary file's
  // number: "Factura.pdf" is stored as ".PDF" and later opens as something like "TempDoc-3.PDF". A
  // file name without an extension stores an empty one.
  CBTD.Extension = std::string(runtime::clipTo(upper(fs::path(name).extension().string()), kExtensionWidth));
  trace(kButton, "CBTD:Extension: " + std::string(runtime::clip(CBTD.Extension.get())));
  trace(kButton, "Antes de actualizar Cbtes_Doc");
  data::FileManager& file = data::FileManager::of(dictionary::CBTES_DOC);
  if (const data::ErrorCode code = file.tryUpdate(); code != data::ErrorCode::NoError)
    runtime::message(data::traceFileFailure("ERROR al Actualizar Cbtes_Doc.", file));
  // Reached after a successful update and after a failed one, so the list shows what is stored in
  // both cases.
  browse_.ResetQueue(true);
}

// Copies the highlighted row's document to a temporary file and hands that file to the desktop.
// The stored row is only read, so edits made in the opened program stay in the temporary copy.
void DocumentsWindow::show() {
  window().update();
  if (!readHighlighted())
    return;
  const std::string name = temporaryDocumentName(runtime::clip(CBTD.Extension.get()));
  if (name.empty()) {
    // An empty name means no temporary file could be chosen. Nothing has been written by then, and
    // the user sees the same wording as for a failed copy.
    runtime::message("ERROR al copiar el BLOB: " + std::to_string(5));
    return;
  }
  if (const runtime::Byte code = data::BLOBTOFILE(CBTD.Documento, name); code != 0) {
    runtime::message("ERROR al copiar el BLOB: " + std::to_string(code));
    return;
  }
  // The desktop's opener tells nothing useful about the program it starts.
  runtime::openDocument(name);
}

}  // namespace

// Picks a path in the current folder without creating the file; the caller writes it. If
// TempDoc-1.PDF and TempDoc-2.PDF exist, ".PDF" gives TempDoc-3.PDF, while ".JPG" files are
// counted apart. The result is empty when the current folder cannot be read or none of the names
// can be used.
std::string temporaryDocumentName(std::string_view extension) {
  // A refused extension is dropped instead of stopping the request, so the name becomes a bare
  // "TempDoc-1".
  const std::string ending = safeExtension(extension) ? std::string(extension) : std::string();
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  if (error)
    return {};
  auto nameOf = [&](int n) { return (folder / ("TempDoc-" + std::to_string(n) + ending)).string(); };
  // A free name first, so that a document opened a moment ago keeps its
  // file while its program reads it; only when all are taken is an old one
  // replaced.
  for (int n = 1; n <= kTemporaryNames; ++n)
    if (!fs::exists(fs::symlink_status(nameOf(n), error)))
      return nameOf(n);
  // Goes by number, not by age, and takes the first file it manages to remove. symlink_status
  // looks at the entry itself, so a link or folder with one of these names is passed over, as is a
  // file the system will not delete.
  for (int n = 1; n <= kTemporaryNames; ++n) {
    const std::string name = nameOf(n);
    if (fs::is_regular_file(fs::symlink_status(name, error)) && fs::remove(name, error) && !error)
      return name;
  }
  return {};
}

// The window object lives on this call's stack, and with it the browse, queue and editors, so they
// last exactly as long as the frame procedure runs.
void Cbtes_Doc(runtime::Long idTrans, runtime::Byte flagNoModificar) {
  DocumentsWindow window(idTrans, flagNoModificar);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& voucherDocumentsWindow() { return kCbtesDocWindow; }

}  // namespace kantova::vouchers
