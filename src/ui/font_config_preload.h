// Reads the desktop's font configuration on a second processor while the
// program starts.
#pragma once

#include <pthread.h>
#include <sched.h>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace hl::ui {

// The processors the read may run on: those `allowed` other than `current`
// (the one start-up runs on). Empty when there is no other.
cpu_set_t otherProcessors(const cpu_set_t& allowed, int current);

// Parsing the font configuration (fontconfig's FcInit: its XML files and
// caches) is a third of the work to the first paint, and the window needs
// nothing else from it: the first line edit would otherwise do it on the
// start-up thread. Read here on another processor while Qt and the services
// start, the first font the window loads finds it done.
//
// The thread is kept off the start-up thread's processor: a new thread
// starts on its parent's, and sharing it would slow both down. With one
// processor, or no fontconfig in the process, nothing runs and Qt reads the
// configuration itself as before. fontconfig initialises once, atomically:
// should Qt reach it first, the work is done twice, never wrongly.
//
// The thread is free once the read is done, well before the first paint:
// thenRun gives it one more piece of work for that time (the toolbar's
// pictures), so it is made once.
class FontConfigPreload {
  public:
    using Read = int (*)();
    // `read` stands in for FcInit in tests; null finds FcInit among the
    // libraries already loaded (Qt's own fontconfig).
    explicit FontConfigPreload(Read read = nullptr);
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Returns when the read is done (at once if none was started). To be
    // called before the first font is used.
    void wait();
    bool started() const { return m_started; }

    // After the read the thread waits for this, once: `work` (which must not
    // touch what the start-up thread uses meanwhile) runs there, then the
    // thread ends; empty work ends it at once. False, and nothing run, when
    // there is no thread. The destructor waits for the work to be done.
    bool thenRun(std::function<void()> work);

  private:
    static void* run(void* self);

    Read m_read = nullptr;
    pthread_t m_thread{};
    bool m_started = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_readDone = false;
    bool m_handedOver = false;  // thenRun called, or the destructor ending it
    std::function<void()> m_then;
};

}  // namespace hl::ui
