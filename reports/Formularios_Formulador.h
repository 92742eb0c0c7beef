#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::reports {

/// The bytes the editor's working text holds.
inline constexpr std::size_t kTemplateLength = 1048576;

/// "Formularios:Formulador", the editor of a printable form's rich-text
/// template ("Editos de Formularios"): the template edited as rich text and
/// as its source, with the fields of the form's data sources ("%" + field +
/// "%") and the formula language's functions ("%" + '"' + function + '"' +
/// "%") pasted at the caret. "&Aceptar" gives the text back when it fits in
/// `callerSize` characters and otherwise says so and stays open; "&Cancelar"
/// leaves `templateText` as it was.
void Formularios_Formulador(std::string& templateText, std::size_t callerSize = kTemplateLength);

/// The placeholder a function of the list is pasted as.
std::string functionPlaceholder(std::string_view function);
/// The placeholder a field of the list is pasted as.
std::string fieldPlaceholder(std::string_view field);

/// One data source of the editor: its name in the list, the file whose
/// fields it offers (empty for the globals) and its description.
struct TemplateSource {
  const char* name;
  const char* file;
  const char* description;
};
/// The data sources, in the order they are loaded.
const std::vector<TemplateSource>& templateSources();
/// The field names a source offers: the labels of its file's fields as the
/// file declares them, none when the file is not declared (yet).
std::vector<std::string> templateSourceFields(const TemplateSource& source);

const runtime::WindowDescription& templateEditorWindow();

}  // namespace kantova::reports
