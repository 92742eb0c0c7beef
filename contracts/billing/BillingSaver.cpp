/*
 * Turns one in-memory transaction of the work set into stored rows, all under one number drawn
 * inside the run's transaction. The path through save is fixed: transaction row, voucher,
 * contract, items, current-account row, journal lines, accumulated debt, and last the numbering,
 * which renames rows inserted earlier. The steps share global record buffers, above all the
 * voucher type's, which save loads once and the later steps and numberVoucher read. A failing step
 * records its text in the context and stops the rest. Nothing is undone here: BillingRun rolls
 * back the whole run when the context has failed.
 */
#include "contracts/billing/BillingSaver.h"

#include "contracts/billing/BillingContext.h"
#include "contracts/billing/BillingRules.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/vouchers/CbtesCtasContablesRecord.h"
#include "dictionary/vouchers/CbtesItemsRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/TransaccionesRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/NumberDraw.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/VoucherNumbering.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/data/lib/XResp.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

using dictionary::CBT;
using dictionary::CBTT;
using dictionary::CONT;
using runtime::Decimal;

// Goes into the _T half of the date pairs filled below. The exceptions are the transaction's own
// Fecha_Mov_T, copied from the work set, and an item's expiry without a date, which gets 0.
constexpr runtime::Long kTimeOne = 1;

// What a row missing from the work set adds to its failure text, up to the
// client's number.
std::string notFound() {
  return "  - Error: " + std::string(data::errorText(data::ErrorCode::RecordNotFound)) + " Cliente: ";
}

// Stores whatever the file's global record buffer holds at that moment, so the caller clears and
// fills the buffer first. It records nothing on failure: the caller has to add its own text to the
// context.
bool insert(const data::FileDecl& file) {
  return data::FileManager::of(file).tryInsert() == data::ErrorCode::NoError;
}

// Narrows to the 16-bit fields of the records. Values from -32768 to 32767 come through unchanged,
// so a user of -1 stays -1.
std::int16_t shortOf(runtime::Long value) { return static_cast<std::int16_t>(value); }

}  // namespace

