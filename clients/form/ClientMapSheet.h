#pragma once

namespace kantova::clients {

/// A map sheet given for an address of the client (AsignarPlano and
/// AsignarPlanoCob): the sheet whose key the caller put in the TPL buffer is
/// read, its number and matrix go into the main or the collection address,
/// and when the sheet names a collector the person is asked whether the
/// client takes it ("Desea asignar el nuevo cobrador" when the client has
/// another one, "Desea asignar el cobrador " and the collector's name
/// otherwise); "&Si" makes it the client's collector.
void assignMapSheet(bool collection);

}  // namespace kantova::clients
