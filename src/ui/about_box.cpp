/*
 * Builds the About dialog's widgets at twip positions, binds most of them to fields of the model's
 * aboutWindow, and passes every click to the model through m_perform. render follows the model: it
 * refreshes the bound controls, refits the logo word's font when its text has changed, and starts
 * or stops the timer whose ticks call aboutTimerTicked. The web and e-mail labels act as links
 * through the dialog's event filter, which reacts to a mouse release.
 */
#include "about_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "pictures.h"
#include "twips.h"

namespace hl::ui {

namespace {

// Sets the window colour and the text colour. An invalid colour leaves that role unchanged, and
// the background is filled only when a back colour is given, so a call that sets only the text
// colour leaves the widget see-through.
void paint(QWidget* w, QColor back, QColor fore = {}) {
    QPalette pal = w->palette();
    if (back.isValid()) pal.setColor(QPalette::Window, back);
    if (fore.isValid()) pal.setColor(QPalette::WindowText, fore);
    w->setPalette(pal);
    w->setAutoFillBackground(back.isValid());
}

// A grey block behind a panel, showing as its drop shadow.
void shadow(QWidget* parent, int x, int y, int w, int h) {
    auto* s = new QLabel(parent);
    s->setGeometry(twipsRect(x, y, w, h));
    paint(s, QColor(128, 128, 128));
}

// A plain box frame at a rectangle given in twips; callers set its colour and name.
QFrame* panel(QWidget* parent, int x, int y, int w, int h) {
    auto* f = new QFrame(parent);
    f->setGeometry(twipsRect(x, y, w, h));
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    return f;
}

// A plain-text label with a hand cursor and blue text on no fill. Its clicks are recognised in
// AboutBox::eventFilter.
QLabel* link(QWidget* parent, const QRect& r) {
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    l->setTextFormat(Qt::PlainText);
    l->setCursor(Qt::PointingHandCursor);
    paint(l, {}, QColor(0, 0, 255));
    return l;
}

// The pixmap is scaled to fit r, keeping its aspect ratio, and centred. A null pixmap leaves the
// label empty.
QLabel* picture(QWidget* parent, const QRect& r, const QPixmap& pixmap) {
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    if (!pixmap.isNull())
        l->setPixmap(pixmap.scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

// The largest size up to the designed one at which the word fits the label.
void fitFont(QLabel* l, const QString& text) {
    QFont f(QStringLiteral("Lucida Sans Unicode"));
    f.setBold(true);
    // Steps down from 27.75 points by 0.75, and the first size whose width and height both fit is
    // kept. If none fits, the loop ends after trying 6.75 (27.75 - 28 × 0.75), and that size stays
    // set.
    for (double size = 27.75; size > 6; size -= 0.75) {
        f.setPointSizeF(size);
        const QFontMetrics m(f);
        if (m.horizontalAdvance(text) <= l->width() && m.height() <= l->height()) break;
    }
    l->setFont(f);
}

}  // namespace

AboutBox::AboutBox(hl::form::MainForm& form, Perform perform, const QStringList& pictureFolders,
                   QWidget* parent)
    : ModelDialog("About", QString::fromStdString(form.aboutWindow.caption), 5130, 4140,
                  std::move(perform), parent),
      m_form(form) {
    // Only read here; the controls follow it through their bindings.
    auto& a = m_form.aboutWindow;

    // The upper panel: icon, name and version, web site.
    shadow(this, 600, 480, 4215, 855);
    // The shadow is made before the panel, so the panel, as a later sibling, is drawn over it and
    // only the offset strip of grey shows.
    QFrame* upper = panel(this, 360, 240, 4335, 975);
    upper->setObjectName("Frame2");
    // Filled with the dialog's own window colour so the grey block does not show through the
    // panel.
    paint(upper, palette().color(QPalette::Window));
    QIcon icon = QApplication::windowIcon();
    // Falls back to hourleaf.png from the picture folders when the application has no window icon.
    if (icon.isNull()) icon = QIcon(findPicture(pictureFolders, QStringLiteral("hourleaf.png")));
    auto* programIcon = picture(upper, twipsRect(120, 240, 540, 540),
                           icon.pixmap(twipsToPixels(540) - 2, twipsToPixels(540) - 2));
    programIcon->setFrameStyle(QFrame::Box | QFrame::Plain);
    programIcon->setObjectName("Image2");
    auto* version = new QLabel(upper);
    version->setGeometry(twipsRect(780, 150, 3435, 300));
    version->setTextFormat(Qt::PlainText);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    bind(a.programVersion, version);
    // Wider than designed, so that a whole web address fits.
    m_web = bind(a.website, link(upper, twipsRect(780, 600, 3435, 255)));
    m_web->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The filter turns a left-button release inside this label into websiteClicked.
    m_web->installEventFilter(this);

    // The logo panel: the two pictures in turn, the logo word, the e-mail link.
    shadow(this, 720, 1680, 4095, 1575);
    QFrame* logo = panel(this, 480, 1440, 4215, 1695);
    logo->setObjectName("Frame1");
    paint(logo, Qt::black);
    auto* line = new QFrame(logo);
    line->setObjectName("Line1");
    // A strip across the top of the black panel, at least one pixel high even where 12 twips round
    // to zero pixels.
    line->setGeometry(0, 0, twipsToPixels(4200), std::max(1, twipsToPixels(12)));
    paint(line, palette().color(QPalette::Button));
    // Both logos share this one rectangle, so they take turns in the same place.
    const QRect logoRect = twipsRect(360, 140, 1815, 1110);
    bind(a.firstLogo, picture(logo, logoRect,
                           QPixmap(findPicture(pictureFolders, QStringLiteral("logo1.png")))));
    bind(a.secondLogo, picture(logo, logoRect,
                           QPixmap(findPicture(pictureFolders, QStringLiteral("logo2.png")))));
    m_logoWord = bind(a.logoWord, new QLabel(logo));
    m_logoWord->setGeometry(twipsRect(2160, 640, 1935, 615));
    m_logoWord->setTextFormat(Qt::PlainText);
    // Red text on the black panel.
    paint(m_logoWord, Qt::black, QColor(192, 0, 0));
    m_mail = bind(a.supportEmail, link(logo, twipsRect(1200, 1320, 1815, 255)));
    m_mail->setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(scaledPoints(8.25));
    m_mail->setFont(arial);
    // Unlike the web link, which is drawn over the panel's colour, the e-mail link has its own
    // white fill so that it stands out on the black panel.
    paint(m_mail, Qt::white, QColor(0, 0, 255));
    m_mail->installEventFilter(this);

    shadow(this, 1920, 3600, 1575, 375);
    auto* exit = new QPushButton(this);
    exit->setGeometry(twipsRect(1800, 3480, 1575, 375));
    // Keeps Exit from becoming the dialog's default button when it takes the focus.
    exit->setAutoDefault(false);
    bind(a.exitButton, exit);
    connect(exit, &QPushButton::clicked, this,
            [this] { m_perform([this] { m_form.aboutExitClicked(); }); });

    // The interval is the model's constant; the timer only starts in render.
    m_timer.setInterval(hl::form::AboutWindow::timerIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_perform([this] { m_form.aboutTimerTicked(); });
        render();  // also while a modal box holds the main window's events
    });
}

void AboutBox::render() {
    const auto& a = m_form.aboutWindow;
    // Compared before renderControls updates the label, so the font is refitted only when the
    // model's word has changed.
    const bool wordChanged = m_logoWord->text() != QString::fromStdString(a.logoWord.text);
    follow(a.loaded, a.raiseRequests);
    renderControls(nullptr);
    if (wordChanged) fitFont(m_logoWord, m_logoWord->text());
    // The timer runs only while the box is loaded and the model asks for it. It is started or
    // stopped only when that changes, so a running timer is not restarted on every render.
    const bool run = a.loaded && a.timerRunning;
    if (run && !m_timer.isActive()) m_timer.start();
    if (!run && m_timer.isActive()) m_timer.stop();
}

// Dismissing the box is reported to the model as an Exit click.
void AboutBox::cancel() { m_form.aboutExitClicked(); }

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release that ends inside the label counts as a click, so dragging off the
    // link does nothing.
    if ((watched == m_web || watched == m_mail) && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(me->position().toPoint())) {
            if (watched == m_web)
                m_perform([this] { m_form.websiteClicked(); });
            else
                m_perform([this] { m_form.supportEmailClicked(); });
        }
        // Not consumed: the label still gets the release.
        return false;
    }
    return ModelDialog::eventFilter(watched, event);
}

}  // namespace hl::ui
