#include "frame/services/XParamClass.h"

#include <algorithm>

#include "frame/services/XParamChanges.h"
#include "dictionary/frame/XParametrosRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::frame {

XParamClass XPARAM;

namespace {

using data::ErrorCode;
using data::FileManager;

constexpr const char* kTitle = "ERROR! - Mirel_Parametros";
// What the runtime answers for a list entry that is not there.
constexpr const char* kNotFoundError = "||Error: (30) Entry Not Found.";
constexpr std::size_t TextWidth = 40;
constexpr std::size_t MemoWidth = 5000;
// Rows read per statement when the list is loaded: the whole table, as a
// rule, in one read, where a walk's usual pages would send one statement for
// every fifty parameters.
constexpr std::size_t LoadPage = 2000;

void showError(const std::string& text, const char* title = kTitle) {
  runtime::sound("error");
  runtime::message(text, title, runtime::MessageIcon::Error);
}

// The known types, as stored: the value goes into the column of its type.
enum class ParamType { String, Integer, Date, Time, Decimal, Memo, Folder };

std::optional<ParamType> parseType(std::string_view type) {
  std::string key = runtime::upper(runtime::clip(type));
  if (key == "STRING") return ParamType::String;
  if (key == "INTEGER") return ParamType::Integer;
  if (key == "DATE") return ParamType::Date;
  if (key == "TIME") return ParamType::Time;
  if (key == "DECIMAL") return ParamType::Decimal;
  if (key == "MEMO") return ParamType::Memo;
  if (key == "FOLDER") return ParamType::Folder;
  return std::nullopt;
}

XParamClass::Entry entryOfRow() {
  XParamClass::Entry entry;
  entry.id = parameterKey(XPAR.IdParametro.get());
  entry.description = XPAR.Descripcion.get();
  entry.type = runtime::upper(runtime::clip(XPAR.TipoDato.get()));
  entry.textValue = XPAR.ValorString.get();
  entry.integerValue = XPAR.ValorInteger.get();
  entry.dateValue = XPAR.ValorDate.get();
  entry.timeValue = XPAR.ValorTime.get();
  entry.decimalValue = XPAR.ValorDecimal.get();
  entry.memoValue = XPAR.ValorMemo.get();
  return entry;
}

// Stores the value into the entry and the row by the type.
void storeValue(ParamType type, const runtime::Value& value, XParamClass::Entry& entry) {
  switch (type) {
    case ParamType::String:
      entry.textValue = std::string(runtime::clip(runtime::clipTo(value.toText(), TextWidth)));
      XPAR.ValorString = entry.textValue;
      return;
    case ParamType::Integer:
      entry.integerValue = runtime::toLong(value.toDecimal().truncated(0).toInt64());
      XPAR.ValorInteger = entry.integerValue;
      return;
    case ParamType::Date:
      entry.dateValue = value.toLong();
      XPAR.ValorDate = entry.dateValue;
      return;
    case ParamType::Time:
      entry.timeValue = value.toLong();
      XPAR.ValorTime = entry.timeValue;
      return;
    case ParamType::Decimal:
      entry.decimalValue = value.toDecimal().rounded(4);
      XPAR.ValorDecimal = entry.decimalValue;
      return;
    case ParamType::Memo:
      entry.memoValue = std::string(runtime::clipTo(value.toText(), MemoWidth));
      XPAR.ValorMemo = entry.memoValue;
      return;
    case ParamType::Folder:
      return;
  }
}

}  // namespace

std::string parameterKey(std::string_view name) {
  return std::string(runtime::clipTo(runtime::upper(runtime::clip(name)), XParamClass::NameWidth));
}

