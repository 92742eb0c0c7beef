#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kantova::clients {

/// What reading a client's XML file came to: 0 and no message when the 21
/// fields were read, else the error number and the message and title the
/// person is shown.
struct ClientXmlOutcome {
  int error = 0;
  std::string message;
  std::string title;
};

/// Fills the client being edited (the CLI buffer) from the 21 elements of an
/// XML text named after the client's fields, wherever they stand in the
/// document: texts cut to their fields, "Fecha_Nac_D" as yyyymmdd,
/// "Doc_Nro" and "Id_Tipo_Cli" as numbers. An element the file lacks empties
/// its field. A text that is not XML, or a value that does not convert,
/// changes nothing at all: the record is assigned only after every field
/// was read.
///
/// `elements` reads only the first ones of the 21, in the order Razon_Social,
/// Apellido, Nombre, Fecha_Nac_D, Sexo, Doc_Nro, Estado_Civil, Direccion,
/// Entre_Calle_1, Entre_Calle_2, Localidad_Descrip, Provincia_Descrip,
/// Id_Pais, Id_Nacionalidad, Cp, Telefono, Email, Id_Tipo_Doc, Legajo,
/// Id_Tipo_Cli, Tel_Movil: the older client form reads the first 17.
ClientXmlOutcome importClientXmlText(std::string_view text, std::size_t elements = 21);

/// The same from a file; a file that cannot be read changes nothing.
ClientXmlOutcome importClientXmlFile(const std::string& path, std::size_t elements = 21);

}  // namespace kantova::clients
