#include "platform/classlib/support/ListFormatManager.h"

#include <climits>
#include <stdexcept>

#include "platform/classlib/support/ErrorReport.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/lists/ListFormat.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

namespace {

// True when every column of a saved layout has a picture this runtime can
// show. The window's own format is written with the code and trusted; a
// saved one comes from a table anyone can write to.
bool picturesShowable(std::string_view format) {
  auto parsed = runtime::ListFormat::parse(format);
  if (!parsed.ok())
    return true;  // the list itself refuses it, with its own reason
  for (const auto& column : parsed.format->columns)
    if (!column.picture.empty() && !runtime::Picture::parse(column.picture))
      return false;
  return true;
}

constexpr std::string_view kSaveText = "Guardar formato actual";
constexpr std::string_view kRestoreText = "Restaurar formato original";
// The characters XLF:FORMATO holds.
constexpr std::size_t kLongestFormat = 4000;

using detail::reportError;

}  // namespace

ListFormatManager::ListFormatManager() : ini_(std::make_unique<INIClass>()) {}

ListFormatManager::~ListFormatManager() = default;

int ListFormatManager::Init(int userId, runtime::Window& window, int listControl, int listNumber,
                            const data::FileDecl& file, const runtime::Queue& queue,
                            int leadingFields, std::string& workText,
                            std::string_view application, std::string_view procedure) {
  userId_ = userId;
  window_ = &window;
  list_ = listControl;
  listNumber_ = listNumber;
  file_ = &file;
  queue_ = &queue;
  leadingFields_ = leadingFields;
  workText_ = &workText;
  application_ = std::string(runtime::clip(application));
  procedure_ = std::string(runtime::clip(procedure));
  slot_ = 0;
  name_.clear();
  defaultFormat_ = currentFormat();
  loadedFormat_ = defaultFormat_;
  // The layouts go to the settings file when the formats file cannot be
  // used: its record is not the one expected, or the table cannot be opened
  // (the file manager has then reported why).
  useIni_ = true;
  fileOpen_ = false;
  if (!record()) {
    reportError(std::string("El archivo ") + (file.name ? file.name : "") +
           " no sirve para guardar formatos de lista; se usará el archivo de configuración.");
    return 0;
  }
  fileOpen_ = data::FileManager::of(file).open() == data::ErrorCode::NoError;
  useIni_ = !fileOpen_;
  return 0;
}

void ListFormatManager::SetIniFile(std::string_view fileName) { ini_->Init(fileName); }

int ListFormatManager::Kill() {
  if (window_)
    storeIfChanged();
  if (fileOpen_)
    data::FileManager::of(*file_).close();
  fileOpen_ = false;
  window_ = nullptr;
  slot_ = 0;
  return 0;
}

XListasFormatosRecord* ListFormatManager::record() {
  if (!file_ || !file_->buffer)
    return nullptr;
  return dynamic_cast<XListasFormatosRecord*>(&file_->buffer());
}

std::string ListFormatManager::currentFormat() const {
  auto* list = window_ ? window_->find(list_) : nullptr;
  return list ? list->format().render() : std::string{};
}

std::string ListFormatManager::leadingFieldNames() const {
  std::string names;
  const auto& fields = queue_->fields();
  for (int i = 0; i < leadingFields_ && i < static_cast<int>(fields.size()); ++i) {
    if (i > 0)
      names += ",";
    names += runtime::upper(fields[i].name);
  }
  return names;
}

bool ListFormatManager::show(const std::string& format) {
  auto* list = window_ ? window_->find(list_) : nullptr;
  if (!list)
    return false;
  try {
    if (!picturesShowable(format))
      throw std::invalid_argument("picture");
    list->setFormat(format);
  } catch (const std::invalid_argument&) {
    reportError("El formato de lista guardado no es válido; se usa el formato original.|" + format);
    list->setFormat(defaultFormat_);
    return false;
  }
  return true;
}

bool ListFormatManager::storeIfChanged() {
  if (slot_ == 0 || currentFormat() == loadedFormat_)
    return true;
  return SaveFormat();
}

