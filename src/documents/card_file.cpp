/*
 * Reads and writes the time card file and does the checked file I/O the documents share.
 * encodeCard turns the 104 x 4 UTF-8 cells into one quoted record of Windows-1252 bytes and stops
 * at the first character it cannot carry. decodeCard checks the whole record's shape before
 * decoding any cell back to UTF-8 through the same byte table. writeFileSafely writes bytes
 * through an unbuffered QSaveFile, checks each write, the sync and the rename, and will not
 * replace a path that exists but is not a regular file. readRegularFile reads only regular files
 * within a size limit, and pathFromNative and nativePath carry file names that are not valid UTF-8
 * through QString and back.
 */
#include "card_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

namespace hl::docs {

namespace {

// What the user is told, side by side, in the user's language.
const char* const kNotACard = QT_TRANSLATE_NOOP("Hourleaf", "The file is not an Hourleaf card: %1");
// These five reasons fill kNotACard's %1; each is translated on its own before it is placed there.
const char* const kNoOpeningQuote =
    QT_TRANSLATE_NOOP("Hourleaf", "it does not begin with a double quote.");
const char* const kNoClosingQuote =
    QT_TRANSLATE_NOOP("Hourleaf", "it has no closing double quote.");
const char* const kTrailingData =
    QT_TRANSLATE_NOOP("Hourleaf", "it holds data after the closing double quote.");
const char* const kRowCount = QT_TRANSLATE_NOOP("Hourleaf", "it holds %1 rows instead of 104.");
const char* const kCellCount = QT_TRANSLATE_NOOP("Hourleaf", "row %1 does not hold 4 cells.");
const char* const kTooLarge =
    QT_TRANSLATE_NOOP("Hourleaf", "The file is not an Hourleaf card: it is larger than 64 KiB.");
const char* const kCannotStore = QT_TRANSLATE_NOOP(
    "Hourleaf", "The Hourleaf cannot be saved: %1 cannot be stored in an Hourleaf file.");
const char* const kBadSheet = QT_TRANSLATE_NOOP(
    "Hourleaf", "The Hourleaf cannot be saved: the sheet does not hold 104 rows of 4 cells.");
const char* const kCardCannotCreate = QT_TRANSLATE_NOOP(
    "Hourleaf", "The Hourleaf could not be saved: the file %1 could not be created (%2).");
const char* const kCardCannotWrite =
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf could not be saved: writing %1 failed (%2).");
const char* const kCardCannotSync = QT_TRANSLATE_NOOP(
    "Hourleaf",
    "The Hourleaf could not be saved: the file %1 could not be written to the disk (%2).");
const char* const kCardCannotCommit = QT_TRANSLATE_NOOP(
    "Hourleaf", "The Hourleaf could not be saved: the file %1 could not be completed (%2).");
const char* const kExportCannotCreate = QT_TRANSLATE_NOOP(
    "Hourleaf", "The export could not be saved: the file %1 could not be created (%2).");
const char* const kExportCannotWrite =
    QT_TRANSLATE_NOOP("Hourleaf", "The export could not be saved: writing %1 failed (%2).");
const char* const kExportCannotSync = QT_TRANSLATE_NOOP(
    "Hourleaf",
    "The export could not be saved: the file %1 could not be written to the disk (%2).");
const char* const kExportCannotCommit = QT_TRANSLATE_NOOP(
    "Hourleaf", "The export could not be saved: the file %1 could not be completed (%2).");
// The PDF texts have no opening clause, because fail() and refused() give a PDF's caller only the
// cause.
const char* const kPdfCannotCreate =
    QT_TRANSLATE_NOOP("Hourleaf", "the file %1 could not be created (%2).");
const char* const kPdfCannotWrite = QT_TRANSLATE_NOOP("Hourleaf", "writing %1 failed (%2).");
const char* const kPdfCannotSync =
    QT_TRANSLATE_NOOP("Hourleaf", "the file %1 could not be written to the disk (%2).");
const char* const kPdfCannotCommit =
    QT_TRANSLATE_NOOP("Hourleaf", "the file %1 could not be completed (%2).");
const char* const kCardNotReplaced =
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf could not be saved: %1");
const char* const kExportNotReplaced =
    QT_TRANSLATE_NOOP("Hourleaf", "The export could not be saved: %1");
const char* const kLeftAsItIs = QT_TRANSLATE_NOOP("Hourleaf", "%1 was left as it is: %2");
const char* const kIsLink = QT_TRANSLATE_NOOP(
    "Hourleaf",
    "%1 was left as it is: it is a symbolic link to %2. Choose that file itself to replace it.");
const char* const kCannotRead =
    QT_TRANSLATE_NOOP("Hourleaf", "The file %1 could not be read (%2).");
const char* const kSimulated = QT_TRANSLATE_NOOP("Hourleaf", "simulated fault");
const char* const kIsPipe =
    QT_TRANSLATE_NOOP("Hourleaf", "it is a named pipe, not a regular file.");
const char* const kIsDevice = QT_TRANSLATE_NOOP("Hourleaf", "it is a device, not a regular file.");
const char* const kIsSocket = QT_TRANSLATE_NOOP("Hourleaf", "it is a socket, not a regular file.");
const char* const kIsFolder = QT_TRANSLATE_NOOP("Hourleaf", "it is a folder, not a regular file.");
const char* const kIsOther = QT_TRANSLATE_NOOP("Hourleaf", "it is not a regular file.");

// Looks the text up in the Hourleaf context at call time; the QT_TRANSLATE_NOOP strings above are
// only marked for translation where they are defined.
QString shown(const char* text) { return QCoreApplication::translate("Hourleaf", text); }

// 0x80 to 0x9F; the undefined bytes keep their C1 code point.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one code point as 1 to 4 UTF-8 bytes, chosen by its range. For example, U+20AC is below
// 0x10000 and gives E2 82 AC. The only caller passes code points from cp1252ToUnicode.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Strict UTF-8: the code point at text[i] and its length, nullopt when the
// bytes there are not a well-formed sequence.
std::optional<char32_t> nextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte's high bits give the count of continuation bytes and its payload bits. min is
    // the smallest value that needs this length, so an overlong form such as C0 80 for NUL is
    // refused below.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return std::nullopt;
    }
    // Refuses a sequence cut off by the end of the cell, before any byte past the end is read.
    if (i + static_cast<size_t>(extra) >= text.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Besides the overlong test, values above U+10FFFF and the UTF-16 surrogate range are not
    // characters.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // i moves past the sequence only when it is accepted; on failure it is left where it was.
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

QString describe(char32_t cp, const std::string& utf8) {
    switch (cp) {
        case U'"':
            return shown(QT_TRANSLATE_NOOP("Hourleaf", "a double quote (\")"));
        case U'\t':
            return shown(QT_TRANSLATE_NOOP("Hourleaf", "a tab"));
        case U'\r':
            return shown(QT_TRANSLATE_NOOP("Hourleaf", "a line break"));
        default:
            break;
    }
    // Other characters are shown as themselves with a hex code padded to four digits; for example,
    // 0x3A9 gives "03A9".
    const QString code =
        QString::number(static_cast<uint>(cp), 16).toUpper().rightJustified(4, u'0');
    return shown(QT_TRANSLATE_NOOP("Hourleaf", "the character \"%1\" (U+%2)"))
        .arg(QString::fromStdString(utf8), code);
}

EncodeResult refuse(char32_t cp, std::string utf8) {
    EncodeResult r;
    r.reason = shown(kCannotStore).arg(describe(cp, utf8));
    r.badChar = std::move(utf8);
    return r;
}

QString notACard(const QString& why) { return shown(kNotACard).arg(why); }

// Names what lies at a path from its st_mode; character and block devices both count as a device.
QString notRegular(mode_t mode) {
    if (S_ISFIFO(mode)) return shown(kIsPipe);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return shown(kIsDevice);
    if (S_ISSOCK(mode)) return shown(kIsSocket);
    if (S_ISDIR(mode)) return shown(kIsFolder);
    return shown(kIsOther);
}

DecodeResult refuseFile(QString reason) {
    DecodeResult r;
    r.reason = std::move(reason);
    return r;
}

// Into `out`, whose room is kept: a crew's cards are decoded into the same cells.
void decodeCell(const char* begin, const char* end, std::string& out) {
    // Most cells are plain ASCII, the same bytes in both encodings.
    const char* p = begin;
    while (p != end && static_cast<unsigned char>(*p) < 0x80) ++p;
    // assign keeps out's capacity, so a reused cell allocates only when the new text is longer.
    out.assign(begin, p);
    // From the first byte at or above 0x80 on, every byte goes through the table. ASCII after that
    // point maps to itself, and 0x80 becomes E2 82 AC.
    for (; p != end; ++p) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(*p)));
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    // Only 0x80 to 0x9F differ from Latin-1; every other byte is its own code point, so 0xE9 gives
    // U+00E9.
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t cp) {
    // ASCII and A0 to FF are the same in both encodings. For the rest the 32-entry table is
    // searched, so U+2122 gives 0x80 + 25 = 0x99, and a code point found nowhere gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp) return 0x80 + k;
    return -1;
}

