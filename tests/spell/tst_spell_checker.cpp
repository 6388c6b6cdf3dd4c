// Tests of the spell checker on the installed Arabic and English
// dictionaries: verdicts and suggestions by each word's script, the
// user's own words and their file, a dictionary in an encoding other than
// UTF-8, and the dictionaries read off the test's thread, whose words are
// "not ready" until then instead of waited for.
#include "spell/hunspell_dictionary.h"
#include "spell/spell_checker.h"
#include "support/spell_wait.h"
#include "support/test_support.h"

#include <QDir>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;
using cv::spell::SpellChecker;
using cv::spell::SpellLanguage;
using cv::spell::UserWordList;
using Verdict = cv::spell::SpellChecker::Verdict;

Q_DECLARE_METATYPE(SpellChecker::Verdict)
Q_DECLARE_METATYPE(SpellLanguage)
Q_DECLARE_METATYPE(UserWordList::AddOutcome)

class TestSpellChecker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wordsJudged_data();
    void wordsJudged();
    void suggestionsOffered_data();
    void suggestionsOffered();
    void misspeltWordsOfMixedText_data();
    void misspeltWordsOfMixedText();
    void addedWordIsRightAndKept_data();
    void addedWordIsRightAndKept();
    void unsavedWordIsNotAdded();
    void wordsOfAFileHandEdited();
    void loadsOffTheTestThread_data();
    void loadsOffTheTestThread();
    void missingDictionaryJudgesNothing();
    void dictionaryInItsOwnEncoding_data();
    void dictionaryInItsOwnEncoding();
    void suggestionsDecodedFromTheDictionary();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SpellChecker> m_checker; // on the installed dictionaries, no user words
};

namespace {

QStringList wordsOf(const QString& text, const QList<cv::spell::WordSpan>& spans) {
    QStringList words;
    for (const auto& span : spans)
        words << text.mid(span.start, span.length);
    return words;
}

// Writes a small dictionary of two words in ISO 8859-1 and returns its files.
cv::spell::DictionaryFiles latin1Dictionary(const QString& folder) {
    const QString affixes = folder + u"/latin1.aff"_s;
    const QString words = folder + u"/latin1.dic"_s;
    cvtest::writeFile(affixes, "SET ISO8859-1\nTRY abcdefghijklmnopqrstuvwxyz\xe9\xef\n");
    cvtest::writeFile(words, "2\ncaf\xe9\nna\xefve\n");
    return {affixes, words};
}

} // namespace

void TestSpellChecker::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_checker = std::make_unique<SpellChecker>(m_dir.filePath(u"none/words.txt"_s));
    QVERIFY(cvtest::waitForDictionaries(*m_checker));
    QCOMPARE(m_checker->state(SpellLanguage::Arabic), SpellChecker::State::Ready);
    QCOMPARE(m_checker->state(SpellLanguage::English), SpellChecker::State::Ready);
    qInfo("dictionaries read in: Arabic %lld ms, English %lld ms",
          static_cast<long long>(m_checker->loadMilliseconds(SpellLanguage::Arabic).value_or(-1)),
          static_cast<long long>(m_checker->loadMilliseconds(SpellLanguage::English).value_or(-1)));
}

