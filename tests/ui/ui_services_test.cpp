// The widget layer's small translations and the Qt services that can run
// without a person: line breaks, key codes, wave lengths, dialogs, the calculator.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "ui/font_fit.h"
#include "ui/twips.h"
#include "ui/qt_key_events.h"
#include "ui/lazy_sounds.h"
#include "ui/pictures.h"
#include "ui/line_breaks.h"
#include "ui/qt_desktop.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help_viewer.h"
#include "sound/qt_sounds.h"

namespace {

TEST(LineBreaks, EveryKindOfBreakBecomesOneLineFeed) {
    const std::pair<std::string, QString> cases[] = {
        {"a\n\rb", "a\nb"},        // the model's cr
        {"a\r\nb\r\n", "a\nb\n"},  // the pop-ups' line ends
        {"a\n\r\n\rb", "a\n\nb"},  // two cr make an empty line
        {"a\r\n\r\nb", "a\n\nb"},     {"a\rb\nc", "a\nb\nc"},
        {"   12 Hour", "   12 Hour"},  // blanks are kept
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(hl::ui::displayText(in), out) << in;
}

TEST(KeyCodes, KeysMapToTheHandlersCodesAndCharacters) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString text;
        int down;
        char press;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", 13, '\r'},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, '\r'},
        {Qt::Key_Insert, Qt::NoModifier, "", 45, 0},
        {Qt::Key_Delete, Qt::NoModifier, "", 46, 0},
        {Qt::Key_Delete, Qt::KeypadModifier, "", 46, 0},  // Num Lock off: still Delete
        {Qt::Key_Comma, Qt::KeypadModifier, ",", 110, '.'},
        {Qt::Key_Period, Qt::KeypadModifier, ".", 110, '.'},
        {Qt::Key_Slash, Qt::KeypadModifier, "/", 111, '/'},
        {Qt::Key_A, Qt::NoModifier, "a", 'A', 'a'},
        {Qt::Key_8, Qt::NoModifier, "8", '8', '8'},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, '\b'},
        {Qt::Key_A, Qt::ControlModifier, "\x01", 'A', 0},
        {Qt::Key_E, Qt::NoModifier, QString::fromUtf8("é"), 'E', 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(hl::ui::keyDownCode(e), c.down) << c.key;
        EXPECT_EQ(hl::ui::keyPressChar(e), c.press) << c.key;
    }
}

// A PCM wave file of the given length (8000 samples a second, 8 bits, mono).
QString writeWave(const QString& path, int samples, bool extraChunk = false) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 extra = extraChunk ? 8 + 5 + 1 : 0;  // odd chunk, padded
    f.write("RIFF");
    out << quint32(4 + 24 + extra + 8 + samples);
    f.write("WAVE");
    if (extraChunk) {
        f.write("LIST");
        out << quint32(5);
        f.write("abcde\0", 6);
    }
    f.write("fmt ");
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    f.write("data");
    out << quint32(samples);
    f.write(QByteArray(samples, '\x80'));
    return path;
}

