// The program in Spanish: with the catalogue installed the menus, captions,
// messages and the report read in Spanish, while what goes into a card file
// or the settings store stays byte for byte what the English program writes.
// Without a catalogue for the locale every text stays as written.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "documents/card_file.h"
#include "form/texts.h"
#include "form/translations.h"
#include "support/card_fixture.h"

namespace {

using hl::form::translated;
using hl::form::Translations;
using hl::test::FormFixture;
namespace texts = hl::form::texts;

const QLocale kSpanish(QLocale::Spanish, QLocale::Spain);
const QString kCatalogues = QStringLiteral(HOURLEAF_TRANSLATIONS_DIR);

// The catalogue is installed before the form is made, as the program does.
struct SpanishCatalogue {
    Translations translations{kSpanish, kCatalogues};
    SpanishCatalogue() {
        EXPECT_TRUE(translations.installed()) << "no catalogue in " << kCatalogues.toStdString();
        EXPECT_EQ(translations.language(), QStringLiteral("es"));  // names the help's folder
    }
};
struct SpanishForm : SpanishCatalogue, FormFixture {};

// The locale dates are read and written in, for one test.
struct DateLocale {
    QLocale was;
    explicit DateLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~DateLocale() { QLocale::setDefault(was); }
};

// One entry of a .ts catalogue.
struct Message {
    std::string source, translation, type;
};

std::vector<Message> readCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> out;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"message") {
            out.emplace_back();
        } else if (xml.name() == u"source" && !out.empty()) {
            out.back().source = xml.readElementText().toStdString();
        } else if (xml.name() == u"translation" && !out.empty()) {
            out.back().type =
                xml.attributes().value(QStringLiteral("type")).toString().toStdString();
            out.back().translation = xml.readElementText().toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

std::vector<std::string> placeholders(const std::string& text) {
    std::vector<std::string> out;
    const std::regex mark("%[0-9]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark);
         it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Translation, LocalesWithoutACatalogueKeepEveryTextAsWritten) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        const Translations none(locale, kCatalogues);
        EXPECT_FALSE(none.installed());
        EXPECT_EQ(none.language(), QString());
        FormFixture f;
        f.form.load();
        EXPECT_EQ(f.form.menus.file.caption, "&Hourleaf");
        EXPECT_EQ(f.form.startPanel.startButton.text, "Start Hourleaf");
        EXPECT_EQ(f.form.punch.clockLabel.text, "   12 Hour");
        f.form.eraseCardClicked();
        EXPECT_EQ(f.dialogs.last(), "The Hourleaf is already erased");
    }
}

TEST(Translation, SpanishMenusCaptionsAndMessages) {
    SpanishForm f;
    auto& w = f.form;
    f.settings.save("breakadd", "15");
    w.load();

    EXPECT_EQ(w.menus.file.caption, "&Hoja de horas");
    EXPECT_EQ(w.command(hl::form::CommandId::OpenCard).caption, "&Abrir hoja de horas");
    EXPECT_EQ(w.command(hl::form::CommandId::ExportPdf).caption, "Exportar a P&DF\u2026");
    EXPECT_EQ(w.menus.settings.caption, "&Configuración");
    EXPECT_EQ(w.menus.help.caption, "&Ayuda");
    EXPECT_EQ(w.command(hl::form::CommandId::HelpContents).caption, "A&yuda");
    EXPECT_EQ(w.toolbar.buttons[3].tip, "Abrir hoja de horas");
    EXPECT_EQ(w.startPanel.startButton.text, "Iniciar hoja");
    EXPECT_EQ(w.punch.frame.text, "Hora fichada");
    EXPECT_EQ(w.passwordCheckWindow.cancelButton.text, "Cancelar");
    EXPECT_EQ(w.aboutWindow.caption, "Acerca de Hourleaf Calculator");
    EXPECT_EQ(w.options.keypadHelp.text.substr(0, 21), "Algunas teclas del \r\n");
    // Captions the start-up sets; the break amount keeps its number in front.
    EXPECT_EQ(w.punch.clockLabel.text, "   12 horas");
    EXPECT_EQ(w.total.roundingCaption.text, "Horas transcurridas redondeadas al minuto");
    EXPECT_EQ(w.options.breakAdditionHours.text, "0.25 horas");

    // A warning, a question, a message of several lines, a card file's reason.
    w.eraseCardClicked();
    EXPECT_EQ(f.dialogs.last(), "La hoja de horas ya está borrada");
    EXPECT_EQ(f.dialogs.shown.back().title, "Hourleaf Calculator");  // the program's name
    w.exitClicked();
    EXPECT_TRUE(f.dialogs.shown.back().question);
    EXPECT_EQ(f.dialogs.last(), "¿Seguro que desea salir del programa?");
    w.punchOutKeyDown(45);
    EXPECT_EQ(f.dialogs.last(),
              hl::test::joined({"No puede anotar un descanso en la casilla de SALIDA.", "",
                                "Anote el descanso en la casilla de ENTRADA."}));
    QTemporaryDir dir;
    const QString notACard = dir.filePath("notes.hlc");
    QFile file(notACard);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text\r\n");
    file.close();
    w.openPath(notACard.toStdString());
    EXPECT_EQ(f.dialogs.last(),
              "No se ha podido abrir la hoja de horas.\n\r\n\r"
              "El archivo no es una hoja de horas: no empieza con comillas dobles.");
}

