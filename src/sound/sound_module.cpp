/*
 * Exports the C entry point that wraps the caller's cue finder in a new QtSounds.
 */
#include "sound_module.h"

#include <QtGlobal>

#include "qt_sounds.h"

extern "C" Q_DECL_EXPORT hl::form::Sounds* hourleaf_create_sounds(
    const hl::sound::CueFinder* finder) {
    static_assert(std::is_same_v<decltype(&hourleaf_create_sounds), hl::sound::CreateSounds>);
    return new hl::sound::QtSounds(*finder);
}
