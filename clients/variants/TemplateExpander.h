#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kantova::clients {

/// The width of the expanded text that FORMULADOR returns, in characters.
inline constexpr std::size_t kExpandedWidth = 1048576;

/// Evaluates the text of one mark and returns its value as text.
using MarkEvaluator = std::function<std::string(std::string_view)>;
/// Receives the debug lines of the scan.
using ScanTrace = std::function<void(const std::string&)>;

/// The scan of a printable-form template: the template copied with each mark
/// replaced by the value `evaluate` gives for its text.
///
/// A field mark is the text between two "%"; a blank, CR or LF before the
/// closing "%" cuts it, and "%", the text read and the cutting character are
/// copied unchanged. An expression mark opens with "%" and a double quote
/// and closes at the next "%" (a double quote right before it belongs to the
/// closing); it is never cut. A value is inserted without its trailing
/// blanks and is not scanned again. A mark still open at the end is copied
/// as it was opened ("%" or "%" and the quote) with its text. `trace` gets
/// "Loc:Campo: ->text<-" and "Loc:Dato: ->value<-" for every closed mark and
/// "ENTRO ELSIF" for every cut one. The text grows as needed.
std::string expandTemplate(std::string_view text, const MarkEvaluator& evaluate, const ScanTrace& trace = {});

/// "FORMULADOR" (export FORMULADOR@Fsb): expands a template against the
/// thread's record buffers and globals, bound for the runtime's evaluator by
/// one FORMULAS:BINDEAR before the scan and released by one
/// FORMULAS:DESBINDEAR after it. The scan's lines go to the debug trace. It
/// registers no procedure name: the caller's stays current. The result is at
/// most kExpandedWidth characters.
std::string FORMULADOR(std::string_view text);

}  // namespace kantova::clients
