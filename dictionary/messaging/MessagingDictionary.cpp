/*
 * Adds the e-mail kinds file to the registry once per process and writes six demo kinds through a
 * DemoRowWriter.
 */
#include "dictionary/messaging/MessagingDictionary.h"

#include <mutex>

#include "dictionary/messaging/TabEmailsTiposRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/DemoRowWriter.h"

namespace kantova::dictionary {

void registerMessagingDictionary() {
  static std::once_flag once;
  // Later calls find the flag set and do nothing, so the file is added a single time.
  std::call_once(once, [] { data::FileRegistry::add(TAB_EMAILS_TIPOS); });
}

void loadMessagingDictionaryDemoData(db::Connection& connection) {
  struct Row {
    int id;
    const char* description;
    const char* subject;
  };
  data::DemoRowWriter writer(connection, TAB_EMAILS_TIPOS);
  TabEmailsTiposRecord r(TAB_EMAILS_TIPOS);
  // The ids are given here, not generated, and must stay distinct because Id_Tipo_Email is the
  // primary key.
  for (const Row row : {Row{1, "Bienvenida de Clientes", "Bienvenido/a a nuestro club"},
                        Row{2, "Recordatorio de Cuota", "Su cuota del mes está por vencer"},
                        Row{3, "Cuota Vencida", "Aviso de cuota impaga"},
                        Row{4, "Confirmación de Turno", "Su turno fue confirmado"},
                        Row{5, "Cancelación de Turno", "Su turno fue cancelado"},
                        Row{6, "Encuesta de Satisfacción", "¿Cómo fue su experiencia con nosotros?"}}) {
    // Empties the shared record so that no value carries over from the row before.
    r.clear();
    r.Id_Tipo_Email = row.id;
    r.Descripcion = row.description;
    r.Asunto = row.subject;
    writer.write(r);
  }
}

}  // namespace kantova::dictionary
