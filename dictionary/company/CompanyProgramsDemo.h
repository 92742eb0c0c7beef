#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::company {

/// The demo company's name for the outside programs that work on its data
/// (the fingerprint reader's program): "Kantova Demo".
void loadCompanyProgramsDemoData(db::Connection& connection);

}  // namespace kantova::company
