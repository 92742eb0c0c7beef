#pragma once

namespace kantova::company {

/// "SUC:ELEGIR:GLOBAL" (export SUC:ELEGIR:GLOBAL@F), a procedure without a
/// window that the host runs when a user starts working: it settles the
/// working branch (GLO:Id_Sucursal and GLO:Flag_Imp_Fiscal) from the branch
/// remembered for this workstation (while the parameter "Recordar_Suc" is
/// set), else the only branch of the company, else the user's choice in the
/// branch picker, asked again until a branch is chosen. A user limited to a
/// branch (the security object's) works in his own, with its business unit,
/// whatever the workstation remembers. It then posts event 522 to thread 1,
/// also when nothing could be chosen.
void SUC_ELEGIR_GLOBAL();

}  // namespace kantova::company
