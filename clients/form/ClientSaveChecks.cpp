/*
 * Decides whether the client in the CLI buffer may be saved, and prepares some of its fields for
 * the save. runClientSaveChecks() composes the name and then runs the checks of clientSaveChecks()
 * in order; each reads CLI and the context and answers with an outcome, and the runner alone shows
 * the message of a stop or a question. The first stop or refused question ends the run, so later
 * checks may rely on the earlier ones. applyClientFixUps() is a separate step that the runner does
 * not call.
 */
#include "clients/form/ClientSaveChecks.h"

#include <string_view>

#include "clients/form/BlankTrim.h"
#include "dictionary/clients/ClientesRecord.h"
#include "clients/form/ClientCardCheck.h"
#include "clients/form/ClientFormMode.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/data/lib/Validators.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

using Outcome = ClientCheckOutcome;
using Kind = ClientCheckOutcome::Kind;
using runtime::MessageIcon;

constexpr std::string_view kQuestionCaption = "Atención, Error al Agregar";

// Builds a refusal. An empty `focus` names no control for the form to go to, and the icon also
// decides which sound the runner plays.
Outcome stop(std::string text, std::string focus = {}, MessageIcon icon = MessageIcon::Error,
             std::string caption = "Error") {
  return {Kind::Stop, std::move(text), std::move(caption), icon, std::move(focus)};
}

// Builds a question: the save goes on only when the user answers yes, so a check that asks is a
// warning and not a ban.
Outcome ask(std::string text) {
  return {Kind::Ask, std::move(text), std::string(kQuestionCaption), MessageIcon::Question, {}};
}

// Requests 1 and 2 are insert and change; the checks that begin with this let a delete through.
bool insertOrChange(const ClientCheckContext& context) { return context.request == 1 || context.request == 2; }

