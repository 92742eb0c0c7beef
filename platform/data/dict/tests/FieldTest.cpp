#include <gtest/gtest.h>

#include "platform/data/dict/tests/SampleFile.h"
#include "platform/runtime/values/Picture.h"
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
      // A text that is no number is not read as 0 or as its leading digits.
      {&SMP.Id, Value("abc"), false},
      {&SMP.Id, Value("12a34"), false},
      {&SMP.Id, Value(" 1234 "), true},
      {&SMP.Id, Value(""), true},  // blank: 0
      {&SMP.Nivel, Value("7x"), false},
      {&SMP.Activo, Value("x"), false},
      {&SMP.Importe, Value("12,5"), false},
      {&SMP.Importe, Value("12.5"), true},
      {&SMP.Fecha_D, Value("15/03/2030"), false},  // a date arrives as its day number
      {&SMP.Fecha_D, Value(80000), true},
      {&SMP.Fecha_T, Value("10:30"), false},
      // A text longer than its field is not cut.
      {&SMP.Nombre, Value("mucho más largo"), false},
      {&SMP.Nombre, Value("cinco"), true},
      {&SMP.Nombre, Value("cinco   "), true},  // trailing blanks are no characters
      {&SMP.Nombre, Value("más ñ"), true},      // characters, not bytes
      {&SMP.Codigo, Value("ABC"), true},
      {&SMP.Codigo, Value("ABCD"), false},
      {&SMP.Nota, Value(std::string(100, 'n')), true},
      {&SMP.Nota, Value(std::string(101, 'n')), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field->name()) + " " + c.value.toText());
    EXPECT_EQ(c.field->holds(c.value), c.held);
  }
}

TEST_F(FieldTest, EachFieldGivesThePictureItIsTypedThrough) {
  const struct {
    const Field* field;
    const char* picture;
  } cases[] = {
      {&SMP.Id, "@n-_11"},          {&SMP.Nombre, "@s5"},   {&SMP.Codigo, "@s3"},
      {&SMP.Activo, "@n_3"},        {&SMP.Nivel, "@n-_6"},  {&SMP.Importe, "@n-_9.2"},
      {&SMP.Fecha_D, "@d6"},        {&SMP.Fecha_T, "@t1"},  {&SMP.Factor, ""},
      {&SMP.Nota, ""},              {&SMP.Foto, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field->name());
    EXPECT_EQ(c.field->picture(), c.picture);
    if (*c.picture == 0)
      continue;
    // The picture shows every value the field holds, at its widest.
    const runtime::Picture picture(c.picture);
    const Value widest = c.field == &SMP.Importe ? Value(Decimal::fromText("-99999.99"))
                         : c.field == &SMP.Id    ? Value(-2147483647LL - 1)
                         : c.field == &SMP.Nivel ? Value(-32768)
                         : c.field == &SMP.Activo ? Value(255)
                                                  : Value();
    if (widest.isNumber()) {
      EXPECT_EQ(picture.deformat(picture.format(widest))->toText(), widest.toText());
    }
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
