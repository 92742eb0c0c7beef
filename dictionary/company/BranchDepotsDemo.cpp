#include "dictionary/company/BranchDepotsDemo.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::company {

namespace {

struct BranchDepot {
  int branch;
  const char* depot;
  const char* location;
};

}  // namespace

void loadBranchDepotsDemoData(db::Connection& connection) {
  // Each open branch sells from the salesroom of its own depot; branch 0
  // and the closed Mendoza branch have none.
  for (const BranchDepot& b : {BranchDepot{1, "001", "01"}, BranchDepot{2, "002", "01"}, BranchDepot{3, "003", "01"}})
    connection.execute("UPDATE EMPRESAS_SUC SET Id_Deposito_Fisico = ?, Id_Deposito_Log = ? WHERE Id_Sucursal = ?",
                       {db::SqlValue::text(b.depot), db::SqlValue::text(b.location), db::SqlValue::integer(b.branch)});
}

}  // namespace kantova::company
