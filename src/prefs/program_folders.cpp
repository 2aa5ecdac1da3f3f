#include "prefs/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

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

QString employeesFile() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    return data + QStringLiteral("/hourleaf/employees.csv");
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

QString helpPage(const QString& dataFolder, const QString& language, const QString& page) {
    const QDir help(QDir(dataFolder).filePath(QStringLiteral("help")));
    // Only a plain language code (two or three letters a-z) names a folder:
    // nothing from outside the help folder is ever opened through it. Checked
    // by hand: a regular expression here would map and compile PCRE at every
    // start.
    const bool plainCode = (language.size() == 2 || language.size() == 3) &&
                           std::all_of(language.begin(), language.end(), [](QChar c) {
                               return c >= QLatin1Char('a') && c <= QLatin1Char('z');
                           });
    if (language != QStringLiteral("en") && plainCode) {
        const QString translated = help.filePath(language + QLatin1Char('/') + page);
        if (QFileInfo(translated).isFile()) return translated;
    }
    return help.filePath(page);
}

QString englishHelpPage(const QString& missingPage) {
    const QFileInfo page(missingPage);
    QDir help = page.absoluteDir();
    if (!help.cdUp() || help.dirName() != QStringLiteral("help")) return {};
    const QString english = help.filePath(page.fileName());
    return QFileInfo(english).isFile() ? english : QString();
}

}  // namespace hl::prefs
