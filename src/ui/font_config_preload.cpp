#include "ui/font_config_preload.h"

#include <dlfcn.h>

namespace hl::ui {

cpu_set_t otherProcessors(const cpu_set_t& allowed, int current) {
    cpu_set_t others = allowed;
    if (current >= 0 && current < CPU_SETSIZE) CPU_CLR(current, &others);
    return others;
}

namespace {
void* runRead(void* read) {
    reinterpret_cast<FontConfigPreload::Read>(read)();
    return nullptr;
}
}  // namespace

FontConfigPreload::FontConfigPreload(Read read) {
    if (!read) read = reinterpret_cast<Read>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!read) return;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    const cpu_set_t others = otherProcessors(allowed, sched_getcpu());
    if (CPU_COUNT(&others) == 0) return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    if (pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
        m_running = pthread_create(&m_thread, &attributes, runRead,
                                   reinterpret_cast<void*>(read)) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigPreload::~FontConfigPreload() { wait(); }

void FontConfigPreload::wait() {
    if (!m_running) return;
    pthread_join(m_thread, nullptr);
    m_running = false;
    m_joined = true;
}

}  // namespace hl::ui
