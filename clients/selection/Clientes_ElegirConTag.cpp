/*
 * Configures the client picker that keeps its marks in memory. One constant supplies the SQL
 * fragments, trace heads, texts and the two marking procedures; the window and picker descriptions
 * are derived from it on demand, and the entry procedure hands it with the picker to the shared
 * code. The tagFile flag and both procedures must name the same place for the marks, or the picker
 * would show other marks than those procedures set.
 */
#include "clients/selection/Clientes_ElegirConTag.h"

#include "clients/selection/ClientTagPicker.h"
#include "clients/selection/Clientes_Marcar_Text.h"
#include "clients/selection/Clientes_Seleccionador.h"
#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

// The seller texts are halves: each opens two parentheses and stops at "Id_Usuario = ", so a user
// 7 gives "... = 7" and then closing, which shuts both. fileTexts name the table Clientes, while
// listTexts use the alias A. In pendingWithBalance a NULL Saldo counts as 0 and so is not pending.
const ClientTagMember kClientesElegirConTagMember{
    .procedure = "Clientes:ElegirConTag",
    .tagFile = false,
    .fileTexts = {.unitPrefix = "ISNULL(Clientes.Id_Unid_Negocio,'') IN (",
                  .sellerFirst = " (Clientes.Id_Vendedor IN (SELECT v.Id_Vendedor FROM Vendedores_Usuarios v WHERE "
                                 "v.Id_Usuario = ",
                  .sellerAfterUnits = " AND (Clientes.Id_Vendedor IN (SELECT v.Id_Vendedor FROM Vendedores_Usuarios v "
                                      "WHERE v.Id_Usuario = ",
                  .closing = ")) "},
    .listTexts = {.unitPrefix = "ISNULL(A.Id_Unid_Negocio,'') IN (",
                  .sellerFirst = "(A.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ",
                  .sellerAfterUnits = " AND (A.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE "
                                      "Id_Usuario = ",
                  .closing = "))"},
    .fileTraceHead = "APP: KANTOVA.APP. Proc: Clientes:ElegirConTag. Embed: FiltrosClientes. ",
    .listTraceHead = "APP: KANTOVA.APP. Proc: Clientes:ElegirConTag. Embed: MasFiltros. ",
    .pendingTraceHead = "APP: KANTOVA.APP. Proc: Clientes:ElegirConTag. Embed:MovPend(button)Accepted. ",
    .pendingWithBalance = "Clientes.Id_Cliente IN (SELECT DISTINCT(CB.Id_Cliente) FROM Cbtes CB WHERE "
                          "ISNULL(CB.Saldo,0) <> 0 AND CB.id_cliente NOT IN (1,0) AND CB.Id_Estado_Cbte <> 3) ",
    .pendingAll = "Clientes.Id_Cliente IN (SELECT DISTINCT(CB.Id_Cliente) FROM Cbtes CB WHERE CB.id_cliente NOT IN "
                  "(1,0) AND CB.Id_Estado_Cbte <> 3) ",
    .totalText = "Total Marcados: ",
    .selector = Clientes_Seleccionador,
    .textMarking = Clientes_Marcar_Text,
};

namespace {

// The lambda defers the build until the description is first needed, instead of doing it during
// static initialisation.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return clientTagPickerWindow(kClientesElegirConTagMember, "P3$QUICKWINDOW");
}};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesElegirConTag{
    []() -> pickers::PickerDescription {
      // Uses kWindow, the object clientTagPickerWindow() also returns, so there is one window
      // description for both.
      return clientTagPickerDescription(kClientesElegirConTagMember, kWindow);
    }};

void Clientes_ElegirConTag() { runClientTagPicker(kClientesElegirConTagMember, kClientesElegirConTag); }

// Shares its name with the two-argument builder called above, but returns the stored description
// instead of making a new one.
const runtime::WindowDescription& clientTagPickerWindow() { return kWindow; }

}  // namespace kantova::clients
