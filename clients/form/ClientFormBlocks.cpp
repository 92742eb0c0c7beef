/*
 * Builds the window descriptions of the client forms block by block, as plain values the caller
 * places in its own window, and then answers questions about a finished window. The builders give
 * each control its use-name, which ties it to a client field or lets other code find it, while
 * captions that differ between windows come in as parameters. The two lookups at the end share one
 * depth-first walk that numbers the controls, so the order in which a builder lists its controls
 * decides their numbers. Adding or moving a control shifts the numbers after it, but not the
 * use-names written out here.
 */
#include "clients/form/ClientFormBlocks.h"

#include <cctype>
#include <set>
#include <utility>

#include "clients/form/ClientChildListControls.h"
#include "clients/form/ClientHistoryList.h"
#include "clients/form/ClientWindowControls.h"

namespace kantova::clients::controls {

ControlDescription dateEntry(std::string use) {
  return {.kind = ControlKind::Entry, .use = std::move(use), .picture = "@d6"};
}

// Rebuilds the list of children so that a list's buttons stand directly after it and take the next
// numbers. Only direct children are looked at: a list inside a group of the tab gets no buttons
// from here.
ControlDescription tab(std::string use, std::string caption, std::vector<ControlDescription> children) {
  std::vector<ControlDescription> withButtons;
  for (ControlDescription& child : children) {
    // The kind and the use-name are read before the child is moved into the new vector, because
    // its strings can't be relied on afterwards.
    const bool list = child.kind == ControlKind::List;
    const std::string listUse = child.use;
    withButtons.push_back(std::move(child));
    if (list)
      for (ControlDescription& button : clientChildListButtons(listUse)) withButtons.push_back(std::move(button));
  }
  return {.kind = ControlKind::Tab, .use = std::move(use), .text = std::move(caption),
          .children = std::move(withButtons)};
}

ControlDescription sexOption(bool nonBinary) {
  ControlDescription option{.kind = ControlKind::Option,
                            .use = "?CLI:SEXO",
                            .children = {{.kind = ControlKind::Radio, .text = "Masculino", .value = "M"},
                                         {.kind = ControlKind::Radio, .text = "Femenino", .value = "F"}}};
  // Added before the unspecified choice, which so stays last: the values run M, F, N without it
  // and M, F, X, N with it.
  if (nonBinary) option.children.push_back({.kind = ControlKind::Radio, .text = "No Binario", .value = "X"});
  option.children.push_back(
      {.kind = ControlKind::Radio, .text = nonBinary ? "No Especif." : "No Especificado", .value = "N"});
  return option;
}

// The unspecified status has a single space as its value, not an empty string; code that compares
// the field has to expect that.
ControlDescription civilStatusOption() {
  return {.kind = ControlKind::Option,
          .use = "?CLI:ESTADO_CIVIL",
          .children = {{.kind = ControlKind::Radio, .text = "Soltero", .value = "S"},
                       {.kind = ControlKind::Radio, .text = "Casado", .value = "C"},
                       {.kind = ControlKind::Radio, .text = "Divorciado", .value = "D"},
                       {.kind = ControlKind::Radio, .text = "Viudo", .value = "V"},
                       {.kind = ControlKind::Radio, .text = "Union de Hecho", .value = "U"},
                       {.kind = ControlKind::Radio, .text = "No Especificado", .value = " "}}};
}

ControlDescription marketOption() {
  return {.kind = ControlKind::Option,
          .use = "?CLI:MERCADO",
          .children = {{.kind = ControlKind::Radio, .text = "Interno", .value = "I"},
                       {.kind = ControlKind::Radio, .text = "Externo", .value = "E"},
                       {.kind = ControlKind::Radio, .text = "Ambos", .value = "A"}}};
}

// The caller supplies the surname, name and sex controls and the document block ready-made; the
// rest is fixed. Each prompt stands just before the control it captions, and that pairing must
// survive any reordering.
std::vector<ControlDescription> personControls(ControlDescription surname, ControlDescription name,
                                               ControlDescription sex, std::vector<ControlDescription> document) {
  std::vector<ControlDescription> person{prompt("Apellido:"),       std::move(surname),
                                         prompt("Nombre:"),         std::move(name),
                                         prompt("Nombre.Mostrar:"), entry("?CLI:RAZON_SOCIAL"),
                                         prompt("Apodo:"),          entry("?CLI:NOMBRE_FANTASIA"),
                                         prompt("Fecha Nac.:"),     dateEntry("?CLI:FECHA_NAC_D"),
                                         button("?CALE:FNACI", ""), prompt("Edad:"),
                                         shown("?LOC:EDAD"),        std::move(sex)};
  append(person, std::move(document));
  // The button's suffix is written out as part of its use-name, so it does not depend on how many
  // lookups come before it. It stays as given as long as no earlier control of the window has
  // taken the same name.
  append(person, lookup("Nacionalidad:", "?CLI:ID_NACIONALIDAD", "?CALLLOOKUP:26", "?NAC:DESCRIPCION"));
  append(person, lookup("Relación:", "?CLI:ID_CLI_RELAC", "?CALLLOOKUP:27", "?CREL:DESCRIPCION"));
  person.push_back(civilStatusOption());
  return person;
}

std::vector<ControlDescription> taxControls(std::string cuitCaption, std::string anmatEvent) {
  std::vector<ControlDescription> tax;
  append(tax, lookup("Categoria de Iva:", "?CLI:ID_IVA", "?CALLLOOKUP:8", "?IVA:DESCRIPCION"));
  // The CUIT picture groups eleven digits as 2, 8 and 1, so 20123456789 shows as 20-12345678-9.
  append(tax, {prompt(std::move(cuitCaption)),
               {.kind = ControlKind::Entry, .use = "?CLI:CUIT", .picture = "@p##-########-#p"},
               prompt("Fecha Vto. Tributario:"), dateEntry("?CLI:FECHA_VEN_TRIB_D"), button("?CALENDARIO:4", ""),
               prompt("Cód. de Autorización Tributaria:"), entry("?CLI:COD_AUTORIZ_TRIB"),
               prompt("Ingresos Brutos:"), entry("?CLI:INGRESOS_BRUTOS"), prompt("Cód.Tributario Externo:"),
               entry("?CLI:CTE"), check("?CLI:FLAG_ANMAT", "Cliente inscripto en ANMAT"), entry("?CLI:NRO_ANMAT")});
  // An empty caption drops only the prompt. The entry after it is added either way, so both
  // windows can edit the field.
  if (!anmatEvent.empty()) tax.push_back(prompt(std::move(anmatEvent)));
  tax.push_back(entry("?CLI:ID_ANMAT"));
  append(tax, lookup("Unidad de Negocio:", "?CLI:ID_UNID_NEGOCIO", "?CALLLOOKUP:28", "?UN:DESCRIPCION"));
  return tax;
}

// The captions change only what the user reads; the use-names are the same for every caller, so
// code that finds a control by name works with either set of captions.
std::vector<ControlDescription> salesControls(const SalesCaptions& captions) {
  std::vector<ControlDescription> sales;
  append(sales, lookup("Vendedor:", "?CLI:ID_VENDEDOR", "?CALLLOOKUP:5", "?VEN:DESCRIPCION"));
  append(sales, lookup(captions.priceList, "?CLI:ID_LISTA_PRECIO", "?CALLLOOKUP:11", "?PROLP:DESCRIPCION"));
  // The one lookup in this block that is given no use-name for a description.
  append(sales, lookup("Lista Pcio Especiales:", "?CLI:ID_PRECIO_ESPECIAL", "?CALLLOOKUP:PRECIO_ESPECIAL", ""));
  append(sales, lookup("Zona:", "?CLI:ID_ZONA", "?CALLLOOKUP:9", "?TZON:DESCRIPCION"));
  append(sales, lookup(captions.clientType, "?CLI:ID_TIPO_CLI", "?CALLLOOKUP:15", "?CLIT:DESCRIPCION"));
  append(sales, lookup("Estado:", "?CLI:ID_ESTADO_CLIENTE", "?CALLLOOKUP:6", "?CLIEST:DESCRIPCION"));
  append(sales, lookup("Transporte:", "?CLI:ID_TRANSPORTE", "?CALLLOOKUP:12", "?PROVE:RAZON_SOCIAL"));
  append(sales, lookup(captions.promoter, "?CLI:ID_PROMOTOR", "?CALLLOOKUP:23", "?CLIPR:DESCRIPCION"));
  append(sales, lookup("Condición de Venta:", "?CLI:ID_COND_VTA", "?CALLLOOKUP:24", "?CBTCV:DESCRIPCION"));
  append(sales, lookup("Puerto:", "?CLI:ID_PUERTO", "?CALLLOOKUP:25", "?TTP:DESCRIPCION"));
  return sales;
}

std::vector<ControlDescription> accountingControls(const AccountingCaptions& captions) {
  std::vector<ControlDescription> accounting;
  append(accounting, lookup("Cuenta Bancaria:", "?CLI:ID_CTA_BANCO", "?CALLLOOKUP:10", "?BCTA:DESCRIPCION"));
  // These two accounts are laid out by hand instead of through lookup(): the first shows both the
  // account's number and its description beside the button, the foreign currency one only its
  // number.
  append(accounting, {prompt("Cta.Contable (Activo):"), entry("?CLI:ID_ALIAS_CTA_CONT_VENTA"),
                      button("?ELEGIRCTA", ""), shown("?CTACONT:NRO_CTA_CONTABLE"), shown("?CTACONT:DESCRIPCION"),
                      prompt("Cta.Cont.Mon.Extranj.:"), entry("?CLI:ID_ALIAS_CTA_CONT_VENTA_DOL"),
                      button("?BUTTON58", ""), shown("?CTACONT2:NRO_CTA_CONTABLE")});
  append(accounting, lookup(captions.cashConcept, "?CLI:ID_CONCEPTO", "?CALLLOOKUP:7", "?CON:DESCRIPCION"));
  append(accounting, lookup(captions.paymentCondition, "?CLI:ID_COND_PAGO", "?CALLLOOKUP:14", "?CBTCP:DESCRIPCION"));
  append(accounting, lookup(captions.costCentre, "?CLI:ID_CENTRO_COSTO", "?CALLLOOKUP:22", "?CEN:DESCRIPCION"));
  append(accounting, {prompt("Bonificación:"), money("?CLI:BONIF")});
  append(accounting, lookup("Depósito Físico:", "?CLI:ID_DEP_FISICO", "?CALLLOOKUP:17", "?DEPFIS:DESCRIPCION"));
  append(accounting, lookup("Depósito Lógico:", "?CLI:ID_DEP_LOGICO", "?CALLLOOKUP:18", "?DEPLOG:DESCRIPCION"));
  return accounting;
}

// The limits are children of the group, so the walk numbers the group first and then its prompts
// and entries.
ControlDescription creditLimitGroup() {
  return group("?GLIM", "Límite de Crédito:",
               {prompt("En Cuenta Corriente.:"), money("?CLI:CRED_CTACTE"), prompt("En Cheques Propios:"),
                money("?CLI:CRED_CHEPRO"), prompt("En Cheques de Terceros:"), money("?CLI:CRED_CHETER")});
}

// The collections e-mail entered here is also in collectorControls(). In a window that holds both
// blocks, the walk names the second entry "?CLI:EMAIL_COB:2", while clientWindowFieldControls()
// reports both as EMAIL_COB, because it reads the use-name as described and not the numbered one.
std::vector<ControlDescription> mailEntries() {
  return {prompt("Email Principal:"),
          entry("?CLI:EMAIL"),
          prompt("Email para Reclamo Pagos:"),
          entry("?CLI:EMAIL_COB"),
          prompt("Email para Acceso Web:"),
          entry("?CLI:EMAIL_WEB"),
          check("?CLI:FLAG_COMUNIC_EMAIL", "Desea Recibir Comunicaciones vía Email")};
}

std::vector<ControlDescription> mailListControls(std::string format) {
  return {prompt("Otros Emails"),
          {.kind = ControlKind::List, .use = "?CHILDLIST", .format = std::move(format)},
          button("?INSERTCHILDBUTTON", "Agregar"),
          button("?CHANGECHILDBUTTON", "Cambiar"),
          button("?DELETECHILDBUTTON", "Borrar")};
}

std::vector<ControlDescription> otherPhoneControls() {
  return {prompt("Otros Teléfonos:"), text("?CLI:TELEFONO"), prompt("Números de Fax:"), text("?CLI:FAX")};
}

std::vector<ControlDescription> collectorControls() {
  std::vector<ControlDescription> controls;
  append(controls, lookup("Cobrador:", "?CLI:ID_COBRADOR", "?CALLLOOKUP:19", "?VEN2:DESCRIPCION"));
  append(controls, {prompt("Orden de Recorrido:"), entry("?CLI:RECORRIDO_COB"), prompt("E-mail Cobranzas:"),
                    entry("?CLI:EMAIL_COB")});
  return controls;
}

// One entry, TAR_NRO, holds either the card number or the CBU, as its prompt says. The holder's
// CUIT uses the same 2-8-1 picture as the client's own.
std::vector<ControlDescription> debitControls() {
  std::vector<ControlDescription> debit;
  append(debit, lookup("Tarjeta / Bco Debito:", "?CLI:ID_TARJETA", "?CALLLOOKUP:20", "?TAR:DESCRIPCION"));
  append(debit, lookup("Banco Emisor Tar.:", "?CLI:ID_BANCO", "?CALLLOOKUP:30", "?BAN:DESCRIPCION"));
  append(debit, {prompt("Nombre del Titular:"), entry("?CLI:TAR_TITULAR"), prompt("Nro. Tarjeta / CBU:"),
                 entry("?CLI:TAR_NRO"), prompt("Vencimiento:"), dateEntry("?CLI:TAR_FECHA_VENCE_D"),
                 prompt("CUIT Titular CBU:"),
                 {.kind = ControlKind::Entry, .use = "?CLI:TAR_CUIT", .picture = "@p##-########-#p"},
                 prompt("Alta del Débito"), dateEntry("?CLI:TAR_FECHA_ALTA_D"), prompt("Baja:"),
                 dateEntry("?CLI:TAR_FECHA_BAJA_D")});
  return debit;
}

// The date entry comes complete from the caller, but the calendar comes only as a use-name, from
// which its button is made here.
ControlDescription remarksTab(std::string caption, ControlDescription contributionDate, std::string calendar) {
  return tab("?TABOBS", std::move(caption),
             {prompt("Observación:"), text("?CLI:OBSERVACION"), prompt("Observación a copiar en la Factura:"),
              text("?CLI:OBSERVA_FACT"),
              group("?GAPORTE", "Último Aporte",
                    {prompt("Fecha:"), std::move(contributionDate), button(std::move(calendar), ""),
                     prompt("Importe:"), money("?CLI:IMP_APORTE")})});
}

ControlDescription referencedClientsTab(std::string caption, std::string format) {
  return tab("?TABVARIOS", std::move(caption),
             {button("?CLIREF", "Cargar Clientes Referenciados"),
              {.kind = ControlKind::String, .use = "?CLIENTEREFERENCIADO"},
              {.kind = ControlKind::List, .use = "?Q:CLIENTES", .format = std::move(format)},
              button("?CLIREFCAMBIAR", "Cambiar")});
}

ControlDescription othersTab(std::string folderCaption) {
  return tab("?TABOTROS", "&O) Otros",
             {prompt("Credencial Nro:"), entry("?CLI:CREDENCIAL_NRO"), prompt("Credencial Banda 1:"),
              entry("?CLI:CREDENCIAL_BANDA1"), prompt("Credencial Banda 2:"), entry("?CLI:CREDENCIAL_BANDA2"),
              prompt("Credencial Impresiones:"), entry("?CLI:CREDENCIAL_IMP"), prompt("Entregada el:"),
              dateEntry("?CLI:CREDENCIAL_ENTREGA_D"), timeEntry("?CLI:CREDENCIAL_ENTREGA_T"),
              prompt("Carpeta donde se guardan los documentos:"), entry("?CLI:CARPETA"),
              button("?LOOKUPFILE", std::move(folderCaption))});
}

// The column format is a constant shared through the history list's header, so the columns shown
// are changed there and not here.
ControlDescription historyTab() {
  return tab("?TABHIST", "&H) Historial Cambios",
             {{.kind = ControlKind::List, .use = "?LIST", .format = kClientHistoryFormat}});
}

}  // namespace kantova::clients::controls

