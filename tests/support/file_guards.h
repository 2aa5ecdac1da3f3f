// Helpers for tests of files that must never stall the program: a watchdog
// that unblocks a pipe opened by mistake, and a log of Qt's warning lines.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace hl::test {

// Should the code under test open the pipe for reading, it would wait for a
// writer for ever; after ten seconds this opens the other end, so the test
// fails (finish() is true) instead of hanging.
class PipeWatchdog {
  public:
    explicit PipeWatchdog(std::string fifo)
        : m_thread([this, fifo = std::move(fifo)] {
              std::unique_lock lock(m_mutex);
              if (m_stop.wait_for(lock, std::chrono::seconds(10), [this] { return m_done; }))
                  return;
              m_hadToUnblock = true;
              const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) ::close(fd);
          }) {}
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;
    ~PipeWatchdog() { finish(); }

    // Stops watching; true when the pipe had to be unblocked.
    bool finish() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_stop.notify_all();
        if (m_thread.joinable()) m_thread.join();
        return m_hadToUnblock;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_done = false;
    std::atomic<bool> m_hadToUnblock{false};
    std::thread m_thread;  // last: starts once the rest is ready
};

// Collects Qt's debug and warning lines (what the program writes on standard
// error) while it lives.
class WarningLog {
  public:
    QStringList lines;
    WarningLog() : m_previous(qInstallMessageHandler(&WarningLog::record)) { s_current = this; }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    ~WarningLog() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

  private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (s_current) s_current->lines << text;
    }
    static inline WarningLog* s_current = nullptr;
    QtMessageHandler m_previous;
};

}  // namespace hl::test
