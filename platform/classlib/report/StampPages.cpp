/*
 * Writes page numbers into finished page files once the total is known. Report_StampPages goes
 * through the pages in order; for each, stampPage locks the file, reads it whole, finds the
 * placeholder and overwrites it in place with the text from pageNumberText. Nothing after the slot
 * moves, which is why that text is padded to a fixed number of bytes. Failures are told to the
 * person and answered with false.
 */
#include "platform/classlib/report/StampPages.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/window/Services.h"

namespace kantova::classlib {

namespace {

// The bytes of a text counted as the placeholder's slot counts them.
std::size_t bytesOf(const std::string& text) { return text.size(); }

void tell(const std::string& text) {
  runtime::message(text, "Preview", runtime::MessageIcon::None, "&Aceptar", 1);
}

std::string reason(int error) { return runtime::systemReason(error); }

// The whole file in memory: a page file holds one page, which is small, so
// a placeholder is found wherever it stands.
bool readAll(int fd, std::string& bytes) {
  bytes.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

bool writeAt(int fd, std::string_view text, off_t offset) {
  std::size_t done = 0;
  while (done < text.size()) {
    // pwrite may take fewer bytes than asked, so the loop goes on from what is done. It ignores
    // the file position, which readAll has left at the end.
    const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, offset + static_cast<off_t>(done));
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool stampPage(const std::string& file, long page, long count) {
  const std::string number = std::to_string(page);
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    tell("Error: " + reason(errno) + "|No puede abrirse la pagina:" + number);
    return false;
  }
  // Others may read the page meanwhile but not write it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may change errno. With LOCK_NB a file locked elsewhere fails at
    // once instead of waiting.
    const int error = errno;
    ::close(fd);
    tell("Error: " + reason(error) + "|No puede abrirse la pagina:" + number);
    return false;
  }
  std::string bytes;
  if (!readAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    tell("Error: " + reason(error) + "|No se puede Acceder a la pag.:" + number);
    return false;
  }
  // The last occurrence is the one stamped. A page without a placeholder is left as it is and
  // still counts as done.
  const std::size_t at = bytes.rfind(PagePlaceholder);
  const std::string text = pageNumberText(page, count);
  bool stamped = true;
  if (at != std::string::npos && !text.empty() && !writeAt(fd, text, static_cast<off_t>(at))) {
    tell("Error: " + reason(errno) + "No puede Actualizarce la Pagina:" + number);
    stamped = false;
  }
  ::close(fd);
  return stamped;
}

}  // namespace

std::string pageNumberText(long page, long count) {
  const std::string i = std::to_string(page);
  const std::string n = std::to_string(count);
  // From the longest form to the shortest, the first that fits wins. The size is in bytes: "Página
  // 12 de 340" has 16 characters but takes 17 in UTF-8.
  for (const std::string& text : {"Página " + i + " de " + n, "Pág. " + i + " de " + n, i + "/" + n}) {
    if (bytesOf(text) <= PagePlaceholderBytes) return text + std::string(PagePlaceholderBytes - bytesOf(text), ' ');
  }
  return {};
}

bool Report_StampPages(const std::vector<std::string>& pageFiles, long pageCount) {
  bool all = true;
  for (long page = 1; page <= pageCount; ++page) {
    // Each page without a file is told and the loop goes on, so the others are still stamped.
    if (static_cast<std::size_t>(page) > pageFiles.size()) {
      tell("Error: no existe la página|No puede abrirse la pagina:" + std::to_string(page));
      all = false;
      continue;
    }
    // The call stands before "&&" so that it runs even after an earlier page failed.
    all = stampPage(pageFiles[static_cast<std::size_t>(page) - 1], page, pageCount) && all;
  }
  return all;
}

}  // namespace kantova::classlib
