#pragma once

#include <string>

#include "pickers/PickerWindow.h"

namespace kantova::products {

/// The window of every price-list picker: the family's picker that offers
/// only the lists the current user may use.
///
/// The user is the security object's, read once when the window opens; the
/// administrator (-1) may use every list. Otherwise a list whose
/// Flag_Permitir_Usu is 1 serves only the users PROD_LISTAS_PRECIOS_USUARIOS
/// names for it, one whose flag is 0 everybody but them, and any other flag
/// everybody. The rule is part of the list's own statement, with the user
/// bound, so pages stay on the index and a walk over the whole view ("Marcar
/// Todos") reaches only the lists the user sees. The named users are tried
/// once when the window opens; when the database cannot read them the window
/// shows and traces the engine's error and offers only the lists that need
/// no names: a failed read never grants a list, nor hides one open to all.
///
/// Every member opens the price lists with their related files, the named
/// users among them, whichever definition of the table its list browses.
class PriceListPicker : public pickers::PickerWindow {
public:
  explicit PriceListPicker(const pickers::PickerDescription& description) : PickerWindow(description) {}

  /// The user the list was limited for.
  runtime::Long userId() const { return user_; }

protected:
  Byte Init() override;
  Byte openFiles() override;
  void closeFiles() override;
  void setupList() override;

private:
  /// Whether the database reads the named users; keeps its refusal otherwise.
  bool namedUsersReadable();

  runtime::Long user_ = 0;
  std::string namesRefused_;
};

/// True when the user may use a list with flag `flag` without looking at the
/// named users (the administrator, or a flag other than 0 and 1).
bool priceListNeedsNoNames(runtime::Long user, runtime::Long flag);

}  // namespace kantova::products
