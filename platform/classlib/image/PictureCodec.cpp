#include "platform/classlib/image/PictureCodec.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <mutex>
#include <thread>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QThread>

struct KantovaPicture {
  QImage image;
};

namespace {

// Qt takes the first thread that uses it for the program's main thread. The
// module is opened, and used, by whatever thread first reads a picture, often
// a window's thread that ends long before the process does; Qt then lets go
// of that thread's record twice (once when the thread ends, once more when
// the image plugins made on it are destroyed at exit), and the second time
// writes into freed memory: the heap is corrupted at the program's end.
// Before the first picture, then, a thread of the module's own, which lasts
// as long as the process, becomes Qt's main thread; the threads that read
// pictures are Qt's ordinary foreign threads, whose end Qt handles. A program
// with its own Qt application (the desktop) already has its main thread.
void giveQtALastingMainThread() {
  static std::once_flag given;
  std::call_once(given, [] {
    if (QCoreApplication::instance() != nullptr)
      return;
    std::promise<void> adopted;
    std::future<void> ready = adopted.get_future();
    std::thread([adopted = std::move(adopted)]() mutable {
      // Signals are for the program's own threads.
      sigset_t all;
      sigfillset(&all);
      pthread_sigmask(SIG_BLOCK, &all, nullptr);
      QThread::currentThread();
      adopted.set_value();
      for (;;)
        pause();
    }).detach();
    ready.wait();
  });
}

}  // namespace

extern "C" {

KantovaPicture* kantova_picture_decode(const char* bytes, std::size_t size) {
  giveQtALastingMainThread();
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
  giveQtALastingMainThread();
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  if (!picture->image.save(&buffer, format, quality))
    return 0;
  sink(context, encoded.constData(), static_cast<std::size_t>(encoded.size()));
  return 1;
}
}
