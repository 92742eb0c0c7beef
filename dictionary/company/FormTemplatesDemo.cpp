/*
 * Fills in the header, detail, footer and photo flag of three demo form types. Each text is a
 * complete rich-text document built on a shared opening, with its marks stored unresolved.
 */
#include "dictionary/company/FormTemplatesDemo.h"

#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::company {

namespace {

// Leaves the outer RTF group open, so each text built on it must end with a closing brace. RTF
// counts font sizes in half-points: fs20 is 10 points.
constexpr const char* kHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";

struct Template {
  const char* form;
  int photo;
  std::string header;
  std::string detail;
  std::string footer;
};

}  // namespace

void loadFormTemplatesDemoData(db::Connection& connection) {
  // Stored as a mark and not as a computed date; nothing here evaluates it, so the loading day is
  // not fixed in the template.
  const std::string date = "%\" FORMAT(TODAY(),@d6)\"%";
  const Template templates[] = {
      {"FICHA", 1, std::string(kHead) + "{\\b\\fs28 Ficha de Socio}\\par Emitida el " + date + "\\par}",
       std::string(kHead) + "Socio: {\\b %CLI:Razon_Social%}\\par Documento: %CLI:Doc_Nro%\\par C\\'f3digo: "
                            "%CLI:Id_Cliente%\\par}",
       std::string(kHead) + "{\\i Firma del socio}\\tab {\\i Firma de la comisi\\'f3n}\\par}"},
      {"CONTRATO", 0, std::string(kHead) + "{\\b\\fs28 Contrato de Servicios}\\par}",
       std::string(kHead) + "Entre el club y {\\b %CLI:Razon_Social%} (documento %CLI:Doc_Nro%) se acuerda la "
                            "prestaci\\'f3n de los servicios contratados.\\par}",
       std::string(kHead) + "Buenos Aires, " + date + "\\par}"},
      {"RECIBO", 0, std::string(kHead) + "{\\b Recibo de Pago}\\par}",
       std::string(kHead) + "Recibimos de %CLI:Razon_Social% el pago de la cuota.\\par}", std::string(kHead) + "}"},
  };
  // These are updates by ID_FORM: a form type whose row is not there yet gets no template, which
  // is why the types must be loaded first.
  for (const Template& t : templates)
    connection.execute(
        "UPDATE TAB_FORMULARIOS_TIPOS SET FLAG_FOTO = ?, CABECERA = ?, DETALLE = ?, PIE = ? WHERE ID_FORM = ?",
        {db::SqlValue::integer(t.photo), db::SqlValue::text(t.header), db::SqlValue::text(t.detail),
         db::SqlValue::text(t.footer), db::SqlValue::text(t.form)});
}

}  // namespace kantova::company
