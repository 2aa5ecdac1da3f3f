#include "prefs/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Relative paths from the installed program's folder, set by the build from
// the install layout.
#if !defined(HOURLEAF_DATA_FROM_PROGRAM) || !defined(HOURLEAF_MODULES_FROM_PROGRAM)
#error "HOURLEAF_DATA_FROM_PROGRAM and HOURLEAF_MODULES_FROM_PROGRAM are set by the build"
#endif

namespace hl::prefs {

namespace {

QString below(const QString& folder, const char* relative) {
    return QDir::cleanPath(QDir(folder).filePath(QString::fromUtf8(relative)));
}

}  // namespace

QString programFolder() {
    if (QCoreApplication::instance() == nullptr) return {};
    return QCoreApplication::applicationDirPath();
}

QString dataFolder(const QString& programFolder) {
    if (programFolder.isEmpty()) return {};
    if (QFileInfo(QDir(programFolder), QStringLiteral("help/index.html")).isFile())
        return QDir::cleanPath(programFolder);
    return below(programFolder, HOURLEAF_DATA_FROM_PROGRAM);
}

QStringList moduleFolders(const QString& programFolder) {
    if (programFolder.isEmpty()) return {};
    return {QDir::cleanPath(programFolder), below(programFolder, HOURLEAF_MODULES_FROM_PROGRAM)};
}

QStringList pictureFolders(const QString& programFolder) {
    if (programFolder.isEmpty()) return {};
    const QString beside = QDir::cleanPath(programFolder) + QStringLiteral("/icons");
    const QString data = dataFolder(programFolder) + QStringLiteral("/icons");
    if (data == beside) return {beside};
    return {beside, data};
}

}  // namespace hl::prefs
