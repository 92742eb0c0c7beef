#pragma once

namespace kantova::clients::testing {

/// Makes the test database once: the clients with their code tables, the
/// streets, towns and provinces, the payment conditions and contracts, and
/// the reduced forms' demo clients.
void prepareClientVariantsDatabase();

/// Writes the parameters the framed windows and the forms read, with the
/// demo's values, and makes the parameter object read them again.
void setVariantParameters(int askContract = 0);

}  // namespace kantova::clients::testing