void TestSpellChecker::wordsJudged_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<Verdict>("expected");

    QTest::newRow("english right") << u"engineer"_s << Verdict::Right;
    QTest::newRow("english misspelt") << u"enginer"_s << Verdict::Misspelt;
    QTest::newRow("english misspelt, two letters") << u"experiense"_s << Verdict::Misspelt;
    QTest::newRow("a name with its capital") << u"Riyadh"_s << Verdict::Right;
    QTest::newRow("a name without its capital") << u"riyadh"_s << Verdict::Misspelt;
    QTest::newRow("arabic right") << u"إدارة"_s << Verdict::Right;
    QTest::newRow("arabic, hamza missing") << u"ادارة"_s << Verdict::Misspelt;
    QTest::newRow("arabic, ha for ta marbuta") << u"اللغه"_s << Verdict::Misspelt;
    QTest::newRow("arabic right with a prefix") << u"والإدارة"_s << Verdict::Right;
    QTest::newRow("arabic with every mark") << u"مُهَنْدِسٌ"_s << Verdict::Right;
    QTest::newRow("arabic with tanween fath") << u"مهندساً"_s << Verdict::Right;
    QTest::newRow("arabic with tatweel") << u"مهنـــدس"_s << Verdict::Right;
    QTest::newRow("right arabic with marks") << u"إِدارةٌ"_s << Verdict::Right;
    QTest::newRow("marks do not mend a misspelt word") << u"اِدارةٌ"_s << Verdict::Misspelt;
    QTest::newRow("a number") << u"2024"_s << Verdict::NotAWord;
    QTest::newRow("an acronym") << u"SQL"_s << Verdict::NotAWord;
    QTest::newRow("two words") << u"two words"_s << Verdict::NotAWord;
}

void TestSpellChecker::wordsJudged() {
    QFETCH(QString, word);
    QFETCH(Verdict, expected);
    QCOMPARE(m_checker->verdictOf(word), expected);
}

void TestSpellChecker::suggestionsOffered_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");

    QTest::newRow("english") << u"enginer"_s << u"engineer"_s;
    QTest::newRow("english, letters swapped") << u"recieve"_s << u"receive"_s;
    QTest::newRow("arabic, hamza missing") << u"ادارة"_s << u"إدارة"_s;
    QTest::newRow("arabic, ha for ta marbuta") << u"اللغه"_s << u"اللغة"_s;
    QTest::newRow("arabic with marks, looked up without") << u"اِدارةٌ"_s << u"إدارة"_s;
}

void TestSpellChecker::suggestionsOffered() {
    QFETCH(QString, word);
    QFETCH(QString, expected);
    const QStringList suggestions = m_checker->suggestionsFor(word);
    QVERIFY2(suggestions.mid(0, 8).contains(expected), qPrintable(suggestions.join(u' ')));
    QVERIFY(!suggestions.contains(word));
}

void TestSpellChecker::misspeltWordsOfMixedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("arabic and english, one wrong each")
        << u"مدير ادارة المشاريع in project managment"_s << QStringList{u"ادارة"_s, u"managment"_s};
    QTest::newRow("all right") << u"مهندس برمجيات، software engineer"_s << QStringList{};
    QTest::newRow("numbers, acronyms and addresses left out")
        << u"SQL 2024 ahmad@exampel.com www.exampel.org اللغه"_s << QStringList{u"اللغه"_s};
    QTest::newRow("the same word twice")
        << u"enginer and enginer"_s << QStringList{u"enginer"_s, u"enginer"_s};
}

void TestSpellChecker::misspeltWordsOfMixedText() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(wordsOf(text, m_checker->misspeltWords(text)), expected);
}

void TestSpellChecker::addedWordIsRightAndKept_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("otherForm"); // the word written otherwise, right too
    QTest::addColumn<QByteArray>("fileBytes");

    QTest::newRow("english, and with a capital at a sentence's start")
        << u"kubectl"_s << u"Kubectl"_s << QByteArray("kubectl\n");
    QTest::newRow("arabic, kept without its mark")
        << u"بايثونُ"_s << u"بايثون"_s << QString(u"بايثون\n"_s).toUtf8();
}