TEST(WaveDuration, ReadsTheLengthFromTheHeaderAndRefusesOtherFiles) {
    QTemporaryDir dir;
    EXPECT_EQ(hl::sound::waveDurationMs(writeWave(dir.filePath("a.wav"), 4000).toStdString()), 500);
    EXPECT_EQ(hl::sound::waveDurationMs(writeWave(dir.filePath("b.wav"), 8000, true).toStdString()),
              1000);
    QFile text(dir.filePath("c.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a wave file at all");
    text.close();
    EXPECT_FALSE(hl::sound::waveDurationMs(text.fileName().toStdString()).has_value());
    EXPECT_FALSE(hl::sound::waveDurationMs(dir.filePath("missing.wav").toStdString()).has_value());
}

// The window's sounds load the real module only when first needed.
TEST(LazySounds, LoadsTheModuleOnFirstNeedAndPlaysThroughIt) {
    QTemporaryDir dir;
    const QString wave = writeWave(dir.filePath("cue.wav"), 1600);  // 0.2 s
    std::vector<hl::prefs::Cue> asked;
    hl::ui::LazySounds sounds({dir.path(), QStringLiteral(HOURLEAF_SOUND_MODULE_DIR)},
                              [&](hl::prefs::Cue c) {
                                  asked.push_back(c);
                                  return wave.toStdString();
                              });
    EXPECT_FALSE(sounds.isLoaded());
    sounds.play(hl::prefs::Cue::Warning);
    ASSERT_TRUE(sounds.isLoaded()) << sounds.loadError().toStdString();
    EXPECT_TRUE(sounds.loadError().isEmpty());
    // With or without an output device, waiting for a cue comes back.
    sounds.playAndWait(hl::prefs::Cue::Exit);
    EXPECT_EQ(asked, (std::vector{hl::prefs::Cue::Warning, hl::prefs::Cue::Exit,
                                  hl::prefs::Cue::Exit}));
    EXPECT_TRUE(sounds.load());
}

// The device check at start asks the output probe and leaves Qt Multimedia
// unmapped; its answer is the one Qt's own device list gives.
TEST(LazySounds, TheDeviceCheckAsksTheProbeAndAgreesWithQt) {
    hl::ui::LazySounds sounds({QStringLiteral(HOURLEAF_SOUND_MODULE_DIR)},
                              [](hl::prefs::Cue) { return std::string(); });
    const bool answer = sounds.hasOutputDevice();
    EXPECT_FALSE(sounds.isLoaded());
    ASSERT_TRUE(sounds.probeOutputDevices().has_value());
    hl::sound::QtSounds qt([](hl::prefs::Cue) { return std::string(); });
    EXPECT_EQ(answer, qt.hasOutputDevice());
    // Once the sound module is loaded, its list answers.
    ASSERT_TRUE(sounds.load());
    EXPECT_EQ(sounds.hasOutputDevice(), answer);
}

// A folder with the sound module but no probe: the sound module answers.
TEST(LazySounds, WithoutTheProbeTheSoundModuleAnswers) {
    QTemporaryDir dir;
    const QString module = QStringLiteral("libhourleaf_sound.so");
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(HOURLEAF_SOUND_MODULE_DIR)).filePath(module),
                            dir.filePath(module)));
    hl::ui::LazySounds sounds({dir.path()}, [](hl::prefs::Cue) { return std::string(); });
    EXPECT_FALSE(sounds.probeOutputDevices().has_value());
    hl::sound::QtSounds qt([](hl::prefs::Cue) { return std::string(); });
    EXPECT_EQ(sounds.hasOutputDevice(), qt.hasOutputDevice());
    EXPECT_TRUE(sounds.isLoaded());
}

TEST(LazySounds, WithoutTheModuleEveryCueIsSilentAndThereIsNoDevice) {
    QTemporaryDir dir;
    int asked = 0;
    hl::ui::LazySounds sounds({dir.path(), QString()}, [&](hl::prefs::Cue) {
        ++asked;
        return std::string();
    });
    sounds.play(hl::prefs::Cue::Warning);
    sounds.playAndWait(hl::prefs::Cue::Exit);
    EXPECT_FALSE(sounds.hasOutputDevice());
    EXPECT_FALSE(sounds.isLoaded());
    EXPECT_FALSE(sounds.loadError().isEmpty());
    EXPECT_EQ(asked, 0);
}

TEST(FontFit, FindsTheFirstFittingSizeFromAnyGuess) {
    // fits(k) holds from the threshold on; with no size fitting, the last one.
    for (int last : {0, 1, 5})
        for (int threshold = 0; threshold <= last + 1; ++threshold)
            for (int guess = -1; guess <= last + 1; ++guess) {
                int measured = 0;
                const int k = hl::ui::firstFitting(last, guess, [&](int i) {
                    ++measured;
                    EXPECT_GE(i, 0);
                    EXPECT_LE(i, last);
                    return i >= threshold;
                });
                EXPECT_EQ(k, std::min(threshold, last))
                    << "last " << last << " threshold " << threshold << " guess " << guess;
                EXPECT_LE(measured, last + 1);
            }
}

TEST(FontFit, ACaptionNeverShrinksBelowTheLeastSize) {
    hl::ui::setLayoutScreen(std::nullopt);
    QLabel label;
    QFont f = label.font();
    f.setPointSizeF(12);
    label.setFont(f);
    const QString text = QStringLiteral("Round Elapsed Hours to nearest minute.");
    hl::ui::fitFontToArea(&label, text, Qt::TextWordWrap, QRect(0, 0, 20, 10));
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), hl::ui::scaledPoints(hl::ui::kLeastCaptionPoints));
    // Room enough: the size fits, as large as the start allows.
    label.setFont(f);
    hl::ui::fitFontToArea(&label, text, Qt::TextWordWrap, QRect(0, 0, 2000, 200));
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 12);
}

