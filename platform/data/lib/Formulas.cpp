#include "platform/data/lib/Formulas.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/GlobalsNameResolver.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/data/view/RecordNameResolver.h"
#include "platform/runtime/expr/ThreadBindings.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

namespace {

// A day number written in digits; 0 for anything else.
std::int32_t dayNumber(std::string_view text) {
  text = runtime::trim(text);
  std::int32_t day = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
  if (error != std::errc() || end != text.data() + text.size() || day < 0) return 0;
  return day;
}

int age(std::int32_t birth, std::int32_t at) { return runtime::yearsBetween(birth, at == 0 ? runtime::today() : at); }

// The client in this thread's CLIENTES buffer; 0 when the file is not
// registered in this program.
std::int64_t currentClient() {
  const Field* id = FileRegistry::findField("CLI:ID_CLIENTE");
  return id ? id->toValue().toInt64() : 0;
}

// A count the formula functions read with a bound statement over the current
// client; a refused statement fails the formula in the system's words, the
// engine's text going to the trace.
runtime::Value countOf(std::string_view statement, const BoundValues& values, std::string& failure) {
  if (XRESP2(statement, values) != 0) {
    failure = traceEngineFailure("No se pudieron contar las personas del cliente.", lastStatementError());
    return runtime::Value(std::int64_t{0});
  }
  return runtime::Value(runtime::Value(XR2.COL1.text()).toInt64());
}

// The active clients whose holder is the current client, the client itself
// left out.
runtime::Value referencingClients(std::string& failure) {
  const std::int64_t client = currentClient();
  return countOf("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente_Ref = ? AND Id_Cliente <> ? AND Activo = 1",
                 {client, client}, failure);
}

// The active adherents of the current client and of the active clients that
// reference it.
runtime::Value adherents(std::string& failure) {
  const std::int64_t client = currentClient();
  return countOf(
      "SELECT COUNT(*) FROM CLIENTES_ADHERENTES A WHERE A.Activo = 1 AND (A.Id_Cliente = ? OR A.Id_Cliente IN "
      "(SELECT C.Id_Cliente FROM CLIENTES C WHERE C.Id_Cliente_Ref = ? AND C.Activo = 1))",
      {client, client}, failure);
}

// Whether a client (alias C) or an adherent (alias A, whose dates carry no
// time) counts at the date bound to both marks: created by that day, and
// active or deactivated only after it.
constexpr std::string_view kClientCountsAt =
    "(C.Fecha_Alta IS NULL OR CAST(C.Fecha_Alta AS DATE) <= ?) AND "
    "(COALESCE(C.Activo, 0) <> 0 OR CAST(C.Fecha_Baja AS DATE) > ?)";
constexpr std::string_view kAdherentCountsAt =
    "(A.Fecha_Alta_D IS NULL OR A.Fecha_Alta_D <= ?) AND "
    "(COALESCE(A.Activo, 0) <> 0 OR A.Fecha_Baja_D > ?)";

// The count of a bound statement, or nothing after telling the trace why.
std::optional<std::int64_t> personsCounted(const std::string& statement,
                                           const BoundValues& values) {
  if (XRESP2(statement, values) != 0) {
    traceEngineFailure("No se pudieron contar las personas del cliente.", lastStatementError());
    return std::nullopt;
  }
  return runtime::Value(XR2.COL1.text()).toInt64();
}

// The frames FORMULAS_BINDEAR opened on this thread, innermost last.
thread_local std::vector<std::uint64_t> openFrames;

}  // namespace

std::string FORMULA_EDAD(std::string_view birthDate, std::string_view atDate) {
  return std::to_string(age(dayNumber(birthDate), dayNumber(atDate)));
}

runtime::Long FORMULA_CANT_PER(std::string_view date) {
  const std::int64_t client = currentClient();
  const std::int32_t day = dayNumber(date) != 0 ? dayNumber(date) : runtime::today();
  const BoundValue at = BoundValue::date(day);
  const std::optional<std::int64_t> clients = personsCounted(
      "SELECT COUNT(*) FROM CLIENTES C WHERE (C.Id_Cliente = ? OR C.Id_Cliente_Ref = ?) AND " +
          std::string(kClientCountsAt),
      {client, client, at, at});
  if (!clients) return -1;
  const std::optional<std::int64_t> adherents = personsCounted(
      "SELECT COUNT(*) FROM CLIENTES_ADHERENTES A WHERE " + std::string(kAdherentCountsAt) +
          " AND (A.Id_Cliente = ? OR A.Id_Cliente IN (SELECT C.Id_Cliente FROM CLIENTES C WHERE "
          "C.Id_Cliente_Ref = ? AND C.Id_Cliente <> ? AND " +
          std::string(kClientCountsAt) + "))",
      {at, at, client, client, client, at, at});
  if (!adherents) return -1;
  return static_cast<runtime::Long>(*clients + *adherents);
}

namespace {

// The names price formulas use beyond the files and globals: the user, the
// statement, the persons of the client and the conditional.
void bindPriceFormulaNames() {
  using runtime::ThreadBindings;
  using runtime::Value;
  ThreadBindings::bind("GLO:Usuario_Actual", [] { return Value(static_cast<std::int64_t>(Security.userId())); });
  ThreadBindings::bindFunction(
      "Sql",
      [](std::span<const Value> args, std::string& failure) {
        // A formula's statement only reads: it runs inside the caller's
        // transaction (the check's, the billing's), which it must neither
        // end nor write through.
        if (XRESP2_QUERY(args[0].toText()) != 0) {
          failure = traceEngineFailure("La consulta de la función Sql fue rechazada.", lastStatementError());
          return Value(std::string());
        }
        return Value(XR2.COL1.text());
      },
      1, 1);
  ThreadBindings::bindFunction(
      "Cant_PersonasRef", [](std::span<const Value>, std::string& failure) { return referencingClients(failure); },
      0, 1);
  ThreadBindings::bindFunction(
      "Cant_Adherentes", [](std::span<const Value>, std::string& failure) { return adherents(failure); }, 0, 1);
  ThreadBindings::bindFunction(
      "Cant_Personas",
      [](std::span<const Value>, std::string& failure) {
        const Value clients = referencingClients(failure);
        if (!failure.empty())
          return clients;
        return Value(clients.toInt64() + adherents(failure).toInt64());
      },
      0, 1);
  ThreadBindings::bindFunction(
      "Si", [](std::span<const Value> args, std::string&) { return args[0].isTrue() ? args[1] : args[2]; }, 3, 3);
}

}  // namespace

void FORMULAS_BINDEAR() {
  using runtime::ThreadBindings;
  using runtime::Value;
  openFrames.push_back(ThreadBindings::pushBind());
  ThreadBindings::addResolver(std::make_shared<RecordNameResolver>());
  ThreadBindings::addResolver(std::make_shared<GlobalsNameResolver>());
  ThreadBindings::bindFunction(
      "EDAD",
      [](std::span<const Value> args, std::string&) {
        const auto birth = static_cast<std::int32_t>(args[0].toInt64());
        const auto at = args.size() > 1 ? static_cast<std::int32_t>(args[1].toInt64()) : 0;
        return Value(static_cast<std::int64_t>(age(birth, at)));
      },
      1, 2);
  bindPriceFormulaNames();
}

void FORMULAS_DESBINDEAR() {
  if (openFrames.empty()) return;
  runtime::ThreadBindings::popBind(openFrames.back());
  openFrames.pop_back();
}

}  // namespace kantova::data
