#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

// The credential and identity-document readers. No reader device is driven by
// this library: each reader answers what was fed to it (feedCredential,
// feedDocument), once, as a swipe is read once, and nothing when nothing was
// fed, as a reader with no card in it. Tests and scenarios feed them.
namespace kantova::data {

/// What one read of an identity document's 2D code gives.
struct DocumentRead {
  std::string surname;
  std::string name;
  std::string sex;
  std::string number;
  runtime::Long birthDate = 0;  ///< Day number; 0 when the code carried none.
};

/// The next credential number the credential reader (or the chip reader)
/// gives.
void feedCredential(std::string_view number);
/// The next document the 2D reader gives.
void feedDocument(const DocumentRead& document);

/// The credential number read, empty when nothing was read. The optional byte
/// of the older callers is accepted and has no effect.
std::string CREDENCIAL_LEER(runtime::Byte option = 0);
/// The same through the chip (MIFARE) reader.
std::string CRENDECIAL_MIFARE_BUSCAR();
/// Reads a document: its number into `number` and 0, or 1 with `number`
/// unchanged when nothing was read.
runtime::Byte DOC_LECTOR2D(std::string& number);
/// Reads a document into the five fields: 0 when read, 1 with the fields
/// unchanged when nothing was read.
runtime::Byte DOC_LECTOR2D_DATOS(std::string& surname, std::string& name, std::string& sex, std::string& number,
                                 runtime::Long& birthDate);

}  // namespace kantova::data