bool ListFormatManager::LoadFormat(int slot, std::string_view defaultName) {
  if (!window_)
    return false;
  storeIfChanged();
  slot_ = slot;
  name_ = std::string(defaultName);
  auto saved = read(slot);
  bool applied = saved && (saved->fields.empty() || saved->fields == leadingFieldNames()) &&
                 show(saved->format);
  if (applied)
    name_ = saved->name;
  else
    show(defaultFormat_);
  loadedFormat_ = currentFormat();
  return applied;
}

int ListFormatManager::slotOfOrder(int order, int orderCount) {
  bool byTab = order >= 1 && order < orderCount;
  return byTab ? order + 2 : 2;
}

std::string ListFormatManager::nameOfOrder(int order, int orderCount) {
  return "Formato" + std::to_string(slotOfOrder(order, orderCount) - 1);
}

bool ListFormatManager::LoadSortFormat(int order, int orderCount) {
  return LoadFormat(slotOfOrder(order, orderCount), nameOfOrder(order, orderCount));
}

bool ListFormatManager::ApplyFormat(std::string_view name) {
  if (!window_)
    return false;
  for (const auto& saved : readAll()) {
    if (!runtime::equalTextNoCase(saved.name, name))
      continue;
    return show(saved.format);
  }
  return false;
}

bool ListFormatManager::SaveFormat() {
  if (!window_ || slot_ == 0)
    return false;
  Saved saved{slot_, name_, leadingFieldNames(), currentFormat()};
  if (runtime::textLength(saved.format) > kLongestFormat) {
    reportError("El formato de lista de " + procedure_ + " es demasiado largo para guardarlo (" +
           std::to_string(runtime::textLength(saved.format)) + " caracteres).");
    return false;
  }
  if (!write(saved))
    return false;
  loadedFormat_ = saved.format;
  return true;
}

bool ListFormatManager::RestoreDefault() {
  if (!window_)
    return false;
  show(defaultFormat_);
  loadedFormat_ = currentFormat();
  return slot_ == 0 || remove(slot_);
}

const std::string& ListFormatManager::MakeMenu() {
  menu_.clear();
  std::string text;
  text += kSaveText;
  menu_.push_back({Action::Save, 0});
  text += "|";
  text += kRestoreText;
  menu_.push_back({Action::Restore, 0});
  bool first = true;
  std::vector<Saved> others;
  if (window_)
    others = readAll();
  for (const auto& saved : others) {
    if (saved.slot == slot_ || saved.name.empty())
      continue;
    if (first) {
      text += "|-";
      menu_.push_back({Action::None, 0});
    }
    first = false;
    text += "|" + saved.name;
    menu_.push_back({Action::Choose, saved.slot});
  }
  std::string& target = workText_ ? *workText_ : ownText_;
  target = std::move(text);
  return target;
}

void ListFormatManager::SetItemRange(int first, int last) {
  first_ = first;
  last_ = last;
}

bool ListFormatManager::TakeChoice(int number) {
  if (number < first_ || number > last_ || menu_.empty())
    return false;
  int index = number - (last_ - static_cast<int>(menu_.size()) + 1);
  if (index < 0 || index >= static_cast<int>(menu_.size()))
    return false;
  const MenuEntry& entry = menu_[index];
  switch (entry.action) {
    case Action::Save: return SaveFormat();
    case Action::Restore: return RestoreDefault();
    case Action::Choose: {
      auto saved = read(entry.slot);
      return saved && show(saved->format);
    }
    case Action::None: return false;
  }
  return false;
}

// The formats file.

std::optional<ListFormatManager::Saved> ListFormatManager::read(int slot) {
  if (useIni_)
    return readIni(slot);
  XListasFormatosRecord& row = *record();
  row.clear();
  row.APLICACION = application_;
  row.PROCEDIMIENTO = procedure_;
  row.ID_USUARIO = userId_;
  row.NRO_LISTA = static_cast<std::int16_t>(listNumber_);
  row.NRO_FORMATO = static_cast<std::int16_t>(slot);
  if (data::FileManager::of(*file_).tryFetch(row.PORID) != data::ErrorCode::NoError)
    return std::nullopt;
  return Saved{slot, std::string(row.NOMBRE.clipped()), std::string(row.CAMPOS.clipped()),
               row.FORMATO.get()};
}

