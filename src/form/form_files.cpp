// Saving the card to an .hlc file, opening one for viewing, and the list of
// cards saved in this run.
#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>

#include "documents/card_csv.h"
#include "documents/card_file.h"
#include "documents/corrections_file.h"
#include "main_form.h"
#include "suggested_files.h"
#include "summary_texts.h"
#include "texts.h"

namespace hl::form {

namespace {
// What the file name (the path's last part) holds that no card's name may:
// an empty text when nothing.
std::string forbiddenInFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"') return texts::kDoubleQuote;
        if (c == '\t') return texts::kTab;
        if (c == '\r' || c == '\n') return texts::kLineBreak;
        if (c < 0x20 || c == 0x7F) return texts::kControlCharacter;
    }
    return {};
}
}  // namespace

SuggestedFile MainForm::suggestCardFile(prefs::FileKind kind, const char* suffix,
                                        const std::string& extra) const {
    std::string words = sheet.cellText(1, 3) + " " + docs::csvTabulationDate(sheet);
    if (!extra.empty()) words += " " + extra;
    return {prefs::lastFolder(m_svc.settings, kind), suggestedFileName(words, suffix)};
}

// The card on screen as the summary windows see it.
class MainForm::SummaryCard final : public CardOnScreen {
  public:
    explicit SummaryCard(MainForm& form) : m_form(form) {}
    const hl::Sheet& sheet() const override { return m_form.sheet; }
    std::string totalText() const override { return m_form.total.hoursBox.text; }
    Rounding rounding() const override { return m_form.rounding(); }
    bool editorOpen() const override { return m_form.editorOpen(); }
    std::string employeeName() const override { return m_form.employee.name.text; }
    std::optional<docs::CorrectionsSummary> corrections() const override {
        return m_form.m_openedCorrections;
    }
    SuggestedFile suggestCardFile(prefs::FileKind kind, const char* suffix,
                                  const std::string& extra) const override {
        return m_form.suggestCardFile(kind, suffix, extra);
    }
    bool openListedCard(const std::string& path) override {
        m_form.openFromList(path, false);
        // The card is on screen when the opened file shown is this one.
        const QString opened = QFileInfo(docs::pathFromNative(QByteArray::fromStdString(path)))
                                   .absoluteFilePath();
        return m_form.viewingSavedCard() &&
               QString::fromStdString(m_form.saved.filePath.text).endsWith(opened);
    }

  private:
    MainForm& m_form;
};

void MainForm::makeSummaryWindows() {
    m_summaryCard = std::make_unique<SummaryCard>(*this);
    m_summaries = std::make_unique<SummaryWindows>(
        *m_summaryCard,
        SummaryServices{m_svc.dialogs, m_svc.sounds, m_svc.settings, m_svc.printer, m_svc.clock},
        m_saveFaults);
}

MainForm::~MainForm() = default;

void MainForm::rememberSavedFolder(prefs::FileKind kind, const std::string& path) {
    prefs::rememberFolderOf(m_svc.settings, kind, path);
}

void MainForm::saveCardClicked() { saveCard(); }

bool MainForm::saveCard() {
    if (m_correction) return saveCorrection();
    // The rows keyed to verify a card are no card to save.
    if (m_verify) {
        warn(texts::kVerifyFirst, texts::kVerifyTitle);
        return false;
    }
    if (!sheet.hasAnyEntry()) {
        warningCue();
        m_svc.dialogs.message(texts::kNoEntriesToSave, Icon::None);
        return true;  // nothing to lose
    }
    std::optional<std::string> newName;
    if (sheet.cellText(Sheet::EmployeeRow, Sheet::HeaderValueCol).empty()) {
        warningCue();
        newName = m_svc.dialogs.inputBox(joinLines(texts::kNeedName), kAppTitle, false,
                                         texts::kNameForbidden);
        if (!newName || newName->empty()) return false;
    }

    // Refuse what the file cannot carry before the user picks a file, and
    // before a name that could never be saved sticks to the card.
    docs::CardCells cells = sheet.dump();
    if (newName) cells[Sheet::EmployeeRow][Sheet::HeaderValueCol] = *newName;
    cells[Sheet::SpareRow][Sheet::ElapsedCol] = total.hoursBox.text;
    if (const auto encoded = docs::encodeCard(cells); !encoded.ok) {
        warn(encoded.reason.toStdString());
        return false;
    }
    if (newName) {
        sheet.setCellText(Sheet::EmployeeRow, Sheet::HeaderValueCol, *newName);
        employee.name.text = *newName;
    }

    const int row = sheet.cursorRow;
    const int col = sheet.cursorCol;
    const auto path = m_svc.dialogs.saveFile(suggestCardFile(prefs::FileKind::Card, "hlc"));
    if (!path || path->empty()) {
        punch.inBox.enabled = true;
        punch.outBox.enabled = false;
        return false;
    }
    if (const std::string what = forbiddenInFileName(*path); !what.empty()) {
        warn(texts::kFileNameRefused + what + texts::kFileNameRefusedEnd);
        return false;
    }
    sheet.setCellText(Sheet::SpareRow, Sheet::ElapsedCol, total.hoursBox.text);
    const auto written =
        docs::writeCardFile(QString::fromStdString(*path), sheet.dump(), m_saveFaults);
    sheet.cursorRow = row;
    sheet.cursorCol = col;
    if (!written.ok) {
        // The card was not saved: callers must not clear it.
        warn(written.reason.toStdString());
        return false;
    }
    const std::string full =
        QFileInfo(QString::fromStdString(*path)).absoluteFilePath().toStdString();
    saved.list.items.push_back(employee.name.text);
    // The path tells apart entries of one name saved to different folders.
    saved.list.tips.push_back(full);
    m_savedListPaths.push_back(full);
    m_savedCard = sheet.dump();
    rememberRecentCard(*path);
    rememberSavedFolder(prefs::FileKind::Card, full);
    return true;
}