EncodeResult encodeCard(const CardCells& cells) {
    // A wrong row count is refused before anything is built; the four columns are fixed by
    // std::array.
    if (cells.size() != static_cast<size_t>(CardRows)) {
        EncodeResult r;
        r.reason = shown(kBadSheet);
        return r;
    }
    QByteArray out;
    out.reserve(2048);
    // The record opens with a quote, separates columns by tab and rows by CR, and closes with
    // quote CR LF, which is exactly what decodeCard splits.
    out.append('"');
    for (int row = 0; row < CardRows; ++row) {
        if (row > 0) out.append('\r');
        for (int col = 0; col < CardCols; ++col) {
            if (col > 0) out.append('\t');
            const std::string& text = cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
            for (size_t i = 0; i < text.size();) {
                const size_t start = i;
                const auto cp = nextCodePoint(text, i);
                // Text that is not valid UTF-8 is reported as the replacement character, since the
                // bad bytes have no code point to name.
                if (!cp) return refuse(0xFFFD, "\xEF\xBF\xBD");
                const int byte = unicodeToCp1252(*cp);
                // The quote, tab and CR exist in Windows-1252 but would end the record, cell or
                // row early, so they are refused too. The message carries the character's own
                // UTF-8 bytes.
                if (byte < 0 || *cp == U'"' || *cp == U'\t' || *cp == U'\r')
                    return refuse(*cp, text.substr(start, i - start));
                out.append(static_cast<char>(byte));
            }
        }
    }
    out.append("\"\r\n");
    EncodeResult r;
    r.ok = true;
    r.bytes = std::move(out);
    return r;
}

