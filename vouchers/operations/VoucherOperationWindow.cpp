/*
 * Gives the voucher operations their common window: it builds the shared controls, opens and
 * closes the files, and reads a voucher and its type into the CBT and CBTT buffers. Those buffers
 * are reached from outside this object too, so it keeps its own copy of the row in asRead_ and
 * works from that when it writes. A write goes through holdVoucher, then readBackHeld inside the
 * same transaction, then keepCommitted after the commit; restoreAsRead serves a write that was
 * undone. Two ids steer this: readId_ for the voucher on screen and asReadId_ for the one in the
 * copy.
 */
#include "vouchers/operations/VoucherOperationWindow.h"

#include <limits>

#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/RowHold.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// The same width as the picture @s50 of "?LOC:DESCRIP", so what is kept is what can be shown.
constexpr std::size_t kVoucherOperationWindowDescripWidth = 50;
constexpr std::string_view kVoucherOperationWindowQuestionTitle = "Confirmación de Operación";
constexpr std::string_view kResultTitle = "Resultado de la Operación";

}  // namespace

ControlDescription operationPrompt(std::string text) {
  return {.kind = ControlKind::Prompt, .text = std::move(text)};
}

ControlDescription operationFigure(std::string use, std::string picture, std::string tip) {
  return {.kind = ControlKind::Entry,
          .use = std::move(use),
          .picture = std::move(picture),
          .tip = std::move(tip),
          .readOnly = true};
}

std::vector<ControlDescription> voucherControls(const VoucherFigures& figures) {
  ControlDescription voucher{.kind = ControlKind::Group, .use = "?GrupoComprobante", .text = "Comprobante:"};
  voucher.children.push_back(operationPrompt("Transacción:"));
  voucher.children.push_back({.kind = ControlKind::Entry, .use = "?LOC:ID_TRANS", .picture = "@n-14"});
  if (figures.loadButton)
    voucher.children.push_back({.kind = ControlKind::Button, .use = "?Cargar", .icon = "Buscar.ico"});
  voucher.children.push_back({.kind = ControlKind::String, .use = "?LOC:DESCRIP", .picture = "@s50"});

  ControlDescription numbers{.kind = ControlKind::Group, .use = "?GrupoCifras"};
  auto add = [&](std::string caption, ControlDescription field) {
    numbers.children.push_back(operationPrompt(std::move(caption)));
    numbers.children.push_back(std::move(field));
  };
  // Figures given by the operation replace the usual ones as a whole; numberUse and numberTip are
  // then not used.
  if (!figures.figures.empty()) {
    for (const VoucherFigure& f : figures.figures)
      add(f.caption, operationFigure(f.use, f.picture, f.tip));
    return {std::move(voucher), std::move(numbers)};
  }
  add("Nro.:", operationFigure(figures.numberUse, "@n14", figures.numberTip));
  add("Hasta / Grupo:", operationFigure("?CBT:CBTE_GRUPO", "@n_14", "Grupo Comprobante"));
  add("Total:", operationFigure("?CBT:IMP_TOTAL", "@n-16.2"));
  add("Fecha:", operationFigure("?CBT:FECHA_D", "@d6", "Fecha del Comprobante"));
  add("Fecha Venc.:", operationFigure("?CBT:FECHA_VENC_D", "@d6"));
  add("Saldo:", operationFigure("?CBT:SALDO", "@n-16.2"));
  add("PerÍodo Iva:", operationFigure("?CBT:PERIODO_IVA_D", "@d6"));
  add("Período Cont.:", operationFigure("?CBT:PERIODO_D", "@d6"));
  add("Código Asiento:", operationFigure("?CBT:ID_ASIENTO", "@n-14"));
  add("Descripción:", operationFigure("?CBT:DESTINATARIO", "@s100"));
  return {std::move(voucher), std::move(numbers)};
}

std::vector<ControlDescription> closingControls() {
  return {{.kind = ControlKind::Button, .use = "?Salir", .text = "&Salir", .tip = "Salir", .icon = "salir.ico"},
          {.kind = ControlKind::String, .use = "?LOC:MSG", .picture = "@s100"}};
}

// An argument that is empty after clipping counts as none: the window opens with its entry free
// and finishAction leaves it open.
VoucherOperationWindow::VoucherOperationWindow(const frame::FrameDescription& description, std::string_view argument,
                                               std::vector<const data::FileDecl*> files)
    : FrameWindowManager(description), argument_(runtime::clip(argument)), files_(std::move(files)) {}

runtime::Byte VoucherOperationWindow::openFiles() {
  if (const Byte level = FrameWindowManager::openFiles())
    return level;
  for (const data::FileDecl* file : files_) {
    if (data::FileManager::of(*file).open() != data::ErrorCode::NoError) {
      // opened_ lists just the files opened so far, so this undoes no more than was done: when the
      // third of three fails, the second and then the first are closed, and after them the base's
      // files.
      closeFiles();
      return classlib::Level::Fatal;
    }
    opened_.push_back(file);
  }
  return classlib::Level::Benign;
}

