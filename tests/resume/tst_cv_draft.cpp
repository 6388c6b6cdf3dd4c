// The draft of the library's form: values put at paths of keys and entries
// with every other key kept, entries added, removed and moved, and the
// view of the draft as the record projects it.
#include "resume/cv_draft.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
namespace resume = cv::resume;

namespace {

QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QByteArray compact(const QJsonObject& document) {
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

const char kDocument[] = R"({"basics":{"name":"Huda","x-own":1},"work":[{"name":"A"},{"name":"B"},)"
                         R"({"name":"C","x-note":"kept"}],"meta":{"x-top-level":{"extra":true}}})";

} // namespace

class TestCvDraft : public QObject {
    Q_OBJECT
private slots:
    void valuesArePutAtTheirPath_data();
    void valuesArePutAtTheirPath();
    void entriesAreAddedRemovedAndMoved_data();
    void entriesAreAddedRemovedAndMoved();
    void viewShowsWhatTheRecordKeeps();
};

void TestCvDraft::valuesArePutAtTheirPath_data() {
    QTest::addColumn<QString>("keys"); // dotted, then an entry and a key when entry >= 0
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QByteArray>("after");
    const QJsonValue none(QJsonValue::Undefined);
    QTest::newRow("a key of basics replaced")
        << u"basics.name"_s << -1 << QString() << QJsonValue(u"Hind"_s)
        << QByteArray(R"({"basics":{"name":"Hind","x-own":1},"work":[{"name":"A"},{"name":"B"},)"
                      R"({"name":"C","x-note":"kept"}],"meta":{"x-top-level":{"extra":true}}})");
    QTest::newRow("an object made on the way")
        << u"basics.location.city"_s << -1 << QString() << QJsonValue(u"Jeddah"_s)
        << QByteArray(R"({"basics":{"location":{"city":"Jeddah"},"name":"Huda","x-own":1},)"
                      R"("work":[{"name":"A"},{"name":"B"},{"name":"C","x-note":"kept"}],)"
                      R"("meta":{"x-top-level":{"extra":true}}})");
    QTest::newRow("a key of an entry, the entry's other keys kept")
        << u"work"_s << 2 << u"name"_s << QJsonValue(u"D"_s)
        << QByteArray(R"({"basics":{"name":"Huda","x-own":1},"work":[{"name":"A"},{"name":"B"},)"
                      R"({"name":"D","x-note":"kept"}],"meta":{"x-top-level":{"extra":true}}})");
    QTest::newRow("a key emptied goes")
        << u"basics.name"_s << -1 << QString() << none
        << QByteArray(R"({"basics":{"x-own":1},"work":[{"name":"A"},{"name":"B"},)"
                      R"({"name":"C","x-note":"kept"}],"meta":{"x-top-level":{"extra":true}}})");
    QTest::newRow("emptying what is not there makes nothing")
        << u"basics.location.city"_s << -1 << QString() << none << QByteArray(kDocument);
    QTest::newRow("a list of lines in a new section")
        << u"interests"_s << 0 << u"keywords"_s << QJsonValue(QJsonArray{u"a"_s, u"b"_s})
        << QByteArray(R"({"basics":{"name":"Huda","x-own":1},"interests":[{"keywords":["a","b"]}],)"
                      R"("work":[{"name":"A"},{"name":"B"},{"name":"C","x-note":"kept"}],)"
                      R"("meta":{"x-top-level":{"extra":true}}})");
}

void TestCvDraft::valuesArePutAtTheirPath() {
    QFETCH(QString, keys);
    QFETCH(int, entry);
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QByteArray, after);
    resume::DocumentPath path = resume::pathOf(keys);
    if (entry >= 0)
        path << resume::PathStep(qsizetype(entry)) << resume::PathStep(key);
    const QJsonObject changed = resume::withValueAt(parsed(kDocument), path, value);
    QCOMPARE(compact(changed), compact(parsed(after.constData())));
    QCOMPARE(resume::valueAt(changed, path), value);
}

