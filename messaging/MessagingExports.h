#pragma once

namespace kantova::runtime {
class ExportTable;
}
namespace kantova::db {
class Connection;
}

namespace kantova::messaging {

/// Adds the message dialogs to the export table (SMS_ENVIO@FsbsbUcsbRsb,
/// WAPP_ENVIO@FsbsbUcsbRsb, NOTIF_ENVIO@FsbsbUcsbsbRsb) and their windows to
/// the window catalogue. Each export answers the dialog's result ("1" or
/// "0"); the result text a caller would pass by reference is the export's
/// own. Missing trailing arguments are empty.
void registerMessagingExports(runtime::ExportTable& table);

/// The parameters the dialogs read, for a new database: `Api_Token`,
/// `Notif_Token` and `Api_Url`, texts left empty, since the tokens and the
/// address belong to each installation.
void loadMessagingDemoData(db::Connection& connection);

}  // namespace kantova::messaging
