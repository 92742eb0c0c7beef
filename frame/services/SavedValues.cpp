#include "frame/services/SavedValues.h"

#include "frame/services/CurrentUser.h"
#include "frame/services/DbgLog.h"
#include "frame/services/Global.h"
#include "dictionary/frame/SegUsuariosVarRecord.h"
#include "dictionary/frame/TabPcVarRecord.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::frame {

namespace {

using data::ErrorCode;
using data::FileManager;

// Closes the file on every way out.
class OpenFile {
public:
  explicit OpenFile(FileManager& access) : access_(access), result_(access.open()) {}
  ~OpenFile() {
    if (result_ == ErrorCode::NoError)
      access_.close();
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  bool ok() const { return result_ == ErrorCode::NoError; }

private:
  FileManager& access_;
  ErrorCode result_;
};

bool openUserVars(OpenFile& file, FileManager& access) {
  if (file.ok())
    return true;
  runtime::message("Error al intentar abrir Seg_Usuarios_Var:" + access.lastErrorText());
  return false;
}

// A key longer than its column would be clipped on assignment, and two keys
// that agree in their first characters would then share one value. Such a key
// is refused instead, with a message and a trace line; the caller's value is
// then neither written nor read.
bool keyFits(const data::CStringField& column, std::string_view key, std::string_view operation) {
  std::string_view clipped = runtime::clip(key);
  if (runtime::textLength(clipped) <= static_cast<std::size_t>(column.width()))
    return true;
  std::string text = std::string(operation) + ": la clave " + std::string(column.name()) + " \"" +
                     std::string(clipped) + "\" tiene más de " + std::to_string(column.width()) +
                     " caracteres; el valor no se guarda ni se lee.";
  Dbg_Log(text);
  runtime::message(text, "ERROR", runtime::MessageIcon::Exclamation);
  return false;
}

bool userVarKeyFits(std::string_view procedure, std::string_view variable, std::string_view operation) {
  return keyFits(SUV.Procedimiento, procedure, operation) && keyFits(SUV.Nombre_Var, variable, operation);
}

bool pcVarKeyFits(std::string_view key1, std::string_view key2, std::string_view key3, std::string_view operation) {
  return keyFits(PC.Nombre_PC, computerName(), operation) && keyFits(PC.Clave1, key1, operation) &&
         keyFits(PC.Clave2, key2, operation) && keyFits(PC.Clave3, key3, operation);
}

void setUserVarKey(std::string_view procedure, std::string_view variable, runtime::Short preset) {
  SUV.clear();
  SUV.Id_Usuario = currentUserId();
  SUV.Procedimiento = procedure;
  SUV.Id_Preset = preset;
  SUV.Nombre_Var = variable;
}

void setPcVarKey(std::string_view key1, std::string_view key2, std::string_view key3) {
  PC.clear();
  PC.Nombre_PC = computerName();
  PC.Clave1 = key1;
  PC.Clave2 = key2;
  PC.Clave3 = key3;
}

// The file manager has shown the failure already; the trace keeps it with
// the value's key, so that support can tell which value was lost.
void traceWriteFailure(std::string_view procedure, std::string_view store, std::string_view owner,
                       std::string_view variable, const FileManager& access) {
  Dbg_Log(std::string(procedure) + ": no se pudo grabar en " + std::string(store) + " el valor " +
          std::string(runtime::clip(variable)) + " de " + std::string(runtime::clip(owner)) + ": " +
          access.lastErrorText());
}

// Writes the buffer's row: over the row found, or as a new one. Another desk
// of the same user (or computer) may add or change the same value between
// the look and the write: that row is then read again and written over, the
// last desk's value kept, and nobody is asked about a duplicate key or a row
// changed by another station. `setValue` puts the value back into the buffer
// after the row is read again.
template <typename SetValue>
ErrorCode writeRow(FileManager& access, const data::Key& key, bool found, SetValue setValue) {
  if (found) {
    const ErrorCode written = access.tryUpdate();
    if (written == ErrorCode::NoError)
      return written;
    if (written != ErrorCode::RecordChanged)
      return access.update();  // tried once more, this time telling why it fails
    if (access.tryFetch(key) != ErrorCode::NoError)
      return writeRow(access, key, false, setValue);  // the other desk removed it
    setValue();
    return access.update();
  }
  const ErrorCode added = access.tryInsert();
  if (added == ErrorCode::NoError)
    return added;
  if (added != ErrorCode::DuplicateKey)
    return access.insert();  // tried once more, this time telling why it fails
  if (access.fetch(key) != ErrorCode::NoError)
    return access.lastError();
  setValue();
  return access.update();
}

}  // namespace

void UserVar_Put(std::string_view procedure, std::string_view variable, std::string_view value,
                 runtime::Byte database, runtime::Short preset) {
  if (database == 0) {
    classlib::AppIni().Update(procedure, variable, value);
    return;
  }
  if (!userVarKeyFits(procedure, variable, "UserVar:Put"))
    return;
  FileManager& access = FileManager::of(SEG_USUARIOS_VAR);
  OpenFile file(access);
  if (!openUserVars(file, access))
    return;
  access.clearBuffer();
  setUserVarKey(procedure, variable, preset);
  bool found = access.tryFetch(SUV.PORUSUPROCVAR) == ErrorCode::NoError;
  SUV.Valor = value;
  if (writeRow(access, SUV.PORUSUPROCVAR, found, [&] { SUV.Valor = value; }) != ErrorCode::NoError)
    traceWriteFailure("UserVar:Put", "Seg_Usuarios_Var", procedure, variable, access);
}

std::string UserVar_Get(std::string_view procedure, std::string_view variable, runtime::Byte database,
                        runtime::Short preset) {
  if (database == 0)
    return runtime::pad(classlib::AppIni().Fetch(procedure, variable), SavedValueWidth);
  if (!userVarKeyFits(procedure, variable, "UserVar:Get"))
    return runtime::pad("", SavedValueWidth);
  FileManager& access = FileManager::of(SEG_USUARIOS_VAR);
  OpenFile file(access);
  if (!openUserVars(file, access))
    return runtime::pad("", SavedValueWidth);
  access.clearBuffer();
  setUserVarKey(procedure, variable, preset);
  if (access.tryFetch(SUV.PORUSUPROCVAR) == ErrorCode::NoError)
    return runtime::pad(SUV.Valor.get(), SavedValueWidth);

  // The first read from the database takes the value over from the older
  // settings-file store.
  // Another desk of the same user may take it over at the same moment: its
  // row holds the same value.
  std::string value = classlib::AppIni().Fetch(procedure, variable);
  SUV.Valor = value;
  const ErrorCode added = access.tryInsert();
  if (added != ErrorCode::NoError && added != ErrorCode::DuplicateKey && access.insert() != ErrorCode::NoError)
    traceWriteFailure("UserVar:Get", "Seg_Usuarios_Var", procedure, variable, access);
  return runtime::pad(value, SavedValueWidth);
}

void PcVar_Put(std::string_view key1, std::string_view key2, std::string_view key3, std::string_view value) {
  if (!pcVarKeyFits(key1, key2, key3, "PcVar:Put"))
    return;
  FileManager& access = FileManager::of(TAB_PC_VAR);
  OpenFile file(access);
  if (!file.ok())
    return;
  access.clearBuffer();
  setPcVarKey(key1, key2, key3);
  bool found = access.tryFetch(PC.PORID) == ErrorCode::NoError;
  PC.Valor = value;
  if (writeRow(access, PC.PORID, found, [&] { PC.Valor = value; }) != ErrorCode::NoError)
    traceWriteFailure("PcVar:Put", "TAB_PC_VAR", key2, key3, access);
}

std::string PcVar_Get(std::string_view key1, std::string_view key2, std::string_view key3) {
  std::string result;
  if (!pcVarKeyFits(key1, key2, key3, "PcVar:Get"))
    return runtime::pad(result, SavedValueWidth);
  FileManager& access = FileManager::of(TAB_PC_VAR);
  OpenFile file(access);
  if (file.ok()) {
    access.clearBuffer();
    setPcVarKey(key1, key2, key3);
    if (access.tryFetch(PC.PORID) == ErrorCode::NoError)
      result = PC.Valor.get();
  }
  return runtime::pad(result, SavedValueWidth);
}

}  // namespace kantova::frame
