/*
 * Reads, checks and appends to a card's corrections trail, a CSV file kept beside the card.
 * correctionLines and verificationLine build the lines, and encodeCorrectionLines turns them into
 * CSV bytes. appendCorrections puts those bytes after the file's current bytes, but first reads
 * the whole trail through readCorrectionsFile and decodeCorrections, so a trail that fails any
 * check is never written over. decodeCorrections parses the quoted CSV by hand, checks each
 * record's nine fields, and takes away the apostrophe that textField put before formula-like text.
 * summarizeCorrections then counts saves rather than lines.
 */
#include "corrections_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <string_view>

#include "csv_writer.h"

namespace hl::docs {

namespace {

// QT_TRANSLATE_NOOP only marks these texts for translation; shown() translates them when they are
// used. kNotATrail wraps every other reason, with %1 the path and %2 the reason.
const char* const kNotATrail =
    QT_TRANSLATE_NOOP("Hourleaf", "The corrections file %1 cannot be read: %2");
const char* const kNoBom =
    QT_TRANSLATE_NOOP("Hourleaf", "it does not begin with the byte-order mark of UTF-8.");
const char* const kBadHeader =
    QT_TRANSLATE_NOOP("Hourleaf", "its first line is not the header of a corrections file.");
const char* const kBadLine = QT_TRANSLATE_NOOP("Hourleaf", "line %1 is not a correction: %2");
const char* const kFieldCount = QT_TRANSLATE_NOOP("Hourleaf", "it holds %1 fields instead of 9.");
const char* const kBadKind = QT_TRANSLATE_NOOP("Hourleaf", "its kind is unknown.");
const char* const kBadTime =
    QT_TRANSLATE_NOOP("Hourleaf", "its time is not a date and time with its offset.");
const char* const kBadRow = QT_TRANSLATE_NOOP("Hourleaf", "its row is not from 1 to 100.");
const char* const kBadField = QT_TRANSLATE_NOOP("Hourleaf", "its field is unknown.");
const char* const kBadQuote = QT_TRANSLATE_NOOP("Hourleaf", "a quoted field is not closed.");
const char* const kBadEnd =
    QT_TRANSLATE_NOOP("Hourleaf", "it does not end with a carriage return and line feed.");
const char* const kTrailTooLarge = QT_TRANSLATE_NOOP("Hourleaf", "it is larger than 1 MiB.");
const char* const kTrailNotRegular = QT_TRANSLATE_NOOP("Hourleaf", "it is not a regular file.");

// Translates in the "Hourleaf" context at the moment of use, so the language in force then
// applies.
QString shown(const char* text) { return QCoreApplication::translate("Hourleaf", text); }

// The file is there but cannot be used: exists is true and ok stays false, so appendCorrections
// stops instead of starting a new trail over it.
CorrectionsRead refused(const QString& path, const QString& why) {
    CorrectionsRead r;
    r.exists = true;
    r.reason = shown(kNotATrail).arg(path, why);
    return r;
}

// What textField put before a field a spreadsheet would run.
std::string undefused(std::string text) {
    // Only an apostrophe followed by one of = + - @ tab or CR is taken away. "'=1" becomes "=1",
    // while "'abc" and a lone "'" are kept as they are.
    if (text.size() >= 2 && text[0] == '\'' &&
        std::string_view("=+-@\t\r").find(text[1]) != std::string_view::npos)
        text.erase(0, 1);
    return text;
}

// An empty field is accepted by the caller before this is asked; here only the four card fields as
// cardFieldWord spells them are known.
bool knownField(const std::string& field) {
    for (const CardField f : {CardField::In, CardField::Out, CardField::Elapsed, CardField::Total})
        if (field == cardFieldWord(f)) return true;
    return false;
}

bool validTime(const std::string& time) {
    // The offset is required: "Z" or "+hh:mm" after the seconds.
    if (time.size() < 20) return false;
    const char last = time.back();
    // Without a final Z, the sixth character from the end must be a sign, as in "...:05+01:00".
    // The size check above keeps time.size() - 6 in range.
    if (last != 'Z' && time[time.size() - 6] != '+' && time[time.size() - 6] != '-') return false;
    return QDateTime::fromString(QString::fromStdString(time), Qt::ISODate).isValid();
}

// The reason a record cannot be a line of the trail; "" when it can.
QString checkRecord(const std::vector<std::string>& f) {
    // The checks run in field order and the first failure is the reason given; the count is
    // checked first, so f[1] to f[5] exist below.
    if (f.size() != 9) return shown(kFieldCount).arg(f.size());
    if (f[0] != kCorrectionKind && f[0] != kVerificationKind) return shown(kBadKind);
    if (!validTime(f[1])) return shown(kBadTime);
    if (!f[4].empty()) {
        // At most three digits, so std::stoi below can neither overflow nor throw.
        if (f[4].size() > 3 || f[4].find_first_not_of("0123456789") != std::string::npos)
            return shown(kBadRow);
        const int row = std::stoi(f[4]);
        // The upper bound is the number of entry rows of a Sheet, counted from 1.
        if (row < 1 || row > Sheet::LastEntryRow - Sheet::FirstEntryRow + 1) return shown(kBadRow);
    }
    if (!f[5].empty() && !knownField(f[5])) return shown(kBadField);
    return {};
}

}  // namespace

// The suffix goes after the whole path, so "a/b.hlc" gives "a/b.hlc-corrections.csv".
QString correctionsPathFor(const QString& cardPath) {
    return cardPath + QStringLiteral("-corrections.csv");
}

// One line per change, in the order of changes; no changes gives no lines. The agreement stays
// empty.
std::vector<CorrectionLine> correctionLines(const std::vector<CellChange>& changes,
                                            const std::string& time, const std::string& user,
                                            const std::string& reason) {
    std::vector<CorrectionLine> lines;
    for (const CellChange& c : changes)
        lines.push_back({kCorrectionKind, time, user, reason, c.row, cardFieldWord(c.field),
                         c.oldText, c.newText, {}});
    return lines;
}

// The percent is whatever Agreement::percent() returns, written as a whole number.
std::string agreementWords(const Agreement& a) {
    return std::to_string(a.agreeing) + " of " + std::to_string(a.fields) + " fields agree (" +
           std::to_string(a.percent()) + " %)";
}

// The whole text must match. Up to three digits are captured, so "1 of 1 fields agree (150 %)"
// matches the pattern but is refused below, while "3 of 4 fields agree (75 %)" gives 75. The
// expression is compiled once.
std::optional<int> agreementPercent(const std::string& words) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{1,9} of \d{1,9} fields agree \((\d{1,3}) %\)$)"));
    const QRegularExpressionMatch m = form.match(QString::fromStdString(words));
    if (!m.hasMatch()) return std::nullopt;
    const int percent = m.captured(1).toInt();
    if (percent > 100) return std::nullopt;
    return percent;
}

