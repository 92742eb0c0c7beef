#include "dictionary/clients/ClientTagPickerDemo.h"

#include <string>

#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

namespace {

using db::SqlValue;

// The codes the clients 101 to 130 take in turn, so that every range tab
// lists some of them.
constexpr const char* kCostCentres[] = {"ADM", "COM", "PROD", "SUC-NORTE"};
constexpr int kPaymentConditions[] = {1, 2, 4};
constexpr int kPriceLists[] = {1, 2, 3, 4};
constexpr const char* kPromoters[] = {"10", "A1", "20", "B2", "WEB", ""};

// A CUIT of type 27 over a document number, with its check digit: 11 minus
// the weighted sum modulo 11 (11 gives 0); where that leaves 10, which no
// digit stands for, the type is 23 as the tax office gives it.
std::string personsCuit(int document) {
  for (const char* type : {"27", "23"}) {
    const std::string body = type + std::to_string(document);
    constexpr int kWeights[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (std::size_t i = 0; i < body.size() && i < 10; ++i)
      sum += (body[i] - '0') * kWeights[i];
    const int digit = (11 - sum % 11) % 11;
    if (digit < 10)
      return body + std::to_string(digit);
  }
  return {};
}

void completeClients(db::Connection& connection) {
  for (int id = 101; id <= 130; ++id) {
    const int i = id - 101;
    // A person's CUIT holds the document number the selection gave the
    // client, with its right check digit: the client form refuses to save
    // any other.
    const std::string cuit = personsCuit(30000000 + id * 1013);
    connection.execute(
        "UPDATE CLIENTES SET Id_Centro_Costo = ?, Id_Cond_Pago = ?, Id_Lista_Precio = ?, Id_Promotor = ?, "
        "Nombre_Fantasia = ?, Cuit = ? WHERE Id_Cliente = ?",
        {SqlValue::text(kCostCentres[i % 4]), SqlValue::integer(kPaymentConditions[i % 3]),
         SqlValue::integer(kPriceLists[i % 4]), SqlValue::text(kPromoters[i % 6]),
         SqlValue::text("Cliente " + std::to_string(id)), SqlValue::text(cuit), SqlValue::integer(id)});
  }
}

// A client paying by credit card carries the card the client form asks of
// it before a save.
void giveCards(db::Connection& connection) {
  connection.execute(
      "UPDATE CLIENTES SET Id_Tarjeta = 'VISA', Id_Banco = 7, Tar_Titular = SUBSTRING(Razon_Social FROM 1 FOR 50), "
      "Tar_Nro = '4111111111111111', Tar_Fecha_Vence_D = '2029-12-31' "
      "WHERE Id_Cond_Pago = 4 AND TRIM(COALESCE(Id_Tarjeta, '')) = ''");
}

void addClients(db::Connection& connection) {
  // 131 left the club owing; 132 had its only invoice voided.
  connection.execute(
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Nombre_Fantasia, Activo, Mercado, "
      "Id_Unid_Negocio, Id_Vendedor, Id_Cobrador, Id_Zona, Id_Tipo_Cli, Id_Estado_Cliente, Id_Cliente_Externo, "
      "Id_Pais, Id_Provincia, Id_Localidad, Id_Centro_Costo, Id_Cond_Pago, Id_Lista_Precio, Id_Promotor, Cuit, "
      "Id_Iva, Fecha_Alta) VALUES (131, 'F', 'Moreno, Esteban', 'Esteban', 0, 'I', '01', '1', '1', '1', 1, 3, "
      "'M-131', 'ARG', 'CAP', 9, 'ADM', 2, 1, 'A1', '20281310004', 'CF', '2015-03-03 09:00:00')");
  connection.execute(
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Nombre_Fantasia, Activo, Mercado, "
      "Id_Unid_Negocio, Id_Vendedor, Id_Cobrador, Id_Zona, Id_Tipo_Cli, Id_Estado_Cliente, Id_Cliente_Externo, "
      "Id_Pais, Id_Provincia, Id_Localidad, Id_Centro_Costo, Id_Cond_Pago, Id_Lista_Precio, Id_Promotor, Cuit, "
      "Id_Iva, Fecha_Alta) VALUES (132, 'F', 'Núñez, Valeria', 'Vale', 1, 'E', '02', '12', '12', '12', 1, 1, "
      "'M-132', 'ARG', 'CAP', 9, 'COM', 1, 2, '', '27321320002', 'CF', '2024-04-04 09:00:00')");
  // Their type asks for the document; the one who left carries the reason.
  connection.execute("UPDATE CLIENTES SET Id_Tipo_Doc = '1', Doc_Nro = CAST(SUBSTRING(Cuit FROM 3 FOR 8) AS BIGINT) "
                     "WHERE Id_Cliente IN (131, 132)");
  connection.execute("UPDATE CLIENTES SET Id_Motivo_Est = 2, Fecha_Baja = '2025-03-03 00:00:00' WHERE Id_Cliente = 131");
  connection.execute("UPDATE CLIENTES SET Id_Zona = CASE Id_Cliente WHEN 131 THEN 'N' ELSE 'S' END, "
                     "Sexo = CASE Id_Cliente WHEN 131 THEN 'M' ELSE 'F' END "
                     "WHERE Id_Cliente IN (131, 132)");
}

struct Voucher {
  int id;
  int client;
  const char* name;
  const char* total;
  const char* balance;
  int state;  // 1 owed, 2 paid, 3 voided
};

// A balance for the final consumer (1), which the marking leaves out; the
// owing inactive client; the voided invoice; and a paid one.
constexpr const char* kDate = "2026-11-03 09:00:00";

constexpr Voucher kVouchers[] = {
    {4131, 131, "Moreno, Esteban", "8000", "8000", 1},
    {4132, 132, "Núñez, Valeria", "5000", "5000", 3},
    {4133, 1, "Consumidor Final", "1500", "1500", 1},
    {4134, 2, "Distribuidora del Plata S.A.", "3000", "0", 2},
};

// What the client's earlier live vouchers left in its account, as the
// vouchers' previous balance says it.
std::string previousBalance(db::Connection& connection, const Voucher& v) {
  const db::SqlCell sum = connection.queryValue(
      "SELECT COALESCE(SUM(K.Importe), 0) FROM CLIENTES_CTACTE K, CBTES C WHERE K.Id_Trans = C.Id_Trans AND "
      "K.Id_Cliente = ? AND C.Id_Estado_Cbte NOT IN (0,3) AND (C.Fecha < ? OR (C.Fecha = ? AND C.Id_Trans < ?))",
      {SqlValue::integer(v.client), SqlValue::text(kDate), SqlValue::text(kDate), SqlValue::integer(v.id)});
  return sum ? *sum : std::string("0");
}

void addVouchers(db::Connection& connection) {
  for (const Voucher& v : kVouchers) {
    const std::string previous = previousBalance(connection, v);
    const std::string number = "FA A 0001-0000" + std::to_string(v.id);
    connection.execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) "
                       "VALUES (?, ?, ?, -1)",
                       {SqlValue::integer(v.id), SqlValue::text(number), SqlValue::text(kDate)});
    connection.execute(
        "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
        "Destinatario, Id_Vendedor, Id_Cobrador, Id_Cond_Pago, Fecha, Fecha_Venc, Periodo_Iva, Periodo, Id_Moneda, "
        "Cotizacion, Id_Usuario, Imp_Gravado, Imp_Iva, Imp_Total, Saldo, Saldo_Anterior, Id_Estado_Cbte, Id_Asiento, "
        "Id_Unid_Negocio) VALUES (?, 1, 'FA', 0, ?, ?, ?, '1', '1', 2, ?, '2026-12-03 00:00:00', '2026-11-01', "
        "'2026-11-01', 'PES', 1, -1, ?, 0, ?, ?, ?, ?, 0, '01')",
        {SqlValue::integer(v.id), SqlValue::integer(v.id), SqlValue::integer(v.client), SqlValue::text(v.name),
         SqlValue::text(kDate), SqlValue::decimal(v.total), SqlValue::decimal(v.total), SqlValue::decimal(v.balance),
         SqlValue::decimal(previous), SqlValue::integer(v.state)});
  }
}

}  // namespace

void loadClientTagPickerDemoData(db::Connection& connection) {
  completeClients(connection);
  addClients(connection);
  giveCards(connection);
  addVouchers(connection);
}

}  // namespace kantova::clients
