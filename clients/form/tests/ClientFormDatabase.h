#pragma once

namespace kantova::clients::testing {

/// Makes the test database once: the client, document-type, contract and
/// data-library tables with their demo rows, the passport marked
/// alphanumeric.
void prepareClientFormDatabase();

}  // namespace kantova::clients::testing
