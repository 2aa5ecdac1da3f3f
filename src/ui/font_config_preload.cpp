/*
 * Runs the read (FcInit, or the test's function) on a thread kept off the caller's processor.
 * After the read, the thread waits under the mutex until thenRun or the destructor sets
 * m_handedOver, then runs any handed work and ends. wait blocks until m_readDone is set; the
 * destructor releases the thread and joins it.
 */
#include "ui/font_config_preload.h"

#include <dlfcn.h>

namespace hl::ui {

// Example: allowed {0,1,2} with current 1 gives {0,2}; a negative current (sched_getcpu failing)
// clears nothing.
cpu_set_t otherProcessors(const cpu_set_t& allowed, int current) {
    cpu_set_t others = allowed;
    if (current >= 0 && current < CPU_SETSIZE) CPU_CLR(current, &others);
    return others;
}

void* FontConfigPreload::run(void* self) {
    auto* preload = static_cast<FontConfigPreload*>(self);
    preload->m_read();
    std::function<void()> then;
    {
        std::unique_lock lock(preload->m_mutex);
        preload->m_readDone = true;
        preload->m_changed.notify_all();
        // The thread waits here after the read so that thenRun can still hand it work; m_then is
        // moved out under the lock and run after the lock is released.
        preload->m_changed.wait(lock, [preload] { return preload->m_handedOver; });
        then = std::move(preload->m_then);
    }
    if (then) then();
    return nullptr;
}

FontConfigPreload::FontConfigPreload(Read read) {
    if (!read) read = reinterpret_cast<Read>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!read) return;
    m_read = read;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    const cpu_set_t others = otherProcessors(allowed, sched_getcpu());
    // With no other processor no thread starts and m_started stays false, so wait returns at once
    // and thenRun returns false.
    if (CPU_COUNT(&others) == 0) return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    if (pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
        m_started = pthread_create(&m_thread, &attributes, run, this) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigPreload::~FontConfigPreload() {
    if (!m_started) return;
    {
        const std::lock_guard lock(m_mutex);
        // An empty m_then lets the thread end without work; if thenRun already handed work over,
        // the join below waits for it to finish.
        m_handedOver = true;
        m_changed.notify_all();
    }
    pthread_join(m_thread, nullptr);
}

void FontConfigPreload::wait() {
    if (!m_started) return;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_readDone; });
}

bool FontConfigPreload::thenRun(std::function<void()> work) {
    if (!m_started) return false;
    const std::lock_guard lock(m_mutex);
    if (m_handedOver) return false;
    m_then = std::move(work);
    m_handedOver = true;
    m_changed.notify_all();
    return true;
}

}  // namespace hl::ui
