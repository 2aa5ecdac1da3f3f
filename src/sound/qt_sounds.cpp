/*
 * Plays cue sounds through QSoundEffect, keeping one effect for each cue and at most one cue
 * playing at a time. waveDurationMs reads a WAVE file's header to estimate how long it plays.
 * playAndWait uses that estimate to bound a local event loop that waits for the cue to end.
 */
#include "qt_sounds.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace hl::sound {

namespace {
std::uint32_t le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    // The top byte is cast to unsigned before the shift so that it never lands in the sign bit of
    // an int.
    return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}
}  // namespace

std::optional<int> waveDurationMs(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    char head[12];
    if (f.read(head, 12) != 12 || std::string(head, 4) != "RIFF" ||
        std::string(head + 8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    char chunk[8];
    while (f.read(chunk, 8) == 8) {
        const std::string id(chunk, 4);
        const std::uint32_t size = le32(chunk + 4);
        if (id == "fmt ") {
            char fmt[16];
            if (size < 16 || f.read(fmt, 16) != 16) return std::nullopt;
            byteRate = le32(fmt + 8);
            // Chunks are padded to an even size, so an odd-sized fmt chunk has one more byte to
            // skip beyond its first 16.
            const qint64 rest = size - 16 + (size & 1);
            if (f.skip(rest) != rest) return std::nullopt;
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            // A truncated file plays only what is there.
            const qint64 present = std::min<qint64>(size, f.size() - f.pos());
            // Duration is bytes over bytes per second: 12000 data bytes at 8000 a second give 1500
            // ms.
            return static_cast<int>(present * 1000 / byteRate);
        } else if (const qint64 n = size + (size & 1); f.skip(n) != n) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QtSounds::QtSounds(Finder finder) : m_find(std::move(finder)) {}

QtSounds::~QtSounds() = default;

QSoundEffect* QtSounds::start(hl::prefs::Cue cue) {
    // A new cue cuts off one still playing.
    if (m_current) m_current->stop();
    m_current = nullptr;
    const std::string path = m_find(cue);
    if (path.empty()) return nullptr;  // a missing file is silent
    // A reference into the map, so an effect made here stays stored for the cue; its source is set
    // only once, when it is made.
    QSoundEffect*& effect = m_effects[cue];
    if (!effect) {
        effect = new QSoundEffect(&m_owner);
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    // An effect in error plays nothing and leaves no cue current.
    if (effect->status() == QSoundEffect::Error) return nullptr;
    effect->play();
    m_current = effect;
    return effect;
}

void QtSounds::play(hl::prefs::Cue cue) { start(cue); }

void QtSounds::playAndWait(hl::prefs::Cue cue) {
    QSoundEffect* effect = start(cue);
    if (!effect) return;
    const std::string path = m_find(cue);
    // The wait is the file's duration plus 500 ms, or 500 ms alone when the length is unknown: a
    // 1500 ms cue is waited on for at most 2000 ms.
    const int bound = waveDurationMs(path).value_or(0) + 500;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Without an output device the effect never reports an end; the timer bounds the wait.
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [effect, &loop] {
        if (!effect->isPlaying()) loop.quit();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [effect, &loop] {
        if (effect->status() == QSoundEffect::Error) loop.quit();
    });
    timer.start(bound);
    // The user cannot start anything else while the cue finishes.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// True when Qt lists at least one audio output.
bool QtSounds::hasOutputDevice() { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace hl::sound
