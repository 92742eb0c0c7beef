/*
 * Decides whether a contract may go ahead, by testing its data against limits, rights, debts and
 * contracts already held. The checks that query do so through the shared data::SQL and tell the
 * user the reason themselves, so the caller only has to act on the answer. The plain calculations
 * of dates, ages and counts stand apart from them and show nothing. Since the statement and its
 * error text are shared, each check takes its columns or its error before it runs another
 * statement.
 */
#include "contracts/form/ContractChecks.h"

#include <cstdio>
#include <optional>

#include "frame/services/XParamClass.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

// The access right that lets a user go on with a client who is in debt.
constexpr runtime::Long kDebtRight = 630;
// The treasury's check of a card or CBU number, and the characters of its
// answer the form shows.
constexpr const char* kCardCheck = "TARJETA:VALIDAR@FsbsbRsb";
// Sets both the length of the blank text handed to the check for its message and the point where
// the returned message is cut, so the two stay equal.
constexpr std::size_t kCardMessageWidth = 32;

std::string translated(const std::string& text) { return classlib::AppTranslator().TranslateString(text); }

// Puts a backslash before each quote and backslash, so that a value such as A"1 becomes A\"1 and
// cannot end the JSON string it is placed in.
std::string escaped(std::string_view value) {
  std::string text;
  for (const char c : value) {
    if (c == '"' || c == '\\')
      text += '\\';
    text += c;
  }
  return text;
}

// The first column of a statement, or nothing when the engine refused it.
std::optional<std::string> fetch(const std::string& statement, const data::BoundValues& values) {
  // FETCH returns text in either case, so only errorText tells a refusal apart. An empty answer
  // without an error is still an answer, and callers must treat it differently from nothing.
  const std::string answer = data::SQL.FETCH(statement, values);
  if (!data::SQL.errorText().empty())
    return std::nullopt;
  return answer;
}

// A description that cannot be read comes back empty, so the message that uses it still appears
// with the product's code.
std::string productDescription(const std::string& product) {
  return std::string(runtime::clip(
      fetch("SELECT Descripcion_Detallada FROM PRODUCTOS WHERE Id_Producto = ?", {data::BoundValue(product)})
          .value_or("")));
}

// Asks whether to go on with a contract like one the client already holds.
bool askToGoOn(const std::string& text) {
  // 1 is the first button, Si. Any other answer counts as not going on.
  return runtime::message(text, "ATENCIÓN", runtime::MessageIcon::Question, "&Si|&No", 2) == 1;
}

}  // namespace

std::string ContractChecks::compactDate(runtime::Long date) {
  // A date of 0 means no date and gives an empty text; 1 March 2024 gives "20240301".
  if (date <= 0)
    return {};
  const runtime::YearMonthDay ymd = runtime::ymdFromDate(static_cast<std::int32_t>(date));
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", ymd.year, ymd.month, ymd.day);
  return text;
}

std::string ContractChecks::periodJson(runtime::Long client, const std::string& product, runtime::Long from,
                                       runtime::Long to, runtime::Long contract) {
  const auto member = [](const char* name, const std::string& value) {
    return "\"" + std::string(name) + "\":\"" + escaped(value) + "\",";
  };
  // Every value goes out as a quoted string, numbers included. An open end of 0 becomes
  // "Fecha_Hasta":"", and the product loses its trailing blanks before it is written.
  return "{" + member("Id_Cliente", std::to_string(client)) +
         member("Id_Producto", std::string(runtime::clip(product))) + member("Fecha_Desde", compactDate(from)) +
         member("Fecha_Hasta", compactDate(to)) + member("Id_Contrato", std::to_string(contract)) + "}";
}