void VoucherOperationWindow::closeFiles() {
  for (auto file = opened_.rbegin(); file != opened_.rend(); ++file)
    data::FileManager::of(**file).close();
  // Emptied so that a second call does not close the same files again.
  opened_.clear();
  FrameWindowManager::closeFiles();
}

// The order matters: the values are bound first, then windowOpened lets the operation prepare its
// own controls, and only then is the argument's voucher read, since that reading already displays
// the window and calls the operation's hooks.
runtime::Byte VoucherOperationWindow::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign)
    return level;
  using runtime::bindControl;
  bindControl(window(), "?LOC:ID_TRANS", runtime::bindNumber(idTrans_));
  bindControl(window(), "?LOC:DESCRIP", runtime::bindText(descrip_));
  bindControl(window(), "?LOC:MSG", runtime::bindText(msg_));
  // The number is bound only where the window has this control, as an operation may show
  // "?CBT:COMPROBANTE_NRO" or figures of its own instead.
  if (window().find("?LOC:NRO"))
    bindControl(window(), "?LOC:NRO", runtime::bindNumber(nro_));
  // The close button answers as a list's does.
  AddItem(number("?Salir"), Request == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
  windowOpened();
  if (!argument_.empty()) {
    // Set before the id is judged, so finishAction closes the window even when the argument named
    // no voucher.
    fromArgument_ = true;
    control("?GrupoComprobante").setDisabled(true);
    // An id no voucher can have is not read as the id its low-order bits
    // would make.
    const runtime::Value given(argument_);
    if (given.wholeWithin(std::numeric_limits<runtime::Long>::min(), std::numeric_limits<runtime::Long>::max())) {
      idTrans_ = given.toLong();
      readVoucher();
    } else {
      // Nothing read: the buffers are emptied as a failed reading empties
      // them, so that a voucher another window read is neither shown nor
      // acted on under this window's id.
      idTrans_ = 0;
      readId_ = 0;
      descrip_.clear();
      nro_ = 0;
      data::FileManager::of(dictionary::CBTES).clearBuffer();
      data::FileManager::of(dictionary::CBTES_TIPOS).clearBuffer();
      window().display();
      runtime::sound("error");
      plainMessage("Error al leer el cbte.");
    }
    // Reached after a failed reading too, since readVoucher's answer is not looked at above;
    // voucherOnScreen tells an override which case it is in.
    openedWithVoucher();
  }
  return level;
}

runtime::Byte VoucherOperationWindow::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  // The base's handling may have closed the window, and nothing below may then ask for its
  // controls.
  if (level != classlib::Level::Benign || !window().isOpen())
    return level;
  const int accepted = event().control;
  if (accepted == number("?LOC:ID_TRANS")) {
    // A failed reading does not change the level: the message was shown, and the user can enter
    // another id.
    readVoucher();
    return level;
  }
  takeOperationAccepted(accepted);
  return level;
}

bool VoucherOperationWindow::fetchVoucher(runtime::Long idTrans, const std::function<void()>& afterVoucher) {
  using dictionary::CBT;
  using dictionary::CBTT;
  data::FileManager& vouchers = data::FileManager::of(dictionary::CBTES);
  vouchers.clearBuffer();
  // The key is set after the buffer is cleared, because clearing would wipe it.
  CBT.Id_Trans = idTrans;
  if (vouchers.tryFetch(CBT.PORCOD) != data::ErrorCode::NoError) {
    // Nothing of the row read before stays behind the id that was not found.
    vouchers.clearBuffer();
    data::FileManager::of(dictionary::CBTES_TIPOS).clearBuffer();
    plainMessage("Error al leer el cbte.");
    return false;
  }
  // Runs only for a voucher that was found, so the callback can rely on the row in CBT.
  if (afterVoucher)
    afterVoucher();
  data::FileManager& types = data::FileManager::of(dictionary::CBTES_TIPOS);
  // Cleared before the fetch so that a type that is missing does not leave the fields of the type
  // read before.
  types.clearBuffer();
  CBTT.Id_Tipo_Cbte = CBT.Id_Tipo_Cbte.get();
  if (types.tryFetch(CBTT.PORID) != data::ErrorCode::NoError)
    plainMessage("Error al leer el cbte. Tipo.");
  return true;
}

