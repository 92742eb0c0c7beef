/*
 * Makes the company tables known to the data layer and fills them with demo rows. One entry point
 * adds the file declarations to the shared registry, once per process; the other writes plain SQL
 * on the connection its caller passes in and does not go through those declarations. The tables,
 * XPARAMETROS among them, must exist beforehand. Only the parameter is looked up before it is
 * inserted; the other rows expect tables that do not hold them yet.
 */
#include "company/files/CompanyFiles.h"

#include <mutex>
#include <string>

#include "company/files/ArArbaCotCbtesTiposRecord.h"
#include "company/files/ArArbaCotDocumentosTiposRecord.h"
#include "company/files/ArArbaCotTabProvinciasRecord.h"
#include "company/files/ArArbaCotTipoDomicilioNroRecord.h"
#include "company/files/EmpresasRecord.h"
#include "company/files/EmpresasSucRecord.h"
#include "company/files/EmpresasUnidNegociosRecord.h"
#include "company/files/ImpInternosRecord.h"
#include "company/files/IvaRecord.h"
#include "company/files/ProductosTasaIvaRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::company {

namespace {

// Runs one statement per row: the head "INSERT INTO IVA (ID_IVA, DESCRIPCION)" and the row "('CF',
// 'Consumidor Final')" are joined by VALUES. Nothing is bound or escaped, so a row must be a
// complete tuple in the column order of its head, with quotes inside a text already doubled.
void insertRows(db::Connection& connection, const std::string& head, std::initializer_list<const char*> rows) {
  for (const char* row : rows)
    connection.execute(head + " VALUES " + row);
}

// The parameter the start-up branch choice reads: 0, every start asks.
void addBranchParameter(db::Connection& connection) {
  // The count comes back as text, hence the comparison with "0". A result without a value goes on
  // to the insert, and a parameter already present keeps its ValorInteger.
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {db::SqlValue::text("Recordar_Suc")});
  if (found && *found != "0")
    return;
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
      "VALUES (0, ?, ?, ?, 0, 'INTEGER', 0)",
      {db::SqlValue::text("Recordar_Suc"), db::SqlValue::text("General"),
       db::SqlValue::text("Recordar la última sucursal de cada puesto")});
}

}  // namespace

void registerCompanyFiles() {
  // Callers that arrive during the first call wait for it, later ones return at once. If an add
  // threw, the flag would stay unset and the next call would begin the list again.
  static std::once_flag once;
  std::call_once(once, [] {
    for (const data::FileDecl* file :
         {&EMPRESAS, &EMPRESAS_UNID_NEGOCIOS, &EMPRESAS_SUC, &IVA_FILE, &PRODUCTOS_TASAIVA, &IMP_INTERNOS,
          &AR_ARBA_COT_TAB_PROVINCIAS, &AR_ARBA_COT_TIPO_DOMICILIO_NRO, &AR_ARBA_COT_DOCUMENTOS_TIPOS,
          &AR_ARBA_COT_CBTES_TIPOS})
      data::FileRegistry::add(*file);
  });
}

