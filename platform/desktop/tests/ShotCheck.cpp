// shot-check TRANSCRIPT FOLDER: checks the pictures kantova-desktop took while
// it played a scenario. Every window the transcript shows must have a PNG in
// FOLDER; every PNG listed in FOLDER/index.tsv must have the size the index
// gives for its window, hold more than one colour (a blank or unpainted
// window is one colour) and fit a 1366×768 screen; no button listed in
// FOLDER/buttons.tsv may read as an icon file's name instead of a caption.
// Prints one line per picture and a summary, and ends with 1 when it found
// any fault.
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

namespace {

// The smallest screen a front desk works on: every window must fit it.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

// The procedure names of the windows a transcript shows, from lines such as
// `ventana "Elegir tipo telefono" (TAB_TEL_TIPOS:ELEGIR) hilo 1`.
std::set<std::string> windowsShown(const QString& transcript, bool& ok) {
  std::set<std::string> names;
  QFile file(transcript);
  ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
  if (!ok)
    return names;
  static const std::regex line(R"(^ventana ".*" \(([^()]+)\) hilo \d+\s*$)");
  QTextStream in(&file);
  while (!in.atEnd()) {
    std::smatch match;
    std::string text = in.readLine().toStdString();
    if (std::regex_match(text, match, line))
      names.insert(match[1]);
  }
  return names;
}

bool manyColours(const QImage& image) {
  const QImage flat = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb first = flat.pixel(0, 0);
  for (int y = 0; y < flat.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
    for (int x = 0; x < flat.width(); ++x)
      if (row[x] != first)
        return true;
  }
  return false;
}

// Whether a button shows its icon's name instead of its caption: what it
// reads is not the caption described, but the icon file's name with or
// without its extension, or any name of an icon file.
bool showsIconName(const QString& shown, const QString& described, const QString& icon) {
  QString plain = shown;
  plain.remove('&');
  if (plain.isEmpty() || plain == QString(described).remove('&'))
    return false;
  static const QStringList iconFiles = {".ico", ".gif", ".bmp", ".png", ".jpg", ".cur"};
  for (const QString& extension : iconFiles)
    if (plain.endsWith(extension, Qt::CaseInsensitive))
      return true;
  if (icon.isEmpty())
    return false;
  const QFileInfo file(QString(icon).replace('\\', '/'));
  return plain.compare(file.completeBaseName(), Qt::CaseInsensitive) == 0 ||
         plain.compare(file.fileName(), Qt::CaseInsensitive) == 0;
}

// The buttons of the pictures that read as an icon's name, each told; the
// list is missing when no window pictured had a button.
int iconNamesShownAsCaptions(const QString& folder) {
  QFile list(folder + "/buttons.tsv");
  if (!list.exists())
    return 0;
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::cerr << "shot-check: no se pudo leer " << list.fileName().toStdString() << '\n';
    return 1;
  }
  int faults = 0;
  QTextStream in(&list);
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split('\t');
    if (fields.size() != 5) {
      std::cerr << "shot-check: línea de botones mal formada\n";
      ++faults;
      continue;
    }
    if (showsIconName(fields[2], fields[3], fields[4])) {
      std::cerr << fields[0].toStdString() << ": el botón " << fields[1].toStdString() << " muestra el nombre de su icono, \""
                << fields[2].toStdString() << "\"\n";
      ++faults;
    }
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "uso: shot-check TRANSCRIPCION CARPETA\n";
    return 2;
  }
  bool read = false;
  const std::set<std::string> shown = windowsShown(argv[1], read);
  if (!read) {
    std::cerr << "shot-check: no se pudo leer " << argv[1] << '\n';
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[2]);
  QFile index(folder + "/index.tsv");
  if (!index.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::cerr << "shot-check: no se pudo leer " << index.fileName().toStdString() << '\n';
    return 2;
  }

  int faults = 0;
  int pictures = 0;
  std::set<std::string> pictured;
  QTextStream in(&index);
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split('\t');
    if (fields.size() != 4) {
      std::cerr << "shot-check: línea del índice mal formada\n";
      ++faults;
      continue;
    }
    ++pictures;
    const std::string file = fields[0].toStdString();
    const QSize expected(fields[2].toInt(), fields[3].toInt());
    pictured.insert(fields[1].toStdString());
    QImage image(folder + "/" + fields[0]);
    if (image.isNull()) {
      std::cerr << file << ": no se puede leer el PNG\n";
      ++faults;
      continue;
    }
    if (image.size() != expected) {
      std::cerr << file << ": mide " << image.width() << "x" << image.height()
                << ", la ventana " << expected.width() << "x" << expected.height() << '\n';
      ++faults;
      continue;
    }
    if (image.width() > kScreenWidth || image.height() > kScreenHeight) {
      std::cerr << file << ": mide " << image.width() << "x" << image.height()
                << ", no cabe en una pantalla de " << kScreenWidth << "x" << kScreenHeight << '\n';
      ++faults;
      continue;
    }
    if (!manyColours(image)) {
      std::cerr << file << ": de un solo color\n";
      ++faults;
      continue;
    }
    std::cout << file << ": " << image.width() << "x" << image.height() << " bien\n";
  }
  for (const auto& name : shown) {
    if (pictured.count(name))
      continue;
    std::cerr << "la ventana " << name << " no dejó PNG\n";
    ++faults;
  }
  faults += iconNamesShownAsCaptions(folder);
  if (shown.empty()) {
    std::cerr << "shot-check: la transcripción no muestra ninguna ventana\n";
    ++faults;
  }
  std::cout << shown.size() << " ventanas en la transcripción, " << pictures << " PNG, "
            << faults << " fallos\n";
  return faults == 0 ? 0 : 1;
}
