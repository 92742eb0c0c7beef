/*
 * Recognises a picture by its leading bytes, not its file name, and reads its size without
 * decoding any pixels. A file's bytes pass from load to loadBytes, which keeps them unchanged only
 * once pictureSize accepts them as PNG or, failing that, JPEG. Saving and zooming then work from
 * that held copy and its size.
 */
#include "clients/variants/PhotoImage.h"

#include <fstream>
#include <iterator>

namespace kantova::clients {

namespace {

// The cast stops a signed char from turning 0xFF into -1, which would break the marker comparisons
// and shifts.
unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Callers check the bounds first; bytes 0x01 0x2C give 300.
unsigned bigEndian16(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1); }

unsigned long bigEndian32(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned long>(bigEndian16(bytes, at)) << 16 | bigEndian16(bytes, at + 2);
}

bool pngSize(std::string_view bytes, int& width, int& height) {
  constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
  // 24 bytes cover the signature, the chunk's length and type, and both dimensions.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return false;
  width = static_cast<int>(bigEndian32(bytes, 16));
  height = static_cast<int>(bigEndian32(bytes, 20));
  return width > 0 && height > 0;
}

// Walks the JPEG segments up to the first start-of-frame marker, which
// holds the picture's height and width.
bool jpegSize(std::string_view bytes, int& width, int& height) {
  if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8) return false;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (byteAt(bytes, at) != 0xFF) return false;
    const unsigned marker = byteAt(bytes, at + 1);
    // Extra 0xFF bytes may pad a marker, so step one byte and look again.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const unsigned length = bigEndian16(bytes, at + 2);
    // C4, C8 and CC lie in this range but do not start a frame.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return false;
      height = static_cast<int>(bigEndian16(bytes, at + 5));
      width = static_cast<int>(bigEndian16(bytes, at + 7));
      return width > 0 && height > 0;
    }
    if (length < 2) return false;
    // The length counts its own two bytes but not the marker: 16 at offset 2 leads to 20.
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool pictureSize(std::string_view bytes, int& width, int& height) {
  return pngSize(bytes, width, height) || jpegSize(bytes, width, height);
}

bool PhotoImage::load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return loadBytes(bytes);
}

bool PhotoImage::loadBytes(std::string_view bytes) {
  int width = 0;
  int height = 0;
  // Locals take the size, so a rejected picture leaves the held one intact.
  if (!pictureSize(bytes, width, height)) return false;
  bytes_ = std::string(bytes);
  width_ = width;
  height_ = height;
  return true;
}

bool PhotoImage::save(const std::string& path) const {
  // Checked before opening, because trunc would empty an existing file.
  if (bytes_.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  return static_cast<bool>(file);
}

double PhotoImage::zoomFor(int areaWidth, int areaHeight) const {
  if (width_ <= 0 || height_ <= 0) return 1.0;
  const double across = static_cast<double>(areaWidth) / width_;
  const double down = static_cast<double>(areaHeight) / height_;
  // A 400x300 picture in a 200x200 area gives 0.5 and 0.67, so 0.5 is used.
  return across < down ? across : down;
}

}  // namespace kantova::clients
