/*
 * Checks the codes typed into the client form against their tables and lets the user pick a row
 * when a code has none. A constant table describes each entry, and the same few functions serve
 * them all by resolving field and key labels at run time. An accepted entry goes through
 * takeLookupEntry, which fills the key, fetches, and copies the row back or opens the picker; a
 * button goes through takeLookupButton, which opens the picker directly. Both work on shared
 * record buffers, so the key must be filled before a fetch or a picker and the row copied out
 * afterwards.
 */
#include "clients/form/ClientFieldLookups.h"

#include <stdexcept>
#include <string>

#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

namespace {

namespace Level = classlib::Level;
using runtime::Byte;

// The person, company, property and boat tabs each show the document type;
// all four, the boat's included, look it up in the same table.
constexpr ClientFieldLookup kDocumentType{.entry = "?CLI:ID_TIPO_DOC", .button = "?CALLLOOKUP:DOC", .lookup = 11,
                                          .key = "DOCTIP:PORID", .parts = {"CLI:Id_Tipo_Doc"}};

// Works on its own copy, so the document type rows share lookup number, key and client field and
// differ just in entry and button.
constexpr ClientFieldLookup with(ClientFieldLookup lookup, std::string_view entry, std::string_view button) {
  lookup.entry = entry;
  lookup.button = button;
  return lookup;
}

// Part order must follow the key's own order, as in TPROV2:PorPais_Id, which takes the country
// first and the province second. Pairs in found and chosen write to the client, those in extra to
// the table's buffer, so the side left of the equals sign differs between them.
constexpr ClientFieldLookup kLookups[] = {
    kDocumentType,
    with(kDocumentType, "?CLI:ID_TIPO_DOC:2", "?ELEGIRDOCEMP"),
    with(kDocumentType, "?CLI:ID_TIPO_DOC:3", "?ELEGIRDOCEMB"),
    with(kDocumentType, "?CLI:ID_TIPO_DOC:4", "?ELEGIRDOCINM"),
    {"?CLI:ID_NACIONALIDAD", "?CALLLOOKUP:26", 13, "NAC:PorId", {"CLI:Id_Nacionalidad"}},
    {"?CLI:ID_CLI_RELAC", "?CALLLOOKUP:27", 14, "CREL:PORID", {"CLI:Id_Cli_Relac"}},
    {"?CLI:ID_CLIENTE_REF", "?CALLLOOKUP:CLIREF", 16, "CLI2:PORID", {"CLI:Id_Cliente_Ref"}},
    {"?CLI:ID_MOTIVO_EST", "?CALLLOOKUP:MOT_EST", 17, "TME:PORID", {"CLI:Id_Motivo_Est"}},
    {"?CLI:ID_CLIENTE_GRUPO", "?CALLLOOKUP:CLIGRUPO", 18, "CLI3:PORID", {"CLI:Id_Cliente_Grupo"}},
    {.entry = "?CLI:ID_LOCALIDAD",
     .button = "?CALLLOOKUP:4",
     .lookup = 19,
     .key = "LOC:PorId",
     .parts = {"CLI:Id_Localidad"},
     .extra = {"LOC:Id_Pais=CLI:Id_Pais", "LOC:Id_Provincia=CLI:Id_Provincia"},
     .found = {"CLI:Id_Pais=LOC:Id_Pais", "CLI:Id_Provincia=LOC:Id_Provincia"},
     .chosen = {"CLI:Id_Localidad=LOC:Id_Localidad", "CLI:Id_Pais=LOC:Id_Pais", "CLI:Id_Provincia=LOC:Id_Provincia"},
     .cancelled = {"CLI:Id_Pais", "CLI:Id_Provincia"},
     .quickPick = true},
    {.entry = "?CLI:ID_PROVINCIA",
     .button = "?CALLLOOKUP:3",
     .lookup = 20,
     .key = "PROV:PorId",
     .parts = {"CLI:Id_Provincia"},
     .found = {"CLI:Id_Pais=PROV:Id_Pais"},
     .chosen = {"CLI:Id_Provincia=PROV:Id_Provincia", "CLI:Id_Pais=PROV:Id_Pais"},
     .cancelled = {"CLI:Id_Pais"},
     .quickPick = true},
    {"?CLI:ID_PAIS", "?CALLLOOKUP:2", 21, "PAI:PorId", {"CLI:Id_Pais"}},
    // The collection address reads the second definitions, so that the main
    // address's descriptions stay in place.
    {.entry = "?CLI:ID_LOCALIDAD_COB",
     .button = "",
     .lookup = 22,
     .key = "LOC2:PorId",
     .parts = {"CLI:Id_Localidad_Cob"},
     .found = {"CLI:Id_Pais_Cob=LOC2:Id_Pais", "CLI:Id_Provincia_Cob=LOC2:Id_Provincia"},
     .chosen = {"CLI:Id_Localidad_Cob=LOC2:Id_Localidad", "CLI:Id_Pais_Cob=LOC2:Id_Pais",
                "CLI:Id_Provincia_Cob=LOC2:Id_Provincia"},
     .cancelled = {"CLI:Id_Pais_Cob", "CLI:Id_Provincia_Cob"}},
    {.entry = "?CLI:ID_PROVINCIA_COB",
     .button = "",
     .lookup = 23,
     .key = "TPROV2:PorPais_Id",
     .parts = {"CLI:Id_Pais_Cob", "CLI:Id_Provincia_Cob"},
     .cancelled = {"CLI:Id_Pais_Cob"}},
    {"?CLI:ID_PAIS_COB", "", 24, "PAI2:PorId", {"CLI:Id_Pais_Cob"}},
    {"?CLI:ID_AR_ARBA_COT_TIPO_DOM_NRO", "?CALLLOOKUP:COTARBA", 25, "AACRDN:PorId", {"CLI:Id_AR_ARBA_COT_Tipo_Dom_Nro"}},
    {"?CLI:ID_IVA", "?CALLLOOKUP:8", 26, "IVA:PORID", {"CLI:Id_Iva"}},
    {"?CLI:ID_UNID_NEGOCIO", "?CALLLOOKUP:28", 27, "UN:PorId", {"CLI:Id_Unid_Negocio"}},
    {"?CLI:ID_VENDEDOR", "?CALLLOOKUP:5", 28, "VEN:PORVENDEDOR", {"CLI:Id_Vendedor"}},
    {"?CLI:ID_LISTA_PRECIO", "?CALLLOOKUP:11", 29, "PROLP:PORID", {"CLI:Id_Lista_Precio"}},
    {"?CLI:ID_PRECIO_ESPECIAL", "?CALLLOOKUP:PRECIO_ESPECIAL", 29, "PROLP:PORID", {"CLI:Id_Precio_Especial"}},
    {"?CLI:ID_ZONA", "?CALLLOOKUP:9", 31, "TZON:PORZONA", {"CLI:Id_Zona"}},
    {.entry = "?CLI:ID_TIPO_CLI",
     .button = "?CALLLOOKUP:15",
     .lookup = 32,
     .key = "CLIT:PORID",
     .parts = {"CLI:Id_Tipo_Cli"},
     .fetchAgain = true},
    {"?CLI:ID_ESTADO_CLIENTE", "?CALLLOOKUP:6", 33, "CLIEST:PORCODIGO", {"CLI:Id_Estado_Cliente"}},
    {"?CLI:ID_TRANSPORTE", "?CALLLOOKUP:12", 34, "PROVE:PORID", {"CLI:Id_Transporte"}},
    {"?CLI:ID_PROMOTOR", "?CALLLOOKUP:23", 35, "CLIPR:PORID", {"CLI:Id_Promotor"}},
    {"?CLI:ID_COND_VTA", "?CALLLOOKUP:24", 36, "CBTCV:PORID", {"CLI:Id_Cond_Vta"}},
    {"?CLI:ID_PUERTO", "?CALLLOOKUP:25", 37, "TTP:PORID", {"CLI:Id_Puerto"}},
    {"?CLI:ID_CTA_BANCO", "?CALLLOOKUP:10", 38, "BCTA:PORID", {"CLI:Id_Cta_Banco"}},
    {"?CLI:ID_CONCEPTO", "?CALLLOOKUP:7", 39, "CON:PORID", {"CLI:Id_Concepto"}},
    {"?CLI:ID_COND_PAGO", "?CALLLOOKUP:14", 40, "CBTCP:PORID", {"CLI:Id_Cond_Pago"}},
    {"?CLI:ID_CENTRO_COSTO", "?CALLLOOKUP:22", 41, "CEN:PORID", {"CLI:Id_Centro_Costo"}},
    {"?CLI:ID_DEP_FISICO", "?CALLLOOKUP:17", 42, "DEPFIS:PORID", {"CLI:Id_Dep_Fisico"}},
    // The logical depot belongs to a physical one: both make its key, and a
    // chosen depot gives both.
    {"?CLI:ID_DEP_LOGICO", "?CALLLOOKUP:18", 43, "DEPLOG:PORID", {"CLI:Id_Dep_Fisico", "CLI:Id_Dep_Logico"}},
    {"?CLI:ID_COBRADOR", "?CALLLOOKUP:19", 44, "VEN2:PORVENDEDOR", {"CLI:Id_Cobrador"}},
    {"?CLI:ID_TARJETA", "?CALLLOOKUP:20", 45, "TAR:PORID", {"CLI:Id_Tarjeta"}},
    {"?CLI:ID_BANCO", "?CALLLOOKUP:30", 46, "BAN:PORID", {"CLI:Id_Banco"}},
};

// Labels are resolved when used, so a misspelled one in the table throws only once its entry or
// button reaches it.
data::Field& field(std::string_view label) {
  data::Field* found = data::FileRegistry::findField(label);
  if (found == nullptr) throw std::logic_error("campo desconocido: " + std::string(label));
  return *found;
}

// "to=from" pairs: each copies one field into another.
template <std::size_t N>
void copyPairs(const std::array<std::string_view, N>& pairs) {
  for (std::string_view pair : pairs) {
    // The arrays have a fixed size; unused slots are empty and must not reach field(), which would
    // throw.
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    // For "CLI:Id_Pais=LOC:Id_Pais" the left label is the target and the right one the source.
    field(pair.substr(0, equals)).setValue(field(pair.substr(equals + 1)).toValue());
  }
}

data::Key& key(const ClientFieldLookup& lookup) {
  data::Key* found = data::FileRegistry::findKey(lookup.key);
  if (found == nullptr) throw std::logic_error("clave desconocida: " + std::string(lookup.key));
  return *found;
}

data::FileManager& manager(const data::Key& key) { return data::FileManager::of(key.record().file()); }

// The client's values go into the key's parts (and the extra fields), on a
// cleared buffer.
void fillKey(const ClientFieldLookup& lookup) {
  data::Key& wanted = key(lookup);
  // Clearing has to come first: later it would wipe the key values, and without it fields of the
  // row read before would linger beside the new key.
  manager(wanted).clearBuffer();
  const auto& parts = wanted.parts();
  // Stops at the shorter of the two lists, so a key with more parts than the lookup names keeps
  // its remaining parts cleared.
  for (std::size_t i = 0; i < parts.size() && i < lookup.parts.size(); ++i)
    if (!lookup.parts[i].empty()) parts[i].field->setValue(field(lookup.parts[i]).toValue());
  copyPairs(lookup.extra);
}

// Any error counts as not found, not just a missing row, so the caller opens the picker in those
// cases too.
bool fetch(const ClientFieldLookup& lookup) {
  fillKey(lookup);
  data::Key& wanted = key(lookup);
  return manager(wanted).tryFetch(wanted) == data::ErrorCode::NoError;
}

// The row's own key back into the client's fields: a code found whatever
// its case is kept as its table spells it.
void takeKey(const ClientFieldLookup& lookup) {
  const auto& parts = key(lookup).parts();
  for (std::size_t i = 0; i < parts.size() && i < lookup.parts.size(); ++i) {
    if (lookup.parts[i].empty()) continue;
    // A code read from a column of fixed width comes padded: the client
    // keeps the code itself, so an untouched record stays unchanged.
    const runtime::Value code = parts[i].field->toValue();
    // A text code "AB   " is stored as "AB"; a value that is not text is copied as it is.
    field(lookup.parts[i])
        .setValue(code.isText() ? runtime::Value(std::string(runtime::clip(code.toText()))) : code);
  }
}

void takeChoice(const ClientFieldLookup& lookup) {
  // Only the first slot is tested, so a chosen list has to start there; otherwise the key parts
  // are copied back instead.
  if (!lookup.chosen.front().empty()) {
    copyPairs(lookup.chosen);
    return;
  }
  takeKey(lookup);
}

// For the logical depot, with physical and logical depot as parts, this gives CLI:Id_Dep_Logico.
std::string_view ownField(const ClientFieldLookup& lookup) {
  std::string_view last;
  for (std::string_view part : lookup.parts)
    if (!part.empty()) last = part;
  return last;
}

// Abandoning a locality empties country and province but leaves the typed locality. The window is
// redrawn before the entry is selected, and the form is not reset.
Byte reselect(classlib::WindowManager& form, const ClientFieldLookup& lookup, int control) {
  for (std::string_view emptied : lookup.cancelled)
    if (!emptied.empty()) field(emptied).clear();
  form.window().display();
  form.window().select(control);
  return Level::Notify;
}

void finish(classlib::WindowManager& form, const ClientFieldLookup& lookup, bool force) {
  // The repeated read goes before the reset, and its result is ignored.
  if (lookup.fetchAgain) fetch(lookup);
  form.Reset(force);
}

}  // namespace

