#include "platform/host/WorkingContext.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/settings/SettingsFile.h"
#include "platform/runtime/values/Text.h"

namespace kantova::host {

namespace {

using runtime::Long;

// A whole number written as text, blanks around it allowed.
std::optional<Long> wholeNumber(std::string_view text) {
  text = runtime::trim(text);
  Long number = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || failed != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return number;
}

// The value the command line gives, else the settings file's key of section
// "KANTOVA"; `from` says which, for the messages.
std::string named(const std::string& given, const char* key, std::string& from) {
  if (!given.empty()) {
    from = "la opción --" + std::string(key[0] == 'E' ? "empresa" : "sucursal");
    return given;
  }
  const char* file = std::getenv("KANTOVA_DB_SETTINGS");
  if (file == nullptr || *file == '\0')
    return {};
  runtime::SettingsFile ini{std::filesystem::path(file)};
  auto value = ini.tryFetch("KANTOVA", key);
  if (!value)
    return {};
  from = "el archivo de configuración " + std::string(file) + " ([KANTOVA] " + key + ")";
  return std::string(runtime::trim(*value));
}

// The rows of a statement, each as its columns' texts; nullopt when it
// fails, the engine's text then traced and `error` set.
std::optional<std::vector<std::vector<std::string>>> rows(std::string_view statement, const data::BoundValues& values,
                                                          int columns, std::string& error) {
  data::SQLODBCClass& sql = data::SQL;
  if (sql.EXEC(statement, values) != 0) {
    error = data::traceEngineFailure("No se pudo leer la empresa y la sucursal de trabajo.", sql.errorText());
    return std::nullopt;
  }
  std::vector<std::vector<std::string>> result;
  while (sql.NEXT() == 0) {
    std::vector<std::string> row;
    for (int c = 1; c <= columns; ++c)
      row.emplace_back(runtime::clip(sql.COL(c)));
    result.push_back(std::move(row));
  }
  return result;
}

struct Branch {
  Long id = 0;
  Long fiscalPrinter = 0;
  std::string unit;
  bool active = false;
  std::string inclusions;  ///< Those of the branch's business unit.
};

// What the start settles the context from, read in two statements: every
// company, and every branch with its business unit's inclusions and whether
// the installation remembers each workstation's last branch. An
// installation has a few of each, and the choices below look at them in
// memory instead of asking for one row after another.
struct Installation {
  std::vector<Long> companies;  ///< By number.
  std::vector<Branch> branches;  ///< By number.
  bool remembersBranch = false;