bool ContractChecks::roomAgeFits(int minimum, int maximum, bool cutOff, runtime::Long birthDate, runtime::Long age,
                                 int year) {
  // A room with neither limit takes everyone, and an age of 0, which is what age() gives for a
  // missing birth date, is not held against the client.
  if ((minimum == 0 && maximum == 0) || age == 0)
    return true;
  // A maximum of 0 sets no upper limit: a room "from 6 years" is kept as
  // 6 to 0.
  if (cutOff) {
    // With a cut-off the age is the one reached by 30 June of the year, so only the birth date
    // counts here. For ages 6 to 8 in 2026 the births run from 1 July 2017 to 30 June 2020: the
    // oldest turns 9 the day after the cut-off, the youngest turns 6 on it. The extra year taken
    // off for the earliest date keeps those who are still 8.
    const runtime::Long latest = runtime::dateFromYmd(year - minimum, 6, 30);
    if (maximum == 0)
      return birthDate <= latest;
    const runtime::Long earliest = runtime::dateFromYmd(year - maximum - 1, 7, 1);
    return earliest <= birthDate && birthDate <= latest;
  }
  // Without a cut-off both limits are inclusive: ages 6 to 8 take a client of 6 and one of 8.
  return minimum <= age && (maximum == 0 || age <= maximum);
}

bool ContractChecks::slotCountFits(bool optional, int required, int chosen) {
  // An optional choice accepts any number of slots, even more than required; otherwise the count
  // must match exactly, so too many fails as well as too few.
  return optional || chosen == required;
}

runtime::Long ContractChecks::age(runtime::Long birthDate) {
  // Without a birth date the age is 0, which the room check reads as unknown and lets pass.
  if (birthDate <= 0)
    return 0;
  return runtime::Value(data::FORMULA_EDAD(std::to_string(birthDate))).toLong();
}

bool ContractChecks::roomAge(runtime::Long room, bool active, runtime::Long birthDate, runtime::Long age) {
  // An inactive contract or one without a room is passed before any query runs.
  if (!active || room == 0)
    return true;
  // A failed read refuses the contract, unlike a room that is simply not there.
  if (data::SQL.EXEC("SELECT Edad_Min, Edad_Max, Flag_Edad_Corte FROM PROD_FAMILIAS_SALAS "
                     "WHERE Id_Prod_Familia_Sala = ?",
                     {data::BoundValue(room)}) != 0) {
    data::showEngineFailure("No se pudo leer la sala.", data::SQL.errorText());
    return false;
  }
  // A room that does not exist sets no ages.
  if (data::SQL.NEXT() != 0)
    return true;
  const int minimum = runtime::Value(data::SQL.COL(1)).toLong();
  const int maximum = runtime::Value(data::SQL.COL(2)).toLong();
  const bool cutOff = runtime::Value(data::SQL.COL(3)).toLong() != 0;
  // The cut-off is taken in the current year, not in the year the contract starts, so the accepted
  // births move on by a year each January.
  const int year = runtime::ymdFromDate(static_cast<std::int32_t>(runtime::today())).year;
  if (roomAgeFits(minimum, maximum, cutOff, birthDate, age, year))
    return true;
  runtime::message("Verifique la edad para la actividad seleccionada", "ATENCION", runtime::MessageIcon::Error);
  return false;
}

runtime::Long ContractChecks::capacityDay(runtime::Long today, runtime::Long from, runtime::Long to) {
  // Picks the day on which places are counted. For a contract from 1 March to 31 December, 15
  // January gives 1 March, 10 June gives 31 December, and a day after the end gives that day
  // itself. An open end, held as 0, gives today once the contract has started.
  if (today < from)
    return from;
  if (to == 0 || today >= to)
    return today;
  return to;
}

