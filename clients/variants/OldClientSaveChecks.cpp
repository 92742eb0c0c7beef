/*
 * Runs the checks that stand between the typed client and its save. Each check is a plain function
 * that reads the CLI buffer, the context and sometimes the database, and returns an outcome
 * without showing anything. The runner walks the table in order, shows the messages and turns the
 * outcome into 0 or 5. A warning lets the run go on, while the first stop ends it, so the position
 * of a check in the table decides what the user sees first.
 */
#include "clients/variants/OldClientSaveChecks.h"

#include <string_view>

#include "clients/form/BlankTrim.h"
#include "clients/form/ClientCardCheck.h"
#include "clients/form/ClientSaveChecks.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

using Outcome = OldClientCheckOutcome;
using Kind = OldClientCheckOutcome::Kind;
using runtime::MessageIcon;

constexpr std::string_view kDuplicateCaption = "Atención, Error al Agregar";
constexpr const char* kDuplicateDocument =
    "El Nro de Doc. del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.";

Outcome pass() { return {}; }

// The defaults suit a stop titled "Error" that names no control; an empty focus leaves the
// runner's caller without a control to go to.
Outcome stop(std::string text, MessageIcon icon, std::string caption = "Error", std::string focus = {}) {
  return {Kind::Stop, std::move(text), std::move(caption), icon, std::move(focus)};
}

Outcome warn(std::string text) {
  return {Kind::Warn, std::move(text), std::string(kDuplicateCaption), MessageIcon::Exclamation, {}};
}

