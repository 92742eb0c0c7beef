#include "platform/classlib/image/ImageControl.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ios>
#include <iterator>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

struct ImageControl::Picture {
  QImage image;
};

namespace {

const char* formatName(int format) {
  switch (format) {
    case ImageControl::kBitmap: return "BMP";
    case ImageControl::kPng: return "PNG";
    default: return "JPG";
  }
}

}  // namespace

ImageControl::ImageControl() : picture_(std::make_unique<Picture>()) {}

ImageControl::~ImageControl() = default;

bool ImageControl::Init(runtime::Window& window, std::string_view use) {
  runtime::Control* control = window.find(use);
  if (control == nullptr || control->kind() != runtime::ControlKind::Image) return false;
  window_ = &window;
  use_ = std::string(use);
  return true;
}

bool ImageControl::LoadFile(std::string_view path) {
  // Read through the standard library, so that the path is taken byte for
  // byte as the file system's, whatever its characters.
  // A folder or a file that fails while read is no picture, not an
  // exception for the caller.
  std::ifstream file{std::string(path), std::ios::binary};
  if (!file) return false;
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return false;
  }
  if (!LoadBytes(bytes)) return false;
  source_ = std::string(path);
  return true;
}

bool ImageControl::LoadBytes(std::string_view bytes) {
  QImage image;
  if (bytes.empty() ||
      !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
    return false;
  picture_->image = std::move(image);
  source_.clear();
  return true;
}

bool ImageControl::SaveFile(std::string_view path, int format) {
  lastError_.clear();
  lastErrorCode_ = 0;
  if (picture_->image.isNull()) {
    lastErrorCode_ = kOtherFailure;
    lastError_ = "No hay imagen para guardar";
    return false;
  }
  // Encoded in memory, then written through the standard library, so that a
  // failure gives the file system's reason.
  const std::string encoded = Encoded(format);
  if (encoded.empty()) {
    lastErrorCode_ = kOtherFailure;
    lastError_ = "No se pudo codificar la imagen";
    return false;
  }
  errno = 0;
  std::ofstream file{std::string(path), std::ios::binary | std::ios::trunc};
  if (file) file.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
  if (file) file.close();
  if (!file) {
    const int reason = errno;
    lastErrorCode_ = reason == ENOENT || reason == ENOTDIR ? kFileNotFound
                     : reason == EACCES || reason == EPERM ? kAccessDenied
                                                          : kOtherFailure;
    lastError_ = reason != 0 ? std::strerror(reason) : "No se pudo escribir el archivo";
    return false;
  }
  source_ = std::string(path);
  return true;
}

std::string ImageControl::Encoded(int format) const {
  if (picture_->image.isNull()) return {};
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  if (!picture_->image.save(&buffer, formatName(format), format == kJpeg ? kJpegQuality : -1)) return {};
  return {encoded.constData(), static_cast<std::size_t>(encoded.size())};
}

int ImageControl::Width() const { return picture_->image.isNull() ? 0 : picture_->image.width(); }

int ImageControl::Height() const { return picture_->image.isNull() ? 0 : picture_->image.height(); }

int ImageControl::AreaWidth() const {
  const runtime::Control* control = window_ ? window_->find(use_) : nullptr;
  return control ? control->at().width : 0;
}

int ImageControl::AreaHeight() const {
  const runtime::Control* control = window_ ? window_->find(use_) : nullptr;
  return control ? control->at().height : 0;
}

double ImageControl::FitZoom() const {
  if (Width() == 0 || Height() == 0 || AreaWidth() <= 0 || AreaHeight() <= 0) return 1;
  return std::min(static_cast<double>(AreaWidth()) / Width(), static_cast<double>(AreaHeight()) / Height());
}

void ImageControl::Draw() {
  runtime::Control* control = window_ ? window_->find(use_) : nullptr;
  if (control == nullptr) return;
  if (!source_.empty()) control->setText(source_);
  control->setHidden(picture_->image.isNull());
}

}  // namespace kantova::classlib
