// The catalogues that put the shown texts into the user's language.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace hl::form {

// Installs, while it lives, the program's catalogue for the first of the
// locale's languages it has in the folder (hourleaf_<language>.qm), and Qt's
// own catalogue for the same language (the standard buttons and dialogs)
// when Qt has one. With English as the first language, or no catalogue for
// those languages, nothing is installed and every text stays as written.
class Translations {
  public:
    Translations(const QLocale& locale, const QString& folder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether a catalogue of the program's was found and installed.
    bool installed() const { return m_programInstalled; }

    // The language of the installed catalogue as a code ("es"), "" with none.
    QString language() const;

  private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};

}  // namespace hl::form
