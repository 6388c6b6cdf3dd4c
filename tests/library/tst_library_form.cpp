// The CV library's form that writes a whole CV: each kind of field and
// entry typed, added, removed and moved through the real window, saved with
// Ctrl+S into the record and the full CV together (as cvtool export-json and
// the data file show), the page after an edit against cvtool page of the
// saved CV, undo and redo, the question before unsaved changes are left,
// the folder lock of an edit, and the refusals that keep what was typed.
#include "library_fixture.h"

#include "library/form/cv_form.h"
#include "library/form/edit_session.h"
#include "platform/arabic_ui.h"
#include "spell/spell_checker.h"
#include "spell/ui/line_edit_underline.h"
#include "spell/ui/spell_check_attach.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"
#include "support/lock_holder.h"
#include "support/spell_wait.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QUndoStack>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using libtest::LibraryFixture;
using libtest::readAll;
using libtest::writeAll;

namespace {

// A complete CV with two jobs, a skill and two languages, and a key the
// form does not show (basics.x-own and a top-level "extra").
const QByteArray kSalma = QStringLiteral(R"({"basics": {"name": "سلمى يوسف الحربي",
  "email": "salma@example.com", "phone": "0501112233", "x-own": "يبقى كما هو",
  "summary": "مهندسة شبكات تدير البنية التحتية لمراكز البيانات منذ ثماني سنوات"},
  "work": [{"name": "شركة الاتصالات", "position": "مهندسة أولى", "startDate": "2018"},
           {"name": "مؤسسة الشبكات", "position": "مهندسة", "startDate": "2014",
            "endDate": "2018"},
           {"name": "مكتب الحلول", "position": "متدربة", "startDate": "2013",
            "endDate": "2014"}],
  "education": [{"institution": "جامعة القصيم", "area": "هندسة الحاسب",
                 "studyType": "بكالوريوس"}],
  "skills": [{"name": "الشبكات", "keywords": ["Cisco"]}],
  "languages": [{"language": "العربية", "fluency": "اللغة الأم"},
                {"language": "الإنجليزية", "fluency": "ممتاز"}],
  "extra": {"kept": true}})")
                              .toUtf8();

// A second stored CV, to move to.
const QByteArray kOmar = QStringLiteral(R"({"basics": {"name": "عمر خالد السبيعي",
  "email": "omar@example.com", "phone": "0504445566",
  "summary": "محاسب قانوني بخبرة في التدقيق الداخلي وإعداد القوائم المالية للشركات"},
  "education": [{"institution": "جامعة الملك فيصل", "area": "المحاسبة",
                 "studyType": "بكالوريوس"}]})")
                             .toUtf8();

// Salma's CV in English, stored as her CV's second version: a key the form
// does not show (basics.x-own, a top-level "extra") kept with it.
const QByteArray kSalmaInEnglish = QStringLiteral(R"({"basics": {"name": "Salma Youssef Alharbi",
  "label": "Network Engineer", "email": "salma@example.com", "x-own": "kept as is"},
  "work": [{"name": "Telecom Company", "position": "Senior Engineer", "startDate": "2018"}],
  "extra": {"kept": true}})")
                                       .toUtf8();

// An English CV, whose twin is Arabic.
const QByteArray kJohn = QStringLiteral(R"({"basics": {"name": "John Smith",
  "email": "john@example.com", "phone": "0507778899", "label": "Accountant",
  "summary": "Chartered accountant with ten years of internal audit in listed companies"},
  "education": [{"institution": "King Faisal University", "area": "Accounting",
                 "studyType": "Bachelor"}]})")
                             .toUtf8();

// The folder holds the CVs of the documents, imported by cvtool.
void importInto(LibraryFixture& f, const QList<QByteArray>& documents) {
    for (const QByteArray& document : documents) {
        const QString path = f.file(u"in.json"_s);
        writeAll(path, document);
        const libtest::Run run = libtest::cvtool(f.folder(), {u"import-json"_s, path});
        QVERIFY2(run.status == 0, qPrintable(run.errText()));
    }
    // The window reads the folder again once the import has changed it.
    QTRY_COMPARE(f.list()->topLevelItemCount(), int(documents.size()));
}

QJsonObject exported(LibraryFixture& f, int n) {
    const libtest::Run run = libtest::cvtool(f.folder(), {u"export-json"_s, QString::number(n)});
    return QJsonDocument::fromJson(run.out).object();
}

// The version of CV n in a language ("en", "ar"), as export-json writes it.
QJsonObject exportedIn(LibraryFixture& f, int n, const QString& language) {
    const libtest::Run run =
        libtest::cvtool(f.folder(), {u"export-json"_s, QString::number(n), u"--lang"_s, language});
    if (run.status != 0)
        qWarning("%s", qPrintable(run.errText()));
    return QJsonDocument::fromJson(run.out).object();
}

// CV n takes the document as its second version, stored by cvtool.
void importTwin(LibraryFixture& f, int n, const QByteArray& document) {
    const QString path = f.file(u"twin.json"_s);
    writeAll(path, document);
    const libtest::Run run =
        libtest::cvtool(f.folder(), {u"import-json"_s, path, u"--twin-of"_s, QString::number(n)});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
}

// A value of a document at a path of keys and [n] entries ("work[1].name").
QJsonValue at(const QJsonObject& document, const QString& path) {
    QJsonValue value = document;
    for (const QString& part : path.split(u'.')) {
        QString key = part;
        qsizetype index = -1;
        if (const qsizetype open = part.indexOf(u'['); open >= 0) {
            key = part.left(open);
            index = part.mid(open + 1).chopped(1).toLongLong();
        }
        value = value.toObject().value(key);
        if (index >= 0)
            value = value.toArray().at(index);
    }
    return value;
}

// Field k of record n of the data file, trimmed.
QString storedField(LibraryFixture& f, int n, int k) {
    const QByteArray bytes = readAll(f.dataPath()).mid((n - 1) * cv::kRecordSize, cv::kRecordSize);
    return cv::CV_Record::fromBytes(bytes).field[size_t(k)].trimmed();
}

cv::library::form::CvForm* formOf(LibraryFixture& f) {
    return f.window->form();
}

template <typename T> T* control(LibraryFixture& f, const QString& name) {
    return formOf(f)->findChild<T*>(name);
}

// The window on screen with the form's tab in front.
void showForm(LibraryFixture& f) {
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto* tabs = f.window->findChild<QTabWidget*>(u"sideTabs"_s);
    QVERIFY(tabs);
    tabs->setCurrentIndex(1);
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
}

// Types text at the end of a field as keys do, a line feed as Return.
void typeInto(QWidget* widget, const QString& text) {
    QVERIFY2(widget, "no such field");
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->end(false);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->moveCursor(QTextCursor::End);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(widget, Qt::Key_Return);
        // Letters of any script, as a keyboard layout sends them.
        for (const QChar c : lines.at(i))
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clearField(QWidget* widget) {
    QVERIFY2(widget, "no such field");
    widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
}

// Salma's CV (the first of the others) with its English version, open in
// the form.
void openWithTwin(LibraryFixture& f, const QList<QByteArray>& others = {}) {
    importInto(f, QList<QByteArray>{kSalma} + others);
    importTwin(f, 1, kSalmaInEnglish);
    // The window reads the folder again once cvtool has changed it.
    QTRY_VERIFY((f.window->selectNumber(1), control<QLineEdit>(f, u"twin_person_name"_s)->text() ==
                                                u"Salma Youssef Alharbi"_s));
}

// The form given width pixels of the window's splitter.
void giveFormWidth(LibraryFixture& f, int width) {
    f.window->resize(width + 700, 800);
    auto* splitter = f.window->findChild<QSplitter*>(u"splitter"_s);
    QVERIFY(splitter);
    splitter->setSizes({width, 700});
    QTRY_VERIFY(qAbs(formOf(f)->width() - width) < 40);
}

// The words under a red wave in a document.
QStringList wavedWords(const QTextDocument* document) {
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                words << block.text().mid(range.start, range.length);
    return words;
}

// The words a field underlines: a long text's waves, a line's overlay.
QStringList underlinedIn(QWidget* field) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        return wavedWords(plain->document());
    auto* line = qobject_cast<QLineEdit*>(field);
    const auto* underline = line ? line->findChild<cv::spell::LineEditUnderline*>() : nullptr;
    QStringList words;
    if (underline)
        for (const auto& span : underline->underlinedWords())
            words << line->text().mid(span.start, span.length);
    return words;
}

