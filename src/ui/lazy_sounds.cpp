#include "lazy_sounds.h"

#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace hl::ui {

LazySounds::LazySounds(QStringList folders, hl::sound::CueFinder finder)
    : m_folders(std::move(folders)), m_find(std::move(finder)) {}

LazySounds::~LazySounds() = default;

std::unique_ptr<QLibrary> loadSoundModule(const QStringList& folders, QString* error) {
    QStringList errors;
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        auto library = std::make_unique<QLibrary>(
            QDir(folder).filePath(QString::fromLatin1(hl::sound::kModuleName)));
        if (library->load() && library->resolve(hl::sound::kCreateSymbol) != nullptr) return library;
        errors << library->errorString();
    }
    if (error != nullptr)
        *error = errors.isEmpty() ? QStringLiteral("no folder to look in") : errors.join("; ");
    return nullptr;
}

bool LazySounds::load() {
    if (m_tried) return m_impl != nullptr;
    m_tried = true;
    m_library = loadSoundModule(m_folders, &m_error);
    if (!m_library) {
        // The cues are only decoration; the program goes on silently.
        qWarning().noquote() << "Hourleaf: sounds are off, the sound module did not load:" << m_error;
        return false;
    }
    const auto create =
        reinterpret_cast<hl::sound::CreateSounds>(m_library->resolve(hl::sound::kCreateSymbol));
    m_impl.reset(create(&m_find));
    return true;
}

void LazySounds::play(hl::prefs::Cue cue) {
    if (load()) m_impl->play(cue);
}

void LazySounds::playAndWait(hl::prefs::Cue cue) {
    if (load()) m_impl->playAndWait(cue);
}

bool LazySounds::hasOutputDevice() { return load() && m_impl->hasOutputDevice(); }

}  // namespace hl::ui
