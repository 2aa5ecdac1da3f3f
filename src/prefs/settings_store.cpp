#include "prefs/settings_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "engine/number_format.h"
#include "prefs/small_file.h"

namespace hl::prefs {

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The value as text; a hand-edited "a,b" comes back from the INI reader as a list.
std::string textOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(u',').toStdString();
    return v.toString().toStdString();
}

// The one of the values the whole text reads as, or -1.
int storedChoice(std::string_view text, std::initializer_list<int> values) {
    if (!hl::readsAsNumber(text)) return -1;
    const double read = hl::leadingNumber(text);
    for (int v : values)
        if (read == v) return v;
    return -1;
}

// Each choice with its stored number and text, in the enum's order.
template <typename E>
struct StoredEnum {
    E value;
    int number;
    std::string_view text;
};

constexpr std::array<StoredEnum<ClockFormat>, 3> kStoredClockFormats{{
    {ClockFormat::Twelve, 12, "12"},
    {ClockFormat::TwentyFour, 24, "24"},
    {ClockFormat::Decimal, 0, "0"},
}};
constexpr std::array<StoredEnum<Rounding>, 3> kStoredRoundings{{
    {Rounding::Minute, 1, "1"},
    {Rounding::RowQuarter, 4, "4"},
    {Rounding::TotalQuarter, 41, "41"},
}};

template <typename E, std::size_t N>
constexpr bool inEnumOrder(const std::array<StoredEnum<E>, N>& table) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(table[i].value) != i) return false;
    return true;
}
static_assert(inEnumOrder(kStoredClockFormats) && inEnumOrder(kStoredRoundings));
static_assert(static_cast<std::size_t>(ClockFormat::Decimal) + 1 == kStoredClockFormats.size());
static_assert(static_cast<std::size_t>(Rounding::TotalQuarter) + 1 == kStoredRoundings.size());

template <typename E, std::size_t N>
std::optional<E> storedEnum(std::string_view text, const std::array<StoredEnum<E>, N>& table) {
    if (!hl::readsAsNumber(text)) return std::nullopt;
    const double read = hl::leadingNumber(text);
    for (const auto& entry : table)
        if (read == entry.number) return entry.value;
    return std::nullopt;
}

}  // namespace

SettingsStore::~SettingsStore() = default;

bool isSettingsSection(std::string_view section) {
    return qs(section).compare(qs(kSection), Qt::CaseInsensitive) == 0;
}

std::string storedText(const SettingsStore& store, Setting s) {
    const SettingKey& key = settingKey(s);
    std::string text = store.get(key.read);
    return text.empty() ? std::string(key.fallback) : text;
}

std::optional<ClockFormat> readClockFormat(std::string_view text) {
    return storedEnum(text, kStoredClockFormats);
}
std::optional<Rounding> readRounding(std::string_view text) {
    return storedEnum(text, kStoredRoundings);
}

std::string_view storedText(ClockFormat format) {
    return kStoredClockFormats[static_cast<std::size_t>(format)].text;
}
std::string_view storedText(Rounding rounding) {
    return kStoredRoundings[static_cast<std::size_t>(rounding)].text;
}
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
// verdict once, here. A file unfit to read is never handed to QSettings: it
// would wait forever on a pipe and parse a huge file for minutes.
void QSettingsStore::open() {
    m_settings.reset();
    if (const std::string problem = unfitToRead(m_path, kMaxSettingsBytes); !problem.empty()) {
        reportUnreadable("settings file", m_path, problem, "the default settings are used");
        m_damaged = true;
        m_refusal = problem;
        return;
    }
    m_settings = std::make_unique<QSettings>(QString::fromStdString(m_path), QSettings::IniFormat);
    (void)m_settings->allKeys();
    m_damaged = m_settings->status() != QSettings::NoError;
    if (m_damaged) m_refusal = "could not be read";
}

bool QSettingsStore::setAside() {
    const QString path = QString::fromStdString(m_path);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    if (info.isDir()) return false;  // a folder is never moved or removed
    // A pipe, a device or a link to one holds no choices to keep.
    if (!info.isFile()) return QFile::remove(path);
    const QString stem = path + QStringLiteral(".refused-") +
                         QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss");
    QString aside = stem;
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + u'-' + QString::number(n);
    // rename, not QFile::rename: no copy is ever made in place of a move.
    const bool moved =
        ::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
    const std::string outcome =
        moved ? "it is kept as " + aside.toStdString() + " and a new one is started"
              : "it could not be set aside, so nothing is written over it";
    reportUnreadable("settings file", m_path, m_refusal, outcome.c_str());
    return moved;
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
    return textOf(v);
}

bool QSettingsStore::readyToWrite() {
    if (m_damaged) {
        // Never build on a damaged file: what it half holds would be kept
        // forever. It is set aside and a clean one started; if either cannot
        // be done, keep reading empty. Not even QSettings may look at a file
        // unfit to read.
        if (!setAside()) return false;
        if (m_settings) {
            m_settings->clear();
            m_settings->sync();
        }
        open();
    }
    return !m_damaged;
}

void QSettingsStore::saveAll(std::span<const SettingText> texts) {
    if (!readyToWrite()) return;
    m_settings->beginGroup(qs(kSection));
    for (const SettingText& t : texts) {
        const QString wanted = qs(t.key);
        // One entry per key, whatever spellings the file held before.
        for (const QString& k : m_settings->childKeys()) {
            if (k.compare(wanted, Qt::CaseInsensitive) == 0) m_settings->remove(k);
        }
        // Always a QString, so the file holds the text itself, never a @Variant form.
        m_settings->setValue(wanted, qs(t.value));
    }
    m_settings->endGroup();
    // The whole batch in one write of the file.
    m_settings->sync();
}

std::vector<std::string> QSettingsStore::readList(std::string_view section,
                                                  std::string_view keyStem) const {
    std::vector<std::string> out;
    if (m_damaged || isSettingsSection(section)) return out;
    m_settings->beginGroup(qs(section));
    const QStringList keys = m_settings->childKeys();
    for (int n = 1;; ++n) {
        const QString wanted = qs(keyStem) + QString::number(n);
        auto it = std::find_if(keys.begin(), keys.end(), [&](const QString& k) {
            return k.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (it == keys.end()) break;
        out.push_back(textOf(m_settings->value(*it)));
    }
    m_settings->endGroup();
    return out;
}

void QSettingsStore::saveList(std::string_view section, std::string_view keyStem,
                              const std::vector<std::string>& values) {
    if (isSettingsSection(section) || !readyToWrite()) return;
    m_settings->beginGroup(qs(section));
    m_settings->remove(QString());  // the whole section: no stale key outlives a shorter list
    for (std::size_t i = 0; i < values.size(); ++i)
        m_settings->setValue(qs(keyStem) + QString::number(i + 1), qs(values[i]));
    m_settings->endGroup();
    m_settings->sync();
}

}  // namespace hl::prefs
