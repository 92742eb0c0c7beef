/*
 * Keeps a contract's items as rows of a queue, shows them priced in the form's list and stores
 * them when the form saves. Rows travel through the shared record buffers: a method fills CONTP,
 * with PRO and PIVA for the product and its VAT, and then adds or replaces the row, so the buffers
 * must belong to the same item at that moment. Init ties the list to the form and opens the files,
 * and has to come before the other work; Kill closes them and lets go of the form.
 */
#include "contracts/form/ContractItemsList.h"

#include "contracts/form/ContractItemPrice.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "dictionary/contracts/ContratosProdRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::contracts {

namespace {

using company::PIVA;
using dictionary::CONT;
using dictionary::CONTP;
using dictionary::PRO;
using runtime::Byte;
using runtime::QueueFieldKind;
namespace Level = classlib::Level;

// These are positions, counted from 1, in the icon list Init gives ?ItemsList; a change of order
// there must be made here too.
constexpr int kNotBonusIconOff = 1;
constexpr int kNotBonusIconOn = 2;

// Init opens and Kill closes by this one list, which keeps the two in step.
const data::FileDecl* const kFiles[] = {&dictionary::CONTRATOS_PROD, &dictionary::PRODUCTOS,
                                        &company::PRODUCTOS_TASAIVA};

void upperProduct() { CONTP.Id_Producto = runtime::upper(runtime::clip(CONTP.Id_Producto.get())); }

// The name must be one of the queue's declared columns, since the index found is used without a
// test.
runtime::Decimal cellDecimal(const runtime::Queue& queue, std::size_t row, const char* name) {
  return queue.cell(row, *queue.fieldIndex(name)).toDecimal();
}

}  // namespace

// The code is put in upper case after the base class has handled the entry, so that whatever code
// it leaves in the record is the one converted.
Byte ItemProductEditor::TakeAccepted() {
  const Byte level = EditLookupClass::TakeAccepted();
  upperProduct();
  return level;
}

// A code chosen through the button gets the same treatment as a typed one.
Byte ItemProductEditor::TakeButtonAccepted() {
  const Byte level = EditLookupClass::TakeButtonAccepted();
  upperProduct();
  return level;
}

// Columns that Init ties to no record field, namely the icon, the product, assigned and VAT prices
// and the VAT rate, are filled by SetQueueRecord. The names must match those used there and in
// Init.
ContractItemsList::ContractItemsList()
    : queue_({{"Id_Producto", QueueFieldKind::Text, 15},
              {"Item", QueueFieldKind::Number},
              {"Descripcion", QueueFieldKind::Text, 151},
              {"Flag_Facturable", QueueFieldKind::Number},
              {"No_Bonif", QueueFieldKind::Text, 1},
              {"No_Bonif_Icono", QueueFieldKind::Number},
              {"Cant_Cuotas", QueueFieldKind::Number},
              {"Cantidad", QueueFieldKind::Value},
              {"Cant_Includ", QueueFieldKind::Value},
              {"Precio_Producto", QueueFieldKind::Value},
              {"Precio", QueueFieldKind::Value},
              {"Precio_Asignado", QueueFieldKind::Value},
              {"Precio_ConIva", QueueFieldKind::Value},
              {"Precio_Formula", QueueFieldKind::Text},
              {"Porc_Iva", QueueFieldKind::Value},
              {"Observa_Fact", QueueFieldKind::Text},
              {"Id_Iva", QueueFieldKind::Text, 4},
              {"Id_Contrato", QueueFieldKind::Number},
              {"Id_Prod_Familia_Sala", QueueFieldKind::Number},
              {"Pos"}}),
      included_({{"Id_Producto", QueueFieldKind::Text, 15}, {"Descripcion", QueueFieldKind::Text, 151}}) {}

// Kill may already have run by then; the flag it resets keeps the files from being closed twice.
ContractItemsList::~ContractItemsList() { ContractItemsList::Kill(); }

