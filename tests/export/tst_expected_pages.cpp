// The expected pages of designs 4 and 5 that the design tests compare the
// program's pages with are what data/make_expected_one_column_pages.py, a
// model of the pages written from their rules, makes of the fixtures: each
// committed page equals its page made now, so that a page changed in the
// program and in its expected file alike, but not in the model, is caught.
#include "support/program_run.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestExpectedPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void committedPageIsTheModels_data();
    void committedPageIsTheModels();

private:
    QTemporaryDir m_made;
};

void TestExpectedPages::initTestCase() {
    QVERIFY(m_made.isValid());
    const cvtest::Run run = cvtest::runProgram(
        u"/usr/bin/python3"_s,
        {cvtest::dataPath(u"make_expected_one_column_pages.py"_s), u"--check"_s, m_made.path()});
    QVERIFY2(run.status == 0, run.err.constData());
    QCOMPARE(cvtest::entriesOf(m_made.path()),
             (QStringList{u"empty_cv_design4.html"_s, u"empty_cv_design5.html"_s,
                          u"english_cv_design5.html"_s, u"full_cv_design4.html"_s,
                          u"full_cv_design5.html"_s}));
}

void TestExpectedPages::committedPageIsTheModels_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("full CV, design 4") << u"full_cv_design4.html"_s;
    QTest::newRow("full CV, design 5") << u"full_cv_design5.html"_s;
    QTest::newRow("only a name, design 4") << u"empty_cv_design4.html"_s;
    QTest::newRow("only a name, design 5") << u"empty_cv_design5.html"_s;
    QTest::newRow("English CV, design 5") << u"english_cv_design5.html"_s;
}

void TestExpectedPages::committedPageIsTheModels() {
    QFETCH(QString, page);
    const QByteArray made = cvtest::readFile(QDir(m_made.path()).filePath(page));
    const QByteArray committed = cvtest::readFile(cvtest::dataPath(page));
    QVERIFY(!made.isEmpty());
    const QString difference = cvtest::compareLines(QString::fromUtf8(committed).split(u'\n'),
                                                    QString::fromUtf8(made).split(u'\n'));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(committed, made);
}

QTEST_GUILESS_MAIN(TestExpectedPages)
#include "tst_expected_pages.moc"
