#include "platform/desktop/DialogUnits.h"

#include <QFontMetrics>
#include <QString>

namespace kantova::desktop {

DialogUnits::DialogUnits(const QFont& font) {
  QFontMetrics metrics(font);
  // The average width is that of the 52 Latin letters, rounded up, as dialog
  // units have always been measured; a font's own "average" width differs.
  static const QString letters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  charWidth_ = (metrics.horizontalAdvance(letters) + 51) / 52;
  charHeight_ = metrics.height();
}

int DialogUnits::x(int units) const { return units * charWidth_ / 4; }

int DialogUnits::y(int units) const { return units * charHeight_ / 8; }

QRect DialogUnits::rect(const runtime::Rect& at) const {
  return QRect(x(at.x), y(at.y), x(at.width), y(at.height));
}

}  // namespace kantova::desktop
