// The .hlc time card file: one double-quoted record holding all 104 x 4 cells
// of the sheet in Windows-1252, and its safe writer and checked reader.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <string>
#include <vector>

namespace hl::docs {

using CardCells = std::vector<std::array<std::string, 4>>;

inline constexpr int CardRows = 104;
inline constexpr int CardCols = 4;
// No card written by the program comes near this; anything larger is refused
// unread.
inline constexpr qint64 MaxCardFileBytes = 64 * 1024;

struct EncodeResult {
    bool ok = false;
    QByteArray bytes;     // the whole file; empty when refused
    std::string badChar;  // UTF-8 of the first character the file cannot carry
    QString reason;       // for the user, names the character
};

// Refuses a character outside Windows-1252, and the double quote, tab and
// carriage return, which would end a cell, row or record early; also text that
// is not valid UTF-8 and a cell table that is not 104 x 4.
EncodeResult encodeCard(const CardCells& cells);

struct DecodeResult {
    bool ok = false;
    CardCells cells;  // 104 rows of 4 cells when ok, empty otherwise
    QString reason;   // for the user when refused
};

// Checks the whole file before anything is used: it begins with a double quote,
// has the closing quote, holds exactly 104 CR-separated rows of exactly 4
// tab-separated cells and is at most 64 KiB. What follows the closing quote
// (the CR LF) is not used. The cells are decoded into `reuse` (the cells of
// an earlier card), whose strings keep their room: no allocation per cell.
DecodeResult decodeCard(const QByteArray& bytes, CardCells reuse = {});

struct WriteResult {
    bool ok = false;
    QString reason;  // for the user when the save failed
};

// Test seam: make step k of the save fail (1 open, 2 write, 3 sync, 4 rename).
struct WriteFaults {
    int failAtStep = 0;
};

// Encodes first, so a refused character writes nothing; then writes through
// QSaveFile so the previous file stays whole on any failure. Every write, the
// sync and the rename are checked: a full disk or a file-size limit is a
// failed save, never an empty file.
WriteResult writeCardFile(const QString& path, const CardCells& cells, WriteFaults faults = {});

// What a failed save names in its message: the card, an export, or nothing
// (a PDF, whose caller says what could not be written).
enum class SavedFile { Card, Export, Pdf };

// Why a save must leave the file at path as it is ("" when it may replace
// it or there is none): a named pipe, a device, a socket or a folder is never
// turned into a regular file, and a symbolic link is refused naming its
// target, so no save writes elsewhere than the file the user was asked about.
QString replaceRefusal(const QString& path);

// The same safe save for bytes made elsewhere (an export): QSaveFile,
// unbuffered, every write, the sync and the rename checked, the previous file
// whole on any failure; what replaceRefusal refuses is left alone.
WriteResult writeFileSafely(const QString& path, const QByteArray& bytes, SavedFile what,
                            WriteFaults faults = {});

// `path` as pathFromNative gives it: its original bytes are what is opened.
// `bytesRead`, when given, receives the bytes read (for a hash of the file).
// `reuse`: as decodeCard's.
DecodeResult readCardFile(const QString& path, QByteArray* bytesRead = nullptr,
                          CardCells reuse = {});

// Every file the program reads that a user may have placed: only a regular
// file of at most `maxBytes` is read (a named pipe would hold the open until
// some writer came, a device never ends). The path is checked, opened without
// blocking and checked again, should it have been swapped meanwhile; one byte
// more than allowed is asked for, so a file growing meanwhile is caught. A
// link counts as its target unless `followLinks` is false (then it is not a
// regular file).
enum class FileReadFault { None, Missing, NotRegular, TooLarge, CannotRead };
struct FileRead {
    FileReadFault fault = FileReadFault::None;
    QByteArray bytes;
    QString reason;         // Missing, CannotRead: the system's words
    unsigned int mode = 0;  // NotRegular: the st_mode of what is there
};
FileRead readRegularFile(const QString& path, qint64 maxBytes, bool followLinks = true);

// File names are bytes, and not every name is valid UTF-8. A path read from
// the system becomes a QString in which each byte that is not part of valid
// UTF-8 is kept as the lone surrogate U+DC80 + byte; nativePath gives the
// original bytes back, so such a file can still be opened. shownPath puts
// U+FFFD in place of the kept bytes, for text that is shown or exported.
QString pathFromNative(const QByteArray& bytes);
QByteArray nativePath(const QString& path);
QString shownPath(const QString& path);

// The Windows-1252 mapping used by the codec. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 code points
// of the same value, so every byte reads back and writes again unchanged.
char32_t cp1252ToUnicode(unsigned char byte);
// -1 when the code point has no byte.
int unicodeToCp1252(char32_t cp);

}  // namespace hl::docs
