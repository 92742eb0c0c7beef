#pragma once

#include "clients/variants/ClientLookAlikes.h"
#include "clients/variants/ReducedClientForm.h"

namespace kantova::clients {

/// The client form with look-alike lists: the reduced form whose address is
/// a street chosen from the streets table with a door number and flat, and
/// which lists, while a client is typed, the stored clients with a similar
/// name or in the same street. At save the address line, the geography and
/// its descriptions are rebuilt from the street.
class LookAlikeClientForm : public ReducedClientForm {
 public:
  LookAlikeClientForm();

  Byte Init() override;
  Byte Kill() override;
  void Reset(bool force = false) override;
  Byte TakeEvent() override;

 protected:
  Byte openFiles() override;
  void closeFiles() override;
  void primeNewClient() override;
  bool takeOwnAccepted(int control) override;
  void beforeSaveChecks() override;
  bool copiesAddressDescriptions() const override { return false; }

 private:
  bool takeStreet(bool button);
  void searchNames();
  void searchAddresses();

  ClientLookAlikes lookAlikes_;
  bool streetsOpened_ = false;
};

/// "Clientes:Ficha:BaseDatos" (export CLIENTES:FICHA:BASEDATOS@F).
void Clientes_Ficha_BaseDatos();

}  // namespace kantova::clients
