/*
 * Tests the card file format and its trip through the file system. encodeCard and decodeCard
 * convert between a sheet's 104 rows of four cells and one quoted record of bytes. writeCardFile
 * and readCardFile carry those bytes to and from disk. The crew12.hlc fixture pins the exact
 * bytes. The other tests check refusals and their reasons, the Windows-1252 mapping in both
 * directions, saves made to fail at a given step, and paths whose bytes are not UTF-8.
 */
#include "documents/card_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "doc_test_util.h"

namespace {

using hl::docs::CardCells;

// A missing file reads as empty, which is what the new-file cases below compare against.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// 104 rows of four empty cells, the shape decodeCard requires.
CardCells blankCells() { return CardCells(104, {"", "", "", ""}); }

TEST(CardFile, Crew12IsByteForByteTheFixture) {
    const QByteArray fixture = doctest::readData("crew12.hlc");
    // The fixture's length is checked first, so a changed data file is reported before the byte
    // comparison.
    ASSERT_EQ(fixture.size(), 1093);
    const hl::Sheet sheet = doctest::crew12Sheet();

    const auto enc = hl::docs::encodeCard(sheet.dump());
    ASSERT_TRUE(enc.ok) << enc.reason.toStdString();
    EXPECT_EQ(enc.bytes, fixture);
    // The file is one quoted record: cells separated by tabs, rows by CR, and CR LF only after the
    // closing quote.
    EXPECT_TRUE(enc.bytes.startsWith("\"\tDate Tabulated:\tDate Tabulated:\tMarch,05,1999\r"));
    EXPECT_TRUE(enc.bytes.endsWith("\r\t\t\t8.50\"\r\n"));
    // 103 CRs between the 104 rows, plus the one in the final CR LF.
    EXPECT_EQ(enc.bytes.count('\r'), 103 + 1);

    const auto dec = hl::docs::decodeCard(fixture);
    ASSERT_TRUE(dec.ok) << dec.reason.toStdString();
    EXPECT_EQ(dec.cells, sheet.dump());
    hl::Sheet opened;
    opened.clearHeaderValues();
    opened.load(dec.cells);
    // Leading spaces in a cell survive both decoding and loading.
    EXPECT_EQ(opened.cellText(1, 1), "          Employee:");
    EXPECT_EQ(opened.cellText(102, 0), " # 100");
    EXPECT_EQ(opened.cellText(103, 3), "8.50");
}

TEST(CardFile, BrokenFilesAreRefusedWithAReason) {
    const QByteArray good = doctest::readData("crew12.hlc");
    ASSERT_FALSE(good.isEmpty());
    // Each variant damages the good file in one way: an extra tab in row 4, the row before the
    // last one cut out, a cell inflated past 64 KiB, or bytes after the record.
    QByteArray fiveCells = good;
    fiveCells.replace("\t08:00a\t", "\t08:00a\t\t");
    const QByteArray oneRowShort = good.left(good.indexOf("\r # 100")) + "\r\t\t\t8.50\"\r\n";
    QByteArray oversized = good;
    oversized.replace("Crew 12", QByteArray(64 * 1024, 'x'));
    QByteArray stray = good + "more";

    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "does not begin with a double quote"},
        {"garbage", QByteArray("PK\x03\x04 not a card at all"),
         "does not begin with a double quote"},
        {"truncated", good.left(600), "no closing double quote"},
        {"quote lost at the end", good.left(good.size() - 3), "no closing double quote"},
        {"103 rows", oneRowShort, "103 rows instead of 104"},
        {"a row of five cells", fiveCells, "row 4 does not hold 4 cells"},
        {"quote inside a cell", QByteArray(good).replace("Crew 12", "Crew \"12"),
         "after the closing double quote"},
        {"data after the record", stray, "after the closing double quote"},
        {"larger than 64 KiB", oversized, "larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dec = hl::docs::decodeCard(c.bytes);
        EXPECT_FALSE(dec.ok);
        // Every refusal also leaves cells empty, so a caller never receives a half-read card.
        EXPECT_TRUE(dec.cells.empty());
        EXPECT_TRUE(dec.reason.startsWith("The file is not an Hourleaf card: "))
            << dec.reason.toStdString();
        EXPECT_TRUE(dec.reason.contains(QLatin1String(c.reason))) << dec.reason.toStdString();
    }

