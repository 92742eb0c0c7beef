// The window through which XParamClass::AskNew creates a missing parameter.
#include <array>
#include <string>

#include "frame/services/XParamClass.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame {

namespace {

using runtime::ControlKind;
using runtime::ControlDescription;

constexpr int F2 = runtime::keys::F1 + 1;
constexpr int F10 = runtime::keys::F1 + 9;

// The types in the order of their tabs on the value sheet.
constexpr std::array<const char*, 6> kTabTypes{"DECIMAL", "STRING", "INTEGER", "MEMO", "DATE", "TIME"};

ControlDescription prompt(const char* use, const char* text) {
  return {.kind = ControlKind::Prompt, .use = use, .text = text};
}

ControlDescription entry(const char* use, const char* picture) {
  return {.kind = ControlKind::Entry, .use = use, .picture = picture};
}

ControlDescription tab(const char* caption, ControlDescription promptSpec, ControlDescription value) {
  return {.kind = ControlKind::Tab, .text = caption, .children = {std::move(promptSpec), std::move(value)}};
}

const runtime::WindowDescription& askWindow() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA",
      .name = "P52$ASKWINDOW",
      .caption = "Actualizar la Tabla xParametros",
      .at = {0, 0, 320, 220},
      .alerts = {runtime::keys::Enter, F2, F10},
      .controls = {
          {.kind = ControlKind::Sheet, .use = "?Sheet1", .children = {
              {.kind = ControlKind::Tab, .use = "?Tab:General", .text = "General", .children = {
                  prompt("?Loc:SetDatos:Prompt", "Set Datos:"),
                  entry("?Loc:SetDatos", "@n-7"),
                  prompt("?Loc:IdParametro:Prompt", "Id Parametro:"),
                  entry("?Loc:IdParametro", "@s20"),
                  prompt("?Loc:Descripcion:Prompt", "Descripcion:"),
                  entry("?Loc:Descripcion", "@s80"),
                  prompt("?Loc:TipoDato:Prompt", "Tipo de Dato:"),
                  {.kind = ControlKind::DropList, .use = "?Loc:TipoDato"},
              }},
          }},
          {.kind = ControlKind::Sheet, .use = "?Sheet2", .children = {
              tab("Decimal", prompt("?Loc:ValorDecimal:Prompt", "Valor Decimal:"), entry("?Loc:ValorDecimal", "@n-20.4")),
              tab("String", prompt("?Loc:ValorString:Prompt", "Valor String:"), entry("?Loc:ValorString", "@s40")),
              tab("Integer", prompt("?Loc:ValorInteger:Prompt", "Valor Integer:"), entry("?Loc:ValorInteger", "@n-14")),
              tab("Memo", prompt("?Loc:ValorMemo:Prompt", "Valor Memo:"),
                  {.kind = ControlKind::Text, .use = "?Loc:ValorMemo"}),
              tab("Date", prompt("?Loc:ValorDate:Prompt", "Valor Date:"), entry("?Loc:ValorDate", "@d6")),
              tab("Time", prompt("?Loc:ValorTime:Prompt", "Valor Time:"), entry("?Loc:ValorTime", "@t4")),
          }},
          {.kind = ControlKind::Button, .use = "?OK", .text = "F2-Aceptar"},
          {.kind = ControlKind::Button, .use = "?Cancel", .text = "F10-Cancelar"},
      }};
  return window;
}

// What the window edits.
struct NewParameter {
  long long setDatos = 0;
  std::string id;
  std::string description;
  std::string type = "STRING";
  runtime::Value decimalValue{0};
  std::string textValue;
  runtime::Value integerValue{0};
  std::string memoValue;
  runtime::Value dateValue{0};
  runtime::Value timeValue{0};

  // Only the value of the chosen type survives a change of type.
  void keepOnly(const std::string& chosen) {
    if (chosen != "DECIMAL") decimalValue = runtime::Value(0);
    if (chosen != "STRING") textValue.clear();
    if (chosen != "INTEGER") integerValue = runtime::Value(0);
    if (chosen != "MEMO") memoValue.clear();
    if (chosen != "DATE") dateValue = runtime::Value(0);
    if (chosen != "TIME") timeValue = runtime::Value(0);
  }

  runtime::Value chosenValue() const {
    if (type == "DECIMAL") return decimalValue;
    if (type == "INTEGER") return integerValue;
    if (type == "MEMO") return runtime::Value(std::string(runtime::clip(memoValue)));
    if (type == "DATE") return dateValue;
    if (type == "TIME") return timeValue;
    return runtime::Value(std::string(runtime::clip(textValue)));
  }
};