QString textOf(QWidget* field) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        return plain->toPlainText();
    return qobject_cast<QLineEdit*>(field)->text();
}

// A point on the character after position, and the widget that takes the
// field's menu there.
QPoint pointOn(QWidget* field, int position, QWidget** receiver) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        QTextCursor cursor(plain->document());
        cursor.setPosition(position + 1);
        *receiver = plain->viewport();
        return plain->cursorRect(cursor).center();
    }
    auto* line = qobject_cast<QLineEdit*>(field);
    *receiver = line;
    for (int x = 0; x < line->width(); ++x) {
        const QPoint point(x, line->height() / 2);
        if (line->cursorPositionAt(point) == position + 1)
            return point;
    }
    return {};
}

void pressSave(LibraryFixture& f) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get(),
                    Qt::Key_S, Qt::ControlModifier);
}

} // namespace

class TestLibraryForm : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setActiveWindow(nullptr); }
    void typedFieldsReachTheStore_data();
    void typedFieldsReachTheStore();
    void entriesAreRemovedAndMoved_data();
    void entriesAreRemovedAndMoved();
    void photoIsStoredWithTheCv();
    void previewPageIsTheSavedPage_data();
    void previewPageIsTheSavedPage();
    void undoAndRedoEveryEdit();
    void unsavedChangesAskFirst_data();
    void unsavedChangesAskFirst();
    void newCvIsAddedAtTheEnd();
    void editHoldsTheFolderLockUntilSavedOrDiscarded_data();
    void editHoldsTheFolderLockUntilSavedOrDiscarded();
    void formIsReadOnlyWhileAnotherProgramWrites();
    void refusedSaveKeepsTheTypedText_data();
    void refusedSaveKeepsTheTypedText();
    void marksShowWhatTheRecordKeeps();
    void everyControlIsNamedAndDirected();
    void versionsStandSideBySideOrStacked_data();
    void versionsStandSideBySideOrStacked();
    void formTabMakesRoomForTwoVersions_data();
    void formTabMakesRoomForTwoVersions();
    void twinShowsTheSecondVersion();
    void fieldsWithoutTranslationAreMarked_data();
    void fieldsWithoutTranslationAreMarked();
    void typedTwinIsSavedBesideTheRecord();
    void twinEditIsUndone();
    void twinEntriesFollowTheirOwn_data();
    void twinEntriesFollowTheirOwn();
    void fieldDirectionsFollowTheirLanguage_data();
    void fieldDirectionsFollowTheirLanguage();
    void previewFollowsTheVersionOfItsDesign_data();
    void previewFollowsTheVersionOfItsDesign();
    void misspeltWordIsUnderlinedAndReplaced_data();
    void misspeltWordIsUnderlinedAndReplaced();
    void wheelScrollsPastAChoice();
};

// Each kind of control, typed and saved: the full CV holds the whole text
// (and every key the form does not show), the record what it keeps.
void TestLibraryForm::typedFieldsReachTheStore_data() {
    QTest::addColumn<QString>("addTo");    // a list whose add button is clicked first
    QTest::addColumn<QString>("field");    // the control typed into
    QTest::addColumn<QString>("typed");    // added at its end
    QTest::addColumn<QString>("path");     // where the exported document holds it
    QTest::addColumn<QByteArray>("value"); // the value there, as compact JSON
    QTest::addColumn<int>("recordField");  // the record field that keeps it, or -1
    QTest::addColumn<QString>("recordText");

    QTest::newRow("the name, a line")
        << QString() << u"person_name"_s << u" بنت سعد"_s << u"basics.name"_s
        << u"\"سلمى يوسف الحربي بنت سعد\""_s.toUtf8() << cv::kOwnerNameField
        << u"سلمى يوسف الحربي بنت سعد"_s;
    QTest::newRow("the e-mail, left to right")
        << QString() << u"person_email"_s << u".sa"_s << u"basics.email"_s
        << QByteArray("\"salma@example.com.sa\"") << cv::kEmailField << u"salma@example.com.sa"_s;
    QTest::newRow("the title, the full CV's alone")
        << QString() << u"person_label"_s << u"مهندسة شبكات"_s << u"basics.label"_s
        << u"\"مهندسة شبكات\""_s.toUtf8() << -1 << QString();
    QTest::newRow("the summary, a long text past 50 characters")
        << QString() << u"person_summary"_s << u" في الرياض وجدة"_s << u"basics.summary"_s
        << u"\"مهندسة شبكات تدير البنية التحتية لمراكز البيانات منذ ثماني سنوات في الرياض "
           u"وجدة\""_s.toUtf8()
        << cv::kObjectiveField << u"مهندسة شبكات تدير البنية التحتية لمراكز البيانات"_s;
    QTest::newRow("the city") << QString() << u"person_location_city"_s << u"الدمام"_s
                              << u"basics.location.city"_s << u"\"الدمام\""_s.toUtf8()
                              << cv::kAddressLine1Field << u"الدمام"_s;
    QTest::newRow("the nationality")
        << QString() << u"personal_x_nationality"_s << u"سعودية"_s << u"basics.x-nationality"_s
        << u"\"سعودية\""_s.toUtf8() << cv::kNationalityField << u"سعودية"_s;
    QTest::newRow("a job's highlights, a list of lines")
        << QString() << u"work_0_highlights"_s << u"صممت شبكة المقر\nخفضت الأعطال"_s
        << u"work[0].highlights"_s << u"[\"صممت شبكة المقر\",\"خفضت الأعطال\"]"_s.toUtf8() << -1
        << QString();
    QTest::newRow("a job's place, in its record line")
        << QString() << u"work_1_name"_s << u" الحديثة"_s << u"work[1].name"_s
        << u"\"مؤسسة الشبكات الحديثة\""_s.toUtf8() << cv::kExperienceFields[1]
        << u"مهندسة، مؤسسة الشبكات الحديثة، 2014 - 2018"_s;
    QTest::newRow("a skill's keywords")
        << QString() << u"skills_0_keywords"_s << u"\nJuniper"_s << u"skills[0].keywords"_s
        << QByteArray("[\"Cisco\",\"Juniper\"]") << cv::kSkillsField
        << u"الشبكات (Cisco, Juniper)"_s;
    QTest::newRow("a certificate added")
        << u"certificates"_s << u"certificates_0_name"_s << u"CCNA"_s << u"certificates[0].name"_s
        << QByteArray("\"CCNA\"") << cv::kQualificationFields[0] << u"CCNA"_s;
    QTest::newRow("a language added with its level")
        << u"languages"_s << u"languages_2_language"_s << u"الفرنسية"_s
        << u"languages[2].language"_s << u"\"الفرنسية\""_s.toUtf8() << cv::kOtherLanguagesField
        << u"الفرنسية"_s;
    QTest::newRow("a profile added")
        << u"profiles"_s << u"profiles_0_url"_s << u"https://example.com/salma"_s
        << u"basics.profiles[0].url"_s << QByteArray("\"https://example.com/salma\"") << -1
        << QString();
    QTest::newRow("a reference added")
        << u"references"_s << u"references_0_name"_s << u"د. فهد العتيبي"_s
        << u"references[0].name"_s << u"\"د. فهد العتيبي\""_s.toUtf8() << cv::kReferee1NameField
        << u"د. فهد العتيبي"_s;
    QTest::newRow("a publication added")
        << u"publications"_s << u"publications_0_name"_s << u"أمن الشبكات"_s
        << u"publications[0].name"_s << u"\"أمن الشبكات\""_s.toUtf8() << -1 << QString();
}

