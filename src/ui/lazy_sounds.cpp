#include "lazy_sounds.h"

#include <QLibrary>
#include <QtDebug>
#include <algorithm>

#include "module_loader.h"
#include "sound/output_probe.h"

namespace hl::ui {

LazySounds::LazySounds(QStringList folders, hl::sound::CueFinder finder)
    : m_folders(std::move(folders)), m_find(std::move(finder)) {}

LazySounds::~LazySounds() = default;

std::unique_ptr<QLibrary> loadSoundModule(const QStringList& folders, QString* error) {
    return loadModule(folders, hl::sound::kModuleName, hl::sound::kCreateSymbol, error);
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

std::optional<int> LazySounds::probeOutputDevices() {
    if (!m_probeTried) {
        m_probeTried = true;
        QString error;
        m_probe = loadModule(m_folders, hl::sound::kProbeModuleName, hl::sound::kProbeSymbol, &error);
        if (!m_probe)
            qWarning().noquote() << "Hourleaf: the output probe did not load:" << error;
    }
    if (!m_probe) return std::nullopt;
    const auto count =
        reinterpret_cast<hl::sound::CountOutputDevices>(m_probe->resolve(hl::sound::kProbeSymbol));
    // A server that does not answer within this is taken for none; the
    // window waits for the answer.
    constexpr int kTimeoutMs = 3000;
    return std::max(count(kTimeoutMs), 0);
}

bool LazySounds::hasOutputDevice() {
    // Once Qt Multimedia is mapped anyway, its own list answers.
    if (m_impl) return m_impl->hasOutputDevice();
    if (const std::optional<int> devices = probeOutputDevices()) return *devices > 0;
    return load() && m_impl->hasOutputDevice();
}

}  // namespace hl::ui
