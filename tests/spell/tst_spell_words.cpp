// Tests of the words the spell check looks at: which runs of a text are
// words, which dictionary each goes to, what is left out (numbers,
// acronyms, addresses), and the Arabic form that is looked up.
#include "spell/spell_words.h"

#include <QTest>

using namespace Qt::StringLiterals;
using cv::spell::SpellLanguage;
using cv::spell::WordSpan;

class TestSpellWords : public QObject {
    Q_OBJECT

private slots:
    void checkableWords_data();
    void checkableWords();
    void withoutArabicMarks_data();
    void withoutArabicMarks();
    void wordAt_data();
    void wordAt();
};

namespace {

// A word as the tests spell it: its text, then "ar" or "en".
QStringList described(const QString& text, const QList<WordSpan>& words) {
    QStringList list;
    for (const WordSpan& word : words)
        list << text.mid(word.start, word.length) +
                    (word.language == SpellLanguage::Arabic ? u" ar"_s : u" en"_s);
    return list;
}

} // namespace

void TestSpellWords::checkableWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("english") << u"Senior software engineer"_s
                             << QStringList{u"Senior en"_s, u"software en"_s, u"engineer en"_s};
    QTest::newRow("arabic") << u"مهندس برمجيات أول"_s
                            << QStringList{u"مهندس ar"_s, u"برمجيات ar"_s, u"أول ar"_s};
    QTest::newRow("mixed, each by its script")
        << u"خبرة في Qt و programming بلغة C"_s
        << QStringList{u"خبرة ar"_s,        u"في ar"_s,   u"Qt en"_s, u"و ar"_s,
                       u"programming en"_s, u"بلغة ar"_s, u"C en"_s};
    QTest::newRow("punctuation around words")
        << u"(Riyadh), «الرياض»؛ Jeddah."_s
        << QStringList{u"Riyadh en"_s, u"الرياض ar"_s, u"Jeddah en"_s};
    QTest::newRow("arabic comma and question mark")
        << u"لماذا؟ لأن،"_s << QStringList{u"لماذا ar"_s, u"لأن ar"_s};
    QTest::newRow("digits are skipped")
        << u"A4 2024 3rd ٢٠٢٤ ۱۲ مكتب"_s << QStringList{u"مكتب ar"_s};
    QTest::newRow("acronyms are skipped") << u"SQL and HTML, CV"_s << QStringList{u"and en"_s};
    QTest::newRow("one capital is a word") << u"I am"_s << QStringList{u"I en"_s, u"am en"_s};
    QTest::newRow("e-mail skipped whole")
        << u"راسلني ahmad.ali@example.com today"_s << QStringList{u"راسلني ar"_s, u"today en"_s};
    QTest::newRow("web addresses skipped")
        << u"https://github.com/someone www.example.org linkedin.com/in/x site"_s
        << QStringList{u"site en"_s};
    QTest::newRow("file name skipped") << u"cv.pdf attached"_s << QStringList{u"attached en"_s};
    QTest::newRow("sentence end is no address")
        << u"Done. Next"_s << QStringList{u"Done en"_s, u"Next en"_s};
    QTest::newRow("apostrophe inside a latin word")
        << u"don't ’tis it’s"_s << QStringList{u"don't en"_s, u"tis en"_s, u"it’s en"_s};
    QTest::newRow("hyphen splits") << u"well-known"_s << QStringList{u"well en"_s, u"known en"_s};
    QTest::newRow("tatweel and marks stay in the word")
        << u"مهنـــدس مُهَنْدِسٌ"_s << QStringList{u"مهنـــدس ar"_s, u"مُهَنْدِسٌ ar"_s};
    QTest::newRow("tatweel alone is no word") << u"ـــ"_s << QStringList{};
    QTest::newRow("scripts glued together skipped") << u"Qtالعربي"_s << QStringList{};
    QTest::newRow("other scripts skipped") << u"Привет 你好 hello"_s << QStringList{u"hello en"_s};
    QTest::newRow("line breaks separate")
        << u"first\nثاني\tthird"_s << QStringList{u"first en"_s, u"ثاني ar"_s, u"third en"_s};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestSpellWords::checkableWords() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(described(text, cv::spell::checkableWords(text)), expected);
}

void TestSpellWords::withoutArabicMarks_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");

    QTest::newRow("short vowels, tanween, shadda, sukun") << u"مُهَنْدِسٌ"_s << u"مهندس"_s;
    QTest::newRow("tanween fath") << u"مهندساً"_s << u"مهندسا"_s;
    QTest::newRow("shadda") << u"مدرّس"_s << u"مدرس"_s;
    QTest::newRow("tatweel") << u"مهنـــدس"_s << u"مهندس"_s;
    QTest::newRow("superscript alef") << u"هٰذا"_s << u"هذا"_s;
    QTest::newRow("hamza letters stay") << u"إدارة مسؤول"_s << u"إدارة مسؤول"_s;
    QTest::newRow("latin stays") << u"naïve"_s << u"naïve"_s;
}

void TestSpellWords::withoutArabicMarks() {
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(cv::spell::withoutArabicMarks(word), expected);
}

void TestSpellWords::wordAt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected"); // empty: no word

    const QString text = u"خبرة في software, 2024"_s;
    QTest::newRow("inside an arabic word") << text << 2 << u"خبرة"_s;
    QTest::newRow("at a word's start") << text << 5 << u"في"_s;
    QTest::newRow("at a word's end") << text << 16 << u"software"_s;
    QTest::newRow("after a comma, before a number") << text << 17 << QString();
    QTest::newRow("on a number") << text << 20 << QString();
}

void TestSpellWords::wordAt() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, expected);
    WordSpan word;
    const bool found = cv::spell::wordAt(text, position, &word);
    QCOMPARE(found ? text.mid(word.start, word.length) : QString(), expected);
}

QTEST_GUILESS_MAIN(TestSpellWords)
#include "tst_spell_words.moc"