void TestLibraryForm::typedFieldsReachTheStore() {
    QFETCH(QString, addTo);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QFETCH(QByteArray, value);
    QFETCH(int, recordField);
    QFETCH(QString, recordText);
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    if (!addTo.isEmpty())
        QTest::mouseClick(control<QPushButton>(f, addTo + u"_add"_s), Qt::LeftButton);
    typeInto(control<QWidget>(f, field), typed);
    pressSave(f);
    QVERIFY2(!f.window->editSession()->hasUnsavedChanges(), qPrintable(f.lastMessage()));
    const QJsonObject document = exported(f, 1);
    const QJsonValue expected = QJsonDocument::fromJson("[" + value + "]").array().at(0);
    QCOMPARE(at(document, path), expected);
    // Nothing the form does not show is lost.
    QCOMPARE(at(document, u"basics.x-own"_s), QJsonValue(u"يبقى كما هو"_s));
    QCOMPARE(at(document, u"meta.x-top-level.extra.kept"_s), QJsonValue(true));
    if (recordField >= 0)
        QCOMPARE(storedField(f, 1, recordField), recordText);
    QCOMPARE(f.rows(), QStringList{u"1|%1|كاملة"_s.arg(at(document, u"basics.name"_s).toString())});
}

// Entries removed and moved by their buttons and their keys, then saved.
void TestLibraryForm::entriesAreRemovedAndMoved_data() {
    QTest::addColumn<QString>("button"); // an entry's button, or empty for the key
    QTest::addColumn<int>("key");        // with Alt+Shift, typed in the entry's first field
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("positions"); // the jobs' positions after it
    QTest::addColumn<QString>("secondLine");    // the record's second job line after it

    const QString first = u"مهندسة أولى"_s;
    const QString second = u"مهندسة"_s;
    const QString third = u"متدربة"_s;
    QTest::newRow("the second moved up by its button")
        << u"up"_s << 0 << 1 << QStringList{second, first, third}
        << u"مهندسة أولى، شركة الاتصالات، 2018 – الآن"_s;
    QTest::newRow("the first moved down by Alt+Shift+Down")
        << QString() << int(Qt::Key_Down) << 0 << QStringList{second, first, third}
        << u"مهندسة أولى، شركة الاتصالات، 2018 – الآن"_s;
    QTest::newRow("the last moved up by Alt+Shift+Up")
        << QString() << int(Qt::Key_Up) << 2 << QStringList{first, third, second}
        << u"متدربة، مكتب الحلول، 2013 - 2014"_s;
    QTest::newRow("the first removed by its button")
        << u"remove"_s << 0 << 0 << QStringList{second, third}
        << u"متدربة، مكتب الحلول، 2013 - 2014"_s;
    QTest::newRow("the second removed by Alt+Shift+Delete")
        << QString() << int(Qt::Key_Delete) << 1 << QStringList{first, third}
        << u"متدربة، مكتب الحلول، 2013 - 2014"_s;
}

void TestLibraryForm::entriesAreRemovedAndMoved() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, entry);
    QFETCH(QStringList, positions);
    QFETCH(QString, secondLine);
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    const QString stem = u"work_%1_"_s.arg(entry);
    if (!button.isEmpty()) {
        QTest::mouseClick(control<QPushButton>(f, stem + button), Qt::LeftButton);
    } else {
        auto* position = control<QLineEdit>(f, stem + u"position"_s);
        position->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(position, Qt::Key(key), Qt::AltModifier | Qt::ShiftModifier);
        // A job moved by its keys keeps the keyboard in the same field,
        // at its new place, so that a second press moves it on.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int to = key == Qt::Key_Up ? entry - 1 : entry + 1;
            QTRY_COMPARE(QApplication::focusWidget(),
                         control<QWidget>(f, u"work_%1_position"_s.arg(to)));
        }
    }
    // The form shows the new order at once, each job numbered by its place.
    for (int i = 0; i < positions.size(); ++i) {
        QCOMPARE(control<QLineEdit>(f, u"work_%1_position"_s.arg(i))->text(), positions.at(i));
        QCOMPARE(control<QLabel>(f, u"work_%1_heading"_s.arg(i))->text(),
                 u"وظيفة "_s + QString::number(i + 1));
    }
    QVERIFY(!control<QLineEdit>(f, u"work_%1_position"_s.arg(positions.size())));
    pressSave(f);
    QVERIFY2(!f.window->editSession()->hasUnsavedChanges(), qPrintable(f.lastMessage()));
    const QJsonArray work = exported(f, 1).value(u"work"_s).toArray();
    QStringList saved;
    for (const QJsonValue& job : work)
        saved << job.toObject().value(u"position"_s).toString();
    QCOMPARE(saved, positions);
    QCOMPARE(storedField(f, 1, cv::kExperienceFields[1]), secondLine);
}

void TestLibraryForm::photoIsStoredWithTheCv() {
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = f.file(u"photo.png"_s);
    QVERIFY(picture.save(file, "PNG"));
    f.chosenFiles.push_back(file);
    QTest::mouseClick(control<QPushButton>(f, u"photoChoose"_s), Qt::LeftButton);
    QCOMPARE(control<QLabel>(f, u"photoState"_s)->text(), u"صورة PNG بقياس 40×30"_s);
    pressSave(f);
    QVERIFY2(!f.window->editSession()->hasUnsavedChanges(), qPrintable(f.lastMessage()));
    const libtest::Run run =
        libtest::cvtool(f.folder(), {u"export-json"_s, u"1"_s, u"--with-photo"_s});
    const QString image =
        QJsonDocument::fromJson(run.out).object()[u"basics"_s][u"image"_s].toString();
    QVERIFY2(image.startsWith(u"data:image/png;base64,"_s), qPrintable(image.left(40)));
    // Removed again, and saved: the CV has none.
    QTest::mouseClick(control<QPushButton>(f, u"photoRemove"_s), Qt::LeftButton);
    QCOMPARE(control<QLabel>(f, u"photoState"_s)->text(), u"لا صورة"_s);
    pressSave(f);
    const libtest::Run again =
        libtest::cvtool(f.folder(), {u"export-json"_s, u"1"_s, u"--with-photo"_s});
    QVERIFY(
        !QJsonDocument::fromJson(again.out).object()[u"basics"_s].toObject().contains(u"image"_s));
}

// The page after an edit, made in the window as the preview is handed it,
// is byte for byte cvtool's page of the CV once saved.
void TestLibraryForm::previewPageIsTheSavedPage_data() {
    QTest::addColumn<int>("design");
    for (int design = 1; design <= 5; ++design)
        QTest::addRow("design %d", design) << design;
}

void TestLibraryForm::previewPageIsTheSavedPage() {
    QFETCH(int, design);
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    f.window->selectDesign(design);
    showForm(f);
    const QByteArray before = f.window->shownPage()->bytes;
    // The e-mail shows in every design; the highlights in designs 4 and 5.
    typeInto(control<QWidget>(f, u"person_email"_s), u".sa"_s);
    typeInto(control<QWidget>(f, u"work_0_highlights"_s), u"نقلت الشبكة إلى IPv6"_s);
    QTRY_VERIFY(f.window->shownPage()->bytes != before);
    const QByteArray shown = f.window->shownPage()->bytes;
    pressSave(f);
    QVERIFY2(!f.window->editSession()->hasUnsavedChanges(), qPrintable(f.lastMessage()));
    const QString page = f.file(u"page.out"_s);
    const libtest::Run run = libtest::cvtool(
        f.folder(), {u"page"_s, u"1"_s, u"--design"_s, QString::number(design), u"-o"_s, page});
    QVERIFY2(run.status == 0, qPrintable(run.errText()));
    QCOMPARE(shown, readAll(page));
    // And the window shows the saved CV's page, the same bytes.
    QCOMPARE(f.window->shownPage()->bytes, shown);
}

