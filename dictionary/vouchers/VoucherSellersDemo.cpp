#include "dictionary/vouchers/VoucherSellersDemo.h"

#include "dictionary/people/VendedoresRecord.h"
#include "platform/data/files/DemoRowWriter.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadVoucherSellersDemoData(db::Connection& connection) {
  struct Row {
    const char* id;
    const char* name;
  };
  data::DemoRowWriter writer(connection, data::VENDEDORES);
  data::VendedoresRecord r(data::VENDEDORES);
  for (Row row : {Row{"V01", "Roberto Sánchez"}, Row{"V02", "Marta Ruiz"}}) {
    r.clear();
    r.ID_VENDEDOR = row.id;
    r.DESCRIPCION = row.name;
    r.ACTIVO = 0;
    writer.write(r);
  }
}

}  // namespace kantova::dictionary
