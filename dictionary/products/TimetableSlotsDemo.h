#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The families' timetable slots, which contracts choose from: the
/// natatorium's (family 30), one of them suspended, and one of the gym's
/// (20), with the products given in each.
void loadTimetableSlotsDemo(db::Connection& connection);

}  // namespace kantova::dictionary
