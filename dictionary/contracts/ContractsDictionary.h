#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the contract tables declared in this layer (the contracts and
/// their types); the contract subsystem extends them, never declares them again.
void registerContractsDictionary();
/// Their demo rows: three contract types, one of which keeps its members from
/// being made inactive, and the contracts of two demo clients.
void loadContractsDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