void TestCvDraft::entriesAreAddedRemovedAndMoved_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QByteArray>("work"); // the list after it
    QTest::newRow("added at the end") << u"add"_s << 3 << 0
                                      << QByteArray(R"([{"name":"A"},{"name":"B"},)"
                                                    R"({"name":"C","x-note":"kept"},{}])");
    QTest::newRow("added first") << u"add"_s << 0 << 0
                                 << QByteArray(R"([{},{"name":"A"},{"name":"B"},)"
                                               R"({"name":"C","x-note":"kept"}])");
    QTest::newRow("the middle removed")
        << u"remove"_s << 1 << 0 << QByteArray(R"([{"name":"A"},{"name":"C","x-note":"kept"}])");
    QTest::newRow("one past the end removed: nothing")
        << u"remove"_s << 3 << 0
        << QByteArray(R"([{"name":"A"},{"name":"B"},{"name":"C","x-note":"kept"}])");
    QTest::newRow("the last moved first")
        << u"move"_s << 2 << 0
        << QByteArray(R"([{"name":"C","x-note":"kept"},{"name":"A"},{"name":"B"}])");
    QTest::newRow("the first moved down one")
        << u"move"_s << 0 << 1
        << QByteArray(R"([{"name":"B"},{"name":"A"},{"name":"C","x-note":"kept"}])");
    QTest::newRow("moved past the end: nothing")
        << u"move"_s << 2 << 3
        << QByteArray(R"([{"name":"A"},{"name":"B"},{"name":"C","x-note":"kept"}])");
}

void TestCvDraft::entriesAreAddedRemovedAndMoved() {
    QFETCH(QString, change);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QByteArray, work);
    const resume::DocumentPath list = resume::pathOf(u"work"_s);
    const QJsonObject before = parsed(kDocument);
    const QJsonObject after = change == u"add"_s ? resume::withEntryAdded(before, list, from)
                              : change == u"remove"_s
                                  ? resume::withEntryRemoved(before, list, from)
                                  : resume::withEntryMoved(before, list, from, to);
    QCOMPARE(QJsonDocument(after.value(u"work"_s).toArray()).toJson(QJsonDocument::Compact), work);
    // The rest of the document is as it was.
    QCOMPARE(after.value(u"basics"_s), before.value(u"basics"_s));
    QCOMPARE(after.value(u"meta"_s), before.value(u"meta"_s));
}

void TestCvDraft::viewShowsWhatTheRecordKeeps() {
    resume::CvDraft draft = resume::CvDraft::empty();
    draft.document = parsed(R"({"basics":{"name":"Huda Saad","summary":"A nurse of many years )"
                            R"(who wrote a summary long enough to be cut in the record"},)"
                            R"("work":[{"name":"Clinic","position":"Nurse"}]})");
    const resume::DraftView view = resume::viewOf(draft);
    QCOMPARE(view.fields[cv::kOwnerNameField].shown, u"Huda Saad"_s);
    QVERIFY(!view.fields[cv::kOwnerNameField].shortened);
    QCOMPARE(view.fields[cv::kObjectiveField].shown,
             u"A nurse of many years who wrote a summary long"_s);
    QVERIFY(view.fields[cv::kObjectiveField].shortened);
    QCOMPARE(view.fields[cv::kExperienceFields[0]].shown, u"Nurse, Clinic"_s);
    QCOMPARE(view.sources[cv::kExperienceFields[0]].key, u"work"_s);
    QCOMPARE(view.sources[cv::kExperienceFields[0]].entry, 0);
    // The page's CV is the draft's document over the projected record.
    QCOMPARE(*view.cv.document, draft.document);
    QCOMPARE(cv::recordOwnerName(view.cv.record), u"Huda Saad"_s);
    QCOMPARE(view.cv.screen.text[cv::kOwnerNameField], u"Huda Saad"_s);
}

QTEST_GUILESS_MAIN(TestCvDraft)
#include "tst_cv_draft.moc"
