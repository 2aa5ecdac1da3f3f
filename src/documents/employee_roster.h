// The employees roster: each employee's own pay terms, by the name written on
// the cards, kept as an RFC 4180 CSV (the same conventions as the exports)
// and read back with every row checked.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "card_file.h"
#include "engine/pay_figures.h"

namespace hl::docs {

// One employee. An empty optional is a term the employee does not set: the
// window's (or the command line's) default is used for it.
struct RosterEntry {
    QString name;        // as written on the cards, blanks around it removed
    QString employeeId;  // may be empty
    std::optional<std::int64_t> rate;              // ten-thousandths of money per hour
    std::optional<OvertimeRule> rule;
    std::optional<std::int64_t> overtimeAfter;     // hundredths of an hour
    std::optional<std::int64_t> overtimeFactor;    // ten-thousandths
    std::optional<std::int64_t> dailyAfter;        // hundredths of an hour
    std::optional<std::int64_t> dailyDoubleAfter;  // hundredths of an hour
    std::optional<int> consecutiveDay;

    bool operator==(const RosterEntry&) const = default;
};

// The employee's terms: each field the entry leaves empty comes from defaults.
PayTerms termsFor(const RosterEntry& entry, const PayTerms& defaults);

// The form names are compared in: blanks around removed, inner runs of blanks
// made one space, case folded (Unicode-aware), so "  ana  LÓPEZ" finds
// "Ana López".
QString rosterNameKey(const QString& name);

// The roster's columns, in the CSV's order. The first four are the header
// every roster file has; the rest are optional and may come in any order.
enum class RosterColumn {
    Name,
    EmployeeId,
    Rate,
    Rule,
    OvertimeAfter,
    OvertimeFactor,
    DailyAfter,
    DailyDoubleAfter,
    ConsecutiveDay
};
inline constexpr int kRosterColumnCount = 9;
inline constexpr int kRosterRequiredColumns = 4;
// The CSV headers; data, never translated.
inline constexpr const char* kRosterCsvColumns[kRosterColumnCount] = {
    "Employee",        "Employee ID", "Rate",
    "Overtime Rule",   "Overtime After", "Overtime Factor",
    "Daily After",     "Daily Double After", "Consecutive Day"};
// The rule column's words; data, never translated. Read without case.
inline constexpr const char* kRosterRuleWeekly = "weekly";
inline constexpr const char* kRosterRuleDaily = "daily";

// The consecutive workday that pays overtime from its start: 2 to 7 (a card
// is one workweek).
inline constexpr int kMinConsecutiveDay = 2;
inline constexpr int kMaxConsecutiveDay = 7;

// One cell as typed (in the dialog, with the locale's decimal point and group
// separator) or read (in a CSV: "." and no separator). Sets the field of
// `entry` and returns "" when the text is good (empty clears an optional
// field), or else why it is refused, for the user, naming the field ("the
// rate is not a number."). The name may not be empty.
QString setRosterField(RosterEntry& entry, RosterColumn column, const QString& text,
                       std::string_view decimalPoint = ".", std::string_view groupSeparator = "");
// The cell's text as the CSV holds it ("." point, no separators; "" for an
// empty field), or in the locale's form for the dialog.
QString rosterFieldText(const RosterEntry& entry, RosterColumn column,
                        std::string_view decimalPoint = ".");

// Why a whole entry is refused ("" when it is good): the daily double-time
// hours below the daily overtime hours, both set.
QString rosterEntryProblem(const RosterEntry& entry);

// The roster with a lookup by card name. Names are unique by rosterNameKey:
// the reader refuses a file where two rows match, and the dialog a second row.
class EmployeeRoster {
public:
    EmployeeRoster() = default;
    // Entries whose names match keep the first.
    explicit EmployeeRoster(std::vector<RosterEntry> entries);

    const std::vector<RosterEntry>& entries() const { return m_entries; }
    bool empty() const { return m_entries.empty(); }
    // The employee whose name matches the card's, or null.
    const RosterEntry* find(const QString& cardName) const;
    const RosterEntry* find(std::string_view cardNameUtf8) const;

private:
    std::vector<RosterEntry> m_entries;
    QHash<QString, std::size_t> m_index;  // rosterNameKey -> entry
};

// Far beyond any crew's roster (10,000 employees take some 1 MiB); a larger
// file is refused unread.
inline constexpr qint64 MaxRosterFileBytes = 8 * 1024 * 1024;

struct RosterReadResult {
    bool ok = false;
    std::vector<RosterEntry> entries;  // in the file's order when ok
    QString reason;                    // for the user when refused, naming the line
};

// RFC 4180: a UTF-8 byte-order mark is skipped, lines end in CR LF or LF,
// quoted fields may hold commas, quotes and line breaks. The header must
// begin with the four required columns; the optional ones follow in any
// order, each at most once. Every row has as many fields as the header, a
// name, and good values; two rows whose names match are refused. A leading
// apostrophe that the exports put before =, +, -, @, tab or CR is taken off.
RosterReadResult parseRosterCsv(const QByteArray& bytes);

// The checked reader: only a regular file of at most MaxRosterFileBytes is
// read; `path` as pathFromNative gives it.
RosterReadResult readRosterFile(const QString& path);

// The CSV bytes: BOM, the full header, CR LF, "." decimal points, names and
// IDs defused as the exports' text fields are.
std::string rosterCsv(const std::vector<RosterEntry>& entries);

// Through the safe save (temp file, every write, fsync and rename checked):
// the previous roster stays whole on any failure.
WriteResult writeRosterFile(const QString& path, const std::vector<RosterEntry>& entries,
                            WriteFaults faults = {});

}  // namespace hl::docs