TEST(FontFit, ALongCaptionGrowsDownThenRightIntoFreeRoomOnly) {
    const QString text = QStringLiteral("Round Elapsed Hours to nearest minute.");
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    struct Case {
        const char* what;
        QRect below, right;     // siblings that stay clear
        QRect over;             // a sibling laid over the box's left end on purpose
        bool grows;
    };
    const Case cases[] = {
        {"room below", QRect(0, 180, 400, 10), QRect(390, 0, 10, 10), QRect(), true},
        {"room right", QRect(0, 40, 400, 10), QRect(390, 0, 10, 10), QRect(), true},
        {"boxed in", QRect(0, 26, 400, 10), QRect(64, 0, 10, 100), QRect(), false},
        {"over it", QRect(0, 180, 400, 10), QRect(390, 0, 10, 10), QRect(12, 12, 6, 100), true},
    };
    for (const Case& c : cases) {
        QWidget parent;
        parent.resize(400, 200);
        auto* label = new QLabel(&parent);
        label->setObjectName("caption");
        label->setWordWrap(true);
        const QRect designed(10, 10, 50, 14);
        label->setGeometry(designed);
        std::vector<QWidget*> others;
        for (const QRect& r : {c.below, c.right, c.over}) {
            if (r.isNull()) continue;
            others.push_back(new QWidget(&parent));
            others.back()->setGeometry(r);
        }
        if (!c.over.isNull()) others.back()->setProperty("hourleafCovers", QStringList{"caption"});
        const bool fits = hl::ui::growToFit(label, text, flags, QMargins());
        EXPECT_EQ(fits, c.grows) << c.what;
        if (!fits) {
            EXPECT_EQ(label->geometry(), designed) << c.what;
            continue;
        }
        EXPECT_TRUE(hl::ui::textFits(label, text, flags, label->rect())) << c.what;
        EXPECT_EQ(label->geometry().topLeft(), designed.topLeft()) << c.what;
        EXPECT_TRUE(parent.rect().contains(label->geometry())) << c.what;
        for (QWidget* o : others) {
            // Only the part of the one laid over it that lies outside the box.
            const QRect keepOff = o->geometry().intersects(designed)
                                      ? QRect(QPoint(o->x(), designed.bottom() + 1),
                                              o->geometry().bottomRight())
                                      : o->geometry();
            EXPECT_FALSE(label->geometry().intersects(keepOff)) << c.what;
        }
    }
}

// Total opacity of a picture, to tell a drawn one from an empty or faded one.
qint64 inkOf(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y));
    return ink;
}

TEST(DrawnIcons, EveryPictureIsDrawnAtAnySizeAndFadesWhenDisabled) {
    using hl::ui::Drawn;
    for (int i = 0; i <= static_cast<int>(Drawn::Program); ++i) {
        const QIcon icon = hl::ui::drawnIcon(static_cast<Drawn>(i));
        SCOPED_TRACE(i);
        for (const int side : {16, 48}) {
            const QPixmap normal = icon.pixmap(side, side);
            EXPECT_EQ(normal.size(), QSize(side, side));
            // At least a tenth of the square is covered.
            EXPECT_GT(inkOf(normal), qint64(side) * side * 255 / 10);
            EXPECT_LT(inkOf(icon.pixmap(QSize(side, side), QIcon::Disabled)), inkOf(normal) / 2);
        }
    }
    // The style hands out the drawn chevron instead of reading Qt's picture.
    hl::ui::DrawnIconStyle style;
    const QIcon chevron = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(chevron.pixmap(16, 16).toImage(),
              hl::ui::drawnIcon(Drawn::MoreTools).pixmap(16, 16).toImage());
}

