#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows the client form's reactions need beyond those already
/// there: client 6 on map sheet 100-A, whose collector (1) is not the
/// client's own (2). Their parameters are seeded with the client selection's
/// demo; client 3 is the holder whose members the referenced-clients tab
/// lists, and client 2's CUIT is in the tax register with a perception and a
/// withholding.
void loadClientReactionsDemoData(db::Connection& connection);

}  // namespace kantova::clients