int XParamClass::Load() {
  FileManager& access = FileManager::of(XPARAMETROS);
  if (access.open() != ErrorCode::NoError)
    return data::errorNumber(access.lastError());
  // The count is read before the rows: a change committed in between is read
  // with the rows and counted again by the next refresh, which reads once
  // more; never the other way round.
  std::optional<long long> changes = XParamChanges::ensureAndCount();
  std::vector<Entry> loaded;
  runtime::Short dataSet = this->dataSet();
  const std::size_t page = access.pageSize();
  access.setPageSize(LoadPage);
  ErrorCode result = access.setOrder(XPAR.PorId);
  while (result == ErrorCode::NoError) {
    result = access.next();
    if (result != ErrorCode::NoError)
      break;
    if (XPAR.SetDatos.get() == dataSet)
      loaded.push_back(entryOfRow());
  }
  access.setPageSize(page);
  access.close();
  if (result != ErrorCode::RecordNotAvailable)
    return data::errorNumber(result);
  std::stable_sort(loaded.begin(), loaded.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
  std::lock_guard lock(mutex_);
  list_ = std::move(loaded);
  changes_ = changes;
  return 0;
}

void XParamClass::refresh() {
  {
    std::lock_guard lock(mutex_);
    if (!changes_)
      return;
  }
  std::optional<long long> changes = XParamChanges::count();
  {
    std::lock_guard lock(mutex_);
    if (!changes || changes == changes_)
      return;
  }
  Load();
}

runtime::Value XParamClass::Get(std::string_view name) {
  std::string key = parameterKey(name);
  std::optional<Entry> entry;
  std::size_t entries = 0;
  bool asks = false;
  {
    std::lock_guard lock(mutex_);
    entry = findLocked(key);
    entries = list_.size();
    asks = interactive_;
  }
  if (entry)
    return GetByType(*entry, entry->type);

  if (asks) {
    std::string clipped(runtime::clip(name));
    showError("Ocurrio un error al recuperar el parametro.|El parametro " + clipped +
              " no se ha podido encontrar en la base." + kNotFoundError);
    runtime::sound("question");
    int answer = runtime::message("Quiere agregar este parametro?|Parametro:" + std::string(name),
                                  "xParametros Interactivo", runtime::MessageIcon::Question, "&Si|&No", 1);
    if (answer != 1 || AskNew(name) != 0)
      return runtime::Value();
    return Get(name);
  }

  showError("Ocurrio un error al recuperar el parametro.|El parametro " + std::string(runtime::upper(runtime::clip(name))) +
            " no se ha podido encontrar en la base." + kNotFoundError +
            "||Cantidad de Parametros: " + std::to_string(entries));
  return runtime::Value();
}

runtime::Value XParamClass::GetByType(const Entry& entry, std::string_view type) {
  std::optional<ParamType> known = parseType(type);
  if (!known) {
    showError("Ocurrio un error al interpretar el tipo de dato.||Error: Tipo de dato desconocido.");
    // The runtime would stop the program here; a parameter row of an unknown
    // type must not take every open window down with it, so the serious
    // error is shown and the caller goes on with the empty text.
    runtime::message("XPARAMS : ERROR SERIO TIPO DE DATO NO RECONOCIDO = " + std::string(type), kTitle,
                     runtime::MessageIcon::Error);
    return runtime::Value();
  }
  switch (*known) {
    case ParamType::String: return runtime::Value(runtime::pad(entry.textValue, TextWidth));
    case ParamType::Integer: return runtime::Value(static_cast<long long>(entry.integerValue));
    case ParamType::Date: return runtime::Value(static_cast<long long>(entry.dateValue));
    case ParamType::Time: return runtime::Value(static_cast<long long>(entry.timeValue));
    case ParamType::Decimal: return runtime::Value(entry.decimalValue);
    case ParamType::Memo: return runtime::Value(runtime::pad(entry.memoValue, MemoWidth));
    case ParamType::Folder: return runtime::Value();
  }
  return runtime::Value();
}

runtime::Byte XParamClass::Insert(std::string_view name, std::string_view type, std::string_view description,
                                  const runtime::Value& value) {
  FileManager& access = FileManager::of(XPARAMETROS);
  if (access.open() != ErrorCode::NoError)
    return 3;
  std::string key = parameterKey(name);
  if (find(key)) {
    showError("Ocurrio un error al insertar el registro de parametros.||Error: Registro ya existe.(2)",
              "ERROR! - Mirel_Parametros (2)");
    CloseFile();
    return 3;
  }

  Entry entry;
  access.clearBuffer();
  XPAR.SetDatos = dataSet();
  XPAR.IdParametro = name;
  entry.id = key;
  XPAR.Descripcion = description;
  entry.description = std::string(runtime::clipTo(description, 80));
  XPAR.TipoDato = type;
  entry.type = runtime::upper(runtime::clip(type));
  for (data::Field* field : {static_cast<data::Field*>(&XPAR.ValorString), static_cast<data::Field*>(&XPAR.ValorInteger),
                             static_cast<data::Field*>(&XPAR.ValorDate), static_cast<data::Field*>(&XPAR.ValorTime),
                             static_cast<data::Field*>(&XPAR.ValorDecimal), static_cast<data::Field*>(&XPAR.ValorMemo)})
    field->setNull();

  std::optional<ParamType> known = parseType(type);
  if (!known) {
    CloseFile();
    showError("Ocurrio un error al interpretar el tipo de dato.||Error: Tipo de dato no reconocido.Tipo de dato:" +
              std::string(type));
    return 3;
  }
  storeValue(*known, value, entry);

  // The row is written before the entry joins the list: a parameter that
  // could not be stored must not read as existing until the next start.
  if (access.tryInsert() != ErrorCode::NoError) {
    std::string failure = "Ocurrio un error al actualizar el registro de parametros.NO SE PUDO REALIZAR EL ADD "
                          "DE PARAMETROS||Error: (" +
                          std::to_string(data::errorNumber(access.lastError())) + ") " + access.lastErrorText() + ".";
    CloseFile();
    showError(failure);
    return 3;
  }
  add(std::move(entry));
  CloseFile();
  return 0;
}

runtime::Byte XParamClass::CloseFile() {
  return FileManager::of(XPARAMETROS).close() != ErrorCode::NoError ? 5 : 0;
}

void XParamClass::setInteractive(bool interactive) {
  std::lock_guard lock(mutex_);
  interactive_ = interactive;
}

bool XParamClass::interactive() const {
  std::lock_guard lock(mutex_);
  return interactive_;
}

void XParamClass::setDataSet(runtime::Short dataSet) {
  std::lock_guard lock(mutex_);
  dataSet_ = dataSet;
}

runtime::Short XParamClass::dataSet() const {
  std::lock_guard lock(mutex_);
  return dataSet_;
}

std::size_t XParamClass::count() const {
  std::lock_guard lock(mutex_);
  return list_.size();
}

std::optional<XParamClass::Entry> XParamClass::find(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return findLocked(parameterKey(name));
}

void XParamClass::clear() {
  std::lock_guard lock(mutex_);
  list_.clear();
}

std::optional<XParamClass::Entry> XParamClass::findLocked(const std::string& key) const {
  auto it = std::lower_bound(list_.begin(), list_.end(), key,
                             [](const Entry& entry, const std::string& id) { return entry.id < id; });
  if (it == list_.end() || it->id != key)
    return std::nullopt;
  return *it;
}

void XParamClass::add(Entry entry) {
  std::lock_guard lock(mutex_);
  auto it = std::lower_bound(list_.begin(), list_.end(), entry.id,
                             [](const Entry& existing, const std::string& id) { return existing.id < id; });
  list_.insert(it, std::move(entry));
}

}  // namespace kantova::frame
