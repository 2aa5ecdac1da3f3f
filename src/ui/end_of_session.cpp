#include "ui/end_of_session.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace hl::ui {

namespace {
// The write end of the socket pair, for the handler; -1 when none is set up.
volatile sig_atomic_t g_signalSocket = -1;

extern "C" void onEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: with bytes already waiting, one more adds nothing.
    if (::write(g_signalSocket, &byte, 1) < 0) {
    }
    errno = saved;
}
}  // namespace

EndOfSession::EndOfSession(QObject* parent) : QObject(parent) {
    if (g_signalSocket == -1 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_sockets) == 0) {
        g_signalSocket = m_sockets[0];
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &m_previous[i]);
        m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &EndOfSession::readSignal);
    }
#if QT_CONFIG(sessionmanager)
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { sessionCommitting(); });
#endif
}

EndOfSession::~EndOfSession() {
    if (m_notifier) {
        for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &m_previous[i], nullptr);
        g_signalSocket = -1;
        ::close(m_sockets[0]);
        ::close(m_sockets[1]);
    }
}

void EndOfSession::readSignal() {
    char bytes[16];
    while (::read(m_sockets[1], bytes, sizeof bytes) > 0) {
    }
    end();
}

void EndOfSession::sessionCommitting() {
    if (!m_committed && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    m_committed = true;
    if (!m_ended) emit keepRequested();
}

bool EndOfSession::eventFilter(QObject* watched, QEvent* event) {
    // After the session manager asked for the work, its end of session comes
    // as a request to quit: that request would close the window, and the
    // window would ask its questions of a user who is logging out.
    if (m_committed && event->type() == QEvent::Quit &&
        watched == QCoreApplication::instance()) {
        end();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void EndOfSession::end() {
    if (m_ended) return;
    m_ended = true;
    emit endRequested();
}

}  // namespace hl::ui
