#include <gtest/gtest.h>

#include "platform/data/dict/tests/SampleFile.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data::testing {
namespace {

using runtime::Decimal;
using runtime::Value;

class FieldTest : public ::testing::Test {
protected:
  void SetUp() override { SMP.clear(); }
};

TEST_F(FieldTest, TextFieldsClipAndPadAsTheRuntime) {
  struct Case {
    const char* given;
    const char* string5;   // STRING(5)
    const char* cstring4;  // CSTRING(4): three characters
  };
  const Case cases[] = {
      {"abc", "abc  ", "abc"},
      {"abcdefg", "abcde", "abc"},
      {"", "     ", ""},
      {"ab ", "ab   ", "ab "},           // a CSTRING keeps blanks it is given
      {"ñandú!", "ñandú", "ñan"},        // widths count characters, not bytes
  };
  for (const Case& c : cases) {
    SMP.Nombre = c.given;
    SMP.Codigo = c.given;
    EXPECT_EQ(SMP.Nombre.get(), c.string5) << c.given;
    EXPECT_EQ(SMP.Codigo.get(), c.cstring4) << c.given;
  }
  SMP.Nombre = "ab";
  EXPECT_EQ(SMP.Nombre.clipped(), "ab");
  EXPECT_EQ(SMP.Nombre.text(), "ab   ");
}

TEST_F(FieldTest, IntegersKeepLowOrderBitsAndTextsConvertByPrefix) {
  SMP.Activo.setValue(Value(300));
  EXPECT_EQ(SMP.Activo.get(), 44);
  SMP.Nivel.setValue(Value(40000));
  EXPECT_EQ(SMP.Nivel.get(), -25536);
  SMP.Id.setText("  12abc");
  EXPECT_EQ(SMP.Id.get(), 12);
  SMP.Id.setText("x");
  EXPECT_EQ(SMP.Id.get(), 0);
  SMP.Id.setValue(Value(Decimal::fromText("-7.9")));
  EXPECT_EQ(SMP.Id.get(), -7);  // a fraction is cut toward zero
}

TEST_F(FieldTest, DecimalsRoundHalfAwayFromZeroOnStore) {
  struct Case {
    const char* given;
    const char* stored;
  };
  const Case cases[] = {{"2.345", "2.35"}, {"-2.345", "-2.35"}, {"2.344", "2.34"}, {"99999.994", "99999.99"}};
  for (const Case& c : cases) {
    SMP.Importe.setText(c.given);
    EXPECT_EQ(SMP.Importe.get().toText(2), c.stored) << c.given;
  }
}

TEST_F(FieldTest, DecimalOverflowIsVisibleAndLeavesTheField) {
  SMP.Importe = Decimal(12);
  EXPECT_THROW(SMP.Importe = Decimal::fromText("100000"), runtime::DecimalOverflow);
  EXPECT_THROW(SMP.Importe.setText("99999.995"), runtime::DecimalOverflow);  // rounds to 100000.00
  EXPECT_EQ(SMP.Importe.get(), Decimal(12));
}

TEST_F(FieldTest, NumericFieldsSayWhatTheyCannotHold) {
  struct Case {
    Field* field;
    Value value;
    bool held;
  };
  const Case cases[] = {
      {&SMP.Activo, Value(255), true},
      {&SMP.Activo, Value(256), false},
      {&SMP.Activo, Value(-1), false},
      {&SMP.Activo, Value(Decimal::fromText("255.9")), true},  // the fraction is cut
      {&SMP.Nivel, Value(-32768), true},
      {&SMP.Nivel, Value(40000), false},
      {&SMP.Id, Value(2147483647), true},
      {&SMP.Id, Value(2147483648LL), false},
      {&SMP.Id, Value(std::string(40, '9')), false},  // beyond any decimal
      {&SMP.Id, Value(1e12), false},
      {&SMP.Importe, Value(Decimal::fromText("99999.99")), true},
      {&SMP.Importe, Value(Decimal::fromText("99999.995")), false},  // rounds to 100000.00
      {&SMP.Importe, Value(-100000), false},
      {&SMP.Factor, Value(1e300), true},
      {&SMP.Nombre, Value("mucho más largo"), true},  // texts are clipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field->name()) + " " + c.value.toText());
    EXPECT_EQ(c.field->holds(c.value), c.held);
  }
}

TEST_F(FieldTest, GenericValuesRoundTrip) {
  SMP.Fecha_D = 80000;
  SMP.Fecha_T = 360001;
  SMP.Factor = 0.5;
  SMP.Nota = "nota";
  EXPECT_EQ(SMP.Fecha_D.toValue().toInt64(), 80000);
  EXPECT_EQ(SMP.Fecha_T.text(), "360001");
  EXPECT_EQ(SMP.Factor.text(), "0.5");
  EXPECT_EQ(SMP.Nota.toValue().toText(), "nota");
  SMP.Fecha_D.setText("80001");
  EXPECT_EQ(SMP.Fecha_D.get(), 80001);
}

TEST_F(FieldTest, NullMarkIsClearedByAnyAssignment) {
  SMP.Codigo = "x";
  SMP.Codigo.setNull();
  EXPECT_TRUE(SMP.Codigo.isNull());
  EXPECT_EQ(SMP.Codigo.get(), "");
  SMP.Codigo = "y";
  EXPECT_FALSE(SMP.Codigo.isNull());
  SMP.Codigo.setNull();
  SMP.clear();
  EXPECT_FALSE(SMP.Codigo.isNull());
}

TEST_F(FieldTest, ClearEmptiesEveryKind) {
  SMP.Id = 5;
  SMP.Nombre = "abc";
  SMP.Importe = Decimal(3);
  SMP.Fecha_D = 80000;
  SMP.Foto = std::string("\0\1", 2);
  SMP.clear();
  EXPECT_EQ(SMP.Id.get(), 0);
  EXPECT_EQ(SMP.Nombre.get(), "     ");
  EXPECT_TRUE(SMP.Importe.get().isZero());
  EXPECT_EQ(SMP.Fecha_D.get(), 0);
  EXPECT_EQ(SMP.Foto.get(), "");
}

}  // namespace
}  // namespace kantova::data::testing