std::span<const ClientFieldLookup> clientFieldLookups() { return kLookups; }

const ClientFieldLookup* clientFieldLookupOfEntry(std::string_view use) {
  for (const ClientFieldLookup& lookup : kLookups)
    if (!lookup.entry.empty() && lookup.entry == use) return &lookup;
  return nullptr;
}

// The collection address rows have an empty button name; skipping those makes a search for ""
// answer nullptr instead of the first of them.
const ClientFieldLookup* clientFieldLookupOfButton(std::string_view use) {
  for (const ClientFieldLookup& lookup : kLookups)
    if (!lookup.button.empty() && lookup.button == use) return &lookup;
  return nullptr;
}

bool emptyCode(const runtime::Value& value) { return !value.isTrue(); }

Byte takeLookupEntry(classlib::WindowManager& form, const ClientFieldLookup& lookup, int control, int leftWith) {
  const runtime::Control* entry = form.window().find(control);
  const bool required = entry != nullptr && entry->required();
  data::Field& own = field(ownField(lookup));
  // A required code left empty with Enter or Tab goes straight to the picker.
  if (lookup.quickPick && required && emptyCode(own.toValue()) &&
      (leftWith == runtime::keys::Enter || leftWith == runtime::keys::Tab)) {
    // Puts the client's other values, such as country and province for a locality, into the
    // table's buffer before the picker opens.
    fillKey(lookup);
    // The empty lookup passed here has no cancelled fields, so leaving this picker keeps country
    // and province, unlike cancelling the one opened for an unknown code.
    if (form.Run(lookup.lookup, data::SelectRecord) != data::RequestCompleted) return reselect(form, {}, control);
    // Whatever response the picker left, the global one reads cancelled from here on.
    data::GlobalResponse = data::RequestCancelled;
    // Just the last key part is taken; the code is no longer empty, so control runs on to the
    // fetch below, which fills in the related fields.
    own.setValue(key(lookup).parts().back().field->toValue());
    form.window().display();
  }
  // An optional empty code leaves the related client fields alone and merely refreshes the form. A
  // required one goes on to the fetch.
  if (emptyCode(own.toValue()) && !required) {
    finish(form, lookup, false);
    return Level::Benign;
  }
  if (fetch(lookup)) {
    // The key is copied back before the found pairs, so a pair naming the same client field would
    // win.
    takeKey(lookup);
    copyPairs(lookup.found);
  } else {
    // Cancelling returns before finish, so neither the second read nor the form reset happens.
    if (form.Run(lookup.lookup, data::SelectRecord) != data::RequestCompleted) return reselect(form, lookup, control);
    takeChoice(lookup);
  }
  finish(form, lookup, false);
  return Level::Benign;
}

// Each handler keeps references to the form and to its table row, so both must outlive the
// registration; the rows of kLookups have static storage. Entries the window lacks are skipped.
void addLookupEntries(classlib::WindowManager& form, std::span<const ClientFieldLookup> lookups) {
  for (const ClientFieldLookup& lookup : lookups)
    if (const runtime::Control* entry = form.window().find(lookup.entry))
      form.addLookupEntry(entry->number(), [&form, &lookup, number = entry->number()] {
        // The key is read when the handler runs, not when it is registered.
        return takeLookupEntry(form, lookup, number, form.event().key);
      });
}

Byte takeLookupButton(classlib::WindowManager& form, const ClientFieldLookup& lookup) {
  // Must precede fillKey, which reads the client's fields: otherwise the picker would open on the
  // code from before the latest typing.
  form.Update();
  fillKey(lookup);
  // Cancelling here leaves the client's fields as they are, without emptying the cancelled ones;
  // the form is reset with force either way.
  if (form.Run(lookup.lookup, data::SelectRecord) == data::RequestCompleted) takeChoice(lookup);
  finish(form, lookup, true);
  return Level::Benign;
}

}  // namespace kantova::clients