// Drawn ahead on another thread, while being asked for, or not at all (the
// work dropped): the icon gives the same pixels as drawing it there and then.
TEST(DrawnIcons, PicturesDrawnAheadAreTheSamePixelsAndTakenOnce) {
    using hl::ui::Drawn;
    std::vector<Drawn> all;
    for (int i = 0; i <= static_cast<int>(Drawn::Program); ++i) all.push_back(static_cast<Drawn>(i));
    for (const int side : {16, 24, 37}) {
        SCOPED_TRACE(side);
        std::vector<QImage> drawnThere;
        for (Drawn d : all) drawnThere.push_back(hl::ui::drawnIcon(d).pixmap(side, side).toImage());
        const auto same = [&](std::size_t i, const QPixmap& got) {
            EXPECT_EQ(got.toImage().convertToFormat(drawnThere[i].format()), drawnThere[i])
                << "picture " << i;
        };
        // Run before the pictures are asked for, on another thread.
        std::thread(hl::ui::drawAhead(all, side)).join();
        for (std::size_t i = 0; i < all.size(); ++i)
            same(i, hl::ui::drawnIcon(all[i]).pixmap(side, side));
        // Asked for while the work has not run yet: the icon waits for it.
        std::function<void()> work = hl::ui::drawAhead({Drawn::Open, Drawn::Print}, side);
        std::thread late([work = std::move(work)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            work();
        });
        same(0, hl::ui::drawnIcon(Drawn::Open).pixmap(side, side));
        same(3, hl::ui::drawnIcon(Drawn::Print).pixmap(side, side));
        late.join();
        // Dropped without running: drawn there and then, no wait.
        hl::ui::drawAhead({Drawn::Help}, side);
        same(6, hl::ui::drawnIcon(Drawn::Help).pixmap(side, side));
        // A disabled picture fades the one drawn ahead.
        std::thread(hl::ui::drawAhead({Drawn::Save}, side)).join();
        EXPECT_EQ(hl::ui::drawnIcon(Drawn::Save).pixmap(QSize(side, side), QIcon::Disabled).toImage(),
                  hl::ui::drawnIcon(Drawn::Save).pixmap(QSize(side, side), QIcon::Disabled).toImage());
    }
}

TEST(QtDesktop, TriesTheCalculatorsInTurnWithoutAShell) {
    EXPECT_FALSE(hl::ui::QtDesktop({"no-such-calculator-hl"}).startCalculator());
    // A name with shell syntax is a program name, never a command line.
    EXPECT_FALSE(hl::ui::QtDesktop({"true; touch /tmp/hl-shell"}).startCalculator());
    EXPECT_TRUE(hl::ui::QtDesktop({"no-such-calculator-hl", "true"}).startCalculator());
}

// A link from a Spanish page to a page the Spanish help lacks opens the
// English page (at the same anchor) rather than an empty window.
TEST(QtHelpViewer, ALinkToAMissingTranslatedPageOpensTheEnglishPage) {
    QTemporaryDir root;
    const QString help = root.filePath(QStringLiteral("help"));
    ASSERT_TRUE(QDir(help).mkpath(QStringLiteral("es")));
    const struct {
        const char* name;
        const char* html;
    } pages[] = {{"es/index.html", "<p>Índice <a href=\"breaks.html#rows\">pausas</a></p>"},
                 {"index.html", "<p>Contents</p>"},
                 {"breaks.html", "<p>Break rows</p><a name=\"rows\"></a>"}};
    for (const auto& p : pages) {
        QFile f(help + QLatin1Char('/') + QString::fromLatin1(p.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.html);
    }
    hl::ui::QtHelpViewer viewer;
    viewer.showContents((help + QStringLiteral("/es/index.html")).toStdString());
    auto* browser = viewer.window()->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Índice")));
    // As a click on the link does.
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("breaks.html#rows"))));
    EXPECT_EQ(browser->source().toLocalFile(), help + QStringLiteral("/breaks.html"));
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("rows"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Break rows")));

    // A page missing in every language is said to be missing.
    viewer.showContents((help + QStringLiteral("/es/rounding.html")).toStdString());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("could not be found")));
}

// Runs the action on the modal box as soon as it is shown.
template <class Dialog, class F>
void whenShown(F action) {
    QTimer::singleShot(0, [action] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        action(d);
    });
}