void TestLibraryForm::undoAndRedoEveryEdit() {
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    auto* name = control<QLineEdit>(f, u"person_name"_s);
    auto* stack = formOf(f)->undoStack();
    // The buttons under the form follow the history: nothing to undo yet.
    auto* undoButton = f.window->findChild<QPushButton*>(u"undoButton"_s);
    auto* redoButton = f.window->findChild<QPushButton*>(u"redoButton"_s);
    QVERIFY(undoButton && redoButton);
    QVERIFY(!undoButton->isEnabled());
    QVERIFY(!redoButton->isEnabled());
    typeInto(name, u" بنت"_s);
    QVERIFY(undoButton->isEnabled());
    QVERIFY(!redoButton->isEnabled());
    typeInto(name, u" سعد"_s);
    // The typing in one field is one command.
    QCOMPARE(stack->count(), 1);
    QTest::mouseClick(control<QPushButton>(f, u"awards_add"_s), Qt::LeftButton);
    typeInto(control<QWidget>(f, u"awards_0_title"_s), u"جائزة التميز"_s);
    QTest::mouseClick(control<QPushButton>(f, u"work_2_up"_s), Qt::LeftButton);
    QCOMPARE(stack->count(), 4);
    // Ctrl+Z in a field undoes the form's last command, not the field's own.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(control<QLineEdit>(f, u"work_1_position"_s)->text(), u"مهندسة"_s);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(control<QLineEdit>(f, u"awards_0_title"_s)->text(), QString());
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!control<QLineEdit>(f, u"awards_0_title"_s));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), u"سلمى يوسف الحربي"_s);
    QVERIFY(!f.window->editSession()->hasUnsavedChanges());
    // Redo brings each back.
    f.action(u"redoAction"_s)->trigger();
    QCOMPARE(name->text(), u"سلمى يوسف الحربي بنت سعد"_s);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(control<QLineEdit>(f, u"awards_0_title"_s));
    f.action(u"redoAction"_s)->trigger();
    f.action(u"redoAction"_s)->trigger();
    QCOMPARE(control<QLineEdit>(f, u"awards_0_title"_s)->text(), u"جائزة التميز"_s);
    QCOMPARE(control<QLineEdit>(f, u"work_1_position"_s)->text(), u"متدربة"_s);
    // The draft follows: saved, the store has all of it.
    pressSave(f);
    const QJsonObject document = exported(f, 1);
    QCOMPARE(at(document, u"basics.name"_s), QJsonValue(u"سلمى يوسف الحربي بنت سعد"_s));
    QCOMPARE(at(document, u"awards[0].title"_s), QJsonValue(u"جائزة التميز"_s));
    QCOMPARE(at(document, u"work[1].position"_s), QJsonValue(u"متدربة"_s));
}

// Another CV chosen, or the window closed, with unsaved changes: the
// question first, and each answer does what it says.
void TestLibraryForm::unsavedChangesAskFirst_data() {
    QTest::addColumn<QString>("leaving"); // closing, choosing CV 2, deleting CV 1
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("storedName"); // CV 1's name in the store after it
    QTest::addColumn<qsizetype>("selected"); // the CV selected after it
    QTest::addColumn<QString>("formName");   // the form's name field after it
    QTest::addColumn<bool>("stillOpen");

    using A = cv::library::UnsavedAnswer;
    const QString salma = u"سلمى يوسف الحربي"_s;
    const QString typed = u"سلمى يوسف الحربي بنت سعد"_s;
    const QString omar = u"عمر خالد السبيعي"_s;
    QTest::newRow("choosing, saved")
        << u"choose"_s << int(A::Save) << typed << qsizetype(2) << omar << true;
    QTest::newRow("choosing, discarded")
        << u"choose"_s << int(A::Discard) << salma << qsizetype(2) << omar << true;
    QTest::newRow("choosing, cancelled")
        << u"choose"_s << int(A::Cancel) << salma << qsizetype(1) << typed << true;
    QTest::newRow("closing, saved")
        << u"close"_s << int(A::Save) << typed << qsizetype(1) << typed << false;
    QTest::newRow("closing, discarded")
        << u"close"_s << int(A::Discard) << salma << qsizetype(1) << salma << false;
    QTest::newRow("closing, cancelled")
        << u"close"_s << int(A::Cancel) << salma << qsizetype(1) << typed << true;
    // Deleting writes the folder too: the changes are answered for first.
    QTest::newRow("deleting, discarded")
        << u"delete"_s << int(A::Discard) << omar << qsizetype(1) << omar << true;
    QTest::newRow("deleting, cancelled")
        << u"delete"_s << int(A::Cancel) << salma << qsizetype(1) << typed << true;
}

void TestLibraryForm::unsavedChangesAskFirst() {
    QFETCH(QString, leaving);
    QFETCH(int, answer);
    QFETCH(QString, storedName);
    QFETCH(qsizetype, selected);
    QFETCH(QString, formName);
    QFETCH(bool, stillOpen);
    LibraryFixture f;
    importInto(f, {kSalma, kOmar});
    f.window->selectNumber(1);
    showForm(f);
    typeInto(control<QWidget>(f, u"person_name"_s), u" بنت سعد"_s);
    f.unsavedAnswer = cv::library::UnsavedAnswer(answer);
    if (leaving == u"close"_s)
        f.window->close();
    else if (leaving == u"delete"_s)
        f.action(u"deleteAction"_s)->trigger();
    else
        QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {},
                          f.list()->visualItemRect(f.list()->topLevelItem(1)).center());
    QCOMPARE(f.unsavedQuestions,
             QStringList{u"في السيرة «سلمى يوسف الحربي بنت سعد» تغييرات لم تُحفظ بعد. أتحفظها "
                         u"قبل المتابعة؟"_s});
    QCOMPARE(exported(f, 1)[u"basics"_s][u"name"_s].toString(), storedName);
    QCOMPARE(f.window->selectedNumber(), selected);
    QCOMPARE(control<QLineEdit>(f, u"person_name"_s)->text(), formName);
    QCOMPARE(f.window->isVisible(), stillOpen);
    // Nothing unsaved is left behind but what the user kept.
    QCOMPARE(f.window->editSession()->hasUnsavedChanges(),
             answer == int(cv::library::UnsavedAnswer::Cancel));
}

void TestLibraryForm::newCvIsAddedAtTheEnd() {
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
    auto* name = control<QLineEdit>(f, u"person_name"_s);
    QCOMPARE(name->text(), QString());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name));
    typeInto(name, u"ريم عبدالله"_s);
    // Too short to be stored yet: refused, and nothing typed is lost.
    pressSave(f);
    QCOMPARE(f.rows().size(), 1);
    QVERIFY2(f.lastMessage().contains(u"لايمكن حفظ سيرة بدون بيانات كاملة"_s),
             qPrintable(f.lastMessage()));
    QCOMPARE(name->text(), u"ريم عبدالله"_s);
    typeInto(control<QWidget>(f, u"person_summary"_s),
             u"مصممة واجهات تعمل على تطبيقات الجوال والويب وتهتم بسهولة الاستخدام للجميع"_s);
    QTest::mouseClick(control<QPushButton>(f, u"education_add"_s), Qt::LeftButton);
    typeInto(control<QWidget>(f, u"education_0_institution"_s), u"جامعة الأميرة نورة"_s);
    typeInto(control<QWidget>(f, u"person_email"_s), u"reem@example.com"_s);
    typeInto(control<QWidget>(f, u"person_phone"_s), u"0507778899"_s);
    pressSave(f);
    QVERIFY2(!f.window->editSession()->hasUnsavedChanges(), qPrintable(f.lastMessage()));
    QCOMPARE(f.rows(), (QStringList{u"1|سلمى يوسف الحربي|كاملة"_s, u"2|ريم عبدالله|كاملة"_s}));
    QCOMPARE(f.window->selectedNumber(), qsizetype(2));
    QCOMPARE(exported(f, 2)[u"education"_s][0][u"institution"_s].toString(),
             u"جامعة الأميرة نورة"_s);
    QCOMPARE(storedField(f, 2, cv::kOwnerNameField), u"ريم عبدالله"_s);
}

// The first change takes the folder lock; the save or the discard (undo
// back to the CV as opened) gives it back.
void TestLibraryForm::editHoldsTheFolderLockUntilSavedOrDiscarded_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("saved") << true;
    QTest::newRow("undone to the CV as opened") << false;
}

