#include "platform/data/lib/DataLibExports.h"

#include <string>

#include "platform/data/lib/ClientServices.h"
#include "platform/data/lib/DeviceReaders.h"
#include "platform/data/lib/ExtraFields.h"
#include "platform/data/lib/FileServices.h"
#include "platform/data/lib/KeyWindow.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/TypeRights.h"
#include "platform/data/lib/Validators.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

namespace {

using runtime::ExportArgs;

// An argument the caller left out reads as the empty text, or as 0.
std::string text(const ExportArgs& args, std::size_t index) { return index < args.size() ? args[index] : std::string(); }
runtime::Long number(const ExportArgs& args, std::size_t index) {
  return static_cast<runtime::Long>(runtime::Value(text(args, index)).toInt64());
}
runtime::Byte byte(const ExportArgs& args, std::size_t index) { return static_cast<runtime::Byte>(number(args, index)); }
std::string answer(runtime::Long value) { return std::to_string(value); }

std::string formulaEdad(const ExportArgs& a) { return FORMULA_EDAD(text(a, 0), text(a, 1)); }
std::string formulaCantPer(const ExportArgs& a) { return answer(FORMULA_CANT_PER(text(a, 0))); }
std::string formulasBindear(const ExportArgs&) { FORMULAS_BINDEAR(); return {}; }
std::string formulasDesbindear(const ExportArgs&) { FORMULAS_DESBINDEAR(); return {}; }
std::string cuitValidar(const ExportArgs& a) { return CUIT_VALIDAR(text(a, 0)); }
std::string emailsValidar(const ExportArgs& a) { return answer(EMAILS_VALIDAR(text(a, 0), number(a, 1))); }
std::string cp(const ExportArgs& a) { return CP(number(a, 0), number(a, 1), text(a, 2)); }
std::string xcamposCargar(const ExportArgs& a) {
  return answer(XCAMPOS_CARGAR(byte(a, 0), text(a, 1), number(a, 2), text(a, 3)));
}
std::string xcamposValidar(const ExportArgs& a) { return answer(XCAMPOS_VALIDAR(byte(a, 0))); }
std::string xcamposGuardar(const ExportArgs& a) { return answer(XCAMPOS_GUARDAR(byte(a, 0), text(a, 1), number(a, 2))); }
std::string xcamposDatos(const ExportArgs& a) { return answer(XCAMPOS_DATOS(byte(a, 0), text(a, 1), number(a, 2))); }
std::string clientesTipos(const ExportArgs& a) { return answer(CLIENTES_TIPOS_VERIFICAR_USU(text(a, 0), text(a, 1))); }
std::string contratosTipos(const ExportArgs& a) { return answer(CONTRATOS_TIPOS_VERIFICAR_USU(number(a, 0))); }
std::string credencialLeer(const ExportArgs& a) { return CREDENCIAL_LEER(byte(a, 0)); }
std::string mifareBuscar(const ExportArgs&) { return CRENDECIAL_MIFARE_BUSCAR(); }
std::string clave(const ExportArgs& a) { return answer(CLAVE(text(a, 0), text(a, 1))); }
std::string verifListaNegra(const ExportArgs& a) { CLIENTE_VERIFLISTANEGRA(number(a, 0)); return {}; }
std::string portal(const ExportArgs& a) { CLIENTE_PORTAL(text(a, 0)); return {}; }
std::string createDirectory(const ExportArgs& a) { return answer(CREATEDIRECTORY(text(a, 0))); }

}  // namespace

void registerDataLibExports(runtime::ExportTable& table) {
  table.add("FORMULA:EDAD@Fsbsb", formulaEdad);
  table.add("FORMULA:CANT_PER@Fsb", formulaCantPer);
  table.add("FORMULAS:BINDEAR@F", formulasBindear);
  table.add("FORMULAS:DESBINDEAR@F", formulasDesbindear);
  table.add("CUIT:VALIDAR@Fsb", cuitValidar);
  table.add("EMAILS:VALIDAR@Fsbl", emailsValidar);
  table.add("CP@Fllsb", cp);
  table.add("XCAMPOS:CARGAR@FUcsblsb", xcamposCargar);
  table.add("XCAMPOS:VALIDAR@FUc", xcamposValidar);
  table.add("XCAMPOS:GUARDAR@FUcsbl", xcamposGuardar);
  table.add("XCAMPOS:DATOS@FUcsbl", xcamposDatos);
  table.add("CLIENTES_TIPOS:VERIFICAR_USU@Fsbsb", clientesTipos);
  table.add("CONTRATOS_TIPOS:VERIFICAR_USU@Fl", contratosTipos);
  table.add("CREDENCIAL:LEER@FUc", credencialLeer);
  table.add("CRENDECIAL:MIFARE:BUSCAR@F", mifareBuscar);
  table.add("CREATEDIRECTORY@Fsb", createDirectory);
  table.add("CLAVE@Fsbsb", clave);
  table.add("CLIENTE:VERIFLISTANEGRA@Fl", verifListaNegra);
  table.add("CLIENTE:PORTAL@Fsb", portal);
}

}  // namespace kantova::data
