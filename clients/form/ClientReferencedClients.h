#pragma once

#include <string>

#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// The referenced-clients list of the client form's tab R (`Q:CLIENTES`):
/// the clients that name a client as their reference, each with its old
/// code, name, relation, active flag, registration and deactivation dates,
/// type, age and collector, sorted by name. Read on request only.
class ClientReferencedClients {
public:
  ClientReferencedClients();

  /// The list's format: "Cód.", "Cod. Anterior", "Razón Social", "Tipo /
  /// Categoría", "Relación", "Activo", "Alta", "Baja", "Edad", "Zona".
  static const char* format();

  /// Reads the clients whose reference is `client`; when there are none and
  /// the client has a reference `reference`, the reference's members
  /// instead (the client among them), without their collectors. Every value
  /// is bound; the statement, as the suite writes it, goes to GLO:QUERY and
  /// the trace. False, after telling the engine's text in a message titled
  /// "Error", when the statement is refused.
  bool fill(runtime::Long client, runtime::Long reference);

  const runtime::Queue& queue() const { return rows_; }

  /// The statement, with one mark: the reference client's number.
  static std::string statement(bool withCollector);

private:
  bool read(runtime::Long reference, bool withCollector);

  runtime::Queue rows_;
};

}  // namespace kantova::clients
