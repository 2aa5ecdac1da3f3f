/*
 * Shows the program's help in one top-level window, built on the first request and reused after
 * that. showContents opens the page asked for, falling back to the English page when the
 * translated one is missing, and the browser falls back the same way for each link followed. quit
 * closes the window, which then deletes itself, and the destructor calls quit.
 */
#include "qt_help_viewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "prefs/program_folders.h"
#include "twips.h"

namespace hl::ui {

namespace {

// A page missing in the reader's language opens in English, so that a link
// never ends on an empty window.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QUrl target = name;
        // Only local files are redirected: a page that exists, or a web link, goes through as
        // asked.
        if (name.isLocalFile() && !QFileInfo(name.toLocalFile()).isFile()) {
            const QString english = hl::prefs::englishHelpPage(name.toLocalFile());
            if (!english.isEmpty()) {
                target = QUrl::fromLocalFile(english);
                // The link's anchor is carried over, so the English page opens at the same place.
                target.setFragment(name.fragment());
            }
        }
        QTextBrowser::doSetSource(target, type);
    }
};

}  // namespace

// The window has no Qt parent, so closing it here keeps it from outliving the viewer.
QtHelpViewer::~QtHelpViewer() { quit(); }

void QtHelpViewer::showContents(const std::string& helpFile) {
    // m_window is a QPointer, so once the window has been closed and deleted, the next call builds
    // a new one.
    if (!m_window) {
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setObjectName("helpViewer");
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QCoreApplication::translate("Hourleaf", "Hourleaf Calculator Help"));
        fitFontToLayoutDpi(*w);
        auto* bar = new QToolBar(w);
        m_browser = new HelpBrowser(w);
        m_browser->setObjectName("helpBrowser");
        m_browser->setOpenExternalLinks(true);
        QStyle* s = w->style();
        QAction* back = bar->addAction(s->standardIcon(QStyle::SP_ArrowBack),
                                       QCoreApplication::translate("Hourleaf", "Back"));
        QAction* forward = bar->addAction(s->standardIcon(QStyle::SP_ArrowForward),
                                          QCoreApplication::translate("Hourleaf", "Forward"));
        QAction* home = bar->addAction(s->standardIcon(QStyle::SP_DirHomeIcon),
                                       QCoreApplication::translate("Hourleaf", "Home"));
        back->setObjectName("helpBack");
        forward->setObjectName("helpForward");
        home->setObjectName("helpHome");
        // Both start disabled, and the browser's backwardAvailable and forwardAvailable signals
        // turn them on as the history grows.
        back->setEnabled(false);
        forward->setEnabled(false);
        QObject::connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
        QObject::connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
        QObject::connect(home, &QAction::triggered, m_browser, &QTextBrowser::home);
        QObject::connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        QObject::connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar);
        layout->addWidget(m_browser);
        // Some 100 columns by 30 lines of the desktop's font, within the screen.
        const QFontMetrics metrics = w->fontMetrics();
        fitToScreen(*w, QSize(metrics.averageCharWidth() * 100, metrics.height() * 30), true);
        m_window = w;
    }
    QString file = QString::fromStdString(helpFile);
    if (!QFileInfo(file).isFile()) {
        const QString english = hl::prefs::englishHelpPage(file);
        if (!english.isEmpty()) file = english;
    }
    // When neither page exists, the window still opens, showing a line that names the missing file
    // instead of an empty page.
    if (QFileInfo(file).isFile())
        m_browser->setSource(QUrl::fromLocalFile(file));
    else
        m_browser->setPlainText(
            QCoreApplication::translate("Hourleaf", "The help file %1 could not be found.")
                .arg(file));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtHelpViewer::quit() {
    if (m_window) {
        m_window->close();  // deletes itself
        // m_window clears itself once the window is deleted, but the raw browser pointer has to be
        // cleared by hand.
        m_browser = nullptr;
    }
}

}  // namespace hl::ui
