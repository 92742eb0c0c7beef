/*
 * Finds the vouchers linked through application rows, starting from one voucher, and shows the
 * pairs in a list window. applicationChain keeps the queue of vouchers to visit and hands each to
 * a single ChainWalk, which queries the rows and builds the entries. Voucher details pass through
 * the shared record buffers: voucherText loads them, and the walk copies the date and remarks out
 * before the next lookup. ChainWindow opens the tables, runs the chain during Init, sorts the
 * result by date and fills its queue once.
 */
#include "vouchers/operations/Cbte_Aplicaciones.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "dictionary/vouchers/CbtesAplicaRecord.h"
#include "dictionary/vouchers/CbtesEstadosRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/TransaccionesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/MirelFile.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT;
using dictionary::CBTA;
using dictionary::CBTEST2;
using dictionary::CBTT;
using runtime::ControlKind;
using runtime::QueueFieldKind;

constexpr std::size_t kTextWidth = 60;
// Narrower than kTextWidth, so the list cuts the text a second time. A 25-character description
// leaves room for " - " and the first two letters of the state's name.
constexpr std::size_t kDescripWidth = 30;
constexpr std::size_t kRemarksWidth = 999;

// The amount column is as wide as an application's amount (15 digits, 2
// places) can be written, so that no amount is cut.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  // The #n# marks in the list format count queue fields from 1, while queue_.assign counts from 0:
  // the date column is #3# here and index 2 in Init.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA015",
      .name = "P154$WINDOW",
      .caption = "Aplicaciones",
      .procedure = "Cbte:Aplicaciones",
      .mdi = true,
      .at = {.width = 520, .height = 220},
      .controls = {
          {.kind = ControlKind::Panel, .use = "?PANEL2"},
          {.kind = ControlKind::List,
           .use = "?LIST1",
           .at = {.height = 180},
           .format =
               "40R(2)|_M~Fecha~C(0)@d6@#3#120L(2)|_M~Comrpobante~C(0)@s30@#4#42R(2)|_M~Importe~C(1)@n-18.2@#5#"
               "41R(2)|_M~Origen~C(0)@n-10@#1#42R(2)|_M~Destino~C(0)@n-10@#2#200L(2)|_M~Observacion~L(5)@s255@#6#"},
          {.kind = ControlKind::Button,
           .use = "?CLOSE",
           .text = "&Salir",
           .tip = "Salir",
           .icon = "salir.ico"},
      }};
}};

const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbte:Aplicaciones",
      .window = &kWindow.get(),
      .primary = &dictionary::CBTES,
      .kind = frame::FrameKind::Dialog,
      .openRelated = true,
  };
}};

/// The text of voucher `idTrans`: its description and its state's name. The
/// voucher is left in `CBT` (empty when it could not be read).
std::string voucherText(runtime::Long idTrans) {
  data::FileManager& vouchers = data::FileManager::of(dictionary::CBTES);
  vouchers.clearBuffer();
  CBT.Id_Trans = idTrans;
  if (vouchers.tryFetch(CBT.PORCOD) != data::ErrorCode::NoError) {
    // Clearing again after the failure keeps the caller from copying a date or remarks that belong
    // to no voucher read.
    vouchers.clearBuffer();
    runtime::message("Error al leer el cbte.");
    return {};
  }
  data::FileManager& states = data::FileManager::of(dictionary::CBTES_ESTADOS2);
  states.clearBuffer();
  CBTEST2.Id_Estado_Cbte = CBT.Id_Estado_Cbte.get();
  // Unlike a failed voucher, a missing state or type does not end the function: the message is
  // shown and the text is still put together.
  if (states.tryFetch(CBTEST2.PORID) != data::ErrorCode::NoError)
    runtime::message("Error al leer el estado.");
  data::FileManager& types = data::FileManager::of(dictionary::CBTES_TIPOS);
  types.clearBuffer();
  CBTT.Id_Tipo_Cbte = CBT.Id_Tipo_Cbte.get();
  if (types.tryFetch(CBTT.PORID) != data::ErrorCode::NoError)
    runtime::message("Error al leer el cbte. Tipo.");
  // CBTES_DESCRIP takes no argument, so the records it describes must already be in their buffers;
  // keep this after the fetches.
  const std::string text = std::string(runtime::clip(data::CBTES_DESCRIP())) + " - " +
                           std::string(runtime::clip(CBTEST2.Descripcion.get()));
  return std::string(runtime::clipTo(text, kTextWidth));
}

