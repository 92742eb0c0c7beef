/*
 * Enters the company tables' declarations in the data library's registry and fills those tables
 * for a demo database. The two jobs are separate: registration hands over FileDecl objects behind
 * a once-flag, while loading sends SQL text that spells out tables and columns, so a renamed
 * column must also be changed here. Loading goes from parents to the rows that point at them, such
 * as sites, sectors and resources, and ends with three further loaders, the first of which updates
 * branches inserted earlier.
 */
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/DemoRows.h"

#include <mutex>
#include <string>

#include "dictionary/company/ArArbaCotCbtesTiposRecord.h"
#include "dictionary/company/BranchDepotsDemo.h"
#include "dictionary/company/CompanyProgramsDemo.h"
#include "dictionary/company/FormTemplatesDemo.h"
#include "dictionary/company/CbtesRetenTiposRecord.h"
#include "dictionary/company/TabIdiomasRecord.h"
#include "dictionary/company/TabImpresorasRecord.h"
#include "dictionary/company/ArArbaCotDocumentosTiposRecord.h"
#include "dictionary/company/ArArbaCotTabProvinciasRecord.h"
#include "dictionary/company/ArArbaCotTipoDomicilioNroRecord.h"
#include "dictionary/company/ArPadronIibbRecord.h"
#include "dictionary/company/DepFisicosRecord.h"
#include "dictionary/company/DepLogicosRecord.h"
#include "dictionary/company/EmpresasRecord.h"
#include "dictionary/company/EmpresasSedesRecord.h"
#include "dictionary/company/EmpresasSedesSecRecursosRecord.h"
#include "dictionary/company/EmpresasSedesSectoresRecord.h"
#include "dictionary/company/EmpresasSucRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/company/ImpInternosRecord.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/company/ProcedInternosRecord.h"
#include "dictionary/company/TabFormulariosTiposRecord.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "dictionary/company/SegUsuariosUNRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::company {

using dictionary::insertRows;

namespace {

// The parameter the start-up branch choice reads: 0, every start asks.
void addBranchParameter(db::Connection& connection) {
  // Counts first so that a value already stored for Recordar_Suc is kept; a blind insert would
  // clash with that row or duplicate it.
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {db::SqlValue::text("Recordar_Suc")});
  // The count is compared as text, and a query that gives no value is treated like a zero count
  // and goes on to the insert.
  if (found && *found != "0")
    return;
  // The placeholders fill IdParametro, Grupo and Descripcion in that order. TipoDato 'INTEGER'
  // goes with the value being placed in ValorInteger.
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
      "VALUES (0, ?, ?, ?, 0, 'INTEGER', 0)",
      {db::SqlValue::text("Recordar_Suc"), db::SqlValue::text("General"),
       db::SqlValue::text("Recordar la última sucursal de cada puesto")});
}

}  // namespace

void registerCompanyFiles() {
  static std::once_flag once;
  // Threads that arrive during the first run wait here until it ends. If the lambda throws, the
  // flag stays unset and the next call starts again from the first list.
  std::call_once(once, [] {
    // The lists hold addresses of namespace-scope objects, which outlive the loop. A new table's
    // declaration has to be added to one of these lists, or this function leaves it unregistered.
    for (const data::FileDecl* file :
         {&EMPRESAS, &EMPRESAS_UNID_NEGOCIOS, &SEG_USUARIOS_UN, &EMPRESAS_SUC, &IVA_FILE, &PRODUCTOS_TASAIVA, &IMP_INTERNOS,
          &AR_ARBA_COT_TAB_PROVINCIAS, &AR_ARBA_COT_TIPO_DOMICILIO_NRO, &AR_ARBA_COT_DOCUMENTOS_TIPOS,
          &AR_ARBA_COT_CBTES_TIPOS})
      data::FileRegistry::add(*file);
    // CBTES_RETEN_TIPOS stands before CBTES_RETEN_TIPOS2, whose secondOf member points back to it;
    // keep that order.
    for (const data::FileDecl* file : {&CBTES_RETEN_TIPOS, &CBTES_RETEN_TIPOS2, &TAB_IMPRESORAS, &TAB_IDIOMAS})
      data::FileRegistry::add(*file);
    for (const data::FileDecl* file : {&DEP_FISICOS, &DEP_FISICOS2, &DEP_LOGICOS, &DEP_LOGICOS2,
                                       &TAB_FORMULARIOS_TIPOS, &TAB_MES_TRAMOS, &PROCED_INTERNOS})
      data::FileRegistry::add(*file);
    for (const data::FileDecl* file : {&EMPRESAS_SEDES, &EMPRESAS_SEDES_SECTORES, &EMPRESAS_SEDES_SEC_RECURSOS})
      data::FileRegistry::add(*file);
    // Spelled NEGOCIO2, without the S that EMPRESAS_UNID_NEGOCIOS has in the first list.
    data::FileRegistry::add(EMPRESAS_UNID_NEGOCIO2);
    // No INSERT in loadCompanyDemoData names this table, unlike the other AR_ tables registered
    // here.
    data::FileRegistry::add(AR_PADRON_IIBB);
    data::FileRegistry::add(TAB_FORMULARIOS_TIPOS2);
  });
}

