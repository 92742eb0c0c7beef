#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/window/FrameWindowManager.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {
struct FileDecl;
class Record;
}  // namespace kantova::data
namespace kantova::runtime {
class Control;
struct ControlDescription;
}  // namespace kantova::runtime

namespace kantova::vouchers {

/// One figure of the voucher in the group of figures: its prompt, the
/// control's use-name (the field it shows), picture and tip.
struct VoucherFigure {
  std::string caption;
  std::string use;
  std::string picture;
  std::string tip;
};

/// What differs between the voucher operations in the shared part of their
/// windows.
struct VoucherFigures {
  /// The field "Nro.:" shows: "?LOC:NRO" (a window value) or
  /// "?CBT:COMPROBANTE_NRO" (the voucher's own field).
  std::string numberUse = "?LOC:NRO";
  std::string numberTip;
  /// Whether the group "Comprobante:" holds a load button after its entry.
  bool loadButton = false;
  /// The figures shown, in order, for an operation whose window shows others
  /// than the usual ones; empty: the usual figures.
  std::vector<VoucherFigure> figures;
};

/// The controls every voucher operation's window begins with: the group
/// "Comprobante:" (the entry "Transacción:", bound to "?LOC:ID_TRANS", the
/// load button "?Cargar" when asked for, and the description "?LOC:DESCRIP")
/// and the group of the voucher's figures. An operation appends its own
/// controls and ends with the close button "?Salir" and the result line
/// "?LOC:MSG" (`closingControls`).
std::vector<runtime::ControlDescription> voucherControls(const VoucherFigures& figures);
/// The close button "&Salir" and the result line.
std::vector<runtime::ControlDescription> closingControls();
/// A prompt of an operation's window.
runtime::ControlDescription operationPrompt(std::string text);
/// A figure of the voucher: shown in an entry, never typed into.
runtime::ControlDescription operationFigure(std::string use, std::string picture, std::string tip = {});

/// The window manager the voucher operations share. It holds the window's
/// values (the transaction id, the voucher's description and number, the
/// result line), reads the voucher whose id the entry "Transacción:" takes
/// when it is accepted, and handles the optional argument: a transaction id
/// given as digits is read at opening, the group "Comprobante:" is disabled
/// and `finishAction` closes the window once the operation has run.
///
/// Reading empties the `CBT` buffer through its file manager, so that the
/// manager forgets the row it read before: a voucher that cannot be read
/// leaves an empty buffer, never the previous voucher under the new id.
class VoucherOperationWindow : public frame::FrameWindowManager {
 public:
  /// `files` are the files the operation opens beside the primary one (the
  /// voucher types among them).
  VoucherOperationWindow(const frame::FrameDescription& description, std::string_view argument,
                         std::vector<const data::FileDecl*> files);

  Byte Init() override;
  Byte TakeAccepted() override;

  /// "Error al leer el cbte." and "Error al leer el cbte. Tipo.": plain
  /// messages, without title or icon.
  static void plainMessage(std::string_view text);
  /// A question titled "Confirmación de Operación", "&Si|&No" with the
  /// second the default; true for "&Si".
  static bool confirm(std::string_view text);
  /// A refusal: the exclamation beep and the message titled "Error".
  static void refuse(std::string_view text);
  /// A failure the database reported, titled "Error".
  static void failure(std::string_view text);
  /// "Resultado de la Operación" with the operation's accept icon.
  static void success(std::string_view text);
  /// Reads voucher `idTrans` into `CBT` (the buffer emptied first through its
  /// file manager) and its type into `CBTT`. False, after "Error al leer el
  /// cbte.", when the voucher is missing, leaving both buffers empty; a
  /// missing type is shown and the voucher still counts as read.
  /// `afterVoucher`, when given, runs between the voucher and its type, for
  /// an operation that reads more of the voucher in that order.
  static bool fetchVoucher(runtime::Long idTrans, const std::function<void()>& afterVoucher = {});
  /// Tells a voucher that could not be taken for a write (holdVoucher):
  /// `what` failed, then why in the file manager's words ("Registro
  /// modificado por otra estación" when another desk changed or removed it
  /// since it was read); the engine's text goes to the trace.
  static void tellNotHeld(std::string_view what, data::ErrorCode code, const std::string& engineText);

