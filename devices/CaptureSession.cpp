/*
 * Turns the raw text of a reader into items of the shared list. codesFrom splits a read into
 * single codes; handle takes one code, decodes it by the chosen format, lets the finder resolve
 * the product and leaves acceptance to check. A refusal comes back as an Outcome with its status
 * text, and the list stays as it was. The unfinished line in pending_ lives from one read to the
 * next, so reads must be passed in the order they arrive.
 */
#include "devices/CaptureSession.h"

#include "devices/Gs1Code.h"

namespace kantova::devices {
namespace {

const std::string kState = "Último Estado: ";

// Only trailing blanks go; leading ones stay, and a text of nothing but blanks gives the empty
// string.
std::string clipped(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string cut(std::string text, std::size_t size) {
  if (text.size() > size)
    text.resize(size);
  return text;
}

// GS1 dates are YYMMDD of this century; the list keeps them as YYYYMMDD.
std::string expiryDate(const std::string& yymmdd) {
  // "261231" becomes "20261231"; a text of any other length counts as no expiry.
  return yymmdd.size() == 6 ? "20" + yymmdd : std::string();
}

}  // namespace

void CaptureSession::setTracedProduct(std::string product) {
  // A blank product leaves traced_ empty, which check() takes as no restriction.
  traced_ = clipped(cut(std::move(product), 19));
}

std::string CaptureSession::firstField(std::string_view text) {
  std::size_t end = text.find(',');
  if (end == std::string_view::npos)
    end = text.find('\r');
  std::string field = end == std::string_view::npos ? clipped(text) : std::string(text.substr(0, end));
  return cut(std::move(field), 19);
}

std::vector<std::string> CaptureSession::codesOf(std::string_view read, runtime::Byte format) {
  if (format != 1)
    return {std::string(read)};
  std::vector<std::string> codes;
  std::size_t start = 0;
  while (start < read.size()) {
    std::size_t end = read.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
      end = read.size();
    // Skips the empty stretch between the two characters of a CR LF pair: "A\r\nB\r\n" gives just
    // "A" and "B".
    if (end > start && !clipped(read.substr(start, end - start)).empty())
      codes.emplace_back(read.substr(start, end - start));
    start = end + 1;
  }
  // A read without a usable line is returned whole, so the caller gets at least one text to report
  // on.
  if (codes.empty())
    codes.emplace_back(read);
  return codes;
}

std::vector<std::string> CaptureSession::codesFrom(std::string_view read, bool full) {
  if (format_ != 1) {
    pending_.clear();
    return codesOf(read, format_);
  }
  std::string text = pending_ + std::string(read);
  pending_.clear();
  // A full read "A\r\nB1" yields "A" and keeps "B1"; the next read "23\r\n" then yields "B123".
  // Text without a line end is not held back but taken as one code.
  if (full && !text.empty() && text.back() != '\r' && text.back() != '\n') {
    std::size_t lastEnd = text.find_last_of("\r\n");
    if (lastEnd != std::string::npos) {
      pending_ = text.substr(lastEnd + 1);
      text.resize(lastEnd + 1);
    }
  }
  return codesOf(text, format_);
}

std::optional<CaptureSession::Outcome> CaptureSession::handle(std::string_view text) {
  CaptureItem item;
  if (format_ == 1) {
    Gs1Code code;
    if (!decodeGs1(text, code))
      return Outcome{kState + "INCORRECTO", false};
    std::optional<ProductMatch> match = finder_(cut(code.gtin, 14));
    // The serial is tried as a product code when the GTIN finds nothing.
    if (!match)
      match = finder_(cut(code.serial, 14));
    if (!match)
      return Outcome{kState + "CÓDIGO DE PRODUCTO NO ENCONTRADO", false};
    item.productId = match->productId;
    item.description = match->description;
    item.batch = code.batch;
    item.serial = code.serial;
    item.expiry = expiryDate(code.expiry);
    return check(std::move(item));
  }
  if (format_ == 2) {
    std::optional<ProductMatch> match = finder_(firstField(text));
    if (!match)
      return Outcome{kState + "CÓDIGO DE PRODUCTO NO ENCONTRADO", false};
    item.productId = match->productId;
    item.description = match->description;
    item.batch = match->batch;
    item.serial = match->serial;
    item.expiry = match->expiry;
    item.further = match->further;
    return check(std::move(item));
  }
  return std::nullopt;
}

std::optional<CaptureSession::Outcome> CaptureSession::check(CaptureItem item) {
  // The fields are cut before contains() and add(), so that the duplicate key is built from the
  // same lengths the list stores.
  item.productId = clipped(cut(item.productId, 14));
  item.description = cut(item.description, 30);
  item.batch = cut(item.batch, 19);
  item.serial = cut(item.serial, 100);
  if (!traced_.empty() && traced_ != item.productId)
    return Outcome{kState + "PRODUCTO NO COINCIDE CON EL SELECCIONADO", false};
  // A maximum of 0 sets no limit; with 3, the fourth item is refused. This test comes before the
  // duplicate test, so a repeated item on a full list reports the quantity.
  if (maximum_ > 0 && static_cast<runtime::Real>(items_.size()) >= maximum_)
    return Outcome{kState + "SUPERA LA CANTIDAD SELECCIONADA", false};
  if (items_.contains(item))
    return Outcome{kState + "PRODUCTO YA INGRESADO", false};
  items_.add(item);
  return Outcome{kState + "OK", true};
}

}  // namespace kantova::devices
