#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::company {

/// The templates of the demo's client form types: the member's card
/// ("FICHA", with the photo), the service contract and the payment receipt,
/// whose rich-text sources carry field marks (%CLI:Razon_Social%,
/// %CLI:Doc_Nro%) and an expression mark (today's date). Loaded after the
/// form types.
void loadFormTemplatesDemoData(db::Connection& connection);

}  // namespace kantova::company