TEST(Translation, EveryDesignedCaptionIsInTheCatalogue) {
    // A caption written without its mark would reach lupdate never and stay
    // English: each must read differently in Spanish, bar a word the two share.
    const auto wording = [](const std::string& s) {
        return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
    };
    const std::vector<std::string> same = {"            Decimal"};
    FormFixture english;
    SpanishForm spanish;
    const auto expectTranslated = [&](const std::string& en, const std::string& es,
                                      const char* name) {
        if (!wording(en) || std::find(same.begin(), same.end(), en) != same.end()) return;
        EXPECT_NE(es, en) << name;
    };
    const auto en = english.form.controls();
    const auto es = spanish.form.controls();
    ASSERT_EQ(en.size(), es.size());
    for (size_t i = 0; i < en.size(); ++i) expectTranslated(en[i]->text, es[i]->text, en[i]->name);
    const auto enMenus = english.form.menuItems();
    const auto esMenus = spanish.form.menuItems();
    for (size_t i = 0; i < enMenus.size(); ++i)
        expectTranslated(enMenus[i]->caption, esMenus[i]->caption, enMenus[i]->name);
    for (size_t i = 1; i < english.form.toolbar.buttons.size(); ++i)
        expectTranslated(english.form.toolbar.buttons[i].tip, spanish.form.toolbar.buttons[i].tip,
                         "tool tip");
    const auto& a = english.form.passwordSetWindow;
    const auto& b = spanish.form.passwordSetWindow;
    using Pair = std::pair<const hl::form::Control*, const hl::form::Control*>;
    for (auto [x, y] : std::initializer_list<Pair>{
             {&a.prompt, &b.prompt},
             {&a.confirmPrompt, &b.confirmPrompt},
             {&a.blankHint, &b.blankHint},
             {&a.cancelButton, &b.cancelButton},
             {&english.form.passwordCheckWindow.prompt, &spanish.form.passwordCheckWindow.prompt},
             {&english.form.aboutWindow.exitButton, &spanish.form.aboutWindow.exitButton}})
        expectTranslated(x->text, y->text, x->name);
    expectTranslated(english.form.aboutWindow.caption, spanish.form.aboutWindow.caption, "About");
}