void TestLibraryForm::editHoldsTheFolderLockUntilSavedOrDiscarded() {
    QFETCH(bool, save);
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    {
        cvtest::LockHolder before(f.folder());
        QCOMPARE(before.outcome(), u"Locked"_s);
        QVERIFY(before.finish());
    }
    typeInto(control<QWidget>(f, u"person_label"_s), u"مهندسة"_s);
    QVERIFY(f.window->editSession()->holdsLock());
    {
        cvtest::LockHolder during(f.folder());
        QCOMPARE(during.outcome(), u"HeldOnThisMachine"_s);
    }
    if (save)
        pressSave(f);
    else
        f.action(u"undoAction"_s)->trigger();
    QVERIFY(!f.window->editSession()->holdsLock());
    cvtest::LockHolder after(f.folder());
    QCOMPARE(after.outcome(), u"Locked"_s);
}

// While the editor holds the folder the form cannot be changed and says
// why; the list follows what the editor saves; once it ends the form is
// editable again.
void TestLibraryForm::formIsReadOnlyWhileAnotherProgramWrites() {
    LibraryFixture f;
    importInto(f, {kSalma});
    cvtest::LockHolder editor(f.folder(), u"cv-designer"_s);
    QCOMPARE(editor.outcome(), u"Locked"_s);
    f.window->selectNumber(1);
    showForm(f);
    auto* banner = formOf(f)->findChild<QLabel*>(u"formBanner"_s);
    QTRY_VERIFY(banner->isVisible());
    QVERIFY2(banner->text().startsWith(
                 u"النموذج للقراءة فقط الآن، والقائمة والمعاينة تتبعان ما يُحفظ هناك.\n"
                 u"محرر السيرة الذاتية مفتوح الآن على هذا المجلد"_s),
             qPrintable(banner->text()));
    auto* name = control<QLineEdit>(f, u"person_name"_s);
    QVERIFY(name->isReadOnly());
    QVERIFY(!control<QPushButton>(f, u"work_add"_s)->isEnabled());
    typeInto(name, u"x"_s);
    QCOMPARE(name->text(), u"سلمى يوسف الحربي"_s);
    // The twin's fields too.
    auto* twinSummary = control<QPlainTextEdit>(f, u"twin_person_summary"_s);
    QVERIFY(twinSummary->isReadOnly());
    typeInto(twinSummary, u"x"_s);
    QCOMPARE(twinSummary->toPlainText(), QString());
    QVERIFY(!f.window->editSession()->hasUnsavedChanges());
    // The editor saves a CV of its own: the list and the form follow.
    QByteArray content = readAll(f.dataPath());
    cv::CV_Record record = cv::CV_Record::fromBytes(content.left(cv::kRecordSize));
    record.field[cv::kEmailField] = u"salma@example.org"_s.leftJustified(cv::kFieldWidth);
    content.replace(0, cv::kRecordSize, record.toBytes());
    QVERIFY(writeAll(f.dataPath(), content));
    QTRY_COMPARE(control<QLineEdit>(f, u"person_email"_s)->text(), u"salma@example.org"_s);
    QVERIFY(editor.finish());
    QTRY_VERIFY(!banner->isVisible());
    QVERIFY(!name->isReadOnly());
}

// A save refused while the form holds changes: nothing is written, the
// reason is said, and the typed text stays in the form.
void TestLibraryForm::refusedSaveKeepsTheTypedText_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("typed"); // at the summary's end
    QTest::addColumn<QString>("said");  // a line of the message
    QTest::newRow("the name emptied") << u"no name"_s << u" وتكتب الأدلة"_s
                                      << u"لايمكن حفظ السيرة الحالية بدون اسم صاحب السيرة"_s;
    // The first key comes before the window has seen the other program's
    // lock: it stays in the draft, and the form is read-only from then on.
    QTest::newRow("another program took the folder first")
        << u"lock"_s << u"؟"_s << u"يعمل على هذا المجلد الآن برنامج آخر"_s;
    QTest::newRow("a folder where the data file was")
        << u"folder"_s << u" وتكتب الأدلة"_s << u"ملف البيانات ليس ملفاً عادياً بل مجلد"_s;
}

void TestLibraryForm::refusedSaveKeepsTheTypedText() {
    QFETCH(QString, cause);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    std::unique_ptr<cvtest::LockHolder> holder;
    if (cause == u"lock"_s) {
        holder = std::make_unique<cvtest::LockHolder>(f.folder());
        QCOMPARE(holder->outcome(), u"Locked"_s);
    }
    const QByteArray stored = readAll(f.dataPath());
    auto* summary = control<QPlainTextEdit>(f, u"person_summary"_s);
    typeInto(summary, typed);
    if (cause == u"no name"_s)
        clearField(control<QWidget>(f, u"person_name"_s));
    if (cause == u"folder"_s) {
        QVERIFY(QFile::remove(f.dataPath()));
        QVERIFY(QDir().mkdir(f.dataPath()));
    }
    f.messages.clear();
    pressSave(f);
    QVERIFY2(f.lastMessage().startsWith(u"لم تُحفظ السيرة، وبقي كل ما كتبته في النموذج:"_s),
             qPrintable(f.lastMessage()));
    QVERIFY2(f.lastMessage().contains(said), qPrintable(f.lastMessage()));
    QVERIFY(summary->toPlainText().endsWith(typed));
    QVERIFY(f.window->editSession()->hasUnsavedChanges());
    if (cause != u"folder"_s)
        QCOMPARE(readAll(f.dataPath()), stored);
    // Once the cause is gone the same text is saved.
    if (cause == u"lock"_s) {
        QVERIFY(holder->finish());
        pressSave(f);
        QVERIFY2(!f.window->editSession()->hasUnsavedChanges(), qPrintable(f.lastMessage()));
        QVERIFY(exported(f, 1)[u"basics"_s][u"summary"_s].toString().endsWith(typed));
        QTRY_VERIFY(!formOf(f)->findChild<QLabel*>(u"formBanner"_s)->isVisible());
    }
}

// Beside a field the record keeps: what the editor and designs 1 to 3 show
// of it, and whether that is only its first part; an entry beyond the
// record's room says it is not shown there.
void TestLibraryForm::marksShowWhatTheRecordKeeps() {
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    auto* nameMark = formOf(f)->findChild<QLabel*>(u"person_name_mark"_s);
    auto* summaryMark = formOf(f)->findChild<QLabel*>(u"person_summary_mark"_s);
    auto* thirdJob = formOf(f)->findChild<QLabel*>(u"work_2_mark"_s);
    QTRY_COMPARE(nameMark->text(), u"في المحرر والتصاميم 1–3: «سلمى يوسف الحربي»"_s);
    QCOMPARE(summaryMark->text(),
             u"في المحرر والتصاميم 1–3: «مهندسة شبكات تدير البنية التحتية لمراكز البيانات» — "
             u"أول 50 حرفاً، والنص كله محفوظ هنا"_s);
    QCOMPARE(thirdJob->text(), u"لا يظهر في المحرر ولا في التصاميم 1–3"_s);
    // The first job removed: the third is the record's second line now.
    QTest::mouseClick(control<QPushButton>(f, u"work_0_remove"_s), Qt::LeftButton);
    QTRY_COMPARE(formOf(f)->findChild<QLabel*>(u"work_1_mark"_s)->text(),
                 u"في المحرر والتصاميم 1–3: «متدربة، مكتب الحلول، 2013 - 2014»"_s);
    // The whole text stays in the field.
    QCOMPARE(control<QPlainTextEdit>(f, u"person_summary"_s)->toPlainText(),
             u"مهندسة شبكات تدير البنية التحتية لمراكز البيانات منذ ثماني سنوات"_s);
}

