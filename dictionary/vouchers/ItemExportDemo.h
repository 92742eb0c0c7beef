#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo voucher the item export and the attached documents are shown on:
/// invoice 40 (branch 2, client 3), whose item texts hold ";", double quotes
/// and a line break, the characters the export file replaces, with a small
/// PDF file and a note attached.
void loadItemExportDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
