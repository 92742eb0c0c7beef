/*
 * Configures the client picker that keeps its marks in the tag file. A constant carries the
 * conditions, texts and marking procedures of this variant, two deferred descriptions are built
 * from it, and the entry procedure passes them on to the shared picker code. Its selector and
 * text-marking procedures are the tag-file ones, in step with tagFile being true.
 */
#include "clients/selection/Clientes_ElegirConTagFile.h"

#include "clients/selection/ClientTagPicker.h"
#include "clients/selection/Clientes_Marcar_TagFile_Text.h"
#include "clients/selection/Clientes_Seleccionador_TagFile.h"
#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

// The members must be given in their order of declaration, as C++ asks of designated initializers.
// No trace heads are given, so those keep their defaults. A seller text, the user number and
// closing make one balanced condition: "(... IN (SELECT ... = " opens two parentheses and "))"
// shuts them. The pending texts stand alone and leave out clients 0 and 1.
const ClientTagMember kClientesElegirConTagFileMember{
    .procedure = "Clientes:ElegirConTagFile",
    .tagFile = true,
    .fileTexts = {.unitPrefix = "ISNULL(Clientes.Id_Unid_Negocio,'') IN (",
                  .sellerFirst = "(Clientes.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE "
                                 "Id_Usuario = ",
                  .sellerAfterUnits = " AND (Clientes.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios "
                                      "WHERE Id_Usuario = ",
                  .closing = "))"},
    .listTexts = {.unitPrefix = "ISNULL(A.Id_Unid_Negocio,'') IN (",
                  .sellerFirst = "(A.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ",
                  .sellerAfterUnits = " AND (A.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE "
                                      "Id_Usuario = ",
                  .closing = "))"},
    .pendingWithBalance = "Clientes.Id_Cliente IN (SELECT DISTINCT(C.Id_Cliente) FROM Cbtes C WHERE "
                          "ISNULL(C.Saldo,0) <> 0 AND C.id_cliente NOT IN (1,0) AND C.Id_Estado_Cbte <> 3)",
    .pendingAll = "Clientes.Id_Cliente IN (SELECT DISTINCT(C.Id_Cliente) FROM Cbtes C WHERE C.id_cliente NOT IN "
                  "(1,0) AND C.Id_Estado_Cbte <> 3)",
    .totalText = "Total Marcados ",
    .selector = Clientes_Seleccionador_TagFile,
    .textMarking = Clientes_Marcar_TagFile_Text,
};

namespace {

// Built when first asked for; the lambda reads the constant above at that moment and copies
// nothing beforehand.
const runtime::Lazy<runtime::WindowDescription> kClientesElegirConTagFileWindow{
    []() -> runtime::WindowDescription {
      return clientTagPickerWindow(kClientesElegirConTagFileMember, "P4$QUICKWINDOW");
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesElegirConTagFile{
    []() -> pickers::PickerDescription {
      // The picker and clientTagFilePickerWindow() work from the same stored window, so a change
      // to its layout reaches both.
      return clientTagPickerDescription(kClientesElegirConTagFileMember,
                                        kClientesElegirConTagFileWindow);
    }};

void Clientes_ElegirConTagFile() { runClientTagPicker(kClientesElegirConTagFileMember, kClientesElegirConTagFile); }

// The stored object outlives the callers, so they may keep the reference.
const runtime::WindowDescription& clientTagFilePickerWindow() { return kClientesElegirConTagFileWindow; }

}  // namespace kantova::clients