void ContractItemsList::Init(classlib::WindowManager& form, int productPicker) {
  form_ = &form;
  // A second Init without a Kill between them must not open the files again, because Kill closes
  // each just once.
  if (!filesOpen_) {
    // A file that cannot be opened leaves what its rows show empty.
    for (const data::FileDecl* file : kFiles)
      data::RelationManager::of(*file).open();
    filesOpen_ = true;
  }
  // Read once here and used for every row priced afterwards, so a changed parameter counts only
  // from the next Init.
  currency_ = std::string(runtime::clip(frame::XPARAM.Get("Moneda_Nacional").toText()));
  runtime::Window& window = form.window();
  InvoiceClass::Init(window.control("?ItemsList").number(), queue_, "Pos", dictionary::CONTRATOS_PROD, form);
  AddChildParentField(CONTP.Id_Contrato, CONT.Id_Contrato);
  AddSortOrder(CONTP.PORID);
  // Both limits are the same field, which narrows the list to the items of the contract held in
  // CONT.
  AddRange(CONTP.Id_Contrato, CONT.Id_Contrato, CONT.Id_Contrato);
  AddField(CONTP.Id_Producto, "Id_Producto");
  AddField(CONTP.Item, "Item");
  AddField(PRO.Descripcion_Detallada, "Descripcion");
  AddField(CONTP.Flag_Facturable, "Flag_Facturable");
  AddField(CONTP.Flag_No_Bonificable, "No_Bonif");
  AddField(CONTP.Cant_Cuotas, "Cant_Cuotas");
  AddField(CONTP.Cantidad, "Cantidad");
  AddField(CONTP.Cant_Includ, "Cant_Includ");
  AddField(CONTP.Precio, "Precio");
  AddField(CONTP.Precio_Formula, "Precio_Formula");
  AddField(CONTP.Observa_Fact, "Observa_Fact");
  AddField(PRO.Id_Iva, "Id_Iva");
  AddField(CONTP.Id_Contrato, "Id_Contrato");
  AddField(CONTP.Id_Prod_Familia_Sala, "Id_Prod_Familia_Sala");
  product_.InitLookup(productPicker, PRO.PORID, PRO.Id_Producto);
  AddEditControl(&product_, 1);
  AddEditControl(&item_, 2);
  AddEditControl(&billable_, 4);
  AddEditControl(&noBonus_, 5);
  AddEditControl(&instalments_, 6);
  AddEditControl(&quantity_, 7);
  AddEditControl(&included_quantity_, 8);
  AddEditControl(&typed_, 10);
  eip().DeleteAction = classlib::BrowseEIPManager::Always;
  // The list acts through these three buttons; lock() sets the numbers back to 0.
  InsertControl = window.control("?InsertItem").number();
  ChangeControl = window.control("?ChangeItem").number();
  DeleteControl = window.control("?DeleteItem").number();
  window.control("?ItemsList").setIcons({"~ST_CHKOF.ICO", "~ST_CHKON.ICO"});
  runtime::bindRows(window, "?IncluidosList", included_);
}

// A contract not yet stored has no items to read, so its list just starts empty, and that counts
// as success.
Byte ContractItemsList::load(bool stored) {
  if (!stored) {
    Clear();
    return Level::Benign;
  }
  return Load();
}

void ContractItemsList::loadIncluded(runtime::Long type) {
  // Emptied before the statement runs, so a refused one leaves no products of the previous type
  // behind.
  included_.free();
  // The left join keeps a product of the type that is missing from PRODUCTOS; it is listed with an
  // empty description.
  if (data::SQL.EXEC("SELECT T.Id_Producto, P.Descripcion_Detallada FROM CONTRATOS_TIPOS_PROD T "
                     "LEFT JOIN PRODUCTOS P ON P.Id_Producto = T.Id_Producto WHERE T.Id_Tipo_Con = ? "
                     "ORDER BY T.Id_Producto",
                     {data::BoundValue(type)}) != 0) {
    data::showEngineFailure("Error al leer los productos del tipo de contrato.", data::SQL.errorText());
    return;
  }
  while (data::SQL.NEXT() == 0) {
    included_.clearBuffer();
    included_.assign("Id_Producto", runtime::Value(std::string(runtime::clip(data::SQL.COL(1)))));
    included_.assign("Descripcion", runtime::Value(std::string(runtime::clip(data::SQL.COL(2)))));
    included_.add();
  }
  // Before Init and after Kill there is no window, and the rows are filled without being redrawn.
  if (form_ != nullptr)
    form_->window().display(form_->window().control("?IncluidosList").number());
}

// Reads the product of the item in CONTP, then the VAT rate that product names, so the order
// cannot be turned round. A record not found has its buffer cleared; otherwise the row would show
// and price with the data of the row before it.
void ContractItemsList::FetchSecondary() {
  PRO.Id_Producto = CONTP.Id_Producto.get();
  if (data::FileManager::of(dictionary::PRODUCTOS).tryFetch(PRO.PORID) != data::ErrorCode::NoError)
    data::FileManager::of(dictionary::PRODUCTOS).clearBuffer();
  PIVA.ID_IVA = PRO.Id_Iva.get();
  if (data::FileManager::of(company::PRODUCTOS_TASAIVA).tryFetch(PIVA.PORID) != data::ErrorCode::NoError)
    data::FileManager::of(company::PRODUCTOS_TASAIVA).clearBuffer();
}

