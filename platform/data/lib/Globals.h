#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/lib/GlobalDecimal.h"
#include "platform/data/lib/GlobalNumber.h"
#include "platform/data/lib/GlobalText.h"
#include "platform/data/lib/ThreadNumber.h"
#include "platform/data/lib/ThreadText.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

/// The data library's global variables (the GLO: globals), in one place.
///
/// Business code reaches them by typed member, named as the system names them
/// after the prefix (`GLO:MotorDB` is `GLO.MotorDB`, `Glo:Dbg_Archivo` is
/// `GLO.Dbg_Archivo`); the scenario runner and the expression evaluator reach
/// them by name through get() and set(), with the prefix and without regard to
/// case ("GLO:MOTORDB"). The request protocol's GlobalRequest, GlobalResponse
/// and VCRRequest (RequestProtocol.h) are reachable by name too.
///
/// The working context, the engine name, the query texts, the window threads
/// and the trace flags are process-wide: every thread sees one value, and each
/// read or write is whole (atomic numbers, locked texts). TRANSERROR and
/// TRANSERRORCODE belong to the transaction of the thread that runs it, so each
/// thread has its own. Dates are the runtime's day numbers (0 = no date).
class Globals {
public:
  using Byte = runtime::Byte;
  using Short = runtime::Short;
  using Long = runtime::Long;
  using SignedByte = std::int8_t;

  // Working context: the company, branch, business unit and cash period the
  // user works in.
  GlobalNumber<Long> ID_EMPRESA;
  GlobalNumber<Short> Id_Sucursal;
  GlobalText Id_Unid_Negocio{10};
  /// Further unit codes that filters by unit add after the working unit, each
  /// in single quotes and separated by commas.
  GlobalText ID_UNID_NEGOCIO_INC{500};
  /// The open cash period; 0 = none.
  GlobalNumber<Long> Id_Periodo_Caja;

  /// The database engine's name; clipped and upper-cased, "FIREBIRD" selects
  /// the Firebird statement forms and anything else the SQL Server forms.
  GlobalText MotorDB{20};

  // Query texts that windows build before sending them.
  GlobalText FILTRO{65536};
  GlobalText FILTRO2{65536};
  GlobalText QUERY{65536};
  GlobalText ORDEN{65536};
  /// The address list that MAILGLOBAL builds.
  GlobalText EMAIL{5000};

  /// The program-wide date range of the date-range dialog.
  GlobalNumber<Long> FECHA_DESDE;
  GlobalNumber<Long> FECHA_HASTA;

  /// The list row height read from the parameter "Browse_Alto_Fila".
  GlobalNumber<Long> BROWSEALTOFILA;
  /// The thread of the window that last gained focus.
  GlobalNumber<Long> VENTANAS_AB_ACTUAL;
  /// The threads of the open-windows window and of the navigation window
  /// (0 = not running); a window that gains focus posts them event 522.
  GlobalNumber<Long> VENTANAS_AB_THREAD;
  GlobalNumber<Long> NAVEGACION_THREAD;
  /// The system (application) the host runs, which the quick-access
  /// toolbar's favourites belong to; the host sets it as it starts.
  GlobalText SISTEMA{30};
  /// The language of the screens (0 = their own texts).
  GlobalNumber<Byte> ID_IDIOMA;

  /// The failure of the thread's running transaction: the caller flags it
  /// (any non-zero code) with its message, and TRANS_CERRAR then rolls back.
  /// The outermost TRANS_ABRIR clears both, and a failed commit sets them.
  ThreadText<1000, struct TransErrorTag> TRANSERROR;
  ThreadNumber<Byte, struct TransErrorCodeTag> TRANSERRORCODE;

  // Hand-over values between procedures.
  GlobalNumber<Long> ID_CLIENTE;
  GlobalNumber<Long> ID_CONTRATO;
  GlobalNumber<Long> EVENTO;
  /// A bank account number, as wide as the contract's account column (LONG).
  GlobalNumber<Long> ID_CTA_BANCO;
  GlobalNumber<Byte> Flag_Imp_Fiscal;
  /// The name of the text file that ARCHIVOASCII reads or writes.
  GlobalText ARCHIVOASCII{300};
  /// The report header text printed on every page.
  GlobalText ENCABEZADO_RPT{500};
  /// The picture file of the logo the reports print.
  GlobalText LOGO_RPT{255};
  /// A quantity handed between a quantity dialog and its caller.
  GlobalDecimal CANTIDAD{21, 5};

