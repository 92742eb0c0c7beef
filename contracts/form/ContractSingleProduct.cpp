#include "contracts/form/ContractForm.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/form/ContractChecks.h"
#include "contracts/form/ContractItemPrice.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/products/ProdFamiliasSalasRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/RowLock.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Services.h"

// The tab "3) Producto" of a contract whose type gives contracts of a single
// product: the product from the price query, the room of its family, the
// timetable slots, the typed price and invoice note, the client's age, and
// the lock of a contract whose service keeps to its capacity.
namespace kantova::contracts::contract_form {

namespace Level = classlib::Level;
using dictionary::CONT;
using dictionary::CONTIP;

// Whether the contract's type gives contracts of a single product.
bool ContractForm::monoProduct() {
  CONTIP.Id_Tipo_Con = CONT.Id_Tipo_Con.get();
  return data::FileManager::of(dictionary::CONTRATOS_TIPOS).tryFetch(CONTIP.PORID) == data::ErrorCode::NoError &&
         CONTIP.Flag_MonoProducto.get() == 1;
}

void ContractForm::bindSingleProduct() {
  const std::pair<const char*, runtime::Value*> values[] = {
      {"?LOC:Id_Producto", &mono_.product},          {"?LOC:DESCRIPCION_DETALLADA", &mono_.description},
      {"?Loc:Id_Prod_Familia_Sala", &mono_.room},    {"?LOC:SALADESCRIPCION", &mono_.roomName},
      {"?LOC:CANT_HORARIOS", &mono_.slotCount},      {"?LOC:HORARIOS_OPCIONAL", &mono_.optional},
      {"?LOC:OBSERVA_FACT", &mono_.note},            {"?LOC:PRECIO_DIGITADO", &mono_.typedPrice},
      {"?LOC:PRECIO", &mono_.price},                 {"?LOC:PRECIOCONIVA", &mono_.priceWithVat},
      {"?LOC:Edad", &mono_.age}};
  for (const auto& [use, value] : values)
    runtime::bindControl(window(), use, runtime::bindValue(*value));
}

// The single product of a stored contract: its first item with its room
// (an item without a room still shows its product), the typed price and
// invoice note. A statement that fails leaves the tab empty.
void ContractForm::loadSingleProduct() {
  if (data::SQL.EXEC("SELECT C.Id_Producto, C.Id_Prod_Familia_Sala, C.Precio, P.Descripcion_Detallada, "
                     "S.Descripcion, P.Cant_Horarios, C.Observa_Fact, P.Id_Familia FROM CONTRATOS_PROD C "
                     "JOIN PRODUCTOS P ON P.Id_Producto = C.Id_Producto LEFT JOIN PROD_FAMILIAS_SALAS S "
                     "ON S.Id_Prod_Familia_Sala = C.Id_Prod_Familia_Sala WHERE C.Id_Contrato = ? ORDER BY C.Item",
                     {data::BoundValue(runtime::Long(CONT.Id_Contrato.get()))}) != 0 ||
      data::SQL.NEXT() != 0)
    return;
  if (const std::string product(runtime::clip(data::SQL.COL(1))); !product.empty())
    mono_.product = product;
  mono_.room = runtime::Value(data::SQL.COL(2)).toLong();
  mono_.typedPrice = runtime::Decimal::fromText(runtime::trim(data::SQL.COL(3)));
  mono_.description = std::string(runtime::clip(data::SQL.COL(4)));
  mono_.roomName = std::string(runtime::clip(data::SQL.COL(5)));
  mono_.slotCount = runtime::Value(data::SQL.COL(6)).toLong();
  mono_.note = std::string(runtime::clip(data::SQL.COL(7)));
  mono_.family = runtime::Value(data::SQL.COL(8)).toLong();
}

// The single product's row in PRO2; false when there is none.
bool ContractForm::readSingleProduct() {
  dictionary::PRO2.Id_Producto = runtime::upper(runtime::clip(mono_.product.toText()));
  if (data::FileManager::of(dictionary::PRODUCTOS2).tryFetch(dictionary::PRO2.PORID) == data::ErrorCode::NoError)
    return true;
  data::FileManager::of(dictionary::PRODUCTOS2).clearBuffer();
  return false;
}

// The product's description, family and slots, and its price: its formula
// or its price in the contract's list today, with VAT. The typed price does
// not enter it.
void ContractForm::priceSingleProduct() {
  readSingleProduct();
  mono_.description = std::string(runtime::clip(dictionary::PRO2.Descripcion_Detallada.get()));
  mono_.family = runtime::Long(dictionary::PRO2.Id_Familia.get());
  mono_.slotCount = static_cast<long long>(dictionary::PRO2.Cant_Horarios.get());
  company::PIVA.ID_IVA = dictionary::PRO2.Id_Iva.get();
  if (data::FileManager::of(company::PRODUCTOS_TASAIVA).tryFetch(company::PIVA.PORID) != data::ErrorCode::NoError)
    data::FileManager::of(company::PRODUCTOS_TASAIVA).clearBuffer();
  const ItemPriceInput input{.product = dictionary::PRO2.Id_Producto.get(),
                             .productByFormula = dictionary::PRO2.Flag_Precio_For.get() != 0,
                             .productFormula = dictionary::PRO2.Precio_Formula.get(),
                             .client = CONT.Id_Cliente.get(),
                             .priceList = CONT.Id_Lista_Precio.get(),
                             .currency = std::string(runtime::clip(frame::XPARAM.Get("Moneda_Nacional").toText())),
                             .vatRate = company::PIVA.PORC1.get()};
  const ItemPrice price = priceContractItem(input);
  if (!price.error.empty()) {
    runtime::sound();
    runtime::message(itemPriceErrorText(price.error, input.productFormula), "Error");
  }
  mono_.price = price.assigned;
  mono_.priceWithVat = price.withVat;
  window().display();
}

// A typed product that does not exist opens the price query; a product
// still unknown afterwards is told and not priced.
void ContractForm::takeProductEntry(int control) {
  mono_.product = runtime::upper(runtime::clip(mono_.product.toText()));
  // A code without a product opens the price query; leaving the query
  // without a choice puts the cursor back in the entry, as every lookup
  // does. A blank code has no product and is told so below, except while
  // the save accepts every field: the save tells it once itself.
  if (blank(mono_.product.toText()) && acceptAll())
    return;
  if (!blank(mono_.product.toText()) && !readSingleProduct()) {
    if (Run(kPricePicker, data::SelectRecord) != data::RequestCompleted) {
      window().select(control);
      return;
    }
    if (!blank(data::GLO.ID_PRODUCTO.get()))
      mono_.product = std::string(runtime::clip(data::GLO.ID_PRODUCTO.get()));
  }
  Reset(true);
  if (!readSingleProduct()) {
    runtime::message("Producto inexistente", "ERROR", runtime::MessageIcon::Exclamation);
    window().select(control);
    return;
  }
  priceSingleProduct();
}

// The price query chooses the product and may choose the contract's price
// list with it; a query left without a choice keeps the product there was.
void ContractForm::takeProductButton() {
  Update();
  const bool chosen =
      Run(kPricePicker, data::SelectRecord) == data::RequestCompleted && !blank(data::GLO.ID_PRODUCTO.get());
  Reset(true);
  if (!chosen) {
    window().display();
    return;
  }
  mono_.product = std::string(runtime::clip(data::GLO.ID_PRODUCTO.get()));
  if (const runtime::Long list = runtime::Value(data::GLO.Lista_Precio_Elegida.get()).toLong(); list != 0) {
    CONT.Id_Lista_Precio = list;
    Reset(true);
  }
  priceSingleProduct();
}

// The room of the product's family: its description, a warning when it is
// meant for the other sex, and the room's age rule for the client.
void ContractForm::takeRoom(int control, bool button) {
  using dictionary::PFSAL;
  data::FileManager& rooms = data::FileManager::of(dictionary::PROD_FAMILIAS_SALAS);
  if (button) {
    Update();
    PFSAL.Id_Prod_Familia_Sala = mono_.room.toLong();
    if (Run(kRoomPicker, data::SelectRecord) == data::RequestCompleted)
      mono_.room = runtime::Long(PFSAL.Id_Prod_Familia_Sala.get());
  } else if (mono_.room.toLong() != 0) {
    PFSAL.Id_Prod_Familia_Sala = mono_.room.toLong();
    if (rooms.tryFetch(PFSAL.PORID) != data::ErrorCode::NoError) {
      if (Run(kRoomPicker, data::SelectRecord) != data::RequestCompleted) {
        window().select(control);
        return;
      }
      mono_.room = runtime::Long(PFSAL.Id_Prod_Familia_Sala.get());
    }
  }
  Reset(true);
  PFSAL.Id_Prod_Familia_Sala = mono_.room.toLong();
  if (rooms.tryFetch(PFSAL.PORID) != data::ErrorCode::NoError) {
    rooms.clearBuffer();
    mono_.roomName = std::string();
    window().display();
    return;
  }
  mono_.roomName = std::string(runtime::clip(PFSAL.Descripcion.get()));
  const std::string sex(runtime::clip(PFSAL.Sexo.get()));
  if (!sex.empty() && sex != "N" && sex != runtime::clip(clients::CLI.Sexo.get()))
    runtime::message("La sala no corresponde al sexo requerido.", "Atención", runtime::MessageIcon::Exclamation);
  mono_.age = clientAge();
  if (!ContractChecks::roomAge(mono_.room.toLong(), CONT.Activo.get() == 1, clients::CLI.Fecha_Nac_D.get(),
                               mono_.age.toLong()))
    window().select(control);
  window().display();
}

// The slot picker opens on the slots chosen so far, and again while the
// choice is not as many as the product takes; then the capacity of the
// choice is checked.
void ContractForm::chooseSlots() {
  slots_.tagChosen(kSlotTags);
  Update();
  if (acceptAll())
    return;
  const int required = mono_.slotCount.toLong();
  const bool optional = mono_.optional.toLong() == 1;
  const std::string count = std::to_string(required);
  for (int round = 0; required > 0 && round < kSlotRounds; ++round) {
    if (Run(kSlotPicker, data::SelectRecord) != data::RequestCompleted)
      break;
    const bool none = data::CNTTAG_PTRM(kSlotTags) == 0;
    if (!slots_.takeTagged(kSlotTags))
      break;
    const int chosen = static_cast<int>(slots_.codes().size());
    if (!optional && chosen == required)
      break;
    if (optional) {
      if (chosen <= required)
        break;
      runtime::message("Ha Superado la cantidad de Horarios correspndientes a la actividad, corresponde: " + count,
                       "ATENCION", runtime::MessageIcon::Exclamation);
    } else if (!none) {
      runtime::message("Debe seleccionar la cantidad de Horarios correspndientes a la actividad, corresponde: " + count,
                       "ATENCION", runtime::MessageIcon::Exclamation);
    }
    window().control("?HorariosList").setChoice(1);
  }
  checkCapacity();
  readSingleProduct();
  window().display();
}

// The contract client's age today; 0 without a birth date.
runtime::Long ContractForm::clientAge() {
  clients::CLI.Id_Cliente = CONT.Id_Cliente.get();
  if (data::FileManager::of(clients::CLIENTES).tryFetch(clients::CLI.PORID) != data::ErrorCode::NoError)
    return 0;
  return ContractChecks::age(clients::CLI.Fecha_Nac_D.get());
}

// The chosen slots of an active contract being written, against the
// family's capacity on the contract's day.
ContractChecks::Capacity ContractForm::checkCapacity() {
  if ((Request != data::InsertRecord && Request != data::ChangeRecord) || CONT.Activo.get() != 1)
    return ContractChecks::Capacity::Free;
  const runtime::Long day =
      ContractChecks::capacityDay(runtime::today(), CONT.Fecha_Desde_D.get(), CONT.Fecha_Hasta_D.get());
  return ContractChecks::capacity(mono_.family.toLong(), mono_.room.toLong(), mono_.product.toText(),
                                  slots_.slots(), day,
                                  Request == data::InsertRecord ? runtime::Long(0) : runtime::Long(CONT.Id_Contrato.get()));
}

// A saved contract whose service keeps to its capacity keeps its product:
// the items and the product can no longer change; its room, slots and
// professional still can.
void ContractForm::applyCapacityLock() {
  const auto validates =
      count("SELECT TOP 1 COALESCE(F.Flag_Valida_Cupo, 0) FROM Prod_Familias F, Productos P, Contratos_Prod O "
            "WHERE O.Id_Producto = P.Id_Producto AND F.Id_Familia = P.Id_Familia "
            "AND COALESCE(F.Flag_Valida_Cupo, 0) <> 0 AND O.Id_Contrato = ?",
            {data::BoundValue(runtime::Long(CONT.Id_Contrato.get()))});
  if (!validates || *validates == 0)
    return;
  items_.lock();
  for (const char* use :
       {"?LOC:Id_Producto", "?Loc:Id_Prod_Familia_Sala", "?LOC:OBSERVA_FACT", "?CONT:Id_Empleado", "?LOC:PRECIO_DIGITADO"})
    window().control(use).setReadOnly(true);
  window().control("?CallLookupProducto").setDisabled(true);
  runtime::sound();
  runtime::message("Se detecto que el servicio elegido valida cupo.|En caso de querer modificar el servicio debe dar "
                   "de baja el contrato y cargar uno nuevo.",
                   "Atención", runtime::MessageIcon::Exclamation);
}

// The last places of a class: the chosen slots' rows are this desk's, in
// the saving transaction and in the slots' order, before their places are
// counted again; desks filling the same class at once count one after the
// other, each seeing what the one before committed, and the one that comes
// too late finds the class full. Anything but Benign has rolled the
// transaction back and told the person why.
Byte ContractForm::holdSlotPlaces() {
  if ((Request != data::InsertRecord && Request != data::ChangeRecord) || CONT.Activo.get() != 1 ||
      slots_.slots().empty() || !monoProduct())
    return Level::Benign;
  std::vector<runtime::Long> codes;
  for (const ContractChecks::Slot& slot : slots_.slots())
    codes.push_back(slot.code);
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  for (const runtime::Long code : codes) {
    if (const std::string refused =
            data::RowLock::take("PROD_FAMILIAS_HORARIOS", "Id_Prod_Familia_Horario", code,
                                "No se pudo reservar el horario " + std::to_string(code) + " para contar su cupo.");
        !refused.empty())
      return fail(refused);
  }
  // What the count tells is told once the transaction has ended: no other
  // desk waits for the person to read it.
  const data::NoticesAfterTransaction notices;
  const ContractChecks::Capacity capacity = checkCapacity();
  if (capacity == ContractChecks::Capacity::Free)
    return Level::Benign;
  data::TRANS_CERRAR(1);
  if (capacity == ContractChecks::Capacity::Full)
    runtime::message("Verifique el cupo disponible para la actividad seleccionada", "ATENCION",
                     runtime::MessageIcon::Error);
  return Level::Notify;
}

// The single product's own checks before the save: a product is chosen,
// a new contract has as many slots as its product takes, the client's age
// suits the room and the slots have room left.
Byte ContractForm::checkSingleProduct(bool inserting) {
  if (!readSingleProduct()) {
    runtime::message("Producto inexistente", "ERROR", runtime::MessageIcon::Exclamation);
    return Level::Notify;
  }
  const int required = mono_.slotCount.toLong();
  if (inserting &&
      !ContractChecks::slotCountFits(mono_.optional.toLong() == 1, required, static_cast<int>(slots_.codes().size()))) {
    runtime::message("Debe seleccionar la cantidad de Horarios correspndientes a la actividad, corresponde: " +
                         std::to_string(required),
                     "ATENCION", runtime::MessageIcon::Error);
    return Level::Notify;
  }
  mono_.age = clientAge();
  window().display();
  if (!ContractChecks::roomAge(mono_.room.toLong(), CONT.Activo.get() == 1, clients::CLI.Fecha_Nac_D.get(),
                               mono_.age.toLong()))
    return Level::Notify;
  switch (checkCapacity()) {
    case ContractChecks::Capacity::Free:
      return Level::Benign;
    case ContractChecks::Capacity::Full:
      runtime::message("Verifique el cupo disponible para la actividad seleccionada", "ATENCION",
                       runtime::MessageIcon::Error);
      return Level::Notify;
    case ContractChecks::Capacity::Unread:
      break;
  }
  return Level::Notify;
}

}  // namespace kantova::contracts::contract_form
