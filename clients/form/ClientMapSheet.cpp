#include "clients/form/ClientMapSheet.h"

#include <string>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/people/TabPlanosRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

void assignMapSheet(bool collection) {
  // A missing sheet leaves the buffer with the key as typed: the address
  // keeps it, and a collector is offered only when the buffer names one.
  data::FileManager::of(pickers::TAB_PLANOS).tryFetch(pickers::TPL.PORID);
  (collection ? CLI.Plano_Nro_Cob : CLI.Plano_Nro) = pickers::TPL.PLANO_NRO.get();
  (collection ? CLI.Plano_Matriz_Cob : CLI.Plano_Matriz) = pickers::TPL.PLANO_MATRIZ.get();
  const std::string collector(pickers::TPL.ID_COBRADOR.clipped());
  if (collector.empty()) return;
  data::VEN2.ID_VENDEDOR = collector;
  data::FileManager::of(data::VENDEDORES2).tryFetch(data::VEN2.PORVENDEDOR);
  const std::string current(CLI.Id_Cobrador.clipped());
  std::string question = "Desea asignar el cobrador " + std::string(data::VEN2.DESCRIPCION.clipped());
  if (!current.empty() && current != collector) {
    runtime::sound("question");
    question = "Desea asignar el nuevo cobrador";
  }
  if (runtime::message(question, "Consulta", runtime::MessageIcon::Question, "&Si|&No", 1) == 1)
    CLI.Id_Cobrador = collector;
}

}  // namespace kantova::clients
