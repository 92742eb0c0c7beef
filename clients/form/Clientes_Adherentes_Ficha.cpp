/*
 * Runs the contact window over the CADE buffer, for a new, changed or viewed contact. Init
 * prepares the controls and, for an insert, primes the buffer; after that each event passes
 * through the overrides, which keep the deactivation fields, dates, code descriptions and display
 * name consistent. Accepting the form runs TakeCompleted, which checks the names, settles the last
 * values and closes the window. Fixed tables of codes and dates tie entries, buttons and fields
 * together, and their control names must match those in the window description.
 */
#include "clients/form/Clientes_Adherentes_Ficha.h"

#include <string>
#include <vector>

#include "clients/form/ClientDisplayName.h"
#include "clients/form/ClientFieldLookups.h"
#include "dictionary/clients/ClientesAdherentesRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "frame/helpers/Calendar.h"
#include "frame/helpers/CalendarKey.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::Byte;
using runtime::ControlKind;
using runtime::ControlDescription;
namespace Level = classlib::Level;


// The three code entries, read and picked as the client form's are.
constexpr ClientFieldLookup kCodes[] = {
    {"?CADE:ID_TIPO_DOC", "?CALLLOOKUP", 1, "DOCTIP2:PORID", {"CADE:Id_Tipo_Doc"}},
    {"?CADE:ID_CLI_RELAC", "?CALLLOOKUP:2", 2, "CREL2:PORID", {"CADE:Id_Cli_Relac"}},
    {"?CADE:ID_MOTIVO_EST", "?CALLLOOKUP:3", 3, "TME2:PORID", {"CADE:Id_Motivo_Est"}},
};
// In the order of the lookup numbers in kCodes: procedure 1 is the document type, 2 the relation
// and 3 the reason. Reordering one table alone would open the wrong picker.
constexpr const char* kPickers[] = {"DOCUMENTOS_TIPOS2:ELEGIR@F", "CLIENTES_RELACIONES2:ELEGIR@F",
                                    "TAB_MOTIVOS_EST2:ELEGIR@F"};

// The date entries and the calendar button beside each.
struct DateEntry {
  const char* entry;
  const char* button;
  // A pointer to member lets the constant table name a field without a record; TakeAccepted
  // applies it to CADE, so "?CALENDARIO:2" reaches CADE.Fecha_Alta_D.
  data::DateField ClientesAdherentesRecord::*field;
};
constexpr DateEntry kDates[] = {
    {"?CADE:FECHA_NAC_D", "?CALENDARIO", &ClientesAdherentesRecord::Fecha_Nac_D},
    {"?CADE:FECHA_ALTA_D", "?CALENDARIO:2", &ClientesAdherentesRecord::Fecha_Alta_D},
    {"?CADE:FECHA_BAJA_D", "?CALENDARIO:3", &ClientesAdherentesRecord::Fecha_Baja_D},
};

// The files behind the three code descriptions, opened in this order and closed in reverse.
const std::vector<const data::FileDecl*>& lookupFiles() {
  static const std::vector<const data::FileDecl*> files{&pickers::DOCUMENTOS_TIPOS2, &CLIENTES_RELACIONES2,
                                                        &pickers::TAB_MOTIVOS_EST2};
  return files;
}

ControlDescription contactPrompt(const char* text) { return {.kind = ControlKind::Prompt, .text = text}; }
ControlDescription contactEntry(const char* use, const char* picture) {
  return {.kind = ControlKind::Entry, .use = use, .picture = picture};
}
ControlDescription contactButton(const char* use, const char* icon) {
  return {.kind = ControlKind::Button, .use = use, .icon = icon};
}
// The picture is required: a string control without one is taken for a fixed label and would not
// show its field.
ControlDescription contactShown(const char* use) {
  return {.kind = ControlKind::String, .use = use, .picture = "@s50"};
}

// The OK control stays 0 here because its number is looked up by name in Init, where it also
// depends on the request.
const frame::FrameDescription& contactFormFrame() {
  static const frame::FrameDescription description{
      .procedure = "Clientes_Adherentes:Ficha",
      .window = &clientContactWindow(),
      .kind = frame::FrameKind::Form,
      .keyboardNavigation = 1,
      .closeControl = 0,
      .okControl = 0,
  };
  return description;
}

class ContactForm : public frame::FrameWindowManager {
 public:
  explicit ContactForm(long highest) : FrameWindowManager(contactFormFrame()), highest_(highest) {
    for (int number = 1; number <= 3; ++number)
      addProcedure(number, [procedure = kPickers[number - 1]] {
        // A nonzero result means the call itself failed. Answering as cancelled keeps a completed
        // response left by an earlier request from passing for a choice.
        if (runtime::DynamicCall::call("KANTOVA", procedure) != 0) data::GlobalResponse = data::RequestCancelled;
      });
  }

