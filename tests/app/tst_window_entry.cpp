// What the window does with the keyboard and its choices: the focus after
// start-up, the English-level group entered from either side at the option
// that is set, the caret keys with Ctrl in the numeric fields, the marital
// status list that only offers its items, and the English level the user
// set reaching every exported page.
#include "support/window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStringDecoder>

using namespace cv;

namespace {

// Records the keys other than Ctrl itself that reach a widget.
class KeyWatcher : public QObject {
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Control)
                keys << key;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestWindowEntry : public QObject {
    Q_OBJECT
private slots:
    void focusAfterStartUp();
    void englishLevelGroupEnteredAtTheSetOption_data();
    void englishLevelGroupEnteredAtTheSetOption();
    void controlCaretKeysInNumericFields_data();
    void controlCaretKeysInNumericFields();
    void maritalStatusListOffersItsItemsOnly();
    void englishLevelReachesThePage_data();
    void englishLevelReachesThePage();
};

void TestWindowEntry::focusAfterStartUp() {
    // Start-up ends on the design page with the focus on its tab button.
    WindowFixture f;
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.pcmd(0)));
}

void TestWindowEntry::englishLevelGroupEnteredAtTheSetOption_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("backwards");
    for (int level = 0; level < 4; ++level) {
        QTest::addRow("Tab, option %d set", level) << level << false;
        QTest::addRow("Shift+Tab, option %d set", level) << level << true;
    }
}

void TestWindowEntry::englishLevelGroupEnteredAtTheSetOption() {
    // The group stands between the mother tongue, Text1(20), and the other
    // languages, Text1(31).
    QFETCH(int, level);
    QFETCH(bool, backwards);
    WindowFixture f;
    f.window->PCmd_Click(3);
    auto* option = f.find<QRadioButton>(QStringLiteral("Option1(%1)").arg(level));
    option->setChecked(true);
    QLineEdit* from = f.text1(backwards ? 31 : 20);
    from->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(from));
    if (backwards)
        QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(from, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(option));
    QVERIFY(option->isChecked());
}

void TestWindowEntry::controlCaretKeysInNumericFields_data() {
    QTest::addColumn<int>("field");
    for (int k : {3, 4, 7, 28, 30, 32})
        QTest::addRow("Text1(%d)", k) << k;
}

void TestWindowEntry::controlCaretKeysInNumericFields() {
    // Ctrl with an arrow moves the caret a word; Ctrl+Home and Ctrl+End,
    // which a line edit has no use for, go on to its page as in any field.
    // The numeric fields swallow characters, not these.
    QFETCH(int, field);
    WindowFixture f;
    const int page = field == 28 || field == 30 ? 4 : 1;
    f.window->PCmd_Click(page);
    QLineEdit* edit = f.text1(field);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::qWait(0); // the selection on entry is made from the event loop
    edit->setText(QStringLiteral("12 34 56"));
    QList<int> moved;
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
        edit->setCursorPosition(4);
        QTest::keyClick(edit, key, Qt::ControlModifier);
        moved << edit->cursorPosition();
    }
    // Which of Left and Right goes back depends on the reading direction.
    std::sort(moved.begin(), moved.end());
    QCOMPARE(moved, (QList<int>{3, 6}));
    KeyWatcher watcher;
    f.page(page)->installEventFilter(&watcher);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(watcher.keys, (QList<int>{Qt::Key_Home, Qt::Key_End}));
    QCOMPARE(edit->text(), QStringLiteral("12 34 56"));
}

void TestWindowEntry::maritalStatusListOffersItsItemsOnly() {
    WindowFixture f;
    f.window->PCmd_Click(2);
    auto* list = f.find<QComboBox>(QStringLiteral("Combo1"));
    QVERIFY(!list->isEditable());
    QVERIFY(!list->lineEdit());
    const QStringList items{QStringLiteral(" "), list->itemText(1), list->itemText(2)};
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClicks(list, QStringLiteral("xyz"));
    QTest::sendKeyEvent(QTest::Click, list, Qt::Key_unknown, QStringLiteral("ع"), Qt::NoModifier);
    QCOMPARE(list->count(), 3);
    QVERIFY(items.contains(list->currentText()));
    QCOMPARE(f.window->screen().comboText, list->itemText(f.window->screen().comboIndex));
}

void TestWindowEntry::englishLevelReachesThePage_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("caption");
    for (int design = 0; design < 3; ++design) {
        QTest::addRow("weak, design %d", design + 1) << 0 << design << QStringLiteral("ضعيف");
        QTest::addRow("excellent, design %d", design + 1) << 3 << design << QStringLiteral("ممتاز");
    }
}

void TestWindowEntry::englishLevelReachesThePage() {
    QFETCH(int, level);
    QFETCH(int, design);
    QFETCH(QString, caption);
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("سلمى"));
    f.find<QRadioButton>(QStringLiteral("Option1(%1)").arg(level))->setChecked(true);
    QCOMPARE(f.window->screen().englishLevel(), level);
    f.window->Write_Data_2HTML_Files(design);
    QVERIFY(f.messages.empty());
    const QByteArray bytes = cvtest::readFile(f.window->htmlFilePath());
    QStringDecoder decode("windows-1256");
    QVERIFY(decode.isValid());
    const QString page = decode(bytes);
    QVERIFY2(page.contains(caption), qPrintable(f.window->htmlFilePath()));
}

QTEST_MAIN(TestWindowEntry)
#include "tst_window_entry.moc"
