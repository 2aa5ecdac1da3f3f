/*
 * Turns the pay options on the command line into crew options and writes a crew summary, a
 * per-employee summary, a payroll export or one card's rows as CSV on standard output, with
 * refusals on standard error. addSummaryOptions registers the options and keeps them in a
 * CommandLineOptions. runCommandLine checks how they combine, readOptions turns their values into
 * docs::CrewOptions, and then runCardCsv or runSummary does the work. Both end in finish, which
 * turns any failed write into status 1. Every name or reason shown on the terminal first goes
 * through terminalText.
 */
#include "command_line_summary.h"

#include <QLocale>
#include <QStringList>
#include <csignal>
#include <memory>
#include <string>
#include <string_view>

#include "documents/card_csv.h"
#include "documents/card_file.h"
#include "documents/crew_by_employee.h"
#include "documents/crew_duplicates.h"
#include "documents/crew_summary.h"
#include "documents/employee_roster.h"
#include "documents/payroll_csv.h"
#include "engine/card_summary.h"
#include "engine/pay_figures.h"
#include "engine/sheet.h"

namespace hl::app {

namespace {

// Printed after the reason line of every usage error by usageError.
constexpr const char* kUsage =
    "usage: hourleaf --summary [--by-employee] [PAY OPTIONS] FILE|FOLDER...\n"
    "       hourleaf --payroll [PAY OPTIONS] FILE|FOLDER...\n"
    "       hourleaf --csv FILE [--rounding minute|row-quarter|total-quarter]\n"
    "       hourleaf [FILE]\n"
    "       hourleaf --help\n"
    "PAY OPTIONS: [--roster FILE] [--rate R] [--overtime-rule weekly|daily]\n"
    "             [--overtime-after H] [--overtime-factor F] [--daily-after H]\n"
    "             [--daily-double-after H] [--consecutive-day N] [--workday-gap H]\n"
    "             [--rounding minute|row-quarter|total-quarter]\n";

// Raw bytes in the local encoding with no newline added; here it only ever writes to standard
// error, while CSV output goes through write(), whose result is checked.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// A refusal on standard error: the file, then why, unless the reason names
// the file already. One line, whatever the name holds.
void printRefusal(std::FILE* err, const QString& path, const QString& reason) {
    // A reason that already contains the path is printed as it is; otherwise "a.hlc" and "not a
    // card" give "a.hlc: not a card". The newline is added after escaping, so it is the only line
    // break printed.
    print(err, terminalText(reason.contains(path) ? reason : path + QStringLiteral(": ") + reason) +
                   u'\n');
}

// True only when every byte went out; with SIGPIPE ignored, a reader that has gone away shows up
// here as a short write.
bool write(std::FILE* out, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
}

// The output is the result: a failed write (a full disk) must not pass for
// a finished run.
int finish(std::FILE* out, std::FILE* err, bool written, int status) {
    // fflush pushes out buffered bytes first, ferror catches errors left by earlier writes, and
    // written carries the checked writes. Any failure replaces the status with 1, so a summary
    // that read every file but hit a full disk still exits 1.
    if (std::fflush(out) != 0 || std::ferror(out) || !written) {
        std::fputs("hourleaf: writing the output failed\n", err);
        return 1;
    }
    return status;
}

// Only called for a code other than Ok; the empty string at the end is what Ok maps to.
const char* payFieldWhy(PayFieldCode code) {
    switch (code) {
        case PayFieldCode::Ok:
            break;
        case PayFieldCode::Empty:
            return "a number is needed";
        case PayFieldCode::NotANumber:
            return "not a number (write it like 15.50)";
        case PayFieldCode::Negative:
            return "below zero";
        case PayFieldCode::FactorBelowOne:
            return "below 1";
        case PayFieldCode::TooLarge:
            return "too large";
        case PayFieldCode::TooManyDecimals:
            return "too many decimals";
    }
    return "";
}

// Only when error is empty is crew complete and ready to use.
struct Parsed {
    docs::CrewOptions crew;
    QString error;  // non-empty: a usage error
};

// Each step runs only while error is empty, so the first bad option is the one reported and later
// ones are never looked at; the roster file, for example, is not opened after a bad --rate. An
// option that is not set keeps the default already in CrewOptions.
Parsed readOptions(const QCommandLineParser& parser, const CommandLineOptions& o) {
    Parsed p;
    p.crew.locale = QLocale::system();
    // Typed on a command line: "." is the decimal point and there is no group
    // separator, so "15,5" is refused rather than read as 155.
    const auto field = [&](const QCommandLineOption& option, PayField which,
                           std::int64_t& target) {
        // Leaves target at its default when the option is absent, or when an earlier option has
        // already failed.
        if (!parser.isSet(option) || !p.error.isEmpty()) return;
        const QString text = parser.value(option);
        const PayFieldResult r = readPayField(text.toStdString(), which, ".", "");
        if (r.code == PayFieldCode::Ok)
            target = r.value;
        else
            p.error = QStringLiteral("--%1 %2: %3")
                          .arg(option.names().first(), text, QLatin1String(payFieldWhy(r.code)));
    };
    // Read into a local because crew.rate is optional: it is set only when --rate is given, so an
    // absent rate stays empty rather than becoming zero, and the roster lookup can tell the two
    // apart.
    std::int64_t rate = 0;
    field(o.rate, PayField::Rate, rate);
    if (parser.isSet(o.rate)) p.crew.rate = rate;
    field(o.overtimeAfter, PayField::OvertimeAfter, p.crew.overtimeAfter);
    field(o.overtimeFactor, PayField::OvertimeFactor, p.crew.overtimeFactor);
    // The daily hours are checked with the same rules as --overtime-after.
    field(o.dailyAfter, PayField::OvertimeAfter, p.crew.terms.dailyAfter);
    field(o.dailyDoubleAfter, PayField::OvertimeAfter, p.crew.terms.dailyDoubleAfter);
    // Compares the stored values, defaults included, so --daily-after alone can fail this check;
    // the message then shows the stored double-time hours through hoursText, because no
    // --daily-double-after text was typed.
    if (p.error.isEmpty() && p.crew.terms.dailyDoubleAfter < p.crew.terms.dailyAfter)
        p.error = QStringLiteral("--daily-double-after %1: below the daily overtime hours (%2)")
                      .arg(parser.value(o.dailyDoubleAfter).isEmpty()
                               ? QString::fromStdString(hoursText(p.crew.terms.dailyDoubleAfter))
                               : parser.value(o.dailyDoubleAfter),
                           QString::fromStdString(hoursText(p.crew.terms.dailyAfter)));
    if (parser.isSet(o.overtimeRule) && p.error.isEmpty()) {
        const QString rule = parser.value(o.overtimeRule);
        if (rule == u"weekly")
            p.crew.terms.rule = OvertimeRule::Weekly;
        else if (rule == u"daily")
            p.crew.terms.rule = OvertimeRule::Daily;
        else
            p.error = QStringLiteral("--overtime-rule %1: not one of weekly, daily").arg(rule);
    }
    // toInt accepts a leading '+', so that form is refused explicitly; any other text or a day
    // outside the docs bounds gives the usage error.
    if (parser.isSet(o.consecutiveDay) && p.error.isEmpty()) {
        const QString text = parser.value(o.consecutiveDay);
        bool number = false;
        const int day = text.toInt(&number);
        if (number && !text.startsWith(u'+') && day >= docs::kMinConsecutiveDay &&
            day <= docs::kMaxConsecutiveDay)
            p.crew.terms.consecutiveDay = day;
        else
            p.error = QStringLiteral("--consecutive-day %1: not a whole number from %2 to %3")
                          .arg(text)
                          .arg(docs::kMinConsecutiveDay)
                          .arg(docs::kMaxConsecutiveDay);
    }
    // The value comes back in hundredths of an hour, as the 24'00 bound and the /100 show. "0.25"
    // gives 25, 25*60 = 1500 with no remainder, so 15 minutes; "1.01" gives 101, and 6060 % 100 =
    // 60, so it is refused as not a whole number of minutes.
    if (parser.isSet(o.workdayGap) && p.error.isEmpty()) {
        // Hours off the clock, read forward within a day: above 0, at most 24,
        // in whole minutes.
        const QString text = parser.value(o.workdayGap);
        const PayFieldResult r = readPayField(text.toStdString(), PayField::OvertimeAfter, ".", "");
        if (r.code != PayFieldCode::Ok)
            p.error = QStringLiteral("--workday-gap %1: %2")
                          .arg(text, QLatin1String(payFieldWhy(r.code)));
        else if (r.value <= 0 || r.value > 24'00)
            p.error = QStringLiteral("--workday-gap %1: not above 0 and at most 24 hours").arg(text);
        else if (r.value * 60 % 100 != 0)
            p.error = QStringLiteral("--workday-gap %1: not a whole number of minutes").arg(text);
        else
            p.crew.workdayGapMinutes = static_cast<int>(r.value * 60 / 100);
    }
    // Read after the rate and the overtime terms, so payTermsOf passes the terms parsed so far as
    // the defaults for employees the roster leaves open, together with whether --rate was given.
    if (parser.isSet(o.roster) && p.error.isEmpty()) {
        const QString path = parser.value(o.roster);
        docs::RosterReadResult read = docs::readRosterFile(path);
        if (!read.ok) {
            p.error = QStringLiteral("--roster %1: %2").arg(path, read.reason);
        } else {
            p.crew.employeeTerms = docs::rosterLookup(
                std::make_shared<const docs::EmployeeRoster>(std::move(read.entries)),
                docs::payTermsOf(p.crew), p.crew.rate.has_value());
        }
    }
    if (parser.isSet(o.rounding) && p.error.isEmpty()) {
        const QString mode = parser.value(o.rounding);
        if (mode == u"minute")
            p.crew.rounding = Rounding::Minute;
        else if (mode == u"row-quarter")
            p.crew.rounding = Rounding::RowQuarter;
        else if (mode == u"total-quarter")
            p.crew.rounding = Rounding::TotalQuarter;
        else
            p.error = QStringLiteral("--rounding %1: not one of minute, row-quarter, total-quarter")
                          .arg(mode);
    }
    return p;
}

enum class SummaryShape { Cards, ByEmployee, Payroll };

// One pass over the inputs. For Cards, the header, one line per input and then the total are
// streamed as they come; the other shapes collect the lines per employee and write a single block
// at the end.
int runSummary(const QStringList& arguments, const docs::CrewOptions& crew, SummaryShape shape,
               std::FILE* out, std::FILE* err) {
    docs::CrewCsv csv(crew);
    docs::CrewTotals totals;
    docs::CrewSummarizer summarizer(crew);
    docs::CrewByEmployee byEmployee;
    const bool cards = shape == SummaryShape::Cards;
    // Only the Cards shape writes a header, so for the others written starts out true.
    bool written = !cards || write(out, csv.header());
    // Line by line: nothing is kept but the totals, a key per file seen and,
    // by employee, a line per employee.
    docs::forEachCrewInput(arguments, [&](const docs::CrewInput& input) {
        const docs::CrewLine line = summarizer.input(input);
        totals.add(line);
        // Refused and no-figure inputs are reported on standard error in every shape; in the Cards
        // shape their CSV line is written as well.
        if (line.kind == docs::CrewLineKind::Refused)
            printRefusal(err, line.path, line.reason);
        else if (line.kind == docs::CrewLineKind::NoFigures)
            print(err, terminalText(line.path) +
                           QStringLiteral(": no figures: the total is not a number\n"));
        // The card lines carry the note; an employee's line only counts it.
        if (!cards && !line.duplicateOf.isEmpty())
            print(err, terminalText(line.path) + QStringLiteral(": ") +
                           QLatin1String(docs::kPossibleDuplicateData) +
                           terminalText(line.duplicateOf) + u'\n');
        // The write comes before the && so that every later line is still attempted after one
        // write fails, and written stays false from then on.
        if (cards)
            written = write(out, csv.line(line)) && written;
        else
            byEmployee.add(line);
    });
    switch (shape) {
        case SummaryShape::Cards:
            written = write(out, csv.total(totals)) && written;
            break;
        case SummaryShape::ByEmployee:
            // A plain assignment is enough here: nothing has been written before in these shapes.
            written = write(out, docs::byEmployeeCsv(byEmployee.employees(), totals));
            break;
        case SummaryShape::Payroll:
            written = write(out, docs::payrollCsv(byEmployee.employees()));
            break;
    }
    // Any refused input gives 1; finish can still give 1 for a failed write even when nothing was
    // refused.
    return finish(out, err, written, totals.refused > 0 ? 1 : 0);
}

// Decodes one card into a Sheet and summarizes it with only the rounding mode taken from the crew
// options. The total shown on the card, read from the spare row's elapsed cell, is passed in with
// it. cardCsv gives no bytes when that total is not a number, and that case exits 1.
int runCardCsv(const QString& path, const docs::CrewOptions& crew, std::FILE* out,
               std::FILE* err) {
    const docs::DecodeResult read = docs::readCardFile(path);
    if (!read.ok) {
        printRefusal(err, path, read.reason);
        return 1;
    }
    Sheet sheet;
    sheet.load(read.cells);
    hl::SummaryOptions options;
    options.rounding = crew.rounding;
    options.shownTotal = sheet.cellText(Sheet::SpareRow, Sheet::ElapsedCol);
    const auto bytes = docs::cardCsv(sheet, summarizeCard(sheet, options), crew.locale);
    if (!bytes) {
        print(err, terminalText(path) + QStringLiteral(": no figures: the total is not a number\n"));
        return 1;
    }
    return finish(out, err, write(out, *bytes), 0);
}

}  // namespace

// The reason is escaped, the usage text is printed as it is; 2 is the usage-error status.
int usageError(std::FILE* err, const QString& why) {
    print(err, QStringLiteral("hourleaf: ") + terminalText(why) + u'\n');
    std::fputs(kUsage, err);
    return 2;
}

QString terminalText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // A low surrogate right after a high one is half of a real character, such as an emoji,
        // and is kept.
        const bool pairLow = i > 0 && QChar::isHighSurrogate(text[i - 1].unicode());
        // A lone unit in DC80..DCFF holds one byte that is not valid UTF-8: U+DCFF is printed as
        // "\xff".
        if (unit >= 0xDC80 && unit <= 0xDCFF && !pairLow) {
            // A byte that is not valid UTF-8 (see docs::pathFromNative), as itself.
            shown += QStringLiteral("\\x%1").arg(unit - 0xDC00, 2, 16, QLatin1Char('0'));
        } else if (unit == u'\n') {
            shown += QStringLiteral("\\n");
        } else if (unit == u'\t') {
            shown += QStringLiteral("\\t");
        } else if (unit == u'\r') {
            shown += QStringLiteral("\\r");
        } else if (unit < 0x20 || unit == 0x7F) {
            shown += QStringLiteral("\\x%1").arg(unsigned(unit), 2, 16, QLatin1Char('0'));
        } else if ((unit >= 0x80 && unit < 0xA0) || unit == 0x2028 || unit == 0x2029) {
            // C1 controls (0x9B starts a command) and the Unicode line breaks.
            shown += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QLatin1Char('0'));
        } else {
            shown += text[i];
        }
    }
    return shown;
}

