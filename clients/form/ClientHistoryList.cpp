/*
 * Sets up a browse over a client's change history. One list of field pointers shapes the queue and
 * also feeds the browse, so the two agree by name, while the format text is separate and has to be
 * kept in the same order by hand. View, queue, browse and locator live together in one hidden
 * struct, and init ties them to each other and to the form, so this object must last as long as
 * the form uses the list.
 */
#include "clients/form/ClientHistoryList.h"

#include <string>
#include <vector>

#include "dictionary/clients/ClientesHistRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/StepLocatorClass.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/view/View.h"
#include "platform/runtime/lists/Queue.h"

namespace kantova::clients {

// Has fifteen pictures, one for each field of columns() and in the same order. Brackets put
// several columns under one heading: columns 2 and 3 are the date and time of the change, and 11
// to 14 belong to the card.
const char* const kClientHistoryFormat =
    "30R(2)|M~Item~C(0)@n_5@"
    "[45R(2)|M@d6@30R(2)|M@t1@]|M~Fecha del Cambio~"
    "45R(2)|M~Tipo / Categoría~C(0)@n_5@"
    "60L(2)|M~Código Anterior~@s14@"
    "45L(2)|M~Cobrador~@s10@"
    "45R(2)|M~Fecha Alta~C(0)@d6@"
    "35R(2)|M~Motivo~C(0)@n_5@"
    "45R(2)|M~Fecha Baja~C(0)@d6@"
    "50R(2)|M~Id Cliente Ref~C(0)@n-14@"
    "[40L(2)|M~Cod.~@s10@80L(2)|M~Nro.~@s25@45R(2)|M~Alta~C(0)@d6@45R(2)|M~Baja~C(0)@d6@]|M~Tarjeta / CBU~"
    "40R(2)|M~Operador~C(0)@n_5@";

namespace {

constexpr const char* kPosition = "ViewPosition";

// The history fields in the order of the list's columns.
std::vector<data::Field*> columns() {
  return {&CLIH.Item,          &CLIH.Fecha_D,      &CLIH.Fecha_T,       &CLIH.Id_Tipo_Cli,
          &CLIH.Id_Cliente_Externo, &CLIH.Id_Cobrador, &CLIH.Fecha_Alta_D, &CLIH.Id_Motivo_Est,
          &CLIH.Fecha_Baja_D,  &CLIH.Id_Cliente_Ref, &CLIH.Id_Tarjeta,  &CLIH.Tar_Nro,
          &CLIH.Tar_Fecha_Alta_D, &CLIH.Tar_Fecha_Baja_D, &CLIH.Id_Usuario};
}

std::vector<runtime::QueueField> queueFields() {
  std::vector<runtime::QueueField> fields;
  for (const data::Field* field : columns()) fields.push_back({field->name(), runtime::QueueFieldKind::Value});
  // The position comes after the fifteen shown fields, as the sixteenth, so it shifts none of the
  // columns in the format.
  fields.push_back({kPosition, runtime::QueueFieldKind::Text});
  return fields;
}

}  // namespace

// Members are destroyed in reverse order, so the view and the queue outlast the browse that init
// ties to them. Keep them declared first.
struct ClientHistoryList::Impl {
  data::View view{CLIENTES_HIST};
  runtime::Queue queue{queueFields()};
  classlib::BrowseClass browse;
  classlib::StepLocatorClass locator;
};

ClientHistoryList::ClientHistoryList() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because the unique_ptr must be able to delete it.
ClientHistoryList::~ClientHistoryList() = default;

void ClientHistoryList::init(classlib::WindowManager& form, int listControl) {
  classlib::BrowseClass& browse = impl_->browse;
  browse.Init(listControl, impl_->queue, kPosition, impl_->view, CLIENTES_HIST, form);
  browse.AddSortOrder(CLIH.PORCLIFECHA);
  impl_->locator.Init(0, CLIH.Fecha_D, false, browse);
  browse.AddLocator(impl_->locator);
  browse.AddRange(CLIH.Id_Cliente, CLI.Id_Cliente);
  // The field's own name links it to its queue column, which is why queueFields() uses name() too.
  for (data::Field* field : columns()) browse.AddField(*field, field->name());
}

}  // namespace kantova::clients
