/*
 * Lays out one client row in memory and the orders in which the client table can be read. Each
 * field and key is built with a pointer to its record and its own name. The fields come before the
 * keys because members are constructed in declaration order and the keys are given the fields. The
 * same class serves three declarations, each with a buffer per thread. Several keys double as the
 * childKey of a link in CLIENTES, so their leading fields must keep matching that link.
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

namespace kantova::clients {

/// A client (CLIENTES, prefix CLI), with the second and third definitions
/// CLIENTES2 (CLI2) and CLIENTES3 (CLI3), whose buffers let a picker choose
/// another client while the CLI buffer keeps the one being edited. Each
/// date-and-time is one column read as a _D/_T pair. Every key ends in the
/// client number, so that every list order is total.
class ClientesRecord : public data::Record {
 public:
  // The declaration passed in is what tells CLI, CLI2 and CLI3 apart. The Record base is
  // constructed before the fields, so it already exists when they receive the pointer to it.
  explicit ClientesRecord(const data::FileDecl& file) : Record(file) {}

  /// Identity.
  data::LongField Id_Cliente{this, "Id_Cliente"};
  // ClientesHistRecord declares this field, Id_Cobrador, Id_Tarjeta and Tar_Nro with the same
  // widths as here. Widen them in both records, or a value that fits the client will not fit its
  // history.
  data::CStringField Id_Cliente_Externo{this, "Id_Cliente_Externo", 15};
  // Number of another row of this same table, the holder. CLIENTES links it to PORID, as it does
  // Id_Cliente_Grupo for the group holder.
  data::LongField Id_Cliente_Ref{this, "Id_Cliente_Ref"};
  data::LongField Id_Cliente_Grupo{this, "Id_Cliente_Grupo"};
  data::CStringField Legajo{this, "Legajo", 31};
  data::CStringField Tipo_Persona{this, "Tipo_Persona", 2};
  data::CStringField Razon_Social{this, "Razon_Social", 101};
  data::CStringField Nombre_Fantasia{this, "Nombre_Fantasia", 101};
  data::CStringField Apellido{this, "Apellido", 101};
  data::CStringField Nombre{this, "Nombre", 101};
  data::CStringField Sexo{this, "Sexo", 2};
  data::CStringField Estado_Civil{this, "Estado_Civil", 2};
  data::DateField Fecha_Nac_D{this, "Fecha_Nac_D"};
  data::TimeField Fecha_Nac_T{this, "Fecha_Nac_T"};
  data::CStringField Id_Nacionalidad{this, "Id_Nacionalidad", 4};
  data::ShortField Id_Cli_Relac{this, "Id_Cli_Relac"};
  data::CStringField Id_Tipo_Doc{this, "Id_Tipo_Doc", 4};
  data::DecimalField Doc_Nro{this, "Doc_Nro", 11, 0};
  data::CStringField Pasap_Nro{this, "Pasap_Nro", 51};
  data::CStringField Foto{this, "Foto", 255};
  /// The main address; the two coordinates travel with it.
  data::CStringField Direccion{this, "Direccion", 101};
  data::CStringField Calle_Descrip{this, "Calle_Descrip", 101};
  data::LongField Id_Calle{this, "Id_Calle"};
  data::LongField Nro{this, "Nro"};
  data::CStringField Depto{this, "Depto", 11};
  data::CStringField Cp{this, "Cp", 11};
  data::CStringField Id_Pais{this, "Id_Pais", 4};
  // A province is found by Id_Pais and Id_Provincia together, and a town by those two and
  // Id_Localidad. Changing only the country therefore makes the other two codes refer to different
  // rows, or to none, so the three have to be set as a group.
  data::CStringField Id_Provincia{this, "Id_Provincia", 4};
  data::CStringField Provincia_Descrip{this, "Provincia_Descrip", 201};
  data::LongField Id_Localidad{this, "Id_Localidad"};
  data::CStringField Localidad_Descrip{this, "Localidad_Descrip", 201};
  data::CStringField Entre_Calle_1{this, "Entre_Calle_1", 36};
  data::CStringField Entre_Calle_2{this, "Entre_Calle_2", 36};
  data::CStringField Plano_Nro{this, "Plano_Nro", 11};
  data::CStringField Plano_Matriz{this, "Plano_Matriz", 11};
  data::DecimalField Latitud{this, "Latitud", 12, 7};
  data::DecimalField Longitud{this, "Longitud", 12, 7};
  /// The collection address.
  data::CStringField Direccion_Cob{this, "Direccion_Cob", 101};
  // The street is text only here: the collection address has no linked street code to match the
  // Id_Calle of the main address.
  data::CStringField Calle_Cob_Descrip{this, "Calle_Cob_Descrip", 101};
  data::LongField Nro_Cob{this, "Nro_Cob"};
  data::CStringField Depto_Cob{this, "Depto_Cob", 11};
  data::CStringField Cp_Cob{this, "Cp_Cob", 11};
  data::CStringField Id_Pais_Cob{this, "Id_Pais_Cob", 4};
  data::CStringField Id_Provincia_Cob{this, "Id_Provincia_Cob", 4};
  data::CStringField Provincia_Cob_Descrip{this, "Provincia_Cob_Descrip", 201};
  data::LongField Id_Localidad_Cob{this, "Id_Localidad_Cob"};
  data::CStringField Localidad_Cob_Descrip{this, "Localidad_Cob_Descrip", 201};
  data::CStringField Entre_Calle_1_Cob{this, "Entre_Calle_1_Cob", 36};
  data::CStringField Entre_Calle_2_Cob{this, "Entre_Calle_2_Cob", 36};
  data::CStringField Plano_Nro_Cob{this, "Plano_Nro_Cob", 11};
  data::CStringField Plano_Matriz_Cob{this, "Plano_Matriz_Cob", 11};
  data::LongField Recorrido_Cob{this, "Recorrido_Cob"};
  data::ByteField Flag_Fac_Dir_Cli{this, "Flag_Fac_Dir_Cli"};
  data::CStringField Id_AR_ARBA_COT_Tipo_Dom_Nro{this, "Id_AR_ARBA_COT_Tipo_Dom_Nro", 6};
  /// Phones, e-mails and communication.
  data::CStringField Tel_Movil{this, "Tel_Movil", 21};
  data::ByteField Flag_Tel_Movil_Verif{this, "Flag_Tel_Movil_Verif"};
  data::ByteField Flag_Comunic_Sms{this, "Flag_Comunic_Sms"};
  // Declared widths include the closing zero of a C string: 901 leaves room for 900 characters,
  // and by the same rule the 12 of Cuit leaves room for 11.
  data::CStringField Telefono{this, "Telefono", 901};
  data::CStringField Fax{this, "Fax", 501};
  data::DateField Fecha_App_D{this, "Fecha_App_D"};
  data::TimeField Fecha_App_T{this, "Fecha_App_T"};
  data::CStringField Email{this, "Email", 301};
  data::CStringField Email_Cob{this, "Email_Cob", 255};
  data::CStringField Email_Web{this, "Email_Web", 256};
  data::ByteField Flag_Comunic_Email{this, "Flag_Comunic_Email"};
  data::ByteField Flag_Fact_No_Mail{this, "Flag_Fact_No_Mail"};
  data::ByteField Flag_Fact_No_Imprimir{this, "Flag_Fact_No_Imprimir"};
  data::CStringField Web{this, "Web", 254};
  data::CStringField Id_Facebook{this, "Id_Facebook", 256};
  data::CStringField Id_Instagram{this, "Id_Instagram", 256};
  data::CStringField Id_Twitter{this, "Id_Twitter", 256};
  data::CStringField Id_Linkedin{this, "Id_Linkedin", 256};
  data::CStringField Id_Google{this, "Id_Google", 256};
  data::CStringField Id_Microsoft{this, "Id_Microsoft", 256};
  /// Tax.
  data::CStringField Id_Iva{this, "Id_Iva", 4};
  data::CStringField Cuit{this, "Cuit", 12};
  // It has no _T partner, so only the date is available from this record; the card dates and
  // Fecha_Aporte_D are declared the same way.
  data::DateField Fecha_Ven_Trib_D{this, "Fecha_Ven_Trib_D"};
  data::CStringField Cod_Autoriz_Trib{this, "Cod_Autoriz_Trib", 31};
  data::CStringField Ingresos_Brutos{this, "Ingresos_Brutos", 21};
  data::CStringField Cte{this, "Cte", 51};
  data::ByteField Flag_Anmat{this, "Flag_Anmat"};
  data::CStringField Nro_Anmat{this, "Nro_Anmat", 26};
  data::CStringField Id_Anmat{this, "Id_Anmat", 4};
  data::CStringField Id_Unid_Negocio{this, "Id_Unid_Negocio", 11};
  /// Commercial.
  data::CStringField Id_Vendedor{this, "Id_Vendedor", 11};
  data::ShortField Id_Lista_Precio{this, "Id_Lista_Precio"};
  data::ShortField Id_Precio_Especial{this, "Id_Precio_Especial"};
  data::CStringField Id_Zona{this, "Id_Zona", 6};
  data::ShortField Id_Tipo_Cli{this, "Id_Tipo_Cli"};
  data::ShortField Id_Estado_Cliente{this, "Id_Estado_Cliente"};
  data::LongField Id_Transporte{this, "Id_Transporte"};
  data::CStringField Id_Promotor{this, "Id_Promotor", 11};
  data::CStringField Id_Cond_Vta{this, "Id_Cond_Vta", 11};
  data::CStringField Id_Puerto{this, "Id_Puerto", 4};
  data::CStringField Mercado{this, "Mercado", 2};
  /// Accounting and credit limits.
  data::ShortField Id_Cta_Banco{this, "Id_Cta_Banco"};
  data::ShortField Id_Alias_Cta_Cont_Venta{this, "Id_Alias_Cta_Cont_Venta"};
  data::ShortField Id_Alias_Cta_Cont_Venta_Dol{this, "Id_Alias_Cta_Cont_Venta_Dol"};
  data::LongField Id_Concepto{this, "Id_Concepto"};
  data::ShortField Id_Cond_Pago{this, "Id_Cond_Pago"};
  data::CStringField Id_Centro_Costo{this, "Id_Centro_Costo", 11};
  data::DecimalField Bonif{this, "Bonif", 7, 2};
  data::CStringField Id_Dep_Fisico{this, "Id_Dep_Fisico", 4};
  // A logical depot is identified within its physical one: the link matches Id_Dep_Fisico as well,
  // so this code says nothing definite without that field.
  data::CStringField Id_Dep_Logico{this, "Id_Dep_Logico", 4};
  data::DecimalField Cred_CtaCte{this, "Cred_CtaCte", 15, 2};
  data::DecimalField Cred_ChePro{this, "Cred_ChePro", 15, 2};
  data::DecimalField Cred_CheTer{this, "Cred_CheTer", 15, 2};
  /// Collection and automatic debit.
  data::CStringField Id_Cobrador{this, "Id_Cobrador", 11};
  data::CStringField Id_Tarjeta{this, "Id_Tarjeta", 11};
  data::LongField Id_Banco{this, "Id_Banco"};
  data::CStringField Tar_Titular{this, "Tar_Titular", 51};
  data::CStringField Tar_Nro{this, "Tar_Nro", 26};
  data::DateField Tar_Fecha_Vence_D{this, "Tar_Fecha_Vence_D"};
  data::CStringField Tar_Cuit{this, "Tar_Cuit", 12};
  data::DateField Tar_Fecha_Alta_D{this, "Tar_Fecha_Alta_D"};
  data::DateField Tar_Fecha_Baja_D{this, "Tar_Fecha_Baja_D"};
  /// State.
  data::ByteField Activo{this, "Activo"};
  data::DateField Fecha_Alta_D{this, "Fecha_Alta_D"};
  data::TimeField Fecha_Alta_T{this, "Fecha_Alta_T"};
  data::DateField Fecha_Baja_D{this, "Fecha_Baja_D"};
  data::TimeField Fecha_Baja_T{this, "Fecha_Baja_T"};
  data::ShortField Id_Motivo_Est{this, "Id_Motivo_Est"};
  data::ShortField Id_Usuario_Alta{this, "Id_Usuario_Alta"};
  data::ShortField Id_Usuario_Baja{this, "Id_Usuario_Baja"};
  data::DateField Fecha_Modif_D{this, "Fecha_Modif_D"};
  data::TimeField Fecha_Modif_T{this, "Fecha_Modif_T"};
  /// Notes, last contribution, credential, documents folder.
  data::MemoField Observacion{this, "Observacion", 64000};
  data::MemoField Observa_Fact{this, "Observa_Fact", 5000};
  data::DateField Fecha_Aporte_D{this, "Fecha_Aporte_D"};
  data::DecimalField Imp_Aporte{this, "Imp_Aporte", 15, 2};
  data::CStringField Credencial_Nro{this, "Credencial_Nro", 31};
  data::CStringField Credencial_Banda1{this, "Credencial_Banda1", 101};
  data::CStringField Credencial_Banda2{this, "Credencial_Banda2", 101};
  data::ShortField Credencial_Imp{this, "Credencial_Imp"};
  data::DateField Credencial_Entrega_D{this, "Credencial_Entrega_D"};
  data::TimeField Credencial_Entrega_T{this, "Credencial_Entrega_T"};
  data::CStringField Carpeta{this, "Carpeta", 256};
  data::DateField Ult_Cuota_Paga_D{this, "Ult_Cuota_Paga_D"};
  data::TimeField Ult_Cuota_Paga_T{this, "Ult_Cuota_Paga_T"};

  // The parentKey of the tables that hang from a client, such as its history and e-mails, and of
  // the links a client has to its holders. Its name is used there as text.
  data::Key PORID{this, "PORID", {Id_Cliente}, data::Key::Primary};
  data::Key PORIDEXT{this, "PORIDEXT", {Id_Cliente_Externo, Id_Cliente}};
  data::Key PORRAZON_ID{this, "PORRAZON_ID", {Razon_Social, Id_Cliente}};
  // Clients that share a trade name, an empty one included, follow each other by Razon_Social and
  // then by number.
  data::Key PORFANTRAZ{this, "PORFANTRAZ", {Nombre_Fantasia, Razon_Social, Id_Cliente}};
  data::Key PORDOM{this, "PORDOM", {Direccion, Id_Cliente}};
  /// The other phones are too wide for an index key (900 characters): the
  /// phone order goes by the mobile number, and a search in the other phones
  /// filters the rows in that order.
  data::Key PORTELRAZID{this, "PORTELRAZID", {Tel_Movil, Razon_Social, Id_Cliente}};
  // Differs from PORTELRAZID only among clients who share a mobile number: if client 7 is Zeta and
  // client 9 is Alfa, this key gives 7 then 9, while the other gives 9 then 7.
  data::Key PORTELMOV{this, "PORTELMOV", {Tel_Movil, Id_Cliente}};
  data::Key PORNRODOC{this, "PORNRODOC", {Doc_Nro, Id_Cliente}};
  // The whole date is compared, year first, so 31 December 1980 comes just before 1 January 1981
  // and the birthdays of one month are not adjacent.
  data::Key PORFECHANAC{this, "PORFECHANAC", {Fecha_Nac_D, Id_Cliente}};
  data::Key PORCRED{this, "PORCRED", {Credencial_Nro, Id_Cliente}};
  // The childKey of the client type link, so Id_Tipo_Cli has to stay first. The clients of one
  // type then lie together, sorted by name. PORZONA, PORPROMRAZ and PORLISTARAZON follow the same
  // pattern for their own links.
  data::Key PORTIPO{this, "PORTIPO", {Id_Tipo_Cli, Razon_Social, Id_Cliente}};
  data::Key PORZONA{this, "PORZONA", {Id_Zona, Razon_Social, Id_Cliente}};
  data::Key PORCUITRAZ{this, "PORCUITRAZ", {Cuit, Razon_Social, Id_Cliente}};
  data::Key PORBANCO{this, "PORBANCO", {Id_Banco, Id_Cliente}};
  data::Key PORCC{this, "PORCC", {Id_Centro_Costo, Id_Cliente}};
  // Lists a collector's clients in the order of Recorrido_Cob. If clients 3, 8 and 5 have the
  // values 20, 10 and 10, they come out as 5, 8, 3. The collector link uses this key, so
  // Id_Cobrador must remain its first field.
  data::Key PORCOB{this, "PORCOB", {Id_Cobrador, Recorrido_Cob, Id_Cliente}};
  data::Key PORCOND_PAGO_CLIENTE{this, "PORCOND_PAGO_CLIENTE", {Id_Cond_Pago, Id_Cliente}};
  data::Key PORESTADO_ID{this, "PORESTADO_ID", {Id_Estado_Cliente, Id_Cliente}};
  data::Key PORLISTARAZON{this, "PORLISTARAZON", {Id_Lista_Precio, Razon_Social, Id_Cliente}};
  // Its leading fields also serve wider searches: Id_Pais alone gathers a country, and adding
  // Id_Provincia narrows it to a province. A town number without the other two cannot be sought in
  // this order.
  data::Key PORPAIS_PROV_LOC_ID{
      this, "PORPAIS_PROV_LOC_ID", {Id_Pais, Id_Provincia, Id_Localidad, Id_Cliente}};
  data::Key PORPROMRAZ{this, "PORPROMRAZ", {Id_Promotor, Razon_Social, Id_Cliente}};
  data::Key PORVENDEDOR_CLIENTE{this, "PORVENDEDOR_CLIENTE", {Id_Vendedor, Id_Cliente}};
  /// Two orders of the pickers that no caller addresses as a key: by collection
  /// address and by creation date. Declared so that both have an index.
  data::Key PORDIRCOB{this, "PORDIRCOB", {Direccion_Cob, Id_Cliente}};
  // Only the date takes part, so clients created on the same day are ordered by number and not by
  // Fecha_Alta_T.
  data::Key PORFECHAALTA{this, "PORFECHAALTA", {Fecha_Alta_D, Id_Cliente}};
  /// The client numbers from the highest down: the client form draws a new
  /// number as the highest plus one, which this index answers from its first
  /// entry instead of a scan of the ascending primary key.
  data::Key PORID_DESC{this, "PORID_DESC", {data::descending(Id_Cliente)}};
};

// The extern is needed because a const object at namespace scope is otherwise private to each
// source file; with it, all users share the single declaration defined in the .cpp.
extern const data::FileDecl CLIENTES;
extern const data::FileDecl CLIENTES2;
extern const data::FileDecl CLIENTES3;
// Each thread sees its own CLI, so a client loaded in one thread is not visible in another. Within
// a thread, code that loads another client into CLI replaces what its callers had there; CLI2 and
// CLI3 avoid that.
extern thread_local ClientesRecord CLI;
extern thread_local ClientesRecord CLI2;
extern thread_local ClientesRecord CLI3;

}  // namespace kantova::clients
