// The password that locks the rounding choice: kept only as an Argon2id hash
// (libsodium), in a file of its own readable by its owner alone.
#pragma once

#include <string>
#include <string_view>

namespace hl::prefs {

class PasswordStore {
  public:
    virtual ~PasswordStore();
    // The stored hash, or "" when no password is set.
    virtual std::string hash() const = 0;
    // Stores a hash, or "" to remove the password. False when it could not be
    // stored; the previous content is then left as it was.
    virtual bool write(std::string_view hashOrEmpty) = 0;

    // Where the password is kept, for the user who must reset it by hand.
    virtual std::string location() const = 0;

    bool exists() const { return !hash().empty(); }
};

// $XDG_CONFIG_HOME/Hourleaf/password, mode 0600. A missing or empty file
// means no password; so does one that is not a regular file or is larger than
// any hash, which is never read (standard error says why, once).
class FilePasswordStore : public PasswordStore {
  public:
    FilePasswordStore();
    explicit FilePasswordStore(std::string filePath);

    std::string hash() const override;
    bool write(std::string_view hashOrEmpty) override;
    std::string location() const override;

    const std::string& filePath() const { return m_path; }

  private:
    std::string m_path;
    mutable bool m_reported = false;  // the file's problem was told
};

// Argon2id hash string of the password (crypto_pwhash_str, interactive
// limits). "" only when hashing failed (out of memory): never store that as
// "no password".
std::string hashPassword(std::string_view password);

// Whether the hashing library could be opened (it is, on first use): without
// it no password can be set or checked.
bool passwordCheckingAvailable();

// True when the text is a hash string the library can check a password
// against; false for anything else a password file may hold. Without the
// library, true for any text of a hash's length: it cannot be told damaged.
bool isPasswordHash(std::string_view hash);

// True when typed is the password the hash was made from (exact, case and all).
// An empty or malformed hash verifies nothing.
bool verifyPassword(std::string_view hash, std::string_view typed);

}  // namespace hl::prefs