  // The base must succeed first, since the window and its controls are used from here on. Priming
  // a new contact comes before the forced Reset, so that the descriptions are read for the codes
  // just filled in.
  Byte Init() override {
    if (const Byte level = FrameWindowManager::Init(); level != Level::Benign) return level;
    // A view has no completing control: with 0 here, both OK buttons are handled in TakeAccepted,
    // which merely closes the window.
    OkControl = Request == data::ViewRecord ? 0 : control("?OK:2");
    // The contact's document number is a 32-bit number, though the stored
    // column holds wider ones: a larger number is refused as it is typed.
    runtime::bindControl(window(), "?CADE:DOC_NRO",
                         runtime::bindFunctions([] { return CADE.Doc_Nro.toValue(); },
                                                [](const runtime::Value& typed) { CADE.Doc_Nro.setValue(typed); },
                                                [](const runtime::Value& typed) {
                                                  // The limits are inclusive: 2147483647 is accepted
                                                  // and 2147483648 is not.
                                                  return typed.wholeWithin(-2147483648LL, 2147483647LL);
                                                }));
    AddItem(control("?CANCEL"), data::RequestCancelled);
    addLookupEntries(*this, kCodes);
    // An active contact carries no deactivation date, so a stored one is dropped from the buffer
    // on opening.
    if (CADE.Activo.get() == 1) CADE.Fecha_Baja_D = 0;
    for (const DateEntry& date : kDates)
      frame::addCalendarHints(window(), {date.entry, date.button});
    if (Request == data::InsertRecord) primeContact();
    Reset(true);
    window().display();
    return Level::Benign;
  }

  void Reset(bool force = false) override {
    // The request to force travels in this flag, since the base Reset is called with false.
    if (force) ForcedReset = 1;
    // While all controls are being accepted in one pass, neither the descriptions nor the base are
    // reset.
    if (acceptAll()) return;
    for (const ClientFieldLookup& code : kCodes) readDescription(code);
    FrameWindowManager::Reset(false);
  }

  // A deactivated contact needs the date and the reason of its deactivation;
  // the date starts as today.
  Byte TakeEvent() override {
    // Evaluated again at each event, so the two entries become required, or stop being so, as soon
    // as Activo changes in the buffer.
    const bool inactive = CADE.Activo.get() == 0;
    for (const char* use : {"?CADE:FECHA_BAJA_D", "?CADE:ID_MOTIVO_EST"})
      if (runtime::Control* found = window().find(use)) found->setRequired(inactive);
    // Filling the date makes this condition false, so the window is not redrawn at each later
    // event; a date emptied while inactive becomes today again.
    if (inactive && CADE.Fecha_Baja_D.get() == 0) {
      CADE.Fecha_Baja_D = runtime::today();
      window().display();
    }
    return FrameWindowManager::TakeEvent();
  }

  // While a date entry is selected, F3 presses the calendar button beside it.
  Byte TakeSelected() override {
    const Byte level = FrameWindowManager::TakeSelected();
    dateCalendar_.select(window(), event().control, kDates);
    return level;
  }

  Byte TakeFieldEvent() override {
    const runtime::Event& current = event();
    // A key press the calendar helper has taken ends here, so the base does not handle it a second
    // time.
    if (dateCalendar_.press(window(), current)) return Level::Benign;
    return FrameWindowManager::TakeFieldEvent();
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    // In the accept-all pass the base has done its part, and stopping here keeps calendars and
    // pickers from opening while the form is being completed.
    if (acceptAll()) return level;
    const int accepted = event().control;
    const runtime::Control* found = window().find(accepted);
    if (found == nullptr) return level;
    const std::string& use = found->use();
    // A date taken, by typing or by its calendar, gives F3 back.
    for (const DateEntry& date : kDates)
      if (use == date.entry || use == date.button) dateCalendar_.release(window());
    // The code entries are checked by the class library (Init).
    for (const ClientFieldLookup& code : kCodes) {
      // A code entry needs nothing more, whereas a lookup button goes on to call its picker.
      if (use == code.entry) return level;
      if (use == code.button) takeLookupButton(*this, code);
    }
    for (const DateEntry& date : kDates)
      if (use == date.button) {
        // Typed values go into the buffer first; otherwise the calendar would start from the old
        // date and the redraw would discard what was typed.
        Update();
        // A reference into CADE, so the calendar's answer is stored directly in the field that
        // belongs to the pressed button.
        data::DateField& field = CADE.*date.field;
        field = frame::Calendar_Ask(field.get(), "Calendario");
        window().display();
      }
    if (use == "?CADE:NOMBRE") {
      // Accepting the first name rebuilds the display name, with the current one passed along.
      // Accepting the surname alone does not; TakeCompleted builds it once more and covers that
      // case.
      CADE.Razon_Social = buildDisplayName("", CADE.Apellido.get(), CADE.Nombre.get(), CADE.Razon_Social.get());
      window().display();
    } else if (use == "?CADE:ACTIVO" && CADE.Activo.get() == 1) {
      // Ticking the contact active again clears the date, as Init does on opening, and the Reset
      // brings the rest of the window into line.
      CADE.Fecha_Baja_D = 0;
      Reset();
    } else if ((use == "?OK" || use == "?OK:2") && Request == data::ViewRecord) {
      // Closes without completing, so a view does not run the checks or the changes of
      // TakeCompleted.
      window().close();
    }
    return level;
  }