void TestSpellChecker::addedWordIsRightAndKept() {
    QFETCH(QString, word);
    QFETCH(QString, otherForm);
    QFETCH(QByteArray, fileBytes);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"data/spelling-words.txt"_s);
    {
        SpellChecker checker(path);
        QVERIFY(cvtest::waitForDictionaries(checker));
        QCOMPARE(checker.verdictOf(word), Verdict::Misspelt);
        QSignalSpy changed(&checker, &SpellChecker::verdictsChanged);
        QCOMPARE(checker.addToUserList(word), UserWordList::AddOutcome::Added);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(checker.verdictOf(word), Verdict::Right);
        QCOMPARE(checker.verdictOf(otherForm), Verdict::Right);
        QCOMPARE(checker.misspeltWords(u"a "_s + word), {});
        QCOMPARE(checker.addToUserList(otherForm), UserWordList::AddOutcome::AlreadyThere);
        QCOMPARE(cvtest::readFile(path), fileBytes);
    }
    // Kept for the next run.
    SpellChecker next(path);
    QVERIFY(cvtest::waitForDictionaries(next));
    QCOMPARE(next.verdictOf(word), Verdict::Right);
    QCOMPARE(next.verdictOf(otherForm), Verdict::Right);
}

void TestSpellChecker::unsavedWordIsNotAdded() {
    // A folder where the list's file should be: the write is refused.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spelling-words.txt"_s);
    QVERIFY(QDir().mkpath(path));
    SpellChecker checker(path);
    QVERIFY(cvtest::waitForDictionaries(checker));
    QCOMPARE(checker.addToUserList(u"Kubernetes"_s), UserWordList::AddOutcome::NotSaved);
    QCOMPARE(checker.verdictOf(u"Kubernetes"_s), Verdict::Misspelt);
    QCOMPARE(checker.userWords(), QStringList{});
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(cvtest::entriesOf(path), QStringList{});
    QCOMPARE(checker.addToUserList(u"2024"_s), UserWordList::AddOutcome::NotAWord);
}

void TestSpellChecker::wordsOfAFileHandEdited() {
    // Lines that hold no single word are left out; Windows line ends are read.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spelling-words.txt"_s);
    cvtest::writeFile(path, QString(u"Kubernetes\r\nبايثونُ\n\ntwo words\n2024\n"_s).toUtf8());
    SpellChecker checker(path);
    QCOMPARE(checker.userWords(), (QStringList{u"Kubernetes"_s, u"بايثون"_s}));
    QVERIFY(cvtest::waitForDictionaries(checker));
    QCOMPARE(checker.verdictOf(u"Kubernetes"_s), Verdict::Right);
    QCOMPARE(checker.verdictOf(u"بايثون"_s), Verdict::Right);
}

void TestSpellChecker::loadsOffTheTestThread_data() {
    QTest::addColumn<SpellLanguage>("held");
    QTest::addColumn<QString>("heldWord");
    QTest::addColumn<QString>("otherWord");

    QTest::newRow("arabic held") << SpellLanguage::Arabic << u"ادارة"_s << u"enginer"_s;
    QTest::newRow("english held") << SpellLanguage::English << u"enginer"_s << u"ادارة"_s;
}