void TestLibraryForm::everyControlIsNamedAndDirected() {
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    f.window->resize(1024, 768 - 48);
    showForm(f);
    // Tab goes through the form's controls in their order on the page,
    // each with a name for tests and one for screen readers.
    auto* name = control<QLineEdit>(f, u"person_name"_s);
    name->setFocus(Qt::OtherFocusReason);
    QStringList order;
    QWidget* w = name;
    for (int i = 0; i < 400 && formOf(f)->isAncestorOf(w); ++i) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!order.contains(w->objectName()), qPrintable(w->objectName()));
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    }
    // Each text field, then its twin in the other language.
    const QStringList expectedStart{
        u"person_name"_s,    u"twin_person_name"_s,    u"person_label"_s, u"twin_person_label"_s,
        u"person_summary"_s, u"twin_person_summary"_s, u"person_email"_s, u"person_phone"_s};
    QCOMPARE(order.mid(0, expectedStart.size()), expectedStart);
    const QStringList work{u"work_add"_s,
                           u"work_0_down"_s,
                           u"work_0_remove"_s,
                           u"work_0_position"_s,
                           u"twin_work_0_position"_s,
                           u"work_0_name"_s,
                           u"twin_work_0_name"_s,
                           u"work_0_startDate"_s,
                           u"work_0_endDate"_s,
                           u"work_0_url"_s,
                           u"work_0_summary"_s,
                           u"twin_work_0_summary"_s,
                           u"work_0_highlights"_s,
                           u"twin_work_0_highlights"_s,
                           u"work_1_up"_s};
    const qsizetype at = order.indexOf(u"work_add"_s);
    QVERIFY(at > 0);
    QCOMPARE(order.mid(at, work.size()), work);
    QVERIFY(order.contains(u"references_add"_s));
    // Latin texts left to right, Arabic right to left.
    QCOMPARE(control<QWidget>(f, u"person_email"_s)->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(control<QWidget>(f, u"work_0_url"_s)->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(name->layoutDirection(), Qt::RightToLeft);
    // The form fits beside the preview in a window of 1024 x 768.
    QVERIFY(f.window->minimumSizeHint().width() <= 1024);
    QVERIFY(f.window->minimumSizeHint().height() <= 768 - 48);
}

// The two versions side by side in a wide form, each field's twin in the
// same row; one above the other in a narrow one, the twin under its field.
// The form's tab widens the side for the two versions side by side where
// the window leaves the preview room enough; the list's tab gives the side
// back its width.
void TestLibraryForm::formTabMakesRoomForTwoVersions_data() {
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("stacked");
    QTest::newRow("wide window") << 1400 << false;
    QTest::newRow("1024 wide") << 1024 << true;
}

void TestLibraryForm::formTabMakesRoomForTwoVersions() {
    QFETCH(int, windowWidth);
    QFETCH(bool, stacked);
    LibraryFixture f;
    openWithTwin(f);
    f.window->resize(windowWidth, 760);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto* splitter = f.window->findChild<QSplitter*>(u"splitter"_s);
    auto* tabs = f.window->findChild<QTabWidget*>(u"sideTabs"_s);
    QVERIFY(splitter && tabs);
    const QList<int> before = splitter->sizes();
    tabs->setCurrentIndex(1);
    QTRY_COMPARE(formOf(f)->versionsStacked(), stacked);
    if (!stacked)
        QVERIFY(splitter->sizes().at(1) >= 480);
    else
        QCOMPARE(splitter->sizes(), before);
    tabs->setCurrentIndex(0);
    QCOMPARE(splitter->sizes(), before);
}

void TestLibraryForm::versionsStandSideBySideOrStacked_data() {
    QTest::addColumn<int>("formWidth");
    QTest::addColumn<bool>("stacked");
    QTest::newRow("wide") << 900 << false;
    QTest::newRow("narrow") << 420 << true;
}

void TestLibraryForm::versionsStandSideBySideOrStacked() {
    QFETCH(int, formWidth);
    QFETCH(bool, stacked);
    LibraryFixture f;
    openWithTwin(f);
    showForm(f);
    giveFormWidth(f, formWidth);
    QTRY_COMPARE(formOf(f)->versionsStacked(), stacked);
    for (const QString& name : {u"person_name"_s, u"person_summary"_s, u"work_0_position"_s,
                                u"work_0_highlights"_s, u"skills_0_keywords"_s}) {
        auto* own = control<QWidget>(f, name);
        auto* twin = control<QWidget>(f, u"twin_"_s + name);
        QVERIFY2(own && twin, qPrintable(name));
        QVERIFY(own->isVisible() && twin->isVisible());
        const QRect ownAt(own->mapTo(formOf(f), QPoint()), own->size());
        const QRect twinAt(twin->mapTo(formOf(f), QPoint()), twin->size());
        if (stacked) {
            // Right under it, as wide.
            QVERIFY2(twinAt.top() >= ownAt.bottom(), qPrintable(name));
            QVERIFY2(twinAt.top() - ownAt.bottom() < 20, qPrintable(name));
            QCOMPARE(twinAt.left(), ownAt.left());
        } else {
            // In the same row: the Arabic own version on the right of a
            // right-to-left window, its English twin on the left.
            QCOMPARE(twinAt.top(), ownAt.top());
            QVERIFY2(twinAt.right() < ownAt.left(), qPrintable(name));
            QVERIFY2(ownAt.left() - twinAt.right() < 20, qPrintable(name));
        }
    }
    // The columns' headings, over the columns they name, only side by side.
    auto* heading = control<QLabel>(f, u"versionHeading_twin"_s);
    QVERIFY(heading);
    QCOMPARE(heading->isVisible(), !stacked);
    QCOMPARE(heading->text(), u"النسخة الإنجليزية (English)"_s);
    QCOMPARE(control<QLabel>(f, u"versionHeading_own"_s)->text(), u"النسخة العربية"_s);
    // A fact written alike in both (the e-mail) has one field, no twin.
    QVERIFY(!control<QWidget>(f, u"twin_person_email"_s));
}

// A CV's second version fills the twin column; one with none leaves it
// empty.
void TestLibraryForm::twinShowsTheSecondVersion() {
    LibraryFixture f;
    openWithTwin(f, {kOmar});
    QCOMPARE(control<QLineEdit>(f, u"twin_person_label"_s)->text(), u"Network Engineer"_s);
    QCOMPARE(control<QLineEdit>(f, u"twin_work_0_position"_s)->text(), u"Senior Engineer"_s);
    QCOMPARE(control<QLineEdit>(f, u"twin_work_1_position"_s)->text(), QString());
    QCOMPARE(control<QLineEdit>(f, u"person_name"_s)->text(), u"سلمى يوسف الحربي"_s);
    f.window->selectNumber(2);
    QCOMPARE(control<QLineEdit>(f, u"person_name"_s)->text(), u"عمر خالد السبيعي"_s);
    QCOMPARE(control<QLineEdit>(f, u"twin_person_name"_s)->text(), QString());
    QCOMPARE(control<QLineEdit>(f, u"twin_person_name"_s)->placeholderText(), u"لا ترجمة بعد"_s);
}

// A field filled in one version and empty in the other is marked, in the
// empty one, with words a screen reader gives too; the mark goes once both
// are filled.
void TestLibraryForm::fieldsWithoutTranslationAreMarked_data() {
    QTest::addColumn<QString>("typed");      // the field typed into
    QTest::addColumn<QString>("text");       // what is typed
    QTest::addColumn<QStringList>("before"); // the pair's fields marked before
    QTest::addColumn<QStringList>("after");  // and after

    QTest::newRow("the summary translated")
        << u"twin_person_summary"_s << u"Network engineer running data centres"_s
        << QStringList{u"twin_person_summary"_s} << QStringList{};
    QTest::newRow("an entry's field translated")
        << u"twin_work_1_position"_s << u"Engineer"_s << QStringList{u"twin_work_1_position"_s}
        << QStringList{};
    QTest::newRow("a list of lines translated")
        << u"twin_skills_0_keywords"_s << u"Cisco"_s << QStringList{u"twin_skills_0_keywords"_s}
        << QStringList{};
    QTest::newRow("written in the twin alone")
        << u"twin_education_0_score"_s << u"Excellent"_s << QStringList{}
        << QStringList{u"education_0_score"_s};
    QTest::newRow("the own version's field written")
        << u"person_label"_s << u"مهندسة شبكات"_s << QStringList{u"person_label"_s}
        << QStringList{};
}

void TestLibraryForm::fieldsWithoutTranslationAreMarked() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    LibraryFixture f;
    openWithTwin(f);
    showForm(f);
    const QString own = typed.startsWith(u"twin_"_s) ? typed.mid(5) : typed;
    const QStringList pair{own, u"twin_"_s + own};
    const auto marked = [&] {
        QStringList names;
        for (const QString& name : pair) {
            auto* field = control<QWidget>(f, name);
            const QString placeholder =
                qobject_cast<QLineEdit*>(field)
                    ? qobject_cast<QLineEdit*>(field)->placeholderText()
                    : qobject_cast<QPlainTextEdit*>(field)->placeholderText();
            const bool mark = placeholder == u"لا ترجمة بعد"_s;
            // The mark and its description come and go together.
            if (mark != (field->accessibleDescription() ==
                         u"لا ترجمة بعد: الحقل مكتوب في النسخة الأخرى وفارغ في هذه"_s))
                names << u"description differs: "_s + name;
            if (mark)
                names << name;
        }
        return names;
    };
    QCOMPARE(marked(), before);
    typeInto(control<QWidget>(f, typed), text);
    QCOMPARE(marked(), after);
    // Emptied again: marked as before.
    clearField(control<QWidget>(f, typed));
    QCOMPARE(marked(), before);
}

