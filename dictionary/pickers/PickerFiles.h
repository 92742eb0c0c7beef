#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::pickers {

/// Registers the picker family's own code tables (phone types TAB_TEL_TIPOS,
/// time units TAB_UNI_TIEMPO, reasons TAB_MOTIVOS_EST, document types
/// DOCUMENTOS_TIPOS and ports TAB_PUERTOS, the last three with their second
/// definitions) with the data library's file registry, so that
/// generic code and the schema creator know them. Safe to call any number of
/// times, from any thread.
void registerPickerFiles();

/// A few phone types, time units, state-change reasons, document types and
/// ports for a new demo database.
void loadPickerDemoData(db::Connection& connection);

}  // namespace kantova::pickers
