#include "platform/host/WorkingContext.h"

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
};

constexpr const char* kBranchColumns =
    "SELECT Id_Sucursal, COALESCE(Flag_Imp_Fiscal, 0), COALESCE(Id_Unid_Negocio, '') FROM Empresas_Suc ";

std::optional<Branch> branchOf(const std::vector<std::string>& row) {
  auto id = wholeNumber(row[0]);
  if (!id)
    return std::nullopt;
  return Branch{*id, wholeNumber(row[1]).value_or(0), row[2]};
}

// The branch with that number; nullopt in `found` when there is none.
bool readBranch(Long id, std::optional<Branch>& found, std::string& error) {
  auto read = rows(std::string(kBranchColumns) + "WHERE Id_Sucursal = ?", {data::BoundValue(id)}, 3, error);
  if (!read)
    return false;
  found = read->empty() ? std::nullopt : branchOf(read->front());
  return true;
}

bool settleCompany(const std::string& given, Long& company, std::string& error) {
  std::string from;
  const std::string name = named(given, "Empresa", from);
  if (!name.empty()) {
    auto number = wholeNumber(name);
    if (!number) {
      error = from + " necesita el número de una empresa, no \"" + name + "\"";
      return false;
    }
    auto found = rows("SELECT ID_EMPRESA FROM EMPRESAS WHERE ID_EMPRESA = ?", {data::BoundValue(*number)}, 1, error);
    if (!found)
      return false;
    if (found->empty()) {
      error = "No existe la empresa " + std::to_string(*number) + " (" + from + ").";
      return false;
    }
    company = *number;
    return true;
  }
  auto all = rows("SELECT ID_EMPRESA FROM EMPRESAS ORDER BY ID_EMPRESA", {}, 1, error);
  if (!all)
    return false;
  if (all->size() > 1) {
    error = "La instalación tiene " + std::to_string(all->size()) +
            " empresas: indique con cuál se trabaja con --empresa o con [KANTOVA] Empresa en el archivo de "
            "configuración.";
    return false;
  }
  company = all->empty() ? 0 : wholeNumber(all->front()[0]).value_or(0);
  return true;
}

// The branch this workstation worked in last, when the installation
// remembers it and it still exists.
bool rememberedBranch(std::optional<Branch>& branch, std::string& error) {
  auto remember = rows("SELECT COALESCE(ValorInteger, 0) FROM XPARAMETROS WHERE UPPER(IdParametro) = 'RECORDAR_SUC'",
                       {}, 1, error);
  if (!remember)
    return false;
  if (remember->empty() || wholeNumber(remember->front()[0]).value_or(0) == 0)
    return true;
  const Long last = wholeNumber(classlib::AppIni().Fetch("Seteos_Pc", "Sucursal_Ult", "0")).value_or(0);
  if (last == 0)
    return true;
  return readBranch(last, branch, error);
}

bool settleBranch(const std::string& given, std::optional<Branch>& branch, std::string& error) {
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
    if (!readBranch(*number, branch, error))
      return false;
    if (!branch) {
      error = "No existe la sucursal " + std::to_string(*number) + " (" + from + ").";
      return false;
    }
    return true;
  }
  // A user limited to a branch would be offered that one alone.
  if (own != 0) {
    if (!readBranch(own, branch, error))
      return false;
    if (!branch) {
      error = "No existe la sucursal " + std::to_string(own) + " del usuario " +
              std::to_string(data::Security.userId()) + ".";
      return false;
    }
    return true;
  }
  if (!rememberedBranch(branch, error))
    return false;
  if (branch)
    return true;
  auto all = rows(std::string(kBranchColumns) + "ORDER BY Id_Sucursal", {}, 3, error);
  if (!all)
    return false;
  if (all->size() == 1) {
    branch = branchOf(all->front());
    return true;
  }
  auto first = rows(std::string(kBranchColumns) + "WHERE Id_Sucursal > 0 AND Activo = 1 ORDER BY Id_Sucursal", {}, 3,
                    error);
  if (!first)
    return false;
  if (!first->empty())
    branch = branchOf(first->front());
  return true;
}

}  // namespace

bool settleWorkingContext(const ContextChoice& choice, std::string& error) {
  Long company = 0;
  if (!settleCompany(choice.company, company, error))
    return false;
  std::optional<Branch> branch;
  if (!settleBranch(choice.branch, branch, error))
    return false;
  std::string inclusions;
  if (branch && !branch->unit.empty()) {
    auto unit = rows("SELECT COALESCE(Id_Unid_Negocio_Inc, '') FROM EMPRESAS_UNID_NEGOCIOS WHERE Id_Unid_Negocio = ?",
                     {data::BoundValue(branch->unit)}, 1, error);
    if (!unit)
      return false;
    if (!unit->empty())
      inclusions = unit->front()[0];
  }
  data::GLO.ID_EMPRESA = company;
  data::GLO.Id_Sucursal = runtime::toShort(branch ? branch->id : 0);
  data::GLO.Flag_Imp_Fiscal = static_cast<runtime::Byte>(branch ? branch->fiscalPrinter : 0);
  data::GLO.Id_Unid_Negocio = branch ? branch->unit : std::string();
  data::GLO.ID_UNID_NEGOCIO_INC = inclusions;
  data::GLO.Id_Periodo_Caja = 0;
  return true;
}

}  // namespace kantova::host