// A new row is billable, one unit, numbered after the rows shown; the save
// numbers every row again.
void ContractItemsList::PrimeFields() {
  CONTP.Flag_Facturable = 1;
  CONTP.Cantidad = runtime::Decimal(1);
  // With three rows shown the new one gets 4.
  CONTP.Item = static_cast<runtime::Short>(records() + 1);
}

// Runs for each row put in the queue and prices it from four buffers at once: the item, its
// product, its VAT rate and the contract. The client and price list are those CONT holds at that
// moment, so rows filled earlier keep their old prices until they are filled again.
void ContractItemsList::SetQueueRecord() {
  InvoiceClass::SetQueueRecord();
  const bool notBonus = CONTP.Flag_No_Bonificable.get() != 0;
  // Init ties this column to the flag itself; its text is blanked so that the icon alone shows the
  // state.
  queue_.assign("No_Bonif", runtime::Value(std::string()));
  queue_.assign("No_Bonif_Icono", runtime::Value(static_cast<long long>(notBonus ? kNotBonusIconOn : kNotBonusIconOff)));
  const ItemPriceInput input{.product = CONTP.Id_Producto.get(),
                             .typedPrice = CONTP.Precio.get(),
                             .itemFormula = CONTP.Precio_Formula.get(),
                             .productByFormula = PRO.Flag_Precio_For.get() != 0,
                             .productFormula = PRO.Precio_Formula.get(),
                             .client = CONT.Id_Cliente.get(),
                             .priceList = CONT.Id_Lista_Precio.get(),
                             .currency = currency_,
                             .vatRate = PIVA.PORC1.get()};
  const ItemPrice price = priceContractItem(input);
  // A formula that cannot be evaluated is told once while the form is open,
  // not at every refresh of the list.
  if (!price.error.empty() && told_.insert(input.itemFormula).second) {
    // What was told is remembered by the formula's text, so two items sharing one failing formula
    // give a single message.
    runtime::sound();
    runtime::message(itemPriceErrorText(price.error, input.itemFormula), "Error");
  }
  queue_.assign("Precio_Producto", runtime::Value(price.product));
  queue_.assign("Precio_Asignado", runtime::Value(price.assigned));
  queue_.assign("Precio_ConIva", runtime::Value(price.withVat));
  queue_.assign("Porc_Iva", runtime::Value(PIVA.PORC1.get()));
}

// One code per row in list order; a product held by two items appears twice. Queue rows count from
// 1.
std::vector<std::string> ContractItemsList::products() const {
  std::vector<std::string> codes;
  for (std::size_t row = 1; row <= queue_.records(); ++row)
    codes.push_back(queue_.cell(row, *queue_.fieldIndex("Id_Producto")).toText());
  return codes;
}

// Rows that are not billed are handed over too, marked as such, and the price is for one unit, not
// yet multiplied by the quantity.
std::vector<TotalsRow> ContractItemsList::totalsRows() const {
  std::vector<TotalsRow> rows;
  for (std::size_t row = 1; row <= queue_.records(); ++row)
    rows.push_back({.billable = queue_.cell(row, *queue_.fieldIndex("Flag_Facturable")).toLong() != 0,
                    .priceWithVat = cellDecimal(queue_, row, "Precio_ConIva"),
                    .quantity = cellDecimal(queue_, row, "Cantidad")});
  return rows;
}

// Numbers the rows, gives them the contract's number and then stores them. If items 1, 3 and 4
// remain after a removal, the first is left alone and the others become 2 and 3.
Byte ContractItemsList::save(runtime::Long contract) {
  // Gaps left by removed rows close: the rows are numbered in list order.
  for (int row = 1; row <= records(); ++row) {
    // Brings the row into CONTP, which the lines below test and change. A row that cannot be read
    // stops here, before Save has been reached.
    if (GetRecord(row) != Level::Benign)
      return Level::Fatal;
    // A row that already has the right number and contract is not replaced.
    if (CONTP.Item.get() == row && CONTP.Id_Contrato.get() == contract)
      continue;
    CONTP.Item = static_cast<runtime::Short>(row);
    CONTP.Id_Contrato = contract;
    ReplaceRecord(row);
  }
  // Save runs only after SaveInit has succeeded; a failure of either goes back to the caller as
  // its own level.
  if (const Byte level = SaveInit(); level != Level::Benign)
    return level;
  return Save();
}

