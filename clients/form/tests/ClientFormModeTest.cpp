/*
 * Checks the client form's rules by request number through two tables of cases, calling the mode
 * lookup and the closing question directly, with no window or database opened.
 */
#include <gtest/gtest.h>

#include "clients/form/ClientFormMode.h"

namespace kantova::clients {
namespace {

TEST(ClientFormModeTest, EachRequestHasItsRightLetterStatusAndLookups) {
  const struct {
    runtime::Byte request;
    const char* letter;
    const char* status;
    // False just for the "V" rows, so request 4 must match request 6 in all four fields.
    bool lookupsOpen;
    bool portalShown;
  } cases[] = {
      {1, "A", "Agregando un Registro", true, false},
      {2, "C", "Cambiando un Registro", true, true},
      {3, "B", "", true, true},
      {6, "V", "Ver Registro", false, true},
      // Anything else may only look.
      {4, "V", "Ver Registro", false, true},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the int cast prints the failing
  // request as a number.
  for (const auto& c : cases) {
    const ClientFormMode& mode = clientFormMode(c.request);
    EXPECT_EQ(mode.permission, c.letter) << int(c.request);
    EXPECT_EQ(mode.status, c.status) << int(c.request);
    EXPECT_EQ(mode.lookupsOpen, c.lookupsOpen) << int(c.request);
    EXPECT_EQ(mode.portalShown, c.portalShown) << int(c.request);
  }
}

// For requests 1 and 2 either flag alone must ask; 3 and 6 get both flags set and must still stay
// silent.
TEST(ClientFormModeTest, OnlyInsertAndChangeAskBeforeClosingAfterAChange) {
  const struct {
    runtime::Byte request;
    bool recordChanged;
    bool listChanged;
    bool asks;
  } cases[] = {
      {1, false, false, false}, {1, true, false, true},  {1, false, true, true},
      {2, false, false, false}, {2, true, false, true},  {2, false, true, true},
      {3, true, true, false},   {6, true, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(clientFormAsksBeforeClosing(c.request, c.recordChanged, c.listChanged), c.asks)
        << int(c.request) << " " << c.recordChanged << " " << c.listChanged;
}

}  // namespace
}  // namespace kantova::clients
