#include <algorithm>
#include <string>
#include <vector>

#include "company/Retenciones_Tipos2_Elegir.h"
#include "company/Retenciones_Tipos_Elegir.h"
#include "company/Retenciones_Tipos_ElegirConTag.h"
#include "frame/services/SavedValues.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::company {
namespace {

using pickers::testing::PickerTest;
using Rows = std::vector<std::string>;

// The demo types by description: two other charges, four perceptions,
// four withholdings.
const Rows kOthers{"IMPDC", "SELLOS"};
const Rows kPerceptions{"PGAN", "PIIBB-BA", "PIIBB-CABA", "PIVA"};
const Rows kWithholdings{"GAN", "IIBB-BA", "IVA", "SUSS"};
constexpr const char* kWithholdingTypesCaption = "Elegir Tipos de Retenciones";
constexpr runtime::Long kTagKind = 140;

class WithholdingTypesTest : public PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    data::NEWTAG_POSM(kTagKind);
    // The saved types live in the database, which the tests share.
    for (const char* procedure : {"Retenciones_Tipos:Elegir", "Retenciones_Tipos2:Elegir"})
      frame::UserVar_Put(procedure, "LOC:TIPO", "");
    frame::UserVar_Put("Retenciones_Tipos:ElegirConTag", "Loc:Tipo", "");
  }
  static Rows tagged() {
    Rows keys;
    for (std::string key = data::FSTTAG_POSM(kTagKind); !key.empty(); key = data::NXTTAG_POSM(kTagKind))
      keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  static void collect(const std::vector<runtime::ControlDescription>& controls, runtime::ControlKind kind,
                      Rows& texts) {
    for (const runtime::ControlDescription& c : controls) {
      if (c.kind == kind)
        texts.push_back(c.text);
      collect(c.children, kind, texts);
    }
  }
  int currentTab() { return std::max(user_.current().find("?CurrentTab")->choice, 1); }
  std::string selectedCode() { return user_.cell(user_.current().find("?BROWSE:1")->choice, 2); }
};

// The three members: how each is called, the name its type is saved under,
// its close button and the list column that shows the code (the tag
// variant's first column holds the mark).
struct WithholdingTypeMember {
  const char* procedure;
  void (*run)();
  const char* variable;
  const char* close;
  int codeColumn;
  const char* radio;
  const char* value;
  Rows listed;
};

const WithholdingTypeMember kWithholdingTypesTestMembers[] = {
    {"Retenciones_Tipos:Elegir", Retenciones_Tipos_Elegir, "LOC:TIPO", "Salir", 1, "Percepción", "P", kPerceptions},
    {"Retenciones_Tipos2:Elegir", Retenciones_Tipos2_Elegir, "LOC:TIPO", "Salir", 1, "Retención", "R", kWithholdings},
    {"Retenciones_Tipos:ElegirConTag", Retenciones_Tipos_ElegirConTag, "Loc:Tipo", "Cancelar", 2, "Otro", "O",
     kOthers},
};

// What the three windows show beyond the family's shared table: the radio
// buttons' order and the tag variant's window, buttons and tag set.
TEST_F(WithholdingTypesTest, EachWindowShowsItsOwnTypeButtonsAndTagControls) {
  struct Case {
    const pickers::PickerDescription* description;
    Rows radios;
  } cases[] = {{&kRetencionesTiposElegir.get(), {"Retención", "Percepción", "Otro"}},
               {&kRetencionesTipos2Elegir.get(), {"Retención", "Percepción", "Otro"}},
               {&kRetencionesTiposElegirConTag.get(), {"Percepción", "Retención", "Otro"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.description->frame.procedure));
    pickers::testing::expectConforming(*c.description);
    Rows radios;
    collect(c.description->frame.window->controls, runtime::ControlKind::Radio, radios);
    EXPECT_EQ(radios, c.radios);
    EXPECT_EQ(c.description->tabs.back().filter.empty(), false);
  }
  const pickers::PickerDescription& tag = kRetencionesTiposElegirConTag;
  const runtime::WindowDescription& w = *tag.frame.window;
  EXPECT_EQ(w.resourceKey, "KANTOVA$KANTOVA013");
  EXPECT_EQ(w.name, "P43$QUICKWINDOW");
  EXPECT_EQ(w.caption, kWithholdingTypesCaption);
  EXPECT_EQ(w.controls.front().format,
            "13L(5)|_MJ@s10@38L(2)|_M~Código~C@s10@151L(2)|_M~Descripción~CS(2)@s50@80L(2)|_M~Observaciones~CS(400)"
            "@s255@");
  Rows buttons;
  collect(w.controls, runtime::ControlKind::Button, buttons);
  EXPECT_EQ(buttons, (Rows{"&Marcar", "&Desmarcar", "&Invertir", "&Anterior", "Marcar &Todos", "Desmarcar T&odos",
                           "I&nvertir Todos", "&Próximo", "Aplicar Filtro", "Confirmar", "Cancelar"}));
  ASSERT_NE(tag.tags, nullptr);
  EXPECT_EQ(tag.tags->kind, kTagKind);
  EXPECT_EQ(tag.tags->key, "CBTRETT:ID_TIPO_RETEN");
  EXPECT_TRUE(tag.tags->untagAllWalks);
  EXPECT_EQ(tag.frame.selectControl, 0) << "the tag variant hands back no single row";
  EXPECT_TRUE(tag.rememberTab);
}

