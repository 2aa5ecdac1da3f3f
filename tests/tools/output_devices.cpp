// Prints the output device count three ways in one process, for the check
// that the output probe answers as Qt Multimedia does:
//   probe=<the probe's count, -1 for no server> window=<0|1, the window's
//   answer> module=<0|1, whether that answer mapped the sound module>
//   qt=<Qt Multimedia's count>
// With --probe-only, Qt Multimedia is not asked (on a server that never
// answers it waits half a minute).
#include <QCoreApplication>
#include <QAudioDevice>
#include <QLibrary>
#include <QMediaDevices>
#include <cstdio>
#include <cstring>

#include "sound/output_probe.h"
#include "ui/lazy_sounds.h"
#include "ui/module_loader.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool probeOnly = argc > 1 && std::strcmp(argv[1], "--probe-only") == 0;
    const QStringList folders{QStringLiteral(HOURLEAF_MODULE_DIR)};
    QString error;
    const auto probe = hl::ui::loadModule(folders, hl::sound::kProbeModuleName,
                                          hl::sound::kProbeSymbol, &error);
    if (!probe) {
        std::fprintf(stderr, "no output probe: %s\n", qPrintable(error));
        return 2;
    }
    const auto count =
        reinterpret_cast<hl::sound::CountOutputDevices>(probe->resolve(hl::sound::kProbeSymbol));
    std::printf("probe=%d", count(3000));
    hl::ui::LazySounds sounds(folders, [](hl::prefs::Cue) { return std::string(); });
    std::printf(" window=%d module=%d", sounds.hasOutputDevice() ? 1 : 0, sounds.isLoaded() ? 1 : 0);
    if (!probeOnly) std::printf(" qt=%d", static_cast<int>(QMediaDevices::audioOutputs().size()));
    std::printf("\n");
    return 0;
}
