// Tests of the spell check on editing fields: the red wave under misspelt
// words of a text edit's document and of a line edit (found in the drawn
// pixels), nothing underlined and nothing changed while the dictionaries
// are read, the context menu's suggestions and "add to dictionary" (and
// its grey "no suggestions"), and the wave itself, drawn either way round.
#include "platform/desktop.h"
#include "spell/spell_checker.h"
#include "spell/ui/line_edit_underline.h"
#include "spell/ui/spell_check_attach.h"
#include "spell/ui/spelling_underline.h"
#include "support/spell_wait.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using cv::spell::SpellChecker;

class TestSpellFields : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void documentUnderlinesMisspeltWords_data();
    void documentUnderlinesMisspeltWords();
    void lineEditUnderlinesMisspeltWords_data();
    void lineEditUnderlinesMisspeltWords();
    void nothingUnderlinedUntilLoaded_data();
    void nothingUnderlinedUntilLoaded();
    void menuSuggestionReplacesWord_data();
    void menuSuggestionReplacesWord();
    void menuWithoutReplacements_data();
    void menuWithoutReplacements();
    void waveDrawnEitherWayRound_data();
    void waveDrawnEitherWayRound();
    void menuWithoutSpellingEntries_data();
    void menuWithoutSpellingEntries();
    void menuAddsWordToUserList_data();
    void menuAddsWordToUserList();
    void menuByKeyboardOnTheCursorsWord_data();
    void menuByKeyboardOnTheCursorsWord();
    void unsavedWordIsReported();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SpellChecker> m_checker;
};

namespace {

// The words under a red wave in a document, in their order.
QStringList wavedWords(const QTextDocument* document) {
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline &&
                range.format.underlineColor() == QColor(Qt::red))
                words << block.text().mid(range.start, range.length);
        }
    }
    return words;
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 180 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// Whether the drawn widget holds red anywhere.
bool showsRed(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isRed(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

// The columns of the drawn field that hold red, as the cursor positions
// the field gives for them.
QList<int> redPositions(QLineEdit& edit) {
    const QImage image = edit.grab().toImage();
    QList<int> positions;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (isRed(image.pixel(x, y))) {
                positions << edit.cursorPositionAt(QPoint(x, edit.height() / 2));
                break;
            }
        }
    }
    return positions;
}

// A point on the character after position, found through the field's own
// mapping of points to positions.
QPoint pointInLineEdit(QLineEdit& edit, int position) {
    for (int x = 0; x < edit.width(); ++x) {
        const QPoint point(x, edit.height() / 2);
        if (edit.cursorPositionAt(point) == position + 1)
            return point;
    }
    return {};
}

QPoint pointInDocument(QPlainTextEdit& edit, int position) {
    QTextCursor cursor(edit.document());
    cursor.setPosition(position + 1);
    return edit.cursorRect(cursor).center();
}

// The menu the field pops up on a right click at point.
QMenu* rightClick(QWidget* receiver, const QPoint& point) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, receiver->mapToGlobal(point));
    QApplication::sendEvent(receiver, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList actionNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* action : menu->actions())
        names << (action->isSeparator()            ? u"-"_s
                  : action->objectName().isEmpty() ? action->text()
                                                   : action->objectName());
    return names;
}

// A field of either kind with text, shown and spell checked.
struct Field {
    std::unique_ptr<QLineEdit> line;
    std::unique_ptr<QPlainTextEdit> plain;

    Field(bool isLine, const QString& text, SpellChecker* checker) {
        if (isLine) {
            line = std::make_unique<QLineEdit>(text);
            line->resize(380, line->sizeHint().height());
            cv::spell::attachSpellCheck(line.get(), checker);
        } else {
            plain = std::make_unique<QPlainTextEdit>(text);
            plain->resize(380, 120);
            cv::spell::attachSpellCheck(plain.get(), checker);
        }
        widget()->show();
    }
    QWidget* widget() const { return line ? static_cast<QWidget*>(line.get()) : plain.get(); }
    QWidget* menuReceiver() const {
        return line ? static_cast<QWidget*>(line.get()) : plain->viewport();
    }
    QString text() const { return line ? line->text() : plain->toPlainText(); }
    QPoint pointOn(int position) const {
        return line ? pointInLineEdit(*line, position) : pointInDocument(*plain, position);
    }
    QStringList underlined() const {
        if (plain)
            return wavedWords(plain->document());
        QStringList words;
        const auto* underline = line->findChild<cv::spell::LineEditUnderline*>();
        for (const auto& span : underline->underlinedWords())
            words << line->text().mid(span.start, span.length);
        return words;
    }
    // The entries of the field's own context menu at point.
    QStringList standardMenuNames(const QPoint& point) const {
        std::unique_ptr<QMenu> menu(line ? line->createStandardContextMenu()
                                         : plain->createStandardContextMenu(point));
        return actionNames(menu.get());
    }
    void undo() const {
        if (line)
            line->undo();
        else
            plain->undo();
    }
};

} // namespace