void MainForm::openCardClicked() {
    // Opening replaces the card on screen: offer to keep a working one first.
    if (!readyToReplaceCard()) return;
    sheet.enabled = true;
    const auto path = m_svc.dialogs.openFile();
    if (!path || path->empty()) {
        if (sheet.hasAnyEntry()) {
            punch.inBox.enabled = true;
            punch.outBox.enabled = false;
            setFocus(&punch.inBox);
        } else {
            punch.setBoxesEnabled(false);
            setFocus(&startPanel.startButton);
        }
        return;
    }
    openPath(*path);
}

void MainForm::openPath(const std::string& path) {
    // The path's own bytes: a name that is not valid UTF-8 still opens.
    const QString full = QFileInfo(docs::pathFromNative(QByteArray::fromStdString(path))).absoluteFilePath();
    // The whole file is checked before the card on screen is touched.
    const docs::DecodeResult read = docs::readCardFile(full);
    if (!read.ok) {
        warn(std::string(texts::kOpenRefused) + lineBreak + lineBreak + read.reason.toStdString());
        return;
    }
    showOpenedCard(full.toStdString(), read.cells);
    rememberRecentCard(full.toStdString());
}

void MainForm::showOpenedCard(const std::string& path, const docs::CardCells& cells) {
    // The start panel of a card not begun yet closes: the opened card is what
    // is on screen now, and the panel's OK would write over its header.
    if (startPanel.frame.visible) {
        startPanel.frame.visible = false;
        startPanel.employeeBox.text.clear();
        startPanel.dateBox.text.clear();
        setFocus(&startPanel.startButton);
    }
    employee.frame.visible = false;
    m_correction.reset();
    if (m_verify) {
        m_verify.reset();
        punch.frame.text = texts::kTimePunched;
    }
    showSavedCardView(true);
    m_openedPath = path;
    readOpenedCorrections();
    saved.filePath.text = texts::kFilePath + path;
    sheet.load(cells);
    sheet.cursorRow = 1;
    sheet.cursorCol = Sheet::InCol;
    // The total as it was saved, under the rounding of that time.
    total.hoursBox.text = sheet.cellText(Sheet::SpareRow, Sheet::ElapsedCol);
    total.savedRoundingNote.text = texts::kRoundOpenFile;
    const std::string& name = sheet.cellText(Sheet::EmployeeRow, Sheet::HeaderValueCol);
    employee.name.text = name.empty() ? texts::kNoNameEntered : name;
    // The frame too: a file opened before any card leaves it off from start-up.
    for (Control* c : {&total.hoursLabel, &total.hoursBox, &punch.frame, &total.frame})
        c->enabled = true;
    punch.setBoxesEnabled(false);
    setOutPunchAwaited(false);
    // The card that had an inserted row pending is gone, and so are its steps.
    editor.insertedRowOpen = false;
    clearHistory();
}

void MainForm::readOpenedCorrections() {
    m_openedCorrections.reset();
    const auto trail = docs::readCorrectionsFile(
        docs::correctionsPathFor(docs::pathFromNative(QByteArray::fromStdString(m_openedPath))));
    if (trail.ok && trail.exists) m_openedCorrections = docs::summarizeCorrections(trail.lines);
}

void MainForm::showSavedCardView(bool on) {
    saved.viewing = on;
    for (Control* c : {&saved.notice, &saved.filePath, &total.savedRoundingNote}) c->visible = on;
    updateCommandState();  // Correct This Card follows the view
}

}  // namespace hl::form
