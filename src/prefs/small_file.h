// The program's own small files (settings, password) are only read when they
// are regular files of a sane size: a named pipe or a device put in their
// place would stall the start, a huge file would take minutes and gigabytes.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <string>

namespace hl::prefs {

struct SmallFile {
    bool exists = false;
    QByteArray bytes;     // the whole file when it could be read
    std::string problem;  // why it was not read, "" when it was or is missing
};

// Why the file at path is not fit to read ("it is a named pipe, not a regular
// file"), or "" when it is fit or does not exist. A link counts as its target.
std::string unfitToRead(const std::string& path, qint64 maxBytes);

// Reads the file when it is fit, never waiting on it.
SmallFile readSmallFile(const std::string& path, qint64 maxBytes);

// One line on standard error: "Hourleaf: the <what> <path> <problem>; <consequence>".
void reportUnreadable(const char* what, const std::string& path, const std::string& problem,
                      const char* consequence);

}  // namespace hl::prefs