// A verification has no reason, row 0, and no field or cell texts; only its agreement words are
// set.
CorrectionLine verificationLine(const Agreement& agreement, const std::string& time,
                                const std::string& user) {
    return {kVerificationKind, time, user, {}, 0, {}, {}, {}, agreementWords(agreement)};
}

std::string correctionsHeader() {
    // A new CsvWriter starts with the byte-order mark, so take() returns the mark and then the
    // header line. decodeCorrections cuts kUtf8Bom.size() bytes off the front of this to compare
    // the header.
    CsvWriter csv;
    for (const char* column : kCorrectionsColumns) csv.field(column);
    csv.endLine();
    return csv.take();
}

std::string encodeCorrectionLines(const std::vector<CorrectionLine>& lines) {
    CsvWriter csv;
    csv.takeSoFar();  // the byte-order mark heads the file, not these lines
    // Text a person typed goes through textField, which may put an apostrophe before it. Fixed
    // words, times and numbers go through field.
    for (const CorrectionLine& l : lines) {
        csv.field(l.kind);
        csv.field(l.time);
        csv.textField(l.user);
        csv.textField(l.reason);
        // Row 0 is written as an empty field, and decodeCorrections reads an empty row back as 0.
        csv.field(l.row > 0 ? std::to_string(l.row) : std::string());
        csv.field(l.field);
        csv.textField(l.oldText);
        csv.textField(l.newText);
        csv.field(l.agreement);
        csv.endLine();
    }
    return csv.take();
}

