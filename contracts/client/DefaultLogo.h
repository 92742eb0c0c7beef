#pragma once

#include <string>

namespace kantova::contracts {

/// The contract printout's own logo, for an installation whose report logo
/// (GLO:Logo_Rpt) names no file: a small picture written once into the
/// export folder ("Logo_Contrato.png"). Its path; empty when it could not
/// be written.
std::string defaultReportLogo();

}  // namespace kantova::contracts
