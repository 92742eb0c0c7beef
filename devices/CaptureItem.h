#pragma once

#include <string>

namespace kantova::devices {

/// One item a capture read: a row of the item list the caller takes over.
/// Two items are the same item when product, batch, expiry and serial match.
struct CaptureItem {
  std::string productId;    ///< GQ:Id_Producto, 14 characters.
  std::string description;  ///< 30 characters.
  std::string batch;        ///< GQ:Lote, 19 characters.
  std::string expiry;       ///< GQ:Fecha_Vto as YYYYMMDD, "" for none.
  std::string serial;       ///< GQ:Serie, 100 characters.
  std::string further;      ///< The product's further text (bar-code reads only).
};

}  // namespace kantova::devices
