#pragma once

#include <string>

namespace kantova::host {

/// What names the working context at start: the company and the branch
/// given on the command line, or by the settings file that
/// KANTOVA_DB_SETTINGS names (section "KANTOVA", keys "Empresa" and
/// "Sucursal") when the command line gives none. Empty: not named.
struct ContextChoice {
  std::string company;
  std::string branch;
};

/// Sets the working context of the data library as the suite sets it when a
/// user starts work, after the log-in: the company (`GLO:ID_EMPRESA`), the
/// working branch (`GLO:Id_Sucursal`, `GLO:Flag_Imp_Fiscal`) and the branch's
/// business unit (`GLO:Id_Unid_Negocio`, `GLO:ID_UNID_NEGOCIO_INC`), with no
/// cash period open (`GLO:Id_Periodo_Caja` 0).
///
/// The company is the one named, else the only company of the installation;
/// an installation without companies works with none (0). The branch is the
/// one named, else the user's own branch when the user is limited to one,
/// else the branch remembered for this workstation (parameter
/// "Recordar_Suc" and "Sucursal_Ult" of section "Seteos_Pc" of the settings
/// file), else the only branch, else the first active branch by number
/// (there is nobody to ask at start; the branch picker switches it later).
///
/// False, with `error` saying why and the context left as it was, when a
/// named company or branch does not exist or is not a number, when several
/// companies exist and none is named, when a user limited to a branch names
/// another, or when the tables cannot be read.
bool settleWorkingContext(const ContextChoice& choice, std::string& error);

}  // namespace kantova::host
