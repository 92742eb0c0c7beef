#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/view/View.h"
#include "platform/db/Connection.h"

namespace kantova::data::testing {

/// A file of the tests, with what the code tables lack: a numeric primary
/// key, a nullable date, a decimal, a flag and a link to PRUEBA_PAISES.
class ItemRecord : public Record {
public:
  explicit ItemRecord(const FileDecl& file) : Record(file) {}

  LongField Id{this, "Id"};
  CStringField Descripcion{this, "Descripcion", 31};
  CStringField Id_Pais{this, "Id_Pais", 4};
  DecimalField Importe{this, "Importe", 7, 2};
  DateField Alta{this, "Alta"};
  ByteField Activo{this, "Activo"};

  Key PorId{this, "PorId", {Id}, Key::Primary};
  Key PorDescrip{this, "PorDescrip", {Descripcion}};
  Key PorPais{this, "PorPais", {Id_Pais, Descripcion}};
  Key PorAlta{this, "PorAlta", {Alta}};
};

extern const FileDecl VIEW_ITEMS;
extern thread_local ItemRecord VIT;

/// The database of the view tests: the declared files' tables plus
/// VIEW_ITEMS, created once per program and emptied by each test that fills
/// them.
class ViewTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;

  static db::Connection& connection();

  /// Replaces the rows of VIEW_ITEMS: (id, description or "~" for NULL,
  /// country, amount, date as "YYYY-MM-DD" or "" for none, active).
  struct Item {
    int id;
    std::string descripcion;
    std::string pais;
    std::string importe;
    std::string alta;
    int activo;
  };
  static void fillItems(const std::vector<Item>& items);

  /// Ids of VIEW_ITEMS in the order the database gives for `orderBy`, the
  /// reference every paging test compares with.
  static std::vector<int> idsInOrder(const std::string& orderBy, const std::string& where = "");

  /// The ids of a page's rows, read through the view's buffers.
  static std::vector<int> ids(View& view, const ViewPage& page);

  /// Every id of a view, walking forward by pages of `size`.
  static std::vector<int> walkForward(View& view, std::size_t size);
  /// Every id, walking back from the last page, in the view's order.
  static std::vector<int> walkBackward(View& view, std::size_t size);
};

}  // namespace kantova::data::testing
