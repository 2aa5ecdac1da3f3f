#include "lazy_sounds.h"

#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace hl::ui {

LazySounds::LazySounds(QStringList folders, hl::sound::CueFinder finder)
    : m_folders(std::move(folders)), m_find(std::move(finder)) {}

LazySounds::~LazySounds() = default;

bool LazySounds::load() {
    if (m_tried) return m_impl != nullptr;
    m_tried = true;
    QStringList errors;
    for (const QString& folder : m_folders) {
        if (folder.isEmpty()) continue;
        auto library = std::make_unique<QLibrary>(
            QDir(folder).filePath(QString::fromLatin1(hl::sound::kModuleName)));
        if (!library->load()) {
            errors << library->errorString();
            continue;
        }
        const auto create =
            reinterpret_cast<hl::sound::CreateSounds>(library->resolve(hl::sound::kCreateSymbol));
        if (!create) {
            errors << library->errorString();
            continue;
        }
        m_impl.reset(create(&m_find));
        m_library = std::move(library);
        return true;
    }
    m_error = errors.isEmpty() ? QStringLiteral("no folder to look in") : errors.join("; ");
    // The cues are only decoration; the program goes on silently.
    qWarning().noquote() << "Hourleaf: sounds are off, the sound module did not load:" << m_error;
    return false;
}

void LazySounds::play(hl::prefs::Cue cue) {
    if (load()) m_impl->play(cue);
}

void LazySounds::playAndWait(hl::prefs::Cue cue) {
    if (load()) m_impl->playAndWait(cue);
}

bool LazySounds::hasOutputDevice() { return load() && m_impl->hasOutputDevice(); }

}  // namespace hl::ui
