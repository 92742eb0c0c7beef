#include "pickers/people/Profesores_Elegir.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "company/Empresas_Suc_Elegir.h"
#include "dictionary/company/EmpresasSucRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerWindow.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/people/EmpleadosEstadosRecord.h"
#include "dictionary/people/EmpleadosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

constexpr const char* kResourceCaption = "Selección de Profesores";
constexpr const char* kCaption = "Elección de Profesores";

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Apellido Nombre", 5 prompt, 6
// entry, 7 tab "Por Sucursal", 8 "Elegir Sucursal", 9 the branch's name, 10
// tab "Por Código", 11 entry, 12 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kProfesoresElegirWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA008",
          .name = "P59$QUICKWINDOW",
          .caption = kResourceCaption,
          .procedure = "Profesores:Elegir",
          .mdi = true,
          .at = {.width = 420, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 110},
               .format =
                   "62R(2)|_M~Código~C(0)@n_14@146L(2)|_M~Apellido y Nombre~C(2)@s100@65R(1)|_M~Cuil~C(0)@n-18.0@"
                   "61R(1)|_M~Fecha Nacimiento~C(0)@d6@67R(1)|_M~Tipo de Documento~C(0)@s50@64R(2)|_M~Dcoumento Nro~C(0)"
                   "@n_10@80L(1)|_M~Estado~C(1)@s50@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Apellido Nombre",
                             .children = {{.kind = ControlKind::Prompt,
                                           .text = "Búsqueda Rápida :"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?EMP:APELLIDO_NOMBRE",
                                           .field = "EMP:APELLIDO_NOMBRE",
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Sucursal",
                             .children = {{.kind = ControlKind::Button,
                                           .use = "?ElegirSucursal",
                                           .text = "Elegir Sucursal",
                                           .icon = "elegir.ico"},
                                          // It shows the branch whose teachers are
                                          // listed.
                                          {.kind = ControlKind::Entry,
                                           .use = "?SUC:DESCRIPCION",
                                           .text = "Descripcion Sucursal",
                                           .field = "SUC:DESCRIPCION",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?EMP:ID_EMPLEADO",
                                           .text = "Nro Empleado",
                                           .field = "EMP:ID_EMPLEADO",
                                           .picture = "@n_14"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "cancelar.ico"},
          }};
    }};

/// The teacher picker: the family's picker plus its caption and the
/// condition that keeps the employee types counted as teachers.
class TeacherPicker : public PickerWindow {
public:
  TeacherPicker() : PickerWindow(kProfesoresElegir) {}

protected:
  void setupList() override {
    PickerWindow::setupList();
    showCaption();
    limitToTeachers();
  }

private:
  // The window opens under its resource caption and takes its own at once;
  // a caption the user's customisation gave it stays.
  void showCaption() {
    runtime::Window& w = window();
    if (w.caption() == kResourceCaption)
      w.setCaption(kCaption);
  }

  // The parameter holds a parenthesised list of employee types, such as
  // "(3,7)". Only such a list is taken, and its numbers reach the engine as
  // bound values: anything else in the parameter would change what the
  // query does (or make it fail), so it is refused with a message and the
  // list shows no one. The condition is added to each tab's own selection,
  // so the branch tab keeps its range. A blank parameter means every
  // employee: no condition is set then, since a condition without "+" would
  // take the place of the branch range.
  void limitToTeachers() {
    const std::string types(runtime::clip(frame::XPARAM.Get("Filtro_Profesores").toText()));
    if (types.empty())
      return;
    std::optional<std::vector<runtime::Value>> numbers = teacherTypes(types);
    if (!numbers) {
      runtime::message("El parámetro Filtro_Profesores debe ser una lista de tipos de empleado entre "
                       "paréntesis, como (3,7); su valor \"" +
                           types + "\" no lo es y no se listan profesores.",
                       kCaption, runtime::MessageIcon::Exclamation);
      setSqlCondition("+1 = 0", {});
      return;
    }
    std::string marks;
    for (std::size_t i = 0; i < numbers->size(); ++i)
      marks += i == 0 ? "?" : ", ?";
    setSqlCondition("+A.Id_Tipo_Empleado IN (" + marks + ")", std::move(*numbers));
  }

  // The whole numbers of a list "(n, n, ...)", blanks allowed around them;
  // nullopt for anything else.
  static std::optional<std::vector<runtime::Value>> teacherTypes(std::string_view text) {
    text = runtime::trim(text);
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
      return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::vector<runtime::Value> numbers;
    while (true) {
      std::size_t comma = text.find(',');
      std::string_view item = runtime::trim(text.substr(0, comma));
      long long number = 0;
      auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
      if (item.empty() || error != std::errc() || end != item.data() + item.size() || number < INT32_MIN ||
          number > INT32_MAX)
        return std::nullopt;
      numbers.emplace_back(number);
      if (comma == std::string_view::npos)
        return numbers;
      text.remove_prefix(comma + 1);
    }
  }
};

}  // namespace

const runtime::Lazy<PickerDescription> kProfesoresElegir{[]() -> PickerDescription {
  return PickerDescription{
      .frame = {.procedure = "Profesores:Elegir",
                .window = &kProfesoresElegirWindow.get(),
                .primary = &EMPLEADOS,
                .kind = frame::FrameKind::List,
                // The list reads the employee's state, branch and document type
                // beside the employee: their files open with it.
                .openRelated = true,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 12,
                .sortSheet = 3,
                .listLeadingFields = 7},
      .statusText = "Recorriendo Registros",
      .listFields = {"EMP:ID_EMPLEADO", "EMP:APELLIDO_NOMBRE", "EMP:CUIL", "EMP:FECHA_NACIMIENTO",
                     "DOCTIP:DESCRIPCION", "EMP:DOCUMENTO_NRO", "EEST:DESCRIPCION",
                     "EMP:ID_SUCURSAL", "EEST:ID_EST_EMPLEADO", "SUC:ID_SUCURSAL"},
      .tabs = {{.key = "EMP:PORAPELLIDO_NOM",
                .locator = LocatorKind::Filter,
                .field = "EMP:APELLIDO_NOMBRE",
                .noCase = true,
                .entry = 6},
               {.key = "EMP:PORSUC_ID",
                .rangeField = "EMP:ID_SUCURSAL",
                .rangeParent = &company::EMPRESAS_SUC,
                .parentButton = 8,
                .parentPicker = company::Empresas_Suc_Elegir},
               {.key = "EMP:PORID",
                .locator = LocatorKind::Entry,
                .field = "EMP:ID_EMPLEADO",
                .entry = 11}},
      .joins = {{.file = &EMPLEADOS_ESTADOS},
                {.file = &company::EMPRESAS_SUC},
                {.file = &DOCUMENTOS_TIPOS}},
  };
}};

void Profesores_Elegir() {
  TeacherPicker window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::pickers
