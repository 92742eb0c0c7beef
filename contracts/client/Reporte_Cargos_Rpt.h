#pragma once

#include <vector>

#include "contracts/client/ChargesCsv.h"
#include "platform/classlib/report/PageModel.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Queue;
struct WindowDescription;
}  // namespace kantova::runtime

namespace kantova::contracts {

struct ChargeRow;

/// The charges queue the report reads by position: product, its
/// description, member number, member name, contract, client, reference
/// client, amount, client type, price list and means of payment (prefix
/// "QR").
runtime::Queue chargesReportQueue();
/// Adds the summary's rows to the queue, in their order.
void addChargeRows(runtime::Queue& queue, const std::vector<ChargeRow>& rows);

/// The page header's member: the client's number and name and its payment
/// form; the moment the report ran.
struct ChargesMember {
  std::string number;
  std::string name;
  std::string cardId;
  std::string cardDescription;
  runtime::Long issuedDate = 0;
  runtime::Long issuedTime = 0;
};

/// The pages of "Resumen de Conceptos por Socio": the page header with the
/// logo (GLO:Logo_Rpt), the report header text (GLO:Encabezado_Rpt), the
/// title, the member line and the column headings; one detail line per
/// charge; the total band "Importe Total Máximo:"; and on every page the
/// footer "Fecha de Emisión:" with the date and time and "Page " with its
/// number. Each text carries its control's name.
std::vector<classlib::PageModel> chargesReportPages(const ChargesMember& member, const std::vector<ChargeLine>& lines);

/// "Reporte_Cargos:RPT" (export REPORTE_CARGOS:RPT@FBql): prints the
/// charges of the queue (never changed) for the member `client`, under
/// "Resumen de Cargos"; with "Exportar a Cargos.Csv" ticked the rows also go
/// to "Cargos.csv", and the closing question offers to open it.
void Reporte_Cargos_RPT(const runtime::Queue& charges, runtime::Long client);

const runtime::WindowDescription& chargesReportWindow();

}  // namespace kantova::contracts
