#include "platform/classlib/image/PictureCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

struct KantovaPicture {
  QImage image;
};

extern "C" {

KantovaPicture* kantova_picture_decode(const char* bytes, std::size_t size) {
  QImage image;
  if (size == 0 || !image.loadFromData(reinterpret_cast<const uchar*>(bytes), static_cast<int>(size)))
    return nullptr;
  return new KantovaPicture{std::move(image)};
}

void kantova_picture_free(KantovaPicture* picture) { delete picture; }

int kantova_picture_width(const KantovaPicture* picture) { return picture->image.width(); }

int kantova_picture_height(const KantovaPicture* picture) { return picture->image.height(); }

int kantova_picture_encode(const KantovaPicture* picture, const char* format, int quality, KantovaPictureSink sink,
                           void* context) {
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  if (!picture->image.save(&buffer, format, quality))
    return 0;
  sink(context, encoded.constData(), static_cast<std::size_t>(encoded.size()));
  return 1;
}
}