TEST(QtDialogs, MessageBoxesTakeTheTitleIconAndLines) {
    hl::ui::QtDialogs dialogs;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const auto record = [&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    };
    whenShown<QMessageBox>(record);
    dialogs.message("one\n\rtwo", hl::form::Icon::Exclamation, "");
    EXPECT_EQ(title, "Hourleaf Calculator");
    EXPECT_EQ(text, "one\ntwo");
    EXPECT_EQ(icon, QMessageBox::Warning);

    whenShown<QMessageBox>(record);
    dialogs.message("x", hl::form::Icon::Information, "Sound Test");
    EXPECT_EQ(title, "Sound Test");
    EXPECT_EQ(icon, QMessageBox::Information);

    whenShown<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(dialogs.question("Exit?", "Hourleaf Calculator"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(dialogs.question("Exit?", "Hourleaf Calculator"));
}

// The save question: Yes and No as shown; Escape and the close button cancel.
TEST(QtDialogs, TheSaveQuestionCancelsOnEscapeAndClose) {
    using hl::form::Answer;
    hl::ui::QtDialogs dialogs;
    const struct {
        const char* name;
        void (*act)(QMessageBox*);
        Answer want;
    } cases[] = {
        {"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, Answer::Yes},
        {"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, Answer::No},
        {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, Answer::Cancel},
        {"close", [](QMessageBox* b) { b->close(); }, Answer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int shownButtons = 0;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons()) shownButtons += b->isVisible() ? 1 : 0;
            c.act(box);
        });
        EXPECT_EQ(dialogs.questionOrCancel("Save?", ""), c.want);
        EXPECT_EQ(shownButtons, 2);  // Yes and No only
    }
}

// A box of named buttons: the one taken, the first by Enter, the given one by
// Escape and the close button.
TEST(QtDialogs, ChooseButtonAnswersTheButtonTakenAndEscapeItsOwn) {
    hl::ui::QtDialogs dialogs;
    const std::vector<std::string> buttons{"&Keep", "&Take", "Key &Again"};
    const struct {
        const char* name;
        void (*act)(QMessageBox*);
        int want;
    } cases[] = {
        {"Enter", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, 0},
        {"second", [](QMessageBox* b) { b->buttons().at(1)->click(); }, 1},
        {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, 2},
        {"close", [](QMessageBox* b) { b->close(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList captions;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons()) captions << b->text();
            c.act(box);
        });
        EXPECT_EQ(dialogs.chooseButton("Row 3 differs", "Verify Card", buttons, 2), c.want);
        EXPECT_EQ(captions, (QStringList{"&Keep", "&Take", "Key &Again"}));
    }
}

TEST(QtDialogs, InputBoxMasksRefusesForbiddenCharactersAndCancels) {
    hl::ui::QtDialogs dialogs;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    whenShown<QInputDialog>([&](QInputDialog* d) {
        echo = d->textEchoMode();
        auto* line = d->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, "a\"b,c");
        d->accept();
    });
    EXPECT_EQ(dialogs.inputBox("Old password", "Password Change", true, "\","), "abc");
    EXPECT_EQ(echo, QLineEdit::Password);

    whenShown<QInputDialog>([](QInputDialog* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>(), "Ann");
        d->reject();
    });
    EXPECT_EQ(dialogs.inputBox("Name", "Hourleaf Calculator", false, ""), std::nullopt);
}

TEST(QtDialogs, SaveOtherFileTakesTheFilterAddsTheSuffixAndAsksBeforeReplacing) {
    hl::ui::QtDialogs dialogs;
    QTemporaryDir dir;
    QStringList filters;
    QString suffix;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        filters = d->nameFilters();
        suffix = d->defaultSuffix();
        static_cast<QDialog*>(d)->accept();  // the file dialog's own checks run
    });
    // Accepted as suggested: the remembered folder and the card's name.
    EXPECT_EQ(dialogs.saveOtherFile("PDF files (*.pdf)", "pdf",
                                    {dir.path().toStdString(), "Crew 12 1999-03-05.pdf"}),
              dir.filePath("Crew 12 1999-03-05.pdf").toStdString());
    EXPECT_EQ(filters, QStringList{"PDF files (*.pdf)"});
    EXPECT_EQ(suffix, "pdf");

    // A remembered folder since removed leaves the dialog where it would start.
    QString startedIn;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        startedIn = d->directory().absolutePath();
        d->reject();
    });
    EXPECT_EQ(dialogs.saveOtherFile("PDF files (*.pdf)", "pdf",
                                    {dir.filePath("gone").toStdString(), "x.pdf"}),
              std::nullopt);
    EXPECT_NE(startedIn, dir.filePath("gone"));

    // An existing file is replaced only after a Yes.
    QFile old(dir.filePath("old.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    QString asked;
    bool stillOpen = false;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        d->setDirectory(dir.path());
        d->selectFile("old.pdf");
        whenShown<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        });
        static_cast<QDialog*>(d)->accept();
        stillOpen = d->isVisible();
        d->reject();
    });
    EXPECT_EQ(dialogs.saveOtherFile("PDF files (*.pdf)", "pdf", {}), std::nullopt);
    EXPECT_TRUE(asked.contains("old.pdf")) << asked.toStdString();
    EXPECT_TRUE(stillOpen);
}

