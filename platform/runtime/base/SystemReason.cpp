#include "platform/runtime/base/SystemReason.h"

#include <cerrno>

namespace kantova::runtime {

std::string systemReason(int number) {
  switch (number) {
    case 0:
      return {};
    case ENOENT:
      return "no existe el archivo o la carpeta";
    case EACCES:
    case EPERM:
      return "permiso denegado";
    case EBUSY:
    case ETXTBSY:
      return "está en uso";
    case EEXIST:
      return "ya existe";
    case ENOTDIR:
      return "una parte del camino no es una carpeta";
    case EISDIR:
      return "es una carpeta";
    case ENOTEMPTY:
      return "la carpeta no está vacía";
    case ENOSPC:
      return "no queda espacio en el disco";
    case EDQUOT:
      return "se agotó el espacio permitido en el disco";
    case EFBIG:
      return "el archivo supera el tamaño permitido";
    case EROFS:
      return "el disco es de solo lectura";
    case EIO:
      return "falló la lectura o la escritura en el dispositivo";
    case ENODEV:
    case ENXIO:
      return "el dispositivo no existe o no está conectado";
    case ETIMEDOUT:
      return "se agotó el tiempo de espera";
    case EAGAIN:
      return "el recurso no está disponible por ahora";
    case EINVAL:
      return "un valor pedido no es válido";
    case EMFILE:
    case ENFILE:
      return "hay demasiados archivos abiertos";
    case ENAMETOOLONG:
      return "el nombre es demasiado largo";
    case ENOMEM:
      return "no alcanza la memoria";
    case ENOEXEC:
      return "el archivo no es un programa";
    case EBADF:
      return "el archivo o el dispositivo no está abierto";
    case EINTR:
      return "la operación fue interrumpida";
    case EXDEV:
      return "no se puede mover a otro disco";
    case EPIPE:
      return "el otro extremo cerró la comunicación";
    case ELOOP:
      return "el camino da demasiadas vueltas por enlaces";
    case ECONNREFUSED:
      return "el equipo remoto rechazó la conexión";
    case ENETUNREACH:
    case EHOSTUNREACH:
      return "no se llega a la red o al equipo";
    case ECONNRESET:
      return "el equipo remoto cortó la conexión";
    default:
      return "error del sistema " + std::to_string(number);
  }
}

std::string systemReason(const std::error_code& error) {
  if (!error) return {};
  if (error.category() == std::generic_category() || error.category() == std::system_category())
    return systemReason(error.value());
  return error.message();
}

}  // namespace kantova::runtime
