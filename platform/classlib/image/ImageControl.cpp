#include "platform/classlib/image/ImageControl.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <ios>
#include <iterator>

#include "platform/classlib/image/PictureCodec.h"
#include "platform/runtime/base/OnDemandLibrary.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

namespace {

// The picture module's functions, each named without its "kantova_picture_"
// prefix.
#define KANTOVA_PICTURE_FUNCTIONS(X) X(decode) X(free) X(width) X(height) X(encode)

struct PictureModule {
#define KANTOVA_PICTURE_MEMBER(name) decltype(&::kantova_picture_##name) name = nullptr;
  KANTOVA_PICTURE_FUNCTIONS(KANTOVA_PICTURE_MEMBER)
#undef KANTOVA_PICTURE_MEMBER
};

runtime::OnDemandLibrary& pictureLibrary() {
  // Installed beside the library; a program that links the layers itself
  // finds it in the build folder it was built in.
  static runtime::OnDemandLibrary library(
      {runtime::besideThisLibrary(KANTOVA_PICTURE_MODULE), KANTOVA_PICTURE_MODULE_BUILT},
      "la biblioteca de imágenes");
  return library;
}

// The module's functions, opened on the first call; null when it is missing.
const PictureModule* pictureModule() {
  static const PictureModule* const module = []() -> const PictureModule* {
    static PictureModule loaded;
    runtime::OnDemandLibrary& library = pictureLibrary();
    bool found = library.open();
#define KANTOVA_PICTURE_RESOLVE(name) found = found && library.resolve(loaded.name, "kantova_picture_" #name);
    KANTOVA_PICTURE_FUNCTIONS(KANTOVA_PICTURE_RESOLVE)
#undef KANTOVA_PICTURE_RESOLVE
    return found ? &loaded : nullptr;
  }();
  return module;
}

void appendEncodedPicture(void* context, const char* bytes, std::size_t size) {
  static_cast<std::string*>(context)->append(bytes, size);
}

const char* formatName(int format) {
  switch (format) {
    case ImageControl::kBitmap: return "BMP";
    case ImageControl::kPng: return "PNG";
    default: return "JPG";
  }
}

}  // namespace

// The picture held, owned through the module that decoded it.
struct ImageControl::Picture {
  KantovaPicture* image = nullptr;

  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() { reset(nullptr); }

  bool isNull() const { return image == nullptr; }
  void reset(KantovaPicture* other) {
    if (image != nullptr)
      pictureModule()->free(image);
    image = other;
  }
};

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
  if (bytes.empty())
    return false;
  // Without the module no bytes are a picture; the trace says why.
  const PictureModule* module = pictureModule();
  if (module == nullptr)
    return false;
  KantovaPicture* image = module->decode(bytes.data(), bytes.size());
  if (image == nullptr)
    return false;
  picture_->reset(image);
  source_.clear();
  return true;
}

bool ImageControl::SaveFile(std::string_view path, int format) {
  lastError_.clear();
  lastErrorCode_ = 0;
  if (picture_->isNull()) {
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
    lastError_ = reason != 0 ? runtime::systemReason(reason) : "No se pudo escribir el archivo";
    return false;
  }
  source_ = std::string(path);
  return true;
}

std::string ImageControl::Encoded(int format) const {
  if (picture_->isNull()) return {};
  std::string encoded;
  if (pictureModule()->encode(picture_->image, formatName(format), format == kJpeg ? kJpegQuality : -1,
                              appendEncodedPicture, &encoded) == 0)
    return {};
  return encoded;
}

int ImageControl::Width() const { return picture_->isNull() ? 0 : pictureModule()->width(picture_->image); }

int ImageControl::Height() const { return picture_->isNull() ? 0 : pictureModule()->height(picture_->image); }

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
  control->setHidden(picture_->isNull());
}

}  // namespace kantova::classlib
