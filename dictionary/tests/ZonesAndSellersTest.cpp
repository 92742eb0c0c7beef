#include <gtest/gtest.h>

#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/people/VendedoresRecord.h"
#include "platform/data/dict/FileRegistry.h"

namespace kantova::dictionary {
namespace {

// The zones and sellers are registered by their domains; generic code finds
// their fields and keys by label in any case, second definitions included.
TEST(ZonesAndSellersTest, FieldsAndKeysAnswerToTheirLabels) {
  pickers::registerGeographyFiles();
  pickers::registerPeopleFiles();
  EXPECT_EQ(data::FileRegistry::findField("TZON2:ID_ZONA"), &data::TZON2.ID_ZONA);
  EXPECT_EQ(data::FileRegistry::findField("VEN3:Activo"), &data::VEN3.ACTIVO);
  EXPECT_EQ(data::FileRegistry::findKey("VEN2:PORDESCRIP_VEN"), &data::VEN2.PORDESCRIP_VEN);
}

}  // namespace
}  // namespace kantova::dictionary
