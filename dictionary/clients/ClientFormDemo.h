#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows the client record form needs beyond the client tables': its
/// parameters, the passport as an alphanumeric document, client 3 with a row
/// in each of the form's seven lists, a special price, the tax register's
/// rows of a demo CUIT, and the e-mail of client 3's vouchers (so that
/// changing the client's e-mail shows them re-addressed).
void loadClientFormDemoData(db::Connection& connection);

}  // namespace kantova::clients
