/*
 * Shows the clients tied to the client in the CLI buffer in two lists, one of the referenced
 * family and one of the group, and opens single clients for viewing. Init binds each list to a
 * vector held by the window and posts the two load buttons, so both fill without a click. Each
 * load replaces its vector, label and referent; the family load also brings the amounts. The view
 * buttons take an id from this state, fetch that client and call the client form.
 */
#include "clients/pickers/Clientes_GruposReferencia_Ver.h"

#include <memory>
#include <string>
#include <vector>

#include "clients/pickers/ReferencedClients.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesTitularesRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// Used by both lists. Its eleven columns must match ReferencedRows in number and order, because
// the rows are delivered by field number.
constexpr const char* kListFormat =
    "47R(2)|M~Cód.~@n-14@51L(2)|M~Cod. Anterior~@s14@129L(2)|M~Razón Social~@s100@"
    "79L(2)|M~Tipo / Categoría~@s50@56L(2)|M~Relación~@s50@23C(2)|M~Activo~@n3B@37R(2)|M~Alta~@d5b@"
    "32R(2)|M~Baja~@d5B@31R(2)|M~Edad~@s20@26R(2)|M~Zona~@s4@50R(2)|M~Imp.Cuota~@n-12.2@";

ControlDescription prompt(const char* text) { return {.kind = ControlKind::Prompt, .text = text}; }
// These strings name no field, so they stay without contents until show() fills them.
ControlDescription shown(const char* use, const char* picture = "@s120") {
  return {.kind = ControlKind::String, .use = use, .picture = picture};
}

const runtime::Lazy<runtime::WindowDescription> kClientesGruposReferenciaVerWindow{
    []() -> runtime::WindowDescription {
      // Only the family list alerts the double click, and only that list has a view button for its
      // members; the group list is for reading.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA006",
          .name = "P136$WINDOW",
          .caption = "Consulta de Clientes Referenciados",
          .procedure = "Clientes_GruposReferencia:Ver",
          .at = {.width = 620, .height = 330},
          .controls = {
              {.kind = ControlKind::Sheet,
               .use = "?SHEET1",
               .children = {{.kind = ControlKind::Tab,
                             .use = "?TAB1",
                             .text = "Clientes Referenciados",
                             .children = {{.kind = ControlKind::List,
                                           .use = "?Q:CLIENTES",
                                           .at = {.height = 200},
                                           .format = kListFormat,
                                           .alerts = {runtime::keys::MouseLeft2}},
                                          {.kind = ControlKind::Button,
                                           .use = "?CONSULTAR",
                                           .text = "Cargar Clientes Referenciados"},
                                          prompt("Referente:"),
                                          shown("?CLIENTEREFERENCIADO"),
                                          prompt("Importe Total Grupo:"),
                                          shown("?LOC:TOTALCUOTAS", "@n-17.2"),
                                          prompt("Importe Titular:"),
                                          shown("?LOC:IMPORTETITULAR", "@n-10.2"),
                                          prompt("Acciones sobre el Referente"),
                                          {.kind = ControlKind::Button,
                                           .use = "?VERTITULAR",
                                           .text = "Ver",
                                           .icon = "v.ico"},
                                          prompt("Acciones sobre los Integrantes"),
                                          {.kind = ControlKind::Button,
                                           .use = "?VER",
                                           .text = "Ver",
                                           .icon = "V.Ico"}}},
                            {.kind = ControlKind::Tab,
                             .use = "?TAB2",
                             .text = "Miembros Grupo",
                             .children = {{.kind = ControlKind::List,
                                           .use = "?Q:CLIENTES_GRUPO",
                                           .at = {.height = 200},
                                           .format = kListFormat},
                                          {.kind = ControlKind::Button,
                                           .use = "?CARGARGRUPO",
                                           .text = "Cargar Grupo"},
                                          prompt("Cliente agrupador:"),
                                          shown("?CLIENTEREFERENCIADOGRUPO")}}}},
              {.kind = ControlKind::Button,
               .use = "?OKBUTTON",
               .text = "&Salir",
               .icon = "Salir.ico"},
          }};
    }};

const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  // The three files that openFiles adds are opened by hand, on top of what this description makes
  // the base class open.
  return frame::FrameDescription{.procedure = "Clientes_GruposReferencia:Ver",
                                 .window = &kClientesGruposReferenciaVerWindow.get(),
                                 .primary = &CLIENTES,
                                 .kind = frame::FrameKind::Dialog,
                                 .openRelated = true};
}};