ContractChecks::Capacity ContractChecks::capacity(runtime::Long family, runtime::Long room, const std::string& product,
                                                  const std::vector<Slot>& slots, runtime::Long day,
                                                  runtime::Long contract) {
  // Without a family there is no limit to look up.
  if (family == 0)
    return Capacity::Free;
  if (data::SQL.EXEC("SELECT COALESCE(Flag_Valida_Cupo, 0), Descripcion FROM PROD_FAMILIAS WHERE Id_Familia = ?",
                     {data::BoundValue(family)}) != 0) {
    const std::string failure = data::SQL.errorText();
    data::showEngineFailure("No se pudo leer la familia del producto.", failure);
    return Capacity::Unread;
  }
  // A family that is not found, or whose flag is 0, does not limit its places, so the slots are
  // not read at all.
  if (data::SQL.NEXT() != 0 || runtime::Value(data::SQL.COL(1)).toLong() == 0)
    return Capacity::Free;
  const std::string familyName(runtime::clip(data::SQL.COL(2)));
  const std::string code(runtime::clip(product));
  // The first slot without room ends the check, so the user is told of one full slot at a time. A
  // contract without slots comes out as Free.
  for (const Slot& slot : slots) {
    // The values bind by position: the first four belong to the limit and the next six to the
    // count, which also takes the day and the contract. An answer without a row is treated like a
    // failed read and gives Unread, so the caller can tell it from a full slot.
    if (data::SQL.EXEC("SELECT dbo.QF_Prod_Familias_Cupo(?, ?, ?, ?), dbo.QF_Contratos_Cupos_Contar(?, ?, ?, ?, ?, ?)",
                       {data::BoundValue(family), data::BoundValue(room), data::BoundValue(slot.code),
                        data::BoundValue(code), data::BoundValue(family), data::BoundValue(room),
                        data::BoundValue(slot.code), data::BoundValue(code), data::BoundValue(compactDate(day)),
                        data::BoundValue(contract)}) != 0 ||
        data::SQL.NEXT() != 0) {
      const std::string failure = data::SQL.errorText();
      data::showEngineFailure("No se pudo leer el cupo del horario " + std::to_string(slot.code) + ".", failure);
      return Capacity::Unread;
    }
    const runtime::Long limit = runtime::Value(runtime::trim(data::SQL.COL(1))).toLong();
    const runtime::Long taken = runtime::Value(runtime::trim(data::SQL.COL(2))).toLong();
    // The new contract needs a place of its own: with a limit of 20, 19 taken passes and 20 taken
    // is full. A limit of 0 therefore admits nobody.
    if (taken < limit)
      continue;
    runtime::sound();
    runtime::message("Cupo no disponible para " + familyName + " sala " + std::to_string(room) + " horario " +
                         std::string(runtime::clip(slot.weekday)) + " " + std::string(runtime::clip(slot.description)) +
                         " " + slot.from + " a " + slot.to + " (" + std::to_string(slot.code) +
                         ")||El cupo establecido es de " + std::to_string(limit) + "|La ocupación actual es de " +
                         std::to_string(taken) + "|Actividad sin cupo disponible",
                     "Atención: Actividad sin cupo disponible.", runtime::MessageIcon::Error);
    return Capacity::Full;
  }
  return Capacity::Free;
}

bool ContractChecks::card(const std::string& code, const std::string& number) {
  const std::string card(runtime::clip(code));
  // Without a card code there is nothing to validate, whatever the number holds.
  if (card.empty())
    return true;
  std::string answer;
  // This text stays when the check cannot be called or answers without a message, so a number that
  // could not be checked is refused with a reason.
  std::string text = "No se pudo validar el N° de Tarjeta / CBU.";
  if (runtime::DynamicCall::call("KANTOVA", kCardCheck,
                                 {card, std::string(runtime::clip(number)), std::string(kCardMessageWidth, ' ')},
                                 answer) == runtime::DynamicCall::kDone) {
    // The first part is the result, where 0 means accepted, and the second is the message to show.
    // An answer with no parts at all is a refusal.
    const std::vector<std::string> parts = runtime::exportAnswerParts(answer);
    if (!parts.empty() && runtime::Value(runtime::trim(parts[0])).toLong() == 0)
      return true;
    if (parts.size() > 1)
      text = std::string(runtime::clipTo(parts[1], kCardMessageWidth));
  }
  runtime::sound();
  runtime::message(text, "Validación de N° de Tarjeta / CBU", runtime::MessageIcon::Exclamation);
  return false;
}

