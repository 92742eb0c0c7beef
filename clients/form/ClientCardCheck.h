#pragma once

#include <string>
#include <string_view>

namespace kantova::clients {

/// The caption of the box that tells why a card or CBU number was refused.
inline constexpr std::string_view kCardCheckCaption = "Validación de N° de Tarjeta / CBU";

/// What the check of the automatic debit's number answered: valid, or the
/// reason it was refused as the client forms show it (32 characters).
struct ClientCardAnswer {
  bool valid = true;
  std::string text;
};

/// The one check of a client's card or CBU number (`CLI:Tar_Nro`) against its
/// card (`CLI:Id_Tarjeta`), through the treasury's card check, inside the
/// caller's save. Every form that writes a client calls it before it writes;
/// a blank card code has nothing to check and is valid. A check that cannot
/// run (its query refused) refuses the number.
ClientCardAnswer checkClientCard(std::string_view card, std::string_view number);

/// Whether the client in the CLI buffer holds the card data a payment
/// condition by automatic debit asks for (`conditionNeedsCard`): the card,
/// its bank, its number and its expiry. Only a debit still running asks for
/// them: deactivating a client ends its debit and clears its card, so an
/// inactive client is saved without them. Every client form asks this one
/// question before it writes.
bool clientCardDataComplete(bool conditionNeedsCard);

}  // namespace kantova::clients