// The Edit menu names the step in Spanish, and the row editor is told by its
// Spanish caption: Escape leaves it, and undo waits while it is open.
TEST(Translation, SpanishUndoNamesTheStepAndEscapeLeavesTheEditor) {
    SpanishForm f;
    auto& w = f.form;
    f.settings.save("clockformat", "24");
    f.settings.save("breakdeduct", "-30");
    w.load();
    w.startClicked();
    w.startPanel.employeeBox.text = "Crew 12";
    w.employeeKeyPress('\r');
    w.startOkClicked();
    w.punch.inBox.text = "8";
    w.punchInKeyDown(13);
    w.punch.outBox.text = "12";
    w.punchOutKeyDown(13);
    w.punchInKeyDown(46);  // the break deduction
    EXPECT_EQ(w.command(hl::form::CommandId::Undo).caption, "&Deshacer Descanso restado");
    EXPECT_EQ(w.undoText(), "Deshacer Descanso restado");
    w.gridClicked(3);
    ASSERT_TRUE(w.editorOpen());
    EXPECT_FALSE(w.canUndo());
    EXPECT_TRUE(w.escapePressed());
    EXPECT_FALSE(w.editorOpen());
    w.undo();
    EXPECT_EQ(w.command(hl::form::CommandId::Redo).caption, "&Rehacer Descanso restado");
    EXPECT_EQ(w.command(hl::form::CommandId::Undo).caption, "&Deshacer Fichaje de salida");
    EXPECT_EQ(w.sheet.cellText(4, 1), "");
}

// What one clerk's session leaves behind, and a few things it showed.
struct Session {
    QByteArray card;
    std::vector<std::pair<std::string, std::string>> saves;
    std::string breakCaption, frameAfterEdit, employeeShown;
};

// Types a 12-hour card with both break keys and an edited row, saves it and
// ends the program; in Spanish when asked. Dates in the given locale.
Session typeAndSave(bool spanish, const QString& path) {
    std::optional<Translations> catalogue;
    if (spanish) catalogue.emplace(kSpanish, kCatalogues);
    FormFixture f;
    auto& w = f.form;
    f.settings.save("clockformat", "12");
    f.settings.save("RoundTotals", "4");
    f.settings.save("breakadd", "15");
    f.settings.save("breakdeduct", "-10");
    w.load();
    w.startClicked();
    w.startPanel.employeeBox.text = "José Núñez";
    w.employeeKeyPress('\r');
    w.dateKeyPress('\r');
    w.startOkClicked();
    const auto punch = [&](const char* in, const char* out) {
        w.punch.inBox.text = in;
        w.punchInKeyDown(13);
        w.punch.outBox.text = out;
        w.punchOutKeyDown(13);
    };
    punch("830a", "1215p");
    w.punchInKeyDown(45);  // the break addition, read from its caption
    w.punchInKeyDown(46);  // the break deduction
    punch("100p", "530p");
    // The first row again through the editor: the editor closes at the OUT.
    w.gridClicked(3);
    w.editRowClicked();
    punch("800a", "1200p");
    Session s;
    s.frameAfterEdit = w.punch.frame.text;
    s.breakCaption = w.options.breakAdditionHours.text;
    s.employeeShown = w.employee.name.text;
    f.dialogs.saveAnswers = {path.toStdString()};
    w.saveCardClicked();
    EXPECT_TRUE(f.dialogs.shown.empty()) << f.dialogs.last();
    w.unload();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    s.card = file.readAll();
    s.saves = f.settings.saves;
    return s;
}

