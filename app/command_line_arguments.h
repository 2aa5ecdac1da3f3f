// The arguments checked before any window system is touched: names kept as
// the system's bytes, the window system's own options set aside, a usage
// error or a missing display told in one line with its exit status rather
// than by an abort.
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <string>

namespace hl::app {

// argv as text; a byte that is not part of valid UTF-8 is kept (see
// docs::pathFromNative), so every file named can be opened.
QStringList nativeArguments(int argc, char** argv);

// The file named for the window, made absolute without passing through the
// system's name decoding (QFileInfo would lose a byte that is not UTF-8):
// its bytes, for the form to open.
std::string startCardPath(const QString& argument);

// The arguments less the options QApplication takes itself (-platform
// offscreen, -style fusion, -reverse...), which the parser does not know.
QStringList withoutWindowSystemOptions(const QStringList& arguments);

// For a run that shows the window, after parser.parse(): nullopt to go on,
// else the exit status, after one line on `err`: 2 a usage error (unknown
// option, more than one file), 1 no display to show the window on.
std::optional<int> refuseWindowRun(const QCommandLineParser& parser, bool parsed,
                                   const QStringList& arguments, std::FILE* err);

// 1, after one line on `err`, when the window system the arguments (or the
// environment) name has no display to open; else nullopt. Part of
// refuseWindowRun, and all of it for a run with no arguments.
std::optional<int> refuseWithoutDisplay(const QStringList& arguments, std::FILE* err);

// Held while the QApplication is made: should the window system still fail
// to start (a display that does not answer), the run ends with one line and
// status 1 instead of an abort. Other messages of the start wait until
// release() and then go on as usual.
class WindowSystemStart {
  public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
    void release();

  private:
    QtMessageHandler m_previous = nullptr;
    bool m_held = false;
};

}  // namespace hl::app
