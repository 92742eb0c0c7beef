// One new contract saved from "Ficha del Contrato", driven by a scripted
// user as a person would: the form opened for a client, the contract type
// typed, five products added to the item list, "Aceptar" pressed until the
// form returns; with the client's debt check on (the client owes nothing,
// so no question is asked). Only the save is timed, from "Aceptar" until
// the form has returned; the opening and the typing are not. Beside it the
// raw side sends exactly the statements the form sent for that save, taken
// from its connection's statement log, in the same transactions, and
// commits as the form does (see StatementReplay.h); both sides warm, one
// save before the timing.
//
// Each figure is taken over 100,000 contracts and a CBTES of 10,000 and of
// 1,000,000 vouchers, each with its current-account row (argument: the
// number of vouchers); the ratio of the form to its raw work must stay flat
// across the two sizes, which needs the descending key of CONTRATOS for the
// new number, and the keys of CBTES by client and of CLIENTES_CTACTE by
// transaction for the debt. The contracts a run wrote are removed between
// iterations, outside the timing.
//
// The run makes a temporary folder with one database per size, removed at
// the end. Report real time: the form runs on a thread of its own.

#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "bench/StatementReplay.h"
#include "contracts/form/Contratos_Ficha.h"
#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::contracts {
namespace {

constexpr int kType = 4;
constexpr long kStoredContracts = 100000;
// The stored contracts are numbered from here; the demo's stay below.
constexpr long kFirstContract = 1000;
constexpr long kLastStored = kFirstContract + kStoredContracts - 1;
constexpr long kFirstTrans = 100000;
const char* const kProducts[] = {"GIM-MES", "SPIN-PAQ", "SHORT-01", "BOLSO-01", "CLUB-ABONO"};

// The first demo client without vouchers or contracts: the one the new
// contracts are made for.
long quietClient(db::Connection& connection) {
  return std::stol(connection
                       .queryValue("SELECT FIRST 1 X.Id_Cliente FROM CLIENTES X WHERE X.Id_Cliente > 0 AND "
                                   "NOT EXISTS (SELECT 1 FROM CBTES C WHERE C.Id_Cliente = X.Id_Cliente) AND "
                                   "NOT EXISTS (SELECT 1 FROM CONTRATOS K WHERE K.Id_Cliente = X.Id_Cliente) "
                                   "ORDER BY X.Id_Cliente")
                       .value_or("0"));
}

// The demo, then 100,000 contracts of 50,000 other clients, and the
// vouchers with one current-account row each. Twenty of the vouchers are
// the benched client's, all paid, so the debt is read over its twenty rows
// at every size and sums to nothing. The rows are made inside the engine.
// Answers the benched client.
long load(db::Connection& connection, long vouchers) {
  pickers::loadPickerDemoData(connection);
  company::loadCompanyDemoData(connection);
  clients::loadClientsDemoData(connection);
  dictionary::loadProductsDictionaryDemoData(connection);
  dictionary::loadTreasuryDictionaryDemoData(connection);
  dictionary::loadAccountingDictionaryDemoData(connection);
  dictionary::loadVouchersDictionaryDemoData(connection);
  dictionary::loadContractsDictionaryDemoData(connection);
  const long benched = quietClient(connection);
  const std::string client = std::to_string(benched);
  bench::insertRows(
      connection, 0, kStoredContracts - 1,
      "INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, Activo, "
      "Porc_Bonif, Imp_Bonif, Id_Tiempo, Id_Motivo_Est, Id_Tipo_Cbte, Id_Cond_Pago, Id_Lista_Precio, Flag_Sistema) "
      "VALUES (" + std::to_string(kFirstContract) + " + :I, 'Contrato', 1000 + MOD(:I, 50000), 4, "
      "DATEADD(MOD(:I, 700) DAY TO TIMESTAMP '2024-01-01 10:00:00'), TIMESTAMP '2024-01-01 00:00:00', 1, 0, 0, "
      "'MES', 0, 'FB', 1, 1, 0)");
  // Each voucher and its account row share the client and the date, worked
  // out once per voucher in the block's own variables.
  const std::string every = std::to_string(vouchers / 20);
  connection.executeDefinition(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE T INTEGER; DECLARE C INTEGER; DECLARE F TIMESTAMP; "
      "BEGIN WHILE (:I < " + std::to_string(vouchers) + ") DO BEGIN T = " + std::to_string(kFirstTrans) +
      " + :I; C = IIF(MOD(:I, " + every + ") = 0, " + client + ", 1000 + MOD(:I, 50000)); "
      "F = DATEADD(MOD(:I, 700) DAY TO TIMESTAMP '2024-01-01 10:00:00'); "
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
      "Destinatario, Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Contrato, Cotizacion) VALUES (:T, 1, "
      "'FB', 0, :I + 1, :C, 'Cliente', :F, 121, IIF(:C = " + client + ", 0, 121), IIF(:C = " + client +
      ", 2, 1), 0, 0, 1); "
      "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Importe, Saldo, Id_Estado_Cbte) "
      "VALUES (:T, 1, :C, :F, 121, IIF(:C = " + client + ", 0, 121), IIF(:C = " + client + ", 2, 1)); "
      "I = :I + 1; END END");
  bench::refreshIndexStatistics(connection, {"CONTRATOS", "CONTRATOS_PROD", "CBTES", "CLIENTES_CTACTE"});
  // The debt check on (30 days of grace, vouchers since 2000), written as
  // the frame's parameter store writes them.
  const struct {
    const char* name;
    const char* type;
    const char* column;
    const char* value;
  } parameters[] = {{"Val_Deuda_Dias_Grac", "INTEGER", "ValorInteger", "30"},
                    {"Val_Deuda_Desde", "DATE", "ValorDate", "DATE '2000-01-01'"},
                    {"Cli_Ref_CtaCte_Agrup", "INTEGER", "ValorInteger", "0"},
                    {"Generar_CRM_Turnos", "INTEGER", "ValorInteger", "0"},
                    {"Moneda_Nacional", "STRING", "ValorString", "'PES'"}};
  for (const auto& parameter : parameters) {
    connection.execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {db::SqlValue::text(parameter.name)});
    connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Descripcion, Orden, TipoDato, ") +
                           parameter.column + ") VALUES (0, ?, 'bench', 0, ?, " + parameter.value + ")",
                       {db::SqlValue::text(parameter.name), db::SqlValue::text(parameter.type)});
  }
  return benched;
}

