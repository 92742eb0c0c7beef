/*
 * Runs the two document type pickers through the simulated user and checks what they list, how
 * their tabs search and which record buffer a choice fills. Tests of shared behaviour loop over
 * kMembers, where the prefix selects the field labels of each definition. A picker is ended by a
 * button before its response and fields are read and before the next one is called.
 */
#include <string>
#include <vector>

#include "pickers/Documentos_Tipos2_Elegir.h"
#include "pickers/Documentos_Tipos_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// Both pickers carry this caption, so waiting for it does not tell which of them is open.
constexpr const char* kDocumentTypeTestCaption = "Elegir un Tipo de Documento";

struct Member {
  const char* name;
  void (*picker)();
  const char* prefix;  // "DOCTIP" or "DOCTIP2"
};

const Member kMembers[] = {
    {"main definition", Documentos_Tipos_Elegir, "DOCTIP"},
    {"second definition", Documentos_Tipos2_Elegir, "DOCTIP2"},
};

// Joins prefix and field, so "DOCTIP2" and "ID_TIPO_DOC" give "DOCTIP2:ID_TIPO_DOC".
std::string label(const Member& m, const char* field) {
  return std::string(m.prefix) + ":" + field;
}

TEST_F(PickerTest, TheMainDocumentPickerRepeatsTheCodeAfterTheTaxCode) {
  callWith(data::SelectRecord, Documentos_Tipos_Elegir);
  user_.waitWindow(kDocumentTypeTestCaption);
  const Rows codes = column(1);
  // A fixed row count keeps the column comparison below from passing on two empty lists.
  ASSERT_EQ(codes.size(), 6u);
  // The fourth column repeats the first one's code.
  EXPECT_EQ(column(4), codes);
  EXPECT_EQ(column(3), (Rows{"86", "80", "96", "90", "89", "94"}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The first tab positions the highlight on the first name at or after the
// typed text, whatever its case, and keeps every row listed.
TEST_F(PickerTest, TheFirstDocumentTabPositionsWithoutNarrowing) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    callWith(data::SelectRecord, m.picker);
    user_.waitWindow(kDocumentTypeTestCaption);
    const Rows all = column(1);
    // Starts from the first row, so the position reached is due to the typed letters alone.
    user_.row(1);
    for (const char* key : {"l", "I", "b"}) user_.key(key);
    EXPECT_EQ(column(1), all);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(label(m, "ID_TIPO_DOC")), "3");  // Libreta Cívica
  }
}

// The same text on "(+)" keeps only the names holding it, whatever its case.
TEST_F(PickerTest, TheDocumentContainsTabNarrowsInAnyCase) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    callWith(data::SelectRecord, m.picker);
    user_.waitWindow(kDocumentTypeTestCaption);
    user_.tab(2);
    // For the main definition the entry is "?DOCTIP:DESCRIPCION:2"; the suffix sets it apart from
    // the first tab's entry.
    user_.type("?" + label(m, "DESCRIPCION") + ":2", "LIBRETA");
    EXPECT_EQ(column(1), (Rows{"3", "2"}));
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    // No row is picked after narrowing, so the choice falls on the first one left, code 3.
    EXPECT_EQ(field(label(m, "ID_TIPO_DOC")), "3");
  }
}

// The main picker runs first and leaves 80 in its buffer; the second then chooses 1. If the two
// shared a buffer, the last check would find 1 instead of 80.
TEST_F(PickerTest, TheSecondDocumentDefinitionLeavesTheMainBufferAlone) {
  callWith(data::SelectRecord, Documentos_Tipos_Elegir);
  user_.waitWindow(kDocumentTypeTestCaption);
  user_.tab("Por Código");
  user_.type("?DOCTIP:ID_TIPO_DOC", "80");
  user_.press("&Elegir");
  // These two are ASSERTs because the final comparison means nothing unless 80 was really stored.
  ASSERT_EQ(response(), data::RequestCompleted);
  ASSERT_EQ(field("DOCTIP:ID_TIPO_DOC"), "80");

  callWith(data::SelectRecord, Documentos_Tipos2_Elegir);
  user_.waitWindow(kDocumentTypeTestCaption);
  user_.row(1);
  for (const char* key : {"d", "n"}) user_.key(key);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("DOCTIP2:ID_TIPO_DOC"), "1");
  EXPECT_EQ(field("DOCTIP:ID_TIPO_DOC"), "80");
}

}  // namespace
}  // namespace kantova::pickers::testing
