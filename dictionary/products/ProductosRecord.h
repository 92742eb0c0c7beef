#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/MemoField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::dictionary {

/// A product (PRODUCTOS, prefix PRO; further definitions PRODUCTOS2/PRO2,
/// PRODUCTOS3/PROD3 and PRODUCTOS4/PRO4, each with its own buffer): its code
/// and descriptions, family, VAT and internal-tax codes, prices, depot
/// location and supplier. Activo 1 = offered; an empty Id_Unid_Negocio offers
/// it in every business unit.
class ProductosRecord : public data::Record {
public:
  explicit ProductosRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Producto{this, "Id_Producto", 15};
  data::CStringField Id_Producto_Padre{this, "Id_Producto_Padre", 15};
  data::CStringField Descripcion_Detallada{this, "Descripcion_Detallada", 151};
  data::CStringField Descripcion_Resumida{this, "Descripcion_Resumida", 51};
  data::CStringField Id_Producto_Externo{this, "Id_Producto_Externo", 41};
  data::ByteField Maneja_Stock{this, "Maneja_Stock"};
  data::ByteField Vendible{this, "Vendible"};
  data::ByteField Activo{this, "Activo"};
  data::LongField Id_Familia{this, "Id_Familia"};
  data::CStringField Id_Iva{this, "Id_Iva", 4};
  data::CStringField Id_Imp_Internos{this, "Id_Imp_Internos", 11};
  data::CStringField Id_Present{this, "Id_Present", 11};
  data::CStringField Id_Unidad_Medida{this, "Id_Unidad_Medida", 5};
  data::DecimalField Precio_Gravado{this, "Precio_Gravado", 13, 4};
  data::DecimalField Precio_Exento{this, "Precio_Exento", 13, 4};
  data::DecimalField Precio_Final{this, "Precio_Final", 13, 4};
  data::CStringField Calle{this, "Calle", 6};
  data::CStringField Columna{this, "Columna", 6};
  data::CStringField Fila{this, "Fila", 6};
  data::CStringField Nro_Ubic{this, "Nro_Ubic", 11};
  /// The supplier (PROVEEDORES), whose codes are 32-bit: a 16-bit field
  /// could not hold a supplier numbered above 32767.
  data::LongField Id_Proveedor{this, "Id_Proveedor"};
  data::ShortField Id_Alias_Cta_Cont{this, "Id_Alias_Cta_Cont"};
  data::CStringField Id_Unid_Negocio{this, "Id_Unid_Negocio", 11};
  data::ShortField Id_Cond_Pago{this, "Id_Cond_Pago"};
  data::ByteField Flag_Mes{this, "Flag_Mes"};
  data::ByteField Flag_Periodo{this, "Flag_Periodo"};
  data::ShortField Cant_Horarios{this, "Cant_Horarios"};
  /// The price formula a contract applies when Flag_Precio_For is 1. Up to
  /// 10000 characters, which no VARCHAR of the database's character set
  /// holds, so it is kept as a text blob.
  data::MemoField Precio_Formula{this, "Precio_Formula", 10000};
  data::ByteField Flag_Precio_For{this, "Flag_Precio_For"};
  /// The product's kind: 'L' a location (a seat or place), whose Calle holds
  /// its sector's code, Fila its row and Columna its seat number.
  data::CStringField Tipo{this, "Tipo", 2};
  data::CStringField Observaciones{this, "Observaciones", 5001};
  /// The picture file shown for the product.
  data::CStringField Foto_Grande{this, "Foto_Grande", 256};
  data::CStringField Datos_Part1{this, "Datos_Part1", 101};
  data::CStringField Datos_Part2{this, "Datos_Part2", 101};
  /// What contract billing posts and splits: the sales account's alias for
  /// items that bill a later month than their voucher, the debit accounts'
  /// aliases (the product's share of the default journal, and the product's
  /// own in the journal per product), the cost centre of its lines, and
  /// whether a quantity of several months is billed as one row per month.
  data::ShortField Id_Alias_Cta_Cont_Adel{this, "Id_Alias_Cta_Cont_Adel"};
  data::ShortField Id_Alias_Cta_Deudor{this, "Id_Alias_Cta_Deudor"};
  data::ShortField Id_Alias_Cta_Deudor_Prod{this, "Id_Alias_Cta_Deudor_Prod"};
  data::CStringField Id_Centro_Costo{this, "Id_Centro_Costo", 11};
  data::ByteField Flag_Mes_Desglo{this, "Flag_Mes_Desglo"};
  /// Whether the product is delivered in parts (1): the sales history's
  /// "Consumos" lists only such products.
  data::ByteField Flag_Entregas{this, "Flag_Entregas"};

  data::Key PORID{this, "PORID", {Id_Producto}, data::Key::Primary};
  data::Key PORDESCRIP{this, "PORDESCRIP", {Descripcion_Detallada}};
  data::Key PORFAMILIA{this, "PORFAMILIA", {Id_Familia, Descripcion_Detallada}};
  data::Key PORPRODEXT{this, "PORPRODEXT", {Id_Producto_Externo}};
  data::Key PORPROVEEDOR_PRODUCTO{this, "PORPROVEEDOR_PRODUCTO", {Id_Proveedor, Id_Producto}};
  data::Key PORPADRE{this, "PORPADRE", {Id_Producto_Padre, Id_Producto}};
  data::Key PORPREID{this, "PORPREID", {Id_Present, Id_Producto}};
};

extern const data::FileDecl PRODUCTOS;
extern const data::FileDecl PRODUCTOS2;
extern const data::FileDecl PRODUCTOS3;
extern const data::FileDecl PRODUCTOS4;
extern thread_local ProductosRecord PRO;
extern thread_local ProductosRecord PRO2;
extern thread_local ProductosRecord PROD3;
extern thread_local ProductosRecord PRO4;

}  // namespace kantova::dictionary