// The English typed into the twin is stored as the CV's second version by
// the same save: export-json --lang en gives it, --lang ar the Arabic
// version, the record's bytes are those it had, and keys the form does not
// show stay.
void TestLibraryForm::typedTwinIsSavedBesideTheRecord() {
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    const QByteArray record = readAll(f.dataPath());
    // A CV with no twin begins one when its twin column is typed into.
    typeInto(control<QWidget>(f, u"twin_person_name"_s), u"Salma Alharbi"_s);
    typeInto(control<QWidget>(f, u"twin_work_1_position"_s), u"Engineer"_s);
    typeInto(control<QWidget>(f, u"twin_person_summary"_s), u"Network engineer"_s);
    pressSave(f);
    QVERIFY2(!f.window->editSession()->hasUnsavedChanges(), qPrintable(f.lastMessage()));
    const QJsonObject english = exportedIn(f, 1, u"en"_s);
    QCOMPARE(at(english, u"basics.name"_s), QJsonValue(u"Salma Alharbi"_s));
    QCOMPARE(at(english, u"basics.summary"_s), QJsonValue(u"Network engineer"_s));
    QCOMPARE(at(english, u"work[1].position"_s), QJsonValue(u"Engineer"_s));
    // The facts written alike come with the twin begun, not typed twice.
    QCOMPARE(at(english, u"basics.email"_s), QJsonValue(u"salma@example.com"_s));
    QCOMPARE(at(english, u"basics.phone"_s), QJsonValue(u"0501112233"_s));
    QCOMPARE(at(english, u"work[1].startDate"_s), QJsonValue(u"2014"_s));
    QCOMPARE(at(english, u"work[1].endDate"_s), QJsonValue(u"2018"_s));
    const QJsonObject arabic = exportedIn(f, 1, u"ar"_s);
    QCOMPARE(at(arabic, u"basics.name"_s), QJsonValue(u"سلمى يوسف الحربي"_s));
    QCOMPARE(at(arabic, u"work[1].position"_s), QJsonValue(u"مهندسة"_s));
    QCOMPARE(at(arabic, u"meta.x-twin"_s), QJsonValue(QJsonValue::Undefined));
    QCOMPARE(readAll(f.dataPath()), record);

    // A twin stored before: its keys the form does not show are kept.
    LibraryFixture g;
    openWithTwin(g);
    showForm(g);
    typeInto(control<QWidget>(g, u"twin_person_label"_s), u" (CCIE)"_s);
    const QByteArray held = readAll(g.dataPath());
    pressSave(g);
    QVERIFY2(!g.window->editSession()->hasUnsavedChanges(), qPrintable(g.lastMessage()));
    const QJsonObject twin = exportedIn(g, 1, u"en"_s);
    QCOMPARE(at(twin, u"basics.label"_s), QJsonValue(u"Network Engineer (CCIE)"_s));
    QCOMPARE(at(twin, u"basics.x-own"_s), QJsonValue(u"kept as is"_s));
    QCOMPARE(at(twin, u"meta.x-top-level.extra.kept"_s), QJsonValue(true));
    QCOMPARE(readAll(g.dataPath()), held);
}

// A twin's edit is undone and redone like any other; undone to the start,
// the CV is as it was, without a twin.
void TestLibraryForm::twinEditIsUndone() {
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    const QJsonObject opened = formOf(f)->draft().document;
    auto* twinName = control<QLineEdit>(f, u"twin_person_name"_s);
    // A letter typed and taken out again: no twin begun, nothing to save.
    typeInto(twinName, u"S"_s);
    QVERIFY(f.window->editSession()->hasUnsavedChanges());
    QTest::keyClick(twinName, Qt::Key_Backspace);
    QCOMPARE(formOf(f)->draft().document, opened);
    QVERIFY(!f.window->editSession()->hasUnsavedChanges());
    typeInto(twinName, u"Salma"_s);
    typeInto(control<QWidget>(f, u"twin_work_0_position"_s), u"Senior Engineer"_s);
    auto* stack = formOf(f)->undoStack();
    QCOMPARE(stack->count(), 2);
    QTest::keyClick(twinName, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(control<QLineEdit>(f, u"twin_work_0_position"_s)->text(), QString());
    QCOMPARE(twinName->text(), u"Salma"_s);
    QTest::keyClick(twinName, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(twinName->text(), QString());
    QCOMPARE(formOf(f)->draft().document, opened);
    QVERIFY(!f.window->editSession()->hasUnsavedChanges());
    f.action(u"redoAction"_s)->trigger();
    f.action(u"redoAction"_s)->trigger();
    QCOMPARE(control<QLineEdit>(f, u"twin_work_0_position"_s)->text(), u"Senior Engineer"_s);
    pressSave(f);
    QCOMPARE(at(exportedIn(f, 1, u"en"_s), u"work[0].position"_s),
             QJsonValue(u"Senior Engineer"_s));
}

// An entry moved, removed or added takes its translation with it: each
// twin stays beside its own entry.
void TestLibraryForm::twinEntriesFollowTheirOwn_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("own");  // the jobs' positions after it
    QTest::addColumn<QStringList>("twin"); // their twins' positions
    const QString senior = u"Senior Engineer"_s;
    QTest::newRow("moved down") << u"work_0_down"_s
                                << QStringList{u"مهندسة"_s, u"مهندسة أولى"_s, u"متدربة"_s}
                                << QStringList{QString(), senior, QString()};
    QTest::newRow("moved up to the top")
        << u"work_1_up"_s << QStringList{u"مهندسة"_s, u"مهندسة أولى"_s, u"متدربة"_s}
        << QStringList{QString(), senior, QString()};
    QTest::newRow("removed") << u"work_0_remove"_s << QStringList{u"مهندسة"_s, u"متدربة"_s}
                             << QStringList{QString(), QString()};
    QTest::newRow("another removed")
        << u"work_2_remove"_s << QStringList{u"مهندسة أولى"_s, u"مهندسة"_s}
        << QStringList{senior, QString()};
    QTest::newRow("added at the end")
        << u"work_add"_s << QStringList{u"مهندسة أولى"_s, u"مهندسة"_s, u"متدربة"_s, QString()}
        << QStringList{senior, QString(), QString(), QString()};
}

void TestLibraryForm::twinEntriesFollowTheirOwn() {
    QFETCH(QString, button);
    QFETCH(QStringList, own);
    QFETCH(QStringList, twin);
    LibraryFixture f;
    openWithTwin(f);
    showForm(f);
    QTest::mouseClick(control<QPushButton>(f, button), Qt::LeftButton);
    QStringList ownShown;
    QStringList twinShown;
    for (int i = 0; i < 5; ++i) {
        const QString name = u"work_%1_position"_s.arg(i);
        if (auto* line = control<QLineEdit>(f, name)) {
            ownShown << line->text();
            twinShown << control<QLineEdit>(f, u"twin_"_s + name)->text();
        }
    }
    QCOMPARE(ownShown, own);
    QCOMPARE(twinShown, twin);
    // Undone: the twin as it was.
    formOf(f)->undoStack()->undo();
    QCOMPARE(control<QLineEdit>(f, u"twin_work_0_position"_s)->text(), u"Senior Engineer"_s);
    QCOMPARE(control<QLineEdit>(f, u"twin_work_1_position"_s)->text(), QString());
}

// English fields left to right, Arabic ones right to left, in the window's
// right-to-left direction: the twin of an Arabic CV is English, that of an
// English CV Arabic.
void TestLibraryForm::fieldDirectionsFollowTheirLanguage_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<Qt::LayoutDirection>("own");
    QTest::addColumn<QString>("ownSuffix"); // of the own fields' accessible names
    QTest::newRow("an Arabic CV") << kSalma << Qt::RightToLeft << u" — بالعربية"_s;
    QTest::newRow("an English CV") << kJohn << Qt::LeftToRight << u" — بالإنجليزية"_s;
}

