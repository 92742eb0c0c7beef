#pragma once

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/ShortField.h"

namespace kantova::frame {

/// The change of one control of a window for everybody (XVENTANAS_ITEMS,
/// table "xVentanas_Items", prefix XVNI), keyed by window id and the
/// control's use-name ("?CLI:NOMBRE"). Controls without a use-name (tabs,
/// prompts, strings) all have the empty name: their rows are told apart by
/// the control number, which is why the primary key ends in it (PORCONTROL),
/// while PORID finds a named control's row whatever its number.
///
/// Flag_Modif applies the hidden, required and disabled states, the text and
/// the default value in the request modes whose flag is set (or in all of them
/// with Modo_Todos); Flag_Modif_Pos applies the position, size and
/// justification in every mode.
class XVentanasItemsRecord : public data::Record {
public:
  explicit XVentanasItemsRecord(const data::FileDecl& file) : Record(file) {}

  data::CStringField Id_Ventana{this, "Id_Ventana", 51};
  data::LongField Id_Control{this, "Id_Control"};
  data::CStringField Nombre{this, "Nombre", 201};
  data::CStringField Texto{this, "Texto", 5001};
  data::ShortField Tipo{this, "Tipo"};
  data::CStringField Fuente{this, "Fuente", 32};
  data::LongField Fuente_Tamanio{this, "Fuente_Tamanio"};
  data::LongField Fuente_Color{this, "Fuente_Color"};
  data::LongField Fuente_Estilo{this, "Fuente_Estilo"};
  data::LongField Fuente_Charset{this, "Fuente_Charset"};
  data::LongField Fuente_Color2{this, "Fuente_Color2"};
  data::LongField Color_Fondo{this, "Color_Fondo"};
  data::LongField X{this, "X"};
  data::LongField Y{this, "Y"};
  data::LongField Ancho{this, "Ancho"};
  data::LongField Alto{this, "Alto"};
  data::CStringField Justificacion{this, "Justificacion", 2};
  data::CStringField Valor_Defecto{this, "Valor_Defecto", 5001};
  data::ByteField Oculto{this, "Oculto"};
  data::ByteField Requerido{this, "Requerido"};
  data::ByteField Deshabilitado{this, "Deshabilitado"};
  data::ByteField Flag_Modif{this, "Flag_Modif"};
  data::ByteField Flag_Modif_Pos{this, "Flag_Modif_Pos"};
  data::ByteField Modo_Alta{this, "Modo_Alta"};
  data::ByteField Modo_Cambio{this, "Modo_Cambio"};
  data::ByteField Modo_Baja{this, "Modo_Baja"};
  data::ByteField Modo_Ver{this, "Modo_Ver"};
  data::ByteField Modo_Todos{this, "Modo_Todos"};

  data::Key PORID{this, "PORID", {Id_Ventana, Nombre}};
  data::Key PORCONTROL{this, "PORCONTROL", {Id_Ventana, Nombre, Id_Control}, data::Key::Primary};
};

extern const data::FileDecl XVENTANAS_ITEMS;
extern thread_local XVentanasItemsRecord XVNI;

}  // namespace kantova::frame
