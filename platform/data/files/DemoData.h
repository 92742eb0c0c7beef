#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::data {

/// A small data set for demonstrations and tests: countries (Argentina
/// "ARG", Uruguay "URU", ...), provinces (Buenos Aires, Córdoba, Santa Fe,
/// ...), towns and phone types.
class DemoData {
public:
  /// Inserts the rows in one transaction of the connection, after the schema
  /// was created (SchemaCreator::createAll). Loading twice fails with the
  /// engine's duplicate-key error (db::DbError) and leaves the first load.
  static void load(db::Connection& connection);
};

}  // namespace kantova::data
