#pragma once

namespace kantova::runtime {
class Window;
}

namespace kantova::vouchers {

/// Puts the working company's name (EMPRESAS of GLO:ID_EMPRESA) into the
/// caption of a voucher-type window: "Tipos de Comprobantes   Empresa "
/// followed by the name. A company row that cannot be read is told with
/// "Error al intentar leer la Empresa." and the caption ends after "Empresa ".
void showCompanyCaption(runtime::Window& window);

}  // namespace kantova::vouchers
