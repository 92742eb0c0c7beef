/*
 * Fills two in-memory queues from the database, one with a contract's service programmes and one
 * with the schedule rows of a single programme, and deletes a programme from its tables. Loading a
 * contract also loads the rows of its first programme; for another one, the number from
 * programmeAt is handed to loadRows. The reads and the deletes go through the one shared
 * data::SQL, so a result must be read to its end before the next statement starts. Deleting leaves
 * the queues as they were, so the lists need a new load afterwards.
 */
#include "contracts/form/ContractProgrammes.h"

#include "contracts/form/ContractSlots.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

using runtime::QueueFieldKind;

runtime::Value text(int column) { return runtime::Value(std::string(runtime::clip(data::SQL.COL(column)))); }
// The inner Value holds the column as it was read and the outer one the whole number made from it,
// so the queue's number fields are given numbers.
runtime::Value number(int column) { return runtime::Value(runtime::Value(data::SQL.COL(column)).toLong()); }

// These serve as field names of the schedule queue, so they must match the constructor's spelling,
// and their order must match the day columns of the query in loadRows.
constexpr const char* kDays[] = {"Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"};

}  // namespace

ContractProgrammes::ContractProgrammes()
    : programmes_({{"Id_Contrato", QueueFieldKind::Number},
                   {"Id_Producto", QueueFieldKind::Text, 15},
                   {"Item", QueueFieldKind::Number},
                   {"Descripcion", QueueFieldKind::Text, 150},
                   {"Tipo", QueueFieldKind::Text, 1},
                   {"Cant_Servicios", QueueFieldKind::Number},
                   {"Duracion", QueueFieldKind::Number},
                   {"Nota", QueueFieldKind::Text, 255},
                   {"Id_Cpp", QueueFieldKind::Number}}),
      rows_({{"Item", QueueFieldKind::Number},
             {"Id_Vendedor", QueueFieldKind::Text, 11},
             {"Vendedor", QueueFieldKind::Text, 100},
             {"Lunes", QueueFieldKind::Number},
             {"Martes", QueueFieldKind::Number},
             {"Miercoles", QueueFieldKind::Number},
             {"Jueves", QueueFieldKind::Number},
             {"Viernes", QueueFieldKind::Number},
             {"Sabado", QueueFieldKind::Number},
             {"Domingo", QueueFieldKind::Number},
             {"Desde", QueueFieldKind::Text, 5},
             {"Hasta", QueueFieldKind::Text, 5},
             {"Id_Mes_Tramo", QueueFieldKind::Number},
             {"Tramo", QueueFieldKind::Text, 50},
             {"Nota", QueueFieldKind::Text, 255}}) {}

void ContractProgrammes::bind(runtime::Window& window) {
  runtime::bindRows(window, "?ProgramasList", programmes_);
  runtime::bindRows(window, "?ProgramasHorList", rows_);
}

// Both queues are emptied before the query, so a failed read can't leave another contract's rows
// on show.
bool ContractProgrammes::load(runtime::Long contract) {
  programmes_.free();
  rows_.free();
  // The left join keeps a programme whose product has no record. The sort decides which programme
  // is row 1, the one whose schedule is loaded first.
  if (data::SQL.EXEC("SELECT P.Id_Contrato, P.Id_Producto, P.Item, PRO.Descripcion_Detallada, P.Tipo, "
                     "P.Cant_Servicios, P.Duracion, CAST(P.Nota AS VARCHAR(255)), P.Id_Cpp "
                     "FROM CONTRATOS_PROD_PROGRAMAS P LEFT JOIN PRODUCTOS PRO ON PRO.Id_Producto = P.Id_Producto "
                     "WHERE P.Id_Contrato = ? ORDER BY P.Id_Producto, P.Item",
                     {data::BoundValue(contract)}) != 0) {
    data::showEngineFailure("Error al leer los programas del contrato.", data::SQL.errorText());
    return false;
  }
  while (data::SQL.NEXT() == 0) {
    programmes_.clearBuffer();
    programmes_.assign("Id_Contrato", number(1));
    programmes_.assign("Id_Producto", text(2));
    programmes_.assign("Item", number(3));
    programmes_.assign("Descripcion", text(4));
    programmes_.assign("Tipo", text(5));
    programmes_.assign("Cant_Servicios", number(6));
    programmes_.assign("Duracion", number(7));
    programmes_.assign("Nota", text(8));
    programmes_.assign("Id_Cpp", number(9));
    programmes_.add();
  }
  // This waits until the loop has finished, because loadRows runs its own query on the same
  // data::SQL. A contract without programmes succeeds with both queues empty.
  return count() == 0 || loadRows(programmeAt(1));
}