  // The contact goes back in the buffer only: nothing is written.
  Byte TakeCompleted() override {
    Update();
    // One of the two is enough: a company may have only a display name, a person only a surname.
    // The test comes before the display name is rebuilt, so it judges what was entered.
    if (CADE.Razon_Social.clipped().empty() && CADE.Apellido.clipped().empty()) {
      runtime::sound("exclamation");
      runtime::message("Debe ingresar un apellido o razón social.", "Error", runtime::MessageIcon::Exclamation);
      return Level::Notify;
    }
    // An entry refused in this pass stops the completion while the window is still open.
    if (const Byte level = acceptAllPass(); level != Level::Benign) return level;
    CADE.Razon_Social = buildDisplayName("", CADE.Apellido.get(), CADE.Nombre.get(), CADE.Razon_Social.get());
    FrameWindowManager::TakeCompleted();
    // A deactivation date decides over the box: with Activo still 1 and a date entered, the
    // contact goes back to the list with Activo 0.
    if (CADE.Fecha_Baja_D.get() != 0) CADE.Activo = 0;
    window().close();
    return Level::Benign;
  }

 protected:
  Byte openFiles() override {
    if (const Byte level = FrameWindowManager::openFiles(); level != Level::Benign) return level;
    // A lookup file that does not open does not stop the form. Only those that opened are
    // remembered, which keeps each close paired with an open.
    for (const data::FileDecl* file : lookupFiles())
      if (data::RelationManager::of(*file).open() == data::ErrorCode::NoError) opened_.push_back(file);
    return Level::Benign;
  }
  void closeFiles() override {
    // Reverse order of opening, and before the base closes the files it opened itself.
    for (auto file = opened_.rbegin(); file != opened_.rend(); ++file) data::RelationManager::of(**file).close();
    opened_.clear();
    FrameWindowManager::closeFiles();
  }

 private:
  // Gives 0 for a control the window lacks, so callers need no null test.
  int control(const char* use) {
    const runtime::Control* found = window().find(use);
    return found == nullptr ? 0 : found->number();
  }

  // A new contact: numbered after the highest in the list, active from
  // today; the client's first contact is the client itself.
  void primeContact() {
    // Clearing comes first because it empties the whole record; anything set earlier would be
    // lost. CLI must already hold the client, whose number is copied next.
    data::FileManager::of(CLIENTES_ADHERENTES).clearBuffer();
    CADE.Id_Cliente = CLI.Id_Cliente.get();
    CADE.Id_Adherente = static_cast<runtime::Long>(highest_ + 1);
    CADE.Fecha_Alta_D = runtime::today();
    CADE.Activo = 1;
    // With `highest` 0 the number is 1 and the client's own data is copied below; with 4 it is 5
    // and the remaining fields stay empty for typing.
    if (CADE.Id_Adherente.get() != 1) return;
    CADE.Razon_Social = CLI.Razon_Social.get();
    CADE.Apellido = CLI.Apellido.get();
    CADE.Nombre = CLI.Nombre.get();
    CADE.Id_Tipo_Doc = CLI.Id_Tipo_Doc.get();
    CADE.Doc_Nro.setValue(CLI.Doc_Nro.toValue());
    CADE.Fecha_Nac_D = CLI.Fecha_Nac_D.get();
    CADE.Sexo = CLI.Sexo.get();
    CADE.Id_Cli_Relac = CLI.Id_Cli_Relac.get();
  }

  // The description beside a code: a code without a row shows none.
  static void readDescription(const ClientFieldLookup& code) {
    // Key and field are found by the names in the table, and a name the registry does not know
    // leaves the description alone.
    data::Key* key = data::FileRegistry::findKey(code.key);
    data::Field* own = data::FileRegistry::findField(code.parts.front());
    if (key == nullptr || own == nullptr) return;
    data::FileManager& file = data::FileManager::of(key->record().file());
    // The buffer is cleared before the key is set, never after, or the read would look for an
    // empty code.
    file.clearBuffer();
    // Only the first part of the key is filled, so this works for keys whose first part alone
    // identifies the row.
    key->parts().front().field->setValue(own->toValue());
    // A failed read clears the buffer again, so neither the unknown code nor an earlier
    // description remains beside the entry.
    if (file.tryFetch(*key) != data::ErrorCode::NoError) file.clearBuffer();
  }

