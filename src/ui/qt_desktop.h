// Links and the desktop calculator, without a shell.
#pragma once

#include <QStringList>

#include "form/services.h"

namespace hl::ui {

class QtDesktop : public hl::form::Desktop {
  public:
    // The calculators tried in turn.
    static QStringList defaultCalculators();
    explicit QtDesktop(QStringList calculators = defaultCalculators())
        : m_calculators(std::move(calculators)) {}

    bool openUrl(const std::string& url) override;
    bool startCalculator() override;

  private:
    QStringList m_calculators;
};

}  // namespace hl::ui
