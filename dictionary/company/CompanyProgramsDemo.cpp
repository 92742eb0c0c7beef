/*
 * Gives company 1 the name outside programs receive, through one UPDATE that changes nothing if
 * that row does not exist yet.
 */
#include "dictionary/company/CompanyProgramsDemo.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::company {

void loadCompanyProgramsDemoData(db::Connection& connection) {
  connection.execute("UPDATE EMPRESAS SET BASE_DATOS = ? WHERE ID_EMPRESA = 1", {db::SqlValue::text("Kantova Demo")});
}

}  // namespace kantova::company
