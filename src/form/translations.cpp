#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace hl::form {

Translations::Translations(const QLocale& locale, const QString& folder) {
    // English first: the texts are written in it, no catalogue is looked for.
    const QStringList languages = locale.uiLanguages();
    if (!languages.isEmpty() &&
        (languages.first() == u"en" || languages.first().startsWith(u"en-")))
        return;
    m_programInstalled =
        m_program.load(locale, QStringLiteral("hourleaf"), QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(&m_program);
    if (!m_programInstalled) return;
    // Qt's own texts in the language the program speaks, not in another one
    // the locale lists further down.
    m_qtInstalled =
        m_qt.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&m_qt);
}

QString Translations::language() const {
    if (!m_programInstalled) return {};
    return QLocale(m_program.language()).name().section(QLatin1Char('_'), 0, 0);
}

Translations::~Translations() {
    if (m_qtInstalled) QCoreApplication::removeTranslator(&m_qt);
    if (m_programInstalled) QCoreApplication::removeTranslator(&m_program);
}

}  // namespace hl::form