void TestSpellFields::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_checker = std::make_unique<SpellChecker>(m_dir.filePath(u"words.txt"_s));
    QVERIFY(cvtest::waitForDictionaries(*m_checker));
}

void TestSpellFields::documentUnderlinesMisspeltWords_data() {
    QTest::addColumn<bool>("richEdit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("english") << false << u"A senior enginer with experiense"_s
                             << QStringList{u"enginer"_s, u"experiense"_s};
    QTest::newRow("arabic") << false << u"مدير ادارة المشاريع وخبير في اللغه"_s
                            << QStringList{u"ادارة"_s, u"اللغه"_s};
    QTest::newRow("mixed, lines of both")
        << false << u"خبرة في managment\nand ادارة الفرق\n2024 SQL"_s
        << QStringList{u"managment"_s, u"ادارة"_s};
    QTest::newRow("all right") << false << u"مهندس برمجيات\nsoftware engineer"_s << QStringList{};
    QTest::newRow("a rich text edit")
        << true << u"ادارة and enginer"_s << QStringList{u"ادارة"_s, u"enginer"_s};
}

void TestSpellFields::documentUnderlinesMisspeltWords() {
    QFETCH(bool, richEdit);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    QPlainTextEdit plain;
    QTextEdit rich;
    QTextDocument* document = nullptr;
    if (richEdit) {
        rich.setPlainText(text);
        cv::spell::attachSpellCheck(&rich, m_checker.get());
        document = rich.document();
    } else {
        plain.setPlainText(text);
        cv::spell::attachSpellCheck(&plain, m_checker.get());
        document = plain.document();
    }
    QCOMPARE(wavedWords(document), expected);
}

void TestSpellFields::lineEditUnderlinesMisspeltWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("cursorAtEnd");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("english, left to right")
        << u"senior enginer here"_s << false << false << QStringList{u"enginer"_s};
    QTest::newRow("arabic, right to left")
        << u"مدير ادارة المشاريع"_s << true << false << QStringList{u"ادارة"_s};
    QTest::newRow("mixed, right to left") << u"خبرة في managment و ادارة"_s << true << false
                                          << QStringList{u"managment"_s, u"ادارة"_s};
    QTest::newRow("scrolled to the end of a long text")
        << u"Worked for many years as a software engineer in several large companies, then as a enginer"_s
        << false << true << QStringList{u"enginer"_s};
    QTest::newRow("all right") << u"مهندس برمجيات software engineer"_s << true << false
                               << QStringList{};
}

void TestSpellFields::lineEditUnderlinesMisspeltWords() {
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, cursorAtEnd);
    QFETCH(QStringList, expected);

    QLineEdit edit;
    edit.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    edit.resize(300, edit.sizeHint().height());
    edit.setText(text);
    edit.setCursorPosition(cursorAtEnd ? static_cast<int>(text.size()) : 0);
    cv::spell::attachSpellCheck(&edit, m_checker.get());
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    const auto* underline = edit.findChild<cv::spell::LineEditUnderline*>();
    QVERIFY(underline);
    QStringList underlined;
    for (const auto& span : underline->underlinedWords())
        underlined << text.mid(span.start, span.length);
    QCOMPARE(underlined, expected);

    // Every red column lies on a misspelt word, and every misspelt word
    // has red under a character of its own.
    const QList<int> red = redPositions(edit);
    for (int position : red) {
        bool onWord = false;
        for (const auto& span : underline->underlinedWords())
            onWord = onWord || (position >= span.start && position <= span.end());
        QVERIFY2(onWord, qPrintable(u"red at position %1"_s.arg(position)));
    }
    for (const auto& span : underline->underlinedWords()) {
        int inside = 0;
        for (int position : red)
            inside += position > span.start && position < span.end() ? 1 : 0;
        QVERIFY2(inside >= 3, qPrintable(text.mid(span.start, span.length)));
    }
    QCOMPARE(red.isEmpty(), expected.isEmpty());
}