// The database of one size, with the client its load picked.
struct Sized {
  long client = 0;
  bench::BenchDatabase* database = nullptr;
};

Sized& sized(long vouchers) {
  static auto* const made = new std::map<long, Sized>;
  Sized& one = (*made)[vouchers];
  if (one.database == nullptr)
    one.database = new bench::BenchDatabase({
        .file = "contract-save-" + std::to_string(vouchers) + ".fdb",
        .registerTables = [] {
          pickers::registerPickerFiles();
          company::registerCompanyFiles();
          clients::registerClientsFiles();
          dictionary::registerDataLibDictionary();
          dictionary::registerProductsDictionary();
          dictionary::registerTreasuryDictionary();
          dictionary::registerAccountingDictionary();
          dictionary::registerVouchersDictionary();
          dictionary::registerContractsDictionary();
        },
        .load = [&one, vouchers](db::Connection& connection) { one.client = load(connection, vouchers); },
        .user = -1,
        .routines = true,
    });
  return one;
}

// The database of a size, made once and put to use. Answers the benched
// client.
long useDatabase(long vouchers) {
  Sized& one = sized(vouchers);
  one.database->use();
  return one.client;
}

// A connection of its own per size, for the raw work and the clean-up.
db::Connection& raw(long vouchers) { return sized(vouchers).database->raw(); }

