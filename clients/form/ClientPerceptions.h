#pragma once

namespace kantova::classlib {
class InvoiceClass;
}

namespace kantova::clients {

/// "Validar Percepciones": the perceptions the provincial register lists for
/// the client's CUIT (the CLI buffer) join the client's withholdings list, or
/// replace the rate and coefficient of the row of the same code. Register
/// rows whose type is not a perception ("P") are left out, and rows the
/// register does not list stay as they are. The CUIT is bound as text; an
/// empty CUIT reads nothing and changes nothing. A register that cannot be
/// read is told by the query object's own message and "Error en el filtro".
void loadPerceptions(classlib::InvoiceClass& withholdings);

}  // namespace kantova::clients