void ContractItemsList::addProduct(const std::string& product) {
  CONTP.Id_Producto = runtime::upper(runtime::clip(product));
  // The product is read before the row is added, because the row's description and prices come
  // from PRO.
  PRO.Id_Producto = CONTP.Id_Producto.get();
  if (data::FileManager::of(dictionary::PRODUCTOS).tryFetch(PRO.PORID) != data::ErrorCode::NoError)
    data::FileManager::of(dictionary::PRODUCTOS).clearBuffer();
  CONTP.Cantidad = runtime::Decimal(1);
  CONTP.Id_Contrato = CONT.Id_Contrato.get();
  // Every product added this way carries 1 until save() numbers the rows.
  CONTP.Item = 1;
  CONTP.Flag_Facturable = 1;
  AddRecord();
}

// Writes the single-product tab into row 1, replacing that row if there is one and adding it if
// the list is empty.
void ContractItemsList::setSingleItem(const std::string& product, runtime::Long room, const std::string& note,
                                      const runtime::Decimal& typedPrice) {
  // GetRecord also loads the row into CONTP, which is how fields not assigned below keep their
  // stored values.
  const bool existing = records() >= 1 && GetRecord(1) == Level::Benign;
  // Without a row to start from, the buffer still holds whatever item was there last and has to be
  // emptied.
  if (!existing)
    data::FileManager::of(dictionary::CONTRATOS_PROD).clearBuffer();
  // Compared in upper case and clipped on both sides, so "abc" typed over a stored "ABC" is still
  // the same product.
  const std::string code = runtime::upper(runtime::clip(product));
  // The item of the same product keeps what the tab does not show (its
  // quantity, instalments, whether it is billed, its formula): a contract
  // saved unchanged bills what it billed before. A new item, or another
  // product, starts as one of each, billed at the typed price.
  const bool sameProduct = existing && runtime::upper(runtime::clip(CONTP.Id_Producto.get())) == code;
  CONTP.Id_Contrato = CONT.Id_Contrato.get();
  CONTP.Item = 1;
  // Must stay after the comparison above, which reads the old code from this field.
  CONTP.Id_Producto = code;
  CONTP.Id_Prod_Familia_Sala = room;
  CONTP.Observa_Fact = note;
  CONTP.Precio = typedPrice;
  if (!sameProduct) {
    CONTP.Flag_Facturable = 1;
    // The former product's formula would otherwise price the new one whenever the typed price is
    // 0; with it blank, the product's own price applies.
    CONTP.Precio_Formula = std::string();
    CONTP.Cant_Cuotas = 1;
    CONTP.Cant_Includ = runtime::Decimal(1);
    CONTP.Cantidad = runtime::Decimal(1);
  }
  // Read for the new code, since PRO may still hold another product when the row is built.
  PRO.Id_Producto = CONTP.Id_Producto.get();
  if (data::FileManager::of(dictionary::PRODUCTOS).tryFetch(PRO.PORID) != data::ErrorCode::NoError)
    data::FileManager::of(dictionary::PRODUCTOS).clearBuffer();
  if (existing)
    ReplaceRecord(1);
  else
    AddRecord();
}

// Makes both lists read-only. Nothing in this class enables the buttons again, although a later
// Init sets the three control numbers anew.
void ContractItemsList::lock() {
  if (form_ == nullptr)
    return;
  runtime::Window& window = form_->window();
  for (const char* button : {"?FormulaButton", "?ChangeItem", "?DeleteItem", "?InsertItem"})
    window.control(button).setDisabled(true);
  window.control("?ItemsList").setReadOnly(true);
  window.control("?IncluidosList").setReadOnly(true);
  // Disabling the buttons is not all: the list also forgets which controls insert, change and
  // delete.
  InsertControl = 0;
  ChangeControl = 0;
  DeleteControl = 0;
}

void ContractItemsList::Kill() {
  InvoiceClass::Kill();
  included_.free();
  if (filesOpen_)
    for (const data::FileDecl* file : kFiles)
      data::RelationManager::of(*file).close();
  // Lets a later Init open the files again and a second Kill pass over them.
  filesOpen_ = false;
  // From here lock() does nothing and loadIncluded() skips its redraw, so neither reaches a window
  // that may be gone.
  form_ = nullptr;
}

}  // namespace kantova::contracts