void TestLibraryForm::fieldDirectionsFollowTheirLanguage() {
    QFETCH(QByteArray, document);
    QFETCH(Qt::LayoutDirection, own);
    QFETCH(QString, ownSuffix);
    const Qt::LayoutDirection other = own == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
    LibraryFixture f;
    importInto(f, {document});
    f.window->selectNumber(1);
    showForm(f);
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    for (const QString& name : {u"person_name"_s, u"person_summary"_s, u"education_0_area"_s}) {
        auto* field = control<QWidget>(f, name);
        auto* twin = control<QWidget>(f, u"twin_"_s + name);
        QCOMPARE(field->layoutDirection(), own);
        QCOMPARE(twin->layoutDirection(), other);
        QVERIFY2(field->accessibleName().endsWith(ownSuffix), qPrintable(field->accessibleName()));
        QVERIFY(!twin->accessibleName().endsWith(ownSuffix));
        if (auto* plain = qobject_cast<QPlainTextEdit*>(twin))
            QCOMPARE(plain->document()->defaultTextOption().textDirection(), other);
    }
    // The text begins at its field's leading edge: the left one of an
    // English text, the right one of an Arabic text.
    auto* line = control<QLineEdit>(f, u"person_name"_s);
    const int edge = own == Qt::RightToLeft ? line->width() - 3 : 3;
    QCOMPARE(line->cursorPositionAt(QPoint(edge, line->height() / 2)), 0);
    // Codes and e-mail: left to right in both.
    QCOMPARE(control<QWidget>(f, u"person_email"_s)->layoutDirection(), Qt::LeftToRight);
}

// Design 5 draws the English version as it is typed, design 4 the Arabic
// one: never the other version's words on the same page.
void TestLibraryForm::previewFollowsTheVersionOfItsDesign_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("absent"); // the other version's name
    QTest::newRow("design 5, the English typed")
        << 5 << u"twin_person_label"_s << u" CCIE"_s << u"سلمى"_s;
    QTest::newRow("design 4, the Arabic typed")
        << 4 << u"person_label"_s << u"مهندسة شبكات"_s << u"Salma"_s;
}

void TestLibraryForm::previewFollowsTheVersionOfItsDesign() {
    QFETCH(int, design);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, absent);
    LibraryFixture f;
    openWithTwin(f);
    f.window->selectDesign(design);
    showForm(f);
    const QByteArray before = f.window->shownPage()->bytes;
    typeInto(control<QWidget>(f, field), typed);
    QTRY_VERIFY(f.window->shownPage()->bytes != before);
    const QString page = QString::fromUtf8(f.window->shownPage()->bytes);
    QVERIFY2(page.contains(textOf(control<QWidget>(f, field))), qPrintable(page.left(2000)));
    QVERIFY(!page.contains(absent));
}

// A misspelt word typed into an Arabic field and into an English one is
// underlined; the suggestion chosen from the field's menu replaces it as an
// edit of the form, undone with the form's undo and written by Save.
void TestLibraryForm::misspeltWordIsUnderlinedAndReplaced_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");      // after the field's text
    QTest::addColumn<QString>("misspelt");   // its word the menu is opened on
    QTest::addColumn<QString>("suggestion"); // the entry chosen
    QTest::addColumn<QString>("path");       // where export-json --lang has it
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("saved");

    QTest::newRow("Arabic, a line")
        << u"person_label"_s << u"مدير ادارة"_s << u"ادارة"_s << u"إدارة"_s << u"basics.label"_s
        << u"ar"_s << u"مدير إدارة"_s;
    QTest::newRow("English, a line")
        << u"twin_person_label"_s << u" enginer"_s << u"enginer"_s << u"engineer"_s
        << u"basics.label"_s << u"en"_s << u"Network Engineer engineer"_s;
    QTest::newRow("English, a long text")
        << u"twin_person_summary"_s << u"Senior enginer"_s << u"enginer"_s << u"engineer"_s
        << u"basics.summary"_s << u"en"_s << u"Senior engineer"_s;
    QTest::newRow("Arabic, a long text")
        << u"work_0_summary"_s << u"ادارة الفرق"_s << u"ادارة"_s << u"إدارة"_s
        << u"work[0].summary"_s << u"ar"_s << u"إدارة الفرق"_s;
}

void TestLibraryForm::misspeltWordIsUnderlinedAndReplaced() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, misspelt);
    QFETCH(QString, suggestion);
    QFETCH(QString, path);
    QFETCH(QString, language);
    QFETCH(QString, saved);
    QVERIFY(cvtest::waitForDictionaries(*cv::spell::SpellChecker::shared()));
    LibraryFixture f;
    openWithTwin(f);
    showForm(f);
    QWidget* edit = control<QWidget>(f, field);
    QVERIFY(cv::spell::spellCheckOf(edit));
    formOf(f)->ensurePolished();
    f.window->findChild<QScrollArea*>(u"formScroll"_s)->ensureWidgetVisible(edit);
    typeInto(edit, typed);
    QTRY_COMPARE(underlinedIn(edit), QStringList{misspelt});
    auto* stack = formOf(f)->undoStack();
    const int commands = stack->count();
    const QString before = textOf(edit);

    QWidget* receiver = nullptr;
    const QPoint point = pointOn(edit, int(before.indexOf(misspelt)), &receiver);
    QVERIFY(!point.isNull());
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, receiver->mapToGlobal(point));
    QApplication::sendEvent(receiver, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == u"spellingSuggestion"_s && action->text() == suggestion)
            chosen = action;
    QVERIFY2(chosen, qPrintable(menu->actions().constFirst()->text()));
    QCOMPARE(textOf(edit), before); // nothing changed until the choice
    chosen->trigger();
    menu->close();
    QCOMPARE(textOf(edit), saved);
    QCOMPARE(underlinedIn(edit), QStringList{});
    // One command of its own on the form's stack, undone by Ctrl+Z.
    QCOMPARE(stack->count(), commands + 1);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(textOf(edit), before);
    f.action(u"redoAction"_s)->trigger();
    QCOMPARE(textOf(edit), saved);
    pressSave(f);
    QVERIFY2(!f.window->editSession()->hasUnsavedChanges(), qPrintable(f.lastMessage()));
    QCOMPARE(at(exportedIn(f, 1, language), path), QJsonValue(saved));
}

// The wheel over the marital status while the form scrolls changes nothing:
// the choice takes the wheel only once it has the focus.
void TestLibraryForm::wheelScrollsPastAChoice() {
    LibraryFixture f;
    importInto(f, {kSalma});
    f.window->selectNumber(1);
    showForm(f);
    auto* choice = control<QComboBox>(f, u"personal_x_maritalStatus"_s);
    QVERIFY(choice);
    control<QWidget>(f, u"person_name"_s)->setFocus(Qt::OtherFocusReason);
    const auto wheel = [choice] {
        const QPointF at(choice->width() / 2.0, choice->height() / 2.0);
        QWheelEvent event(at, choice->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(choice, &event);
    };
    wheel();
    QCOMPARE(choice->currentIndex(), 0);
    QCOMPARE(formOf(f)->undoStack()->count(), 0);
    // Focused, it is the user's choice: the wheel changes it.
    choice->setFocus(Qt::OtherFocusReason);
    wheel();
    QCOMPARE(choice->currentIndex(), 1);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    cv::installArabicTranslation(app);
    TestLibraryForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_library_form.moc"