// The three flags first, then every option that takes a value; used both for registering the
// options and for spotting a command-line run.
std::vector<const QCommandLineOption*> CommandLineOptions::all() const {
    std::vector<const QCommandLineOption*> options = valued();
    options.insert(options.begin(), {&summary, &byEmployee, &payroll});
    return options;
}

// The options that take a value, each of which runCommandLine allows at most once.
std::vector<const QCommandLineOption*> CommandLineOptions::valued() const {
    return {&csv,          &rate,       &overtimeAfter, &overtimeFactor,   &rounding,
            &roster,       &overtimeRule, &workdayGap,  &dailyAfter,       &dailyDoubleAfter,
            &consecutiveDay};
}

CommandLineOptions addSummaryOptions(QCommandLineParser& parser) {
    // Positional aggregate initialization: the entries must stay in the order of the struct's
    // fields, or an option would end up under the wrong member.
    CommandLineOptions o{
        QCommandLineOption(
            "summary",
            "Writes the crew summary of the cards named (a folder: the .hlc files directly in "
            "it) as CSV to standard output: one line per card with its hours and pay, a line "
            "with the reason for each file refused, and the crew's total. Needs no display. "
            "Exit status 0 when every file was read, 1 when some were refused, 2 for a usage "
            "error."),
        QCommandLineOption("csv",
                           "Writes the rows of one card as CSV to standard output and exits.",
                           "file"),
        QCommandLineOption("rate", "With --summary: the hourly rate, e.g. 15.50.", "R"),
        QCommandLineOption(
            "overtime-after",
            "With --summary: hours of a card paid at the plain rate (default 40).", "H"),
        QCommandLineOption("overtime-factor",
                           "With --summary: the overtime rate as a multiple of the rate "
                           "(default 1.5).",
                           "F"),
        QCommandLineOption(
            "rounding",
            "Only for a card saved without its total: minute (default) and row-quarter add up "
            "the rows' hours as stored (each row was rounded when entered), total-quarter "
            "rounds that sum to the quarter hour. A card saved with its total is paid that "
            "total; --rate and the overtime options change only the pay columns.",
            "mode"),
        QCommandLineOption("by-employee",
                           "With --summary: one line per employee over all the cards instead of "
                           "one per card: cards, hours, rounding over time, regular, overtime "
                           "and double-time hours, gross pay."),
        QCommandLineOption("payroll",
                           "Writes the payroll hours export of the cards named as CSV: one line "
                           "per employee with Employee ID, Employee, Regular Hours, Overtime "
                           "Hours, Double Time Hours, Rate and Gross Pay."),
        QCommandLineOption("roster",
                           "With --summary or --payroll: the employees CSV (Employee, Employee "
                           "ID, Rate, Overtime Rule...); each card is paid at its employee's "
                           "terms, the other options being the defaults.",
                           "file"),
        QCommandLineOption("overtime-rule",
                           "The default overtime rule: weekly (default; past --overtime-after "
                           "hours on the card) or daily (also past --daily-after hours in a "
                           "workday, double past --daily-double-after, and the "
                           "--consecutive-day workday in a row).",
                           "rule"),
        QCommandLineOption("workday-gap",
                           "Hours off the clock between two punch rows that start a new workday "
                           "(default 6).",
                           "H"),
        QCommandLineOption("daily-after",
                           "Daily rule: hours of a workday at the plain rate (default 8).", "H"),
        QCommandLineOption("daily-double-after",
                           "Daily rule: hours of a workday before double time (default 12).",
                           "H"),
        QCommandLineOption("consecutive-day",
                           "Daily rule: the workday in a row paid as overtime from its start, "
                           "2 to 7 (default 7).",
                           "N"),
    };
    for (const QCommandLineOption* option : o.all()) parser.addOption(*option);
    return o;
}