// The walk of one voucher: the applications that name it on `column`, each
// pair not listed yet added with the voucher at the other end.
class ChainWalk {
 public:
  // Keeps a reference to the caller's vector, which must outlive the walk. The Init here is paired
  // with the Kill in the destructor.
  explicit ChainWalk(std::vector<ChainEntry>& entries) : entries_(entries) {
    rows_.setFile(&data::FileManager::of(dictionary::CBTES_APLICA));
    rows_.Init();
  }
  ~ChainWalk() { rows_.Kill(); }

  /// Adds the pairs of voucher `idTrans`; the settled vouchers of the new
  /// entries go onto `pending`.
  void walk(runtime::Long idTrans, std::deque<runtime::Long>& pending) {
    frame::Dbg_Log("Entro a buscar trans.:" + std::to_string(idTrans));
    side("Id_Trans", idTrans, pending);
    frame::Dbg_Log("Entro a buscar trans destino.:" + std::to_string(idTrans));
    side("Id_Trans_D", idTrans, pending);
  }

 private:
  void side(const char* column, runtime::Long idTrans, std::deque<runtime::Long>& pending) {
    // The rows of one pair come in a fixed order, so "the first amount" is
    // the same whichever end of the pair is walked first.
    if (rows_.Query(std::string(column) + " = ? ORDER BY Id_Trans, Id_Trans_D, Item, Item_D",
                    {db::SqlValue::integer(idTrans)}) != 0)
      return;
    // When the voucher walked is the destination, the other end is the origin, and the other way
    // round.
    const bool settling = std::string_view(column) == "Id_Trans_D";
    // All rows are copied out before the first voucher is looked up, so no message or fetch from
    // voucherText falls between two Next calls.
    std::vector<std::pair<runtime::Long, runtime::Long>> found;
    std::vector<runtime::Decimal> amounts;
    while (rows_.Next() == 0) {
      found.emplace_back(CBTA.Id_Trans.get(), CBTA.Id_Trans_D.get());
      amounts.push_back(CBTA.Importe.get());
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
      // The set lasts for the whole chain, not one query. Rows 10 to 20 with amounts 100 and 50
      // give one entry of 100; the second row is dropped, not summed.
      if (!listed_.insert(found[i]).second)
        continue;
      ChainEntry entry{.idTrans = found[i].first, .idTransD = found[i].second, .amount = amounts[i]};
      const runtime::Long other = settling ? found[i].first : found[i].second;
      entry.descrip = std::string(runtime::clipTo(voucherText(other), kDescripWidth));
      // Relies on voucherText having just left the other voucher in CBT, so it must follow that
      // call.
      entry.date = CBT.Fecha_D.get();
      entry.remarks = std::string(runtime::clipTo(runtime::clip(CBT.Observacion.get()), kRemarksWidth));
      entries_.push_back(std::move(entry));
      // Queues the origin only. In the Id_Trans query that is the voucher being walked, which
      // applicationChain then skips as already walked; the Id_Trans_D query is what brings in new
      // ones.
      pending.push_back(found[i].first);
    }
  }

  std::vector<ChainEntry>& entries_;
  frame::MirelFile rows_;
  std::set<std::pair<runtime::Long, runtime::Long>> listed_;
};