// A count through a bound statement; a statement the database refuses counts
// as nothing found, so the check it belongs to passes.
long long count(std::string_view sql, const db::SqlParams& params) {
  // No row, a null and an empty text count as 0. A text that is no number makes stoll throw and
  // ends in the same 0.
  try {
    const db::SqlCell value = db::ThreadConnection::get().queryValue(sql, params);
    return value && !value->empty() ? std::stoll(*value) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

db::SqlValue todayValue() {
  const runtime::YearMonthDay day = runtime::ymdFromDate(runtime::today());
  return db::SqlValue::date({day.year, day.month, day.day});
}

// 1. An inactive client may keep no current contract of a type that must be
// ended first. Today's date goes to the statement as a value, so the
// statement is the same on every server.
Outcome inactiveWithContract(const ClientCheckContext& context) {
  // Only a change can meet this case: a new client has no contracts yet to look for, and an active
  // one may keep them.
  if (context.request != 2 || CLI.Activo.get() != 0) return Outcome::pass();
  std::string description;
  try {
    // A contract is current when it began by today and ends today or later, or has no end date.
    // The type's flag is tested in the WHERE, so a contract without a type drops out despite the
    // LEFT JOIN. With several, the lowest contract number is the one named in the message.
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT CT.Descripcion FROM Contratos C LEFT JOIN Contratos_Tipos CT ON C.Id_Tipo_Con = CT.Id_Tipo_Con "
        "WHERE C.Id_Cliente = ? AND C.Activo = 1 AND C.Fecha_Desde <= ? AND (C.Fecha_Hasta >= ? OR "
        "C.Fecha_Hasta IS NULL) AND CT.Flag_Verif_Baja_Socios = 1 ORDER BY C.Id_Contrato",
        {db::SqlValue::integer(CLI.Id_Cliente.get()), todayValue(), todayValue()});
    if (!rows.rows.empty()) description = clippedText(rows.rows.front()[0].value_or(""));
  } catch (const std::exception&) {
    // A statement that fails lets the save go on, as count() does.
    return Outcome::pass();
  }
  if (description.empty()) return Outcome::pass();
  return stop("El cliente tiene un contrato tipo " + description +
              " que debe ser dado de baja para inactivar al socio.");
}

// The referenced client or group holder, read into the second definition so
// that the form's own buffer stays as it is. The file manager tells why a
// row cannot be read.
bool readHolder(runtime::Long number) {
  // CLI2 belongs to this second definition, so afterwards it holds the row that was read, and
  // holderRules compares it with CLI. Call this before looking at CLI2.
  data::FileManager& clients = data::FileManager::of(CLIENTES2);
  if (clients.useFile() != data::ErrorCode::NoError) return false;
  CLI2.Id_Cliente = number;
  return clients.fetch(CLI2.PORID) == data::ErrorCode::NoError;
}

// What differs between the reference rule and the group rule: a message for each refusal, the
// statement that counts this client's own members, and the control to go to. `member` is told when
// the chosen holder has a holder itself, `holder` when this client already has members.
struct HolderTexts {
  const char* self;
  const char* inactive;
  const char* member;
  const char* holder;
  const char* countSql;
  const char* focus;
};

// 2 and 3 share their rules: the reference holder and the group holder.
Outcome holderRules(const ClientCheckContext& context, runtime::Long holder, bool group, const HolderTexts& texts) {
  const runtime::Long client = CLI.Id_Cliente.get();
  // The rules are skipped for a delete, without a holder, when the parameter is 0, for client
  // number 1, and for a client whose number is still 0.
  if (!insertOrChange(context) || holder == 0 || client == 0 || client == 1 ||
      context.parameters.facLoteValCli == 0)
    return Outcome::pass();
  // Stops without a message because the file manager has already told why the row could not be
  // read.
  if (!readHolder(holder)) return {Kind::StopSilently, {}, {}, MessageIcon::None, texts.focus};
  if (holder == client) return stop(texts.self, texts.focus);
  // Only an active client needs an active holder; an inactive one may keep a holder that is
  // inactive too.
  if (CLI.Activo.get() != 0 && CLI2.Activo.get() == 0) return stop(texts.inactive, texts.focus);
  // This test and the next keep the groups one level deep. If B already belongs to C, A cannot
  // choose B; if D belongs to A, A cannot choose anyone.
  const runtime::Long holdersHolder = group ? CLI2.Id_Cliente_Grupo.get() : CLI2.Id_Cliente_Ref.get();
  if (holdersHolder != 0) return stop(texts.member, texts.focus);
  if (count(texts.countSql, {db::SqlValue::integer(client)}) != 0) return stop(texts.holder, texts.focus);
  return Outcome::pass();
}

// 2.
Outcome referenceRules(const ClientCheckContext& context) {
  static const HolderTexts texts{
      "El cliente referenciado no puede ser él mismo.",
      "El cliente referenciado esta dado de baja.|No esta permitido referenciar a un cliente que este dado de baja.",
      "El cliente referenciado es integrante de otro grupo.|No esta permitido referenciar a un cliente que sea "
      "integrante en otro grupo.",
      "El cliente es titular de otros clientes.|No esta permitido ser integrante sin antes modificar su grupo.",
      "SELECT COUNT(*) FROM Clientes WHERE Id_Cliente_Ref = ?", "?CLI:ID_CLIENTE_REF"};
  return holderRules(context, CLI.Id_Cliente_Ref.get(), false, texts);
}

// 3.
Outcome groupRules(const ClientCheckContext& context) {
  static const HolderTexts texts{
      "El cliente titular del grupo no puede ser él mismo.",
      "El cliente titular del grupo esta dado de baja.|No esta permitido agrupar a un cliente titular de grupo que "
      "este dado de baja.",
      "El cliente titular del grupo es integrante de otro grupo.|No esta permitido agrupar a un cliente que sea "
      "integrante en otro grupo.",
      "El cliente es titular de grupo de otros clientes.|No esta permitido ser integrante sin antes modificar su "
      "grupo.",
      "SELECT COUNT(*) FROM Clientes WHERE Id_Cliente_Grupo = ?", "?CLI:ID_CLIENTE_GRUPO"};
  return holderRules(context, CLI.Id_Cliente_Grupo.get(), true, texts);
}

// 4.
Outcome personType(const ClientCheckContext&) {
  if (!clippedText(CLI.Tipo_Persona.get()).empty()) return Outcome::pass();
  return stop("Atención: Debe especificar si es persona física o jurídica.", "?CLI:TIPO_PERSONA");
}

// 5.
Outcome personSex(const ClientCheckContext&) {
  const std::string sex = clippedText(CLI.Sexo.get());
  // For a physical person "N" counts as not given, the same as a blank. Other person types pass
  // whatever the field holds.
  if (CLI.Tipo_Persona.get() != "F" || (sex != "N" && !sex.empty())) return Outcome::pass();
  return stop("Atención: debe ingresar el sexo de la Persona.", "?CLI:SEXO");
}

// 6.
Outcome companyCuit(const ClientCheckContext& context) {
  // Applies to type "J" only, and only while the parameter asks for it.
  if (context.parameters.tipoJuriCuitReq == 0 || CLI.Tipo_Persona.get() != "J" || !clippedText(CLI.Cuit.get()).empty())
    return Outcome::pass();
  return stop("Atención: debe completar el CUIT/CUIL.", "?CLI:CUIT");
}

// 7.
Outcome typeRight(const ClientCheckContext& context) {
  // The right depends on both the client's type and the operation, which clientFormLetter gives as
  // a letter. An answer of 0 means allowed.
  const std::string type = std::to_string(CLI.Id_Tipo_Cli.get());
  const std::string letter(clientFormLetter(context.request));
  if (data::CLIENTES_TIPOS_VERIFICAR_USU(type, letter) == 0) return Outcome::pass();
  return stop("No tiene permisos para esta operación con este tipo de cliente / categoría.", {},
              MessageIcon::Exclamation);
}

// 8. The extra-field window tells what is missing.
Outcome extraFields(const ClientCheckContext& context) {
  // The stop is silent so that the user does not get a second message; the focus goes to the
  // button of the additional data.
  if (data::XCAMPOS_VALIDAR(context.request) == 0) return Outcome::pass();
  return {Kind::StopSilently, {}, {}, MessageIcon::None, "?DATOSADIC"};
}

// 9. The category's age and sex limits.
Outcome categoryLimits(const ClientCheckContext& context) {
  if (CLI.Id_Tipo_Cli.get() == 0) return Outcome::pass();
  try {
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT Flag_Restric, Restric_Sexo, Edad_Min, Edad_Max FROM CLIENTES_TIPOS WHERE Id_Tipo_Cli = ?",
        {db::SqlValue::integer(CLI.Id_Tipo_Cli.get())});
    // A category that is not on file, or whose restriction flag is 0 or null, sets no limits.
    if (rows.rows.empty()) return Outcome::pass();
    const auto& row = rows.rows.front();
    if (std::stoi(row[0].value_or("0")) == 0) return Outcome::pass();
    const int minimum = std::stoi(row[2].value_or("0"));
    const int maximum = std::stoi(row[3].value_or("0"));
    // Both limits are inclusive: with 18 and 65, ages 18 and 65 pass while 17 and 66 are refused.
    // The age comes from the context and is not worked out here.
    if (context.age < minimum || context.age > maximum)
      return stop("La edad esta fuera del rango del la categoría seleccionada.", {}, MessageIcon::Exclamation);
    const std::string sex = clippedText(row[1].value_or(""));
    // A blank sex in the category admits everyone; otherwise the two texts must be equal.
    if (!sex.empty() && sex != clippedText(CLI.Sexo.get()))
      return stop("El sexo no corresponde a la categoría seleccionada.", {}, MessageIcon::Exclamation);
  } catch (const std::exception&) {
    // Also reached when a limit or the flag holds a text that is no number: the category then
    // restricts nothing.
    return Outcome::pass();
  }
  return Outcome::pass();
}

