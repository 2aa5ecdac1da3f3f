// The corrections trail of a card: NAME.hlc-corrections.csv beside NAME.hlc,
// one line per cell a correction changed and one per verification, in the
// CSV of every export (csv_writer). Earlier lines are never rewritten: a save
// keeps the file's bytes and adds to them, and a trail that cannot be read
// is left as it is and the save refused.
//
// Header:  Kind,Time,User,Reason,Row,Field,Old,New,Agreement
// Kind     "Correction" or "Verification"
// Time     ISO 8601 local time with its offset, 2026-12-14T10:32:05+01:00
// User     the login name
// Reason   the reason given; "verification" for a value taken from a keying
// Row      the entry number (1 to 100); empty for the total and a verification
// Field    In, Out, Elapsed or Total; empty for a verification
// Old/New  the cells without their padding blanks
// Agreement  a verification's "N of M fields agree (P %)"; empty otherwise
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "card_file.h"
#include "engine/card_correction.h"

namespace hl::docs {

inline constexpr const char* kCorrectionsColumns[] = {
    "Kind", "Time", "User", "Reason", "Row", "Field", "Old", "New", "Agreement"};
inline constexpr const char* kCorrectionKind = "Correction";
inline constexpr const char* kVerificationKind = "Verification";
inline constexpr const char* kVerificationReason = "verification";
// Far beyond any card's trail; a larger file is refused unread.
inline constexpr qint64 MaxCorrectionsFileBytes = 1024 * 1024;

struct CorrectionLine {
    std::string kind = kCorrectionKind;
    std::string time;
    std::string user;
    std::string reason;
    int row = 0;  // 0: none (the total, a verification)
    std::string field;
    std::string oldText;
    std::string newText;
    std::string agreement;
};

// NAME.hlc -> NAME.hlc-corrections.csv
QString correctionsPathFor(const QString& cardPath);

// The lines of one correction: one per changed cell, all with the same time,
// user and reason.
std::vector<CorrectionLine> correctionLines(const std::vector<CellChange>& changes,
                                            const std::string& time, const std::string& user,
                                            const std::string& reason);
CorrectionLine verificationLine(const Agreement& agreement, const std::string& time,
                                const std::string& user);
// "7 of 8 fields agree (87 %)", the data form of an agreement.
std::string agreementWords(const Agreement& agreement);
// The percent back out of those words; none when they are not in that form
// (a trail written by hand).
std::optional<int> agreementPercent(const std::string& words);

// The CSV bytes of lines, without the byte-order mark and header.
std::string encodeCorrectionLines(const std::vector<CorrectionLine>& lines);
// The byte-order mark and the header line: a new trail's first bytes.
std::string correctionsHeader();

struct CorrectionsRead {
    bool ok = false;
    bool exists = false;  // false: there is no trail yet (ok)
    QByteArray bytes;     // the file as read, to be kept as it is
    std::vector<CorrectionLine> lines;
    QString reason;  // for the user when refused, names the bad line
};

// The whole file checked: the byte-order mark, the header, and every line of
// nine fields with a known kind, a time with its offset, a row from 1 to 100
// or none, a known field. A field a spreadsheet would take for a formula was
// written with an apostrophe before it, which is taken away again.
CorrectionsRead decodeCorrections(const QByteArray& bytes);

// A missing file is an empty trail; else only a regular file of at most
// MaxCorrectionsFileBytes is read.
CorrectionsRead readCorrectionsFile(const QString& path);

// Reads the trail, refusing to touch one that cannot be read, and writes it
// again through the safe save with the new lines after the old bytes.
WriteResult appendCorrections(const QString& path, const std::vector<CorrectionLine>& lines,
                              WriteFaults faults = {});

// What a card's trail says: how many corrections (saves) it holds and the
// last one, and the last verification's agreement.
struct CorrectionsSummary {
    int corrections = 0;
    std::string lastTime;  // "2026-12-14 10:32"
    std::string lastUser;
    std::string lastReason;
    bool verified = false;
    std::string agreement;  // the last verification's words
};
CorrectionsSummary summarizeCorrections(const std::vector<CorrectionLine>& lines);

}  // namespace hl::docs
