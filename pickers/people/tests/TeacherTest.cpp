#include <optional>
#include <string>
#include <vector>

#include "dictionary/company/EmpresasSucRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/people/Profesores_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Value.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// The staff by name, with branch and employee type: 1 Acosta (branch 1, type
// 2), 2 Benítez (1, 3), 3 Castro (2, 2), 4 Domínguez (2, 1), 5 Fernández (1,
// 2), 6 Gutiérrez (3, 3), 7 Herrera (2, 4). Branches offered by the branch
// picker by name: Casa Central (1), Sucursal La Plata (2), Sucursal Rosario (3).
constexpr const char* kTeacherTestCaption = "Elección de Profesores";
constexpr const char* kBranches = "Elegir un Sucursal / Punto de Venta";

class TeacherTest : public PickerTest {
protected:
  // Gives the parameter a value, or, with nullopt, leaves the installation
  // without it; the frame's own parameters stay.
  static void setTeacherTypes(const std::optional<std::string>& types) {
    db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = 'FILTRO_PROFESORES'");
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    if (types) {
      ASSERT_EQ(frame::XPARAM.Insert("Filtro_Profesores", "STRING", "prueba", runtime::Value(*types)), 0);
    }
  }
  short workingBranch() {
    short branch = 0;
    user_.runOnHost([&] { branch = static_cast<short>(data::GLO.Id_Sucursal.get()); });
    return branch;
  }
};