bool ContractChecks::saleRights(const std::vector<std::string>& products, runtime::Long user) {
  // Serves both counts: as it stands it counts the users listed for the product's family, and with
  // the added conditions it tells whether this user may sell. If a family lists users 5 and 8 and
  // only 5 has Flag_Ventas set, user 5 gets 2 and 1 and passes, while user 8 gets 2 and 0 and is
  // refused.
  const std::string listed =
      "SELECT COUNT(*) FROM Productos P, Prod_Familias_Usuarios U WHERE U.Id_Familia = P.Id_Familia "
      "AND P.Id_Producto = ?";
  // The user with every right sells every product.
  if (user == -1)
    return true;
  for (const std::string& code : products) {
    const std::string product(runtime::clip(code));
    // A family that lists no users is sold by everyone.
    const auto rows = fetch(listed, {data::BoundValue(product)});
    if (!rows || runtime::Value(*rows).toLong() == 0)
      continue;
    // The added conditions come after the product's placeholder, so the user is bound second.
    const auto mine = fetch(listed + " AND COALESCE(U.Flag_Ventas, 0) <> 0 AND U.Id_Usuario = ?",
                            {data::BoundValue(product), data::BoundValue(user)});
    if (!mine || runtime::Value(*mine).toLong() != 0)
      continue;
    runtime::sound();
    runtime::message(translated("El usuario actual no está habilitado para el producto:||" +
                                productDescription(product) + " - " + product),
                     "Validación", runtime::MessageIcon::Exclamation);
    // The first product refused settles the answer for the whole contract; the ones after it are
    // not looked at.
    return false;
  }
  return true;
}

bool ContractChecks::debt(runtime::Long client) {
  // The refusal is left for the contract procedures that follow; every
  // check starts without one.
  data::GLO.TRANSERRORCODE = 0;
  // A grace of 0 days turns the whole check off, so a new client with no number and a site without
  // the parameter set both pass here.
  const runtime::Long grace = frame::XPARAM.Get("Val_Deuda_Dias_Grac").toLong();
  if (client == 0 || grace == 0)
    return true;
  // When grouped, the vouchers of the client's reference count beside its own: client 4 with
  // reference 3 answers for both. In either form each balance is multiplied by its voucher's
  // COTIZACION before it is added up.
  const bool grouped = frame::XPARAM.Get("Cli_Ref_CtaCte_Agrup").toLong() != 0;
  const runtime::Long since = frame::XPARAM.Get("Val_Deuda_Desde").toLong();
  std::string statement =
      grouped ? "SELECT COALESCE(SUM(K.SALDO * C.COTIZACION), 0) FROM CLIENTES_CTACTE K, CBTES C, CLIENTES X "
                "WHERE K.ID_TRANS = C.ID_TRANS AND C.ID_ESTADO_CBTE NOT IN (0, 3) AND X.ID_CLIENTE = ? "
                "AND (C.ID_CLIENTE = X.ID_CLIENTE OR C.ID_CLIENTE = X.ID_CLIENTE_REF)"
              : "SELECT COALESCE(SUM(K.SALDO * C.COTIZACION), 0) FROM CLIENTES_CTACTE K, CBTES C "
                "WHERE K.ID_TRANS = C.ID_TRANS AND C.ID_ESTADO_CBTE NOT IN (0, 3) AND C.ID_CLIENTE = ?";
  // The days of grace count back from now; both ends are bound as dates.
  statement += " AND C.FECHA >= ? AND C.FECHA < ?";
  // The upper end is exclusive, hence the 1. With 30 days of grace on 31 March it is 2 March, so
  // vouchers count up to the whole of 1 March, whatever their time of day.
  const runtime::Long until = runtime::addDays(runtime::today(), static_cast<int>(1 - grace));
  const auto sum = fetch(statement, {data::BoundValue(client), data::BoundValue::date(since),
                                     data::BoundValue::date(until)});
  // A debt that cannot be read stops the contract and sets the same error code as a denied one.
  if (!sum) {
    data::showEngineFailure("No se pudo leer la deuda del cliente.", data::SQL.errorText());
    data::GLO.TRANSERRORCODE = 1;
    return false;
  }
  const runtime::Decimal owed = runtime::Decimal::fromText(runtime::trim(*sum));
  // A balance of zero or in the client's favour is no debt.
  if (owed.sign() <= 0)
    return true;
  const std::string name(runtime::clip(
      fetch("SELECT Razon_Social FROM CLIENTES WHERE Id_Cliente = ?", {data::BoundValue(client)}).value_or("")));
  runtime::message(translated("¡ El cliente " + name + " código: " + std::to_string(client) + " tiene una deuda de " +
                              runtime::Picture("@n10.2").format(runtime::Value(owed)) + " !"),
                   "Atención", runtime::MessageIcon::Error);
  // The right is asked for only after the debt was shown, so a user who holds it is still told the
  // amount before going on, and TRANSERRORCODE then stays 0.
  if (data::Security.checkAccess(kDebtRight))
    return true;
  runtime::message(translated("Acceso Denegado"), translated("Error"), runtime::MessageIcon::Error);
  data::GLO.TRANSERRORCODE = 1;
  return false;
}

