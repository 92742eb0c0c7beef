#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::data {

/// The description of the reservations window, for the window catalogue.
const runtime::WindowDescription& productReservationsDescription();

/// `PRODUCTOS_RESERVAS`: a read-only window listing the pending sales orders
/// of the product in the PRO buffer (its stock movements of kind "P", newest
/// first: date, depot, location, quantity and voucher), closed with
/// "&Cerrar". A movement list that cannot be read is said in the window's
/// caption and the list stays empty.
void PRODUCTOS_RESERVAS();
/// The same for a product given by its code, for callers whose highlighted
/// row is in another buffer.
void PRODUCTOS_RESERVAS(std::string_view product);

}  // namespace kantova::data
