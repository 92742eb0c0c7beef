#include "platform/desktop/ControlLook.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStyle>

namespace kantova::desktop {

namespace {

// Flags the runtime stores beside the weight in a font's style.
constexpr int kItalic = 0x1000;
constexpr int kUnderline = 0x2000;
constexpr int kStrikeOut = 0x4000;
constexpr int kWeightMask = 0x0FFF;

struct IconName {
  const char* word;  ///< What the icon's file name starts with, in lower case.
  const char* theme;
  QStyle::StandardPixmap standard;
};

// Icon files are named by what they do, in Spanish or English; the first
// entry whose word begins the name wins, so longer words come first.
constexpr IconName kIcons[] = {
    {"calendar", "x-office-calendar", QStyle::SP_FileDialogDetailedView},
    {"calendario", "x-office-calendar", QStyle::SP_FileDialogDetailedView},
    {"agenda", "x-office-calendar", QStyle::SP_FileDialogDetailedView},
    {"salir", "application-exit", QStyle::SP_DialogCloseButton},
    {"exit", "application-exit", QStyle::SP_DialogCloseButton},
    {"cerrar", "window-close", QStyle::SP_DialogCloseButton},
    {"close", "window-close", QStyle::SP_DialogCloseButton},
    {"imprimir", "document-print", QStyle::SP_FileDialogContentsView},
    {"print", "document-print", QStyle::SP_FileDialogContentsView},
    {"grabar", "document-save", QStyle::SP_DialogSaveButton},
    {"guardar", "document-save", QStyle::SP_DialogSaveButton},
    {"save", "document-save", QStyle::SP_DialogSaveButton},
    {"buscar", "edit-find", QStyle::SP_FileDialogContentsView},
    {"find", "edit-find", QStyle::SP_FileDialogContentsView},
    {"lupa", "edit-find", QStyle::SP_FileDialogContentsView},
    {"lookup", "edit-find", QStyle::SP_FileDialogContentsView},
    {"menu-accesos", "view-list", QStyle::SP_FileDialogListView},
    {"borrar", "edit-delete", QStyle::SP_TrashIcon},
    {"delete", "edit-delete", QStyle::SP_TrashIcon},
    {"eliminar", "edit-delete", QStyle::SP_TrashIcon},
    {"agregar", "list-add", QStyle::SP_FileDialogNewFolder},
    {"add", "list-add", QStyle::SP_FileDialogNewFolder},
    {"check-add", "list-add", QStyle::SP_FileDialogNewFolder},
    {"tag", "edit-select-all", QStyle::SP_DialogApplyButton},
    {"marcar", "edit-select-all", QStyle::SP_DialogApplyButton},
    {"desmarcar", "edit-clear", QStyle::SP_DialogResetButton},
    {"untag", "edit-clear", QStyle::SP_DialogResetButton},
    {"replace", "edit-find-replace", QStyle::SP_FileDialogContentsView},
    {"redo", "edit-redo", QStyle::SP_ArrowForward},
    {"tabs", "format-indent-more", QStyle::SP_ArrowRight},
    {"para", "format-justify-left", QStyle::SP_FileDialogDetailedView},
    {"verificar", "emblem-ok", QStyle::SP_DialogApplyButton},
    {"insert", "list-add", QStyle::SP_FileDialogNewFolder},
    {"nuevo", "document-new", QStyle::SP_FileIcon},
    {"new", "document-new", QStyle::SP_FileIcon},
    {"abrir", "document-open", QStyle::SP_DialogOpenButton},
    {"open", "document-open", QStyle::SP_DialogOpenButton},
    {"aceptar", "emblem-ok", QStyle::SP_DialogOkButton},
    {"ok", "emblem-ok", QStyle::SP_DialogOkButton},
    {"cancelar", "process-stop", QStyle::SP_DialogCancelButton},
    {"cancel", "process-stop", QStyle::SP_DialogCancelButton},
    {"ayuda", "help-browser", QStyle::SP_DialogHelpButton},
    {"help", "help-browser", QStyle::SP_DialogHelpButton},
    {"refrescar", "view-refresh", QStyle::SP_BrowserReload},
    {"refresh", "view-refresh", QStyle::SP_BrowserReload},
    {"copiar", "edit-copy", QStyle::SP_FileIcon},
    {"copy", "edit-copy", QStyle::SP_FileIcon},
    {"pegar", "edit-paste", QStyle::SP_FileIcon},
    {"paste", "edit-paste", QStyle::SP_FileIcon},
    {"cortar", "edit-cut", QStyle::SP_FileIcon},
    {"cut", "edit-cut", QStyle::SP_FileIcon},
    {"deshacer", "edit-undo", QStyle::SP_ArrowBack},
    {"undo", "edit-undo", QStyle::SP_ArrowBack},
    {"arriba", "go-up", QStyle::SP_ArrowUp},
    {"up", "go-up", QStyle::SP_ArrowUp},
    {"abajo", "go-down", QStyle::SP_ArrowDown},
    {"down", "go-down", QStyle::SP_ArrowDown},
    {"primero", "go-first", QStyle::SP_MediaSkipBackward},
    {"first", "go-first", QStyle::SP_MediaSkipBackward},
    {"ultimo", "go-last", QStyle::SP_MediaSkipForward},
    {"last", "go-last", QStyle::SP_MediaSkipForward},
    {"anterior", "go-previous", QStyle::SP_ArrowLeft},
    {"prev", "go-previous", QStyle::SP_ArrowLeft},
    {"siguiente", "go-next", QStyle::SP_ArrowRight},
    {"next", "go-next", QStyle::SP_ArrowRight},
    {"moverizquierda", "go-previous", QStyle::SP_ArrowLeft},
    {"izquierda", "go-previous", QStyle::SP_ArrowLeft},
    {"left", "go-previous", QStyle::SP_ArrowLeft},
    {"moverderecha", "go-next", QStyle::SP_ArrowRight},
    {"derecha", "go-next", QStyle::SP_ArrowRight},
    {"right", "go-next", QStyle::SP_ArrowRight},
    {"accesos", "view-list", QStyle::SP_FileDialogListView},
    {"filtro", "view-filter", QStyle::SP_FileDialogContentsView},
    {"filter", "view-filter", QStyle::SP_FileDialogContentsView},
    {"casa", "go-home", QStyle::SP_DirHomeIcon},
    {"home", "go-home", QStyle::SP_DirHomeIcon},
    {"carpeta", "folder", QStyle::SP_DirIcon},
    {"folder", "folder", QStyle::SP_DirIcon},
    {"mail", "mail-send", QStyle::SP_FileIcon},
    {"email", "mail-send", QStyle::SP_FileIcon},
    {"usuario", "avatar-default", QStyle::SP_DirHomeIcon},
    {"user", "avatar-default", QStyle::SP_DirHomeIcon},
    {"informacion", "dialog-information", QStyle::SP_MessageBoxInformation},
    {"info", "dialog-information", QStyle::SP_MessageBoxInformation},
    {"advertencia", "dialog-warning", QStyle::SP_MessageBoxWarning},
    {"warning", "dialog-warning", QStyle::SP_MessageBoxWarning},
    {"error", "dialog-error", QStyle::SP_MessageBoxCritical},
    {"pregunta", "dialog-question", QStyle::SP_MessageBoxQuestion},
    {"activo", "emblem-ok", QStyle::SP_DialogApplyButton},
    {"active", "emblem-ok", QStyle::SP_DialogApplyButton},
    {"noactivo", "process-stop", QStyle::SP_DialogCancelButton},
    {"inactivo", "process-stop", QStyle::SP_DialogCancelButton},
    {"inactive", "process-stop", QStyle::SP_DialogCancelButton},
    {"question", "dialog-question", QStyle::SP_MessageBoxQuestion},
    // A tree's branches and leaves: a group of reports or menu items, and
    // one of them.
    {"grupo", "folder", QStyle::SP_DirIcon},
    {"group", "folder", QStyle::SP_DirIcon},
    {"item", "text-x-generic", QStyle::SP_FileIcon},
};

// The entry whose word is the longest that begins `name`, or nullptr.
const IconName* iconBeginning(const QString& name) {
  const IconName* best = nullptr;
  int bestLength = 0;
  for (const auto& entry : kIcons) {
    QLatin1StringView word(entry.word);
    if (name.startsWith(word) && word.size() > bestLength) {
      best = &entry;
      bestLength = static_cast<int>(word.size());
    }
  }
  return best;
}

const IconName* findIcon(const std::string& icon) {
  QString name = QFileInfo(QString::fromStdString(icon).replace('\\', '/'))
                     .completeBaseName()
                     .toLower();
  if (name.startsWith('~'))
    name.remove(0, 1);
  if (name.isEmpty())
    return nullptr;
  if (const IconName* whole = iconBeginning(name))
    return whole;
  // A name made of words ("BarraHerr-MoverIzquierda") is matched by the
  // first of its later words that names an icon: the first word is often
  // the family the icon belongs to.
  const QStringList words = name.split(QRegularExpression(QStringLiteral("[-_ .]+")), Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < words.size(); ++i)
    if (const IconName* found = iconBeginning(words[i]))
      return found;
  return nullptr;
}

}  // namespace

QColor requiredBackground() { return QColor(255, 250, 205); }

QColor colorOf(const runtime::Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QFont fontOf(const QFont& base, const runtime::Font& font) {
  QFont result = base;
  if (!font.name.empty())
    result.setFamily(QString::fromStdString(font.name));
  if (font.size > 0)
    result.setPointSize(font.size);
  int weight = font.style & kWeightMask;
  if (weight > 0)
    result.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
  if (font.style & kItalic)
    result.setItalic(true);
  if (font.style & kUnderline)
    result.setUnderline(true);
  if (font.style & kStrikeOut)
    result.setStrikeOut(true);
  return result;
}

QString themeIconName(const std::string& icon) {
  const IconName* found = findIcon(icon);
  return found ? QString::fromLatin1(found->theme) : QString();
}

QIcon iconOf(const std::string& icon) {
  const IconName* found = findIcon(icon);
  if (!found)
    return {};
  // Without a desktop session Qt may know neither a theme nor where themes
  // live; the freedesktop theme the install step brings serves then.
  static const bool prepared = [] {
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(QStringLiteral("/usr/share/icons")))
      QIcon::setThemeSearchPaths(paths << QStringLiteral("/usr/share/icons"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
      QIcon::setThemeName(QStringLiteral("Adwaita"));
    return true;
  }();
  (void)prepared;
  // A theme lookup walks the theme's folders and a standard icon loads its
  // pictures anew each time; each icon is looked up once, on the Qt thread
  // that alone builds windows, and shared by the buttons that show it.
  // The icons go with the application, before the icon loader they need.
  static std::map<const IconName*, QIcon> loaded;
  static const bool cleared = [] {
    qAddPostRoutine([] { loaded.clear(); });
    return true;
  }();
  (void)cleared;
  if (auto it = loaded.find(found); it != loaded.end())
    return it->second;
  QIcon themed = QIcon::fromTheme(QString::fromLatin1(found->theme));
  if (themed.isNull())
    themed = QApplication::style()->standardIcon(found->standard);
  loaded.emplace(found, themed);
  return themed;
}

QIcon windowIconOf(const std::string& icon) {
  QIcon described = icon.empty() ? QIcon() : iconOf(icon);
  if (!described.isNull()) return described;
  // The suite's own mark for a window without an icon of its own, never
  // the toolkit's logo that a frame draws for a window without any.
  static const QIcon own = [] {
    iconOf("Menu-Accesos.ico");  // prepares the theme
    QIcon themed = QIcon::fromTheme(QStringLiteral("x-office-document"));
    return themed.isNull() ? QApplication::style()->standardIcon(QStyle::SP_FileIcon) : themed;
  }();
  return own;
}

}  // namespace kantova::desktop