// The choices of the type's drop list, in the order they are offered.
constexpr std::array<const char*, 6> kListedTypes{"STRING", "INTEGER", "DATE", "TIME", "DECIMAL", "MEMO"};

int tabOfType(const std::string& type) {
  for (std::size_t i = 0; i < kTabTypes.size(); ++i)
    if (type == kTabTypes[i])
      return static_cast<int>(i) + 1;
  return 0;
}

// Enter moves on as Tab does, except on a button, which it presses, and in
// the memo, where it starts a new line.
void takeEnter(runtime::Window& window, int memo) {
  int focused = window.focus();
  runtime::Control* control = window.find(focused);
  if (control != nullptr && control->kind() == ControlKind::Button) {
    window.post(runtime::EventCode::Accepted, focused);
    return;
  }
  if (focused == memo)
    return;
  for (int next = focused + 1; next <= window.lastControl(); ++next) {
    runtime::Control* candidate = window.find(next);
    if (candidate != nullptr && runtime::takesInput(candidate->kind()) && window.visible(next) &&
        window.enabled(next)) {
      window.select(next);
      return;
    }
  }
}

}  // namespace

const runtime::WindowDescription& XParamClass::askWindowDescription() { return askWindow(); }

runtime::Byte XParamClass::AskNew(std::string_view name) {
  NewParameter parameter;
  parameter.id = std::string(name);
  parameter.description = std::string(name);
  runtime::Byte result = 5;

  runtime::Queue types({{"Tipo", runtime::QueueFieldKind::Text, 10}});
  for (const char* type : kListedTypes) {
    types.assign(std::size_t{0}, runtime::Value(type));
    types.add();
  }

  runtime::Window window(askWindow());
  runtime::bindRows(window, "?Loc:TipoDato", types);
  runtime::bindControl(window, "?Loc:SetDatos", runtime::bindNumber(parameter.setDatos));
  runtime::bindControl(window, "?Loc:IdParametro", runtime::bindText(parameter.id));
  runtime::bindControl(window, "?Loc:Descripcion", runtime::bindText(parameter.description));
  runtime::bindControl(window, "?Loc:TipoDato", runtime::bindText(parameter.type));
  runtime::bindControl(window, "?Loc:ValorDecimal", runtime::bindValue(parameter.decimalValue));
  runtime::bindControl(window, "?Loc:ValorString", runtime::bindText(parameter.textValue));
  runtime::bindControl(window, "?Loc:ValorInteger", runtime::bindValue(parameter.integerValue));
  runtime::bindControl(window, "?Loc:ValorMemo", runtime::bindText(parameter.memoValue));
  runtime::bindControl(window, "?Loc:ValorDate", runtime::bindValue(parameter.dateValue));
  runtime::bindControl(window, "?Loc:ValorTime", runtime::bindValue(parameter.timeValue));

  runtime::Control& valueSheet = window.control("?Sheet2");
  runtime::Control& typeList = window.control("?Loc:TipoDato");
  const int typeControl = typeList.number();
  const int memo = window.control("?Loc:ValorMemo").number();
  const int ok = window.control("?OK").number();
  const int cancel = window.control("?Cancel").number();

  auto showType = [&] {
    parameter.type = runtime::upper(runtime::clip(parameter.type));
    for (std::size_t i = 0; i < kListedTypes.size(); ++i)
      if (parameter.type == kListedTypes[i])
        typeList.setChoice(static_cast<int>(i) + 1);
    valueSheet.setChoice(tabOfType(parameter.type));
    parameter.keepOnly(parameter.type);
    window.display();
  };
  auto save = [&] {
    window.update();
    result = Insert(runtime::clip(parameter.id), parameter.type, runtime::clip(parameter.description),
                    parameter.chosenValue());
    window.close();
  };

  window.run([&](const runtime::Event& event) {
    if (event.code == runtime::EventCode::OpenWindow) {
      showType();
      window.select(window.control("?Loc:Descripcion").number());
      return;
    }
    if (event.code == runtime::EventCode::AlertKey) {
      if (event.key == F2)
        save();
      else if (event.key == F10)
        window.close();
      else if (event.key == runtime::keys::Enter)
        takeEnter(window, memo);
      return;
    }
    if (event.code != runtime::EventCode::Accepted)
      return;
    if (event.control == typeControl)
      showType();
    else if (event.control == ok)
      save();
    else if (event.control == cancel)
      window.close();
  });
  return result;
}

}  // namespace kantova::frame
