#include "prefs/password_store.h"

#include <dlfcn.h>
#include <sodium.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <optional>
#include <utility>

#include "prefs/settings_store.h"
#include "prefs/small_file.h"

namespace hl::prefs {

namespace {

// A hash string is far shorter; never read more than this from a stray file.
constexpr qint64 kMaxStoredBytes = 4096;

// An empty view may carry a null pointer; the library wants a real one.
const char* bytes(std::string_view s) { return s.empty() ? "" : s.data(); }

// libsodium is opened when a password is first set or checked, not at every
// start: most starts never need it. Its file name comes from the build; only
// its headers are compiled against.
#ifndef HOURLEAF_SODIUM_LIBRARY
#error "HOURLEAF_SODIUM_LIBRARY (the library's file name) is set by the build"
#endif

struct Sodium {
    decltype(&::crypto_pwhash_str) hash = nullptr;
    decltype(&::crypto_pwhash_str_verify) verify = nullptr;
    decltype(&::crypto_pwhash_str_needs_rehash) needsRehash = nullptr;
};

template <class F>
bool resolve(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(::dlsym(library, name));
    return f != nullptr;
}

// Null when the library cannot be opened or initialised: standard error says
// why, once.
const Sodium* sodium() {
    static const std::optional<Sodium> loaded = []() -> std::optional<Sodium> {
        void* library = ::dlopen(HOURLEAF_SODIUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        Sodium s;
        decltype(&::sodium_init) init = nullptr;
        if (library != nullptr && resolve(library, "sodium_init", init) &&
            resolve(library, "crypto_pwhash_str", s.hash) &&
            resolve(library, "crypto_pwhash_str_verify", s.verify) &&
            resolve(library, "crypto_pwhash_str_needs_rehash", s.needsRehash) && init() >= 0)
            return s;
        const char* why = library == nullptr ? ::dlerror() : "a function is missing or it failed to start";
        std::fprintf(stderr, "hourleaf: passwords cannot be set or checked: %s: %s\n",
                     HOURLEAF_SODIUM_LIBRARY, why != nullptr ? why : "unknown error");
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace

PasswordStore::~PasswordStore() = default;

FilePasswordStore::FilePasswordStore() : m_path(configDirectory() + "/password") {}

FilePasswordStore::FilePasswordStore(std::string filePath) : m_path(std::move(filePath)) {}

std::string FilePasswordStore::hash() const {
    const SmallFile file = readSmallFile(m_path, kMaxStoredBytes);
    if (!file.problem.empty()) {
        // Said once: the store is asked at every check.
        if (!std::exchange(m_reported, true))
            reportUnreadable("password file", m_path, file.problem, "no password is in force");
        return {};
    }
    return file.bytes.trimmed().toStdString();
}

bool FilePasswordStore::write(std::string_view hashOrEmpty) {
    const QString path = QString::fromStdString(m_path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return false;
    // A new file beside the old one, owner-only from its creation, renamed
    // over the old name: a link found there is replaced itself, never
    // written through, and a failed write leaves the old file as it was.
    QTemporaryFile f(folder + QStringLiteral("/.password-XXXXXX"));
    if (!f.open()) return false;
    const auto size = static_cast<qint64>(hashOrEmpty.size());
    if (size > 0 && f.write(hashOrEmpty.data(), size) != size) return false;
    if (!f.flush() || ::fsync(f.handle()) != 0) return false;
    if (::rename(QFile::encodeName(f.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0)
        return false;
    f.setAutoRemove(false);
    return true;
}

std::string FilePasswordStore::location() const { return m_path; }

bool passwordCheckingAvailable() { return sodium() != nullptr; }

bool isPasswordHash(std::string_view hash) {
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    const Sodium* lib = sodium();
    // Without the library nothing can be told about the hash: it is not
    // called damaged for that (the caller asks passwordCheckingAvailable).
    if (lib == nullptr) return true;
    const std::string h(hash);  // the library wants it zero-terminated
    return lib->needsRehash(h.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

std::string hashPassword(std::string_view password) {
    const Sodium* lib = sodium();
    if (lib == nullptr) return {};
    char out[crypto_pwhash_STRBYTES];
    if (lib->hash(out, bytes(password), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                  crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return {};
    }
    return std::string(out);
}

bool verifyPassword(std::string_view hash, std::string_view typed) {
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    const Sodium* lib = sodium();
    if (lib == nullptr) return false;
    const std::string h(hash);  // the library wants it zero-terminated
    return lib->verify(h.c_str(), bytes(typed), typed.size()) == 0;
}

}  // namespace hl::prefs