bool ContractChecks::groupAndSubgroup(const std::string& group, const std::string& subgroup) {
  const std::string subgroupCode(runtime::clip(subgroup));
  // Without a subgroup there is no pair to compare, so the group is not looked at.
  if (subgroupCode.empty())
    return true;
  const auto found = fetch("SELECT COUNT(*) FROM CONTRATOS_TIPOS_SUBGRUPOS WHERE Id_SubGrupo_Cont = ? AND "
                           "Id_Grupo_Cont = ?",
                           {data::BoundValue(subgroupCode), data::BoundValue(std::string(runtime::clip(group)))});
  if (found && runtime::Value(*found).toLong() != 0)
    return true;
  // Separates a failed read from a pair that does not exist, because the second is the user's to
  // correct and the first is not. Both refuse the contract.
  if (!found) {
    data::showEngineFailure("No se pudo leer el subgrupo del contrato.", data::SQL.errorText(), 0, "Error",
                            runtime::MessageIcon::Exclamation);
    return false;
  }
  runtime::message("El subgrupo no corresponde al grupo del contrato.", "Error", runtime::MessageIcon::Exclamation);
  return false;
}

bool ContractChecks::period(const std::vector<std::string>& products, runtime::Long client, runtime::Long from,
                            runtime::Long to, runtime::Long contract) {
  for (const std::string& product : products) {
    if (runtime::clip(product).empty())
      continue;
    const auto found = fetch("SELECT dbo.QFJ_Contratos_Periodo_Validar(?)",
                             {data::BoundValue(periodJson(client, product, from, to, contract))});
    // An answer that could not be read counts as 0, the same as no other contract in the period.
    const runtime::Long other = found ? runtime::Value(runtime::trim(*found)).toLong() : 0;
    if (other == 0)
      continue;
    // The user's answer for the first product in conflict decides for the whole contract, and
    // later products are not asked about.
    return askToGoOn("ATENCIÓN: Ya posee un contrato (Cód: " + std::to_string(other) + ")  que contiene el producto: " +
                     std::string(runtime::clip(product)) + " en el periodo deseado. ¿Igual desea cargar este contrato?");
  }
  return true;
}

bool ContractChecks::siteRule(const std::vector<std::string>& products, runtime::Long client, runtime::Long from,
                              runtime::Long to, runtime::Long contract) {
  for (const std::string& product : products) {
    if (runtime::clip(product).empty())
      continue;
    const auto found = fetch("SELECT dbo.QFJU_Contratos_Validar(?)",
                             {data::BoundValue(periodJson(client, product, from, to, contract))});
    // The answer is kept as text and not turned into a number, so anything but an empty text or
    // "0" raises the question. A failed read is taken as "0".
    const std::string answer(runtime::clip(found.value_or("0")));
    if (answer.empty() || answer == "0")
      continue;
    // The code always fills 20 characters in the message: a longer answer is cut, and "123" is
    // followed by 17 blanks.
    std::string shown = answer.substr(0, 20);
    shown.resize(20, ' ');
    return askToGoOn("ATENCIÓN: Ya posee un contrato (Cód: " + shown + ")  que cumple una condicion similar.  " +
                     "¿Igual desea cargar este contrato?");
  }
  return true;
}

}  // namespace kantova::contracts
