#pragma once

#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"
#include "platform/data/dict/TimeField.h"

namespace kantova::dictionary {

/// A voucher (CBTES, prefix CBT; further definitions CBTES2/CBT2 and
/// CBTES3/CBT3, each with its own buffer so that two vouchers can be held at
/// once): one document of sale, purchase, collection or payment, named by its
/// transaction id. Id_Estado_Cbte is its state (1 pending, 3 voided, 4 partly
/// settled); Saldo is what remains to settle of Imp_Total. Each "_D"/"_T" pair
/// (Fecha, Fecha_Venc, Periodo_Iva, Periodo) is one TIMESTAMP column.
/// Id_Cliente names a row of CLIENTES: the relation keeps a client with
/// vouchers from being deleted or renumbered.
class CbtesRecord : public data::Record {
public:
  explicit CbtesRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Trans{this, "Id_Trans"};
  data::ShortField Id_Sucursal{this, "Id_Sucursal"};
  data::CStringField Id_Tipo_Cbte{this, "Id_Tipo_Cbte", 5};
  data::LongField Cbte_Grupo{this, "Cbte_Grupo"};
  data::LongField Comprobante_Nro{this, "Comprobante_Nro"};
  data::LongField Id_Cliente{this, "Id_Cliente"};
  data::LongField Id_Cliente_Ref{this, "Id_Cliente_Ref"};
  data::CStringField Destinatario{this, "Destinatario", 101};
  data::LongField Id_Contrato{this, "Id_Contrato"};
  data::CStringField Lote{this, "Lote", 21};
  data::CStringField Id_Vendedor{this, "Id_Vendedor", 11};
  data::CStringField Id_Cobrador{this, "Id_Cobrador", 11};
  data::ShortField Id_Cond_Pago{this, "Id_Cond_Pago"};
  data::CStringField Id_Cond_Vta{this, "Id_Cond_Vta", 11};
  data::ShortField Id_Lista{this, "Id_Lista"};
  data::DateField Fecha_D{this, "Fecha_D"};
  data::TimeField Fecha_T{this, "Fecha_T"};
  data::DateField Fecha_Venc_D{this, "Fecha_Venc_D"};
  data::TimeField Fecha_Venc_T{this, "Fecha_Venc_T"};
  data::DateField Periodo_Iva_D{this, "Periodo_Iva_D"};
  data::TimeField Periodo_Iva_T{this, "Periodo_Iva_T"};
  data::DateField Periodo_D{this, "Periodo_D"};
  data::TimeField Periodo_T{this, "Periodo_T"};
  data::CStringField Id_Moneda{this, "Id_Moneda", 5};
  data::DecimalField Cotizacion{this, "Cotizacion", 9, 4};
  data::DecimalField Porc_Iva{this, "Porc_Iva", 5, 2};
  data::DecimalField Porc_Iva2{this, "Porc_Iva2", 5, 2};
  data::DecimalField Porc_Iva3{this, "Porc_Iva3", 5, 2};
  data::ShortField Id_Usuario{this, "Id_Usuario"};
  data::CStringField Cuit{this, "Cuit", 21};
  data::CStringField Id_Iva{this, "Id_Iva", 5};
  data::CStringField Email{this, "Email", 101};
  data::CStringField Observacion{this, "Observacion", 5001};
  data::DecimalField Imp_NoGravado{this, "Imp_NoGravado", 21, 2};
  data::DecimalField Imp_Gravado{this, "Imp_Gravado", 21, 2};
  data::DecimalField Imp_Gravado2{this, "Imp_Gravado2", 21, 2};
  data::DecimalField Imp_Gravado3{this, "Imp_Gravado3", 21, 2};
  data::DecimalField Imp_Exento{this, "Imp_Exento", 21, 2};
  data::DecimalField Imp_Iva{this, "Imp_Iva", 13, 2};
  data::DecimalField Imp_Iva2{this, "Imp_Iva2", 21, 2};
  data::DecimalField Imp_Iva3{this, "Imp_Iva3", 21, 2};
  data::DecimalField Imp_Percepcion_IB{this, "Imp_Percepcion_IB", 21, 2};
  data::DecimalField Imp_Percepcion_Iva{this, "Imp_Percepcion_Iva", 21, 2};
  data::DecimalField Imp_Percep{this, "Imp_Percep", 21, 2};
  data::DecimalField Imp_Total{this, "Imp_Total", 21, 2};
  data::DecimalField Saldo{this, "Saldo", 21, 2};
  data::DecimalField Saldo_Iva_Recup{this, "Saldo_Iva_Recup", 21, 2};
  data::DecimalField Saldo_Anterior{this, "Saldo_Anterior", 21, 2};
  data::ShortField Id_Estado_Cbte{this, "Id_Estado_Cbte"};
  data::LongField Id_Asiento{this, "Id_Asiento"};
  data::LongField Id_Transportista{this, "Id_Transportista"};
  data::CStringField Persona_Recibe{this, "Persona_Recibe", 101};
  data::CStringField Id_Unid_Negocio{this, "Id_Unid_Negocio", 11};
  data::LongField Id_Taller{this, "Id_Taller"};
  data::LongField Id_Proceso{this, "Id_Proceso"};
  data::LongField Id_Proveedor{this, "Id_Proveedor"};
  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::LongField Id_Formula{this, "Id_Formula"};
  data::CStringField Id_Centro_Costo{this, "Id_Centro_Costo", 11};
  data::LongField Id_Trans_Origen{this, "Id_Trans_Origen"};

  data::Key PORCOD{this, "PORCOD", {Id_Trans}, data::Key::Primary};
  data::Key PORTIPO_SUC_NRO{this, "PORTIPO_SUC_NRO", {Id_Tipo_Cbte, Id_Sucursal, Comprobante_Nro}};
  data::Key PORTRANSPORTISTA{this, "PORTRANSPORTISTA", {Id_Transportista}};
  data::Key PORCLIENTE{this, "PORCLIENTE", {Id_Cliente, Fecha_D}};
  data::Key PORFECHA{this, "PORFECHA", {Fecha_D}};
  /// The vouchers of one contract, which the contracts' lists look up per
  /// contract.
  data::Key PORCONTRATO{this, "PORCONTRATO", {Id_Contrato, Id_Trans}};
  /// A client's vouchers of one type, which contract billing searches for
  /// earlier unpaid ones.
  data::Key PORCLIENTE_TIPO{this, "PORCLIENTE_TIPO", {Id_Cliente, Id_Tipo_Cbte}};
  /// The highest number of a voucher type, which numbering reads: the engine
  /// finds a MAX at the start of a descending index instead of walking
  /// every voucher of the type.
  data::Key PORTIPO_NRO_DESC{this, "PORTIPO_NRO_DESC",
                             {data::descending(Id_Tipo_Cbte), data::descending(Comprobante_Nro)}};
};

extern const data::FileDecl CBTES;
extern const data::FileDecl CBTES2;
extern const data::FileDecl CBTES3;
extern thread_local CbtesRecord CBT;
extern thread_local CbtesRecord CBT2;
extern thread_local CbtesRecord CBT3;

}  // namespace kantova::dictionary