// A count through a bound statement; a statement the database refuses
// counts as nothing found.
long long count(std::string_view sql, const db::SqlParams& params) {
  // Values travel in params and never become part of the statement's text. A null or empty cell
  // counts as 0.
  try {
    const db::SqlCell value = db::ThreadConnection::get().queryValue(sql, params);
    return value && !value->empty() ? std::stoll(*value) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

Outcome personType(const OldClientCheckContext&) {
  if (!clippedText(CLI.Tipo_Persona.get()).empty()) return pass();
  return stop("Atención: Debe especificar si es persona física o jurídica.", MessageIcon::Error, "Error",
              "?CLI:TIPO_PERSONA");
}

Outcome personSex(const OldClientCheckContext&) {
  const std::string sex = clippedText(CLI.Sexo.get());
  // Stops only a person of type "F" whose sex is empty or "N"; a company passes with any value.
  if (clippedText(CLI.Tipo_Persona.get()) != "F" || (sex != "N" && !sex.empty())) return pass();
  return stop("Atención: debe ingresar el sexo de la Persona.", MessageIcon::Error, "Error", "?CLI:SEXO");
}

Outcome typeRight(const OldClientCheckContext& context) {
  // An answer of 0 grants the operation. The right is asked for the pair of client type and the
  // letter of the current request, so one user may be able to change a type but not insert it.
  if (data::CLIENTES_TIPOS_VERIFICAR_USU(std::to_string(CLI.Id_Tipo_Cli.get()),
                                         std::string(clientFormLetter(context.request))) == 0)
    return pass();
  return stop("No tiene permisos para esta operación con este tipo de cliente / categoría.", MessageIcon::Exclamation);
}

Outcome extraFields(const OldClientCheckContext& context) {
  // This outcome carries no text, so the runner shows no message of its own and leaves
  // "?DATOSADIC" as the focus.
  if (data::XCAMPOS_VALIDAR(context.request) == 0) return pass();
  return {Kind::ExtraFields, {}, {}, MessageIcon::None, "?DATOSADIC"};
}

// Both age bounds are inclusive; a client without a birth date is of age 0.
Outcome category(const OldClientCheckContext& context) {
  if (CLI.Id_Tipo_Cli.get() == 0) return pass();
  try {
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT Flag_Restric, Restric_Sexo, Edad_Min, Edad_Max FROM CLIENTES_TIPOS WHERE Id_Tipo_Cli = ?",
        {db::SqlValue::integer(CLI.Id_Tipo_Cli.get())});
    if (rows.rows.empty()) return pass();
    const auto& row = rows.rows.front();
    // A zero or null flag means the category sets no limits, and its sex and age columns are not
    // looked at.
    if (std::stoi(row[0].value_or("0")) == 0) return pass();
    // With bounds of 18 and 30, ages 18 and 30 pass while 17 and 31 are stopped.
    if (context.age < std::stoi(row[2].value_or("0")) || context.age > std::stoi(row[3].value_or("0")))
      return stop("La edad esta fuera del rango del la categoría seleccionada.", MessageIcon::Exclamation);
    const std::string sex = clippedText(row[1].value_or(""));
    // A category with an empty Restric_Sexo accepts either sex.
    if (!sex.empty() && sex != clippedText(CLI.Sexo.get()))
      return stop("El sexo no corresponde a la categoría seleccionada.", MessageIcon::Exclamation);
  } catch (const std::exception&) {
    return pass();
  }
  return pass();
}

Outcome card(const OldClientCheckContext&) {
  const ClientCardAnswer answer = checkClientCard(CLI.Id_Tarjeta.get(), CLI.Tar_Nro.get());
  if (answer.valid) return pass();
  return stop(answer.text, MessageIcon::Exclamation, std::string(kCardCheckCaption));
}

Outcome duplicateCuit(const OldClientCheckContext& context) {
  const std::string cuit = clippedText(CLI.Cuit.get());
  if (cuit.empty()) return pass();
  // Leaving out the client's own number keeps a changed client from being reported as a duplicate
  // of itself.
  if (count("SELECT COUNT(*) FROM Clientes WHERE Cuit = ? AND Id_Cliente <> ? AND COALESCE(TRIM(Cuit), '') <> ''",
            {db::SqlValue::text(cuit), db::SqlValue::integer(context.clientNumber)}) == 0)
    return pass();
  return warn("El Nro de CUIT del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.");
}

long long documentCount(const OldClientCheckContext& context) {
  // Shared by the stop and the warning, so both judge a duplicate by the same rule. The number is
  // passed as text without decimals.
  return count("SELECT COUNT(*) FROM Clientes WHERE Doc_Nro = ? AND Id_Cliente <> ?",
               {db::SqlValue::decimal(CLI.Doc_Nro.get().toText(0)), db::SqlValue::integer(context.clientNumber)});
}

// The document type is not part of the document's query.
Outcome duplicateDocumentOrCode(const OldClientCheckContext& context) {
  if (context.valDuplDocClte != 1) return pass();
  // A zero document means none was entered; without this test, clients lacking a document would
  // count as duplicates of each other.
  if (!CLI.Doc_Nro.get().isZero() && documentCount(context) > 0)
    return stop(kDuplicateDocument, MessageIcon::Exclamation, std::string(kDuplicateCaption));
  const std::string code = clippedText(CLI.Id_Cliente_Externo.get());
  if (!code.empty() && count("SELECT COUNT(*) FROM Clientes WHERE Id_Cliente_Externo = ? AND Id_Cliente <> ?",
                             {db::SqlValue::text(code), db::SqlValue::integer(context.clientNumber)}) > 0)
    return stop("El Cod.Anterior del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.",
                MessageIcon::Exclamation, std::string(kDuplicateCaption));
  return pass();
}

Outcome duplicateDocumentWarning(const OldClientCheckContext& context) {
  // When the setting is 1, a duplicate has already been stopped by the check before, so in
  // practice this warning serves the other values of the setting.
  if (CLI.Doc_Nro.get().isZero() || documentCount(context) == 0) return pass();
  return warn(kDuplicateDocument);
}

// An empty market counts as both, and the card expiry keeps no time.
Outcome settings(const OldClientCheckContext&) {
  // A step rather than a check: it passes whatever happens, and its place after the earlier checks
  // means that a save they stop has not had these settings applied.
  applyClientSaveSettings();
  return pass();
}

Outcome cardData(const OldClientCheckContext& context) {
  if (clientCardDataComplete(context.cardDataRequired)) return pass();
  return stop("Debe configurar los datos de la tarjeta de crédito.", MessageIcon::Exclamation,
              std::string(kDuplicateCaption));
}

}  // namespace

const std::vector<OldClientCheck>& oldClientSaveChecks() {
  static const std::vector<OldClientCheck> checks{
      personType, personSex, typeRight, extraFields, category, card, duplicateCuit,
      duplicateDocumentOrCode, duplicateDocumentWarning, settings, cardData};
  return checks;
}

runtime::Byte runOldClientSaveChecks(const OldClientCheckContext& context, std::string* focus) {
  // Comes before the checks, so the display name is completed even when one of them then stops the
  // save.
  ArmarRazonSocial();
  for (OldClientCheck check : oldClientSaveChecks()) {
    const Outcome outcome = check(context);
    // Overwritten after each check, so what remains after a stop is that check's own control, not
    // one left by an earlier warning.
    if (focus) *focus = outcome.focus;
    switch (outcome.kind) {
      case Kind::Pass:
        continue;
      case Kind::Warn:
        runtime::sound("exclamation");
        runtime::message(outcome.text, outcome.caption, outcome.icon);
        continue;
      case Kind::ExtraFields:
        // The same answer as a stop, but without sound or message; the caller can tell them apart
        // by the focus.
        return 5;
      case Kind::Stop:
        runtime::sound("exclamation");
        runtime::message(outcome.text, outcome.caption, outcome.icon);
        return 5;
    }
  }
  if (focus) focus->clear();
  return 0;
}

}  // namespace kantova::clients