// The parameter keeps the employee types that teach on every tab; blank, it
// keeps everyone. The branch tab keeps its range in both cases.
TEST_F(TeacherTest, TheTeacherTypesComeFromTheParameterOnEveryTab) {
  struct Case {
    const char* name;
    std::optional<std::string> types;  ///< nullopt: no such parameter
    Rows byName;                       ///< codes on "Por Apellido Nombre"
    Rows ofBranch1;                    ///< codes on "Por Sucursal", branch 1 chosen
    Rows byCode;
  } cases[] = {
      {"one type", "(2)", Rows{"1", "3", "5"}, Rows{"1", "5"}, Rows{"1", "3", "5"}},
      {"two types", "(2,3)", Rows{"1", "2", "3", "5", "6"}, Rows{"1", "2", "5"}, Rows{"1", "2", "3", "5", "6"}},
      {"blank", "", Rows{"1", "2", "3", "4", "5", "6", "7"}, Rows{"1", "2", "5"},
       Rows{"1", "2", "3", "4", "5", "6", "7"}},
      {"missing", std::nullopt, Rows{"1", "2", "3", "4", "5", "6", "7"}, Rows{"1", "2", "5"},
       Rows{"1", "2", "3", "4", "5", "6", "7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setTeacherTypes(c.types);
    callWith(data::SelectRecord, Profesores_Elegir);
    if (!c.types) {
      // The parameter object says the parameter is missing; the picker goes on.
      EXPECT_NE(user_.message().text.find("FILTRO_PROFESORES"), std::string::npos);
      user_.answer("OK");
    }
    runtime::WindowSnapshot shown = user_.waitWindow(kTeacherTestCaption);
    EXPECT_EQ(shown.caption, kTeacherTestCaption);
    EXPECT_EQ(column(1), c.byName);
    user_.tab("Por Sucursal");
    user_.press("Elegir Sucursal");
    user_.waitWindow(kBranches);
    user_.row(1);  // Casa Central
    user_.press("&Elegir");
    user_.waitWindow(kTeacherTestCaption);
    EXPECT_EQ(column(1), c.ofBranch1);
    user_.tab("Por Código");
    EXPECT_EQ(column(1), c.byCode);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The branch tab follows the SUC buffer: the highlighted teacher's branch
// before any choice, then the branch chosen with "Elegir Sucursal", which
// becomes the working branch; a cancelled choice leaves the working branch.
TEST_F(TeacherTest, TheBranchTabFollowsTheBranchBuffer) {
  setTeacherTypes("(2,3)");
  user_.runOnHost([] { data::GLO.Id_Sucursal = 2; });
  callWith(data::SelectRecord, Profesores_Elegir);
  user_.waitWindow(kTeacherTestCaption);
  user_.row(3);  // Castro, branch 2
  user_.tab("Por Sucursal");
  EXPECT_EQ(column(1), (Rows{"3"}));
  EXPECT_EQ(user_.value("?SUC:DESCRIPCION"), "Sucursal La Plata");

  user_.press("Elegir Sucursal");
  user_.waitWindow(kBranches);
  user_.row(3);  // Sucursal Rosario
  user_.press("&Elegir");
  user_.waitWindow(kTeacherTestCaption);
  EXPECT_EQ(column(1), (Rows{"6"}));
  EXPECT_EQ(user_.value("?SUC:DESCRIPCION"), "Sucursal Rosario");
  EXPECT_EQ(workingBranch(), 3);

  user_.press("Elegir Sucursal");
  user_.waitWindow(kBranches);
  user_.row(1);  // Casa Central
  user_.press("Cancelar");
  user_.waitWindow(kTeacherTestCaption);
  EXPECT_EQ(workingBranch(), 3) << "a cancelled choice changes no working branch";
  EXPECT_EQ(field("SUC:Id_Sucursal"), "1") << "the branch the cancelled picker left";
  EXPECT_EQ(column(1), (Rows{"1", "2", "5"}));

  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
}

// The number entry positions the list; the name search narrows it without
// regard to letter case; a row shows the employee's state and document
// type, and the choice leaves the employee with its joins.
TEST_F(TeacherTest, TheTeacherListShowsStateAndDocumentType) {
  setTeacherTypes("(2)");
  callWith(data::SelectRecord, Profesores_Elegir);
  user_.waitWindow(kTeacherTestCaption);
  user_.tab("Por Código");
  user_.type("?EMP:ID_EMPLEADO", "4");
  EXPECT_EQ(column(1), (Rows{"1", "3", "5"}));
  EXPECT_EQ(user_.current().find("?BROWSE:1")->choice, 3) << "on the first number at or after 4";
  user_.tab("Por Apellido Nombre");
  user_.type("?EMP:APELLIDO_NOMBRE", "castro");
  ASSERT_EQ(column(1), (Rows{"3"}));
  EXPECT_EQ(user_.cell(1, 2), "Castro, Lucía");
  EXPECT_EQ(user_.cell(1, 4), "21/07/1988");
  EXPECT_EQ(user_.cell(1, 5), "DNI");
  EXPECT_EQ(user_.cell(1, 6), "33444555");
  EXPECT_EQ(user_.cell(1, 7), "Licencia");
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("EMP:ID_EMPLEADO"), "3");
  EXPECT_EQ(field("EEST:DESCRIPCION"), "Licencia");
  EXPECT_EQ(field("SUC:DESCRIPCION"), "Sucursal La Plata");
}

// Only a parenthesised list of whole numbers is taken from the parameter:
// anything else (a broken list, SQL of its own, a word) is refused with a
// message and the list shows no one, on every tab.
TEST_F(TeacherTest, AParameterThatIsNotAListOfNumbersListsNoOne) {
  for (const char* types : {"(2", "(2) OR 1=1", "abc", "(2,,3)", "()", "(2); DELETE FROM EMPLEADOS"}) {
    SCOPED_TRACE(types);
    setTeacherTypes(std::string(types));
    callWith(data::SelectRecord, Profesores_Elegir);
    runtime::MessageRequest refused = user_.message();
    EXPECT_EQ(refused.title, kTeacherTestCaption);
    EXPECT_EQ(refused.text, std::string("El parámetro Filtro_Profesores debe ser una lista de tipos de empleado "
                                        "entre paréntesis, como (3,7); su valor \"") +
                                types + "\" no lo es y no se listan profesores.");
    user_.answer("OK");
    user_.waitWindow(kTeacherTestCaption);
    EXPECT_EQ(column(1), Rows{});
    user_.tab("Por Código");
    EXPECT_EQ(column(1), Rows{});
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  EXPECT_EQ(db::ThreadConnection::get().query("SELECT COUNT(*) FROM EMPLEADOS").firstValue(), "7");
}

// A change of the parameter made outside this program (by an administrator,
// another desk) is seen the next time the picker opens.
TEST_F(TeacherTest, AParameterChangedElsewhereIsSeenAtTheNextOpening) {
  setTeacherTypes("(2)");
  callWith(data::SelectRecord, Profesores_Elegir);
  user_.waitWindow(kTeacherTestCaption);
  EXPECT_EQ(column(1), (Rows{"1", "3", "5"}));
  user_.press("Cancelar");

  db::ThreadConnection::get().execute(
      "UPDATE XPARAMETROS SET ValorString = '(3)' WHERE IdParametro = 'Filtro_Profesores'");
  callWith(data::SelectRecord, Profesores_Elegir);
  user_.waitWindow(kTeacherTestCaption);
  EXPECT_EQ(column(1), (Rows{"2", "6"}));
  user_.press("Cancelar");
}

// Blanks around the numbers of the list are allowed.
TEST_F(TeacherTest, ATeacherListWithBlanksIsTaken) {
  setTeacherTypes(" ( 2 , 4 ) ");
  callWith(data::SelectRecord, Profesores_Elegir);
  user_.waitWindow(kTeacherTestCaption);
  EXPECT_EQ(column(1), (Rows{"1", "3", "5", "7"}));
  user_.press("Cancelar");
}

}  // namespace
}  // namespace kantova::pickers::testing