// The rows of one list, field by field in the order of the list's columns.
class ReferencedRows : public runtime::RowSource {
 public:
  // Keeps a reference, not a copy, so the list sees each newly loaded set of rows without being
  // bound again. The vector must therefore outlive this object.
  explicit ReferencedRows(const std::vector<ReferencedClient>& rows) : rows_(rows) {}
  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldCount() const override { return 11; }
  runtime::Value field(int row, int field) const override {
    // Rows and fields count from 1, so row 1 is element 0 of the vector. A row or field out of
    // range gives an empty text instead of reading past the end.
    if (row < 1 || row > rowCount()) return runtime::Value(std::string());
    const ReferencedClient& r = rows_[static_cast<std::size_t>(row - 1)];
    switch (field) {
      case 1: return runtime::Value(static_cast<long long>(r.id));
      case 2: return runtime::Value(r.oldCode);
      case 3: return runtime::Value(r.name);
      case 4: return runtime::Value(r.type);
      case 5: return runtime::Value(r.relation);
      case 6: return runtime::Value(static_cast<int>(r.active));
      case 7: return runtime::Value(static_cast<long long>(r.entered));
      case 8: return runtime::Value(static_cast<long long>(r.left));
      case 9: return runtime::Value(r.age);
      // Cut to four characters to fit the "@s4" picture of the zone column; a shorter text is
      // taken whole.
      case 10: return runtime::Value(r.collector.substr(0, 4));
      case 11: return runtime::Value(r.price);
      default: return runtime::Value(std::string());
    }
  }

 private:
  const std::vector<ReferencedClient>& rows_;
};

// Owns the rows of both lists and the values shown beside them. Its methods communicate through
// these members: the loads write them, and the view commands and the display read them.
class ReferencedWindow : public frame::FrameWindowManager {
 public:
  ReferencedWindow() : FrameWindowManager(kFrame) {}

  Byte TakeAccepted() override {
    const runtime::Control* pressed = window().find(event().control);
    const std::string use = pressed ? pressed->use() : std::string();
    if (use == "?OKBUTTON") {
      // The response is set before the close is posted, so the caller finds the request completed
      // once the window has gone.
      data::GlobalResponse = data::RequestCompleted;
      window().post(runtime::EventCode::CloseWindow);
      return classlib::Level::Benign;
    }
    if (use == "?CONSULTAR") return loadFamily();
    if (use == "?CARGARGRUPO") return loadGroup();
    if (use == "?VERTITULAR") {
      Update();
      // Opens the referent of whichever load ran last, since both write the same member.
      view(referent_);
      return classlib::Level::Benign;
    }
    if (use == "?VER") return viewMember();
    return FrameWindowManager::TakeAccepted();
  }

  Byte TakeEvent() override {
    // A double click on the family list acts like the "Ver" button for members.
    const runtime::Event& e = event();
    if (e.code == runtime::EventCode::AlertKey && e.key == runtime::keys::MouseLeft2 &&
        e.control == control("?Q:CLIENTES"))
      return viewMember();
    return FrameWindowManager::TakeEvent();
  }

