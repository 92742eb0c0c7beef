/*
 * Lays out a contract: its client and type, its dates, discounts, billing terms, renewal flags and
 * automatic debit details, followed by the keys it is searched by. Other tables of the dictionary
 * reach a contract by Id_Contrato, while the contract reaches its own parents through the code
 * columns here. The links in the CONTRATOS declaration name those columns as text, so a column
 * renamed here has to be renamed there too.
 */
#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// One contract of one client (CONTRATOS, prefix CONT; the second definition
/// CONTRATOS2, prefix CONT2, reads the same table into a buffer of its own). Each date-and-time is one
/// column read as a _D/_T pair; an empty end date is an open-ended contract.
class ContratosRecord : public data::Record {
 public:
  // The declaration is a parameter because the same class serves both CONT and CONT2, each built
  // with its own.
  explicit ContratosRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Contrato{this, "Id_Contrato"};
  data::CStringField Descripcion{this, "Descripcion", 201};
  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::ShortField Id_Tipo_Con{this, "Id_Tipo_Con"};
  data::DateField Fecha_Alta_D{this, "Fecha_Alta_D"};
  data::TimeField Fecha_Alta_T{this, "Fecha_Alta_T"};
  data::DateField Fecha_Baja_D{this, "Fecha_Baja_D"};
  data::TimeField Fecha_Baja_T{this, "Fecha_Baja_T"};
  data::DateField Fecha_Desde_D{this, "Fecha_Desde_D"};
  data::TimeField Fecha_Desde_T{this, "Fecha_Desde_T"};
  data::DateField Fecha_Hasta_D{this, "Fecha_Hasta_D"};
  data::TimeField Fecha_Hasta_T{this, "Fecha_Hasta_T"};
  data::ShortField Id_Usuario_Alta{this, "Id_Usuario_Alta"};
  data::ShortField Id_Usuario_Baja{this, "Id_Usuario_Baja"};
  data::ByteField Activo{this, "Activo"};
  data::DecimalField Porc_Bonif{this, "Porc_Bonif", 5, 2};
  data::DecimalField Imp_Bonif{this, "Imp_Bonif", 13, 2};
  // Code of the contract's periodicity, linked to the time units table under the name ID_TIEMPO.
  data::CStringField Id_Tiempo{this, "Id_Tiempo", 4};
  data::DateField Fecha_Cob_Hasta_D{this, "Fecha_Cob_Hasta_D"};
  data::TimeField Fecha_Cob_Hasta_T{this, "Fecha_Cob_Hasta_T"};
  data::DateField Fecha_Precio_Fijo_Hasta_D{this, "Fecha_Precio_Fijo_Hasta_D"};
  data::TimeField Fecha_Precio_Fijo_Hasta_T{this, "Fecha_Precio_Fijo_Hasta_T"};
  data::ShortField Id_Motivo_Est{this, "Id_Motivo_Est"};
  data::CStringField Id_Tipo_Cbte{this, "Id_Tipo_Cbte", 5};
  data::ShortField Id_Cond_Pago{this, "Id_Cond_Pago"};
  data::ShortField Id_Lista_Precio{this, "Id_Lista_Precio"};
  // Group and subgroup are two separate codes, each linked to its own table; the contract's type
  // is a third link, through Id_Tipo_Con.
  data::CStringField Id_Grupo_Cont{this, "Id_Grupo_Cont", 11};
  data::CStringField Id_SubGrupo_Cont{this, "Id_SubGrupo_Cont", 11};
  // The teacher in charge of the contract.
  data::LongField Id_Empleado{this, "Id_Empleado"};
  data::CStringField Serie{this, "Serie", 101};
  data::CStringField Nota1{this, "Nota1", 101};
  data::CStringField Nota2{this, "Nota2", 101};
  data::ByteField Flag_Renov_Auto{this, "Flag_Renov_Auto"};
  data::ByteField Flag_Renov_Mes_Comp{this, "Flag_Renov_Mes_Comp"};
  data::ByteField Flag_Fact_Titular{this, "Flag_Fact_Titular"};
  data::ByteField Flag_Fecha_Bloqueada{this, "Flag_Fecha_Bloqueada"};
  data::MemoField Observacion{this, "Observacion", 5000};
  data::MemoField Observa_Fact{this, "Observa_Fact", 5000};
  data::DecimalField Ult_Imp_Final{this, "Ult_Imp_Final", 13, 2};
  data::DateField Ult_Fecha_IF_D{this, "Ult_Fecha_IF_D"};
  data::TimeField Ult_Fecha_IF_T{this, "Ult_Fecha_IF_T"};
  // The card, bank and bank account of the automatic debit, each linked to its own table.
  data::CStringField Id_Tarjeta{this, "Id_Tarjeta", 11};
  data::LongField Id_Banco{this, "Id_Banco"};
  data::LongField Id_Cta_Banco{this, "Id_Cta_Banco"};
  data::CStringField Tar_Titular{this, "Tar_Titular", 51};
  data::CStringField Tar_Nro{this, "Tar_Nro", 51};
  data::DateField Tar_Fecha_Vence_D{this, "Tar_Fecha_Vence_D"};
  data::TimeField Tar_Fecha_Vence_T{this, "Tar_Fecha_Vence_T"};
  data::ByteField Flag_Sistema{this, "Flag_Sistema"};

  // The keys stay below the fields: members are initialised in the order they are declared, and a
  // key placed higher would be handed fields that are not built yet.
  data::Key PORID{this, "PORID", {Id_Contrato}, data::Key::Primary};
  // Groups contracts by Activo, then by the date of Fecha_Alta without its time. Contracts 12 and
  // 15 entered on the same day, at whatever hours, come in the order 12, 15.
  data::Key PORACTFECID{this, "PORACTFECID", {Activo, Fecha_Alta_D, Id_Contrato}};
  // Descriptions can repeat; the contract number at the end keeps equal ones in a fixed order.
  data::Key PORDESCRIPID{this, "PORDESCRIPID", {Descripcion, Id_Contrato}};
  data::Key PORMOT{this, "PORMOT", {Id_Motivo_Est, Id_Contrato}};
  data::Key PORTIP{this, "PORTIP", {Id_Tipo_Con, Id_Contrato}};
  // Starts with the client, as the parent link to CLIENTES needs, so one client's contracts are
  // found together, by number.
  data::Key PORCLIENTE{this, "PORCLIENTE", {Id_Cliente, Id_Contrato}};
  /// The highest contract number, which a new contract takes the next of:
  /// the engine finds a MAX at the start of a descending index instead of
  /// walking every contract.
  data::Key PORID_DESC{this, "PORID_DESC", {data::descending(Id_Contrato)}};
};

extern const data::FileDecl CONTRATOS;
extern thread_local ContratosRecord CONT;
extern const data::FileDecl CONTRATOS2;
extern thread_local ContratosRecord CONT2;

}  // namespace kantova::dictionary