// The previous voucher is forgotten before the new one is fetched. If the fetch fails,
// voucherOnScreen answers false and holdVoucher refuses, whatever was read earlier.
bool VoucherOperationWindow::readVoucher() {
  readId_ = 0;
  asRead_.reset();
  descrip_.clear();
  nro_ = 0;
  // voucherFetched runs while readId_ is still 0 and no copy is kept, so an override can use the
  // CBT row but neither voucherOnScreen nor holdVoucher.
  if (!fetchVoucher(idTrans_, [this] { voucherFetched(); })) {
    window().display();
    return false;
  }
  // Tied to the id in the entry: after 120 was read, a 121 in idTrans_ makes voucherOnScreen false
  // until 121 has been read as well.
  readId_ = idTrans_;
  // Kept before voucherRead, so that an override that changes CBT does not change the copy later
  // writes are compared with.
  keepAsRead();
  descrip_ = std::string(runtime::clipTo(data::CBTES_DESCRIP(), kVoucherOperationWindowDescripWidth));
  nro_ = dictionary::CBT.Comprobante_Nro.get();
  voucherRead();
  window().display();
  return true;
}

// The record is created once and then refilled. readId_ is left alone, so keeping another voucher
// during a run does not alter which one counts as on screen.
void VoucherOperationWindow::keepAsRead() {
  if (!asRead_)
    asRead_ = dictionary::CBTES.create(dictionary::CBTES);
  asRead_->assign(data::FileManager::of(dictionary::CBTES).buffer());
  asReadId_ = dictionary::CBT.Id_Trans.get();
}

bool VoucherOperationWindow::readBackHeld() {
  if (!asRead_)
    return false;
  data::FileManager& vouchers = data::FileManager::of(dictionary::CBTES);
  vouchers.clearBuffer();
  // Goes by the id of the kept copy and not by idTrans_, since in a tagged run the voucher held
  // need not be the one in the entry.
  dictionary::CBT.Id_Trans = asReadId_;
  if (vouchers.tryFetch(dictionary::CBT.PORCOD) == data::ErrorCode::NoError)
    return true;
  vouchers.buffer().assign(*asRead_);
  return false;
}

// Takes the row from the CBT buffer as it stands, so nothing else may be read into CBT between
// readBackHeld and this call.
void VoucherOperationWindow::keepCommitted() {
  keepAsRead();
  descrip_ = std::string(runtime::clipTo(data::CBTES_DESCRIP(), kVoucherOperationWindowDescripWidth));
  nro_ = dictionary::CBT.Comprobante_Nro.get();
}

void VoucherOperationWindow::restoreAsRead() {
  if (!asRead_)
    return;
  // The voucher goes back first, because the key of its type is taken from it below.
  data::FileManager::of(dictionary::CBTES).buffer().assign(*asRead_);
  data::FileManager& types = data::FileManager::of(dictionary::CBTES_TIPOS);
  types.clearBuffer();
  dictionary::CBTT.Id_Tipo_Cbte = dictionary::CBT.Id_Tipo_Cbte.get();
  types.tryFetch(dictionary::CBTT.PORID);
}

// With both cleared, voucherOnScreen is false and holdVoucher answers RecordNotFound; CBT and the
// description are not touched.
void VoucherOperationWindow::forgetVoucher() {
  readId_ = 0;
  asRead_.reset();
}

data::ErrorCode VoucherOperationWindow::holdVoucher(std::string& engineText) {
  engineText.clear();
  // Nothing read is nothing to write back.
  if (!asRead_)
    return data::ErrorCode::RecordNotFound;
  // On success CBT is filled from the kept record, replacing another row or unsaved changes it may
  // hold. On any other code CBT stays as it was.
  const data::ErrorCode code = data::RowHold::take(*asRead_, &engineText);
  if (code == data::ErrorCode::NoError)
    data::FileManager::of(dictionary::CBTES).buffer().assign(*asRead_);
  return code;
}

void VoucherOperationWindow::tellNotHeld(std::string_view what, data::ErrorCode code, const std::string& engineText) {
  data::showFileFailure(what, code, engineText);
}

runtime::Control& VoucherOperationWindow::control(std::string_view use) { return window().control(use); }

int VoucherOperationWindow::number(std::string_view use) { return control(use).number(); }

void VoucherOperationWindow::finishAction() {
  if (fromArgument_)
    window().post(runtime::EventCode::CloseWindow);
}

void VoucherOperationWindow::plainMessage(std::string_view text) { runtime::message(text); }

bool VoucherOperationWindow::confirm(std::string_view text) {
  // The answer is the number of the button, so only 1, "&Si", confirms and any other answer counts
  // as a refusal.
  return runtime::message(text, kVoucherOperationWindowQuestionTitle, runtime::MessageIcon::Question, "&Si|&No", 2) == 1;
}

void VoucherOperationWindow::refuse(std::string_view text) {
  runtime::sound("exclamation");
  runtime::message(text, "Error", runtime::MessageIcon::Exclamation);
}

void VoucherOperationWindow::failure(std::string_view text) {
  runtime::message(text, "Error", runtime::MessageIcon::Error);
}

void VoucherOperationWindow::success(std::string_view text) {
  runtime::message(text, kResultTitle, runtime::MessageIcon::Information, "~Aceptar.ico", "&Aceptar");
}

}  // namespace kantova::vouchers
