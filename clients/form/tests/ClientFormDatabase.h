#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients::testing {

/// Registers every file the client forms read and makes them in the test
/// database with their demo rows, and the credit card the tests debit
/// ("VISA", sixteen digits starting with 4).
void makeClientFormTables(db::Connection& connection);

/// Makes the test database once: the client, document-type, contract and
/// data-library tables with their demo rows, the passport marked
/// alphanumeric.
void prepareClientFormDatabase();

}  // namespace kantova::clients::testing