// In the unit rows '''01''' is SQL for the text '01' with its quotes kept, ready to stand in an IN
// list. Branch id and branch number are separate: Rosario has id 3 and number 5.
void loadCompanyDemoData(db::Connection& connection) {
  addBranchParameter(connection);
  insertRows(connection, "INSERT INTO EMPRESAS (ID_EMPRESA, RAZON_SOCIAL)", {"(1, 'Kantova Demo S.A.')"});
  // The services unit also sees what the commercial one does.
  insertRows(connection, "INSERT INTO EMPRESAS_UNID_NEGOCIOS (Id_Unid_Negocio, Descripcion, Id_Unid_Negocio_Inc)",
             {"('01', 'Comercial', '')", "('02', 'Servicios', '''01''')"});
  // Branch 0 stands for "no branch"; Mendoza is closed.
  insertRows(connection,
             "INSERT INTO EMPRESAS_SUC (Id_Sucursal, Sucursal_Nro, Descripcion, Domicilio, Domicilio_Nro, Cod_Postal, "
             "Id_Pais, Id_Provincia, Id_Localidad, Activo, Flag_Imp_Fiscal, Id_Unid_Negocio)",
             {"(0, 0, 'Sin sucursal', '', 0, '', 'ARG', 'CAP', 9, 1, 0, '01')",
              "(1, 1, 'Casa Central', 'Av. Rivadavia', 1250, 'C1033AAB', 'ARG', 'CAP', 9, 1, 1, '01')",
              "(2, 2, 'Sucursal La Plata', 'Calle 7', 845, 'B1900', 'ARG', 'BA', 1, 1, 0, '01')",
              "(3, 5, 'Sucursal Rosario', 'Bv. Oroño', 1520, 'S2000', 'ARG', 'SF', 6, 1, 1, '02')",
              "(4, 8, 'Sucursal Mendoza', 'Av. San Martín', 990, 'M5500', 'ARG', 'MZA', 8, 0, 0, '02')"});
  insertRows(connection, "INSERT INTO IVA (ID_IVA, DESCRIPCION)",
             {"('RI', 'Responsable Inscripto')", "('MT', 'Responsable Monotributo')", "('EX', 'Exento')",
              "('CF', 'Consumidor Final')", "('NR', 'No Responsable')", "('RNI', 'Responsable No Inscripto')",
              "('SNC', 'Sujeto No Categorizado')", "('MTS', 'Monotributista Social')"});
  // These codes are not those of IVA, though the key column has the same name: '5' is a product
  // rate, 'RI' a taxpayer's status. PORC1 holds percentages, 10.5 and not 0.105.
  insertRows(connection, "INSERT INTO PRODUCTOS_TASAIVA (ID_IVA, DESCRIPCION, PORC1)",
             {"('3', 'Exento', 0)", "('4', 'Tasa Reducida', 10.5)", "('5', 'Tasa General', 21)",
              "('6', 'Tasa Diferenciada', 27)", "('8', 'Tasa Reducida Especial', 5)", "('9', 'Tasa Mínima', 2.5)"});
  insertRows(connection, "INSERT INTO IMP_INTERNOS (ID_IMP_INTERNO, DESCRIPCION, PORC)",
             {"('TAB', 'Cigarrillos', 70)", "('BEBA', 'Bebidas Analcohólicas', 8)",
              "('ALC', 'Bebidas Alcohólicas', 20)", "('CERV', 'Cervezas', 14)",
              "('AUTO', 'Automotores de Alta Gama', 20)", "('ELEC', 'Productos Electrónicos', 9.5)"});
  // Province letters differ from the codes in EMPRESAS_SUC: Santa Fe is 'S' here and 'SF' there,
  // so the two cannot be compared directly.
  insertRows(connection, "INSERT INTO AR_ARBA_COT_TAB_PROVINCIAS (Id_AR_ARBA_COT_TProv, Descripcion)",
             {"('C', 'Ciudad Autónoma de Buenos Aires')", "('B', 'Buenos Aires')", "('K', 'Catamarca')",
              "('H', 'Chaco')", "('U', 'Chubut')", "('X', 'Córdoba')", "('W', 'Corrientes')", "('E', 'Entre Ríos')",
              "('P', 'Formosa')", "('Y', 'Jujuy')", "('L', 'La Pampa')", "('F', 'La Rioja')", "('M', 'Mendoza')",
              "('N', 'Misiones')", "('Q', 'Neuquén')", "('R', 'Río Negro')", "('A', 'Salta')", "('J', 'San Juan')",
              "('D', 'San Luis')", "('Z', 'Santa Cruz')", "('S', 'Santa Fe')", "('G', 'Santiago del Estero')",
              "('V', 'Tierra del Fuego')", "('T', 'Tucumán')"});
  insertRows(connection, "INSERT INTO AR_ARBA_COT_TIPO_DOMICILIO_NRO (Id_AR_ARBA_COT_Tipo_Dom_Nro, Descripcion)",
             {"('1', 'Domicilio Legal')", "('2', 'Domicilio Comercial')", "('3', 'Depósito')",
              "('4', 'Domicilio Fiscal')"});
  insertRows(connection, "INSERT INTO AR_ARBA_COT_DOCUMENTOS_TIPOS (Id_AR_ARBA_COT_Tipo_Doc, Descripcion)",
             {"('80', 'CUIT')", "('86', 'CUIL')", "('87', 'CDI')", "('96', 'DNI')",
              "('89', 'Libreta de Enrolamiento')", "('90', 'Libreta Cívica')", "('94', 'Pasaporte')"});
  // The description does not identify a type: four rows say Factura and differ by code and letter.
  // As numbers, codes such as '01' would lose their zero.
  insertRows(connection, "INSERT INTO AR_ARBA_COT_CBTES_TIPOS (Id_AR_ARBA_COT_CbteTipo, Descripcion, Letra)",
             {"('01', 'Factura', 'A')", "('06', 'Factura', 'B')", "('11', 'Factura', 'C')",
              "('51', 'Factura', 'M')", "('91', 'Remito', 'R')", "('99', 'Otros Comprobantes', 'X')"});
}

}  // namespace kantova::company
