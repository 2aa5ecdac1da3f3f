#include "ui/recovery_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace hl::ui {

namespace {
const QString kSuffix = QStringLiteral(".hlc");
// Beside a kept card, the correction it was part of. Not a .hlc name, so
// kept() never lists it as a card; cards kept before it existed have none.
const QString kCorrectionSuffix = QStringLiteral("-correction");

QString defaultFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a data folder there is nowhere to keep a card.
    if (data.isEmpty()) return {};
    return data + QStringLiteral("/hourleaf/recovered");
}
}  // namespace

RecoveryFolder::RecoveryFolder() : RecoveryFolder(defaultFolder()) {}

RecoveryFolder::RecoveryFolder(QString folder) : m_folder(std::move(folder)) {}

RecoveryFolder::~RecoveryFolder() {
    for (const auto& [name, fd] : m_claims) ::close(fd);
}

QString RecoveryFolder::pathOf(const std::string& name) const {
    const QString file = QString::fromStdString(name);
    if (m_folder.isEmpty() || !file.endsWith(kSuffix) || file.startsWith(u'.') ||
        file.contains(u'/'))
        return {};
    return m_folder + u'/' + file;
}

std::string RecoveryFolder::keep(const hl::form::KeptCard& card) {
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) return {};
    // The cards name employees and their hours: the owner's only.
    QFile::setPermissions(m_folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // UTC, so that the names sort in the order the cards were kept; the
    // process number keeps two programs ended at once apart.
    const QString stem = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss-zzz") +
                         u'-' + QString::number(QCoreApplication::applicationPid());
    // A correction left by a keep that failed halfway must not pass for the new card's.
    const auto taken = [this](const QString& n) {
        const QString path = m_folder + u'/' + n;
        return QFileInfo::exists(path) || QFileInfo::exists(path + kCorrectionSuffix);
    };
    // Two cards kept in the same millisecond still sort in order.
    QString name;
    for (int n = 0; name.isEmpty() || taken(name); ++n)
        name = stem + QStringLiteral("-%1").arg(n, 2, 10, QLatin1Char('0')) + kSuffix;
    const QString path = m_folder + u'/' + name;
    // The correction first: a card that came back without it would be saved
    // as a new card, without a trail.
    if (card.correction) {
        const QByteArray note = hl::docs::encodeKeptCorrection(*card.correction);
        if (note.isEmpty() ||
            !hl::docs::writeFileSafely(path + kCorrectionSuffix, note, hl::docs::SavedFile::Export)
                 .ok)
            return {};
    }
    const auto written = hl::docs::writeCardFile(path, card.cells);
    if (!written.ok) {
        QFile::remove(path + kCorrectionSuffix);
        return {};
    }
    return name.toStdString();
}

std::vector<std::string> RecoveryFolder::kept() {
    std::vector<std::string> names;
    if (m_folder.isEmpty()) return names;
    const QStringList files =
        QDir(m_folder).entryList({QStringLiteral("*.hlc")}, QDir::Files, QDir::Name);
    for (const QString& f : files) names.push_back(f.toStdString());
    return names;
}

std::optional<hl::form::KeptCard> RecoveryFolder::read(const std::string& name) {
    const QString path = pathOf(name);
    if (path.isEmpty()) return std::nullopt;
    hl::docs::DecodeResult card = hl::docs::readCardFile(path);
    if (!card.ok) return std::nullopt;
    hl::form::KeptCard kept{std::move(card.cells), std::nullopt};
    const QString notePath = path + kCorrectionSuffix;
    const auto note = hl::docs::readRegularFile(notePath, hl::docs::MaxKeptCorrectionBytes, false);
    if (note.fault == hl::docs::FileReadFault::Missing) return kept;
    // A correction that cannot be read leaves its card where it is, as a
    // card that cannot be read: offered without it, the card would lose its trail.
    QString refusal = note.reason;
    if (note.fault == hl::docs::FileReadFault::None) {
        auto decoded = hl::docs::decodeKeptCorrection(note.bytes);
        if (decoded.correction) {
            kept.correction = std::move(decoded.correction);
            return kept;
        }
        refusal = decoded.reason;
    } else if (refusal.isEmpty()) {
        refusal = QStringLiteral("not a regular file of a sane size");
    }
    qWarning().noquote() << "hourleaf: the kept card" << QString::fromStdString(name)
                         << "is left in" << m_folder
                         << "- its correction cannot be read:" << refusal;
    return std::nullopt;
}

bool RecoveryFolder::claim(const std::string& name) {
    if (m_claims.contains(name)) return true;
    const QString path = pathOf(name);
    if (path.isEmpty()) return false;
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The program that held it may have discarded it before letting go: the
    // lock must be on the file that still bears the name.
    struct stat held {}, named {};
    if (::fstat(fd, &held) != 0 || ::lstat(file.constData(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino || !S_ISREG(held.st_mode)) {
        ::close(fd);
        return false;
    }
    m_claims.emplace(name, fd);
    return true;
}

void RecoveryFolder::release(const std::string& name) {
    const auto it = m_claims.find(name);
    if (it == m_claims.end()) return;
    ::close(it->second);
    m_claims.erase(it);
}

void RecoveryFolder::discard(const std::string& name) {
    const QString path = pathOf(name);
    // Removed while still locked, so no other program claims it in between.
    // The card before its correction: never a card left without it.
    if (!path.isEmpty()) {
        QFile::remove(path);
        QFile::remove(path + kCorrectionSuffix);
    }
    release(name);
}

}  // namespace hl::ui
