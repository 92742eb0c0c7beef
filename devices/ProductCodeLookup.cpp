/*
 * Looks a typed or scanned code up in the products file with up to two key fetches, and copies the
 * record found into a plain result.
 */
#include "devices/ProductCodeLookup.h"

#include "dictionary/products/ProductosRecord.h"
#include "platform/data/dict/FileManager.h"

namespace kantova::devices {

std::optional<ProductMatch> Produc_BuscarCod(std::string_view code) {
  using dictionary::PROD3;
  std::string clipped(code);
  // For a code of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased and the next test ends the lookup.
  clipped.erase(clipped.find_last_not_of(' ') + 1);
  if (clipped.empty())
    return std::nullopt;
  data::FileManager& products = data::FileManager::of(dictionary::PRODUCTOS3);
  if (products.open() != data::ErrorCode::NoError)
    return std::nullopt;
  // Closes the file on each return below, found or not.
  struct Closer {
    data::FileManager& file;
    ~Closer() { file.close(); }
  } closer{products};
  products.clearBuffer();
  PROD3.Id_Producto = clipped;
  bool found = products.tryFetch(PROD3.PORID) == data::ErrorCode::NoError;
  if (!found) {
    products.clearBuffer();
    PROD3.Id_Producto_Externo = clipped;
    found = products.tryFetch(PROD3.PORPRODEXT) == data::ErrorCode::NoError;
  }
  if (!found)
    return std::nullopt;
  ProductMatch match;
  match.productId = PROD3.Id_Producto.get();
  match.description = PROD3.Descripcion_Detallada.get().substr(0, 30);
  match.further = PROD3.Id_Producto_Externo.get();
  return match;
}

}  // namespace kantova::devices