// Keeps the digits only, so "30-12345678-9" gives 30123456789, and a text without digits gives 0.
// Cutting at 18 digits keeps stoll within range for any input.
long long cuitNumber(std::string_view cuit) {
  std::string digits;
  for (char c : cuit)
    if (c >= '0' && c <= '9') digits += c;
  return digits.empty() ? 0 : std::stoll(digits.substr(0, 18));
}

// 10.
Outcome cuitCheckDigit(const ClientCheckContext&) {
  const std::string cuit = CLI.Cuit.get();
  // A blank, or a number up to 100, is let through without looking at its check digit. Above that,
  // the number is good when CUIT_VALIDAR gives back the very text it was handed.
  if (cuitNumber(cuit) <= 100 || data::CUIT_VALIDAR(cuit) == cuit) return Outcome::pass();
  return stop("Nro de CUIT inválido. Verifíquelo", {}, MessageIcon::Error, "Validación de N° de CUIT");
}

// 11.
Outcome emailAddresses(const ClientCheckContext& context) {
  if (!insertOrChange(context)) return Outcome::pass();
  // The entries refer to the fields of CLI and copy nothing. They are tested in this order, and
  // the first bad address is the only one told.
  const struct {
    const data::CStringField& field;
    const char* text;
  } addresses[] = {{CLI.Email, "Se detecto un error en el campo email principal."},
                   {CLI.Email_Cob, "Se detecto un error en el campo email de cobranzas."},
                   {CLI.Email_Web, "Se detecto un error en el campo email web."}};
  for (const auto& address : addresses)
    if (data::EMAILS_VALIDAR(address.field.get(), 0) != 0) return stop(address.text, {}, MessageIcon::Information);
  return Outcome::pass();
}

