#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Window;
}

namespace kantova::shell {

/// One favourite of the current user in the current system, as stored.
struct Favourite {
  runtime::Short Nro_Control = 0;
  runtime::Long Pos = 0;
  std::string Descripcion;
};

/// How many positions a user's favourites of one system may take: `Pos` is
/// a byte, and position 0 is none.
inline constexpr runtime::Long kMaxFavourites = 255;

/// Whether the favourites are in use: the parameter `Barra_Herra_Usar` not 0.
bool toolbarInUse();

/// The current user's favourites of the current system (GLO:SISTEMA,
/// clipped) in position order.
std::vector<Favourite> readFavourites();

/// Fills button `control` of the running toolbar with the user's favourite
/// number `n` (counted from 1 in position order; a favourite without a
/// control is counted but leaves its button hidden), and stores every
/// favourite's position as its count, 1, 2, 3..., in one transaction. Does
/// nothing when the favourites are not in use. Without a toolbar running on
/// the calling thread only the positions are stored.
void BARRAHERR_LEER(runtime::Long n, runtime::Long control);

/// Runs the user's favourite number `n` (a text read as a number): posts the
/// accept event of its control to thread 1, the host frame. A number beyond
/// the last favourite does nothing.
void BARRAHERR_EXEC(std::string_view n);

/// Asks for a description and adds menu control `control` to the user's
/// favourites at the next position.
void BarraHerr_Agregar(runtime::Short control, std::string_view caption);

/// Removes menu control `control` from the user's favourites and says how it
/// went.
void BARRAHERR_BORRAR(runtime::Short control);

/// The height the host keeps for the toolbar: 31, or 0 when the favourites
/// are not in use.
runtime::Long BARRAHERR_ALTO();

/// The description a caption primes: cut to 50 characters, its first "&"
/// removed.
std::string favouriteDescription(std::string_view caption);

/// The toolbar window whose buttons BARRAHERR_LEER fills on the calling
/// thread (nullptr: none); the toolbar sets it while it runs.
void setFavouritesWindow(runtime::Window* window);

}  // namespace kantova::shell
