#include <string>
#include <vector>

#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "vouchers/pickers/Cbtes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos3_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos4_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos_EgrElegir.h"
#include "vouchers/pickers/Cbtes_Tipos_Elegir.h"
#include "vouchers/pickers/tests/VoucherTypeFixture.h"

namespace kantova::pickers::testing {
namespace {

using Codes = std::vector<std::string>;
using namespace kantova::vouchers;

constexpr const char* kVoucherTypePickerTestCaption = "Tipos de Comprobantes   Empresa Kantova Demo S.A.";

// The caller's five values decide the active types listed, on both tabs;
// they reach the database as bound values, so a quote in them is only a
// character looked for, and a text wider than its column finds nothing.
TEST_F(VoucherTypeTest, TheCallersValuesChooseTheTypesListed) {
  const struct {
    const char* name;
    const char* kind;
    runtime::Short branch;
    runtime::Short stock;
    const char* use;
    runtime::Byte origin;
    Codes codes;
  } cases[] = {
      {"none given", "", 0, 0, "", 0, {"FA", "FALP", "FB", "FCAP", "FS"}},
      {"every branch, the inactive type left out", "V", 0, 1, "N", 0, {"VMC", "VM"}},
      {"one branch", "V", 2, 1, "N", 0, {"VM"}},
      {"blanks after the kind and the use", "V  ", 2, 1, "N ", 0, {"VM"}},
      {"the head office's plain types", "", 1, 0, "", 0, {"FA", "FB", "FCAP"}},
      {"the origin flag", "", 0, 0, "", 1, {"DCP", "NC", "RC"}},
      {"a quote in the kind", "V'", 0, 1, "N", 0, {}},
      {"a kind wider than the column", "VENTA", 0, 1, "N", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    callWith(data::SelectRecord,
             [&] { Cbtes_Tipos_Elegir(c.kind, c.branch, c.stock, c.use, c.origin); });
    user_.waitWindow("Cbtes_Tipos:Elegir");
    EXPECT_EQ(user_.current().caption, kVoucherTypePickerTestCaption);
    EXPECT_EQ(column(1), c.codes);
    user_.tab(2);
    EXPECT_EQ(column(1), c.codes);
    EXPECT_FALSE(user_.messageShowing());
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  EXPECT_TRUE(logged("(A.Id_Sucursal = ? AND A.Tipo = "));
  EXPECT_TRUE(logged("AND A.activo = 1 AND A.Compromete_Stock = ? AND A.Uso = "));
  EXPECT_FALSE(logged("'V"));
  EXPECT_FALSE(logged("'N'"));
}

// A type the user may not use is listed, but choosing it leaves the window
// open with no response and no message; an allowed one then completes.
TEST_F(VoucherTypeTest, ARefusedTypeCannotBeChosen) {
  limitUser7({"FA", "RC"});
  callWith(data::SelectRecord, [] { Cbtes_Tipos_Elegir(); });
  user_.waitWindow("Cbtes_Tipos:Elegir");
  user_.row(2);
  user_.press("&Elegir");
  user_.row(3);
  user_.choose();
  EXPECT_FALSE(user_.returned());
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(user_.current().procedure, "Cbtes_Tipos:Elegir");
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CBTT:ID_TIPO_CBTE"), "FA");
}

// The outgoing-type picker lists kind "E", active or not, less the types the
// user may not use; opened from a menu it hides "&Elegir".
TEST_F(VoucherTypeTest, TheOutgoingTypesAreThoseTheUserMayUse) {
  const struct {
    bool limited;
    Codes descriptions;
  } cases[] = {
      {false, {"Egreso de Caja", "Egreso de Caja La Plata", "Egreso Varios"}},
      {true, {"Egreso de Caja La Plata", "Egreso Varios"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limited);
    if (c.limited) limitUser7({"EGV", "EGLP", "FA"});
    callWith(0, Cbtes_Tipos_EgrElegir);
    user_.waitWindow("Cbtes_Tipos:EgrElegir");
    EXPECT_EQ(user_.current().caption, kVoucherTypePickerTestCaption);
    EXPECT_FALSE(user_.current().find("?2:ELEGIR")->visible);
    EXPECT_EQ(column(2), c.descriptions);
    user_.tab(2);
    user_.type("?CBTT:DESCRIPCION:2", "Plata");
    EXPECT_EQ(column(2), Codes{"Egreso de Caja La Plata"});
    user_.press("Salir");
    EXPECT_EQ(response(), data::RequestCompleted);
  }
}

// A company row that cannot be read is told without a title, and the window
// opens all the same with the caption's fixed part.
TEST_F(VoucherTypeTest, AMissingCompanyIsToldAndTheWindowOpens) {
  data::GLO.ID_EMPRESA = 99;
  for (auto procedure : {+[] { Cbtes_Tipos_Elegir(); }, +[] { Cbtes_Tipos_EgrElegir(); }}) {
    callWith(data::SelectRecord, procedure);
    runtime::MessageRequest message = user_.message();
    EXPECT_EQ(message.text, "Error al intentar leer la Empresa.");
    EXPECT_EQ(message.title, "");
    user_.answer("OK");
    EXPECT_EQ(user_.current().caption, "Tipos de Comprobantes   Empresa ");
    user_.press("?CLOSE");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The outgoing-type picker takes back the frame's customisation and debug
// keys once its caption is set, while the plain picker keeps them; both keep
// the keys that tell the procedure's name.
TEST_F(VoucherTypeTest, OnlyThePlainPickerKeepsTheCustomisationKeys) {
  const struct {
    const char* name;
    void (*procedure)();
    bool customises;
  } cases[] = {
      {"Cbtes_Tipos:Elegir", +[] { Cbtes_Tipos_Elegir(); }, true},
      {"Cbtes_Tipos:EgrElegir", Cbtes_Tipos_EgrElegir, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    callWith(data::SelectRecord, c.procedure);
    user_.waitWindow(c.name);
    for (const char* key : {"Ctrl+W", "Ctrl+3"}) {
      user_.key(key);
      if (!c.customises) continue;
      user_.waitWindow("Personalización de la Ventana");
      user_.press("&Cerrar");
      user_.waitWindow(c.name);
    }
    // Had a key opened another window, Ctrl+I would name that window's
    // procedure; the debug settings would take the key instead.
    if (!c.customises) {
      user_.key("Ctrl+D");
      user_.key("Ctrl+2");
    }
    user_.key("Ctrl+I");
    runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.text, "Procedimiento: " + std::string(c.name) +
                              " - Aplicación: KANTOVA|(copiado al portapapeles)");
    EXPECT_EQ(shown.title, "Datos del procedimiento actual");
    user_.answer("OK");
    EXPECT_EQ(user_.current().procedure, c.name);
    user_.press("?CLOSE");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The alias pickers list every type, inactive ones too; the code tab moves
// to the first code at or after the one typed; a choice lands in the
// member's own buffer, the others keep theirs, and the user's right is
// checked on the member's own row.
TEST_F(VoucherTypeTest, TheAliasPickersChooseIntoTheirOwnBuffers) {
  const struct {
    const char* name;
    void (*procedure)();
    const char* prefix;
  } cases[] = {
      {"Cbtes_Tipos2:Elegir", Cbtes_Tipos2_Elegir, "CBTT2"},
      {"Cbtes_Tipos3:Elegir", Cbtes_Tipos3_Elegir, "CBTT3"},
      {"Cbtes_Tipos4:Elegir", Cbtes_Tipos4_Elegir, "CBTT4"},
  };
  limitUser7({"VMA", "RM"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string prefix = c.prefix;
    user_.runOnHost([] {
      for (dictionary::CbtesTiposRecord* record :
           {&dictionary::CBTT, &dictionary::CBTT2, &dictionary::CBTT3, &dictionary::CBTT4})
        record->Id_Tipo_Cbte = std::string("XX");
    });
    callWith(data::SelectRecord, c.procedure);
    user_.waitWindow(c.name);
    EXPECT_EQ(user_.current().caption, "Elegir un Tipo de Comprobante");
    user_.tab(3);
    user_.type("?" + prefix + ":ID_TIPO_CBTE", "VMB");
    EXPECT_EQ(user_.cell(user_.current().find("?BROWSE:1")->choice, 1), "VMC");
    user_.press("&Elegir");
    EXPECT_FALSE(user_.returned()) << "VMC is not the user's";
    user_.type("?" + prefix + ":ID_TIPO_CBTE", "VMA");
    EXPECT_EQ(user_.cell(user_.current().find("?BROWSE:1")->choice, 1), "VMA");
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    for (const char* other : {"CBTT", "CBTT2", "CBTT3", "CBTT4"})
      EXPECT_EQ(field(std::string(other) + ":ID_TIPO_CBTE"), other == prefix ? "VMA" : "XX")
          << other;
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
