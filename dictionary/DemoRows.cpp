/*
 * Sends one statement per row, in list order, so a row that throws leaves the later ones unsent.
 */
#include "dictionary/DemoRows.h"

namespace kantova::dictionary {

void insertRows(db::Connection& connection, const std::string& head, std::initializer_list<const char*> rows) {
  for (const char* row : rows) connection.execute(head + " VALUES " + row);
}

}  // namespace kantova::dictionary
