#include "company/Emp_Unid_Negocios_ElegirConTag.h"

#include <cstddef>

#include "company/BusinessUnitPicker.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "frame/services/MirelFile.h"
#include "pickers/TagButtons.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// The tag kind of business units.
constexpr runtime::Long kUnits = 290;
// The caller's area holds 10,000 characters with its terminator.
constexpr std::size_t kResultWidth = 9999;

// 1 list, 2-7 the tag buttons, 8 "&Elegir", 9 sheet, 10 tab "Por
// Descripción", 11 entry, 12 tab "(*)", 13 entry, 14 tab "Por Código", 15
// entry, 16 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA016",
      .name = "P112$QUICKWINDOW",
      .caption = "Elegir Unidades de Negocio",
      .procedure = "Emp_Unid_Negocios:ElegirConTag",
      .mdi = true,
      .at = {.width = 360, .height = 220},
      .statusZones = {-1},
      .controls = pickers::withTagButtons(
          {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 120},
               .format = "11R(3)|_MI@s1@40C(2)|_M~Cód.~C(0)@s10@260L(2)|_M~Descripción~C(0)@s65@"},
          },
          {.flip = true, .tagAllText = "Marcar  &Todos", .untagAllText = "D&esmarcar Todos"},
          {
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?UN:Descripcion",
                                           .field = "UN:Descripcion",
                                           .picture = "@s65"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(*)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?UN:Descripcion:2",
                                           .field = "UN:Descripcion",
                                           .picture = "@s65"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?UN:Id_Unid_Negocio",
                                           .field = "UN:Id_Unid_Negocio",
                                           .picture = "@s10"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .icon = "cancelar.ico"},
          })};
}};

const runtime::Lazy<pickers::TagDescription> kTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{
      .kind = kUnits,
      .storage = pickers::TagStorage::MemoryText,
      .key = "UN:Id_Unid_Negocio",
      .openingQuestion = "Desea borrar las marcas existentes?",
      // The all-rows buttons act on the rows of the view only: marks of units
      // the user cannot see, or that a search hides, stay.
      .untagAllWalks = true,
  };
}};

// One unit of the list, quoted as an SQL text: the list goes straight into
// the caller's condition, so a quote inside a code must not end the text.
std::string quoted(std::string_view code) {
  std::string text = "'";
  for (char c : code) {
    text += c;
    if (c == '\'')
      text += '\'';
  }
  return text + "'";
}

// Every unit of the table that is marked, whether the user saw it in this
// window or marked it in an earlier one. Units that would carry the list past
// the caller's area are left out whole, so that what is returned is always a
// complete list.
std::string markedUnits() {
  if (data::CNTTAG_POSM(kUnits) == 0)
    return {};
  frame::MirelFile units;
  units.setFile(&data::FileManager::of(EMPRESAS_UNID_NEGOCIOS));
  std::string list = "(";
  std::size_t left = 0;
  if (units.Init() == 0 && units.Query("1=1") == 0) {
    while (units.Next() == 0) {
      const std::string code(runtime::clip(UN.Id_Unid_Negocio.get()));
      if (data::GETTAG_POSM(kUnits, code) == 0)
        continue;
      const std::string item = quoted(code);
      // Room for the item and the comma or closing parenthesis after it.
      if (list.size() + item.size() + 1 > kResultWidth) {
        ++left;
        continue;
      }
      list += item + ",";
    }
  }
  units.Kill();
  if (left != 0)
    runtime::message("Hay demasiadas unidades de negocio marcadas: " + std::to_string(left) +
                         " no entran en la lista elegida.",
                     "Atención", runtime::MessageIcon::Exclamation);
  // Marks of units no longer in the table give no list at all, never "(".
  if (list.back() != ',')
    return {};
  list.back() = ')';
  return list;
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kEmpUnidNegociosElegirConTag{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Emp_Unid_Negocios:ElegirConTag",
                    .window = &kWindow.get(),
                    .primary = &EMPRESAS_UNID_NEGOCIOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 8,
                    .closeControl = 16,
                    .sortSheet = 9,
                    .listLeadingFields = 3},
          .listFields = {"UN:Id_Unid_Negocio", "UN:Descripcion"},
          .tabs = {{.key = "UN:PorDescrip",
                    .locator = LocatorKind::Incremental,
                    .field = "UN:Descripcion",
                    .entry = 11},
                   {.key = "UN:PorDescrip",
                    .locator = LocatorKind::Contains,
                    .field = "UN:Descripcion",
                    .entry = 13},
                   {.key = "UN:PorId",
                    .locator = LocatorKind::Incremental,
                    .field = "UN:Id_Unid_Negocio",
                    .entry = 15}},
          // "&Elegir" stays on the window also when it was opened from a menu.
          .keepChoose = true,
          .rememberTab = true,
          .tags = &kTags.get(),
      };
    }};

std::string Emp_Unid_Negocios_ElegirConTag() {
  BusinessUnitPicker window(kEmpUnidNegociosElegirConTag);
  frame::runFrameProcedure(window);
  // Whatever closed it completed (a choice, or the close button of a window
  // opened from a menu), the marked units are handed back.
  if (data::GlobalResponse != data::RequestCompleted)
    return {};
  return markedUnits();
}

}  // namespace kantova::company
