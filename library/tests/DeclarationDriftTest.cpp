#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clients/form/ClientFormWindow.h"
#include "clients/form/Clientes_Adherentes_Ficha.h"
#include "clients/form/Clientes_Horarios_Cob_Ficha.h"
#include "clients/variants/OldClientFormWindow.h"
#include "clients/variants/ReducedClientWindows.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova {
namespace {

// A field's type as its table column shows it: kind, width and places.
std::string typeOf(const data::Field& field) {
  return std::to_string(static_cast<int>(field.kind())) + "/" + std::to_string(field.width()) + "/" +
         std::to_string(field.decimals());
}

bool textKind(data::FieldKind kind) {
  return kind == data::FieldKind::String || kind == data::FieldKind::CString || kind == data::FieldKind::Memo;
}

// Every definition of a table declares each of its columns as the definition
// that creates the table does, and one definition only creates it: a second
// definition narrower than the table would cut what it reads, a wider one
// would be refused by the table.
TEST(DeclarationDriftTest, EveryDefinitionOfATableDeclaresItsColumnsAlike) {
  registerLibraryFiles();
  std::map<std::string, const data::FileDecl*> creators;
  for (const data::FileDecl* file : data::FileRegistry::all()) {
    if (file->secondOf != nullptr || !file->hasTable)
      continue;
    auto [at, added] = creators.emplace(runtime::upper(file->table), file);
    EXPECT_TRUE(added) << file->name << " and " << at->second->name << " both create " << file->table;
  }
  for (const data::FileDecl* file : data::FileRegistry::all()) {
    if (file->secondOf == nullptr)
      continue;
    std::unique_ptr<data::Record> main = file->secondOf->create(*file->secondOf);
    std::unique_ptr<data::Record> second = file->create(*file);
    for (const data::Field* field : second->fields()) {
      const data::Field* declared = main->field(field->name());
      if (!declared)
        continue;
      EXPECT_EQ(typeOf(*field), typeOf(*declared)) << file->name << ":" << field->name() << " against "
                                                   << file->secondOf->name;
    }
  }
}

// The tables of a new database are as wide as their declarations.
TEST(DeclarationDriftTest, ANewDatabaseHoldsEveryTextColumnAtItsDeclaredWidth) {
  registerLibraryFiles();
  db::Connection connection = db::TestDatabase::shared().connect();
  data::SchemaCreator::createAll(connection);
  for (const data::SchemaCreator::NarrowColumn& column : data::SchemaCreator::narrowColumns(connection))
    ADD_FAILURE() << column.table << "." << column.column << " holds " << column.stored << " of "
                  << column.declared;
}

// The field a control shows, as the runtime names it: the use-name without
// its "?" and without the ":2" of a second use.
std::string fieldOf(const runtime::ControlDescription& control) {
  if (!control.field.empty())
    return control.field;
  std::string_view use = control.use;
  if (!use.empty() && use.front() == '?')
    use.remove_prefix(1);
  const std::size_t last = use.rfind(':');
  if (last != std::string_view::npos && last + 1 < use.size() &&
      use.substr(0, last).find(':') != std::string_view::npos) {
    bool digits = true;
    for (char c : use.substr(last + 1)) digits = digits && std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (digits)
      use = use.substr(0, last);
  }
  return std::string(use);
}

// Search entries whose window gives a picture of its own over the field
// they search: the document-type pickers read the three-character code as a
// number of five, the client picker takes a CUIT with its dashes.
bool ownPicture(const runtime::WindowDescription& window, const runtime::ControlDescription& control) {
  const struct {
    const char* caption;
    const char* use;
  } searches[] = {
      {"Elegir un Tipo de Documento", "?DOCTIP:ID_TIPO_DOC"},
      {"Elegir un Tipo de Documento", "?DOCTIP2:ID_TIPO_DOC"},
      {"Elegir un Cliente", "?CLI:CUIT"},
  };
  for (const auto& search : searches)
    if (window.caption == search.caption && control.use == search.use)
      return true;
  return false;
}

void checkControls(const runtime::WindowDescription& window, const std::vector<runtime::ControlDescription>& controls) {
  for (const runtime::ControlDescription& control : controls) {
    checkControls(window, control.children);
    if (!runtime::typedThroughPicture(control.kind) || control.picture.empty() || control.readOnly ||
        ownPicture(window, control))
      continue;
    const data::Field* field = data::FileRegistry::findField(fieldOf(control));
    if (!field)
      continue;
    const auto picture = runtime::Picture::parse(control.picture);
    ASSERT_TRUE(picture.has_value()) << window.caption << " " << control.use << " " << control.picture;
    const std::string where = window.caption + " " + control.use + " " + control.picture + " over " + field->label();
    using Kind = runtime::Picture::Kind;
    switch (picture->kind()) {
      case Kind::String:
        // What the entry takes, the field holds.
        EXPECT_TRUE(textKind(field->kind())) << where;
        if (textKind(field->kind())) {
          EXPECT_LE(picture->width(), field->width()) << where;
        }
        break;
      case Kind::Number:
        EXPECT_FALSE(textKind(field->kind()) || field->kind() == data::FieldKind::Date ||
                     field->kind() == data::FieldKind::Time)
            << where;
        break;
      case Kind::Date:
        EXPECT_EQ(field->kind(), data::FieldKind::Date) << where;
        break;
      case Kind::Time:
        EXPECT_EQ(field->kind(), data::FieldKind::Time) << where;
        break;
      case Kind::Pattern:
        break;
    }
  }
}

// Each entry of a window bound to a field takes what the field holds: a text
// picture no wider than the field, a number, date or time picture over a
// field of that kind.
TEST(DeclarationDriftTest, EveryEntryOverAFieldTakesWhatTheFieldHolds) {
  registerLibraryFiles();
  kantova_export_table();  // registers the windows of every folder
  std::vector<const runtime::WindowDescription*> windows = runtime::WindowCatalog::all();
  for (const runtime::WindowDescription* window :
       {&clients::clientFormWindow(), &clients::reducedClientWindow(), &clients::lookAlikeClientWindow(),
        &clients::clientContactWindow(), &clients::clientScheduleRowWindow(), &clients::oldClientFormWindow()})
    windows.push_back(window);
  EXPECT_GT(windows.size(), 6u);
  for (const runtime::WindowDescription* window : windows) checkControls(*window, window->controls);
}

}  // namespace
}  // namespace kantova