// Returns nothing: the caller learns of a failure from the context's failed flag. Each early
// return after a failure leaves the rows inserted so far in the open transaction, for the caller
// to roll back.
void BillingSaver::save(const BillingTransaction& transaction, std::vector<runtime::Long>& written) {
  c_.status("Grabando Transacción ...");
  if (c_.failed)
    return;
  const runtime::Long local = transaction.Id_Trans;
  const BillingVoucher* found = c_.set.voucher(local);
  if (found == nullptr) {
    // The work set is searched in memory, so the error named is the
    // runtime's own for a row that is not there; the client is that of the
    // voucher last built, which is what the voucher buffer holds here.
    c_.fail("No se encontro el comprobante de la trans.: " + std::to_string(local) + notFound() +
            std::to_string(c_.voucher.Id_Cliente));
    return;
  }
  // A copy, because the debt legends below change Observacion while the work set must keep what
  // was built for the window's tabs.
  BillingVoucher voucher = *found;
  const std::string client = " Cliente: " + std::to_string(voucher.Id_Cliente);
  // Unless the inputs include zero vouchers, a total of 0 ends here without a failure. It comes
  // before the draw, so a skipped voucher uses up no number and adds nothing to `written`.
  if (!c_.in.incCbtesCero && voucher.Imp_Total.isZero())
    return;

  // The new number is drawn inside the run's transaction with the highest
  // transaction locked: a desk saving vouchers at the same moment waits for
  // this run's draw instead of taking the same number.
  const data::NumberDraw::Result drawn =
      data::NumberDraw::next("SELECT MAX(Id_Trans) FROM Transacciones", "Transacciones", "Id_Trans");
  if (!drawn.number) {
    c_.fail("Error al leer el ultimo numero de transaccion. - " + data::traceEngineFailure("", drawn.error) + client);
    return;
  }
  // From here two numbers run side by side: `number` keys every row inserted, while `local` still
  // finds the items, account row and journal lines in the work set. Swapping them would look up
  // nothing or store rows under the wrong key.
  const auto number = static_cast<runtime::Long>(*drawn.number);
  // The buffer is global and still holds the previous transaction's row. Clearing it keeps a field
  // not assigned below from carrying an old value into this one.
  data::FileManager::of(dictionary::TRANSACCIONES).clearBuffer();
  dictionary::TRA.Id_Trans = number;
  dictionary::TRA.Descripcion = transaction.Descripcion;
  dictionary::TRA.Fecha_Mov_D = transaction.Fecha_Mov_D;
  dictionary::TRA.Fecha_Mov_T = transaction.Fecha_Mov_T;
  // The user who bills, the administrator's -1 included.
  dictionary::TRA.Id_Usuario = shortOf(transaction.Id_Usuario);
  if (!insert(dictionary::TRANSACCIONES)) {
    c_.fail("Error al agregar en transacciones " + std::to_string(number) + client +
            failureEnd(dictionary::TRANSACCIONES));
    return;
  }
  // Added as soon as the transaction row is in, so a later failure leaves the number in the list.
  // BillingRun therefore collects into a vector of its own and hands it over only after the
  // commit.
  written.push_back(number);

  // The balance is skipped only when noSaldoAnterior is set and registDeuda is not; any other pair
  // needs it. It is read before the voucher is inserted, so the amount cannot include this
  // voucher.
  if (!c_.in.noSaldoAnterior || c_.in.registDeuda) {
    c_.status("Leyendo Saldo Anterior ...");
    Decimal debt;
    if (data::CLIENTES_SALDO_RESUMEN_MC(voucher.Id_Cliente, c_.in.fechaCbte, c_.in.unidNegocio, debt) != 0) {
      c_.fail("Error al leer el saldo anterior del cliente." + client);
      return;
    }
    // Has to precede insertVoucher, which stores Observacion; a later change would stay in this
    // copy.
    voucher.Observacion = billing::debtObservation(voucher.Observacion, debt, c_.in.noSaldoAnterior, c_.in.registDeuda);
  }

  c_.status("Grabando Cbte ...");
  // insertVoucher has already recorded its failure, so nothing is added here.
  if (!insertVoucher(voucher, number, client))
    return;

  // Loads the type's row into the shared buffer. Compromete_Factura, Genera_Asientos,
  // Id_Estado_Inicial and Proc_Grabar are all read from it further down, so code added in between
  // must not load another type.
  CBTT.Id_Tipo_Cbte = c_.in.tipoCbte;
  if (data::FileManager::of(dictionary::CBTES_TIPOS).tryFetch(CBTT.PORID) != data::ErrorCode::NoError) {
    c_.fail("Error al leer en Cbtes_Tipos: " + std::string(runtime::clip(voucher.Id_Tipo_Cbte)) +
            " Trans.: " + std::to_string(number) + client + failureEnd(dictionary::CBTES_TIPOS));
    return;
  }

  c_.status("Grabando Contrato ...");
  CONT.Id_Contrato = voucher.Id_Contrato;
  data::FileManager& contracts = data::FileManager::of(dictionary::CONTRATOS);
  // The stored row is fetched before the update so that the columns not assigned below keep their
  // values.
  if (contracts.tryFetch(CONT.PORID) != data::ErrorCode::NoError) {
    c_.fail("Error al leer el contrato para actualizar. Contrato nro.: " + std::to_string(voucher.Id_Contrato) +
            client + failureEnd(dictionary::CONTRATOS));
    return;
  }
  CONT.Ult_Fecha_IF_D = voucher.Fecha_D;
  CONT.Ult_Fecha_IF_T = kTimeOne;
  // Each voucher saved for the same contract overwrites these fields. If a run saves totals of 100
  // and then 250, the contract ends with 250.
  CONT.Ult_Imp_Final = voucher.Imp_Total;
  if (contracts.tryUpdate() != data::ErrorCode::NoError) {
    c_.fail("Error al actualizar el contrato. Contrato nro.: " + std::to_string(voucher.Id_Contrato) + client +
            failureEnd(dictionary::CONTRATOS));
    return;
  }

  c_.status("Grabando Items ...");
  // A voucher without items writes none and goes on; only a failed insert ends the save.
  for (const BillingItem* item : c_.set.itemsOf(local)) {
    frame::Dbg_Log("Lei Cbtes_Items, Cliente: " + std::to_string(voucher.Id_Cliente) + " " + std::to_string(local) +
                   " " + std::to_string(item->Id_Trans) + " " + item->Id_Producto);
    data::FileManager::of(dictionary::CBTES_ITEMS).clearBuffer();
    dictionary::CbtesItemsRecord& row = dictionary::CBTI;
    row.Id_Trans = number;
    row.Item = shortOf(item->Item);
    row.Id_Producto = item->Id_Producto;
    row.Id_Cliente = item->Id_Cliente;
    row.Id_Cond_Pago = shortOf(item->Id_Cond_Pago);
    row.Descripcion_Producto = item->Descripcion_Producto;
    row.Cantidad = item->Cantidad;
    // The open balance starts at the full quantity: 5 units billed give 5 in both fields.
    row.Cantidad_Saldo = item->Cantidad;
    row.Lote = item->Lote;
    row.Flag_QA = "A";
    row.Fecha_QA_D = item->Fecha_QA_D;
    row.Fecha_QA_T = kTimeOne;
    row.Fecha_Venc_D = item->Fecha_Venc_D;
    // The time follows the date: an item with no expiry date keeps 0 in both halves.
    row.Fecha_Venc_T = item->Fecha_Venc_D != 0 ? kTimeOne : 0;
    row.Observacion = item->Observacion;
    row.Precio = item->Precio;
    row.Precio_Grav = item->Precio_Grav;
    row.Imp_Gravado = item->Imp_Gravado;
    row.Imp_Iva = item->Imp_Iva;
    row.Imp_Final = item->Imp_Final;
    row.Bonif = item->Bonif;
    row.Porc_Iva = item->Porc_Iva;
    if (!insert(dictionary::CBTES_ITEMS)) {
      c_.fail("Error al agregar en Cbtes_Items. Trans: " + std::to_string(number) + " Item" +
              std::to_string(item->Item) + " Trans. interna: " + std::to_string(local) + client +
              failureEnd(dictionary::CBTES_ITEMS));
      return;
    }
  }

  // Only 1 and -1 give the voucher a current-account row. The sign is not applied to the amount,
  // which is stored as the work set holds it.
  const runtime::Long sign = CBTT.Compromete_Factura.get();
  if (sign == 1 || sign == -1) {
    c_.status("Grabando CtaCte. ...");
    const BillingAccountRow* account = c_.set.account(local);
    // Unlike absent items or journal lines, an absent account row is a failure, since a type that
    // posts to the account needs exactly this one row.
    if (account == nullptr) {
      c_.fail("No se encontro la cta.cte. de la trans.: " + std::to_string(local) + notFound() +
              std::to_string(voucher.Id_Cliente));
      return;
    }
    data::FileManager::of(dictionary::CLIENTES_CTACTE).clearBuffer();
    dictionary::ClientesCtaCteRecord& row = dictionary::CLICTA;
    row.Id_Trans = number;
    row.Nro_Cuota = 1;
    row.Id_Cliente = voucher.Id_Cliente;
    row.Fecha_D = account->Fecha_D;
    row.Fecha_T = kTimeOne;
    row.Fecha_Vence_D = account->Fecha_Vence_D;
    row.Fecha_Vence_T = kTimeOne;
    row.Descripcion = account->Descripcion;
    row.Importe = account->Importe;
    // Nothing is settled yet, so the balance opens at the whole amount.
    row.Saldo = account->Importe;
    // A zero amount takes state 2 whatever state the work set gave it. insertVoucher and
    // numberVoucher apply the same rule to the voucher's total, and the three should be changed
    // together.
    row.Id_Estado_Cbte = shortOf(account->Importe.isZero() ? 2 : account->Id_Estado_Cbte);
    row.Id_Moneda = account->Id_Moneda;
    if (!insert(dictionary::CLIENTES_CTACTE)) {
      c_.fail("Error al agregar en Clientes_CtaCte." + std::to_string(number) + " Cliente: " +
              std::to_string(account->Id_Cliente) + " Trans local: " + std::to_string(local) +
              failureEnd(dictionary::CLIENTES_CTACTE));
      return;
    }
  }

  // Wider than the account test above: any sign but 0 will do, provided the type also generates
  // journal entries. A sign of 2 would get journal lines but no account row.
  if (sign != 0 && CBTT.Genera_Asientos.get() != 0) {
    c_.status("Grabando Asientos ...");
    for (const BillingJournalLine* line : c_.set.journalOf(local)) {
      data::FileManager::of(dictionary::CBTES_CTAS_CONTABLES).clearBuffer();
      dictionary::CbtesCtasContablesRecord& row = dictionary::CBTCTA;
      row.Id_Trans = number;
      row.Item = shortOf(line->Item);
      row.Id_Cta_Contable = line->Id_Cta_Contable;
      row.Fecha_D = line->Fecha_D;
      row.Debe = line->Debe;
      row.Haber = line->Haber;
      row.Alias = line->Alias;
      row.Id_Centro_Costo = line->Id_Centro_Costo;
      if (!insert(dictionary::CBTES_CTAS_CONTABLES)) {
        c_.fail("Error al agregar en asientos. Trans: " + std::to_string(number) + " Item" +
                std::to_string(line->Item) + client + failureEnd(dictionary::CBTES_CTAS_CONTABLES));
        return;
      }
    }
  }

  // Receives only the number, so it runs once the voucher and its dependent rows have been
  // inserted.
  if (c_.params.facAcumDeuda != 0) {
    c_.status("Leyendo Deuda Acumualada ...");
    if (data::CBTE_SALDO_ANTERIOR(number) != 0) {
      c_.fail("Error al calcular la deuda acumulada del cbte. " + std::to_string(number) + client + " - " +
              std::string(runtime::clip(data::GLO.TRANSERROR.get())));
      return;
    }
  }
  // Comes last because it updates the descriptions of the transaction and account rows, which must
  // already exist. It records its own failures.
  numberVoucher(voucher, number);
}

