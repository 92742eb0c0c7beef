#pragma once

#include <string>
#include <vector>

namespace kantova::clients {

/// Where a client form printout goes: the printer or one of the generators.
enum class FormTarget { Printer, Pdf, Html, Xml, Text };

/// One printed client form: its three expanded bands (rich-text sources)
/// and the photo the header shows ("" for none).
struct PrintedForm {
  std::string header;
  std::string detail;
  std::string footer;
  std::string photo;
};

/// Writes the form through a generator, into files named after `base` (a
/// path without its extension): "<base>.pdf" (one page), "<base>.xml" (elements
/// "Loc:Cab", "Loc:Det" and "Loc:Pie" with the bands' text escaped),
/// "<base>.txt", or "<base>.html" with its page "Page_1.html" and its
/// folders "<base>_Images" and "<base>_Files". The "PDF" printer writes
/// "<base>.pdf"; another printer gets the page through the class library's
/// page printer, `copies` times. Empty on success, else why it failed.
std::string writeClientForm(const PrintedForm& form, FormTarget target, const std::string& base, int copies = 1);

/// The file a generator writes for `base` ("<base>.pdf", ".html", ".xml",
/// ".txt"), and the "PDF" printer ("<base>.pdf"); empty for another printer.
std::string clientFormFile(FormTarget target, const std::string& base);

/// The text of the form's page as the print preview shows it: its lines,
/// top to bottom.
std::string clientFormPageText(const PrintedForm& form);

/// The target the selector's item names ("Impresora", "PDF", "HTML", "XML",
/// "Texto"); false for none.
bool formTargetNamed(const std::string& item, FormTarget& target);

}  // namespace kantova::clients
