// The sounds service the window uses: it loads the sound module when the
// first cue plays (or when asked) and passes the cues on. The output device
// check asks the small output probe module instead, so a run in which no cue
// plays never maps Qt Multimedia. Without the sound module every cue is
// silent; without either module there is no output device.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "form/services.h"
#include "sound/sound_module.h"

class QLibrary;

namespace hl::ui {

// Loads the sound module from the first of the folders that has a loadable
// one with the entry point, or gives null and says why for each folder.
std::unique_ptr<QLibrary> loadSoundModule(const QStringList& folders, QString* error);

class LazySounds : public hl::form::Sounds {
  public:
    // The module is looked for in the folders in turn.
    LazySounds(QStringList folders, hl::sound::CueFinder finder);
    ~LazySounds() override;

    // Loads the module unless done already; false when it cannot be loaded.
    bool load();
    bool isLoaded() const { return m_impl != nullptr; }
    // Why the module could not be loaded; "" when it was, or was not tried.
    QString loadError() const { return m_error; }

    // The number of output devices by the output probe, loaded on first
    // need; nullopt when the probe module cannot be loaded. No answer from a
    // sound server counts as none.
    std::optional<int> probeOutputDevices();

    void play(hl::prefs::Cue cue) override;
    void playAndWait(hl::prefs::Cue cue) override;
    bool hasOutputDevice() override;

  private:
    QStringList m_folders;
    hl::sound::CueFinder m_find;
    bool m_tried = false;
    QString m_error;
    std::unique_ptr<QLibrary> m_library;  // never unloaded: m_impl's code lives there
    bool m_probeTried = false;
    std::unique_ptr<QLibrary> m_probe;
    std::unique_ptr<hl::form::Sounds> m_impl;
};

}  // namespace hl::ui
