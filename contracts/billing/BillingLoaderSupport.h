#pragma once

// What the files of BillingLoader share: the records they read, reads by key
// and the texts their failures end with, statement cells as values, the
// trace, and the product of an item. Only those files include it.

#include <cstdlib>
#include <string>

#include "contracts/billing/BillingAmounts.h"
#include "contracts/billing/BillingLoader.h"
#include "contracts/billing/BillingWorkSet.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"

namespace kantova::contracts {

namespace loader {

using clients::CLI;
using company::PIVA;
using dictionary::CBTCP;
using dictionary::CBTT;
using dictionary::CONT;
using dictionary::CONTIP;
using dictionary::PRO;
using runtime::Decimal;

inline const Decimal kBillingLoaderHundred{100};

inline Decimal decimalOf(const std::string& text) {
  return Decimal::parse(runtime::trim(text)).value_or(Decimal());
}

inline std::string clipped(const std::string& text) { return std::string(runtime::clip(text)); }

// A date as the statement object gives it ("2026-10-01", perhaps followed by
// a time); 0 when it is none.
inline runtime::Long dateOf(const std::string& text) {
  if (text.size() < 10)
    return 0;
  return runtime::dateFromYmd(std::atoi(text.substr(0, 4).c_str()), std::atoi(text.substr(5, 2).c_str()),
                              std::atoi(text.substr(8, 2).c_str()));
}

inline void trace(const std::string& text) {
  frame::Dbg_Log("APP: KANTOVA.APP. Proc: Contrato:Facturar. Embed: " + text);
}

// How the failure messages of the reads end: " - ", the file manager's
// message for its code ("Registro no encontrado"), " - " and the error text:
// why the engine refused, in the system's words, or, when the engine gave no
// text (a row that is not there), the code and the file it was read from.
// The engine's own text goes to the trace only.
inline std::string fileFailure(const data::FileDecl& file) {
  const data::FileManager& manager = data::FileManager::of(file);
  data::traceFileFailure("", manager);
  const data::ErrorCode code = manager.lastError();
  std::string why = data::engineFailureText("", manager.engineText());
  if (why.empty())
    why = "Error " + std::to_string(data::errorNumber(code)) + " al leer el archivo " + file.name;
  return " - " + std::string(data::errorTextEs(code)) + " - " + why;
}

inline bool fetch(const data::FileDecl& file, const data::Key& key) {
  return data::FileManager::of(file).tryFetch(key) == data::ErrorCode::NoError;
}

/// A price less a line's bonus percentage.
inline Decimal afterBonus(const Decimal& price, const Decimal& bonus) {
  return price * (Decimal(1) - bonus.divide(kBillingLoaderHundred));
}

/// A line's net price and its net, VAT and final amounts.
inline void setAmounts(BillingItem& item, const LineAmounts& line) {
  item.Precio_Grav = line.precioGrav;
  item.Imp_Gravado = line.impGravado;
  item.Imp_Iva = line.impIva;
  item.Imp_Final = line.impFinal;
}

}  // namespace loader

// The product of an item with its VAT rate.
struct BillingLoader::Product {
  std::string code;
  std::string description;
  runtime::Decimal rate;
  runtime::Long condition = 0;
  bool monthly = false;
  bool splitsMonths = false;
};

}  // namespace kantova::contracts