namespace kantova::clients {

namespace {

std::string upperUse(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for a negative value, which
  // an accented letter can be where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Walks the window's controls depth-first with the numbers and use-names the
// window gives them.
template <typename Visit>
void walkClientWindow(const runtime::WindowDescription& window, Visit visit) {
  int number = 0;
  std::set<std::string> taken;
  // A lambda can't name itself, so it receives itself as its first argument in order to recurse.
  // The counter and the set of taken names are captured by reference and run through the whole
  // window, not one level.
  const auto walk = [&](const auto& self, const std::vector<runtime::ControlDescription>& controls) -> void {
    for (const runtime::ControlDescription& control : controls) {
      // Every control counts, even one without a use-name: a tab numbered 1 with a prompt and an
      // entry gives them 2 and 3, and the next tab gets 4.
      ++number;
      std::string use = control.use;
      if (!use.empty()) {
        // Names are compared in upper case, so two that differ only in case clash. A third control
        // with the same name finds ":2" taken and becomes ":3"; the suffix is always put on the
        // described name, never on an already numbered one.
        for (int n = 2; taken.count(upperUse(use)) != 0; ++n) use = control.use + ":" + std::to_string(n);
        taken.insert(upperUse(use));
      }
      visit(control, number, use);
      self(self, control.children);
    }
  };
  walk(walk, window.controls);
}

}  // namespace

int clientWindowControl(const runtime::WindowDescription& window, std::string_view use) {
  int found = 0;
  walkClientWindow(window, [&](const runtime::ControlDescription&, int number, const std::string& name) {
    // The walk has no early exit, so the test on found keeps the first match. The comparison is
    // exact, letter case included, and is made with the name after numbering.
    if (found == 0 && name == use) found = number;
  });
  return found;
}

std::vector<ClientFormFieldControl> clientWindowFieldControls(const runtime::WindowDescription& window) {
  std::vector<ClientFormFieldControl> controls;
  walkClientWindow(window, [&](const runtime::ControlDescription& control, int number, const std::string&) {
    // An option is listed once, as the control that holds the field; its radios are visited too
    // but are not of these kinds.
    const bool edits = control.kind == runtime::ControlKind::Entry || control.kind == runtime::ControlKind::Text ||
                       control.kind == runtime::ControlKind::Option || control.kind == runtime::ControlKind::Check;
    // An explicit field wins over the use-name. The test for an empty use-name must stay, since
    // substr(1) throws on an empty string.
    const std::string field = control.field.empty() && !control.use.empty() ? control.use.substr(1) : control.field;
    // rfind from position 0 is a test for the prefix: "?CLI:CUIT" has become "CLI:CUIT" and is
    // listed as "CUIT", while a control such as "?LOC:EDAD" is left out.
    if (edits && field.rfind("CLI:", 0) == 0) controls.push_back({number, field.substr(4)});
  });
  return controls;
}

}  // namespace kantova::clients
