#pragma once

namespace kantova::clients {

/// "Actualizar el Nro. de Cuit en Cbtes.": writes the client's CUIT (the CLI
/// buffer) into every voucher of the client. An empty or zero CUIT does
/// nothing; a CUIT the validator changes, or a client number below 2, is
/// refused with a message and writes nothing. The values are bound, and a
/// statement the engine refuses is told with the engine's text instead of
/// "Proceso finalizado". The client record itself is not saved.
void updateVoucherCuit();

}  // namespace kantova::clients
