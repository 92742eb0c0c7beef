#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text helpers with the runtime's semantics. Texts are UTF-8 and every width,
// position and length counts characters (code points), never bytes.
namespace kantova::runtime {

/// Number of characters of a UTF-8 text. An invalid byte counts as one character.
std::size_t textLength(std::string_view text);

/// True when the text is well-formed UTF-8 (no overlong forms, no surrogates,
/// nothing beyond U+10FFFF) without a NUL character: what a text field, a
/// database column and a statement can carry unchanged.
bool isStorableText(std::string_view text);

/// A text from outside (a file's line, an element of an imported file) as
/// UTF-8: a well-formed UTF-8 text as it is, any other read as Windows
/// Latin-1 (ISO-8859-1 with the printable characters Windows puts at 0x80 ..
/// 0x9F), the encoding of the texts the suite's Windows desks write. Empty
/// when the bytes are no text in either: a NUL or another control character
/// but tab, CR and LF (binary data), or a byte that Windows Latin-1 leaves
/// undefined.
std::optional<std::string> textFromOutside(std::string_view bytes);

/// The text without its trailing blanks (the runtime's CLIP).
std::string_view clip(std::string_view text);

/// The text without its leading blanks (the runtime's LEFT without a width).
std::string_view leftTrim(std::string_view text);

/// The text without leading and trailing blanks.
std::string_view trim(std::string_view text);

/// The first `width` characters of the text; the whole text when it is shorter.
std::string_view clipTo(std::string_view text, std::size_t width);

/// The text clipped to `width` characters and padded on the right with blanks
/// to exactly `width` characters: what a STRING field of that width holds.
std::string pad(std::string_view text, std::size_t width);

/// The text right-aligned in `width` characters (blanks on the left); a longer
/// text keeps its first `width` characters.
std::string padLeft(std::string_view text, std::size_t width);

/// `length` characters from the 1-based character position `start` (the
/// runtime's SUB). Positions outside the text give fewer characters or none.
std::string_view substring(std::string_view text, std::size_t start, std::size_t length);

/// The text in upper case. ASCII letters and the Spanish letters
/// á é í ó ú ñ ü (and their accented capitals) are converted; others are kept.
std::string upper(std::string_view text);

/// The text in lower case, with the same letters as upper().
std::string lower(std::string_view text);

/// Compares two texts as the runtime does: byte order of the UTF-8 text, which
/// is code-point order, ignoring trailing blanks. Returns <0, 0 or >0.
int compareText(std::string_view a, std::string_view b);

/// True when both texts are equal apart from trailing blanks.
bool equalText(std::string_view a, std::string_view b);

/// True when both texts are equal apart from trailing blanks and letter case
/// (the comparison of names in the dictionary and of the database's collation).
bool equalTextNoCase(std::string_view a, std::string_view b);

}  // namespace kantova::runtime