void TestSpellFields::nothingUnderlinedUntilLoaded_data() {
    QTest::addColumn<bool>("lineEdit");
    QTest::newRow("line edit") << true;
    QTest::newRow("plain text edit") << false;
}

void TestSpellFields::nothingUnderlinedUntilLoaded() {
    QFETCH(bool, lineEdit);

    auto gate = std::make_shared<QSemaphore>();
    struct Opener {
        std::shared_ptr<QSemaphore> gate;
        ~Opener() { gate->release(2); }
    };
    auto opener = std::make_unique<Opener>(Opener{gate});
    QTemporaryDir dir;
    SpellChecker checker(dir.filePath(u"words.txt"_s), [gate](cv::spell::SpellLanguage language) {
        gate->acquire();
        return cv::spell::loadInstalledDictionary(language);
    });

    const QString text = u"ادارة and enginer"_s;
    Field field(lineEdit, text, &checker);
    QVERIFY(QTest::qWaitForWindowExposed(field.widget()));
    QSignalSpy textChanged(field.line ? static_cast<QObject*>(field.line.get()) : field.plain.get(),
                           field.line ? SIGNAL(textChanged(QString)) : SIGNAL(textChanged()));
    QCOMPARE(field.underlined(), QStringList{});
    QVERIFY(!showsRed(field.menuReceiver()));

    opener.reset(); // both dictionaries may be read now
    QVERIFY(cvtest::waitForDictionaries(checker));
    QCOMPARE(field.underlined(), (QStringList{u"ادارة"_s, u"enginer"_s}));
    QTRY_VERIFY(showsRed(field.menuReceiver()));
    // Only the drawing changed.
    QCOMPARE(field.text(), text);
    QCOMPARE(textChanged.count(), 0);
    if (field.line) {
        QVERIFY(!field.line->isModified());
        QVERIFY(!field.line->isUndoAvailable());
    } else {
        QVERIFY(!field.plain->document()->isModified());
        QVERIFY(!field.plain->document()->isUndoAvailable());
    }
}

void TestSpellFields::menuSuggestionReplacesWord_data() {
    QTest::addColumn<bool>("lineEdit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position"); // on the word
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("expected");

    const QString arabic = u"مدير ادارة المشاريع"_s;
    const QString english = u"a senior enginer"_s;
    QTest::newRow("arabic, line edit")
        << true << arabic << 6 << u"إدارة"_s << u"مدير إدارة المشاريع"_s;
    QTest::newRow("arabic, plain text edit")
        << false << arabic << 6 << u"إدارة"_s << u"مدير إدارة المشاريع"_s;
    QTest::newRow("english, line edit")
        << true << english << 10 << u"engineer"_s << u"a senior engineer"_s;
    QTest::newRow("english, plain text edit")
        << false << english << 10 << u"engineer"_s << u"a senior engineer"_s;
    QTest::newRow("second line of a text")
        << false << u"Riyadh\nخبره في اللغه"_s << 14 << u"اللغة"_s << u"Riyadh\nخبره في اللغة"_s;
    QTest::newRow("a word with marks, replaced whole")
        << true << u"في اِدارةٌ"_s << 4 << u"إدارة"_s << u"في إدارة"_s;
}

void TestSpellFields::menuSuggestionReplacesWord() {
    QFETCH(bool, lineEdit);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, choice);
    QFETCH(QString, expected);

    Field field(lineEdit, text, m_checker.get());
    QVERIFY(QTest::qWaitForWindowExposed(field.widget()));
    const QPoint point = field.pointOn(position);
    QVERIFY(!point.isNull());
    QMenu* menu = rightClick(field.menuReceiver(), point);
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QAction* chosen = nullptr;
    for (QAction* action : actions) {
        if (action->objectName() == u"spellingSuggestion"_s && action->text() == choice)
            chosen = action;
    }
    QVERIFY2(chosen, qPrintable(actionNames(menu).join(u' ')));
    // The suggestions come first, then "add to dictionary", a separator and
    // the field's own entries.
    QCOMPARE(actions.constFirst()->objectName(), u"spellingSuggestion"_s);
    const QStringList names = actionNames(menu);
    const qsizetype add = names.indexOf(u"spellingAddWord"_s);
    QVERIFY(add > 0);
    QCOMPARE(actions.at(add)->text(), u"أضف إلى القاموس"_s);
    QCOMPARE(names.value(add + 1), u"-"_s);
    QCOMPARE(names.mid(add + 2), field.standardMenuNames(point));
    QCOMPARE(field.text(), text); // nothing changed until the choice

    chosen->trigger();
    menu->close();
    QCOMPARE(field.text(), expected);
    QCOMPARE(field.underlined(), QStringList{});
    field.undo(); // one step of the field's undo
    QCOMPARE(field.text(), text);
}