    // Up to 64 KiB is a card; one byte more is not.
    CardCells cells = doctest::crew12Sheet().dump();
    // The name cell is sized so that the file is exactly 64 KiB. The good file is 1093 bytes
    // including the 7 bytes of Crew 12, so the cell gets 65536 - 1086 = 64450 bytes.
    cells[1][3] = std::string(64 * 1024 - (good.size() - 7), 'y');
    const auto atLimit = hl::docs::encodeCard(cells);
    ASSERT_EQ(atLimit.bytes.size(), 64 * 1024);
    EXPECT_TRUE(hl::docs::decodeCard(atLimit.bytes).ok);
    // One more byte makes the file 65537 bytes, which is refused.
    cells[1][3] += 'y';
    EXPECT_FALSE(hl::docs::decodeCard(hl::docs::encodeCard(cells).bytes).ok);

    // A record without its CR LF is still read.
    EXPECT_TRUE(hl::docs::decodeCard(good.left(good.size() - 2)).ok);
}

TEST(CardFile, CharactersTheFileCannotCarryAreRefusedAndNamed) {
    const struct {
        const char* text;
        const char* badChar;
        const char* named;
    } cases[] = {
        {"\xC5\x81ukasz", "\xC5\x81", "the character \"\xC5\x81\" (U+0141)"},  // Ł
        {"Zo\xC3\xAB \xE6\x97\xA5", "\xE6\x97\xA5", "(U+65E5)"},     // ë is fine, 日 is not
        {"Crew \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "(U+1F600)"},  // emoji
        {"Crew \"12\"", "\"", "a double quote"},
        {"Crew\t12", "\t", "a tab"},
        {"Crew\r12", "\r", "a line break"},
        {"Crew \xC3", "\xEF\xBF\xBD", "(U+FFFD)"},  // cut-off UTF-8
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CardCells cells = doctest::crew12Sheet().dump();
        // Only the name cell changes, so each refusal comes from the character under test. For the
        // cut-off sequence, the character reported is U+FFFD.
        cells[1][3] = c.text;
        const auto enc = hl::docs::encodeCard(cells);
        EXPECT_FALSE(enc.ok);
        EXPECT_TRUE(enc.bytes.isEmpty());
        EXPECT_EQ(enc.badChar, c.badChar);
        EXPECT_TRUE(enc.reason.startsWith("The Hourleaf cannot be saved: "))
            << enc.reason.toStdString();
        EXPECT_TRUE(enc.reason.contains(QString::fromUtf8(c.named))) << enc.reason.toStdString();

        const QString path = dir.filePath("refused.hlc");
        // Saving the same cells fails with exactly the encoder's reason and creates no file.
        const auto wr = hl::docs::writeCardFile(path, cells);
        EXPECT_FALSE(wr.ok);
        EXPECT_EQ(wr.reason, enc.reason);
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(CardFile, EveryWindows1252CharacterRoundTrips) {
    // The 27 characters of 0x80-0x9F, typed independently of the codec's table.
    const std::string high =
        "\xE2\x82\xAC\xE2\x80\x9A\xC6\x92\xE2\x80\x9E\xE2\x80\xA6\xE2\x80\xA0\xE2\x80\xA1"
        "\xCB\x86\xE2\x80\xB0\xC5\xA0\xE2\x80\xB9\xC5\x92\xC5\xBD"
        "\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x94"
        "\xCB\x9C\xE2\x84\xA2\xC5\xA1\xE2\x80\xBA\xC5\x93\xC5\xBE\xC5\xB8";  // €‚ƒ„…†‡ˆ‰ŠŒŽ‘’“”•–—˜™š›œžŸ
    const QByteArray highBytes(
        "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
        "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    CardCells cells = blankCells();
    cells[0][0] = high;
    const auto enc = hl::docs::encodeCard(cells);
    ASSERT_TRUE(enc.ok) << enc.reason.toStdString();
    // mid(1) skips the opening quote, so the 27 characters must encode to these 27 bytes in order.
    EXPECT_EQ(enc.bytes.mid(1, highBytes.size()), highBytes);

    // Every byte but the three separators, read and written back unchanged,
    // the five undefined ones included.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '"' && b != '\t' && b != '\r') all.append(static_cast<char>(b));
    // All 253 bytes form row 0's first cell. Each of the 103 CRs becomes three tabs and a CR,
    // which gives the empty cells of the rows in between, and the last row's three tabs run into
    // the closing quote: 1 + 102 + 1 = 104 rows.
    const QByteArray file =
        '"' + all + QByteArray(103, '\r').replace("\r", "\t\t\t\r") + "\t\t\t\"\r\n";
    const auto dec = hl::docs::decodeCard(file);
    ASSERT_TRUE(dec.ok) << dec.reason.toStdString();
    // The string is built with an explicit length because it holds a NUL.
    EXPECT_EQ(dec.cells[0][0].substr(0, 3), std::string("\0\x01\x02", 3));
    EXPECT_NE(dec.cells[0][0].find("\xC2\xA0\xC2\xA1"),
              std::string::npos);                                    // 0xA0, 0xA1 as U+00A0, U+00A1
    EXPECT_NE(dec.cells[0][0].find("\xC2\x81"), std::string::npos);  // undefined 0x81 as U+0081
    const auto again = hl::docs::encodeCard(dec.cells);
    ASSERT_TRUE(again.ok) << again.reason.toStdString();
    // Encoding the decoded cells gives back the file exactly, so no byte changes in either
    // direction.
    EXPECT_EQ(again.bytes, file);
}

TEST(CardFile, WriteAndReadThroughTheFileSystem) {
    QTemporaryDir dir;
    const QString path = dir.filePath("crew12.hlc");
    const auto wr = hl::docs::writeCardFile(path, doctest::crew12Sheet().dump());
    ASSERT_TRUE(wr.ok) << wr.reason.toStdString();
    // The written file matches the fixture byte for byte.
    EXPECT_EQ(fileBytes(path), doctest::readData("crew12.hlc"));
    const auto rd = hl::docs::readCardFile(path);
    ASSERT_TRUE(rd.ok);
    EXPECT_EQ(rd.cells, doctest::crew12Sheet().dump());

    const QString missing = dir.filePath("no/such/folder/card.hlc");
    const auto noFolder = hl::docs::writeCardFile(missing, doctest::crew12Sheet().dump());
    EXPECT_FALSE(noFolder.ok);
    // The reason names the full path that was asked for.
    EXPECT_TRUE(noFolder.reason.contains(missing)) << noFolder.reason.toStdString();

    const auto unread = hl::docs::readCardFile(missing);
    EXPECT_FALSE(unread.ok);
    EXPECT_TRUE(unread.reason.startsWith("The file " + missing + " could not be read"))
        << unread.reason.toStdString();

    const QString big = dir.filePath("big.hlc");
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A 70001-byte file that starts like a card is still refused for its size.
    f.write('"' + QByteArray(70000, 'x'));
    f.close();
    EXPECT_TRUE(hl::docs::readCardFile(big).reason.contains("larger than 64 KiB"));
}

TEST(CardFile, AFailedSaveLeavesThePreviousFileWhole) {
    CardCells other = blankCells();
    other[1][3] = "Someone else";
    // Passing a step makes writeCardFile fail. The save is tried both over an existing file and
    // into an empty folder, and either way the folder must end as it began.
    for (int step = 1; step <= 4; ++step) {
        for (bool hadFile : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "step " << step << (hadFile ? " over a file" : " new file"));
            QTemporaryDir dir;
            const QString path = dir.filePath("card.hlc");
            if (hadFile) {
                // In the over-a-file case, a normal save first creates the file that must be
                // protected.
                ASSERT_TRUE(hl::docs::writeCardFile(path, doctest::crew12Sheet().dump()).ok);
            }
            const QByteArray before = fileBytes(path);

            const auto wr = hl::docs::writeCardFile(path, other, {step});
            EXPECT_FALSE(wr.ok);
            EXPECT_TRUE(wr.reason.startsWith("The Hourleaf could not be saved: "))
                << wr.reason.toStdString();
            // A new file must not appear, and an old one must not vanish.
            EXPECT_EQ(QFile::exists(path), hadFile);
            EXPECT_EQ(fileBytes(path), before);
            // No half-written temporary file is left beside it.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                      hadFile ? 1 : 0);
        }
    }
    // Without a fault the same call replaces the file.
    QTemporaryDir dir;
    const QString path = dir.filePath("card.hlc");
    ASSERT_TRUE(hl::docs::writeCardFile(path, doctest::crew12Sheet().dump()).ok);
    // Without a step the same save replaces the file, and reading it back gives the new cells.
    ASSERT_TRUE(hl::docs::writeCardFile(path, other).ok);
    EXPECT_EQ(hl::docs::readCardFile(path).cells, other);
}

}  // namespace

// File names are bytes: every byte string comes back whole, valid UTF-8
// reads as itself, and what is not UTF-8 is shown as U+FFFD.
TEST(CardFile, PathsKeepTheBytesTheSystemGave) {
    struct Case {
        QByteArray bytes;
        bool validUtf8;
    };
    const Case cases[] = {
        {"crew/a_regular.hlc", true},
        {"n\xc3\xb3mina/\xc5\x81ukasz \xf0\x9f\x98\x80.hlc", true},  // 2- and 4-byte forms
        {"card\xff.hlc", false},
        {"\xfe\xff", false},
        {"over\xc0\xaflong", false},        // an overlong '/'
        {"half\xed\xa0\x80pair", false},    // an encoded surrogate
        {"cut\xe2\x82", false},             // a sequence cut short
        {"big\xf4\x90\x80\x80", false},     // beyond U+10FFFF
        {"\xed\xb3\xbf", false},            // the very surrogate a kept 0xFF becomes
    };
    for (const Case& c : cases) {
        const QString path = hl::docs::pathFromNative(c.bytes);
        EXPECT_EQ(hl::docs::nativePath(path), c.bytes) << c.bytes.toHex().toStdString();
        if (c.validUtf8) {
            EXPECT_EQ(path, QString::fromUtf8(c.bytes));
            EXPECT_EQ(hl::docs::shownPath(path), path);
        } else {
            EXPECT_TRUE(hl::docs::shownPath(path).contains(QChar::ReplacementCharacter));
            // The shown form is always valid UTF-8, whatever bytes the path held.
            EXPECT_TRUE(hl::docs::shownPath(path).toUtf8().isValidUtf8());
        }
    }
}

// Writes a card with plain fopen under a folder and a file name whose bytes are not UTF-8, then
// reads it through pathFromNative, the way a name from the system arrives.
TEST(CardFile, ACardWhoseNameIsNotUtf8IsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + "/\xfe folder";
    // mkdir and fopen take the raw bytes, so the names on disk are exactly these bytes and not
    // Qt's encoding of a string.
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray native = folder + "/card\xff.hlc";
    const auto enc = hl::docs::encodeCard(doctest::crew12Sheet().dump());
    ASSERT_TRUE(enc.ok);
    {
        FILE* stream = std::fopen(native.constData(), "wb");
        ASSERT_NE(stream, nullptr);
        ASSERT_EQ(std::fwrite(enc.bytes.constData(), 1, enc.bytes.size(), stream),
                  static_cast<size_t>(enc.bytes.size()));
        std::fclose(stream);
    }
    const auto read = hl::docs::readCardFile(hl::docs::pathFromNative(native));
    ASSERT_TRUE(read.ok) << read.reason.toStdString();
    EXPECT_EQ(read.cells, doctest::crew12Sheet().dump());
}
