#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/DynamicCall.h"

#include <gtest/gtest.h>

using kantova::runtime::ExportArgs;
using kantova::runtime::ExportTable;

static std::string echoFirst(const ExportArgs& args) { return args.empty() ? "" : args[0]; }

TEST(ExportTable, FindsByNameWithoutRegardToCaseAndSplitsSignature) {
  ExportTable table;
  table.add("MAILGLOBAL@Fsbsbsbsb", echoFirst);
  const auto* entry = table.find("mailglobal@fsbsbsbsb");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->signature(), "Fsbsbsbsb");
  EXPECT_EQ(entry->function({"x"}), "x");
  EXPECT_EQ(table.find("MAILGLOBAL@F"), nullptr);
}

// A menu row names a procedure without arguments: the dynamic call takes the
// export of that name whose every parameter may be omitted, and no other.
TEST(ExportTable, AMenuRowReachesAProcedureWhoseArgumentsMayAllBeOmitted) {
  ExportTable table;
  table.add("CBTE:BORRAR@FOsb", echoFirst);
  table.add("CBTE:CAMBIARNRO@FOlOUcOl", echoFirst);
  table.add("CBTE:APLICACIONES@Fl", echoFirst);
  table.add("CBTE:EXPORTAR@FOsbsb", echoFirst);
  table.add("CLIENTES:FICHA@F", echoFirst);
  table.add("CLIENTES:FICHA:RED@F", echoFirst);
  struct Case {
    const char* asked;
    const char* runs;  // nullptr: none
  };
  const Case cases[] = {
      {"CBTE:BORRAR@F", "CBTE:BORRAR@FOsb"},
      {"cbte:cambiarnro@f", "CBTE:CAMBIARNRO@FOlOUcOl"},
      {"CBTE:APLICACIONES@F", nullptr},  // its client number may not be left out
      {"CBTE:EXPORTAR@F", nullptr},      // nor its second text
      {"CBTE:BORRAR@Fl", nullptr},
      {"CBTE:BORRAR", nullptr},
      {"CBTE@F", nullptr},
      {"CLIENTES:FICHA@F", "CLIENTES:FICHA@F"},
  };
  for (const Case& c : cases) {
    const auto* entry = kantova::runtime::DynamicCall::resolve(table, c.asked);
    EXPECT_EQ(entry ? entry->name : std::string("(ninguno)"), c.runs ? c.runs : "(ninguno)") << c.asked;
  }
}