// Also looks at the raw arguments, because a failed parse can leave isSet false. "--csv" with no
// file still counts, so its usage error is reported without a window system. Only the "--" form of
// each option's first name is matched, alone or as "--name=value".
bool wantsCommandLineRun(const QCommandLineParser& parser, const CommandLineOptions& o,
                         const QStringList& rawArguments) {
    for (const QCommandLineOption* option : o.all()) {
        if (parser.isSet(*option)) return true;
        const QString name = QStringLiteral("--") + option->names().first();
        for (const QString& argument : rawArguments.mid(1))
            if (argument == name || argument.startsWith(name + u'=')) return true;
    }
    return false;
}

int runCommandLine(const QCommandLineParser& parser, bool parsed, const CommandLineOptions& o,
                   std::FILE* out, std::FILE* err) {
    // A reader that stops early (| head) makes the next write fail, reported
    // as such, rather than end the run without a word.
    std::signal(SIGPIPE, SIG_IGN);
    if (!parsed) return usageError(err, parser.errorText());
    // The last of two values would win unseen: --csv A --csv B printed B.
    for (const QCommandLineOption* option : o.valued())
        if (parser.values(*option).size() > 1)
            return usageError(err, QStringLiteral("--%1 is given more than once")
                                       .arg(option->names().first()));
    const bool summary = parser.isSet(o.summary);
    const bool csv = parser.isSet(o.csv);
    const bool payroll = parser.isSet(o.payroll);
    const QStringList arguments = parser.positionalArguments();
    // Only one of the three modes may be chosen at a time.
    if (int(summary) + int(csv) + int(payroll) > 1)
        return usageError(err, QStringLiteral("--summary, --payroll and --csv go apart"));
    if (parser.isSet(o.byEmployee) && !summary)
        return usageError(err, QStringLiteral("--by-employee goes with --summary"));
    if (!summary && !csv && !payroll)
        return usageError(err, QStringLiteral("--summary, --payroll or --csv is needed"));
    // With --csv, --rounding is the only value option allowed besides --csv itself.
    if (csv) {
        for (const QCommandLineOption* option : o.valued())
            if (option != &o.csv && option != &o.rounding && parser.isSet(*option))
                return usageError(err, QStringLiteral("pay options go with --summary or --payroll"));
    }
    // The file for --csv is the option's value, so any positional argument is an extra one.
    if (csv && !arguments.isEmpty())
        return usageError(err, QStringLiteral("--csv takes one file"));
    if (!csv && arguments.isEmpty())
        return usageError(err, QStringLiteral("--%1 needs files or folders")
                                   .arg(summary ? QStringLiteral("summary") : QStringLiteral("payroll")));
    // Reached only after every combination check has passed, so option values and the roster file
    // are read only for a command line that can run.
    const Parsed p = readOptions(parser, o);
    if (!p.error.isEmpty()) return usageError(err, p.error);
    if (csv) return runCardCsv(parser.value(o.csv), p.crew, out, err);
    // Payroll is checked first; --by-employee has already been refused anywhere but with
    // --summary.
    const SummaryShape shape = payroll                       ? SummaryShape::Payroll
                               : parser.isSet(o.byEmployee) ? SummaryShape::ByEmployee
                                                            : SummaryShape::Cards;
    return runSummary(arguments, p.crew, shape, out, err);
}

}  // namespace hl::app
