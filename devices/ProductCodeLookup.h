#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kantova::devices {

/// What a product code names (the record GCOL:QGP:PRODUCTOS).
struct ProductMatch {
  std::string productId;
  std::string description;
  std::string batch;
  std::string serial;
  std::string expiry;
  std::string further;
};

/// Finds the product a code names; nothing when none.
using ProductFinder = std::function<std::optional<ProductMatch>(std::string_view code)>;

/// Finds a product of PRODUCTOS by its id or, failing that, by its GTIN or
/// bar code (Id_Producto_Externo), each as a key fetch of bound values. The
/// further text is the code the product was found by.
std::optional<ProductMatch> Produc_BuscarCod(std::string_view code);

}  // namespace kantova::devices
