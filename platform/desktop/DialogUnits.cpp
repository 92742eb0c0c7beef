#include "platform/desktop/DialogUnits.h"

#include <QFontMetrics>
#include <QHash>
#include <QString>

namespace kantova::desktop {

DialogUnits::DialogUnits(const QFont& font) {
  // Windows mostly share one font: each font is measured once, on the Qt
  // thread that alone builds windows, and its measures kept for the next
  // window (the key tells apart family, size, weight and style).
  static QHash<QString, QSize> measured;
  const QString key = font.key();
  if (auto found = measured.constFind(key); found != measured.constEnd()) {
    charWidth_ = found->width();
    charHeight_ = found->height();
    return;
  }
  QFontMetrics metrics(font);
  // The average width is that of the 52 Latin letters, rounded up, as dialog
  // units have always been measured; a font's own "average" width differs.
  static const QString letters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  charWidth_ = (metrics.horizontalAdvance(letters) + 51) / 52;
  charHeight_ = metrics.height();
  measured.insert(key, QSize(charWidth_, charHeight_));
}

void DialogUnits::setScale(double across, double down) {
  across_ = across;
  down_ = down;
}

int DialogUnits::x(int units) const { return static_cast<int>(units * charWidth_ * across_ / 4); }

int DialogUnits::y(int units) const { return static_cast<int>(units * charHeight_ * down_ / 8); }

QSize DialogUnits::unscaled(int width, int height) const {
  return QSize(width * charWidth_ / 4, height * charHeight_ / 8);
}

QRect DialogUnits::rect(const runtime::Rect& at) const {
  return QRect(x(at.x), y(at.y), x(at.width), y(at.height));
}

}  // namespace kantova::desktop
