#pragma once

#include <string>
#include <vector>

#include "pickers/PickerWindow.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {
struct FileDecl;
class Record;
}

namespace kantova::products {

/// What sets the four product pickers apart: the definition of the product
/// table they browse (so that a caller's row in another definition stays),
/// the header of the first stock column, and, for the first one only, the
/// branch's depot stock and the products' accounts.
struct ProductTwin {
  const char* procedure;  ///< "Productos:Elegir"
  const char* prefix;     ///< "PRO", "PRO2", "PROD3", "PRO4"
  const data::FileDecl* file;
  const char* stockHeader;  ///< "Disponible" or "Físico"
  /// The branch's depot stock and the account columns.
  bool main;
  const char* windowName;
};

/// The twins in order: PRODUCTOS, PRODUCTOS2, PRODUCTOS3, PRODUCTOS4.
const ProductTwin& productTwin(int twin);
/// The description of twin 0 to 3, made once.
const pickers::PickerDescription& productPickerDescription(int twin);

/// The stock figures of one product row.
struct StockFigures {
  std::string total;  ///< Loc:StockTotal, the number as text ("0" for 0).
  runtime::Decimal pending;   ///< Loc:Stock_D1, two decimals.
  runtime::Decimal ordered;   ///< Loc:Stock_D2, two decimals.
  runtime::Decimal stock;     ///< The stock figure the total came from.
};

/// The window of the product pickers. The list's selection is an SQL
/// condition assembled from the tab, the chosen family or price list, the
/// "saleable only" box, the typed description and the current business
/// unit; the typed text and the unit are bound, never spliced. It is built
/// at opening, after a change of tab, after a family or price list was
/// chosen, and on the filter buttons; the trace shows it as the suite writes
/// it. Each row, as it enters the list, gets its account (the first twin,
/// when "Mostrar_Cta_Cont" is set: read once at opening) and, while
/// "Calcular Stock" is ticked, its stock figures. Both boxes are kept per
/// user under the twin's own name.
class ProductPicker : public pickers::PickerWindow {
public:
  explicit ProductPicker(int twin);

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;
  Byte TakeNewSelection() override;

  /// The condition last built, its values in their places, as the trace shows it.
  const std::string& filterText() const { return filterText_; }

protected:
  void setupList() override;
  Byte openFiles() override;
  void closeFiles() override;
  void prepareRow() override;
  runtime::Value listValue(std::string_view name) const override;
  void storeWindowValues() override;

private:
  void readBoxes();
  /// Takes the family in the family buffer as the one tab 3 lists and shows.
  void holdFamily();
  void rebuildFilter();
  void readBranch();
  void fillAccount();
  StockFigures stockOf(const std::string& code) const;
  int currentTab() const;
  data::Record& products() const;
  std::string productCode() const;

  const ProductTwin& twin_;
  runtime::Byte soloVendibles_ = 0;
  runtime::Byte calcularStock_ = 0;
  std::string filtroDesc_;
  bool showAccounts_ = false;
  /// The family tab 3 lists and its entry shows: the family buffer's when
  /// the window opened, then the one "Elegir Familia" left there. The buffer
  /// itself can be asked neither when the condition is built nor when the
  /// entry is drawn, since the list's join leaves in it the family of the
  /// last row read.
  runtime::Long family_ = 0;
  std::string familyName_;
  std::string depot_;
  std::string location_;
  StockFigures row_;
  std::string filterText_;
};

/// Runs twin 0 to 3 on the calling thread.
void runProductPicker(int twin);

}  // namespace kantova::products
