/*
 * Ties the picker's export name to its function and description, and hands that table to the
 * registration shared by the pickers.
 */
#include "messaging/pickers/MessagingPickerExports.h"

#include "messaging/pickers/Tab_Emails_Tipos_Elegir.h"
#include "pickers/PickerExport.h"

namespace kantova::messaging {

namespace {

using pickers::exported;

const pickers::PickerExport kExports[] = {
    {"TAB_EMAILS_TIPOS:ELEGIR@F", exported<Tab_Emails_Tipos_Elegir>, &kTabEmailsTiposElegir},
};

}  // namespace

void registerMessagingPickerExports(runtime::ExportTable& table) {
  // Static, so repeated calls pass the same flag.
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::messaging