// 13. Every value the user typed reaches the statement as a bound value.
Outcome duplicateCuit(const ClientCheckContext& context) {
  const std::string cuit = clippedText(CLI.Cuit.get());
  if (cuit.empty()) return Outcome::pass();
  // The client's own number is excluded, so that a change does not find the row being changed. The
  // duplicate checks below do the same.
  if (count("SELECT COUNT(*) FROM Clientes WHERE Cuit = ? AND Id_Cliente <> ? AND COALESCE(TRIM(Cuit), '') <> ''",
            {db::SqlValue::text(cuit), db::SqlValue::integer(context.clientNumber)}) == 0)
    return Outcome::pass();
  return ask("El Nro de CUIT del Cliente que esta intentando ingresar|ya existe en la Base de Datos.|¿Desea "
             "ingresarlo de todas formas?");
}

// 14.
Outcome duplicateDocument(const ClientCheckContext& context) {
  // The parameter sets the strictness: 0 or less turns the check off, 1 refuses a duplicate, and
  // any higher value only asks.
  if (context.parameters.valDuplDocClte <= 0) return Outcome::pass();
  const std::string type = clippedText(CLI.Id_Tipo_Doc.get());
  long long found = 0;
  try {
    const db::QueryResult documentType = db::ThreadConnection::get().query(
        "SELECT Flag_Alfa FROM DOCUMENTOS_TIPOS WHERE ID_TIPO_DOC = ?", {db::SqlValue::text(type)});
    if (documentType.rows.empty()) return Outcome::pass();
    // The document type says where its number is kept: the passport text when Flag_Alfa is "1",
    // the numeric document otherwise. Either way a duplicate must also have the same type, so
    // equal numbers of two types do not clash.
    if (documentType.rows.front()[0].value_or("0") == "1") {
      const std::string passport = clippedText(CLI.Pasap_Nro.get());
      if (passport.empty()) return Outcome::pass();
      found = count("SELECT COUNT(*) FROM Clientes WHERE Pasap_Nro = ? AND Id_Tipo_Doc = ? AND Id_Cliente <> ?",
                    {db::SqlValue::text(passport), db::SqlValue::text(type),
                     db::SqlValue::integer(context.clientNumber)});
    } else {
      // A document of 0 is one not entered. Without this test all clients without a document would
      // be duplicates of each other.
      if (CLI.Doc_Nro.get().isZero()) return Outcome::pass();
      found = count("SELECT COUNT(*) FROM Clientes WHERE Doc_Nro = ? AND Id_Tipo_Doc = ? AND Id_Cliente <> ?",
                    {db::SqlValue::decimal(CLI.Doc_Nro.get().toText(0)), db::SqlValue::text(type),
                     db::SqlValue::integer(context.clientNumber)});
    }
  } catch (const std::exception&) {
    return Outcome::pass();
  }
  if (found == 0) return Outcome::pass();
  if (context.parameters.valDuplDocClte == 1)
    return stop("El Nro de Doc. del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.",
                {}, MessageIcon::Exclamation, std::string(kQuestionCaption));
  return ask("El Nro de Doc. del Cliente que esta intentando ingresar|ya existe en la Base de Datos.|¿Desea "
             "ingresarlo de todas formas?");
}

