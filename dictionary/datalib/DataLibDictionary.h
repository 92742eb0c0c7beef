#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the data library's own tables declared in this layer (extra
/// fields and their values, the rights per client and contract type, the
/// access-control passages CD_ES and the CRM contacts CRM_CONTACTOS).
void registerDataLibDictionary();
/// Their demo rows: two extra fields of clients, one of contracts.
void loadDataLibDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