// The file dialog reads a double quote as the edge of a name: my"other would
// save as other.hlc. The name box takes no double quote, typed or pasted. A
// name typed at once replaces the suggested one.
TEST(QtDialogs, SaveNameBoxRefusesADoubleQuote) {
    hl::ui::QtDialogs dialogs;
    QTemporaryDir dir;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, "my\"other");
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(dialogs.saveFile({dir.path().toStdString(), "Crew 12 2026-12-13.hlc"}),
              dir.filePath("myother.hlc").toStdString());
}

// Every file dialog draws with the same icons: new ones each time left their
// pixmaps in Qt's pixmap cache for good.
TEST(QtDialogs, FileDialogsShareTheirIcons) {
    hl::ui::QtDialogs dialogs;
    std::vector<qint64> backIcons;
    const auto record = [&](QFileDialog* d) {
        auto* back = d->findChild<QToolButton*>(QStringLiteral("backButton"));
        ASSERT_NE(back, nullptr);
        backIcons.push_back(back->icon().cacheKey());
        d->reject();
    };
    whenShown<QFileDialog>(record);
    EXPECT_EQ(dialogs.saveFile({}), std::nullopt);
    whenShown<QFileDialog>(record);
    EXPECT_EQ(dialogs.openFile(), std::nullopt);
    ASSERT_EQ(backIcons.size(), 2u);
    EXPECT_EQ(backIcons[0], backIcons[1]);
}

// Two windows as in the program: the main one the dialogs are given, and a
// summary window over it where the user is typing.
class DialogFocusTest : public ::testing::Test {
  protected:
    QWidget mainWindow;
    QLineEdit* punchBox = new QLineEdit(&mainWindow);
    QWidget summary;
    QLineEdit* rateBox = new QLineEdit(&summary);
    hl::ui::QtDialogs dialogs{&mainWindow};
    QTemporaryDir dir;

    void SetUp() override {
        for (QWidget* w : {&mainWindow, &summary}) {
            w->resize(300, 200);
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        summary.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&summary));
        rateBox->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), rateBox);
    }
};

TEST_F(DialogFocusTest, EveryDialogOpensOverTheAskingWindowAndGivesTheFocusBack) {
    QFile old(dir.filePath("old.hlc"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    QWidget* shownOver = nullptr;
    const auto over = [&](QWidget* d) { shownOver = d->parentWidget(); };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"message",
         [&] {
             whenShown<QMessageBox>([&](QMessageBox* box) {
                 over(box);
                 box->accept();
             });
             dialogs.message("Saved.", hl::form::Icon::Information, "");
         }},
        {"question",
         [&] {
             whenShown<QMessageBox>([&](QMessageBox* box) {
                 over(box);
                 box->button(QMessageBox::No)->click();
             });
             EXPECT_FALSE(dialogs.question("Save?", ""));
         }},
        {"input box",
         [&] {
             whenShown<QInputDialog>([&](QInputDialog* d) {
                 over(d);
                 d->reject();
             });
             EXPECT_EQ(dialogs.inputBox("Name", "", false, ""), std::nullopt);
         }},
        {"save over an existing file",
         [&] {
             whenShown<QFileDialog>([&](QFileDialog* d) {
                 over(d);
                 d->setDirectory(dir.path());
                 d->selectFile("old.hlc");
                 whenShown<QMessageBox>(
                     [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
                 static_cast<QDialog*>(d)->accept();
             });
             EXPECT_EQ(dialogs.saveFile({}), dir.filePath("old.hlc").toStdString());
         }},
        {"choose folder",
         [&] {
             whenShown<QFileDialog>([&](QFileDialog* d) {
                 over(d);
                 d->reject();
             });
             EXPECT_EQ(dialogs.chooseFolder(), std::nullopt);
         }},
    };
    for (const auto& [name, run] : cases) {
        shownOver = nullptr;
        run();
        QApplication::processEvents();
        EXPECT_EQ(shownOver, &summary) << name;
        EXPECT_EQ(QApplication::activeWindow(), &summary) << name;
        EXPECT_EQ(QApplication::focusWidget(), rateBox) << name;
    }
}

// With no window active (the program is behind another), the main window is the parent.
TEST_F(DialogFocusTest, WithNoActiveWindowTheMainWindowIsTheParent) {
    summary.hide();
    mainWindow.hide();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget* shownOver = nullptr;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        shownOver = box->parentWidget();
        box->accept();
    });
    dialogs.message("Kept.", hl::form::Icon::Information, "");
    EXPECT_EQ(shownOver, &mainWindow);
}

}  // namespace