void TestSpellFields::menuWithoutReplacements_data() {
    QTest::addColumn<bool>("lineEdit");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("spellingEntries"); // the menu's first entries

    // A word with nothing near it in either dictionary: a grey line says so.
    const QString nothingNear = u"I am xqzvkjwpq here"_s;
    QTest::newRow("no suggestion, line edit")
        << true << false << nothingNear << 8 << QStringList{u"لا اقتراحات"_s, u"أضف إلى القاموس"_s};
    QTest::newRow("no suggestion, plain text edit")
        << false << false << nothingNear << 8
        << QStringList{u"لا اقتراحات"_s, u"أضف إلى القاموس"_s};
    // A field that cannot be changed offers no replacement, only the list.
    QTest::newRow("read-only line edit")
        << true << true << u"a senior enginer"_s << 10 << QStringList{u"أضف إلى القاموس"_s};
    QTest::newRow("read-only plain text edit")
        << false << true << u"مدير ادارة المشاريع"_s << 6 << QStringList{u"أضف إلى القاموس"_s};
}

void TestSpellFields::menuWithoutReplacements() {
    QFETCH(bool, lineEdit);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QStringList, spellingEntries);

    Field field(lineEdit, text, m_checker.get());
    if (field.line)
        field.line->setReadOnly(readOnly);
    else
        field.plain->setReadOnly(readOnly);
    QVERIFY(QTest::qWaitForWindowExposed(field.widget()));
    const QPoint point = field.pointOn(position);
    QVERIFY(!point.isNull());
    QPointer<QMenu> menu = rightClick(field.menuReceiver(), point);
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QStringList texts;
    QList<bool> enabled;
    for (const QAction* action : actions.mid(0, spellingEntries.size())) {
        texts << action->text();
        enabled << action->isEnabled();
    }
    const QStringList names = actionNames(menu);
    menu->close();
    QCOMPARE(texts, spellingEntries);
    // Only "add to dictionary" can be chosen.
    QList<bool> expectedEnabled(spellingEntries.size(), false);
    expectedEnabled.last() = true;
    QCOMPARE(enabled, expectedEnabled);
    QCOMPARE(names.value(spellingEntries.size()), u"-"_s);
    QCOMPARE(names.mid(spellingEntries.size() + 1), field.standardMenuNames(point));
    // A closed menu goes: a right click does not leave one behind each time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());
}

void TestSpellFields::waveDrawnEitherWayRound_data() {
    QTest::addColumn<qreal>("x1");
    QTest::addColumn<qreal>("x2");
    QTest::newRow("left to right") << 10.0 << 40.0;
    QTest::newRow("right to left") << 40.0 << 10.0;
}

void TestSpellFields::waveDrawnEitherWayRound() {
    QFETCH(qreal, x1);
    QFETCH(qreal, x2);
    QImage image(60, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        cv::spell::drawWave(painter, x1, x2, 8.0);
    }
    // The columns and rows that hold ink.
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x);
            top = top < 0 ? y : std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    QVERIFY2(left >= 9 && left <= 10 && right >= 39 && right <= 40,
             qPrintable(u"ink from %1 to %2"_s.arg(left).arg(right)));
    QVERIFY2(top >= 7 && bottom <= 11, qPrintable(u"ink from %1 to %2"_s.arg(top).arg(bottom)));
}

void TestSpellFields::menuWithoutSpellingEntries_data() {
    QTest::addColumn<bool>("lineEdit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");

    QTest::newRow("right word, line edit") << true << u"مهندس برمجيات"_s << 2;
    QTest::newRow("right word, plain text edit") << false << u"software engineer"_s << 11;
    QTest::newRow("on a number") << true << u"enginer 2024"_s << 9;
}

void TestSpellFields::menuWithoutSpellingEntries() {
    QFETCH(bool, lineEdit);
    QFETCH(QString, text);
    QFETCH(int, position);

    Field field(lineEdit, text, m_checker.get());
    QVERIFY(QTest::qWaitForWindowExposed(field.widget()));
    QMenu* menu = rightClick(field.menuReceiver(), field.pointOn(position));
    QVERIFY(menu);
    const QStringList names = actionNames(menu);
    menu->close();
    QVERIFY2(!names.contains(u"spellingSuggestion"_s) && !names.contains(u"spellingAddWord"_s),
             qPrintable(names.join(u' ')));
    QCOMPARE(names, field.standardMenuNames(field.pointOn(position)));
}

