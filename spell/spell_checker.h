// The spell check of the program's texts, Arabic and English: each word
// goes to the dictionary of its script (spell_words.h), and the user's own
// words (user_word_list.h) are right in both. The two dictionaries are read
// on the thread pool as soon as the checker is made (one after the other:
// see hunspell_dictionary.cpp); until one has arrived
// its words are NotReady, never waited for. The checker only judges and
// proposes: it never changes a text.
//
// Lives on one thread (the window's); its dictionaries are used there only,
// once their load has handed them over.
#pragma once

#include "spell/hunspell_dictionary.h"
#include "spell/spell_words.h"
#include "spell/user_word_list.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace cv::spell {

// The installed Hunspell dictionary of a language: Debian's hunspell-ar
// (/usr/share/hunspell/ar.aff, ar.dic) and hunspell-en-us (en_US).
DictionaryFiles installedDictionaryFiles(SpellLanguage language);

// What reads a language's dictionary, on a thread of the pool; null when
// there is none. The program reads the installed ones; a test may hand in
// its own.
using DictionaryLoader = std::function<std::unique_ptr<HunspellDictionary>(SpellLanguage)>;
std::unique_ptr<HunspellDictionary> loadInstalledDictionary(SpellLanguage language);

class SpellChecker : public QObject {
    Q_OBJECT
public:
    enum class Verdict {
        Right,
        Misspelt,
        NotReady,     // its dictionary is still being read
        NoDictionary, // its dictionary is not installed
        NotAWord,     // not a word that is checked (a number, an acronym ...)
    };
    enum class State { Loading, Ready, Missing };

    // Reads the user's words at userListPath and starts reading both
    // dictionaries through loader.
    explicit SpellChecker(const QString& userListPath,
                          DictionaryLoader loader = loadInstalledDictionary,
                          QObject* parent = nullptr);
    ~SpellChecker() override;

    // The program's one checker, made on first use (a child of the
    // application object), with the user's list at defaultUserWordListPath():
    // every field shares its dictionaries.
    static SpellChecker* shared();

    State state(SpellLanguage language) const;
    // How long the read of that language's dictionary took, once done.
    std::optional<qint64> loadMilliseconds(SpellLanguage language) const;

    // The verdict on one word as checkableWords gives it.
    Verdict verdictOf(const QString& word) const;
    // The words of text found misspelt by a dictionary that is ready.
    QList<WordSpan> misspeltWords(QStringView text) const;
    // What the word could be, best first; empty until its dictionary is
    // ready.
    QStringList suggestionsFor(const QString& word) const;

    // Puts word into the user's list (kept in its file) and takes it as
    // right from now on; a word already right is AlreadyThere.
    UserWordList::AddOutcome addToUserList(const QString& word);
    QStringList userWords() const { return m_userWords.words(); }
    QString userListPath() const { return m_userWords.path(); }

signals:
    // A dictionary has been read (or found missing).
    void dictionaryLoaded(cv::spell::SpellLanguage language);
    // Some verdicts may have changed: a dictionary arrived or a word was
    // added. Underlines are drawn again.
    void verdictsChanged();

private:
    struct Loaded {
        std::shared_ptr<HunspellDictionary> dictionary;
        qint64 milliseconds = 0;
    };
    struct Slot {
        State state = State::Loading;
        std::shared_ptr<HunspellDictionary> dictionary;
        std::optional<qint64> milliseconds;
        std::unique_ptr<QFutureWatcher<Loaded>> watcher;
    };

    void startLoading(SpellLanguage language, const DictionaryLoader& loader);
    void takeLoaded(SpellLanguage language);
    const Slot& slotOf(SpellLanguage language) const;
    Slot& slotOf(SpellLanguage language);

    UserWordList m_userWords;
    std::array<Slot, 2> m_slots;
};

} // namespace cv::spell
