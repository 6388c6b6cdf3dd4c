// Tests of the library's actions as the keyboard reaches them: each action
// has its own key, no two share one (a key bound twice fires neither), and
// the key pressed in the window runs the action.
#include "library_fixture.h"

#include <QAction>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>

using namespace libtest;
using namespace Qt::StringLiterals;

class TestLibraryActions : public QObject {
    Q_OBJECT

private slots:
    void eachActionHasItsKey_data();
    void eachActionHasItsKey();
    void noTwoActionsShareAKey();
};

void TestLibraryActions::eachActionHasItsKey_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key"); // in portable text
    // Print waits for the preview, which this test does not start: its key
    // is only read.
    QTest::addColumn<bool>("pressed");
    QTest::newRow("save as PDF") << u"savePdfAction"_s << u"Ctrl+Shift+S"_s << true;
    QTest::newRow("save as Word") << u"saveDocxAction"_s << u"Ctrl+Shift+W"_s << true;
    QTest::newRow("save as OpenDocument") << u"saveOdtAction"_s << u"Ctrl+Shift+O"_s << true;
    QTest::newRow("save the page") << u"savePageAction"_s << u"Ctrl+Shift+H"_s << true;
    QTest::newRow("new CV") << u"newCvAction"_s << u"Ctrl+N"_s << true;
    // Save, undo and redo are off until the form holds a change (the form's
    // own tests press them).
    QTest::newRow("save the form's CV") << u"saveCvAction"_s << u"Ctrl+S"_s << false;
    QTest::newRow("undo") << u"undoAction"_s << u"Ctrl+Z"_s << false;
    QTest::newRow("redo") << u"redoAction"_s << u"Ctrl+Y"_s << false;
    QTest::newRow("print") << u"printAction"_s << u"Ctrl+P"_s << false;
    QTest::newRow("open in the browser") << u"openInBrowserAction"_s << u"Ctrl+B"_s << true;
    QTest::newRow("export this CV") << u"exportJsonAction"_s << u"Ctrl+J"_s << true;
    QTest::newRow("export every CV") << u"exportAllJsonAction"_s << u"Ctrl+Shift+J"_s << true;
    QTest::newRow("import") << u"importJsonAction"_s << u"Ctrl+I"_s << true;
    QTest::newRow("delete") << u"deleteAction"_s << u"Del"_s << true;
    QTest::newRow("open the editor") << u"openEditorAction"_s << u"Ctrl+E"_s << true;
    QTest::newRow("quit") << u"quitAction"_s << u"Ctrl+Q"_s << true;
}

void TestLibraryActions::eachActionHasItsKey() {
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(bool, pressed);
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    f.confirmAnswer = false; // the delete is asked, and not done
    QAction* found = f.action(action);
    QVERIFY(found);
    QCOMPARE(found->shortcut(), QKeySequence(key));
    if (!pressed)
        return;
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QSignalSpy spy(found, &QAction::triggered);
    QTest::keySequence(f.list(), QKeySequence(key));
    QCOMPARE(spy.size(), 1);
}

void TestLibraryActions::noTwoActionsShareAKey() {
    LibraryFixture f;
    QHash<QString, QString> owner; // key -> action
    for (QAction* action : f.window->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            const QString text = key.toString();
            QVERIFY2(!owner.contains(text), qPrintable(text + u": "_s + owner.value(text) +
                                                       u", "_s + action->objectName()));
            owner.insert(text, action->objectName());
        }
    }
    QVERIFY(owner.size() >= 12);
}

QTEST_MAIN(TestLibraryActions)
#include "tst_library_actions.moc"
