#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kantova::runtime {
class Window;
}

namespace kantova::classlib {

/// The class library's image control: one picture held for an image control
/// of a window, loaded from a file or from the bytes of a BLOB, shown in the
/// control's area at a zoom, and saved to a file. Pictures are read and
/// written by Qt's image library (JPEG, PNG, BMP, GIF...), without a display,
/// through the picture module, opened the first time a picture is read;
/// without the module no file or bytes are a picture (the trace says why).
///
/// The control shows the picture's file (its text) once drawn; a picture
/// loaded from bytes shows the file it was last saved to, if any.
class ImageControl {
public:
  /// Save format codes: 1 a bitmap, 2 a JPEG picture, 3 a PNG picture.
  static constexpr int kBitmap = 1;
  static constexpr int kJpeg = 2;
  static constexpr int kPng = 3;

  ImageControl();
  ~ImageControl();
  ImageControl(const ImageControl&) = delete;
  ImageControl& operator=(const ImageControl&) = delete;

  /// Binds the control to the window's image control `use`, whose area the
  /// picture is fitted to. False when the window has no such image control.
  bool Init(runtime::Window& window, std::string_view use);

  /// Loads the picture of a file; false (the picture shown before kept) when
  /// the file is missing or is not a picture.
  bool LoadFile(std::string_view path);
  /// Loads a picture from its bytes (a BLOB's contents); false as LoadFile.
  bool LoadBytes(std::string_view bytes);
  /// Saves the picture held to a file in the format code given; false, with
  /// the reason in lastError(), when there is no picture or it cannot be
  /// written.
  bool SaveFile(std::string_view path, int format);
  /// The picture held, encoded in memory in the format code given; empty
  /// without a picture or when it cannot be encoded.
  std::string Encoded(int format) const;

  /// The picture's size in pixels; 0 without a picture.
  int Width() const;
  int Height() const;
  /// The control's area, in the window's units.
  int AreaWidth() const;
  int AreaHeight() const;
  /// The zoom the picture is drawn at (1 = its own size).
  void SetZoom(double zoom) { zoom_ = zoom; }
  double Zoom() const { return zoom_; }
  /// The zoom that fits the whole picture into the area with its proportions:
  /// the smaller of the two ratios; 1 without a picture.
  double FitZoom() const;
  /// Shows the picture held in the window's control.
  void Draw();

  /// Why the last SaveFile failed, and the runtime's error number for it
  /// (2 a missing folder, 5 access denied, 90 any other failure).
  const std::string& lastError() const { return lastError_; }
  int lastErrorCode() const { return lastErrorCode_; }

  static constexpr int kFileNotFound = 2;
  static constexpr int kAccessDenied = 5;
  static constexpr int kOtherFailure = 90;

private:
  struct Picture;
  std::unique_ptr<Picture> picture_;
  runtime::Window* window_ = nullptr;
  std::string use_;
  std::string source_;
  std::string lastError_;
  int lastErrorCode_ = 0;
  double zoom_ = 1;
  static constexpr int kJpegQuality = 90;
};

}  // namespace kantova::classlib