// Fills the voucher buffer from the work set's copy and inserts it. The buffer stays loaded
// afterwards, and numberVoucher reads the state from it for its log line. A false answer means the
// failure is already recorded.
bool BillingSaver::insertVoucher(const BillingVoucher& voucher, runtime::Long number, const std::string& client) {
  data::FileManager::of(dictionary::CBTES).clearBuffer();
  CBT.Id_Trans = number;
  CBT.Id_Sucursal = shortOf(voucher.Id_Sucursal);
  CBT.Id_Tipo_Cbte = voucher.Id_Tipo_Cbte;
  CBT.Id_Cliente = voucher.Id_Cliente;
  CBT.Id_Cliente_Ref = voucher.Id_Cliente_Ref;
  CBT.Destinatario = voucher.Destinatario;
  CBT.Id_Contrato = voucher.Id_Contrato;
  CBT.Lote = voucher.Lote;
  CBT.Id_Vendedor = voucher.Id_Vendedor;
  CBT.Id_Cobrador = voucher.Id_Cobrador;
  CBT.Id_Cond_Pago = shortOf(voucher.Id_Cond_Pago);
  CBT.Id_Lista = shortOf(voucher.Id_Lista);
  CBT.Fecha_D = voucher.Fecha_D;
  CBT.Fecha_T = kTimeOne;
  CBT.Fecha_Venc_D = voucher.Fecha_Venc_D;
  CBT.Fecha_Venc_T = kTimeOne;
  // The VAT period and the general period both take the voucher's own date.
  CBT.Periodo_Iva_D = voucher.Fecha_D;
  CBT.Periodo_Iva_T = kTimeOne;
  CBT.Periodo_D = voucher.Fecha_D;
  CBT.Periodo_T = kTimeOne;
  CBT.Id_Moneda = voucher.Id_Moneda;
  CBT.Cotizacion = voucher.Cotizacion;
  CBT.Porc_Iva = voucher.Porc_Iva;
  CBT.Porc_Iva2 = voucher.Porc_Iva2;
  CBT.Porc_Iva3 = voucher.Porc_Iva3;
  CBT.Id_Usuario = shortOf(voucher.Id_Usuario);
  CBT.Cuit = voucher.Cuit;
  CBT.Id_Iva = voucher.Id_Iva;
  CBT.Observacion = voucher.Observacion;
  CBT.Imp_NoGravado = voucher.Imp_NoGravado;
  CBT.Imp_Gravado = voucher.Imp_Gravado;
  CBT.Imp_Gravado2 = voucher.Imp_Gravado2;
  CBT.Imp_Gravado3 = voucher.Imp_Gravado3;
  CBT.Imp_Exento = voucher.Imp_Exento;
  CBT.Imp_Iva = voucher.Imp_Iva;
  CBT.Imp_Iva2 = voucher.Imp_Iva2;
  CBT.Imp_Iva3 = voucher.Imp_Iva3;
  CBT.Imp_Total = voucher.Imp_Total;
  CBT.Saldo = voucher.Saldo;
  CBT.Saldo_Iva_Recup = voucher.Saldo_Iva_Recup;
  CBT.Id_Estado_Cbte = shortOf(voucher.Imp_Total.isZero() ? 2 : voucher.Id_Estado_Cbte);
  if (insert(dictionary::CBTES))
    return true;
  c_.fail("Error al agregar en Cbtes." + std::to_string(number) + client + failureEnd(dictionary::CBTES));
  return false;
}

