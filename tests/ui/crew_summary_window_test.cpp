#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "documents/crew_by_employee.h"
#include "documents/payroll_csv.h"
#include "form/crew_employee_view.h"
#include "form/crew_summary_view.h"
#include "prefs/program_folders.h"
#include "ui/crew_summary_window.h"
#include "ui/window_fixture.h"

namespace {

using hl::form::kCrewCorrections;
using hl::form::kCrewEmployeeId;
using hl::form::kCrewFile;
using hl::form::kCrewTerms;
using hl::form::kCrewGross;
using hl::form::kCrewNote;
using hl::form::kCrewPaid;

const QString kCrewFolder = QStringLiteral(HOURLEAF_TEST_DATA_DIR "/crew");

class CrewSummaryWindowTest : public hl::test::WindowFixture {
  protected:
    QWidget* openCrew() {
        action("summarizeCardsItem")->trigger();
        QWidget* w = find("crewSummaryWindow");
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // Chooses through the button and waits for the reader off the window's thread.
    void readChosen(const char* button) {
        fx.form.summaries().crewWindow.summary.reset();
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
        QDeadlineTimer deadline(10'000);
        while (!fx.form.summaries().crewWindow.summary && !deadline.hasExpired()) QTest::qWait(10);
        ASSERT_TRUE(fx.form.summaries().crewWindow.summary.has_value());
    }
    QTableView* lines() { return find<QTableView>("crewLines"); }
    int rowCount() { return lines()->model()->rowCount(); }
    QString text(int r, int c) { return lines()->model()->index(r, c).data().toString(); }
    QStringList column(int c) {
        QStringList out;
        for (int r = 0; r < rowCount(); ++r) out << text(r, c);
        return out;
    }
};

// The folder's cards (its subfolder and other files left out) with the broken
// one's reason; sorted by paid hours, the refused line last and the total
// kept below; the exported CSV is the command line's, line for line, in the
// order shown.
TEST_F(CrewSummaryWindowTest, FolderListsSortsAndExportsItsCards) {
    open();
    openCrew();
    fx.dialogs.folderAnswers.push_back(kCrewFolder.toStdString());
    readChosen("crewChooseFolder");
    EXPECT_EQ(column(kCrewFile),
              (QStringList{"G_UPPER.HLC", "a_regular.hlc", "b_overtime.hlc",
                           "c, \"quoted\" name.hlc", "d_no_total.hlc", "e_broken.hlc",
                           "Crew total"}));
    EXPECT_EQ(text(5, kCrewNote),
              "The file is not an Hourleaf card: it does not begin with a double quote.");
    EXPECT_EQ(text(5, kCrewPaid), "");
    EXPECT_EQ(text(6, kCrewPaid), "82.99");
    EXPECT_EQ(text(6, kCrewNote), "5 with figures, 0 without figures, 1 refused");
    // No rate yet: no gross pay.
    EXPECT_EQ(text(6, kCrewGross), "");

    lines()->horizontalHeader()->setSortIndicator(kCrewPaid, Qt::DescendingOrder);
    EXPECT_EQ(column(kCrewFile),
              (QStringList{"b_overtime.hlc", "c, \"quoted\" name.hlc", "a_regular.hlc",
                           "G_UPPER.HLC", "d_no_total.hlc", "e_broken.hlc", "Crew total"}));
    lines()->horizontalHeader()->setSortIndicator(kCrewPaid, Qt::AscendingOrder);
    EXPECT_EQ(column(kCrewFile).first(), "e_broken.hlc");
    EXPECT_EQ(column(kCrewFile).last(), "Crew total");

    // A refused pay field says why and holds the exports back.
    auto* rate = find<QLineEdit>("crewRate");
    QTest::keyClicks(rate, "ten");
    EXPECT_EQ(find<QLabel>("crewRateReason")->text(), "Not a number");
    EXPECT_FALSE(find<QPushButton>("crewExportCsv")->isEnabled());
    rate->selectAll();
    QTest::keyClicks(rate, "10");
    EXPECT_EQ(find<QLabel>("crewRateReason")->text(), "");
    ASSERT_TRUE(find<QPushButton>("crewExportCsv")->isEnabled());
    EXPECT_EQ(text(6, kCrewGross), "854.90");

    lines()->horizontalHeader()->setSortIndicator(kCrewPaid, Qt::DescendingOrder);
    QTemporaryDir dir;
    const QString path = dir.filePath("crew.csv");
    fx.dialogs.saveAnswers.push_back(path.toStdString());
    QTest::mouseClick(find<QPushButton>("crewExportCsv"), Qt::LeftButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = file.readAll().split('\n');

    QFile expectedFile(QStringLiteral(HOURLEAF_TEST_DATA_DIR "/crew_summary.csv"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    QByteArray expectedBytes = expectedFile.readAll();
    expectedBytes.replace(",crew/", "," + QFile::encodeName(kCrewFolder) + '/');
    expectedBytes.replace(",\"crew/", ",\"" + QFile::encodeName(kCrewFolder) + '/');
    const QList<QByteArray> expected = expectedBytes.split('\n');
    // Header, six cards, the total, and the empty piece after the last CR LF.
    ASSERT_EQ(expected.size(), 9);
    ASSERT_EQ(written.size(), 9);
    // The expected file's lines are in the folder's order: G, a, b, c, d, e.
    const std::array<int, 9> shownOrder{0, 3, 4, 2, 1, 5, 6, 7, 8};
    for (std::size_t i = 0; i < shownOrder.size(); ++i)
        EXPECT_EQ(written[static_cast<qsizetype>(i)], expected[shownOrder[i]]) << i;
}

// Chosen cards: one reached twice counts once, a missing one gets its line
// with the reader's reason; a double-click opens a card as Open does, in
// the main window brought in front.
TEST_F(CrewSummaryWindowTest, ChosenCardsCountOnceAndADoubleClickOpensOne) {
    open();
    QWidget* crew = openCrew();
    const std::string card = (kCrewFolder + "/a_regular.hlc").toStdString();
    fx.dialogs.openManyAnswers.push_back(
        {card, (kCrewFolder + "/./a_regular.hlc").toStdString(),
         (kCrewFolder + "/missing.hlc").toStdString()});
    readChosen("crewChooseCards");
    ASSERT_EQ(rowCount(), 3);
    EXPECT_EQ(column(kCrewFile), (QStringList{"a_regular.hlc", "missing.hlc", "Crew total"}));
    EXPECT_FALSE(text(1, kCrewNote).isEmpty());
    EXPECT_EQ(text(2, kCrewNote), "1 with figures, 0 without figures, 1 refused");

    // The total line opens nothing; a card's line opens it for viewing.
    const auto doubleClick = [this](int row) {
        const QRect cell = lines()->visualRect(lines()->model()->index(row, 1));
        // Apart by more than the double-click time, so two are not taken for more clicks.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(lines()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(lines()->viewport(), Qt::LeftButton, {}, cell.center());
    };
    ASSERT_TRUE(QTest::qWaitForWindowActive(crew));
    doubleClick(2);
    EXPECT_FALSE(fx.form.viewingSavedCard());
    EXPECT_EQ(QApplication::activeWindow(), crew);
    doubleClick(0);
    EXPECT_TRUE(fx.form.viewingSavedCard());
    EXPECT_EQ(fx.form.sheet.cellText(1, 3), "Crew 12");
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

// Cancel in the progress box, or closing the window, while it reads stops the
// reader; nothing it read is listed.
TEST_F(CrewSummaryWindowTest, CancelOrClosingWhileReadingCallsTheReadingOff) {
    open();
    auto* crew = qobject_cast<hl::ui::CrewSummaryWindow*>(openCrew());
    ASSERT_NE(crew, nullptr);
    fx.dialogs.folderAnswers.push_back(kCrewFolder.toStdString());
    QTest::mouseClick(find<QPushButton>("crewChooseFolder"), Qt::LeftButton);
    ASSERT_TRUE(crew->reading());
    auto* progress = find<QProgressDialog>("crewProgress", crew);
    ASSERT_NE(progress, nullptr);
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    cancel->click();
    QDeadlineTimer deadline(10'000);
    while (crew->reading() && !deadline.hasExpired()) QTest::qWait(10);
    EXPECT_FALSE(crew->reading());
    EXPECT_FALSE(fx.form.summaries().crewWindow.summary.has_value());
    EXPECT_EQ(find<QTableView>("crewLines")->model()->rowCount(), 0);

    fx.dialogs.folderAnswers.push_back(kCrewFolder.toStdString());
    QTest::mouseClick(find<QPushButton>("crewChooseFolder"), Qt::LeftButton);
    ASSERT_TRUE(crew->reading());
    crew->close();
    QTest::qWait(50);
    EXPECT_FALSE(fx.form.summaries().crewWindow.open);
    EXPECT_FALSE(fx.form.summaries().crewWindow.summary.has_value());
    EXPECT_FALSE(crew->isVisible());
}

// The kept employees list prices the crew: one that cannot be read is said
// in the status line while it stands, and the list as kept once the Employees
// window closes is used at once. Each card's trail fills its column.
TEST_F(CrewSummaryWindowTest, EmployeesListAndTrailsFillTheirColumns) {
    const QString kept = hl::prefs::employeesFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).absolutePath()));
    const auto keep = [&kept](const QByteArray& bytes) {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    struct Removed {
        QString file;
        ~Removed() { QFile::remove(file); }
    } removed{kept};
    keep("Employee,Rate\r\n");

    open();
    openCrew();
    fx.dialogs.folderAnswers.push_back(HOURLEAF_TEST_DATA_DIR "/crew_trails");
    readChosen("crewChooseFolder");
    auto* status = find<QLabel>("crewStatus");
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().contains("could not be used")) << status->text().toStdString();
    EXPECT_EQ(column(kCrewFile),
              (QStringList{"broken_trail.hlc", "corrected.hlc", "plain.hlc", "Crew total"}));
    EXPECT_EQ(column(kCrewCorrections),
              (QStringList{"corrections file unreadable", "corrected 2 times; verified 87 %", "",
                           ""}));
    EXPECT_EQ(lines()->model()->headerData(kCrewCorrections, Qt::Horizontal).toString(),
              "Corrections");
    EXPECT_EQ(text(1, kCrewTerms), "defaults");

    keep("Employee,Employee ID,Rate,Overtime Rule\r\nCrew 12,E-12,20,daily\r\n");
    action("employeesItem")->trigger();
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(text(1, kCrewEmployeeId), "E-12");
    EXPECT_EQ(text(1, kCrewTerms), "daily");
    EXPECT_EQ(text(2, kCrewTerms), "defaults");
}

// The switch and the payroll export from the keyboard: Alt+E shows the crew
// by employee in the per-card list's place, the lost time marked; Alt+Y
// writes the payroll CSV. No two commands of the window share a mnemonic.
TEST_F(CrewSummaryWindowTest, ByEmployeeSwitchAndPayrollExportByKeyboard) {
    open();
    QWidget* crew = openCrew();
    auto* payroll = find<QPushButton>("crewExportPayroll");
    EXPECT_FALSE(payroll->isEnabled());  // nothing read yet
    fx.dialogs.folderAnswers.push_back(kCrewFolder.toStdString());
    readChosen("crewChooseFolder");
    ASSERT_TRUE(QTest::qWaitForWindowActive(crew));

    QList<QChar> mnemonics;
    for (QAbstractButton* b : crew->findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        if (key.isEmpty()) continue;
        EXPECT_FALSE(mnemonics.contains(QChar(key[0].key()))) << b->text().toStdString();
        mnemonics << QChar(key[0].key());
    }
    EXPECT_TRUE(mnemonics.contains(QLatin1Char('E')));
    EXPECT_TRUE(mnemonics.contains(QLatin1Char('Y')));

    auto* table = find<QTableView>("crewEmployeeLines");
    EXPECT_FALSE(table->isVisible());
    // Typed where the clerk is: in the list.
    lines()->setFocus();
    const auto alt = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    };
    alt(Qt::Key_E);
    // A mnemonic clicks as the mouse would, pressed for a moment.
    QTRY_VERIFY(find<QCheckBox>("crewByEmployee")->isChecked());
    EXPECT_TRUE(fx.form.summaries().crewByEmployee.shown);
    ASSERT_TRUE(table->isVisible());
    EXPECT_FALSE(lines()->isVisible());
    const QAbstractItemModel* model = table->model();
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, hl::form::kEmpName).data().toString();
    EXPECT_EQ(names, (QStringList{"=SUM(A1)", "Crew 12", "Dana \u00D8deg\u00E5rd", "Lee, Sam",
                                  "Upper Case", "Crew total"}));
    const QModelIndex lost = model->index(3, hl::form::kEmpNote);
    EXPECT_EQ(lost.data().toString(), "lost time to rounding overall");
    EXPECT_TRUE(lost.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(lost.data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(model->index(1, hl::form::kEmpNote).data(Qt::DecorationRole).isNull());

    auto* rate = find<QLineEdit>("crewRate");
    QTest::keyClicks(rate, "10");
    EXPECT_EQ(model->index(2, hl::form::kEmpGross).data().toString(), "475.00");
    QTemporaryDir dir;
    const QString path = dir.filePath("payroll.csv");
    fx.dialogs.saveAnswers.push_back(path.toStdString());
    ASSERT_TRUE(payroll->isEnabled());
    alt(Qt::Key_Y);
    QFile file(path);
    QTRY_VERIFY(file.exists());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    hl::docs::CrewOptions options = fx.form.summaries().crewReadOptions();
    options.rate = 10'0000;
    hl::docs::CrewByEmployee byEmployee;
    for (const auto& line : hl::docs::summarizeCrew({kCrewFolder}, options).lines)
        byEmployee.add(line);
    EXPECT_EQ(file.readAll().toStdString(), hl::docs::payrollCsv(byEmployee.employees()));

    // Alt+E again: the cards' list is back.
    alt(Qt::Key_E);
    QTRY_VERIFY(!fx.form.summaries().crewByEmployee.shown);
    EXPECT_TRUE(lines()->isVisible());
    EXPECT_FALSE(table->isVisible());
}

}  // namespace
