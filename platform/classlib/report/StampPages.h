#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kantova::classlib {

/// The text a report layout's page-number control holds until the report
/// has ended: exactly PagePlaceholderBytes bytes, which no page text holds
/// by chance.
inline constexpr std::string_view PagePlaceholder = "<<#PAGINA_N_DE_X>>";
inline constexpr std::size_t PagePlaceholderBytes = 18;
static_assert(PagePlaceholder.size() == PagePlaceholderBytes);

/// The text that replaces the placeholder on page `page` of `count`, exactly
/// PagePlaceholderBytes bytes of UTF-8: "Página i de n" padded with blanks,
/// or, when that does not fit, the first of "Pág. i de n" and "i/n" that
/// does, so that no digit is ever cut. Empty when none fits (the page then
/// keeps its placeholder).
std::string pageNumberText(long page, long count);

/// Numbers the pages of a finished report: in each page file (one per page,
/// in page order) the placeholder is overwritten in place with the page's
/// text, so the file keeps its length. The last occurrence in the file is
/// the one replaced (the page footer is printed last). A page that cannot be
/// opened, read or written is told in a message titled "Preview" and keeps
/// its placeholder; the pages after it are still numbered. A page without a
/// placeholder is left as it is. Answers whether every page could be
/// opened, read and written: false when a page was told and left unnumbered.
bool Report_StampPages(const std::vector<std::string>& pageFiles, long pageCount);

}  // namespace kantova::classlib
