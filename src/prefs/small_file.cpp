/*
 * Reads the program's small files only after checking that the path is a regular file no larger
 * than a given size. The same check is run again on the opened descriptor, so that a file swapped
 * in after the first look is also refused. unfitToRead gives just the reason; readSmallFile also
 * returns the bytes. reportUnreadable turns a reason into one line on standard error.
 */
#include "prefs/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDebug>
#include <QFile>
#include <cerrno>

namespace hl::prefs {

namespace {

std::string tooLarge(qint64 maxBytes) {
    return "is larger than " + std::to_string(maxBytes) + " bytes";
}

// Kinds of file are checked before size, so the size limit applies only to regular files; "" means
// fit.
std::string problemWith(const struct stat& st, qint64 maxBytes) {
    if (S_ISFIFO(st.st_mode)) return "is a named pipe, not a regular file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device, not a regular file";
    if (S_ISSOCK(st.st_mode)) return "is a socket, not a regular file";
    if (S_ISDIR(st.st_mode)) return "is a folder, not a regular file";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    if (st.st_size > maxBytes) return tooLarge(maxBytes);
    return {};
}

}  // namespace

std::string unfitToRead(const std::string& path, qint64 maxBytes) {
    struct stat st {};
    // Any failure of stat, a missing file among them, counts as fit, so the caller's own open
    // decides; stat follows links to their target.
    if (::stat(path.c_str(), &st) != 0) return {};
    return problemWith(st, maxBytes);
}

SmallFile readSmallFile(const std::string& path, qint64 maxBytes) {
    SmallFile out;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return out;
    // exists is true as soon as stat succeeds, even when the file is then refused or cannot be
    // read.
    out.exists = true;
    out.problem = problemWith(st, maxBytes);
    if (!out.problem.empty()) return out;
    // Non-blocking, should a pipe have taken the file's place meanwhile; what
    // was opened is checked again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        out.problem = "cannot be opened (" + qt_error_string(errno).toStdString() + ")";
        return out;
    }
    QFile file;
    // Once QFile has taken the descriptor it closes it on destruction; only this failed hand-over
    // needs the explicit close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        out.problem = "cannot be opened (" + file.errorString().toStdString() + ")";
        return out;
    }
    // Re-examines what was actually opened, since the path may have been replaced between stat and
    // open.
    if (::fstat(fd, &st) != 0) {
        out.problem = "cannot be read (" + qt_error_string(errno).toStdString() + ")";
        return out;
    }
    out.problem = problemWith(st, maxBytes);
    if (!out.problem.empty()) return out;
    // Asking for one byte more than allowed shows growth: with maxBytes 65536, a 65537-byte result
    // means the file grew after fstat.
    out.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        out.problem = "cannot be read (" + file.errorString().toStdString() + ")";
        out.bytes.clear();
    } else if (out.bytes.size() > maxBytes) {  // grew since
        out.problem = tooLarge(maxBytes);
        out.bytes.clear();
    }
    return out;
}

void reportUnreadable(const char* what, const std::string& path, const std::string& problem,
                      const char* consequence) {
    qWarning().noquote() << QStringLiteral("Hourleaf: the %1 %2 %3; %4")
                                .arg(QString::fromUtf8(what), QString::fromStdString(path),
                                     QString::fromStdString(problem),
                                     QString::fromUtf8(consequence));
}

}  // namespace hl::prefs
