#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::pickers {

/// Registers the files the pickers declare (TAB_UNI_TIEMPO, TAB_MOTIVOS_EST
/// and its second definition) with the data library's file registry, so that
/// generic code and the schema creator know them. Safe to call any number of
/// times, from any thread.
void registerPickerFiles();

/// A few time units and state-change reasons for a new demo database.
void loadPickerDemoData(db::Connection& connection);

}  // namespace kantova::pickers
