#include "prefs/settings_store.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

#include "engine/number_format.h"

namespace hl::prefs {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The one of the values the whole text reads as, or -1.
int storedChoice(std::string_view text, std::initializer_list<int> values) {
    if (!hl::startsWithNumber(text) ||
        text.find_first_not_of(" -.0123456789") != std::string_view::npos)
        return -1;
    const double read = hl::leadingNumber(text);
    for (int v : values)
        if (read == v) return v;
    return -1;
}

}  // namespace

SettingsStore::~SettingsStore() = default;

std::string storedText(const SettingsStore& store, Setting s) {
    const SettingKey& key = settingKey(s);
    std::string text = store.get(key.read);
    return text.empty() ? std::string(key.fallback) : text;
}

int readClockFormat(std::string_view text) { return storedChoice(text, {12, 24, 0}); }
int readRounding(std::string_view text) { return storedChoice(text, {1, 4, 41}); }
int readReportFont(std::string_view text) { return storedChoice(text, {1, 2}); }
int readSoundSwitch(std::string_view text) { return storedChoice(text, {1, 2}); }

std::string configDirectory() {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (home + QLatin1Char('/') + qs(kApplication)).toStdString();
}

QSettingsStore::QSettingsStore()
    : QSettingsStore(configDirectory() + "/" + std::string(kApplication) + ".conf") {}

QSettingsStore::QSettingsStore(std::string filePath) : m_path(std::move(filePath)) { open(); }

// QSettings parses sections lazily, keeps a parse error for the life of the
// object, and reports it only to the first object that parses the file (later
// ones share its cached contents). So parse everything now and take the
// verdict once, here.
void QSettingsStore::open() {
    m_settings = std::make_unique<QSettings>(QString::fromStdString(m_path), QSettings::IniFormat);
    (void)m_settings->allKeys();
    m_damaged = m_settings->status() != QSettings::NoError;
}

QSettingsStore::~QSettingsStore() = default;

std::string QSettingsStore::get(std::string_view key) const {
    if (m_damaged) return {};
    const QString wanted = qs(key);
    m_settings->beginGroup(qs(kSection));
    QVariant v;
    for (const QString& k : m_settings->childKeys()) {
        if (k.compare(wanted, Qt::CaseInsensitive) == 0) {
            v = m_settings->value(k);
            break;
        }
    }
    m_settings->endGroup();
    // A hand-edited "a,b" comes back from the INI reader as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',').toStdString();
    return v.toString().toStdString();
}

void QSettingsStore::save(std::string_view key, std::string_view value) {
    if (m_damaged) {
        // Never build on a damaged file: what it half holds would be kept
        // forever. Start a clean one; if it cannot be written, keep reading empty.
        m_settings->clear();
        m_settings->sync();
        open();
        if (m_damaged) return;
    }
    const QString wanted = qs(key);
    m_settings->beginGroup(qs(kSection));
    // One entry per key, whatever spellings the file held before.
    for (const QString& k : m_settings->childKeys()) {
        if (k.compare(wanted, Qt::CaseInsensitive) == 0) m_settings->remove(k);
    }
    // Always a QString, so the file holds the text itself, never a @Variant form.
    m_settings->setValue(wanted, qs(value));
    m_settings->endGroup();
    m_settings->sync();
}

}  // namespace hl::prefs