// A user with nothing saved finds the type tab empty; the radio only sets
// the value and "Aplicar Filtro" lists that type. Each member saves its own
// type and tab, and opens on them the next time.
TEST_F(WithholdingTypesTest, TheTypeTabIsSavedPerUserAndPerPicker) {
  for (const WithholdingTypeMember& m : kWithholdingTypesTestMembers) {
    SCOPED_TRACE(m.procedure);
    callWith(data::SelectRecord, m.run);
    user_.waitWindow(m.procedure);
    EXPECT_EQ(user_.rows(), 10);
    user_.tab("Por Tipo");
    EXPECT_EQ(user_.rows(), 0) << "a blank type matches no row";
    user_.press(m.radio);
    EXPECT_EQ(user_.rows(), 0) << "choosing a type alone does not read again";
    user_.press("Aplicar Filtro");
    EXPECT_EQ(column(m.codeColumn), m.listed);
    user_.press(m.close);
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(runtime::clip(frame::UserVar_Get(m.procedure, m.variable)), m.value);
    EXPECT_EQ(classlib::AppIni().Fetch(m.procedure, "UltimaSeleccionTabHoja?CurrentTab"), "4");
  }
  for (const WithholdingTypeMember& m : kWithholdingTypesTestMembers) {
    SCOPED_TRACE(m.procedure);
    callWith(data::SelectRecord, m.run);
    user_.waitWindow(m.procedure);
    EXPECT_EQ(currentTab(), 4);
    EXPECT_EQ(user_.value(std::string("?") + m.variable), m.value);
    EXPECT_EQ(column(m.codeColumn), m.listed);
    // Back on the first tab every type is listed again.
    user_.tab(1);
    EXPECT_EQ(user_.rows(), 10);
    user_.press(m.close);
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The twin leaves its choice in its own buffer; the first definition's
// buffer keeps the row chosen earlier.
TEST_F(WithholdingTypesTest, TheSecondDefinitionKeepsTheFirstBuffer) {
  callWith(data::SelectRecord, Retenciones_Tipos_Elegir);
  user_.waitWindow("Retenciones_Tipos:Elegir");
  user_.tab("Por Código");
  user_.type("?CBTRETT:ID_TIPO_RETEN", "GAN");
  EXPECT_EQ(column(1), (Rows{"GAN"}));
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);

  callWith(data::SelectRecord, Retenciones_Tipos2_Elegir);
  user_.waitWindow("Retenciones_Tipos2:Elegir");
  user_.tab("(+)");
  user_.type("?CBTRETT2:DESCRIPCION:2", "Brutos");
  EXPECT_EQ(column(1), (Rows{"PIIBB-BA", "PIIBB-CABA", "IIBB-BA"}));
  user_.row(3);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CBTRETT2:ID_TIPO_RETEN"), "IIBB-BA");
  EXPECT_EQ(field("CBTRETT2:TIPO"), "R");
  EXPECT_EQ(field("CBTRETT:ID_TIPO_RETEN"), "GAN");
}

// On the type tab the whole-view actions touch only the listed type:
// "Desmarcar Todos" leaves the marks of the other types.
TEST_F(WithholdingTypesTest, TagActionsOnTheTypeTabTouchOnlyThatType) {
  frame::UserVar_Put("Retenciones_Tipos:ElegirConTag", "Loc:Tipo", "R");
  callWith(0, Retenciones_Tipos_ElegirConTag);
  user_.waitWindow(kWithholdingTypesCaption);
  user_.press("Marcar &Todos");
  EXPECT_EQ(tagged().size(), 10u);
  user_.tab("Por Tipo");
  EXPECT_EQ(column(2), kWithholdings);
  EXPECT_EQ(column(1), (Rows{"*", "*", "*", "*"}));
  user_.press("Desmarcar T&odos");
  EXPECT_EQ(tagged(), (Rows{"IMPDC", "PGAN", "PIIBB-BA", "PIIBB-CABA", "PIVA", "SELLOS"}));
  EXPECT_EQ(column(1), (Rows{"", "", "", ""}));
  user_.press("I&nvertir Todos");
  EXPECT_EQ(tagged().size(), 10u);
  user_.press("Confirmar");
  EXPECT_EQ(response(), data::RequestCompleted) << "opened from a menu, Confirmar completes";
}

// The searches for a marked row skip the row they start from and, at the
// end of the list, say so instead of beeping, leaving the selection.
TEST_F(WithholdingTypesTest, FindingPastTheLastMarkSaysSoAndStays) {
  data::SETTAG_POSM(kTagKind, "PGAN");
  data::SETTAG_POSM(kTagKind, "IVA");
  callWith(data::SelectRecord, Retenciones_Tipos_ElegirConTag);
  user_.expectMessage("Desea eliminar la selección anterior?");
  user_.answer("No");
  user_.waitWindow(kWithholdingTypesCaption);
  EXPECT_EQ(column(1), (Rows{"", "", "*", "", "", "", "", "", "*", ""}));
  user_.row(1);
  user_.press("&Próximo");
  EXPECT_EQ(selectedCode(), "PGAN");
  user_.press("&Próximo");
  EXPECT_EQ(selectedCode(), "IVA");
  const std::size_t sounds = user_.sounds().size();
  user_.press("&Próximo");
  user_.expectMessage("No hay más registros marcados !");
  EXPECT_EQ(user_.message().icon, runtime::MessageIcon::Exclamation);
  user_.answer("OK");
  EXPECT_EQ(selectedCode(), "IVA");
  EXPECT_EQ(user_.sounds().size(), sounds) << "no beep";
  user_.press("&Anterior");
  EXPECT_EQ(selectedCode(), "PGAN");
  user_.press("&Anterior");
  user_.expectMessage("No hay más registros marcados !");
  user_.answer("OK");
  EXPECT_EQ(selectedCode(), "PGAN");
  // The row left selected is the one the buffers hold.
  user_.press("&Desmarcar");
  EXPECT_EQ(tagged(), (Rows{"IVA"}));
  // Asked to select, Confirmar answers cancelled; the marks stay.
  user_.press("Confirmar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(tagged(), (Rows{"IVA"}));
}

TEST_F(WithholdingTypesTest, TheOpeningQuestionAndCancelAndEmptyList) {
  // Yes empties the earlier marks before the list shows.
  data::SETTAG_POSM(kTagKind, "GAN");
  callWith(0, Retenciones_Tipos_ElegirConTag);
  user_.expectMessage("Desea eliminar la selección anterior?");
  EXPECT_EQ(user_.message().icon, runtime::MessageIcon::Question);
  user_.answer("Si");
  user_.waitWindow(kWithholdingTypesCaption);
  EXPECT_EQ(tagged(), Rows{});
  user_.row(2);
  user_.press("&Marcar");
  // A type no row has leaves the list empty and the eight tag buttons off.
  user_.tab("Por Tipo");
  EXPECT_EQ(user_.rows(), 0);
  for (const char* button : {"?TAGONE", "?UNTAGONE", "?FLIPONE", "?PREVTAG", "?TAGALL", "?UNTAGALL", "?FLIPALL",
                             "?NEXTTAG"})
    EXPECT_FALSE(user_.current().find(button)->enabled) << button;
  user_.press("Retención");
  user_.press("Aplicar Filtro");
  EXPECT_TRUE(user_.current().find("?TAGONE")->enabled);
  // Cancelar cancels even when opened from a menu, and keeps the marks.
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(tagged(), (Rows{"SELLOS"}));
}

TEST_F(WithholdingTypesTest, TheWithholdingScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/withholdings.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::company
