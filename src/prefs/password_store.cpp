#include "prefs/password_store.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "prefs/settings_store.h"

namespace hl::prefs {

namespace {

// A hash string is far shorter; never read more than this from a stray file.
constexpr qint64 kMaxStoredBytes = 4096;

// An empty view may carry a null pointer; the library wants a real one.
const char* bytes(std::string_view s) { return s.empty() ? "" : s.data(); }

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

PasswordStore::~PasswordStore() = default;

FilePasswordStore::FilePasswordStore() : m_path(configDirectory() + "/password") {}

FilePasswordStore::FilePasswordStore(std::string filePath) : m_path(std::move(filePath)) {}

std::string FilePasswordStore::hash() const {
    QFile f(QString::fromStdString(m_path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = f.read(kMaxStoredBytes).trimmed();
    return content.toStdString();
}

bool FilePasswordStore::write(std::string_view hashOrEmpty) {
    const QString path = QString::fromStdString(m_path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Owner only, before a single byte is written.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        f.cancelWriting();
        return false;
    }
    const auto size = static_cast<qint64>(hashOrEmpty.size());
    if (size > 0 && f.write(hashOrEmpty.data(), size) != size) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::string hashPassword(std::string_view password) {
    if (!sodiumReady()) return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes(password), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return {};
    }
    return std::string(out);
}

bool verifyPassword(std::string_view hash, std::string_view typed) {
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES || !sodiumReady()) return false;
    const std::string h(hash);  // the library wants it zero-terminated
    return crypto_pwhash_str_verify(h.c_str(), bytes(typed), typed.size()) == 0;
}

}  // namespace hl::prefs
