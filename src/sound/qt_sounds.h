// The sound cues through QSoundEffect: in the background, or played to the
// end with a bound for a machine whose output never reports the end.
// Built into the sound module, which the program loads after its window is
// on screen (see ui/lazy_sounds.h).
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "form/services.h"
#include "prefs/cues.h"

class QSoundEffect;

namespace hl::sound {

// Length of a RIFF/WAVE file's sound in milliseconds; nullopt for a file that
// is not one or cannot be read.
std::optional<int> waveDurationMs(const std::string& path);

class QtSounds : public hl::form::Sounds {
  public:
    // Finds the file of a cue; "" when there is none (the cue is then silent).
    using Finder = std::function<std::string(hl::prefs::Cue)>;
    explicit QtSounds(Finder finder);
    ~QtSounds() override;

    void play(hl::prefs::Cue cue) override;
    void playAndWait(hl::prefs::Cue cue) override;
    bool hasOutputDevice() override;

  private:
    QSoundEffect* start(hl::prefs::Cue cue);
    Finder m_find;
    QObject m_owner;  // parent of the effects
    std::map<hl::prefs::Cue, QSoundEffect*> m_effects;
    QSoundEffect* m_current = nullptr;
};

}  // namespace hl::sound