  // Taken from the caller rather than the database, so contacts still only in its list count
  // towards the next number.
  long highest_;
  frame::SelectedDateCalendar dateCalendar_;  // F3 while a date entry is selected
  // In opening order, holding just the files this form has to close.
  std::vector<const data::FileDecl*> opened_;
};

}  // namespace

// Built once, on the first call, and shared by later openings. Two OK buttons exist, "?OK:2"
// visible and "?OK" hidden, and the code answers to both names. Renaming a control here without
// its table entry fails quietly, because the lookups by name skip what they do not find.
const runtime::WindowDescription& clientContactWindow() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA012",
      .name = "P41$WINDOW",
      .caption = "Ficha de Contactos",
      .procedure = "Clientes_Adherentes:Ficha",
      .at = {.width = 420, .height = 330},
      .controls = {
          contactPrompt("Contacto Nro.:"),
          contactEntry("?CADE:ID_ADHERENTE", "@n9"),
          contactPrompt("Razón Social:"),
          contactEntry("?CADE:RAZON_SOCIAL", "@s100"),
          contactPrompt("Apellido:"),
          contactEntry("?CADE:APELLIDO", "@s50"),
          contactPrompt("Nombre:"),
          contactEntry("?CADE:NOMBRE", "@s50"),
          contactPrompt("Tipo Doc.:"),
          contactEntry("?CADE:ID_TIPO_DOC", "@s3"),
          contactButton("?CALLLOOKUP", "lookup.ico"),
          contactShown("?DOCTIP2:DESCRIPCION"),
          contactPrompt("Doc. Nro.:"),
          contactEntry("?CADE:DOC_NRO", "@n10"),
          contactPrompt("E-mail:"),
          contactEntry("?CADE:EMAIL", "@s254"),
          contactPrompt("Tel:"),
          {.kind = ControlKind::Text, .use = "?CADE:TEL"},
          contactPrompt("Cargo:"),
          contactEntry("?CADE:ID_CLI_RELAC", "@n5"),
          contactButton("?CALLLOOKUP:2", "lookup.ico"),
          contactShown("?CREL2:DESCRIPCION"),
          {.kind = ControlKind::Option,
           .use = "?CADE:SEXO",
           .text = "Sexo",
           .children = {{.kind = ControlKind::Radio, .text = "Masculino", .value = "M"},
                        {.kind = ControlKind::Radio, .text = "Femenino", .value = "F"},
                        {.kind = ControlKind::Radio, .text = "No Especificado", .value = "N"}}},
          contactPrompt("Fecha de Nacimiento:"),
          contactEntry("?CADE:FECHA_NAC_D", "@d6"),
          contactButton("?CALENDARIO", "calendar.ico"),
          contactPrompt("Código Externo (Socio):"),
          contactEntry("?CADE:ID_CLIENTE_EXTERNO", "@s25"),
          {.kind = ControlKind::Check, .use = "?CADE:ACTIVO", .text = "Activo"},
          contactPrompt("Fecha de Alta:"),
          contactEntry("?CADE:FECHA_ALTA_D", "@d6"),
          contactButton("?CALENDARIO:2", "calendar.ico"),
          contactPrompt("Fecha de Baja:"),
          contactEntry("?CADE:FECHA_BAJA_D", "@d6"),
          contactButton("?CALENDARIO:3", "calendar.ico"),
          contactPrompt("Motivo de Baja:"),
          contactEntry("?CADE:ID_MOTIVO_EST", "@n5"),
          contactButton("?CALLLOOKUP:3", "lookup.ico"),
          contactShown("?TME2:DESCRIPCION"),
          contactPrompt("Observación:"),
          {.kind = ControlKind::Text, .use = "?CADE:OBSERVACION"},
          {.kind = ControlKind::Button, .use = "?OK:2", .text = "Aceptar", .icon = "aceptar.ico"},
          {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .hidden = true},
          {.kind = ControlKind::Button, .use = "?CANCEL", .text = "Cancelar", .icon = "cancelar.ico"},
      }};
  return window;
}

// The caller sets up the buffers and GlobalRequest beforehand: CADE for a change or a view, CLI
// for an insert, where CADE is cleared and filled anew. The edited contact is left in CADE when
// the window closes.
void Clientes_Adherentes_Ficha(long highest, long /*flag*/) {
  ContactForm form(highest);
  frame::runFrameProcedure(form);
}

}  // namespace kantova::clients