 protected:
  Byte openFiles() override;
  void closeFiles() override;

  /// Reads the voucher `LOC:ID_TRANS` names into `CBT` and its type into
  /// `CBTT`, and sets the description and number. False when the voucher
  /// could not be read (its message shown); a missing type is shown and
  /// does not stop the reading.
  bool readVoucher();
  /// Whether the `CBT` buffer holds the voucher `LOC:ID_TRANS` names.
  bool voucherOnScreen() const { return readId_ != 0 && readId_ == idTrans_; }
  /// Takes the voucher the window read last (the one on screen, or the one
  /// keepAsRead kept) in the thread's running transaction, so that no other
  /// desk writes it until the transaction ends, and tells whether it is still
  /// as it was read (data::RowHold::take). On NoError the `CBT` buffer holds
  /// it as stored: an operation judges its guards and amounts on it. Any
  /// other code refuses the write: RecordChanged when another desk changed
  /// or removed the voucher since it was read. `engineText` receives the
  /// engine's text of a failure.
  data::ErrorCode holdVoucher(std::string& engineText);
  /// Keeps the voucher in the `CBT` buffer as the one holdVoucher takes: for
  /// an operation that reads vouchers of its own (a tagged run).
  void keepAsRead();
  /// Reads the voucher holdVoucher took back into the `CBT` buffer, in the
  /// running transaction after the operation's writes: as the operation
  /// leaves it, which no other desk can have changed while it is held.
  /// False when it could not be read; the buffer then holds it as it was read.
  bool readBackHeld();
  /// Once the operation's transaction committed: the voucher read back by
  /// readBackHeld becomes the one read, so that the operation run again on it
  /// compares with what this run wrote, never with the copy from before it.
  /// The description and number follow it.
  void keepCommitted();
  /// Puts the voucher as it was read back into the `CBT` buffer and its type
  /// into `CBTT` (without a message: a missing type was told at the reading):
  /// after the buffers held other vouchers, or a write that was undone.
  void restoreAsRead();
  /// Forgets the voucher read, once the operation removed it: the screen
  /// still shows it, but the operation run again finds no voucher read.
  void forgetVoucher();
  /// Whether the window was opened with a transaction id.
  bool fromArgument() const { return fromArgument_; }
  /// Closes the window when it was opened with an argument.
  void finishAction();
  /// Called once the window is open and its values bound, before the
  /// argument's voucher is read.
  virtual void windowOpened() {}
  /// Called once the argument's voucher was read at opening.
  virtual void openedWithVoucher() {}
  /// Called by readVoucher once the voucher row is in `CBT`, before its
  /// type is read.
  virtual void voucherFetched() {}
  /// Called by readVoucher once the voucher and its type were read and the
  /// description and number set, before the window shows them.
  virtual void voucherRead() {}
  /// The operation's own handling of an accepted control; true when taken.
  virtual bool takeOperationAccepted(int control) { return false; }

  /// A control of the window by its use-name, and its number.
  runtime::Control& control(std::string_view use);
  int number(std::string_view use);

  // The window's values, as wide as the fields they stand for: an entry
  // refuses a number they cannot hold.
  runtime::Long idTrans_ = 0;
  std::string descrip_;
  runtime::Long nro_ = 0;
  std::string msg_;

 private:
  std::string argument_;
  std::vector<const data::FileDecl*> files_;
  std::vector<const data::FileDecl*> opened_;
  bool fromArgument_ = false;
  /// The id of the voucher the last reading found; 0 after a failed one.
  runtime::Long readId_ = 0;
  /// That voucher as it was read; null before a reading.
  std::unique_ptr<data::Record> asRead_;
  /// Its transaction id.
  runtime::Long asReadId_ = 0;
};

}  // namespace kantova::vouchers
