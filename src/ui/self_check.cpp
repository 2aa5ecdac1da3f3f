#include "self_check.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>

#include "lazy_sounds.h"
#include "module_loader.h"
#include "print/print_module.h"
#include "pictures.h"
#include "prefs/cues.h"
#include "prefs/program_folders.h"
#include "sound/output_probe.h"

namespace hl::ui {

std::vector<ResourceCheck> checkResources(const QString& programFolder) {
    std::vector<ResourceCheck> checks;
    const QString data = hl::prefs::dataFolder(programFolder);

    // The help window opens this file (see MainForm::load).
    const QString help = data + QStringLiteral("/help/index.html");
    checks.push_back({QStringLiteral("help index"), help, QFileInfo(help).isFile(), {}});

    // Cue files are looked up as the sound module does.
    const std::vector<std::string> cueDirs = hl::prefs::cueSearchDirs(programFolder.toStdString());
    for (const hl::prefs::Cue cue : hl::prefs::kAllCues) {
        const std::string_view name = hl::prefs::cueFileName(cue);
        const QString qname = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        const std::string found = hl::prefs::findCueFile(cue, cueDirs);
        checks.push_back({QStringLiteral("sound cue"),
                          found.empty() ? data + QStringLiteral("/sounds/") + qname
                                        : QString::fromStdString(found),
                          !found.empty(),
                          {}});
    }

    // The pictures read from files: the About box's two logo frames, and the
    // program icon it shows when the window has none.
    const QStringList pictures = hl::prefs::pictureFolders(programFolder);
    const struct {
        const char* what;
        const char* name;
    } pictureFiles[] = {{"About logo", "logo1.png"},
                        {"About logo", "logo2.png"},
                        {"program icon", "hourleaf.png"}};
    for (const auto& p : pictureFiles) {
        const QString name = QString::fromLatin1(p.name);
        const QString found = findPicture(pictures, name);
        checks.push_back({QString::fromLatin1(p.what),
                          found.isEmpty() ? data + QStringLiteral("/icons/") + name : found,
                          !found.isEmpty(),
                          {}});
    }

    // The catalogues of the shown texts, one per language besides English.
    const QDir translations(data + QStringLiteral("/translations"));
    const QStringList catalogues =
        translations.entryList({QStringLiteral("hourleaf_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& name : catalogues)
        checks.push_back({QStringLiteral("catalogue"), translations.filePath(name), true, {}});
    if (catalogues.isEmpty())
        checks.push_back({QStringLiteral("catalogue"),
                          translations.filePath(QStringLiteral("hourleaf_*.qm")), false, {}});

    // Each language with a catalogue has its own help, page for page: a page
    // missing there would open in English in a window that is not.
    const QDir englishHelp(data + QStringLiteral("/help"));
    const QStringList pages =
        englishHelp.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& catalogue : catalogues) {
        // hourleaf_es.qm: "es", the code the program asks its help for.
        const QString locale =
            catalogue.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        const QString language = QLocale(locale).name().section(QLatin1Char('_'), 0, 0);
        for (const QString& page : pages) {
            const QString path = englishHelp.filePath(language + QLatin1Char('/') + page);
            checks.push_back({QStringLiteral("help page"), path, QFileInfo(path).isFile(), {}});
        }
    }

    // The modules are loaded, not only looked for: a module whose libraries
    // are missing is as useless as no module.
    const QStringList modules = hl::prefs::moduleFolders(programFolder);
    const auto checkModule = [&](const QString& what, const char* name, const char* symbol) {
        QString error;
        const auto library = loadModule(modules, name, symbol, &error);
        if (library)
            checks.push_back({what, library->fileName(), true, {}});
        else
            checks.push_back({what,
                              QDir(modules.isEmpty() ? QString() : modules.back())
                                  .filePath(QString::fromLatin1(name)),
                              false, error});
    };
    checkModule(QStringLiteral("sound module"), hl::sound::kModuleName, hl::sound::kCreateSymbol);
    checkModule(QStringLiteral("output probe"), hl::sound::kProbeModuleName,
                hl::sound::kProbeSymbol);
    checkModule(QStringLiteral("print module"), hl::print::kModuleName, hl::print::kCreateSymbol);
    return checks;
}

bool reportResources(const std::vector<ResourceCheck>& checks, QTextStream& out) {
    bool all = true;
    for (const ResourceCheck& c : checks) {
        all = all && c.found;
        out << (c.found ? "found   " : "missing ") << qSetFieldWidth(14) << Qt::left << c.what
            << qSetFieldWidth(0) << ' ' << c.path;
        if (!c.error.isEmpty()) out << " (" << c.error << ')';
        out << '\n';
    }
    out.flush();
    return all;
}

}  // namespace hl::ui
