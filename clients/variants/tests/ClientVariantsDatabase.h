#pragma once

namespace kantova::clients::testing {

/// Makes the test database once: the clients with their code tables, the
/// streets, towns and provinces, the payment conditions and contracts, and
/// the reduced forms' demo clients.
void prepareClientVariantsDatabase();

}  // namespace kantova::clients::testing
