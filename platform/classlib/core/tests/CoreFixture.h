#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::classlib::testing {

/// A table of the tests with more rows than the demo tables, where the
/// order by code and the order by description run opposite ways, and a link
/// to PRUEBA_PAISES for range tabs.
class CoreItemRecord : public data::Record {
public:
  explicit CoreItemRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id{this, "Id"};
  data::CStringField Descripcion{this, "Descripcion", 31};
  data::CStringField Id_Pais{this, "Id_Pais", 4};
  data::ByteField Activo{this, "Activo"};

  data::Key PorId{this, "PorId", {Id}, data::Key::Primary};
  data::Key PorDescrip{this, "PorDescrip", {Descripcion}};
  data::Key PorPais{this, "PorPais", {Id_Pais, Descripcion}};
};

/// Notes of an item: the child table of the item form's child list.
class CoreNoteRecord : public data::Record {
public:
  explicit CoreNoteRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id_Item{this, "Id_Item"};
  data::LongField Nro{this, "Nro"};
  data::CStringField Nota{this, "Nota", 41};

  data::Key PorItem{this, "PorItem", {Id_Item, Nro}, data::Key::Primary};
};

extern const data::FileDecl CORE_ITEMS;
extern const data::FileDecl CORE_NOTES;
extern thread_local CoreNoteRecord CIN;
extern thread_local CoreItemRecord CIT;
extern thread_local CoreItemRecord CIT_HISTORY;

/// The rows every test starts from (items 5 has the notes 1 "Primera" and
/// 2 "Segunda"): ids 1 to 60, described "Item 60" down to
/// "Item 01" (so id 60 comes first by description), country "URU" for every
/// third id and "ARG" for the others, active when the id is odd.
constexpr int kItems = 60;
std::string itemDescription(int id);

/// How the test picker over CORE_ITEMS is built.
struct ItemPickerOptions {
  std::string filter;      ///< Filter of every order.
  std::string sqlFilter;   ///< SQL filter of the browse.
  bool edit = false;       ///< Insert, change and delete through the item form.
  bool editInPlace = false;
  bool immediate = false;  ///< A list that scrolls by events.
  /// A browse with its own hooks: inactive rows left out (ValidateRecord),
  /// "*" after the description of the items of "URU" (SetQueueRecord), the
  /// choose button disabled while the list is empty (UpdateWindow).
  bool hooks = false;
};

/// Test procedures, run on the calling thread; each returns the response.
runtime::Byte PhonePicker(bool noCase = true);
runtime::Byte ItemPicker(const ItemPickerOptions& options);
runtime::Byte ItemForm();
/// The item form with the item's notes as a child list edited in place.
runtime::Byte ItemNotesForm();

class CoreTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;

  /// Puts back the starting rows of CORE_ITEMS.
  static void resetItems();
  static int countItems(const std::string& where);
  static std::string itemText(int id);
  /// The notes of an item as "nro:text" joined by ",", in number order.
  static std::string notesOf(int item);
};

}  // namespace kantova::classlib::testing
