// Where the cards kept at an end from outside wait for the next start: .hlc
// files in hourleaf/recovered under the user's data folder, one per kept
// card, named by the time they were kept so that they sort oldest first.
// A card is claimed by a lock on its file (flock), held by an open
// descriptor: the kernel lets it go when the program ends in any way, so a
// card claimed by a program that died is offered again at the next start,
// and a process number used again can never hold it.
#pragma once

#include <QString>
#include <map>

#include "form/services.h"

namespace hl::ui {

class RecoveryFolder : public hl::form::CardRecovery {
  public:
    // hourleaf/recovered in the user's data folder (XDG_DATA_HOME).
    RecoveryFolder();
    explicit RecoveryFolder(QString folder);
    ~RecoveryFolder() override;
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;

    const QString& folder() const { return m_folder; }

    // A card's correction waits beside it, as NAME.hlc-correction.
    std::string keep(const hl::form::KeptCard& card) override;
    std::vector<std::string> kept() override;
    bool claim(const std::string& name) override;
    void release(const std::string& name) override;
    std::optional<hl::form::KeptCard> read(const std::string& name) override;
    void discard(const std::string& name) override;

  private:
    // The file of a kept card's name; empty for a name that is not one.
    QString pathOf(const std::string& name) const;
    QString m_folder;
    std::map<std::string, int> m_claims;  // name -> the descriptor holding the lock
};

}  // namespace hl::ui
