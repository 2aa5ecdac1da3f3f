// The command-line runs that need no window system: the crew summary of many
// cards (--summary) and one card's rows (--csv), both as CSV on standard
// output. Nothing here makes a QGuiApplication, plays a sound or writes a
// setting.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

namespace hl::app {

struct CommandLineOptions {
    QCommandLineOption summary;
    QCommandLineOption csv;
    QCommandLineOption rate;
    QCommandLineOption overtimeAfter;
    QCommandLineOption overtimeFactor;
    QCommandLineOption rounding;
};

// Adds the options to the parser, so --help describes them.
CommandLineOptions addSummaryOptions(QCommandLineParser& parser);

// Whether the arguments ask for a command-line run: any of the options above,
// also when the parse failed (say, --csv without its file), so that the error
// is told without a window system.
bool wantsCommandLineRun(const QCommandLineParser& parser, const CommandLineOptions& options,
                         const QStringList& rawArguments);

// Exit status: 0 every file read, 1 some refused (or the output could not be
// written), 2 a usage error (with a short usage text on `err`).
int runCommandLine(const QCommandLineParser& parser, bool parsed, const CommandLineOptions& options,
                   std::FILE* out, std::FILE* err);

}  // namespace hl::app