std::vector<ListFormatManager::Saved> ListFormatManager::readAll() {
  if (useIni_)
    return readAllIni();
  std::vector<Saved> all;
  XListasFormatosRecord& row = *record();
  auto& files = data::FileManager::of(*file_);
  row.clear();
  row.APLICACION = application_;
  row.PROCEDIMIENTO = procedure_;
  row.ID_USUARIO = userId_;
  row.NRO_LISTA = static_cast<std::int16_t>(listNumber_);
  row.NRO_FORMATO = SHRT_MIN;
  if (files.setPosition(row.PORID) != data::ErrorCode::NoError)
    return all;
  while (files.next() == data::ErrorCode::NoError) {
    if (!runtime::equalTextNoCase(row.APLICACION.get(), application_) ||
        !runtime::equalTextNoCase(row.PROCEDIMIENTO.get(), procedure_) ||
        row.ID_USUARIO.get() != userId_ || row.NRO_LISTA.get() != listNumber_)
      break;
    all.push_back({row.NRO_FORMATO.get(), std::string(row.NOMBRE.clipped()),
                   std::string(row.CAMPOS.clipped()), row.FORMATO.get()});
  }
  return all;
}

bool ListFormatManager::write(const Saved& saved) {
  if (useIni_)
    return writeIni(saved);
  XListasFormatosRecord& row = *record();
  auto& files = data::FileManager::of(*file_);
  row.clear();
  row.APLICACION = application_;
  row.PROCEDIMIENTO = procedure_;
  row.ID_USUARIO = userId_;
  row.NRO_LISTA = static_cast<std::int16_t>(listNumber_);
  row.NRO_FORMATO = static_cast<std::int16_t>(saved.slot);
  bool exists = files.tryFetch(row.PORID) == data::ErrorCode::NoError;
  row.NOMBRE = saved.name;
  row.CAMPOS = saved.fields;
  row.FORMATO = saved.format;
  // insert() and update() report a failure themselves.
  return (exists ? files.update() : files.insert()) == data::ErrorCode::NoError;
}

bool ListFormatManager::remove(int slot) {
  if (useIni_)
    return removeIni(slot);
  if (!read(slot))
    return true;
  return data::FileManager::of(*file_).deleteRecord() == data::ErrorCode::NoError;
}

// The settings-file fallback.

std::string ListFormatManager::iniSection() const {
  return application_ + ":" + procedure_ + ":Lista" + std::to_string(listNumber_);
}

std::string ListFormatManager::iniEntry(int slot) const {
  return "Usuario" + std::to_string(userId_) + ".Formato" + std::to_string(slot);
}

std::optional<ListFormatManager::Saved> ListFormatManager::readIni(int slot) {
  auto name = ini_->TryFetch(iniSection(), iniEntry(slot));
  auto format = ini_->TryFetch(iniSection(), iniEntry(slot) + ".Texto");
  if (!name || !format)
    return std::nullopt;
  return Saved{slot, *name, ini_->Fetch(iniSection(), iniEntry(slot) + ".Campos"), *format};
}

std::vector<ListFormatManager::Saved> ListFormatManager::readAllIni() {
  std::vector<Saved> all;
  std::string prefix = "Usuario" + std::to_string(userId_) + ".Formato";
  for (const auto& entry : ini_->entries(iniSection())) {
    if (entry.size() <= prefix.size() || !runtime::equalTextNoCase(entry.substr(0, prefix.size()), prefix))
      continue;
    std::string number = entry.substr(prefix.size());
    if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 4)
      continue;
    if (auto saved = readIni(std::stoi(number)))
      all.push_back(std::move(*saved));
  }
  return all;
}

bool ListFormatManager::writeIni(const Saved& saved) {
  std::string entry = iniEntry(saved.slot);
  return ini_->Update(iniSection(), entry, saved.name) &&
         ini_->Update(iniSection(), entry + ".Campos", saved.fields) &&
         ini_->Update(iniSection(), entry + ".Texto", saved.format);
}

bool ListFormatManager::removeIni(int slot) {
  std::string entry = iniEntry(slot);
  return ini_->DeleteEntry(iniSection(), entry) &&
         ini_->DeleteEntry(iniSection(), entry + ".Campos") &&
         ini_->DeleteEntry(iniSection(), entry + ".Texto");
}

}  // namespace kantova::classlib