// The data library numbers the voucher and gives its rows their final
// state; each of its answers is examined, so a voucher never stays
// unnumbered while the run reports success.
void BillingSaver::numberVoucher(const BillingVoucher& voucher, runtime::Long number) {
  // An initial state of 0 means the type is not numbered here. That is no failure: the rows keep
  // the states and descriptions save gave them, and the type's procedure does not run.
  if (c_.failed || CBTT.Id_Estado_Inicial.get() == 0)
    return;
  c_.status("Numerando ...");
  const std::string client = " Cliente: " + std::to_string(voucher.Id_Cliente);
  // With an initial state of 1, a total of 150 gives 1 and a total of 0 gives 2. The account and
  // cash updates below both receive this value.
  const runtime::Long state = voucher.Imp_Total.isZero() ? 2 : CBTT.Id_Estado_Inicial.get();
  frame::Dbg_Log("CBT:Id_Estado_Cbte: " + std::to_string(CBT.Id_Estado_Cbte.get()) + " estado#: " +
                 std::to_string(state));
  // Reads the library's shared error text when called, so it has to be used straight after the
  // failing call, before another one can replace the text.
  const auto libraryText = [] { return std::string(runtime::clip(data::GLO.TRANSERROR.get())); };
  if (data::CBTE_GRABARNUMERO(voucher.Id_Tipo_Cbte) != 0) {
    c_.fail("Error al numerar el cbte. Trans: " + std::to_string(number) + client + " - " + libraryText());
    return;
  }
  if (data::CBTES_TIPOS_NUMERAR(voucher.Id_Tipo_Cbte) != 0) {
    c_.fail("Error al actualizar la numeración del tipo de cbte. " + voucher.Id_Tipo_Cbte + " Trans: " +
            std::to_string(number) + client);
    return;
  }
  // Placed after the number is recorded, because the description names it, and before the type's
  // procedure, which thus runs once the descriptions are final.
  if (!nameNumber(number, client)) return;
  const std::string procedure(runtime::clip(CBTT.Proc_Grabar.get()));
  if (!procedure.empty()) {
    // A procedure name cannot be bound as a parameter and is joined into the statement, so only a
    // plain name is accepted. The transaction number is bound.
    if (!billing::isProcedureName(procedure)) {
      c_.fail("El procedimiento de grabación del tipo de cbte. no es un nombre válido: " + procedure);
      return;
    }
    if (data::XRESP_ROWSET("EXEC " + procedure + " ?", {data::BoundValue(number)}) != 0) {
      c_.fail("Error al ejecutar el procedimiento " + procedure + " del cbte. Trans: " + std::to_string(number) +
              client + " - " + data::traceEngineFailure("", data::lastStatementError()));
      return;
    }
    // The call can succeed and still refuse the voucher: the first column of its answer must
    // convert to 0. An answer of 1 fails the run, and with it every voucher already saved in it.
    if (runtime::Value(runtime::trim(data::XR.COL1.get())).toLong() != 0) {
      c_.fail("El procedimiento " + procedure + " rechazó el cbte. Trans: " + std::to_string(number) + client);
      return;
    }
  }
  if (data::CBTE_CTACTE_UPDATE(number, state) != 0) {
    c_.fail("Error al actualizar el estado del cbte. Trans: " + std::to_string(number) + client + " - " +
            libraryText());
    return;
  }
  // Nothing follows this step, so recording the failure is enough without a return.
  if (data::CBTE_CAJAS_MOV_UPDATE(number, state, voucher.Id_Cond_Pago) != 0)
    c_.fail("Error al actualizar la caja del cbte. Trans: " + std::to_string(number) + client + " - " +
            libraryText());
}

