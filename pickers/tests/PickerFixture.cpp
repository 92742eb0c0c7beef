/*
 * Prepares the database, parameters and working folder for the picker tests and carries calls and
 * reads between the test and the thread the pickers run on. The files are registered, the tables
 * created and the demo rows loaded once per process; before each test SetUp puts the parameters
 * and the settings file back to a known state. callWith starts a procedure and returns while it
 * runs, and response() waits for its end before reading the answer kept in response_.
 */
#include "pickers/tests/PickerFixture.h"

#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "dictionary/frame/HelperFiles.h"
#include "dictionary/frame/FrameFiles.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/DataTestDatabase.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::pickers::testing {

namespace {

std::filesystem::path previousFolder;
std::filesystem::path workingFolder;

// The working folder goes when the program ends, after every suite.
struct WorkingFolderRemoval {
  // Leaves the folder before deleting it. The two paths are declared above this object, so they
  // are destroyed after it and still valid here. The error codes keep a failed step from throwing
  // out of a destructor.
  ~WorkingFolderRemoval() {
    // Still empty when the suite setup never ran, and then there is nothing to remove.
    if (workingFolder.empty())
      return;
    std::error_code ignored;
    std::filesystem::current_path(previousFolder, ignored);
    std::filesystem::remove_all(workingFolder, ignored);
  }
} workingFolderRemoval;

void setParameter(const std::string& name, const std::string& type, const std::string& value) {
  runtime::Value typed = type == "DECIMAL" ? runtime::Value(runtime::Decimal::fromText(value)) : runtime::Value(value);
  // A failed assertion returns from this helper alone; SetUp goes on with the failure recorded.
  ASSERT_EQ(frame::XPARAM.Insert(name, type, "prueba", typed), 0) << name;
}

}  // namespace

void registerTestedExports(runtime::ExportTable& table) {
  for (const PickerGroup& group : testedGroups())
    group.registerExports(table);
}

void PickerTest::SetUpTestSuite() {
  static std::once_flag prepared;
  std::call_once(prepared, [] {
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    frame::registerFrameFiles();
    frame::registerHelperFiles();
    for (const PickerGroup& group : testedGroups())
      group.registerFiles();
    runtime::ExportTable ignored;
    registerTestedExports(ignored);
    db::Connection connection = data::DataTestDatabase::shared().connect();
    data::SchemaCreator::createAll(connection);
    for (const PickerGroup& group : testedGroups())
      group.loadDemoData(connection);
    previousFolder = std::filesystem::current_path();
    workingFolder = std::filesystem::temp_directory_path() / ("kantova-pickers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(workingFolder);
    std::filesystem::current_path(workingFolder);
  });
}

void PickerTest::SetUp() {
  db::Connection& connection = db::ThreadConnection::get();
  for (const char* table : {"XLISTAS_FORMATOS", "XPARAMETROS"})
    connection.execute(std::string("DELETE FROM ") + table);
  frame::XPARAM.clear();
  frame::XPARAM.setInteractive(false);
  // PortTest.cpp expects to count these three rows in XPARAMETROS after a rollback, so a parameter
  // added or removed here changes that number too.
  setParameter("Idioma", "INTEGER", "0");
  setParameter("LockTimeOut", "DECIMAL", "0");
  setParameter("Browse_Alto_Fila", "INTEGER", "0");
  ASSERT_EQ(frame::XPARAM.Load(), 0);
  data::GLO.MotorDB = std::string("FIREBIRD");
  std::error_code ignored;
  // Pickers store their last tab in the settings, so a leftover file could make the next one open
  // on another tab.
  std::filesystem::remove(workingFolder / "Ventanas.cfg", ignored);
}

void PickerTest::callWith(runtime::Byte request, std::function<void()> procedure) {
  response_ = 0;
  user_.call([this, request, procedure = std::move(procedure)] {
    // Set inside the call, so that it is written on the thread that runs the procedure.
    data::GlobalRequest = request;
    procedure();
    response_ = data::GlobalResponse;
  });
}

runtime::Byte PickerTest::response() {
  user_.waitReturn();
  return response_;
}

std::string PickerTest::field(const std::string& label) {
  std::string text;
  user_.runOnHost([&] {
    data::Field* found = data::FileRegistry::findField(label);
    // An unknown label fails the test but leaves just the lambda, so field() then returns an empty
    // string.
    ASSERT_NE(found, nullptr) << label;
    text = std::string(runtime::clip(found->text()));
  });
  return text;
}

std::vector<std::string> PickerTest::column(int column) {
  std::vector<std::string> cells;
  const int rows = user_.rows();
  for (int row = 1; row <= rows; ++row)
    cells.push_back(user_.cell(row, column));
  return cells;
}

}  // namespace kantova::pickers::testing