CorrectionsRead decodeCorrections(const QByteArray& bytes) {
    CorrectionsRead result;
    result.exists = true;
    // Every refusal clears the lines read so far and leaves ok false, so a half-read trail is
    // never used.
    const auto bad = [&](const QString& why) {
        result.reason = why;
        result.lines.clear();
        return result;
    };
    std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    // The size is checked here too, because decodeCorrections can be given bytes that did not come
    // from readRegularFile.
    if (bytes.size() > MaxCorrectionsFileBytes) return bad(shown(kTrailTooLarge));
    if (!text.starts_with(kUtf8Bom)) return bad(shown(kNoBom));
    text.remove_prefix(kUtf8Bom.size());
    // The header is compared byte for byte, including its CRLF ending, so a header with other
    // spacing or line endings is refused.
    const std::string header = correctionsHeader().substr(kUtf8Bom.size());
    if (!text.starts_with(header)) return bad(shown(kBadHeader));
    text.remove_prefix(header.size());

    int line = 2;  // the line a record begins on, counting the header as 1
    size_t i = 0;
    while (i < text.size()) {
        const int recordLine = line;
        // recordLine is captured, so a message names the line a record starts on even after a
        // quoted field has run over several lines.
        const auto badLine = [&](const char* why) {
            return bad(shown(kBadLine).arg(recordLine).arg(shown(why)));
        };
        std::vector<std::string> fields;
        for (;;) {
            std::string field;
            // In a quoted field a doubled quote stands for one quote, and a newline is kept in the
            // field and counted as a line.
            if (i < text.size() && text[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= text.size()) return badLine(kBadQuote);
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n') ++line;
                    field.push_back(text[i++]);
                }
            } else {
                // An unquoted field ends at a comma or CR; a quote or a bare LF inside it is
                // refused.
                while (i < text.size() && text[i] != ',' && text[i] != '\r') {
                    if (text[i] == '"' || text[i] == '\n') return badLine(kBadQuote);
                    field.push_back(text[i++]);
                }
            }
            fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // Every record, the last one included, must end in CRLF; a trailing comma at the end
            // of the text fails here too. substr(i) at i == size gives an empty view.
            if (text.substr(i).starts_with("\r\n")) {
                i += 2;
                ++line;
                break;
            }
            return badLine(kBadEnd);
        }
        if (const QString why = checkRecord(fields); !why.isEmpty())
            return bad(shown(kBadLine).arg(recordLine).arg(why));
        CorrectionLine l;
        l.kind = fields[0];
        l.time = fields[1];
        l.user = undefused(fields[2]);
        l.reason = undefused(fields[3]);
        // The row was checked to be at most three digits, so stoi cannot fail.
        l.row = fields[4].empty() ? 0 : std::stoi(fields[4]);
        l.field = fields[5];
        l.oldText = undefused(fields[6]);
        l.newText = undefused(fields[7]);
        l.agreement = fields[8];
        result.lines.push_back(std::move(l));
    }
    // ok is set only after every record has passed. A file with nothing after its header is ok
    // with no lines, and the bytes are kept whole for appending.
    result.ok = true;
    result.bytes = bytes;
    return result;
}

CorrectionsRead readCorrectionsFile(const QString& path) {
    // A link is not followed: the trail is replaced where it stands.
    const FileRead file = readRegularFile(path, MaxCorrectionsFileBytes, false);
    // Only a missing file gives ok with exists false; every other fault is refused with exists
    // true.
    switch (file.fault) {
        case FileReadFault::None:
            break;
        case FileReadFault::Missing: {
            CorrectionsRead none;
            none.ok = true;
            return none;
        }
        case FileReadFault::CannotRead:
            return refused(path, file.reason);
        case FileReadFault::NotRegular:
            return refused(path, shown(kTrailNotRegular));
        case FileReadFault::TooLarge:
            return refused(path, shown(kTrailTooLarge));
    }
    CorrectionsRead read = decodeCorrections(file.bytes);
    // The decoder's reason is wrapped with the path, so the user sees which trail failed.
    if (!read.ok) return refused(path, read.reason);
    return read;
}

WriteResult appendCorrections(const QString& path, const std::vector<CorrectionLine>& lines,
                              WriteFaults faults) {
    // Any refusal stops the save before anything is written.
    const CorrectionsRead read = readCorrectionsFile(path);
    if (!read.ok) return {false, read.reason};
    // An existing trail's bytes are kept exactly as read; a new trail starts with the mark and the
    // header.
    QByteArray bytes = read.exists ? read.bytes : QByteArray::fromStdString(correctionsHeader());
    bytes += QByteArray::fromStdString(encodeCorrectionLines(lines));
    return writeFileSafely(path, bytes, SavedFile::Export, faults);
}

// The last verification sets verified and agreement, and verifications do not move last.
// Correction lines in a row with the same time, user and reason count as one save: three such
// lines and then one with a new time give 2.
CorrectionsSummary summarizeCorrections(const std::vector<CorrectionLine>& lines) {
    CorrectionsSummary s;
    const CorrectionLine* last = nullptr;
    for (const CorrectionLine& l : lines) {
        if (l.kind == kVerificationKind) {
            s.verified = true;
            s.agreement = l.agreement;
            continue;
        }
        // The lines of one save share their time, user and reason.
        if (!last || last->time != l.time || last->user != l.user || last->reason != l.reason)
            ++s.corrections;
        last = &l;
    }
    if (last) {
        // Takes characters 0 to 9 and 11 to 15, so "YYYY-MM-DDThh:mm:ss+hh:mm" gives "YYYY-MM-DD
        // hh:mm". Decoded lines are at least 20 characters long, which keeps both substrings in
        // range.
        s.lastTime = last->time.substr(0, 10) + " " + last->time.substr(11, 5);
        s.lastUser = last->user;
        s.lastReason = last->reason;
    }
    return s;
}

}  // namespace hl::docs