TEST(Translation, CardAndSettingsSavedInSpanishAreTheEnglishOnes) {
    // A Spanish desktop writes the month of the tabulation date in Spanish
    // (the locale's, as ever): both runs use it, so only the catalogue differs.
    const DateLocale dates(kSpanish);
    QTemporaryDir dir;
    const Session english = typeAndSave(false, dir.filePath("english.hlc"));
    const Session spanish = typeAndSave(true, dir.filePath("spanish.hlc"));

    // The Spanish run showed Spanish, and its break amount still read as 0.25.
    EXPECT_EQ(english.breakCaption, "0.25 Hours");
    EXPECT_EQ(spanish.breakCaption, "0.25 horas");
    EXPECT_EQ(english.frameAfterEdit, "Time Punched");
    EXPECT_EQ(spanish.frameAfterEdit, "Hora fichada");

    ASSERT_FALSE(english.card.isEmpty());
    EXPECT_EQ(spanish.card.toStdString(), english.card.toStdString());
    EXPECT_EQ(spanish.saves, english.saves);
    // The sheet's own texts are data and stay as they are.
    const auto cells = hl::docs::decodeCard(spanish.card);
    ASSERT_TRUE(cells.ok) << cells.reason.toStdString();
    const std::string all = [&] {
        std::string t;
        for (const auto& row : cells.cells)
            for (const auto& cell : row) t += cell + "\t";
        return t;
    }();
    for (const char* data :
         {"Date Tabulated:", "Employee:", "ROW", "IN", "OUT", "Elapsed Hours", "Break\t  Add\t",
          "Break\tDeduct\t", "0.25", "diciembre,13,2026", "José Núñez"})
        EXPECT_NE(all.find(data), std::string::npos) << data;

    // And no text of the catalogue reached the card or the settings store.
    for (const Message& m : readCatalogue(QStringLiteral(HOURLEAF_TS_FILE))) {
        const std::string& es = m.translation;
        const auto letters =
            std::count_if(es.begin(), es.end(), [](unsigned char c) { return std::isalpha(c); });
        if (es == m.source || letters < 4) continue;
        EXPECT_EQ(all.find(es), std::string::npos) << es;
        for (const auto& [key, value] : spanish.saves) {
            EXPECT_EQ(key.find(es), std::string::npos) << es;
            EXPECT_EQ(value.find(es), std::string::npos) << es;
        }
    }
}

TEST(Translation, SpanishReportPrintsTheNamelessCardAsSuch) {
    SpanishForm f;
    auto& w = f.form;
    f.settings.save("clockformat", "24");
    w.load();
    w.startClicked();
    w.employeeKeyPress('\r');
    w.dateKeyPress('\r');
    w.startOkClicked();
    ASSERT_EQ(w.employee.name.text, "Sin nombre introducido.");
    w.punch.inBox.text = "8";
    w.punchInKeyDown(13);
    w.punch.outBox.text = "1630";
    w.punchOutKeyDown(13);
    w.printClicked();
    ASSERT_EQ(f.printer.printed.size(), 1u);
    std::vector<std::string> lines;
    for (const auto& line : f.printer.printed[0][0].lines) lines.push_back(line.text);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Empleado... Sin nombre");
    EXPECT_EQ(lines[5], "Entrada    08:00");
    EXPECT_EQ(lines[7], "Salida     16:30");
    EXPECT_EQ(lines[9], "     Total de horas = 8.50");
}

TEST(Catalogue, SpanishIsCompleteAndCoversEveryMarkedText) {
    const auto committed = readCatalogue(QStringLiteral(HOURLEAF_TS_FILE));
    ASSERT_FALSE(committed.empty());
    for (const Message& m : committed) {
        SCOPED_TRACE(m.source);
        EXPECT_EQ(m.type, "");  // neither unfinished nor vanished nor obsolete
        EXPECT_FALSE(m.translation.empty());
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
        // An accelerator stays one accelerator.
        EXPECT_EQ(std::count(m.translation.begin(), m.translation.end(), '&'),
                  std::count(m.source.begin(), m.source.end(), '&'));
    }

    // lupdate over today's sources finds no text the catalogue lacks and none
    // it holds in vain.
    QTemporaryDir dir;
    const QString copy = dir.filePath("hourleaf_es.ts");
    ASSERT_TRUE(QFile::copy(QStringLiteral(HOURLEAF_TS_FILE), copy));
    QProcess lupdate;
    lupdate.start(QStringLiteral(HOURLEAF_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral(HOURLEAF_SOURCE_DIR "/src"),
                   QStringLiteral(HOURLEAF_SOURCE_DIR "/app"), QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const auto updated = readCatalogue(copy);
    EXPECT_EQ(updated.size(), committed.size());
    for (const Message& m : updated) EXPECT_EQ(m.type, "") << "not in the catalogue: " << m.source;
}

}  // namespace