// The contracts a run saved go, so that every iteration takes the same number.
void removeRunRows(db::Connection& connection) {
  connection.begin();
  for (const char* table : {"CONTRATOS_PROD", "CONTRATOS"})
    connection.execute(std::string("DELETE FROM ") + table + " WHERE Id_Contrato > ?",
                       {db::SqlValue::integer(kLastStored)});
  connection.commit();
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

// Opens the form for a new contract of `client`, types the type and adds
// the five products, ready to save.
void fillNewContract(runtime::ScriptedUser& user, long client, long& saved) {
  user.call([client, &saved] {
    data::GLO.ID_CLIENTE = client;
    data::GLO.ID_CONTRATO = 0;
    data::GlobalRequest = data::InsertRecord;
    Contratos_Ficha();
    saved = data::GLO.ID_CONTRATO.get();
  });
  user.waitWindow("Ficha del Contrato");
  user.type("?CONT:Id_Tipo_Con", std::to_string(kType));
  user.tab("&2) Productos");
  for (const char* product : kProducts) {
    user.press("&Agregar");
    user.type("?EIP_1", product);
    user.key("Enter");
  }
}

// Presses "Aceptar" and waits for the form to return; why it did not
// save, or nothing.
std::optional<std::string> save(runtime::ScriptedUser& user) {
  user.press("Aceptar");
  if (user.messageShowing()) {
    std::string shown;
    while (user.messageShowing()) {
      shown = user.message().text;
      user.answer("OK");
    }
    return "the contract was not saved: " + shown;
  }
  user.waitReturn();
  return std::nullopt;
}

// What the form sent for one save, and the number it gave the contract.
struct LoggedSave {
  bench::LoggedStatements statements;
  std::string contract;
};

const LoggedSave& loggedSave(long vouchers) {
  static auto* const made = new std::map<long, LoggedSave>;
  const auto found = made->find(vouchers);
  if (found != made->end())
    return found->second;
  const long client = useDatabase(vouchers);
  runtime::ScriptedUser user(patient());
  LoggedSave logged;
  for (int round = 0; round < 2; ++round) {
    long saved = 0;
    fillNewContract(user, client, saved);
    user.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
    if (const auto failure = save(user))
      throw std::runtime_error(*failure);
    user.runOnHost([&logged] {
      logged.statements = bench::fromLog(db::ThreadConnection::get().statementLog().entries());
    });
    logged.contract = std::to_string(saved);
    removeRunRows(raw(vouchers));
  }
  return made->emplace(vouchers, std::move(logged)).first->second;
}

void BM_SaveNewContract(benchmark::State& state) {
  const long vouchers = state.range(0);
  const long client = useDatabase(vouchers);
  db::Connection& connection = raw(vouchers);
  runtime::ScriptedUser user(patient());
  long saved = 0;
  fillNewContract(user, client, saved);
  if (const auto failure = save(user)) {
    state.SkipWithError(failure->c_str());
    return;
  }
  removeRunRows(connection);
  std::size_t transactions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fillNewContract(user, client, saved);
    state.ResumeTiming();
    const std::size_t before = db::Connection::transactionsInProcess();
    if (const auto failure = save(user)) {
      state.SkipWithError(failure->c_str());
      break;
    }
    state.PauseTiming();
    transactions += db::Connection::transactionsInProcess() - before;
    const std::string items =
        connection.queryValue("SELECT COUNT(*) FROM CONTRATOS_PROD WHERE Id_Contrato = ?", {db::SqlValue::integer(saved)})
            .value_or("0");
    if (saved != kLastStored + 1 || items != "5") {
      state.SkipWithError(("the contract was saved as " + std::to_string(saved) + " with " + items + " items").c_str());
      break;
    }
    removeRunRows(connection);
    state.ResumeTiming();
  }
  state.counters["contract"] = static_cast<double>(saved);
  state.counters["transactions"] =
      benchmark::Counter(static_cast<double>(transactions), benchmark::Counter::kAvgIterations);
}

// The form's statements of one save, sent raw on a connection of their own:
// the new number read as the form reads it, a new audit id.
void BM_RawSaveWork(benchmark::State& state) {
  const long vouchers = state.range(0);
  useDatabase(vouchers);
  const LoggedSave& logged = loggedSave(vouchers);
  db::Connection& cleaner = raw(vouchers);
  db::Connection connection = db::Connection::open(sized(vouchers).database->settings());
  bench::PreparedStatements prepared;
  const auto replay = [&] {
    std::map<std::string, std::string> replaced;
    bench::newAuditIds(logged.statements, replaced, "19990103");
    bench::replayStatements(connection, prepared, logged.statements, replaced,
                            [&replaced, &logged](const std::string& sql, const db::QueryResult& rows) {
                              std::string upper = sql;
                              for (char& c : upper)
                                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                              if (upper.find("MAX(ID_CONTRATO)") != std::string::npos && !rows.rows.empty())
                                replaced[logged.contract] = std::to_string(std::stoll(rows.rows[0][0].value_or("0")) + 1);
                            });
  };
  replay();
  removeRunRows(cleaner);
  std::size_t transactions = 0;
  for (auto _ : state) {
    const std::size_t before = db::Connection::transactionsInProcess();
    replay();
    transactions += db::Connection::transactionsInProcess() - before;
    state.PauseTiming();
    removeRunRows(cleaner);
    state.ResumeTiming();
  }
  state.counters["statements"] = static_cast<double>(logged.statements.size());
  state.counters["transactions"] =
      benchmark::Counter(static_cast<double>(transactions), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_SaveNewContract)->Arg(10000)->Arg(1000000)->MinTime(3.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSaveWork)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::contracts

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-contract-save-bench");
}
