/*
 * Shows the card batch items of one client, and of the client that one refers to, in a window
 * whose only button leaves it. setupList reads the client once, copies what the header shows into
 * members and turns the client numbers into a bound condition. For each row the joins bring in the
 * batch, card, voucher, voucher state and client, and prepareRow adds a shortened voucher
 * description. The window opens and closes the clients file itself, around the base's own files.
 */
#include "treasury/Lotes_Tarjetas_Socios.h"

#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/treasury/ValTarjetasLotesItemsRecord.h"
#include "dictionary/treasury/ValTarjetasLotesRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesEstadosRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Value.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/runtime/window/Binding.h"
#include "platform/classlib/support/Level.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::treasury {

namespace {

using clients::CLI;
using runtime::ControlDescription;
using runtime::ControlKind;

// 1 the list, 2 the client number, 3 its name, 4 its old code, 5 "Salir".
enum CardBatchControl : int { kList = 1, kExit = 5 };

// Equals the @s20 picture of the voucher description column; the two should change together.
constexpr std::size_t kDescriptionWidth = 20;

ControlDescription header(const char* use, const char* picture) {
  // Skips the leading "?", so "?Loc:IdSocio" gives the field name "Loc:IdSocio". The pointer goes
  // into the same text, so `use` must outlive the description, as string literals do.
  return {.kind = ControlKind::Entry, .use = use, .field = use + 1, .picture = picture, .readOnly = true};
}

const runtime::Lazy<runtime::WindowDescription> kLotesTarjetasSociosWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA017",
          .name = "P126$WINDOW",
          .caption = "Detalles de Envío de  Lotes de Tarjetas de Crédito",
          .procedure = "Lotes:Tarjetas:Socios",
          .mdi = true,
          .at = {.width = 640, .height = 260},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 200},
               .format =
                   "25R(2)|M~Lote~C(0)@n-14@[28R(2)|M~Código~C(0)@s10@80L(2)|M~Descripción~C(0)@s50@]|M~Tarjeta~"
                   "19R(2)|M~Item~C(0)@n-14@[33R(2)|M~Trans.~C(0)@n-14@35R(2)|M~Fecha~C(0)@d5@"
                   "49L(2)|M~Descripción~C(0)@s20@25L(2)|M~Estado~C(0)@s35@68R(2)|M~Importe~C(0)@n-17.2@]"
                   "|M~Comprobante~[44R(2)|M~Enviado~C(0)@n-17.2@]|M~Importe~31C(2)|M~Estado~C(0)@s1@"
                   "200L(2)|M~Descripción~C(0)@s50@"},
              header("?Loc:IdSocio", "@n_14"),
              header("?Loc:Razon_Social", "@s100"),
              header("?Loc:Id_Cliente_Externo", "@s14"),
              {.kind = ControlKind::Button, .use = "?Close", .text = "Salir", .icon = "salir.ico"},
          }};
    }};

// The first `width` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t width) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a cut never falls
    // inside one. With "año" and width 2, "a" and the first byte of "ñ" bring the count to 2, the
    // second byte of "ñ" is skipped, and "o" finds the count at 2: the result is the first three
    // bytes, "añ".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (count++ == width) return text.substr(0, i);
  }
  // Reached when the text has no more than `width` characters, the empty text included.
  return text;
}

class CardBatchWindow : public pickers::PickerWindow {
 public:
  explicit CardBatchWindow(runtime::Long client) : PickerWindow(kLotesTarjetasSocios), client_(client) {}

