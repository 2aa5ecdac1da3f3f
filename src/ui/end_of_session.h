// The ways the program is ended from outside, turned into Qt signals on the
// event loop: SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, a closed
// terminal, Ctrl+C) and the session manager's end of session. The signal
// handler itself only writes a byte to a socket pair; everything else runs
// on the event loop, where it is safe to save.
#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace hl::ui {

class EndOfSession : public QObject {
    Q_OBJECT
  public:
    // One at a time: the signal handlers are the process's.
    explicit EndOfSession(QObject* parent = nullptr);
    ~EndOfSession() override;

    // False when the handlers could not be set up; the signals then end the
    // program as they would without this object.
    bool listening() const { return m_notifier != nullptr; }

    // The session manager asks for unsaved work (QGuiApplication's
    // commitDataRequest): keepRequested now, and a later request to quit
    // (its end of session) ends the program without questions.
    void sessionCommitting();

  signals:
    // Unsaved work is to be kept now; the program goes on.
    void keepRequested();
    // Unsaved work is to be kept and the program is to end now. Once.
    void endRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void readSignal();
    void end();

    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};
    std::array<struct sigaction, kSignals.size()> m_previous{};
    int m_sockets[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    bool m_committed = false;
    bool m_ended = false;
};

}  // namespace hl::ui
