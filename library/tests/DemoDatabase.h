#pragma once

#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>

#include "frame/services/XParamClass.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"

extern "C" const void* kantova_export_table();

namespace kantova::testing {

/// The test database with every table of the library and its demo rows,
/// made once for the program.
inline db::Connection demoDatabase() {
  static std::once_flag made;
  std::call_once(made, [] {
    db::Connection connection = db::TestDatabase::shared().connect();
    registerLibraryFiles();
    data::SchemaCreator::createAll(connection);
    loadLibraryDemoData(connection);
  });
  return db::TestDatabase::shared().connect();
}

/// Where a test of the demo works as a newcomer would: a working folder of
/// its own (named after `label`), entered on construction and left and
/// removed on destruction, the library's exports loaded and its parameters
/// read from the database. `ready()` tells whether the parameters were read.
class DemoWorkplace {
 public:
  explicit DemoWorkplace(const std::string& label)
      : previous_(std::filesystem::current_path()),
        folder_(std::filesystem::temp_directory_path() / ("kantova-" + label + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    kantova_export_table();
    data::GLO.MotorDB = std::string("FIREBIRD");
    frame::XPARAM.clear();
    frame::XPARAM.setInteractive(false);
    ready_ = frame::XPARAM.Load() == 0;
  }
  ~DemoWorkplace() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }
  DemoWorkplace(const DemoWorkplace&) = delete;
  DemoWorkplace& operator=(const DemoWorkplace&) = delete;

  bool ready() const { return ready_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
  bool ready_ = false;
};

}  // namespace kantova::testing
