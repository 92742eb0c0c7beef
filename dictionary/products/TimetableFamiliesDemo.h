#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Which demo families take timetable slots: the natatorium (30) gives each
/// product only the slots PROD_HORARIOS links to it, the gym (20) every slot
/// of the family; the other families take none.
void loadTimetableFamiliesDemo(db::Connection& connection);

}  // namespace kantova::dictionary
