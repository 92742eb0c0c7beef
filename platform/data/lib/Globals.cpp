#include "platform/data/lib/Globals.h"

#include <functional>
#include <utility>

#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

// Constant-initialised, so that code running before main() (another file's
// static objects) already finds every global in place.
constinit Globals GLO;

namespace {

// One global as the scenario runner and the evaluator see it: its upper-cased
// name, a reader and a writer working in runtime values.
struct NamedGlobal {
  std::string name;
  std::function<runtime::Value(const Globals&)> get;
  std::function<void(Globals&, const runtime::Value&)> set;
};

runtime::Value numberValue(long long number) { return runtime::Value(number); }

template <class Global>
NamedGlobal byteGlobal(std::string name, Global Globals::*member) {
  return {std::move(name), [member](const Globals& g) { return numberValue((g.*member).get()); },
          [member](Globals& g, const runtime::Value& v) { (g.*member).set(runtime::toByte(v.toInt64())); }};
}

template <class Global>
NamedGlobal signedByteGlobal(std::string name, Global Globals::*member) {
  return {std::move(name), [member](const Globals& g) { return numberValue((g.*member).get()); },
          [member](Globals& g, const runtime::Value& v) {
            (g.*member).set(static_cast<std::int8_t>(runtime::toByte(v.toInt64())));
          }};
}

template <class Global>
NamedGlobal shortGlobal(std::string name, Global Globals::*member) {
  return {std::move(name), [member](const Globals& g) { return numberValue((g.*member).get()); },
          [member](Globals& g, const runtime::Value& v) { (g.*member).set(runtime::toShort(v.toInt64())); }};
}

template <class Global>
NamedGlobal longGlobal(std::string name, Global Globals::*member) {
  return {std::move(name), [member](const Globals& g) { return numberValue((g.*member).get()); },
          [member](Globals& g, const runtime::Value& v) { (g.*member).set(runtime::toLong(v.toInt64())); }};
}

template <class Global>
NamedGlobal textGlobal(std::string name, Global Globals::*member) {
  return {std::move(name), [member](const Globals& g) { return runtime::Value((g.*member).get()); },
          [member](Globals& g, const runtime::Value& v) { (g.*member).set(v.toText()); }};
}

template <class Global>
NamedGlobal decimalGlobal(std::string name, Global Globals::*member) {
  return {std::move(name), [member](const Globals& g) { return runtime::Value((g.*member).get()); },
          [member](Globals& g, const runtime::Value& v) { (g.*member).set(v.toDecimal()); }};
}

// The registry is built on first use and only read after.
const std::vector<NamedGlobal>& registry() {
  static const std::vector<NamedGlobal> globals = [] {
    using G = Globals;
    std::vector<NamedGlobal> list;
    list.push_back({"GLOBALREQUEST", [](const Globals&) { return numberValue(GlobalRequest.get()); },
                    [](Globals&, const runtime::Value& v) { GlobalRequest = runtime::toByte(v.toInt64()); }});
    list.push_back({"GLOBALRESPONSE", [](const Globals&) { return numberValue(GlobalResponse.get()); },
                    [](Globals&, const runtime::Value& v) { GlobalResponse = runtime::toByte(v.toInt64()); }});
    list.push_back({"VCRREQUEST", [](const Globals&) { return numberValue(VCRRequest.get()); },
                    [](Globals&, const runtime::Value& v) { VCRRequest = runtime::toLong(v.toInt64()); }});
    list.push_back(longGlobal("GLO:ID_EMPRESA", &G::ID_EMPRESA));
    list.push_back(shortGlobal("GLO:ID_SUCURSAL", &G::Id_Sucursal));
    list.push_back(textGlobal("GLO:ID_UNID_NEGOCIO", &G::Id_Unid_Negocio));
    list.push_back(textGlobal("GLO:ID_UNID_NEGOCIO_INC", &G::ID_UNID_NEGOCIO_INC));
    list.push_back(longGlobal("GLO:ID_PERIODO_CAJA", &G::Id_Periodo_Caja));
    list.push_back(textGlobal("GLO:MOTORDB", &G::MotorDB));
    list.push_back(textGlobal("GLO:FILTRO", &G::FILTRO));
    list.push_back(textGlobal("GLO:FILTRO2", &G::FILTRO2));
    list.push_back(textGlobal("GLO:QUERY", &G::QUERY));
    list.push_back(textGlobal("GLO:ORDEN", &G::ORDEN));
    list.push_back(textGlobal("GLO:EMAIL", &G::EMAIL));
    list.push_back(longGlobal("GLO:FECHA_DESDE", &G::FECHA_DESDE));
    list.push_back(longGlobal("GLO:FECHA_HASTA", &G::FECHA_HASTA));
    list.push_back(longGlobal("GLO:BROWSEALTOFILA", &G::BROWSEALTOFILA));
    list.push_back(longGlobal("GLO:VENTANAS_AB_ACTUAL", &G::VENTANAS_AB_ACTUAL));
    list.push_back(longGlobal("GLO:VENTANAS_AB_THREAD", &G::VENTANAS_AB_THREAD));
    list.push_back(longGlobal("GLO:NAVEGACION_THREAD", &G::NAVEGACION_THREAD));
    list.push_back(textGlobal("GLO:SISTEMA", &G::SISTEMA));
    list.push_back(byteGlobal("GLO:ID_IDIOMA", &G::ID_IDIOMA));
    list.push_back(textGlobal("GLO:TRANSERROR", &G::TRANSERROR));
    list.push_back(byteGlobal("GLO:TRANSERRORCODE", &G::TRANSERRORCODE));
    list.push_back(longGlobal("GLO:ID_CLIENTE", &G::ID_CLIENTE));
    list.push_back(longGlobal("GLO:ID_CONTRATO", &G::ID_CONTRATO));
    list.push_back(longGlobal("GLO:EVENTO", &G::EVENTO));
    list.push_back(longGlobal("GLO:ID_CTA_BANCO", &G::ID_CTA_BANCO));
    list.push_back(byteGlobal("GLO:FLAG_IMP_FISCAL", &G::Flag_Imp_Fiscal));
    list.push_back(textGlobal("GLO:ARCHIVOASCII", &G::ARCHIVOASCII));
    list.push_back(textGlobal("GLO:ENCABEZADO_RPT", &G::ENCABEZADO_RPT));
    list.push_back(textGlobal("GLO:LOGO_RPT", &G::LOGO_RPT));
    list.push_back(decimalGlobal("GLO:CANTIDAD", &G::CANTIDAD));
    list.push_back(byteGlobal("GLO:DBG_ACTIVARDBG", &G::Dbg_ActivarDbg));
    list.push_back(signedByteGlobal("GLO:DBG_CATEGORIA", &G::Dbg_Categoria));
    list.push_back(byteGlobal("GLO:DBG_WINDEBUG", &G::Dbg_WinDebug));
    list.push_back(byteGlobal("GLO:DBG_FECHA", &G::Dbg_Fecha));
    list.push_back(byteGlobal("GLO:DBG_HORA", &G::Dbg_Hora));
    list.push_back(byteGlobal("GLO:DBG_ERRORESRUNTIME", &G::Dbg_ErroresRuntime));
    list.push_back(byteGlobal("GLO:DBG_ERRORESMOTOR", &G::Dbg_ErroresMotor));
    list.push_back(byteGlobal("GLO:DBG_PANTALLA", &G::Dbg_Pantalla));
    list.push_back(signedByteGlobal("GLO:DBG_CATPANTALLA", &G::Dbg_CatPantalla));
    list.push_back(byteGlobal("GLO:DBG_CLIP", &G::Dbg_Clip));
    list.push_back(byteGlobal("GLO:DBG_ARCHIVO", &G::Dbg_Archivo));
    list.push_back(textGlobal("GLO:DBG_NOMBREARCHIVO", &G::Dbg_NombreArchivo));
    list.push_back(signedByteGlobal("GLO:DBG_CATARCHIVO", &G::Dbg_CatArchivo));
    list.push_back(textGlobal("GLO:ID_PRODUCTO", &G::ID_PRODUCTO));
    list.push_back(decimalGlobal("GLO:LISTA_PRECIO_ELEGIDA", &G::Lista_Precio_Elegida));
    list.push_back(decimalGlobal("GLO:BONIF_FACTURA", &G::BONIF_FACTURA));
    // The group's fields are named after the group, a dot and the field.
    auto meansField = [](std::string name, GlobalText Globals::MeansOfPayment::*field) {
      return NamedGlobal{std::move(name), [field](const Globals& g) { return runtime::Value((g.VALORES.*field).get()); },
                         [field](Globals& g, const runtime::Value& v) { (g.VALORES.*field).set(v.toText()); }};
    };
    list.push_back(meansField("GCOL:VALORES.ID_TARJETA", &G::MeansOfPayment::Id_Tarjeta));
    list.push_back(meansField("GCOL:VALORES.TAR_NRO", &G::MeansOfPayment::Tar_Nro));
    list.push_back(meansField("GCOL:VALORES.TAR_TITULAR", &G::MeansOfPayment::Tar_Titular));
    list.push_back(textGlobal("GLO:BASE_DB", &G::BASE_DB));
    list.push_back(textGlobal("GLO:OWNERNAME", &G::OwnerName));
    list.push_back(textGlobal("GLO:OWNERNAMEVELK", &G::OwnerNameVelk));
    list.push_back(longGlobal("GLO:NAVEGACION_ITEMS", &G::NAVEGACION_ITEMS));
    list.push_back(longGlobal("GLO:MAIN_TAM_ALTO", &G::MAIN_TAM_ALTO));
    list.push_back(longGlobal("GLO:MAIN_TAM_ANCHO", &G::MAIN_TAM_ANCHO));
    list.push_back(textGlobal("GLO:PROGRAMA", &G::PROGRAMA));
    return list;
  }();
  return globals;
}

const NamedGlobal* find(std::string_view name) {
  const std::string key = runtime::upper(runtime::clip(name));
  for (const NamedGlobal& global : registry()) {
    if (global.name == key) return &global;
  }
  return nullptr;
}

}  // namespace

bool Globals::isFirebird() const {
  return runtime::upper(runtime::clip(MotorDB.get())) == "FIREBIRD";
}

bool Globals::has(std::string_view name) const { return find(name) != nullptr; }

runtime::Value Globals::get(std::string_view name) const {
  const NamedGlobal* global = find(name);
  if (global == nullptr) return runtime::Value();
  return global->get(*this);
}

bool Globals::set(std::string_view name, const runtime::Value& value) {
  const NamedGlobal* global = find(name);
  if (global == nullptr) return false;
  global->set(*this, value);
  return true;
}

std::vector<std::string> Globals::names() const {
  std::vector<std::string> result;
  for (const NamedGlobal& global : registry()) result.push_back(global.name);
  return result;
}

}  // namespace kantova::data