class ChainWindow : public frame::FrameWindowManager {
 public:
  explicit ChainWindow(runtime::Long idTrans) : FrameWindowManager(kFrame), idTrans_(idTrans) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    // Any other level means the base did not start properly, so the controls and tables are left
    // alone.
    if (level != classlib::Level::Benign)
      return level;
    AddItem(window().control("?CLOSE").number(),
            Request == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
    runtime::bindRows(window(), "?LIST1", queue_);
    std::vector<ChainEntry> entries = applicationChain(idTrans_);
    // A stable sort keeps entries of the same date in the order the walk found them. Vouchers that
    // could not be read sort by their cleared date.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ChainEntry& a, const ChainEntry& b) { return a.date < b.date; });
    for (const ChainEntry& entry : entries) {
      queue_.clearBuffer();
      queue_.assign(0, runtime::Value(static_cast<long long>(entry.idTrans)));
      queue_.assign(1, runtime::Value(static_cast<long long>(entry.idTransD)));
      queue_.assign(2, runtime::Value(static_cast<long long>(entry.date)));
      queue_.assign(3, runtime::Value(entry.descrip));
      queue_.assign(4, runtime::Value(entry.amount));
      queue_.assign(5, runtime::Value(entry.remarks));
      queue_.add();
    }
    window().display();
    return level;
  }

 protected:
  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles())
      return level;
    for (const data::FileDecl* file : {&dictionary::CBTES_TIPOS, &dictionary::CBTES_ESTADOS2,
                                       &dictionary::CBTES_APLICA, &dictionary::TRANSACCIONES,
                                       &dictionary::CBTES_ESTADOS}) {
      // Only files that did open are recorded in opened_, so a failure halfway closes just those,
      // along with what the base opened.
      if (data::FileManager::of(*file).open() != data::ErrorCode::NoError) {
        closeFiles();
        return classlib::Level::Fatal;
      }
      opened_.push_back(file);
    }
    return classlib::Level::Benign;
  }

  void closeFiles() override {
    // Closes in the reverse of the opening order. Emptying the list afterwards means a second call
    // closes none of these files twice.
    for (auto file = opened_.rbegin(); file != opened_.rend(); ++file)
      data::FileManager::of(**file).close();
    opened_.clear();
    FrameWindowManager::closeFiles();
  }

 private:
  runtime::Long idTrans_;
  std::vector<const data::FileDecl*> opened_;
  // The field order is the contract with the assign calls in Init and the column numbers in the
  // list format; change all three together.
  runtime::Queue queue_{{{"ID_TRANS", QueueFieldKind::Number},
                         {"ID_TRANS_D", QueueFieldKind::Number},
                         {"FECHA", QueueFieldKind::Number},
                         {"DESCRIP", QueueFieldKind::Text, kDescripWidth},
                         {"IMPORTE", QueueFieldKind::Number},
                         {"OBSERVACION", QueueFieldKind::Text, kRemarksWidth}}};
};

}  // namespace

std::vector<ChainEntry> applicationChain(runtime::Long idTrans) {
  // A voucher walked once has added every pair that names it: walking it
  // again could add nothing. Each settled voucher found is walked once.
  std::vector<ChainEntry> entries;
  // One walk serves the whole loop because it remembers the pairs already listed.
  ChainWalk walk(entries);
  // With rows 10 to 20, 10 to 30 and 5 to 10, starting at 20 finds the first pair and queues 10;
  // walking 10 adds the other two and queues 5. Voucher 30 is listed but not walked.
  std::deque<runtime::Long> pending{idTrans};
  std::set<runtime::Long> walked;
  while (!pending.empty()) {
    const runtime::Long next = pending.front();
    pending.pop_front();
    // This check also ends the loop when applications form a circle.
    if (!walked.insert(next).second)
      continue;
    walk.walk(next, pending);
  }
  return entries;
}

void Cbte_Aplicaciones(runtime::Long idTrans) {
  ChainWindow window(idTrans);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& applicationChainWindow() { return kWindow; }

}  // namespace kantova::vouchers