  // Debug trace switches (read by Dbg:Log on every call).
  /// Master switch: 0 = the trace does nothing.
  GlobalNumber<Byte> Dbg_ActivarDbg;
  /// Category filter of the whole trace: -1 lets every category pass.
  GlobalNumber<SignedByte> Dbg_Categoria{-1};
  GlobalNumber<Byte> Dbg_WinDebug;
  GlobalNumber<Byte> Dbg_Fecha;
  GlobalNumber<Byte> Dbg_Hora;
  /// After a message, add a line with the runtime's last error.
  GlobalNumber<Byte> Dbg_ErroresRuntime;
  /// After a message, add a line with the database engine's error.
  GlobalNumber<Byte> Dbg_ErroresMotor;
  GlobalNumber<Byte> Dbg_Pantalla;
  GlobalNumber<SignedByte> Dbg_CatPantalla{-1};
  GlobalNumber<Byte> Dbg_Clip;
  GlobalNumber<Byte> Dbg_Archivo;
  GlobalText Dbg_NombreArchivo{120};
  GlobalNumber<SignedByte> Dbg_CatArchivo{-1};

  // The contract price query's hand-over to the contract form: the product
  // chosen, the price list highlighted with it (0: none), and the invoice
  // bonus percentage the query applies to its prices.
  GlobalText ID_PRODUCTO{15};
  GlobalDecimal Lista_Precio_Elegida{13, 2};
  GlobalDecimal BONIF_FACTURA{7, 2};

  /// The automatic-debit means the means picker hands to the contract form
  /// (the group GCOL:VALORES): the card, its number and its holder, beside
  /// the account in ID_CTA_BANCO. An empty card means nothing was chosen.
  struct MeansOfPayment {
    GlobalText Id_Tarjeta{10};
    GlobalText Tar_Nro{50};
    GlobalText Tar_Titular{50};
  };
  MeansOfPayment VALORES;

  /// The name of the database the installation works on (101 characters),
  /// which the help menu's unblocking statement names.
  GlobalText BASE_DB{101};

  /// The licensed owner's names, which the external report writer prints
  /// (the report tree hands them over in its exchange file).
  GlobalText OwnerName{100};
  GlobalText OwnerNameVelk{100};

  /// The navigation windows: the thread of the running module window (0 =
  /// none), the host frame's height and width in window units, which the
  /// host sets as it starts, and the running program's command-line name,
  /// whose file name names the edition of the suite (the host sets it from
  /// its own name, or from the edition its "--edicion" option names).
  GlobalNumber<Long> NAVEGACION_ITEMS;
  GlobalNumber<Long> MAIN_TAM_ALTO;
  GlobalNumber<Long> MAIN_TAM_ANCHO;
  GlobalText PROGRAMA{255};

  /// True when MotorDB, clipped of trailing blanks and upper-cased, is
  /// "FIREBIRD" (a leading blank makes it another engine).
  bool isFirebird() const;

  /// Whether a global of that name exists ("GLO:MOTORDB", "GlobalRequest";
  /// case and trailing blanks do not matter).
  bool has(std::string_view name) const;
  /// The global's value: a number or a text. An unknown name gives the empty
  /// text; use has() to tell the two apart.
  runtime::Value get(std::string_view name) const;
  /// Assigns a value with the runtime's conversion (a number field takes the
  /// numeric prefix of a text and keeps the low-order bits; a text field is cut
  /// to its width). Returns false, changing nothing, for an unknown name.
  bool set(std::string_view name, const runtime::Value& value);
  /// Every name get() and set() know, upper-cased, in declaration order.
  std::vector<std::string> names() const;
};

/// The data library's globals.
extern Globals GLO;

}  // namespace kantova::data