// 15.
Outcome duplicateOldCode(const ClientCheckContext& context) {
  const std::string code = clippedText(CLI.Id_Cliente_Externo.get());
  if (code.empty()) return Outcome::pass();
  if (count("SELECT COUNT(*) FROM Clientes WHERE Id_Cliente_Externo = ? AND Id_Cliente <> ?",
            {db::SqlValue::text(code), db::SqlValue::integer(context.clientNumber)}) == 0)
    return Outcome::pass();
  return ask("El Cod.Anterior del Cliente que esta intentando ingresar|ya existe en la Base de Datos.|¿Desea "
             "ingresarlo de todas formas?");
}

// 12. The automatic debit's number suits its card.
Outcome cardNumber(const ClientCheckContext&) {
  // The text of the refusal comes from checkClientCard; this check only gives it its caption and
  // icon.
  const ClientCardAnswer answer = checkClientCard(CLI.Id_Tarjeta.get(), CLI.Tar_Nro.get());
  if (answer.valid) return Outcome::pass();
  return stop(answer.text, {}, MessageIcon::Exclamation, std::string(kCardCheckCaption));
}

// 16 and 17 set, never stop.
Outcome settings(const ClientCheckContext&) {
  // Stands in the list as a check so that it runs at a fixed point: after every check before it
  // has passed, and before cardData. It changes CLI, so a later stop leaves the value set.
  applyClientSaveSettings();
  return Outcome::pass();
}

// 18.
Outcome cardData(const ClientCheckContext& context) {
  if (clientCardDataComplete(context.cardDataRequired)) return Outcome::pass();
  return stop("Debe configurar los datos de la tarjeta de crédito.", {}, MessageIcon::Exclamation,
              std::string(kQuestionCaption));
}

}  // namespace

// Takes the letter from the form mode of the request, so that rights are asked for under the same
// letter everywhere.
std::string_view clientFormLetter(runtime::Byte request) { return clientFormMode(request).permission; }

// The values are given by position, so their order must stay that of the struct's fields. All are
// read at this one moment; a parameter changed later needs a new call.
ClientCheckParameters ClientCheckParameters::fromXParam() {
  auto number = [](const char* name) { return frame::XPARAM.Get(name).toLong(); };
  return {number("Fac_Lote_Val_Cli"), number("Tipo_Juri_Cuit_Req"), number("Val_dupl_Doc_clte"),
          number("Cli_Calle_Desc"), number("Cli_Cod_Ant_Null")};
}

// This order, and not the numbering or the place of the functions above, decides which message the
// user meets first: cardNumber is number 12 and runs before the duplicate checks, though it is
// written after them. There are 17 entries for 18 numbers because settings covers 16 and 17. The
// list is built on the first call and then reused.
const std::vector<ClientCheck>& clientSaveChecks() {
  static const std::vector<ClientCheck> checks{
      inactiveWithContract, referenceRules, groupRules, personType,     personSex,         companyCuit,      typeRight,
      extraFields,          categoryLimits, cuitCheckDigit,    emailAddresses,   cardNumber,     duplicateCuit,
      duplicateDocument,    duplicateOldCode, settings,        cardData};
  return checks;
}

// Composes the company name as surname, blank, name. For a physical person ("F") it replaces
// whatever stands there each time; for other types it only fills a blank. With neither part given
// nothing changes.
void ArmarRazonSocial() {
  const std::string surname = clippedText(CLI.Apellido.get());
  const std::string name = clippedText(CLI.Nombre.get());
  if (surname.empty() && name.empty()) return;
  if (CLI.Tipo_Persona.get() != "F" && !clippedText(CLI.Razon_Social.get()).empty()) return;
  CLI.Razon_Social.set(surname + " " + name);
}

void applyClientSaveSettings() {
  // A market the user chose is kept; only a blank one becomes "A".
  if (clippedText(CLI.Mercado.get()).empty()) CLI.Mercado.set("A");
  // The expiry is a date: the time half of its column is always midnight.
}

