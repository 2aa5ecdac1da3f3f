/*
 * Reads, checks and writes the employees list: a CSV roster giving each employee's name, ID and
 * the pay terms that override the defaults. parseRosterCsv splits the bytes into records with
 * readRecord, maps the header to RosterColumn positions, and feeds each decoded field to
 * setRosterField, then rosterEntryProblem and a name-key duplicate check; the first fault refuses
 * the whole file with a line-numbered reason. rosterCsv writes the same columns back through
 * CsvWriter, and the apostrophe rules on both sides let a roster read back as written.
 * EmployeeRoster indexes entries by rosterNameKey so find can match a card's name, and termsFor
 * lays an entry over the defaults.
 */
#include "employee_roster.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>

#include "csv_writer.h"
#include "engine/fixed_decimal.h"

namespace hl::docs {

namespace {

// Translates at run time in the Hourleaf context; the QT_TRANSLATE_NOOP entries only mark their
// texts for that.
QString shown(const char* text) { return QCoreApplication::translate("Hourleaf", text); }

// The fields as a refusal names them.
const char* const kFieldNames[kRosterColumnCount] = {
    QT_TRANSLATE_NOOP("Hourleaf", "the name"),
    QT_TRANSLATE_NOOP("Hourleaf", "the employee ID"),
    QT_TRANSLATE_NOOP("Hourleaf", "the rate"),
    QT_TRANSLATE_NOOP("Hourleaf", "the overtime rule"),
    QT_TRANSLATE_NOOP("Hourleaf", "the overtime after"),
    QT_TRANSLATE_NOOP("Hourleaf", "the overtime factor"),
    QT_TRANSLATE_NOOP("Hourleaf", "the daily overtime after"),
    QT_TRANSLATE_NOOP("Hourleaf", "the daily double time after"),
    QT_TRANSLATE_NOOP("Hourleaf", "the consecutive day"),
};

const char* const kNameEmpty = QT_TRANSLATE_NOOP("Hourleaf", "%1 is empty.");
const char* const kControlCharacter =
    QT_TRANSLATE_NOOP("Hourleaf", "%1 holds a line break, a tab or another control character.");
const char* const kNotANumber = QT_TRANSLATE_NOOP("Hourleaf", "%1 is not a number.");
const char* const kNegative = QT_TRANSLATE_NOOP("Hourleaf", "%1 is below zero.");
const char* const kFactorBelowOne = QT_TRANSLATE_NOOP("Hourleaf", "%1 is below 1.");
const char* const kTooLarge = QT_TRANSLATE_NOOP("Hourleaf", "%1 is larger than %2.");
const char* const kTooManyDecimals =
    QT_TRANSLATE_NOOP("Hourleaf", "%1 has more than %2 decimals.");
const char* const kBadRule = QT_TRANSLATE_NOOP("Hourleaf", "%1 is neither weekly nor daily.");
const char* const kBadDay = QT_TRANSLATE_NOOP("Hourleaf", "%1 is not a whole number from %2 to %3.");
const char* const kDoubleBelowDaily = QT_TRANSLATE_NOOP(
    "Hourleaf", "the daily double time after is below the daily overtime after.");
const char* const kLine = QT_TRANSLATE_NOOP("Hourleaf", "line %1: %2");
const char* const kNotARoster =
    QT_TRANSLATE_NOOP("Hourleaf", "The file is not an employees list: %1");
const char* const kBadHeader = QT_TRANSLATE_NOOP(
    "Hourleaf", "its first line is not the header Employee,Employee ID,Rate,Overtime Rule.");
const char* const kUnknownColumn =
    QT_TRANSLATE_NOOP("Hourleaf", "its header has the unknown column \"%1\".");
const char* const kRepeatedColumn =
    QT_TRANSLATE_NOOP("Hourleaf", "its header has the column \"%1\" twice.");
const char* const kFieldCount =
    QT_TRANSLATE_NOOP("Hourleaf", "the line has %1 fields instead of %2.");
const char* const kUnclosedQuote =
    QT_TRANSLATE_NOOP("Hourleaf", "a quoted field has no closing double quote.");
const char* const kStrayQuote =
    QT_TRANSLATE_NOOP("Hourleaf", "a double quote stands inside a field that is not quoted.");
const char* const kAfterQuote =
    QT_TRANSLATE_NOOP("Hourleaf", "text follows the closing double quote of a field.");
const char* const kNotUtf8 = QT_TRANSLATE_NOOP("Hourleaf", "the line is not valid UTF-8 text.");
const char* const kSameName =
    QT_TRANSLATE_NOOP("Hourleaf", "the name \"%1\" is already on line %2.");
const char* const kTooManyEntries = QT_TRANSLATE_NOOP(
    "Hourleaf", "The file is not an employees list: it holds more than %1 employees.");
const char* const kTooLargeFile = QT_TRANSLATE_NOOP(
    "Hourleaf", "The file is not an employees list: it is larger than 8 MiB.");
const char* const kCannotRead =
    QT_TRANSLATE_NOOP("Hourleaf", "The file %1 could not be read (%2).");
const char* const kNotRegular = QT_TRANSLATE_NOOP("Hourleaf", "it is not a regular file.");
const char* const kCannotSave =
    QT_TRANSLATE_NOOP("Hourleaf", "The employees list could not be saved: %1");

// Indexes kFieldNames by the column's enum value, so that table's order must follow
// RosterColumn's.
QString fieldName(RosterColumn column) { return shown(kFieldNames[static_cast<int>(column)]); }

// Which pay-field reading a numeric column gets: both daily columns are hours, so they parse and
// are limited like the weekly overtime after; the other columns have no pay field.
std::optional<PayField> payFieldOf(RosterColumn column) {
    switch (column) {
        case RosterColumn::Rate:
            return PayField::Rate;
        case RosterColumn::OvertimeAfter:
        case RosterColumn::DailyAfter:
        case RosterColumn::DailyDoubleAfter:
            return PayField::OvertimeAfter;
        case RosterColumn::OvertimeFactor:
            return PayField::OvertimeFactor;
        default:
            return std::nullopt;
    }
}

// Pointer to the column's optional number in the entry, or null for a non-numeric column; as a
// template it serves a const entry for reading and a mutable one for writing alike.
template <typename Entry>
auto numberSlot(Entry& entry, RosterColumn column) -> decltype(&entry.rate) {
    switch (column) {
        case RosterColumn::Rate:
            return &entry.rate;
        case RosterColumn::OvertimeAfter:
            return &entry.overtimeAfter;
        case RosterColumn::OvertimeFactor:
            return &entry.overtimeFactor;
        case RosterColumn::DailyAfter:
            return &entry.dailyAfter;
        case RosterColumn::DailyDoubleAfter:
            return &entry.dailyDoubleAfter;
        default:
            return nullptr;
    }
}

// Decimals allowed for a pay field, used to word the too-many-decimals refusal and to print
// numbers back.
int decimalsOf(PayField field) {
    return field == PayField::Rate             ? kRateDecimals
           : field == PayField::OvertimeFactor ? kFactorDecimals
                                               : kHoursDecimals;
}

// The largest value a pay field takes, as text for the too-large refusal.
QString largestOf(PayField field) {
    return QString::number(field == PayField::Rate             ? kMaxRateUnits
                           : field == PayField::OvertimeFactor ? kMaxOvertimeFactor
                                                               : kMaxOvertimeAfterHours);
}

// A fixed-point value with its decimals, trailing zeros after the point
// dropped: 15.5000 -> "15.5", 40.00 -> "40".
QString fixedText(std::int64_t value, int decimals, std::string_view decimalPoint) {
    // Example: 155000 with 4 decimals gives scale 10000, whole part 15 and fraction "5000" cut to
    // "5", so "15.5"; 4000 with 2 decimals gives 40 and "00" cut to nothing, so no point is
    // written.
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    QString text = QString::number(value / scale);
    // Padding restores the leading zeros that number() loses: a fraction of 50 under 4 decimals
    // pads to "0050" and cuts to "005".
    QString fraction = QString::number(value % scale).rightJustified(decimals, u'0');
    while (!fraction.isEmpty() && fraction.back() == u'0') fraction.chop(1);
    if (!fraction.isEmpty())
        text += QString::fromUtf8(decimalPoint.data(), static_cast<qsizetype>(decimalPoint.size())) +
                fraction;
    return text;
}

// Blanks around a field removed, and byte-order marks with them: one left
// by joining two files is no part of a name.
QString trimmedField(const QString& text) {
    // Only the ends are stripped, of whitespace and U+FEFF; blanks inside the text stay.
    const auto blank = [](QChar c) { return c.isSpace() || c == QChar(0xFEFF); };
    qsizetype from = 0, to = text.size();
    while (from < to && blank(text[from])) ++from;
    while (to > from && blank(text[to - 1])) --to;
    return text.mid(from, to - from);
}

}  // namespace

PayTerms termsFor(const RosterEntry& entry, const PayTerms& defaults) {
    // Starting from a copy of the defaults keeps any PayTerms field that is not set below.
    PayTerms terms = defaults;
    terms.rate = entry.rate.value_or(defaults.rate);
    terms.rule = entry.rule.value_or(defaults.rule);
    terms.overtimeAfter = entry.overtimeAfter.value_or(defaults.overtimeAfter);
    terms.overtimeFactor = entry.overtimeFactor.value_or(defaults.overtimeFactor);
    terms.dailyAfter = entry.dailyAfter.value_or(defaults.dailyAfter);
    terms.dailyDoubleAfter = entry.dailyDoubleAfter.value_or(defaults.dailyDoubleAfter);
    terms.consecutiveDay = entry.consecutiveDay.value_or(defaults.consecutiveDay);
    return terms;
}

// Names match after collapsing blank runs to one space, trimming and case folding: " Night   SHIFT
// " and "night shift" share a key.
QString rosterNameKey(const QString& name) { return name.simplified().toCaseFolded(); }

// Returns an empty string when the field was taken into the entry, else the translated reason; a
// refused field leaves the entry's value as it was.
QString setRosterField(RosterEntry& entry, RosterColumn column, const QString& text,
                       std::string_view decimalPoint, std::string_view groupSeparator) {
    const QString trimmed = trimmedField(text);
    const QString field = fieldName(column);
    // A name is matched to one line of a card: nothing there holds a line
    // break or a tab.
    const bool control = std::any_of(trimmed.begin(), trimmed.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    switch (column) {
        case RosterColumn::Name:
            if (trimmed.isEmpty()) return shown(kNameEmpty).arg(field);
            if (control) return shown(kControlCharacter).arg(field);
            entry.name = trimmed;
            return {};
        case RosterColumn::EmployeeId:
            // An empty employee ID is allowed.
            if (control) return shown(kControlCharacter).arg(field);
            entry.employeeId = trimmed;
            return {};
        case RosterColumn::Rule: {
            // Rule words match in any case; an empty field clears the rule so the default applies.
            const QString word = trimmed.toLower();
            if (word.isEmpty())
                entry.rule.reset();
            else if (word == QLatin1String(kRosterRuleWeekly))
                entry.rule = OvertimeRule::Weekly;
            else if (word == QLatin1String(kRosterRuleDaily))
                entry.rule = OvertimeRule::Daily;
            else
                return shown(kBadRule).arg(field);
            return {};
        }
        case RosterColumn::ConsecutiveDay: {
            if (trimmed.isEmpty()) {
                entry.consecutiveDay.reset();
                return {};
            }
            bool ok = false;
            // toInt alone would take a sign such as "+3", so the digit check runs as well; leading
            // zeros as in "07" still pass.
            const int day = trimmed.toInt(&ok);
            // Digits only: no sign, no blanks inside, no decimals.
            const bool digits = std::all_of(trimmed.begin(), trimmed.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
            if (!ok || !digits || day < kMinConsecutiveDay || day > kMaxConsecutiveDay)
                return shown(kBadDay).arg(field).arg(kMinConsecutiveDay).arg(kMaxConsecutiveDay);
            entry.consecutiveDay = day;
            return {};
        }
        default:
            break;
    }
    // Only the numeric columns reach this point, and payFieldOf and numberSlot map each of them.
    const PayField payField = *payFieldOf(column);
    std::optional<std::int64_t>& slot = *numberSlot(entry, column);
    // The field goes to readPayField as UTF-8, with the caller's decimal point and group
    // separator.
    const QByteArray utf8 = trimmed.toUtf8();
    const PayFieldResult r =
        readPayField(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                     payField, decimalPoint, groupSeparator);
    switch (r.code) {
        case PayFieldCode::Ok:
            slot = r.value;
            return {};
        case PayFieldCode::Empty:
            // An empty number clears the override, so the default term is used.
            slot.reset();
            return {};
        case PayFieldCode::NotANumber:
            return shown(kNotANumber).arg(field);
        case PayFieldCode::Negative:
            return shown(kNegative).arg(field);
        case PayFieldCode::FactorBelowOne:
            return shown(kFactorBelowOne).arg(field);
        case PayFieldCode::TooLarge:
            return shown(kTooLarge).arg(field, largestOf(payField));
        case PayFieldCode::TooManyDecimals:
            // Falls out of the switch to the decimals message below.
            break;
    }
    return shown(kTooManyDecimals).arg(field).arg(decimalsOf(payField));
}

// Gives each field back as setRosterField reads it: unset optionals come out empty, numbers
// through fixedText with the given decimal point.
QString rosterFieldText(const RosterEntry& entry, RosterColumn column,
                        std::string_view decimalPoint) {
    switch (column) {
        case RosterColumn::Name:
            return entry.name;
        case RosterColumn::EmployeeId:
            return entry.employeeId;
        case RosterColumn::Rule:
            if (!entry.rule) return {};
            return QLatin1String(*entry.rule == OvertimeRule::Daily ? kRosterRuleDaily
                                                                    : kRosterRuleWeekly);
        case RosterColumn::ConsecutiveDay:
            return entry.consecutiveDay ? QString::number(*entry.consecutiveDay) : QString();
        default:
            break;
    }
    const std::optional<std::int64_t>& slot = *numberSlot(entry, column);
    if (!slot) return {};
    return fixedText(*slot, decimalsOf(*payFieldOf(column)), decimalPoint);
}

// Checks across fields once each is set: a whitespace-only name, and a daily double time after
// below the daily overtime after when both are set; one set alone is not compared with the
// defaults.
QString rosterEntryProblem(const RosterEntry& entry) {
    if (entry.name.trimmed().isEmpty())
        return shown(kNameEmpty).arg(fieldName(RosterColumn::Name));
    if (entry.dailyAfter && entry.dailyDoubleAfter && *entry.dailyDoubleAfter < *entry.dailyAfter)
        return shown(kDoubleBelowDaily);
    return {};
}

// For names with equal keys the first entry is kept and the later ones are dropped.
EmployeeRoster::EmployeeRoster(std::vector<RosterEntry> entries) {
    m_entries.reserve(entries.size());
    m_index.reserve(static_cast<qsizetype>(entries.size()));
    for (RosterEntry& entry : entries) {
        const QString key = rosterNameKey(entry.name);
        if (m_index.contains(key)) continue;
        // The index maps each key to the position its entry takes in m_entries.
        m_index.insert(key, m_entries.size());
        m_entries.push_back(std::move(entry));
    }
}

const RosterEntry* EmployeeRoster::find(const QString& cardName) const {
    const auto it = m_index.constFind(rosterNameKey(cardName));
    // The pointer is into m_entries and lives as long as the roster.
    return it == m_index.constEnd() ? nullptr : &m_entries[*it];
}

const RosterEntry* EmployeeRoster::find(std::string_view cardNameUtf8) const {
    // A card's UTF-8 name is decoded and then matched by the same key.
    return find(QString::fromUtf8(cardNameUtf8.data(), static_cast<qsizetype>(cardNameUtf8.size())));
}

namespace {

// One record of RFC 4180 CSV, read from `at`; `at` ends past its line end.
// The line number of its start is the caller's count.
struct CsvRecord {
    std::vector<QByteArray> fields;
    int lineBreaksInside = 0;  // in quoted fields, so the next line number is right
};

// Said when a record holds more fields than `maxFields`; reading stops there,
// so a line of millions of commas costs nothing.
const char* const kTooManyFields =
    QT_TRANSLATE_NOOP("Hourleaf", "the line has more than %1 fields.");

// Reads the record at `at`; returns "" or why it is refused.
const char* readRecord(const QByteArray& bytes, qsizetype& at, CsvRecord& record,
                       size_t maxFields) {
    // The caller tells the reasons apart by pointer, comparing the result with kTooManyFields.
    record.fields.clear();
    record.lineBreaksInside = 0;
    const qsizetype n = bytes.size();
    QByteArray field;
    for (;;) {
        field.clear();
        // A quoted field: a doubled quote stands for one, and any line end inside is kept as text.
        if (at < n && bytes[at] == '"') {
            ++at;
            for (;;) {
                // Input that ends inside the quotes refuses the record.
                if (at >= n) return kUnclosedQuote;
                const char c = bytes[at++];
                if (c == '"') {
                    if (at < n && bytes[at] == '"') {
                        field.append('"');
                        ++at;
                        continue;
                    }
                    break;
                }
                // Only LF is counted: a CR LF inside a quote counts once, a lone CR not at all.
                if (c == '\n') ++record.lineBreaksInside;
                field.append(c);
            }
            // After the closing quote only a comma, a line end or the end of input may follow.
            if (at < n && bytes[at] != ',' && bytes[at] != '\r' && bytes[at] != '\n')
                return kAfterQuote;
        } else {
            const qsizetype from = at;
            while (at < n && bytes[at] != ',' && bytes[at] != '\r' && bytes[at] != '\n') {
                // A quote inside an unquoted field is refused rather than taken as text.
                if (bytes[at] == '"') return kStrayQuote;
                ++at;
            }
            field = bytes.mid(from, at - from);
        }
        // The check comes before the push, so a record keeps at most maxFields fields.
        if (record.fields.size() == maxFields) return kTooManyFields;
        record.fields.push_back(field);
        // The last record may lack a line end; empty input, like a blank line, yields one empty
        // field.
        if (at >= n) return "";
        const char c = bytes[at++];
        // A comma at the very end of the input still adds an empty last field, since the loop runs
        // once more with at at n.
        if (c == ',') continue;
        // CR LF, a lone LF, or a lone CR ends the record.
        if (c == '\r' && at < n && bytes[at] == '\n') ++at;
        return "";
    }
}

// Strict UTF-8, a byte-order mark kept as the character it is (fromUtf8
// would drop one at the start of a field); nullopt when not UTF-8.
std::optional<QString> decodeField(const QByteArray& bytes) {
    // Stateless decodes each field on its own; ConvertInitialBom keeps a leading U+FEFF as a
    // character, which trimmedField later removes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// Apostrophes, at least one, then a character a spreadsheet takes for the
// start of a formula.
bool defusedOnRead(std::string_view text) {
    // first > 0 needs a leading apostrophe, and npos means the text is empty or only apostrophes:
    // "'=SUM" counts as defused, "'Note" and "''" do not.
    const size_t first = text.find_first_not_of('\'');
    return first > 0 && first != std::string_view::npos &&
           std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

// The exports put an apostrophe before a text a spreadsheet would take for a
// formula; it comes off again so a roster reads back as it was written.
QString undefused(const QByteArray& field, QString text) {
    // The test runs on the raw field, so a blank before the apostrophe leaves it on; when the test
    // passes, the decoded text's first character is that apostrophe.
    if (defusedOnRead(std::string_view(field.constData(), static_cast<size_t>(field.size()))))
        text.remove(0, 1);
    return text;
}

RosterReadResult refuse(QString reason) {
    RosterReadResult r;
    r.reason = std::move(reason);
    return r;
}

// Gives "line N: reason".
QString atLine(int line, const QString& why) { return shown(kLine).arg(line).arg(why); }

}  // namespace

RosterReadResult parseRosterCsv(const QByteArray& input) {
    // The size cap comes first, so an oversized input is not scanned at all.
    if (input.size() > MaxRosterFileBytes) return refuse(shown(kTooLargeFile));
    QByteArray bytes = input;
    // One byte-order mark, as rosterCsv writes, is dropped before the header is read.
    if (bytes.startsWith(QByteArray(kUtf8Bom.data(), static_cast<qsizetype>(kUtf8Bom.size()))))
        bytes.remove(0, static_cast<qsizetype>(kUtf8Bom.size()));

    qsizetype at = 0;
    int line = 1;
    CsvRecord record;
    // The header is read with the field cap at the column count: more fields than columns cannot
    // be a header without a repeat, so that reads as a bad header.
    if (const char* why = readRecord(bytes, at, record, kRosterColumnCount); *why) {
        if (why == kTooManyFields) return refuse(shown(kNotARoster).arg(shown(kBadHeader)));
        return refuse(shown(kNotARoster).arg(atLine(line, shown(why))));
    }
    // The header: the required columns first, in order, then optional ones.
    std::vector<RosterColumn> columns;
    if (record.fields.size() < static_cast<size_t>(kRosterRequiredColumns))
        return refuse(shown(kNotARoster).arg(shown(kBadHeader)));
    std::vector<bool> seen(kRosterColumnCount, false);
    for (size_t k = 0; k < record.fields.size(); ++k) {
        // Header names are decoded leniently, unlike data fields, trimmed, and matched to the
        // column names in any case.
        const QString name = QString::fromUtf8(record.fields[k]).trimmed();
        int found = -1;
        for (int c = 0; c < kRosterColumnCount; ++c)
            if (name.compare(QLatin1String(kRosterCsvColumns[c]), Qt::CaseInsensitive) == 0)
                found = c;
        // Position k below the required count must hold exactly column k, so the required columns
        // come first and in order; later positions may name any optional column once.
        if (k < static_cast<size_t>(kRosterRequiredColumns) && found != static_cast<int>(k))
            return refuse(shown(kNotARoster).arg(shown(kBadHeader)));
        if (found < 0) return refuse(shown(kNotARoster).arg(shown(kUnknownColumn).arg(name)));
        if (seen[static_cast<size_t>(found)])
            return refuse(shown(kNotARoster).arg(shown(kRepeatedColumn).arg(name)));
        seen[static_cast<size_t>(found)] = true;
        // columns[k] is the column that field k of every data line fills.
        columns.push_back(static_cast<RosterColumn>(found));
    }
    // Line numbers count physical lines: a record with one line break inside a quoted field takes
    // two, so the next record is numbered two further on.
    line += 1 + record.lineBreaksInside;

    RosterReadResult result;
    QHash<QString, int> lineOfName;
    // After a final line end at equals the size, so no empty record is read after it.
    while (at < bytes.size()) {
        const int recordLine = line;
        if (const char* why = readRecord(bytes, at, record, columns.size()); *why) {
            // Here the cap is the header's column count, which the message names.
            const QString text = why == kTooManyFields ? shown(why).arg(columns.size()) : shown(why);
            return refuse(atLine(recordLine, text));
        }
        line += 1 + record.lineBreaksInside;
        // A blank line (the one a trailing line end would make, or a spacer)
        // holds no employee.
        if (record.fields.size() == 1 && record.fields[0].trimmed().isEmpty()) continue;
        // Every other line must have exactly as many fields as the header.
        if (record.fields.size() != columns.size())
            return refuse(atLine(recordLine,
                                 shown(kFieldCount).arg(record.fields.size()).arg(columns.size())));
        RosterEntry entry;
        for (size_t k = 0; k < columns.size(); ++k) {
            std::optional<QString> decoded = decodeField(record.fields[k]);
            if (!decoded) return refuse(atLine(recordLine, shown(kNotUtf8)));
            // Only the name and employee ID lose a defusing apostrophe, matching the columns
            // rosterCsv defuses.
            const QString text =
                columns[k] == RosterColumn::Name || columns[k] == RosterColumn::EmployeeId
                    ? undefused(record.fields[k], std::move(*decoded))
                    : std::move(*decoded);
            if (QString why = setRosterField(entry, columns[k], text); !why.isEmpty())
                return refuse(atLine(recordLine, why));
        }
        if (QString why = rosterEntryProblem(entry); !why.isEmpty())
            return refuse(atLine(recordLine, why));
        const QString key = rosterNameKey(entry.name);
        // Duplicates are checked by key, so a repeat differing only in case or spacing is refused,
        // naming the earlier line.
        if (const auto it = lineOfName.constFind(key); it != lineOfName.constEnd())
            return refuse(atLine(recordLine, shown(kSameName).arg(entry.name).arg(*it)));
        lineOfName.insert(key, recordLine);
        // The cap test comes after the duplicate test and before the push: kMaxRosterEntries
        // employees pass, and one more refuses the file.
        if (result.entries.size() == static_cast<size_t>(kMaxRosterEntries))
            return refuse(shown(kTooManyEntries).arg(kMaxRosterEntries));
        result.entries.push_back(std::move(entry));
    }
    // Any refusal above returns no entries at all; only a file read through to its end gives a
    // result.
    result.ok = true;
    return result;
}

RosterReadResult readRosterFile(const QString& path) {
    const auto cannotRead = [&](const QString& why) {
        return refuse(shown(kCannotRead).arg(shownPath(path), why));
    };
    // The read is capped at the same size that parseRosterCsv checks.
    const FileRead file = readRegularFile(path, MaxRosterFileBytes);
    switch (file.fault) {
        case FileReadFault::None:
            break;
        // A missing or unreadable file names its path and the reader's reason; the other faults
        // are worded as the file not being an employees list.
        case FileReadFault::Missing:
        case FileReadFault::CannotRead:
            return cannotRead(file.reason);
        case FileReadFault::NotRegular:
            return refuse(shown(kNotARoster).arg(shown(kNotRegular)));
        case FileReadFault::TooLarge:
            return refuse(shown(kTooLargeFile));
    }
    return parseRosterCsv(file.bytes);
}

std::string rosterCsv(const std::vector<RosterEntry>& entries) {
    CsvWriter csv;
    // The header always names every column, so a written roster has all optional columns, empty
    // where an entry sets nothing.
    for (const char* column : kRosterCsvColumns) csv.field(column);
    csv.endLine();
    for (const RosterEntry& entry : entries) {
        for (int c = 0; c < kRosterColumnCount; ++c) {
            const auto column = static_cast<RosterColumn>(c);
            const QByteArray text = rosterFieldText(entry, column).toUtf8();
            const std::string_view view(text.constData(), static_cast<size_t>(text.size()));
            // Round trip: a name "=x" is written "'=x" and reads back "=x"; a name "'=x" is
            // written "''=x" and reads back "'=x"; "'x" is written and read unchanged.
            if (column == RosterColumn::Name || column == RosterColumn::EmployeeId) {
                // One apostrophe is taken off on reading; a text that begins
                // with apostrophes before a formula character gets one more.
                if (defusedOnRead(view))
                    csv.field(std::string("'").append(view));
                else
                    csv.textField(view);
            }
            else
                csv.field(view);
        }
        csv.endLine();
    }
    // The bytes start with CsvWriter's byte-order mark, which parseRosterCsv strips again.
    return csv.take();
}

WriteResult writeRosterFile(const QString& path, const std::vector<RosterEntry>& entries,
                            WriteFaults faults) {
    const std::string bytes = rosterCsv(entries);
    // The plain-reason kind: the message says it is the employees list.
    WriteResult result = writeFileSafely(
        path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), SavedFile::Pdf,
        faults);
    // Only a failure's reason is reworded, prefixed as a failed save of the employees list.
    if (!result.ok) result.reason = shown(kCannotSave).arg(result.reason);
    return result;
}

}  // namespace hl::docs
