#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the contract tables: the contracts and their items (each with a
/// second definition), the types with their groups, subgroups and included
/// products, the chosen timetable slots, the service programmes with their
/// schedule rows, the extra fields' values and the CRM appointments.
void registerContractsDictionary();
/// Their demo rows: contract types of every kind, one of which keeps its
/// members from being made inactive, and contracts of every kind.
void loadContractsDictionaryDemoData(db::Connection& connection);
/// Makes every demo contract whole as the contract form saves it; a domain
/// that adds contracts of its own calls it after them.
void completeDemoContracts(db::Connection& connection);

}  // namespace kantova::dictionary