// Each tuple follows the column order of its INSERT, so adding a column means touching every tuple
// of that statement. Inside a literal SQL reads a doubled quote as one quote: '''01'',''02'''
// stores '01','02' with the quotes included, which is how a business unit lists the units it takes
// in.
void loadCompanyDemoData(db::Connection& connection) {
  // The club's premises. Site 0 and sector 0 stand for "none"; the Belgrano
  // site is closed. Sectors without a position stay off the floor plan.
  insertRows(connection, "INSERT INTO EMPRESAS_SEDES (Id_Sede, Sede_Nro, Descripcion, Domicilio, Telefono, Activo)",
             {"(0, 0, 'Sin sede', '', '', 1)",
              "(1, 100, 'Sede Central', 'Av. Cabildo 2450, CABA', '011 4781-2200', 1)",
              "(2, 200, 'Anexo Núñez', 'Av. del Libertador 7400, CABA', '011 4701-5500', 1)",
              "(3, 300, 'Campo de Deportes Pilar', 'Ruta 8 km 52, Pilar', '0230 442-1100', 1)",
              "(4, 400, 'Sede Belgrano', 'Juramento 1800, CABA', '011 4784-0000', 0)"});
  // Missing positions are NULL, not zero: sector 4 has Pos_X 0 and is placed at the left edge,
  // while sector 5 has no position at all. Code that tests for zero would lose sector 4. Id_Sede
  // refers to the sites inserted just before.
  insertRows(connection,
             "INSERT INTO EMPRESAS_SEDES_SECTORES (Id_Sector, Id_Sede, Descripcion, Codigo, Pos_X, Pos_Y, Ancho, Alto)",
             {"(0, 0, 'Sin sector', '', NULL, NULL, NULL, NULL)",
              "(1, 1, 'Pileta Cubierta', 'PIL', 20, 30, 120, 60)", "(2, 1, 'Gimnasio', 'GIM', 160, 30, 100, 60)",
              "(3, 1, 'Canchas de Tenis', 'TEN', 20, 120, 180, 80)", "(4, 1, 'Vestuarios', 'VES', 0, 220, 80, 40)",
              "(5, 1, 'Confitería', 'CONF', NULL, NULL, NULL, NULL)",
              "(6, 1, 'Canchas de Paddle', 'PAD', 220, 120, 120, 80)",
              "(7, 2, 'Gimnasio', 'GIMN', 30, 40, 100, 50)",
              "(8, 2, 'Sala de Musculación', 'MUS', 150, 40, 100, 50)",
              "(9, 3, 'Cancha de Fútbol 1', 'FUT1', 30, 30, 150, 90)",
              "(10, 3, 'Cancha de Fútbol 2', 'FUT2', 200, 30, 150, 90)",
              "(11, 3, 'Pileta Olímpica', 'OLI', 30, 150, 200, 80)",
              "(12, 4, 'Salón de Eventos', 'SAL', 50, 50, 100, 60)"});
  // A resource reaches its site only through its sector: resource 9 is in sector 11, which belongs
  // to site 3. Several sectors, among them both sectors of site 2, have no resources, so an empty
  // list is a normal case.
  insertRows(connection, "INSERT INTO EMPRESAS_SEDES_SEC_RECURSOS (Id_Recurso, Id_Sector, Descripcion)",
             {"(1, 1, 'Andarivel 1')", "(2, 1, 'Andarivel 2')", "(3, 1, 'Andarivel 3')",
              "(4, 3, 'Cancha de Tenis 1')", "(5, 3, 'Cancha de Tenis 2')", "(6, 2, 'Sala de Spinning')",
              "(7, 2, 'Sala de Aparatos')", "(8, 6, 'Cancha de Paddle 1')", "(9, 11, 'Andarivel Olímpico 1')",
              "(10, 9, 'Arco Norte')"});
  addBranchParameter(connection);
  // Withholding, perception and other charge types of Argentine vouchers.
  insertRows(connection, "INSERT INTO CBTES_RETEN_TIPOS (ID_TIPO_RETEN, DESCRIPCION, OBSERVACIONES, TIPO)",
             {"('GAN', 'Retención Ganancias', 'Régimen general RG 830 (AFIP)', 'R')",
              "('IVA', 'Retención IVA', 'RG 2854 (AFIP)', 'R')",
              "('IIBB-BA', 'Retención Ingresos Brutos Buenos Aires', 'Agente de retención ARBA', 'R')",
              "('SUSS', 'Retención SUSS', 'Seguridad social RG 1784', 'R')",
              "('PIVA', 'Percepción IVA', 'RG 2408 (AFIP)', 'P')",
              "('PGAN', 'Percepción Ganancias', 'RG 3819 (AFIP)', 'P')",
              "('PIIBB-BA', 'Percepción Ingresos Brutos Buenos Aires', 'Agente de percepción ARBA', 'P')",
              "('PIIBB-CABA', 'Percepción Ingresos Brutos CABA', 'Agente de percepción AGIP', 'P')",
              "('IMPDC', 'Impuesto a los Débitos y Créditos', 'Ley 25.413', 'O')",
              "('SELLOS', 'Impuesto de Sellos', '', 'O')"});
  // Printer 0 stands for the workstation's default printer.
  insertRows(connection, "INSERT INTO TAB_IMPRESORAS (ID_IMPRESORA, DESCRIPCION, NOMBRE_FISICO)",
             {"(0, 'Predeterminada del puesto', '')", "(1, 'Láser Administración', 'HP_LaserJet_Pro_M404')",
              "(2, 'Fiscal Caja 1', 'Epson_TM-T900FA')", "(3, 'Matricial Depósito', 'Epson_LX-350')",
              "(4, 'Etiquetas Expedición', 'Zebra_ZD420')", "(10, 'Láser Gerencia', 'Brother_HL-L5100DN')"});
  insertRows(connection, "INSERT INTO TAB_IDIOMAS (ID_IDIOMA, DESCRIPCION)",
             {"(1, 'Español')", "(2, 'English')", "(3, 'Português')"});
  // The depots of the demo branches. A physical depot without a number and a
  // location without a physical depot come from older data and are never
  // offered; depot 009 was closed and its locations still refer to it.
  insertRows(connection, "INSERT INTO DEP_FISICOS (ID_DEPOSITO_FISICO, DESCRIPCION)",
             {"('001', 'Casa Central - Depósito Principal')", "('002', 'La Plata - Calle 7')",
              "('003', 'Rosario - Bv. Oroño')", "('004', 'Norte - Parque Industrial Rosario')",
              "('005', 'Mendoza - Av. San Martín')", "('', 'Sin número (migración)')"});
  // A location code is unique only within its depot, since '01' occurs under every depot listed
  // here; look a location up by both codes. A foreign key to DEP_FISICOS would reject the '009'
  // row, which has no parent above.
  insertRows(connection, "INSERT INTO DEP_LOGICOS (ID_DEPOSITO_FISICO, ID_DEPOSITO_LOG, DESCRIPCION)",
             {"('001', '01', 'Salón de Ventas Central')", "('001', '02', 'Mercadería en Tránsito')",
              "('001', '03', 'Devoluciones')", "('002', '01', 'Salón de Ventas La Plata')",
              "('002', '02', 'Depósito Trasero')", "('003', '01', 'Salón de Ventas Rosario')",
              "('004', '01', 'Playa de Carga')", "('004', '02', 'Estanterías Norte')",
              "('005', '01', 'Salón de Ventas Mendoza')", "('', '01', 'Ubicación sin depósito')",
              "('009', '01', 'Depósito dado de baja')"});
  // The three flags are independent: RECIBO serves clients and suppliers, and NOTA none of the
  // three groups. loadIssuedFormsDemoData uses the codes CONTRATO and RECIBO, so they must not be
  // renamed here alone.
  insertRows(connection,
             "INSERT INTO TAB_FORMULARIOS_TIPOS (ID_FORM, DESCRIPCION, FLAG_CLIENTES, FLAG_PROVEEDORES, "
             "FLAG_PRODUCTOS)",
             {"('FICHA', 'Ficha de Socio', 1, 0, 0)", "('CONTRATO', 'Contrato de Servicios', 1, 0, 0)",
              "('ORDCOMPRA', 'Orden de Compra', 0, 1, 0)", "('ETIQUETA', 'Etiqueta de Góndola', 0, 0, 1)",
              "('RECIBO', 'Recibo de Pago', 1, 1, 0)", "('NOTA', 'Nota Interna', 0, 0, 0)"});
  // DESDE and HASTA are days of the month, and the ranges overlap: day 5 lies in ranges 1, 3 and
  // 10, day 28 in 2, 4 and 10. Finding a range by day can therefore give several rows. An end of
  // 31 also covers shorter months.
  insertRows(connection, "INSERT INTO TAB_MES_TRAMOS (ID_MES_TRAMO, DESCRIPCION, DESDE, HASTA)",
             {"(1, 'Primera Quincena', 1, 15)", "(2, 'Segunda Quincena', 16, 31)", "(3, 'Primera Semana', 1, 7)",
              "(4, 'Fin de Mes', 25, 31)", "(10, 'Mes Completo', 1, 31)"});
  insertRows(connection, "INSERT INTO PROCED_INTERNOS (ID_PROC_INT, DESCRIPCION)",
             {"('ALTA-SOCIO', 'Alta de Socio')", "('CAJA-CIERRE', 'Cierre de Caja Diario')",
              "('COMPRAS-01', 'Solicitud de Compra')", "('RRHH-LIC', 'Licencias del Personal')",
              "('VENTAS-DEV', 'Devolución de Mercadería')"});
  insertRows(connection, "INSERT INTO EMPRESAS (ID_EMPRESA, RAZON_SOCIAL)", {"(1, 'Kantova Demo S.A.')"});
  // The services unit also sees what the commercial one does.
  insertRows(connection, "INSERT INTO EMPRESAS_UNID_NEGOCIOS (Id_Unid_Negocio, Descripcion, Id_Unid_Negocio_Inc)",
             {"('01', 'Comercial', '')", "('02', 'Servicios', '''01''')"});
  // Units without branches yet, for the unit pickers; user 2 works only in
  // the commercial and training units, every other user in all of them.
  insertRows(connection, "INSERT INTO EMPRESAS_UNID_NEGOCIOS (Id_Unid_Negocio, Descripcion, Id_Unid_Negocio_Inc)",
             {"('03', 'Capacitación', '')", "('04', 'Logística y Distribución', '''01'',''02''')"});
  // Each row grants one unit to one user, so a user limited to two units needs two rows. Both unit
  // codes must already be among those inserted above.
  insertRows(connection, "INSERT INTO Seg_Usuarios_UN (Id_Usuario, Id_Unid_Negocio)", {"(2, '01')", "(2, '03')"});
  // Branch 0 stands for "no branch"; Mendoza is closed.
  insertRows(connection,
             "INSERT INTO EMPRESAS_SUC (Id_Sucursal, Sucursal_Nro, Descripcion, Domicilio, Domicilio_Nro, Cod_Postal, "
             "Id_Pais, Id_Provincia, Id_Localidad, Activo, Flag_Imp_Fiscal, Id_Unid_Negocio)",
             {"(0, 0, 'Sin sucursal', '', 0, '', 'ARG', 'CAP', 9, 1, 0, '01')",
              "(1, 1, 'Casa Central', 'Av. Rivadavia', 1250, 'C1033AAB', 'ARG', 'CAP', 9, 1, 1, '01')",
              "(2, 2, 'Sucursal La Plata', 'Calle 7', 845, 'B1900', 'ARG', 'BA', 1, 1, 0, '01')",
              "(3, 5, 'Sucursal Rosario', 'Bv. Oroño', 1520, 'S2000', 'ARG', 'SF', 6, 1, 1, '02')",
              "(4, 8, 'Sucursal Mendoza', 'Av. San Martín', 990, 'M5500', 'ARG', 'MZA', 8, 0, 0, '02')"});
  // ID_IVA here is a taxpayer's status. The next table has a column of the same name that holds
  // rate codes instead, so the two must not be joined on it.
  insertRows(connection, "INSERT INTO IVA (ID_IVA, DESCRIPCION)",
             {"('RI', 'Responsable Inscripto')", "('MT', 'Responsable Monotributo')", "('EX', 'Exento')",
              "('CF', 'Consumidor Final')", "('NR', 'No Responsable')", "('RNI', 'Responsable No Inscripto')",
              "('SNC', 'Sujeto No Categorizado')", "('MTS', 'Monotributista Social')"});
  // PORC1 is a percentage, not a fraction: code '5' with 21 adds 21 to a net price of 100. The
  // codes are text and skip '7', so they cannot serve as a running index.
  insertRows(connection, "INSERT INTO PRODUCTOS_TASAIVA (ID_IVA, DESCRIPCION, PORC1)",
             {"('3', 'Exento', 0)", "('4', 'Tasa Reducida', 10.5)", "('5', 'Tasa General', 21)",
              "('6', 'Tasa Diferenciada', 27)", "('8', 'Tasa Reducida Especial', 5)", "('9', 'Tasa Mínima', 2.5)"});
  // PORC is a percentage that may have decimals, as in 9.5 for ELEC. ALC and AUTO share 20, so a
  // rate does not identify its type.
  insertRows(connection, "INSERT INTO IMP_INTERNOS (ID_IMP_INTERNO, DESCRIPCION, PORC)",
             {"('TAB', 'Cigarrillos', 70)", "('BEBA', 'Bebidas Analcohólicas', 8)",
              "('ALC', 'Bebidas Alcohólicas', 20)", "('CERV', 'Cervezas', 14)",
              "('AUTO', 'Automotores de Alta Gama', 20)", "('ELEC', 'Productos Electrónicos', 9.5)"});
  // These one-letter codes are a different set from the Id_Provincia values of the branches:
  // Buenos Aires is 'B' here and 'BA' there. A branch's province has to be translated before it is
  // looked up in this table.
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
  // The codes are text and are not listed in numeric order, so a display that needs an order has
  // to sort for itself.
  insertRows(connection, "INSERT INTO AR_ARBA_COT_DOCUMENTOS_TIPOS (Id_AR_ARBA_COT_Tipo_Doc, Descripcion)",
             {"('80', 'CUIT')", "('86', 'CUIL')", "('87', 'CDI')", "('96', 'DNI')",
              "('89', 'Libreta de Enrolamiento')", "('90', 'Libreta Cívica')", "('94', 'Pasaporte')"});
  // Four rows share the description Factura and differ only in code and letter (A, B, C and M), so
  // PorDesc cannot single out a voucher type. Codes keep their leading zero: '01' is text and does
  // not equal '1'.
  insertRows(connection, "INSERT INTO AR_ARBA_COT_CBTES_TIPOS (Id_AR_ARBA_COT_CbteTipo, Descripcion, Letra)",
             {"('01', 'Factura', 'A')", "('06', 'Factura', 'B')", "('11', 'Factura', 'C')",
              "('51', 'Factura', 'M')", "('91', 'Remito', 'R')", "('99', 'Otros Comprobantes', 'X')"});
  // Runs after the branch and depot inserts because it only updates existing EMPRESAS_SUC rows;
  // with no branches it would change nothing. It matches on Id_Sucursal, not Sucursal_Nro: Rosario
  // is id 3 with number 5, and it receives depot '003', location '01'.
  loadBranchDepotsDemoData(connection);
  loadFormTemplatesDemoData(connection);
  loadCompanyProgramsDemoData(connection);
}

}  // namespace kantova::company