 protected:
  Byte openFiles() override {
    const Byte level = FrameWindowManager::openFiles();
    // The additional files are opened only when the base class has succeeded. The first one that
    // fails stops the loop and makes the opening fatal.
    if (level != classlib::Level::Benign) return level;
    for (const data::FileDecl* file : {&data::XRESPUESTA, &CLIENTES_TITULARES, &CLIENTES2})
      if (data::FileManager::of(*file).open() != data::ErrorCode::NoError) return classlib::Level::Fatal;
    return level;
  }
  void closeFiles() override {
    // Closes in the reverse order of opening, the additional files before those of the base class.
    for (const data::FileDecl* file : {&CLIENTES2, &CLIENTES_TITULARES, &data::XRESPUESTA})
      data::FileManager::of(*file).close();
    FrameWindowManager::closeFiles();
  }

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    // The lists can be bound only once the window exists, hence after a successful Init of the
    // base class.
    if (level == classlib::Level::Benign) setUpLists();
    return level;
  }

 private:
  void setUpLists() {
    // The window shares ownership of the row source, but the vector inside it belongs to this
    // manager. The loads must assign to family_.rows and group_.rows, not put other vectors in
    // their place.
    runtime::bindRows(window(), "?Q:CLIENTES", std::make_shared<ReferencedRows>(family_.rows));
    runtime::bindRows(window(), "?Q:CLIENTES_GRUPO", std::make_shared<ReferencedRows>(group_.rows));
    // Shows both amounts in their pictures from the start, before a load has supplied values.
    show("?LOC:TOTALCUOTAS", amount(total_, "@n-17.2"));
    show("?LOC:IMPORTETITULAR", amount(holderPrice_, "@n-10.2"));
    // The group list loads first and the family list second, before the
    // user can act.
    window().post(runtime::EventCode::Accepted, control("?CARGARGRUPO"));
    // Coming last, the family load also has the last word on referent_, so the referent's "Ver"
    // button starts out with the family's referent.
    window().post(runtime::EventCode::Accepted, control("?CONSULTAR"));
  }

  int control(std::string_view use) const {
    const runtime::Control* found = window().find(use);
    return found ? found->number() : 0;
  }
  void show(std::string_view use, const std::string& text) {
    if (runtime::Control* c = window().find(use)) c->setContents(text);
  }
  static std::string amount(const runtime::Decimal& value, std::string_view picture) {
    return runtime::Picture::parse(picture)->format(runtime::Value(value));
  }

  Byte loadFamily() {
    // Without a client in the buffer nothing is loaded, and rows, label and amounts stay as they
    // were.
    if (CLI.Id_Cliente.get() == 0) return classlib::Level::Benign;
    ReferencedLoad load = loadReferencedClients();
    family_.rows = std::move(load.rows);
    referent_ = load.referent;
    total_ = load.total;
    // The holder's amount changes only when the load supplied one; otherwise the amount of the
    // previous load, or the initial one, remains on display.
    if (load.holderPriced) holderPrice_ = load.holderPrice;
    show("?CLIENTEREFERENCIADO", load.label);
    show("?LOC:TOTALCUOTAS", amount(total_, "@n-17.2"));
    show("?LOC:IMPORTETITULAR", amount(holderPrice_, "@n-10.2"));
    // Highlights the first row, or none when the list is empty. viewMember relies on this choice,
    // so its button works right after loading.
    if (runtime::Control* list = window().find("?Q:CLIENTES")) list->setChoice(family_.rows.empty() ? 0 : 1);
    window().display();
    return classlib::Level::Benign;
  }

  Byte loadGroup() {
    if (CLI.Id_Cliente.get() == 0) return classlib::Level::Benign;
    ReferencedLoad load = loadGroupMembers();
    group_.rows = std::move(load.rows);
    // Also redirects the referent's "Ver" button: after pressing "Cargar Grupo" it opens the
    // group's referent, until the family is loaded again.
    referent_ = load.referent;
    show("?CLIENTEREFERENCIADOGRUPO", load.label);
    window().display();
    return classlib::Level::Benign;
  }

  Byte viewMember() {
    Update();
    const runtime::Control* list = window().find("?Q:CLIENTES");
    // A choice of 0 means no row is highlighted. The range check covers that as well as a choice
    // beyond the rows: with three rows, 3 reads element 2, while 0 and 4 open nothing. A row whose
    // id is 0 is not opened either.
    const int choice = list ? list->choice() : 0;
    if (choice >= 1 && choice <= static_cast<int>(family_.rows.size()))
      if (const runtime::Long id = family_.rows[static_cast<std::size_t>(choice - 1)].id; id != 0) view(id);
    // Returns the focus to the list after the form closes, and also when nothing was opened.
    window().select(control("?Q:CLIENTES"));
    return classlib::Level::Benign;
  }

  // The client form opens the client read-only; the lists are not read
  // again when it returns.
  void view(runtime::Long id) {
    data::GlobalRequest = data::ViewRecord;
    // Clears the buffer first, so that no values of another client remain beside the id the key is
    // fetched with. Afterwards the buffer holds the viewed client, and it is this buffer that the
    // load buttons test for a client number.
    CLI.clear();
    CLI.Id_Cliente.set(id);
    // The form is called only when the client was found, as it works on the record fetched here.
    if (data::FileManager::of(CLIENTES).fetch(CLI.PORID) != data::ErrorCode::NoError) return;
    // The form is found by name at run time, so a mistyped or renamed export shows up only when
    // the call is made, not in the build.
    runtime::DynamicCall::call("KANTOVA", "CLIENTES:FICHA@F");
  }

  struct Rows {
    std::vector<ReferencedClient> rows;
  };
  // Declared in the manager because the row sources bound in setUpLists refer to these vectors for
  // as long as the lists are shown.
  Rows family_;
  Rows group_;
  runtime::Long referent_ = 0;
  runtime::Decimal total_;
  runtime::Decimal holderPrice_;
};

}  // namespace

// Gives other code access to the window description, which is otherwise private to this file.
const runtime::WindowDescription& referencedClientsWindow() { return kClientesGruposReferenciaVerWindow; }

// The argument is unnamed and has no effect; which client is shown depends on the CLI buffer at
// the time of the call.
void Clientes_GruposReferencia_Ver(runtime::Byte) {
  ReferencedWindow manager;
  frame::runFrameProcedure(manager);
}

}  // namespace kantova::clients
