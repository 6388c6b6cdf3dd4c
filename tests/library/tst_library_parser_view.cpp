// The CV library's view of what a parser reads (cvtool-pdf --text, Qt
// WebEngine): the text it shows is cvtool text's, made only once the view is
// chosen, "copy as text" puts it on the clipboard, and a word of the CV that
// the page swallows is named.
#include "library_fixture.h"

#include "library/library_texts.h"
#include "library/parser_view.h"
#include "store/cv_catalogue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using libtest::completeRecord;
using libtest::LibraryFixture;

namespace txt = cv::library::txt;

namespace {

const QString kHelpers = QStringLiteral(CV_BUILD_DIR);

// A complete CV whose skills field holds markup: design 1 puts it into the
// page as it is, where "<Widgets>" is taken for a tag and not printed.
QByteArray markupRecord() {
    cv::CvScreen screen = libtest::completeScreen(u"سارة خالد"_s);
    // An address without a number, which pdftotext would join to a word.
    screen.text[0] = u"شارع الملك فهد - الرياض"_s;
    screen.text[cv::kSkillsField] = u"Qt <Widgets> C++"_s;
    return cv::recordFromScreen(screen).toBytes();
}

// cvtool text's text as the view shows it: the pages one after the other,
// without the form feed that ends each, nor the empty lines at its end.
QString cvtoolText(const QString& folder, int cv, int design) {
    const auto run = libtest::cvtool(
        folder, {u"text"_s, QString::number(cv), u"--design"_s, QString::number(design)});
    QString text = run.outText();
    text.remove(u'\f');
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

struct View {
    cv::library::ParserView* view;
    QTabWidget* tabs;
    QString missingLine() const {
        return view->findChild<QLabel*>(u"parserMissingWords"_s)->text();
    }
};

View viewOf(const LibraryFixture& f) {
    return {f.window->findChild<cv::library::ParserView*>(u"parserView"_s),
            f.window->findChild<QTabWidget*>(u"previewTabs"_s)};
}

} // namespace

class TestLibraryParserView : public QObject {
    Q_OBJECT
private slots:
    void viewShowsTheTextOfCvtool_data();
    void viewShowsTheTextOfCvtool();
    void textIsMadeOnlyOnceTheViewIsChosen();
    void copyPutsTheTextOnTheClipboard();
    void wordThatDoesNotComeBackIsNamed();
};

void TestLibraryParserView::viewShowsTheTextOfCvtool_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("design 1") << 1;
    QTest::newRow("design 4") << 4;
    QTest::newRow("design 5") << 5;
}

void TestLibraryParserView::viewShowsTheTextOfCvtool() {
    QFETCH(int, design);
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s), kHelpers);
    const View v = viewOf(f);
    QVERIFY(v.view && v.tabs);
    QSignalSpy made(v.view, &cv::library::ParserView::textMade);
    f.window->selectNumber(2);
    f.window->selectDesign(design);
    v.tabs->setCurrentWidget(v.view);
    QVERIFY(made.wait(60'000));
    QVERIFY2(made.last().at(0).toBool(),
             qPrintable(v.view->findChild<QLabel*>(u"parserState"_s)->text()));
    const QString expected = cvtoolText(f.folder(), 2, design);
    QVERIFY(expected.contains(u"سارة خالد"_s));
    QCOMPARE(v.view->text(), expected);
    QCOMPARE(v.view->findChild<QTextEdit*>(u"parserText"_s)->toPlainText(), expected);
    // The address "ص.ب 4821 - شارع الملك فهد" comes back as "ص.ب - 4821شارع الملك
    // فهد": the number is joined to the street's first word.
    QCOMPARE(v.view->missingWords(), (QStringList{u"4821"_s, u"شارع"_s}));
    QCOMPARE(v.missingLine(),
             u"كلمات من السيرة لا تصل كاملة في هذا النص: \u20684821\u2069، \u2068شارع\u2069"_s);

    // Another CV while the view is shown: its text, at once.
    f.window->selectNumber(1);
    QVERIFY(made.wait(60'000));
    QCOMPARE(v.view->text(), cvtoolText(f.folder(), 1, design));
}

// While the preview is in front no text is made: the helper starts when the
// view is chosen.
void TestLibraryParserView::textIsMadeOnlyOnceTheViewIsChosen() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s), kHelpers);
    const View v = viewOf(f);
    QSignalSpy made(v.view, &cv::library::ParserView::textMade);
    f.window->selectDesign(4);
    QCOMPARE(f.window->selectedNumber(), qsizetype(1));
    QVERIFY(!v.view->findChild<QProcess*>());
    QVERIFY(!made.wait(1'000));
    QVERIFY(v.view->text().isEmpty());
    v.tabs->setCurrentWidget(v.view);
    QVERIFY(v.view->findChild<QProcess*>());
    QVERIFY(made.wait(60'000));
    QCOMPARE(v.view->text(), cvtoolText(f.folder(), 1, 4));
}

void TestLibraryParserView::copyPutsTheTextOnTheClipboard() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s), kHelpers);
    const View v = viewOf(f);
    QSignalSpy made(v.view, &cv::library::ParserView::textMade);
    auto* copy = v.view->findChild<QPushButton*>(u"copyAsTextButton"_s);
    QCOMPARE(copy->text(), u"نسخ كنص"_s);
    QGuiApplication::clipboard()->setText(u"before"_s);
    v.tabs->setCurrentWidget(v.view);
    QVERIFY(!copy->isEnabled()); // nothing to copy yet
    QVERIFY(made.wait(60'000));
    QVERIFY(copy->isEnabled());
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), cvtoolText(f.folder(), 1, 1));
}

void TestLibraryParserView::wordThatDoesNotComeBackIsNamed() {
    LibraryFixture f(markupRecord(), kHelpers);
    const View v = viewOf(f);
    QSignalSpy made(v.view, &cv::library::ParserView::textMade);
    f.window->selectDesign(1);
    v.tabs->setCurrentWidget(v.view);
    QVERIFY(made.wait(60'000));
    QVERIFY(v.view->text().contains(u"Qt"_s));
    QCOMPARE(v.view->missingWords(), QStringList{u"Widgets"_s});
    QCOMPARE(v.missingLine(), u"كلمات من السيرة لا تصل كاملة في هذا النص: \u2068Widgets\u2069"_s);
    // Design 4 prints the markup as text: every word comes back.
    f.window->selectDesign(4);
    QVERIFY(made.wait(60'000));
    QVERIFY2(made.last().at(0).toBool(),
             qPrintable(v.view->findChild<QLabel*>(u"parserState"_s)->text()));
    QVERIFY2(v.view->text().contains(u"<Widgets>"_s), qPrintable(v.view->text()));
    QVERIFY(v.view->missingWords().isEmpty());
    QCOMPARE(v.missingLine(), txt::kParserAllWords.toString());
}

QTEST_MAIN(TestLibraryParserView)
#include "tst_library_parser_view.moc"
