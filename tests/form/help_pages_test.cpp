// The help in Spanish mirrors the English help page for page: the same file
// names, the same anchors and the same links between pages, so that a page
// or an anchor added in English only is caught here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <string>

namespace {

const QString kHelp = QStringLiteral(HOURLEAF_SOURCE_DIR "/help");

struct Page {
    QString title;
    QStringList anchors;     // name="..." and id="..."
    QStringList pageLinks;   // href of <a>, outside links left out
    QStringList styleLinks;  // href of <link>
};

Page readPage(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    Page page;
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    page.title = title.match(html).captured(1);
    static const QRegularExpression tag(QStringLiteral("<(a|link)\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anchor(QStringLiteral("\\b(?:name|id)=\"([^\"]*)\""));
    static const QRegularExpression href(QStringLiteral("\\bhref=\"([^\"]*)\""));
    static const QRegularExpression outside(QStringLiteral("^(https?|mailto):"));
    for (auto it = anchor.globalMatch(html); it.hasNext();) page.anchors << it.next().captured(1);
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch t = it.next();
        const QString link = href.match(t.captured(0)).captured(1);
        if (link.isEmpty() || outside.match(link).hasMatch()) continue;
        (t.captured(1).toLower() == QStringLiteral("link") ? page.styleLinks : page.pageLinks)
            << link;
    }
    page.anchors.sort();
    page.pageLinks.sort();
    return page;
}

// Lists compared as one line each, so that a failure reads as names.
std::string joined(const QStringList& list) { return list.join(QLatin1Char(' ')).toStdString(); }

TEST(HelpPages, EveryEnglishPageHasASpanishTwinWithTheSameAnchorsAndLinks) {
    const QStringList english = QDir(kHelp).entryList({QStringLiteral("*.html")}, QDir::Files);
    const QStringList spanish =
        QDir(kHelp + QStringLiteral("/es")).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(english.isEmpty()) << kHelp.toStdString();
    EXPECT_EQ(joined(spanish), joined(english)) << "the Spanish help has other pages";
    for (const QString& name : english) {
        SCOPED_TRACE(name.toStdString());
        const QString twin = kHelp + QStringLiteral("/es/") + name;
        if (!QFile::exists(twin)) continue;  // reported above
        const Page en = readPage(kHelp + QLatin1Char('/') + name);
        const Page es = readPage(twin);
        EXPECT_EQ(joined(es.anchors), joined(en.anchors));
        EXPECT_EQ(joined(es.pageLinks), joined(en.pageLinks));
        // One style sheet for both languages, the English help's own.
        ASSERT_EQ(en.styleLinks.size(), 1);
        EXPECT_EQ(joined(es.styleLinks), "../" + en.styleLinks[0].toStdString());
        EXPECT_TRUE(QFile::exists(kHelp + QLatin1Char('/') + en.styleLinks[0]));
        // A page copied over and never translated shows itself by its title.
        EXPECT_FALSE(es.title.isEmpty());
        EXPECT_NE(es.title.toStdString(), en.title.toStdString());
    }
}

}  // namespace