void TestSpellChecker::loadsOffTheTestThread() {
    QFETCH(SpellLanguage, held);
    QFETCH(QString, heldWord);
    QFETCH(QString, otherWord);

    // The loader of the held language waits until the test lets it go.
    struct Gate {
        QSemaphore open;
        QMutex mutex;
        QList<QThread*> threads;
    };
    auto gate = std::make_shared<Gate>();
    struct Opener {
        std::shared_ptr<Gate> gate;
        bool opened = false;
        void open() {
            if (!opened)
                gate->open.release();
            opened = true;
        }
        ~Opener() { open(); }
    } opener{gate};
    const cv::spell::DictionaryLoader loader = [gate, held](SpellLanguage language) {
        {
            QMutexLocker lock(&gate->mutex);
            gate->threads.append(QThread::currentThread());
        }
        if (language == held)
            gate->open.acquire();
        return cv::spell::loadInstalledDictionary(language);
    };

    QTemporaryDir dir;
    SpellChecker checker(dir.filePath(u"words.txt"_s), loader);
    // Made without waiting, and nothing is judged yet.
    QCOMPARE(checker.state(held), SpellChecker::State::Loading);
    QCOMPARE(checker.verdictOf(heldWord), Verdict::NotReady);
    QCOMPARE(checker.suggestionsFor(heldWord), QStringList{});

    // The other dictionary arrives; the held one's words stay not ready.
    const SpellLanguage other =
        held == SpellLanguage::Arabic ? SpellLanguage::English : SpellLanguage::Arabic;
    QTRY_COMPARE_WITH_TIMEOUT(checker.state(other), SpellChecker::State::Ready, 30000);
    QCOMPARE(checker.verdictOf(otherWord), Verdict::Misspelt);
    QCOMPARE(checker.verdictOf(heldWord), Verdict::NotReady);
    QCOMPARE(
        wordsOf(heldWord + u' ' + otherWord, checker.misspeltWords(heldWord + u' ' + otherWord)),
        QStringList{otherWord});
    QCOMPARE(checker.state(held), SpellChecker::State::Loading);

    QSignalSpy loaded(&checker, &SpellChecker::dictionaryLoaded);
    opener.open();
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.constFirst().constFirst().value<SpellLanguage>(), held);
    QCOMPARE(checker.verdictOf(heldWord), Verdict::Misspelt);
    QVERIFY(!checker.suggestionsFor(heldWord).isEmpty());

    QMutexLocker lock(&gate->mutex);
    QCOMPARE(gate->threads.size(), 2);
    for (QThread* thread : gate->threads)
        QVERIFY(thread != QThread::currentThread());
}

void TestSpellChecker::missingDictionaryJudgesNothing() {
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"ar"_s);
    const cv::spell::DictionaryLoader loader = [missing](SpellLanguage language) {
        if (language == SpellLanguage::Arabic)
            return cv::spell::HunspellDictionary::load({missing + u".aff"_s, missing + u".dic"_s});
        return cv::spell::loadInstalledDictionary(language);
    };
    SpellChecker checker(dir.filePath(u"words.txt"_s), loader);
    QVERIFY(cvtest::waitForDictionaries(checker));
    QCOMPARE(checker.state(SpellLanguage::Arabic), SpellChecker::State::Missing);
    QCOMPARE(checker.verdictOf(u"ادارة"_s), Verdict::NoDictionary);
    const QString text = u"ادارة enginer"_s;
    QCOMPARE(wordsOf(text, checker.misspeltWords(text)), QStringList{u"enginer"_s});
}

void TestSpellChecker::dictionaryInItsOwnEncoding_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("right");

    QTest::newRow("accented word of the dictionary") << u"café"_s << true;
    QTest::newRow("another") << u"naïve"_s << true;
    QTest::newRow("without its accent") << u"cafe"_s << false;
    QTest::newRow("letters the encoding lacks") << u"مهندس"_s << false;
}

void TestSpellChecker::dictionaryInItsOwnEncoding() {
    QFETCH(QString, word);
    QFETCH(bool, right);
    QTemporaryDir dir;
    const auto dictionary = cv::spell::HunspellDictionary::load(latin1Dictionary(dir.path()));
    QVERIFY(dictionary);
    QCOMPARE(dictionary->encoding(), u"ISO8859-1"_s);
    QCOMPARE(dictionary->isRight(word), right);
}

void TestSpellChecker::suggestionsDecodedFromTheDictionary() {
    QTemporaryDir dir;
    const auto dictionary = cv::spell::HunspellDictionary::load(latin1Dictionary(dir.path()));
    QVERIFY(dictionary);
    QCOMPARE(dictionary->suggestions(u"cafe"_s).value(0), u"café"_s);
    dictionary->addWord(u"résumé"_s);
    QVERIFY(dictionary->isRight(u"résumé"_s));
}

QTEST_GUILESS_MAIN(TestSpellChecker)
#include "tst_spell_checker.moc"