void TestSpellFields::menuAddsWordToUserList_data() {
    QTest::addColumn<bool>("lineEdit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("fileBytes");

    QTest::newRow("arabic, line edit")
        << true << u"أجيد بايثون"_s << 7 << QString(u"بايثون\n"_s).toUtf8();
    QTest::newRow("english, plain text edit")
        << false << u"I use kubectl daily"_s << 8 << QByteArray("kubectl\n");
}

void TestSpellFields::menuAddsWordToUserList() {
    QFETCH(bool, lineEdit);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QByteArray, fileBytes);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"data/spelling-words.txt"_s);
    SpellChecker checker(path);
    QVERIFY(cvtest::waitForDictionaries(checker));
    Field field(lineEdit, text, &checker);
    Field other(!lineEdit, text, &checker); // another field on the same checker
    QVERIFY(QTest::qWaitForWindowExposed(field.widget()));
    QCOMPARE(field.underlined().size(), 1);
    QCOMPARE(other.underlined().size(), 1);

    QMenu* menu = rightClick(field.menuReceiver(), field.pointOn(position));
    QVERIFY(menu);
    QAction* add = menu->findChild<QAction*>(u"spellingAddWord"_s);
    QVERIFY(add);
    add->trigger();
    menu->close();
    QCOMPARE(field.underlined(), QStringList{});
    QCOMPARE(other.underlined(), QStringList{});
    QCOMPARE(field.text(), text);
    QCOMPARE(cvtest::readFile(path), fileBytes);
}

void TestSpellFields::menuByKeyboardOnTheCursorsWord_data() {
    QTest::addColumn<bool>("lineEdit");
    QTest::newRow("line edit") << true;
    QTest::newRow("plain text edit") << false;
}

void TestSpellFields::menuByKeyboardOnTheCursorsWord() {
    QFETCH(bool, lineEdit);
    const QString text = u"a senior enginer here"_s;
    Field field(lineEdit, text, m_checker.get());
    QVERIFY(QTest::qWaitForWindowExposed(field.widget()));
    if (field.line) {
        field.line->setCursorPosition(12);
    } else {
        QTextCursor cursor(field.plain->document());
        cursor.setPosition(12);
        field.plain->setTextCursor(cursor);
    }
    // The menu key: the event goes to the field itself, at no word's point.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            field.widget()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(field.widget(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"spellingSuggestion"_s && action->text() == u"engineer"_s)
            chosen = action;
    }
    QVERIFY2(chosen, qPrintable(actionNames(menu).join(u' ')));
    chosen->trigger();
    menu->close();
    QCOMPARE(field.text(), u"a senior engineer here"_s);
}

void TestSpellFields::unsavedWordIsReported() {
    // A folder stands where the list's file should be.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spelling-words.txt"_s);
    QVERIFY(QDir().mkpath(path));
    SpellChecker checker(path);
    QVERIFY(cvtest::waitForDictionaries(checker));
    struct Message {
        QString title;
        QString text;
        cv::MessageIcon icon;
    };
    QList<Message> messages;
    cv::setMessageHandler(
        [&messages](QWidget*, const QString& title, const QString& text, cv::MessageIcon icon) {
            messages.append({title, text, icon});
        });
    Field field(true, u"I use kubectl"_s, &checker);
    QVERIFY(QTest::qWaitForWindowExposed(field.widget()));
    QMenu* menu = rightClick(field.menuReceiver(), field.pointOn(8));
    QVERIFY(menu);
    QAction* add = menu->findChild<QAction*>(u"spellingAddWord"_s);
    QVERIFY(add);
    add->trigger();
    menu->close();
    cv::setMessageHandler({});
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.constFirst().title, u"التدقيق الإملائي"_s);
    QCOMPARE(messages.constFirst().text,
             u"تعذّر حفظ الكلمة في قائمة كلماتك (%1)، فلم تُضف."_s.arg(path));
    QCOMPARE(messages.constFirst().icon, cv::MessageIcon::Error);
    QCOMPARE(field.underlined(), QStringList{u"kubectl"_s});
}

QTEST_MAIN(TestSpellFields)
#include "tst_spell_fields.moc"
