#include "frame/window/FrameSample.h"

#include <mutex>
#include <string>

#include "frame/window/FrameBrowse.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/EntryLocatorClass.h"
#include "platform/classlib/core/FilterLocatorClass.h"
#include "dictionary/pickers/TabTelTiposRecord.h"
#include "platform/data/view/View.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame {

namespace {

using runtime::ControlKind;
using runtime::QueueFieldKind;

// Controls: 1 the list, 2 "&Elegir", 3 the sheet, 4 tab "Por Descripción",
// 5 its entry, 6 tab "Por Código", 7 its entry, 8 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA",
      .name = "MUESTRAMARCO$QUICKWINDOW",
      .caption = "Muestra del marco: tipos de teléfono",
      .procedure = "Muestra:Marco",
      .mdi = true,
      .at = {.x = 0, .y = 0, .width = 220, .height = 160},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .format = "49C(2)|_M~Cód.~@s10@80L(2)|_M~Descripcion~C@s50@"},
          {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?TTEL:DESCRIPCION",
                                       .picture = "@s50"}}},
                        {.kind = ControlKind::Tab,
                         .text = "Por Código",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?TTEL:ID_TIPO_TEL",
                                       .picture = "@s10"}}}}},
          {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar"},
      }};
}};

const runtime::Lazy<FrameDescription> kFrame{[]() -> FrameDescription {
  return FrameDescription{
      .procedure = "Muestra:Marco",
      .window = &kWindow.get(),
      .primary = &data::TAB_TEL_TIPOS,
      .kind = FrameKind::List,
      .selectControl = 2,
      .closeControl = 8,
      .sortSheet = 3,
      .listLeadingFields = 2,
  };
}};

data::View& phoneTypes() {
  thread_local data::View view(data::TAB_TEL_TIPOS);
  return view;
}

class SampleWindow : public FrameWindowManager {
 public:
  SampleWindow() : FrameWindowManager(kFrame) { attachList(browse_, queue_, phoneTypes()); }

 protected:
  void setupList() override {
    // The code's order first, the first tab's order last: tab 1 is the default.
    browse_.AddSortOrder(data::TTEL.PORID);
    code_.Init(7, data::TTEL.ID_TIPO_TEL, true, browse_);
    browse_.AddLocator(code_);
    browse_.AddSortOrder(data::TTEL.PORDESCRIP);
    description_.Init(5, data::TTEL.DESCRIPCION, true, browse_);
    browse_.AddLocator(description_);
    browse_.AddField(data::TTEL.ID_TIPO_TEL, "ID_TIPO_TEL");
    browse_.AddField(data::TTEL.DESCRIPCION, "DESCRIPCION");
  }

 private:
  runtime::Queue queue_{{{"ID_TIPO_TEL", QueueFieldKind::Text, 10},
                         {"DESCRIPCION", QueueFieldKind::Text, 50},
                         {"ViewPosition", QueueFieldKind::Text}}};
  FrameBrowse browse_;
  classlib::FilterLocatorClass description_;
  classlib::EntryLocatorClass code_;
};

std::string Muestra_Marco_Export(const runtime::ExportArgs&) {
  Muestra_Marco();
  return {};
}

}  // namespace

void Muestra_Marco() {
  SampleWindow window;
  runFrameProcedure(window);
}

void registerFrameSampleWindow(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(kWindow); });
  table.add("MUESTRA:MARCO@F", Muestra_Marco_Export);
}

}  // namespace kantova::frame