 protected:
  void setupList() override {
    // The header is read once, from the client given: the view's join reads
    // the rows' clients into CLI afterwards, which the header never shows.
    CLI.clear();
    CLI.Id_Cliente.set(client_);
    // The number has to be in the buffer before this call, as the key lookup takes it from there.
    data::FileManager::of(clients::CLIENTES).tryFetch(CLI.PORID);
    name_ = CLI.Razon_Social.get();
    oldCode_ = CLI.Id_Cliente_Externo.get();
    // Kept in a local for the condition below; 0 means that the client refers to no other.
    const runtime::Long referenced = CLI.Id_Cliente_Ref.get();
    runtime::Window& w = window();
    runtime::bindControl(w, "?Loc:IdSocio", runtime::bindNumber(clientNumber_));
    runtime::bindControl(w, "?Loc:Razon_Social", runtime::bindText(name_));
    runtime::bindControl(w, "?Loc:Id_Cliente_Externo", runtime::bindText(oldCode_));
    // The client numbers are bound; the condition takes the place of the
    // range on the client, so the referenced client's items are listed too.
    std::string sql = "A.Id_Cliente = ?";
    // Each "?" needs its value in the same order. Client 120 referring to client 45 gives
    // "A.Id_Cliente = ? OR A.Id_Cliente = ?" with 120 and 45; with no reference, one mark and the
    // value 120.
    std::vector<runtime::Value> params{runtime::Value(static_cast<long long>(client_))};
    if (referenced != 0) {
      sql += " OR A.Id_Cliente = ?";
      params.emplace_back(static_cast<long long>(referenced));
    }
    setSqlCondition(sql, std::move(params));
    PickerWindow::setupList();
  }
  // The header's client is read from CLIENTES, which the items declare no
  // relation to: the window opens it itself.
  runtime::Byte openFiles() override {
    data::RelationManager& clients = data::RelationManager::of(clients::CLIENTES);
    if (clients.open() != data::ErrorCode::NoError) return classlib::Level::Fatal;
    const runtime::Byte level = PickerWindow::openFiles();
    // If the base cannot open its files, the clients file opened above is closed again, so a
    // failed opening leaves no open unmatched.
    if (level != classlib::Level::Benign) clients.close();
    return level;
  }
  // Closes in the reverse order of openFiles, the base's files first.
  void closeFiles() override {
    PickerWindow::closeFiles();
    data::RelationManager::of(clients::CLIENTES).close();
  }
  // The text is worked out once for the row and kept in description_, which listValue, being
  // const, only returns.
  void prepareRow() override { description_ = firstCharacters(data::CBTES_DESCRIP(), kDescriptionWidth); }
  runtime::Value listValue(std::string_view name) const override {
    if (name == "Loc:DescripCbte") return runtime::Value(description_);
    return PickerWindow::listValue(name);
  }

 private:
  runtime::Long client_;
  // Must stay declared after client_: members are initialised in declaration order, and this one
  // copies client_.
  long long clientNumber_ = client_;
  std::string name_;
  std::string oldCode_;
  std::string description_;
};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kLotesTarjetasSocios{
    []() -> pickers::PickerDescription {
      // The first twelve listFields fill the twelve columns of the list format, in order. Each
      // join starts from a field of the items or of an earlier join, so the batch comes before its
      // card and the voucher before its state. The single tab has no filter or locator; the rows
      // are narrowed by the condition set in setupList.
      return pickers::PickerDescription{
          .frame = {.procedure = "Lotes:Tarjetas:Socios",
                    .window = &kLotesTarjetasSociosWindow.get(),
                    .primary = &dictionary::VAL_TARJETAS_LOTES_ITEMS,
                    .kind = frame::FrameKind::List,
                    .listControl = kList,
                    .closeControl = kExit,
                    .listLeadingFields = 12},
          .listFields = {"TARLI:Id_Tar_Lote", "TARL:Id_Tarjeta", "TAR:Descripcion", "TARLI:Item",
                         "TARLI:Id_Trans", "CBT:Fecha_D", "Loc:DescripCbte", "CBTEST:Descripcion",
                         "CBT:Imp_Total", "TARLI:Importe", "TARLI:Estado", "TARLI:Descripcion",
                         "TARLI:Id_Cliente", "CBT:Id_Trans", "CBT:Id_Tipo_Cbte", "CBT:Id_Sucursal",
                         "CBT:Comprobante_Nro", "CBT:Id_Estado_Cbte", "CLI:Id_Cliente"},
          .tabs = {{.key = "TARLI:PORCLIITEM"}},
          .joins = {{.file = &dictionary::VAL_TARJETAS_LOTES,
                     .on = {{"TARLI:Id_Tar_Lote", "TARL:Id_Tar_Lote"}}},
                    {.file = &dictionary::VALORES_TARJETAS_CRED,
                     .on = {{"TARL:Id_Tarjeta", "TAR:Id_Tarjeta"}}},
                    {.file = &dictionary::CBTES, .on = {{"TARLI:Id_Trans", "CBT:Id_Trans"}}},
                    {.file = &dictionary::CBTES_ESTADOS,
                     .on = {{"CBT:Id_Estado_Cbte", "CBTEST:Id_Estado_Cbte"}}},
                    {.file = &clients::CLIENTES, .on = {{"TARLI:Id_Cliente", "CLI:Id_Cliente"}}}},
      };
    }};

void Lotes_Tarjetas_Socios(runtime::Long client) {
  // The client number is fixed for the life of the window; showing another client takes another
  // call.
  CardBatchWindow window(client);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::treasury
