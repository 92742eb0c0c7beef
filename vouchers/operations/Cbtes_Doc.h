#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbtes_Doc": the documents attached to voucher `idTrans` (scanned images,
/// PDF files, any file stored whole in the database). The list is edited in
/// place (item, date, description); "Adjuntar Documento" loads a chosen file
/// into the highlighted row and "Ver Documento" writes the row's file to a
/// temporary ".\TempDoc-<n><extension>" in the working folder and opens it
/// with the desktop's opener. Called to view (request 6) the four editing
/// buttons are disabled; with `flagNoModificar` 1 they are hidden.
void Cbtes_Doc(runtime::Long idTrans, runtime::Byte flagNoModificar = 0);

const runtime::WindowDescription& voucherDocumentsWindow();

/// The largest file a document may hold, in bytes.
inline constexpr std::uintmax_t kDocumentSizeLimit = 3'072'000;

/// The temporary file a document of extension `extension` is opened from:
/// ".\TempDoc-" + n + extension in the working folder, n from 1 to 40, the
/// first name no file has or, when all are taken, the first whose file can
/// be deleted (a document still held open by its program keeps its file).
/// Empty when none can be used.
std::string temporaryDocumentName(std::string_view extension);

}  // namespace kantova::vouchers