// The voucher's current-account row and its transaction were described
// when the voucher was closed, before it had a number; now that it has one
// they name it, as a person reads them in the account and the vouchers.
bool BillingSaver::nameNumber(runtime::Long number, const std::string& client) {
  // The rows' own fields cut the description to what their columns hold.
  dictionary::CLICTA.Descripcion = data::CBTES_DESCRIP();
  // Takes the text back out of the account field, already cut to that field's width, and its own
  // field may cut it again. When the type wrote no account row, that buffer serves only to shape
  // the text.
  dictionary::TRA.Descripcion = dictionary::CLICTA.Descripcion.get();
  const data::BoundValue trans(number);
  // The second update runs only if the first succeeded, so the error text read below belongs to
  // the statement that failed.
  if (data::SQL.EXEC("UPDATE Clientes_CtaCte SET Descripcion = ? WHERE Id_Trans = ?",
                     {data::BoundValue(dictionary::CLICTA.Descripcion.get()), trans}) != 0 ||
      data::SQL.EXEC("UPDATE Transacciones SET Descripcion = ? WHERE Id_Trans = ?",
                     {data::BoundValue(dictionary::TRA.Descripcion.get()), trans}) != 0) {
    c_.fail("Error al describir el cbte. numerado. Trans: " + std::to_string(number) + client +
            " - " + data::traceEngineFailure("", data::SQL.errorText()));
    return false;
  }
  return true;
}

}  // namespace kantova::contracts