DecodeResult decodeCard(const QByteArray& bytes, CardCells reuse) {
    // The size is checked first, so nothing beyond the limit is searched.
    if (bytes.size() > MaxCardFileBytes) return refuseFile(shown(kTooLarge));
    if (bytes.isEmpty() || bytes.front() != '"')
        return refuseFile(notACard(shown(kNoOpeningQuote)));
    // The first quote after the opening one closes the record; cells can hold no quote, because
    // encodeCard refuses it.
    const qsizetype close = bytes.indexOf('"', 1);
    if (close < 0) return refuseFile(notACard(shown(kNoClosingQuote)));
    const QByteArray tail = bytes.mid(close + 1);
    // After the closing quote, only nothing or a single line ending of one of the three kinds is
    // accepted.
    if (!tail.isEmpty() && tail != "\r\n" && tail != "\n" && tail != "\r")
        return refuseFile(notACard(shown(kTrailingData)));

    // The rows as spans of the bytes between the quotes: no copies, as a
    // crew summary reads thousands of cards.
    const std::string_view sheet(bytes.constData() + 1, static_cast<size_t>(close - 1));
    std::vector<std::string_view> rows;
    rows.reserve(static_cast<size_t>(CardRows));
    for (size_t from = 0;;) {
        const size_t cr = sheet.find('\r', from);
        // Splitting on every CR gives one more piece than there are CRs, so 104 rows need 103 CRs.
        // An empty record gives one empty row and fails the count.
        rows.push_back(sheet.substr(from, cr == std::string_view::npos ? cr : cr - from));
        if (cr == std::string_view::npos) break;
        from = cr + 1;
    }
    if (rows.size() != static_cast<size_t>(CardRows))
        return refuseFile(notACard(shown(kRowCount).arg(rows.size())));
    // Each row must hold exactly 3 tabs, so no cell can gain or lose a column; the reported row
    // number counts from 1.
    for (size_t r = 0; r < rows.size(); ++r)
        if (std::count(rows[r].begin(), rows[r].end(), '\t') != CardCols - 1)
            return refuseFile(notACard(shown(kCellCount).arg(r + 1)));

    DecodeResult result;
    // Resizing to 104 drops extra rows and adds missing ones, and each remaining string keeps its
    // capacity for decodeCell.
    result.cells = std::move(reuse);
    result.cells.resize(static_cast<size_t>(CardRows));
    for (int r = 0; r < CardRows; ++r) {
        const std::string_view row = rows[static_cast<size_t>(r)];
        const char* p = row.data();
        const char* end = p + row.size();
        for (int c = 0; c < CardCols; ++c) {
            const char* stop = p;
            while (stop != end && *stop != '\t') ++stop;
            decodeCell(p, stop, result.cells[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            // Steps past the tab; the last cell ends at the row's end, which the tab count has
            // already made the fourth cell's end.
            p = stop == end ? end : stop + 1;
        }
    }
    result.ok = true;
    return result;
}

WriteResult writeCardFile(const QString& path, const CardCells& cells, WriteFaults faults) {
    const EncodeResult encoded = encodeCard(cells);
    if (!encoded.ok) {
        WriteResult result;
        result.reason = encoded.reason;
        return result;
    }
    return writeFileSafely(path, encoded.bytes, SavedFile::Card, faults);
}

QString replaceRefusal(const QString& path) {
    // lstat: the link itself, not what it points to.
    struct stat st {};
    // Any lstat failure, such as a path that does not exist yet, gives "" so the save goes on and
    // reports its own error if it cannot create the file.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    if (S_ISREG(st.st_mode)) return {};
    // The message names the link's target, and the link itself is left in place.
    if (S_ISLNK(st.st_mode)) return shown(kIsLink).arg(path, QFile::symLinkTarget(path));
    return shown(kLeftAsItIs).arg(path, notRegular(st.st_mode));
}

WriteResult writeFileSafely(const QString& path, const QByteArray& bytes, SavedFile what,
                            WriteFaults faults) {
    WriteResult result;
    // Chooses the message set for the kind of file; a PDF gets the texts without the opening
    // clause.
    const auto pick = [what](const char* card, const char* exported, const char* pdf) {
        return what == SavedFile::Card ? card : what == SavedFile::Export ? exported : pdf;
    };
    const char* const kCannotCreate =
        pick(kCardCannotCreate, kExportCannotCreate, kPdfCannotCreate);
    const char* const kCannotWrite = pick(kCardCannotWrite, kExportCannotWrite, kPdfCannotWrite);
    const char* const kCannotSync = pick(kCardCannotSync, kExportCannotSync, kPdfCannotSync);
    const char* const kCannotCommit =
        pick(kCardCannotCommit, kExportCannotCommit, kPdfCannotCommit);
    const auto fail = [&](const char* text, const QString& why) {
        result.reason = shown(text).arg(path, why);
        return result;
    };
    const auto refused = [&](const QString& why) {
        // A PDF refusal is passed on bare, since its caller frames the message; pick gets nullptr
        // there because that branch never reads it.
        result.reason = what == SavedFile::Pdf
                            ? why
                            : shown(pick(kCardNotReplaced, kExportNotReplaced, nullptr)).arg(why);
        return result;
    };
    // QSaveFile would rename a regular file over a named pipe, and writes the
    // target of a link: neither is what the user chose to replace. Asked
    // again just before the rename, for a file swapped in meanwhile.
    if (QString why = replaceRefusal(path); !why.isEmpty()) return refused(why);
    // Unbuffered: QSaveFile::commit() ignores a failed flush of its own buffer
    // and would rename an empty file over the old card (a full disk). So every
    // write reaches the system here, where its result is checked.
    QSaveFile file(path);
    // Step 1 fails before the open, so no temporary file exists yet.
    if (faults.failAtStep == 1) return fail(kCannotCreate, shown(kSimulated));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(kCannotCreate, file.errorString());
    if (faults.failAtStep == 2) {
        // A write that breaks off half way; the unfinished file is discarded.
        file.write(bytes.left(bytes.size() / 2));
        return fail(kCannotWrite, shown(kSimulated));
    }
    // A short write is followed by another, so the system names the cause
    // (a full disk, a file-size limit) with the error of the one that fails.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        // A write that returns 0 or -1 ends the save. A positive short count only advances done,
        // and the loop asks for the rest.
        if (n <= 0) return fail(kCannotWrite, file.errorString());
        done += n;
    }
    if (!file.flush()) return fail(kCannotWrite, file.errorString());
    // commit() ignores a failed sync too; sync here, before the rename.
    if (faults.failAtStep == 3) return fail(kCannotSync, shown(kSimulated));
    // file.handle() is the temporary file's descriptor, so the data reaches the disk before commit
    // renames it over the old name.
    if (::fsync(file.handle()) != 0) return fail(kCannotSync, qt_error_string(errno));
    // Left uncommitted, the written copy is discarded.
    if (QString why = replaceRefusal(path); !why.isEmpty()) return refused(why);
    // Cancelling makes the following commit fail, which takes the real commit-error path.
    if (faults.failAtStep == 4) file.cancelWriting();
    if (!file.commit()) return fail(kCannotCommit, file.errorString());
    result.ok = true;
    return result;
}

namespace {

// A byte b that is not part of valid UTF-8 is stored as U+DC00 + b. Such bytes are always 0x80 or
// above, so only DC80 to DCFF occur.
constexpr char16_t kKeptByteBase = 0xDC00;

bool isKeptByte(char16_t unit) { return unit >= 0xDC80 && unit <= 0xDCFF; }

// Length of the valid UTF-8 sequence at `at`, 0 when there is none.
int utf8SequenceLength(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    int length = 0;
    // Narrowing the second byte's range rejects overlong forms, encoded surrogates and values past
    // U+10FFFF in one test; ED A0 80 fails because A0 is above 9F.
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name gives 0, so its lead byte is kept on its own and
    // the following bytes are examined next.
    if (at + length > bytes.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (int k = 2; k < length; ++k)
        if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) return 0;
    return length;
}

}  // namespace

QString pathFromNative(const QByteArray& bytes) {
    // Most names are plain ASCII (a crew folder's thousands): converted whole.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = utf8SequenceLength(bytes, at);
        if (length == 0) {
            path += QChar(char16_t(kKeptByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + at, length);
        at += length;
    }
    return path;
}

QByteArray nativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    // Text between kept bytes is converted in runs; a kept byte is never preceded by a high
    // surrogate, so no run ends inside a surrogate pair.
    qsizetype plainFrom = 0;  // start of the run not yet converted
    const auto flush = [&](qsizetype to) {
        bytes += path.mid(plainFrom, to - plainFrom).toUtf8();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (!isKeptByte(unit)) continue;
        // A low surrogate after a high one is half of a pair, not a kept byte.
        if (i > 0 && QChar::isHighSurrogate(path[i - 1].unicode())) continue;
        flush(i);
        // unit - 0xDC00 lies in 0x80 to 0xFF, which is the original byte.
        bytes += static_cast<char>(unit - kKeptByteBase);
        plainFrom = i + 1;
    }
    flush(path.size());
    return bytes;
}

QString shownPath(const QString& path) {
    QString shown = path;
    // Uses the same test as nativePath, so each kept byte becomes one U+FFFD and a real surrogate
    // pair is left alone.
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isKeptByte(shown[i].unicode()) &&
            !(i > 0 && QChar::isHighSurrogate(shown[i - 1].unicode())))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

FileRead readRegularFile(const QString& path, qint64 maxBytes, bool followLinks) {
    FileRead read;
    const auto fault = [&](FileReadFault f, const QString& reason = {}, unsigned int mode = 0) {
        read.fault = f;
        read.reason = reason;
        read.mode = mode;
        read.bytes.clear();
        return read;
    };
    const QByteArray native = nativePath(path);
    struct stat st {};
    // With lstat, when links are not followed, a link itself fails the regular-file test below.
    const int statted = followLinks ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st);
    if (statted != 0)
        return fault(errno == ENOENT ? FileReadFault::Missing : FileReadFault::CannotRead,
                     qt_error_string(errno));
    if (!S_ISREG(st.st_mode)) return fault(FileReadFault::NotRegular, {}, st.st_mode);
    if (st.st_size > maxBytes) return fault(FileReadFault::TooLarge);
    // O_NONBLOCK keeps the open from waiting on a pipe swapped in after the stat; O_NOFOLLOW makes
    // a swapped-in link fail to open.
    const int fd = ::open(native.constData(),
                          O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) return fault(FileReadFault::CannotRead, qt_error_string(errno));
    QFile file;
    // AutoCloseHandle hands fd to file, which then closes it on every later return.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fault(FileReadFault::CannotRead, file.errorString());
    }
    // fstat checks what was actually opened, since the path may now name a different file from the
    // one the first stat saw.
    if (::fstat(fd, &st) != 0) return fault(FileReadFault::CannotRead, qt_error_string(errno));
    if (!S_ISREG(st.st_mode)) return fault(FileReadFault::NotRegular, {}, st.st_mode);
    if (st.st_size > maxBytes) return fault(FileReadFault::TooLarge);
    // Asking for maxBytes + 1 lets a file that grew past the limit since fstat show as too large
    // instead of being cut short.
    read.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) return fault(FileReadFault::CannotRead, file.errorString());
    if (read.bytes.size() > maxBytes) return fault(FileReadFault::TooLarge);
    return read;
}

DecodeResult readCardFile(const QString& path, QByteArray* bytesRead, CardCells reuse) {
    const FileRead read = readRegularFile(path, MaxCardFileBytes);
    // Missing and CannotRead share the system's words; NotRegular uses the mode to say what is
    // there.
    switch (read.fault) {
        case FileReadFault::None:
            break;
        case FileReadFault::Missing:
        case FileReadFault::CannotRead:
            return refuseFile(shown(kCannotRead).arg(path, read.reason));
        case FileReadFault::NotRegular:
            return refuseFile(notACard(notRegular(read.mode)));
        case FileReadFault::TooLarge:
            return refuseFile(shown(kTooLarge));
    }
    // The bytes are handed out before decoding, so a caller gets them even when decodeCard refuses
    // the file.
    if (bytesRead) *bytesRead = read.bytes;
    return decodeCard(read.bytes, std::move(reuse));
}

}  // namespace hl::docs
