#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// "Contratos_Horarios_Asignar" (export CONTRATOS_HORARIOS_ASIGNAR@Fl): the
/// form of one service programme of a contract (the product serviced, the
/// kind of programme, how many services of what length, a note) with its
/// schedule rows, which are entered in their own form and kept in memory
/// until the programme is saved. The request is in GlobalRequest; for
/// change, delete and view the CONTRATOS_PROD_PROGRAMAS buffer names the
/// programme.
///
/// The programme and its rows are written in one transaction opened at
/// completion: a new programme's number (over the whole table) and its item
/// (per contract and product, the product bound) are read inside it, and the
/// rows are stored numbered 1 to n in list order. A deletion removes the
/// rows, then the programme, in one transaction; a cancel touches nothing.
void Contratos_Horarios_Asignar(runtime::Long contract);

const runtime::WindowDescription& programmeWindow();

}  // namespace kantova::contracts
