// Print and Export to PDF: the checks before the report, the cue, and what
// reaches the printer.
#include <gtest/gtest.h>

#include "documents/report_layout.h"
#include "support/fake_services.h"

namespace {

using hl::prefs::Cue;
using hl::test::FormFixture;

// A stored report font is saved before load so that start-up reads it. The card then gets a date
// in row 0, an employee, and one entry in row 3: 08:00 to 16:30, giving 8.50 hours. The sheet
// holds those hours behind 13 spaces.
struct PrintCard : FormFixture {
    // reports: the stored report font, when the test gives one.
    explicit PrintCard(const char* reports = nullptr) {
        if (reports) settings.save("Reports", reports);
        form.load();
        form.sheet.setCellText(0, 3, "December,13,2026");
        form.employee.name.text = "Crew 12";
        form.sheet.setCellText(3, 1, "08:00");
        form.sheet.setCellText(3, 2, "16:30");
        form.sheet.setCellText(3, 3, std::string(13, ' ') + "8.50");
        form.total.hoursBox.text = "8.50";
    }
    // Flattens the lines of every page of one print job. at() throws when that job was never
    // printed, so the tests assert the job count first.
    std::vector<std::string> texts(size_t job = 0) const {
        std::vector<std::string> out;
        for (const auto& page : printer.printed.at(job))
            for (const auto& line : page.lines) out.push_back(line.text);
        return out;
    }
};

// Tool button 7 prints as the Print command does. With no stored font the report uses 8 points.
// The hours of the entry are placed after 20 spaces on their own line, below the punch line.
TEST(Print, SendsTheReportWithTheCue) {
    PrintCard f;
    f.form.toolButtonClicked(7);
    ASSERT_EQ(f.printer.printed.size(), 1u);
    const auto lines = f.texts();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Employee... Crew 12");
    EXPECT_EQ(lines[5], "Punch In   08:00");
    EXPECT_EQ(lines[6], std::string(20, ' ') + "8.50");
    EXPECT_EQ(lines[9], "     Total Hours = 8.50");
    EXPECT_EQ(f.printer.printed[0][0].lines[0].pointSize, 8);
    EXPECT_EQ(f.sounds.count(Cue::Print), 1);
    EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(Print, RefusalsAndTheirMessages) {
    {
        // Clearing rows 3 through 103 leaves no entry, so the refusal comes before any font or
        // printer check.
        PrintCard f;  // nothing entered
        f.form.sheet.clearEntryRows(3, 103);
        f.form.printClicked();
        EXPECT_EQ(f.dialogs.last(), " There are no entries on the Hourleaf to print.");
        EXPECT_EQ(f.sounds.count(Cue::Warning), 1);
        EXPECT_EQ(f.form.focused, &f.form.startPanel.startButton);
        EXPECT_TRUE(f.printer.printed.empty());
    }
    {
        // With the font text empty there is no cue, and neither size mark stays checked.
        PrintCard f;  // no font chosen: no cue, both marks cleared
        f.form.reportFontText.clear();
        f.form.printClicked();
        EXPECT_EQ(f.dialogs.last(), "Please Select \"Report Font\" under Settings Menu.");
        EXPECT_EQ(f.sounds.count(Cue::Warning), 0);
        EXPECT_FALSE(f.form.command(hl::form::CommandId::SmallFont).checked ||
                     f.form.command(hl::form::CommandId::LargeFont).checked);
        EXPECT_TRUE(f.printer.printed.empty());
    }
    {
        // "7" is neither a small nor a large font, so nothing is printed and nothing is said.
        PrintCard f;  // a damaged setting prints nothing and says nothing
        f.form.reportFontText = "7";
        f.form.printClicked();
        EXPECT_TRUE(f.dialogs.shown.empty());
        EXPECT_TRUE(f.printer.printed.empty());
    }
    {
        // The print cue is never played when no printer is found.
        PrintCard f;  // no printer installed
        f.printer.installed = false;
        f.form.printClicked();
        EXPECT_NE(f.dialogs.last().find("No printer is installed"), std::string::npos);
        EXPECT_EQ(f.sounds.count(Cue::Print), 0);
        EXPECT_TRUE(f.printer.printed.empty());
    }
    {
        // The printer's own failure text is appended to the form's message.
        PrintCard f;  // the printer refuses
        f.printer.failure = "the printer lp could not be opened.";
        f.form.printClicked();
        EXPECT_EQ(f.dialogs.last(),
                  "The Hourleaf could not be printed: the printer lp could not be opened.");
    }
}

// The entry is moved from row 3 to row 4, leaving row 3 empty. The entry check still finds the
// card, and the report shows the moved row in the same place.
TEST(Print, AnInsertedEmptyFirstRowDoesNotHideTheCard) {
    PrintCard f;
    f.form.sheet.setCellText(4, 1, f.form.sheet.cellText(3, 1));
    f.form.sheet.setCellText(4, 2, f.form.sheet.cellText(3, 2));
    f.form.sheet.setCellText(4, 3, f.form.sheet.cellText(3, 3));
    f.form.sheet.clearEntryRows(3, 3);
    f.form.printClicked();
    ASSERT_EQ(f.printer.printed.size(), 1u);
    EXPECT_EQ(f.texts()[5], "Punch In   08:00");
}

// Large font prints at 12 points. With sounds off, a successful print plays no cue.
TEST(Print, LargeFontAndSoundsOff) {
    PrintCard f;
    f.form.largeFontClicked();
    f.form.soundsOffClicked();
    f.form.printClicked();
    ASSERT_EQ(f.printer.printed.size(), 1u);
    EXPECT_EQ(f.printer.printed[0][0].lines[0].pointSize, 12);
    EXPECT_EQ(f.sounds.count(Cue::Print), 0);
}

// Start-up and Print read the stored text the same way, as a number; the
// text itself is stored back unchanged.
TEST(Print, TheStoredReportFontIsReadAsANumber) {
    // Worked cases. "01" and "1.0" read as 1, giving small, 8 points. " 2 " and "2.00" read as 2,
    // giving large, 12 points. "1a" is not a number and "3" is neither size, so both marks stay
    // off and Print does nothing silently.
    const struct {
        const char* stored;
        bool small, large;
        int pointSize;  // 0: nothing printed
    } cases[] = {
        {"01", true, false, 8},    {"1.0", true, false, 8}, {" 2 ", false, true, 12},
        {"2.00", false, true, 12}, {"1a", false, false, 0}, {"3", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stored '") + c.stored + "'");
        PrintCard f(c.stored);
        EXPECT_EQ(f.form.command(hl::form::CommandId::SmallFont).checked, c.small);
        EXPECT_EQ(f.form.command(hl::form::CommandId::LargeFont).checked, c.large);
        f.form.printClicked();
        if (c.pointSize == 0) {
            EXPECT_TRUE(f.printer.printed.empty());
        } else {
            ASSERT_EQ(f.printer.printed.size(), 1u);
            EXPECT_EQ(f.printer.printed[0][0].lines[0].pointSize, c.pointSize);
        }
        EXPECT_TRUE(f.dialogs.shown.empty());
        // Unloading writes the setting back exactly as it was stored, not as the number it was
        // read as.
        f.form.unload();
        EXPECT_EQ(f.settings.get("Reports"), c.stored);
    }
}

// Export takes its target from the save dialog and needs no printer. The lines it wrote are
// recorded as job 0, so texts() reads them back.
TEST(ExportPdf, WritesTheSameReportToTheChosenFile) {
    PrintCard f;
    f.printer.installed = false;  // no printer needed
    f.dialogs.saveAnswers = {std::string("/tmp/card.pdf")};
    f.form.exportPdfClicked();
    ASSERT_EQ(f.printer.pdfPaths.size(), 1u);
    EXPECT_EQ(f.printer.pdfPaths[0], "/tmp/card.pdf");
    EXPECT_EQ(f.texts().back(), "     Total Hours = 8.50");
    // Cancel writes nothing.
    f.form.exportPdfClicked();
    EXPECT_EQ(f.printer.pdfPaths.size(), 1u);
    f.printer.failure = "the file /x.pdf could not be written.";
    f.dialogs.saveAnswers = {std::string("/x.pdf")};
    f.form.exportPdfClicked();
    EXPECT_EQ(f.dialogs.last(),
              "The PDF file could not be written: the file /x.pdf could not be written.");
}

}  // namespace
