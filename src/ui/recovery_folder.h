// Where the cards kept at an end from outside wait for the next start: .hlc
// files in hourleaf/recovered under the user's data folder, one per kept
// card, named by the time they were kept so that they sort oldest first.
#pragma once

#include <QString>

#include "form/services.h"

namespace hl::ui {

class RecoveryFolder : public hl::form::CardRecovery {
  public:
    // hourleaf/recovered in the user's data folder (XDG_DATA_HOME).
    RecoveryFolder();
    explicit RecoveryFolder(QString folder);

    const QString& folder() const { return m_folder; }

    std::string keep(const hl::docs::CardCells& cells) override;
    std::vector<std::string> kept() override;
    std::optional<hl::docs::CardCells> read(const std::string& name) override;
    void discard(const std::string& name) override;

  private:
    // The file of a kept card's name; empty for a name that is not one.
    QString pathOf(const std::string& name) const;
    QString m_folder;
};

}  // namespace hl::ui
