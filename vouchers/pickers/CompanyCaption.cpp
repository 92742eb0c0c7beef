/*
 * Reads the row of the working company through the shared record buffer and builds a window
 * caption from its name, going on with a blank name when the read fails.
 */
#include "vouchers/pickers/CompanyCaption.h"

#include <string>

#include "dictionary/company/EmpresasRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::vouchers {

using company::EMPRESAS;
using company::EPRE;

void showCompanyCaption(runtime::Window& window) {
  data::FileManager& companies = data::FileManager::of(EMPRESAS);
  const bool opened = companies.open() == data::ErrorCode::NoError;
  // Clearing must come before the key is set, and is done even if the open failed, so no name from
  // an earlier read can show.
  companies.clearBuffer();
  EPRE.ID_EMPRESA = data::GLO.ID_EMPRESA.get();
  const bool found = opened && companies.tryFetch(EPRE.PORID) == data::ErrorCode::NoError;
  if (opened) companies.close();
  if (!found) runtime::message("Error al intentar leer la Empresa.");
  window.setCaption("Tipos de Comprobantes   Empresa " +
                    std::string(runtime::clip(EPRE.RAZON_SOCIAL.get())));
}

}  // namespace kantova::vouchers
