#include "frame/services/tests/FrameTestSupport.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "dictionary/frame/FrameFiles.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/DataTestDatabase.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Runtime.h"

namespace kantova::frame::testing {

void RecordingDriver::queueAnswer(int button) {
  std::lock_guard lock(mutex_);
  answers_.push_back(button);
}

std::vector<runtime::MessageRequest> RecordingDriver::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<std::string> RecordingDriver::sounds() const {
  std::lock_guard lock(mutex_);
  return sounds_;
}

std::string RecordingDriver::clipboardText() const {
  std::lock_guard lock(mutex_);
  return clipboard_;
}

void RecordingDriver::clear() {
  std::lock_guard lock(mutex_);
  answers_.clear();
  messages_.clear();
  sounds_.clear();
  clipboard_.clear();
}

int RecordingDriver::messageBox(const runtime::MessageRequest& request) {
  std::lock_guard lock(mutex_);
  messages_.push_back(request);
  if (answers_.empty())
    return request.defaultButton;
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void RecordingDriver::sound(const std::string& name) {
  std::lock_guard lock(mutex_);
  sounds_.push_back(name);
}

void RecordingDriver::setClipboard(const std::string& text) {
  std::lock_guard lock(mutex_);
  clipboard_ = text;
}

RecordingDriverScope::RecordingDriverScope()
    : driver_(std::make_shared<RecordingDriver>()), previous_(runtime::Runtime::setDriver(driver_)) {}

RecordingDriverScope::~RecordingDriverScope() { runtime::Runtime::setDriver(previous_); }

TempWorkingFolder::TempWorkingFolder() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kantova-frame-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("No se pudo crear la carpeta temporal " + pattern);
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempWorkingFolder::~TempWorkingFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempWorkingFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  if (!in)
    return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void prepareDatabase() {
  registerFrameFiles();
  data::DataTestDatabase::shared();
  db::Connection connection = data::DataTestDatabase::shared().connect();
  data::SchemaCreator::createAll(connection);
}

void execute(const std::string& sql) { db::ThreadConnection::get().execute(sql); }

std::string scalar(const std::string& sql) {
  db::SqlCell cell = db::ThreadConnection::get().queryValue(sql);
  return cell ? *cell : std::string();
}

void resetTraceFlags() {
  using data::GLO;
  GLO.Dbg_ActivarDbg = 0;
  GLO.Dbg_Categoria = -1;
  GLO.Dbg_WinDebug = 0;
  GLO.Dbg_Fecha = 0;
  GLO.Dbg_Hora = 0;
  GLO.Dbg_ErroresRuntime = 0;
  GLO.Dbg_ErroresMotor = 0;
  GLO.Dbg_Pantalla = 0;
  GLO.Dbg_CatPantalla = -1;
  GLO.Dbg_Clip = 0;
  GLO.Dbg_Archivo = 0;
  GLO.Dbg_NombreArchivo = "";
  GLO.Dbg_CatArchivo = -1;
}

}  // namespace kantova::frame::testing
