// The command-line runs that need no window system: the crew summary of many
// cards (--summary) and one card's rows (--csv), both as CSV on standard
// output. Nothing here makes a QGuiApplication, plays a sound or writes a
// setting.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>
#include <vector>

namespace hl::app {

struct CommandLineOptions {
    QCommandLineOption summary;
    QCommandLineOption csv;
    QCommandLineOption rate;
    QCommandLineOption overtimeAfter;
    QCommandLineOption overtimeFactor;
    QCommandLineOption rounding;
    QCommandLineOption byEmployee;
    QCommandLineOption payroll;
    QCommandLineOption roster;
    QCommandLineOption overtimeRule;
    QCommandLineOption workdayGap;
    QCommandLineOption dailyAfter;
    QCommandLineOption dailyDoubleAfter;
    QCommandLineOption consecutiveDay;
    // Every option above, and those that take a value (each at most once).
    std::vector<const QCommandLineOption*> all() const;
    std::vector<const QCommandLineOption*> valued() const;
};

// Adds the options to the parser, so --help describes them.
CommandLineOptions addSummaryOptions(QCommandLineParser& parser);

// Whether the arguments ask for a command-line run: any of the options above,
// also when the parse failed (say, --csv without its file), so that the error
// is told without a window system.
bool wantsCommandLineRun(const QCommandLineParser& parser, const CommandLineOptions& options,
                         const QStringList& rawArguments);

// A usage error: the reason and the usage text on `err`; returns 2.
int usageError(std::FILE* err, const QString& why);

// Text for the terminal: control characters and bytes that are not valid
// UTF-8 in a name are written as escapes (\n, \x1b, \xff), so a name can
// neither split a line nor send the terminal a command.
QString terminalText(const QString& text);

// Exit status: 0 every file read, 1 some refused (or the output could not be
// written: SIGPIPE is ignored, so a closed pipe is a failed write), 2 a
// usage error (with a short usage text on `err`), also for an option given
// twice.
int runCommandLine(const QCommandLineParser& parser, bool parsed, const CommandLineOptions& options,
                   std::FILE* out, std::FILE* err);

}  // namespace hl::app
