/*
 * Maps a row of CLIENTES_ADHERENTES to typed fields and two keys, both led by Id_Cliente so that
 * one client's rows stand together. Fields and keys attach themselves to the record through the
 * pointer they are built with.
 */
#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::clients {

/// An adherent or contact of a client (CLIENTES_ADHERENTES, prefix CADE).
class ClientesAdherentesRecord : public data::Record {
 public:
  explicit ClientesAdherentesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::LongField Id_Adherente{this, "Id_Adherente"};
  data::CStringField Razon_Social{this, "Razon_Social", 101};
  data::CStringField Apellido{this, "Apellido", 51};
  data::CStringField Nombre{this, "Nombre", 51};
  data::CStringField Tel{this, "Tel", 301};
  data::CStringField Email{this, "Email", 255};
  data::ByteField Activo{this, "Activo"};
  data::DateField Fecha_Alta_D{this, "Fecha_Alta_D"};
  data::DateField Fecha_Baja_D{this, "Fecha_Baja_D"};
  data::DateField Fecha_Nac_D{this, "Fecha_Nac_D"};
  data::CStringField Sexo{this, "Sexo", 2};
  data::CStringField Id_Tipo_Doc{this, "Id_Tipo_Doc", 4};
  data::DecimalField Doc_Nro{this, "Doc_Nro", 15, 0};
  data::ShortField Id_Motivo_Est{this, "Id_Motivo_Est"};
  data::CStringField Id_Cliente_Externo{this, "Id_Cliente_Externo", 26};
  data::ShortField Id_Cli_Relac{this, "Id_Cli_Relac"};
  data::CStringField Observacion{this, "Observacion", 5001};

  // Id_Adherente only has to differ within one client. The keys stay below the fields because
  // members are built in declaration order and the keys refer to them.
  data::Key PORID{this, "PORID", {Id_Cliente, Id_Adherente}, data::Key::Primary};
  // Orders a client's adherents by name; Id_Adherente comes last to separate equal names, so two
  // namesakes numbered 1 and 2 list in that order.
  data::Key PORIDRAZ{this, "PORIDRAZ", {Id_Cliente, Razon_Social, Id_Adherente}};
};

extern const data::FileDecl CLIENTES_ADHERENTES;
// Each thread has its own copy, so a row read in one thread is not seen in another.
extern thread_local ClientesAdherentesRecord CADE;

}  // namespace kantova::clients
