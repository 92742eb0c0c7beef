#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "clients/form/ClientLookups.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {
namespace {

std::atomic<int> calls{0};

// Stands in for the document-type picker: chooses whatever it is asked.
std::string documentTypes(const runtime::ExportArgs&) {
  ++calls;
  data::GlobalResponse = data::RequestCompleted;
  return {};
}

TEST(ClientLookupsTest, NumbersOneToFortySixInOrder) {
  int expected = 1;
  for (const ClientLookup& lookup : clientLookups()) {
    EXPECT_EQ(lookup.number, expected++);
    EXPECT_NE(lookup.procedure.find("@F"), std::string_view::npos) << lookup.number;
  }
}

// A form opened to view opens nothing through any number; a form opened to
// change opens the picker, and a number whose procedure is not exported
// answers cancelled.
TEST(ClientLookupsTest, ViewModeAnswersCancelledWithoutOpeningAnything) {
  static runtime::ExportTable table;
  static const bool added = (table.add("DOCUMENTOS_TIPOS:ELEGIR@F", documentTypes), true);
  (void)added;
  runtime::DynamicCall::setOwnTable(&table);
  const runtime::WindowDescription description{.name = "P75$QUICKWINDOW", .caption = "Ficha del Cliente"};
  classlib::WindowManager form(description);
  registerClientLookups(form);

  form.Request = data::ViewRecord;
  for (const ClientLookup& lookup : clientLookups())
    EXPECT_EQ(form.Run(lookup.number, data::SelectRecord), data::RequestCancelled) << lookup.number;
  EXPECT_EQ(calls, 0);

  form.Request = data::ChangeRecord;
  EXPECT_EQ(form.Run(11, data::SelectRecord), data::RequestCompleted);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(form.Run(45, data::SelectRecord), data::RequestCancelled);
  runtime::DynamicCall::setOwnTable(nullptr);
}

}  // namespace
}  // namespace kantova::clients
