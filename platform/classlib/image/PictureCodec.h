#pragma once

#include <cstddef>

// The functions of the picture module (libkantova_pictures.so), which reads
// and writes pictures with Qt's image library. The image control opens the
// module the first time it reads a picture, so a process that never shows
// one does not load Qt (nor the font, X and graphics libraries it loads in
// turn). Plain C functions: the module and the library are looked up by
// name only.
extern "C" {

/// A picture held by the module.
struct KantovaPicture;

/// The picture encoded in `bytes` (JPEG, PNG, BMP, GIF...); null when they
/// hold no picture. Freed with kantova_picture_free.
KantovaPicture* kantova_picture_decode(const char* bytes, std::size_t size);
void kantova_picture_free(KantovaPicture* picture);
/// The picture's size in pixels.
int kantova_picture_width(const KantovaPicture* picture);
int kantova_picture_height(const KantovaPicture* picture);

/// Receives the bytes of an encoded picture, once.
typedef void (*KantovaPictureSink)(void* context, const char* bytes, std::size_t size);
/// Encodes the picture in `format` ("JPG", "PNG", "BMP") at `quality` (0 to
/// 100, -1 the format's default) and hands the bytes to `sink`; 0 when it
/// cannot be encoded (`sink` then is not called), 1 otherwise.
int kantova_picture_encode(const KantovaPicture* picture, const char* format, int quality, KantovaPictureSink sink,
                           void* context);
}
