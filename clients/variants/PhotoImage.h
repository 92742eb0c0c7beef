#pragma once

#include <string>
#include <string_view>

namespace kantova::clients {

/// The image control of the client photo, without a screen: it holds the
/// bytes of one JPEG or PNG picture and the size its header gives, writes
/// them back to a file, and tells the zoom that fits the picture whole
/// into an area.
class PhotoImage {
 public:
  /// Reads a picture file; false (keeping what was held) when the file
  /// cannot be read or is neither JPEG nor PNG.
  bool load(const std::string& path);
  /// Takes a picture's bytes (a stored photo); false as for load.
  bool loadBytes(std::string_view bytes);
  /// Writes the held picture to a file; false when nothing is held or the
  /// file cannot be written.
  bool save(const std::string& path) const;

  bool empty() const { return bytes_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  /// The smaller of area width / picture width and area height / picture
  /// height; 1 when nothing is held.
  double zoomFor(int areaWidth, int areaHeight) const;

 private:
  std::string bytes_;
  int width_ = 0;
  int height_ = 0;
};

/// The width and height a JPEG or PNG header gives; false for anything else.
bool pictureSize(std::string_view bytes, int& width, int& height);

}  // namespace kantova::clients