// Brings CLI into the form in which it is stored. It changes the buffer only and writes nothing to
// the database.
void applyClientFixUps(const ClientCheckParameters& parameters) {
  // The three fields of the collection address become null together, and only when all are blank.
  // If one is filled the others stay as they are.
  if (clippedText(CLI.Id_Pais_Cob.get()).empty() && clippedText(CLI.Id_Provincia_Cob.get()).empty() &&
      CLI.Id_Localidad_Cob.get() == 0) {
    CLI.Id_Pais_Cob.setNull();
    CLI.Id_Provincia_Cob.setNull();
    CLI.Id_Localidad_Cob.setNull();
  }
  if (parameters.cliCalleDesc != 0) {
    // Joins street, number and flat: "San Martín", 120 and "B" give "San Martín 120 B". The result
    // is cut to its first 100 bytes.
    auto line = [](std::string_view street, runtime::Long number, std::string_view flat) {
      std::string text = clippedText(street) + " " + std::to_string(number) + " " + clippedText(flat);
      return text.substr(0, 100);
    };
    // The composed line replaces the address in the buffer, but only where a street was given.
    // Without one, the address typed as a single line survives.
    if (!clippedText(CLI.Calle_Descrip.get()).empty())
      CLI.Direccion.set(line(CLI.Calle_Descrip.get(), CLI.Nro.get(), CLI.Depto.get()));
    if (!clippedText(CLI.Calle_Cob_Descrip.get()).empty())
      CLI.Direccion_Cob.set(line(CLI.Calle_Cob_Descrip.get(), CLI.Nro_Cob.get(), CLI.Depto_Cob.get()));
  }
  // With the parameter set, a missing old code is stored as null and not as an empty text.
  if (parameters.cliCodAntNull != 0 && clippedText(CLI.Id_Cliente_Externo.get()).empty())
    CLI.Id_Cliente_Externo.setNull();
  // A time of 0 beside a date counts as no time, so it is given midnight. A time already there is
  // left alone.
  if (CLI.Fecha_Alta_D.get() != 0 && CLI.Fecha_Alta_T.get() == 0) CLI.Fecha_Alta_T = runtime::kMidnight;
  if (CLI.Fecha_Baja_D.get() != 0 && CLI.Fecha_Baja_T.get() == 0) CLI.Fecha_Baja_T = runtime::kMidnight;
  // Any deactivation date makes the client inactive, one still to come included, whatever the
  // active flag said.
  if (CLI.Fecha_Baja_D.get() != 0) CLI.Activo = 0;
  // Stamped on each call, whether or not another field changed.
  CLI.Fecha_Modif_D = runtime::today();
  CLI.Fecha_Modif_T = runtime::clockNow();
}

runtime::Byte runClientSaveChecks(const ClientCheckContext& context, std::string* focus) {
  // Comes before the checks, so a save that is then stopped still leaves the composed name in the
  // buffer.
  ArmarRazonSocial();
  for (ClientCheck check : clientSaveChecks()) {
    const ClientCheckOutcome outcome = check(context);
    // Overwritten at each check, so after a stop it names the control of the check that stopped. A
    // caller that needs no focus passes null.
    if (focus) *focus = outcome.focus;
    switch (outcome.kind) {
      case Kind::Pass:
        continue;
      case Kind::StopSilently:
        // Every way of not saving answers 5, a refused question included, so the caller cannot
        // tell them apart by the number; 0 means that all checks passed.
        return 5;
      case Kind::Stop:
        runtime::sound(outcome.icon == MessageIcon::Information ? "asterisk" : "exclamation");
        runtime::message(outcome.text, outcome.caption, outcome.icon);
        return 5;
      case Kind::Ask:
        runtime::sound("exclamation");
        // The buttons count from 1 and the second, "No", is the default. Anything but an explicit
        // yes ends the run.
        if (runtime::message(outcome.text, outcome.caption, outcome.icon, "&Si|&No", 2) != 1) return 5;
        continue;
    }
  }
  // No control is left named once all checks have passed, whatever the last outcome held.
  if (focus) focus->clear();
  return 0;
}

}  // namespace kantova::clients