// Zero is what programmeAt gives for a row that doesn't exist, so passing its result straight in
// just empties the schedule and succeeds.
bool ContractProgrammes::loadRows(runtime::Long programme) {
  rows_.free();
  if (programme == 0)
    return true;
  if (data::SQL.EXEC("SELECT H.Item, H.Id_Vendedor, V.Descripcion, H.Lunes, H.Martes, H.Miercoles, H.Jueves, "
                     "H.Viernes, H.Sabado, H.Domingo, H.Desde, H.Hasta, H.Id_Mes_Tramo, T.Descripcion, "
                     "CAST(H.Nota AS VARCHAR(255)) FROM CONTRATOS_PROD_PROGRAMAS_HOR H "
                     "LEFT JOIN VENDEDORES V ON V.Id_Vendedor = H.Id_Vendedor "
                     "LEFT JOIN TAB_MES_TRAMOS T ON T.Id_Mes_Tramo = H.Id_Mes_Tramo "
                     "WHERE H.Id_Cpp = ? ORDER BY H.Item",
                     {data::BoundValue(programme)}) != 0) {
    data::showEngineFailure("Error al leer los horarios del programa.", data::SQL.errorText());
    return false;
  }
  while (data::SQL.NEXT() == 0) {
    rows_.clearBuffer();
    rows_.assign("Item", number(1));
    rows_.assign("Id_Vendedor", text(2));
    rows_.assign("Vendedor", text(3));
    // Monday is day 0 and comes from column 4, Sunday is day 6 and comes from column 10; the start
    // hour follows in column 11.
    for (int day = 0; day < 7; ++day)
      rows_.assign(kDays[day], number(4 + day));
    rows_.assign("Desde", runtime::Value(ContractSlots::hoursOf(data::SQL.COL(11))));
    rows_.assign("Hasta", runtime::Value(ContractSlots::hoursOf(data::SQL.COL(12))));
    rows_.assign("Id_Mes_Tramo", number(13));
    rows_.assign("Tramo", text(14));
    rows_.assign("Nota", text(15));
    rows_.add();
  }
  return true;
}

int ContractProgrammes::count() const { return static_cast<int>(programmes_.records()); }

// With three programmes listed, rows 1 to 3 give their Id_Cpp, while 0 and 4 give 0.
runtime::Long ContractProgrammes::programmeAt(int row) {
  if (row < 1 || row > count())
    return 0;
  // The index is used without a test because the constructor declares this field; renaming it
  // there means renaming it here.
  const auto field = programmes_.fieldIndex("Id_Cpp");
  return static_cast<runtime::Long>(programmes_.cell(static_cast<std::size_t>(row), *field).toLong());
}

std::string ContractProgrammes::remove(runtime::Long programme) {
  if (data::TRANS_ABRIR() != 0)
    return data::GLO.TRANSERROR.get();  // already in the system's words
  // The schedule rows go first because they refer to the programme through Id_Cpp.
  for (const char* statement :
       {"DELETE FROM Contratos_Prod_Programas_Hor WHERE Id_Cpp = ?", "DELETE FROM Contratos_Prod_Programas WHERE Id_Cpp = ?"})
    if (data::SQL.EXEC(statement, {data::BoundValue(programme)}) != 0) {
      // The engine's error text is taken before the rollback, which may run statements of its own
      // and replace it.
      const std::string failed = data::traceEngineFailure("No se pudo borrar el programa.", data::SQL.errorText());
      data::TRANS_CERRAR(1);
      return failed;
    }
  // The deletes count only once this commit succeeds, so its failure is reported like that of a
  // statement.
  if (data::TRANS_CERRAR(0) != 0)
    return data::GLO.TRANSERROR.get();
  return {};
}

}  // namespace kantova::contracts