  bool hasCompany(Long id) const { return std::find(companies.begin(), companies.end(), id) != companies.end(); }
  std::optional<Branch> branch(Long id) const {
    for (const Branch& branch : branches)
      if (branch.id == id)
        return branch;
    return std::nullopt;
  }
};

// The parameter says whether a workstation starts in the branch it worked
// in last; without the parameter it does not. A branch row without a number
// is left out, as no choice could take it.
constexpr const char* kBranchRows =
    "SELECT S.Id_Sucursal, COALESCE(S.Flag_Imp_Fiscal, 0), COALESCE(S.Id_Unid_Negocio, ''), COALESCE(S.Activo, 0), "
    "COALESCE(U.Id_Unid_Negocio_Inc, ''), "
    "COALESCE((SELECT TOP 1 COALESCE(ValorInteger, 0) FROM XPARAMETROS WHERE UPPER(IdParametro) = 'RECORDAR_SUC'), 0) "
    "FROM Empresas_Suc S LEFT JOIN EMPRESAS_UNID_NEGOCIOS U ON U.Id_Unid_Negocio = S.Id_Unid_Negocio "
    "ORDER BY S.Id_Sucursal";

std::optional<Installation> readInstallation(std::string& error) {
  Installation installation;
  auto companies = rows("SELECT ID_EMPRESA FROM EMPRESAS ORDER BY ID_EMPRESA", {}, 1, error);
  if (!companies)
    return std::nullopt;
  for (const auto& row : *companies)
    installation.companies.push_back(wholeNumber(row[0]).value_or(0));
  auto branches = rows(kBranchRows, {}, 6, error);
  if (!branches)
    return std::nullopt;
  for (const auto& row : *branches) {
    installation.remembersBranch = wholeNumber(row[5]).value_or(0) != 0;
    if (auto id = wholeNumber(row[0]))
      installation.branches.push_back(
          {*id, wholeNumber(row[1]).value_or(0), row[2], wholeNumber(row[3]).value_or(0) == 1, row[4]});
  }
  return installation;
}

bool settleCompany(const Installation& installation, const std::string& given, Long& company, std::string& error) {
  std::string from;
  const std::string name = named(given, "Empresa", from);
  if (!name.empty()) {
    auto number = wholeNumber(name);
    if (!number) {
      error = from + " necesita el número de una empresa, no \"" + name + "\"";
      return false;
    }
    if (!installation.hasCompany(*number)) {
      error = "No existe la empresa " + std::to_string(*number) + " (" + from + ").";
      return false;
    }
    company = *number;
    return true;
  }
  if (installation.companies.size() > 1) {
    error = "La instalación tiene " + std::to_string(installation.companies.size()) +
            " empresas: indique con cuál se trabaja con --empresa o con [KANTOVA] Empresa en el archivo de "
            "configuración.";
    return false;
  }
  company = installation.companies.empty() ? 0 : installation.companies.front();
  return true;
}

// The branch this workstation worked in last, when the installation
// remembers it and it still exists.
std::optional<Branch> rememberedBranch(const Installation& installation) {
  if (!installation.remembersBranch)
    return std::nullopt;
  const Long last = wholeNumber(classlib::AppIni().Fetch("Seteos_Pc", "Sucursal_Ult", "0")).value_or(0);
  if (last == 0)
    return std::nullopt;
  return installation.branch(last);
}

bool settleBranch(const Installation& installation, const std::string& given, std::optional<Branch>& branch,
                  std::string& error) {
  const Long own = data::Security.branch();
  std::string from;
  const std::string name = named(given, "Sucursal", from);
  if (!name.empty()) {
    auto number = wholeNumber(name);
    if (!number) {
      error = from + " necesita el número de una sucursal, no \"" + name + "\"";
      return false;
    }
    if (own != 0 && *number != own) {
      error = "El usuario " + std::to_string(data::Security.userId()) + " trabaja solo en la sucursal " +
              std::to_string(own) + ", no en la " + std::to_string(*number) + " (" + from + ").";
      return false;
    }
    branch = installation.branch(*number);
    if (!branch) {
      error = "No existe la sucursal " + std::to_string(*number) + " (" + from + ").";
      return false;
    }
    return true;
  }
  // A user limited to a branch would be offered that one alone.
  if (own != 0) {
    branch = installation.branch(own);
    if (!branch) {
      error = "No existe la sucursal " + std::to_string(own) + " del usuario " +
              std::to_string(data::Security.userId()) + ".";
      return false;
    }
    return true;
  }
  branch = rememberedBranch(installation);
  if (branch)
    return true;
  if (installation.branches.size() == 1) {
    branch = installation.branches.front();
    return true;
  }
  for (const Branch& candidate : installation.branches) {
    if (candidate.id > 0 && candidate.active) {
      branch = candidate;
      break;
    }
  }
  return true;
}

}  // namespace

bool settleWorkingContext(const ContextChoice& choice, std::string& error) {
  const std::optional<Installation> installation = readInstallation(error);
  if (!installation)
    return false;
  Long company = 0;
  if (!settleCompany(*installation, choice.company, company, error))
    return false;
  std::optional<Branch> branch;
  if (!settleBranch(*installation, choice.branch, branch, error))
    return false;
  const std::string inclusions = branch && !branch->unit.empty() ? branch->inclusions : std::string();
  data::GLO.ID_EMPRESA = company;
  data::GLO.Id_Sucursal = runtime::toShort(branch ? branch->id : 0);
  data::GLO.Flag_Imp_Fiscal = static_cast<runtime::Byte>(branch ? branch->fiscalPrinter : 0);
  data::GLO.Id_Unid_Negocio = branch ? branch->unit : std::string();
  data::GLO.ID_UNID_NEGOCIO_INC = inclusions;
  data::GLO.Id_Periodo_Caja = 0;
  return true;
}

}  // namespace kantova::host
