#include "spell/spell_checker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace cv::spell {

DictionaryFiles installedDictionaryFiles(SpellLanguage language) {
    const QString folder = QStringLiteral("/usr/share/hunspell/");
    const QString name =
        language == SpellLanguage::Arabic ? QStringLiteral("ar") : QStringLiteral("en_US");
    return {folder + name + QStringLiteral(".aff"), folder + name + QStringLiteral(".dic")};
}

std::unique_ptr<HunspellDictionary> loadInstalledDictionary(SpellLanguage language) {
    return HunspellDictionary::load(installedDictionaryFiles(language));
}

SpellChecker::SpellChecker(const QString& userListPath, DictionaryLoader loader, QObject* parent)
    : QObject(parent), m_userWords(userListPath) {
    m_userWords.read();
    // The small English dictionary first: its words are judged after a few
    // tens of milliseconds, the Arabic ones after the large Arabic read.
    startLoading(SpellLanguage::English, loader);
    startLoading(SpellLanguage::Arabic, loader);
}

SpellChecker::~SpellChecker() = default;

SpellChecker* SpellChecker::shared() {
    static QPointer<SpellChecker> checker;
    if (!checker)
        checker = new SpellChecker(defaultUserWordListPath(), loadInstalledDictionary,
                                   QCoreApplication::instance());
    return checker;
}

const SpellChecker::Slot& SpellChecker::slotOf(SpellLanguage language) const {
    return m_slots[language == SpellLanguage::Arabic ? 0 : 1];
}

SpellChecker::Slot& SpellChecker::slotOf(SpellLanguage language) {
    return m_slots[language == SpellLanguage::Arabic ? 0 : 1];
}

void SpellChecker::startLoading(SpellLanguage language, const DictionaryLoader& loader) {
    Slot& slot = slotOf(language);
    slot.watcher = std::make_unique<QFutureWatcher<Loaded>>();
    connect(slot.watcher.get(), &QFutureWatcher<Loaded>::finished, this,
            [this, language] { takeLoaded(language); });
    // The task holds only its own copies: a checker gone before the load
    // ends leaves the result to be dropped.
    slot.watcher->setFuture(QtConcurrent::run([loader, language] {
        QElapsedTimer timer;
        timer.start();
        Loaded loaded;
        loaded.dictionary = loader(language);
        loaded.milliseconds = timer.elapsed();
        return loaded;
    }));
}

void SpellChecker::takeLoaded(SpellLanguage language) {
    Slot& slot = slotOf(language);
    const Loaded loaded = slot.watcher->result();
    slot.watcher.reset();
    slot.dictionary = loaded.dictionary;
    slot.milliseconds = loaded.milliseconds;
    slot.state = slot.dictionary ? State::Ready : State::Missing;
    if (slot.dictionary) {
        for (const QString& word : m_userWords.words()) {
            SpellLanguage wordLanguage;
            if (languageOfWord(word, &wordLanguage) && wordLanguage == language)
                slot.dictionary->addWord(word);
        }
    }
    emit dictionaryLoaded(language);
    emit verdictsChanged();
}

SpellChecker::State SpellChecker::state(SpellLanguage language) const {
    return slotOf(language).state;
}

std::optional<qint64> SpellChecker::loadMilliseconds(SpellLanguage language) const {
    return slotOf(language).milliseconds;
}

SpellChecker::Verdict SpellChecker::verdictOf(const QString& word) const {
    SpellLanguage language;
    if (!languageOfWord(word, &language))
        return Verdict::NotAWord;
    const Slot& slot = slotOf(language);
    switch (slot.state) {
    case State::Loading:
        return Verdict::NotReady;
    case State::Missing:
        return Verdict::NoDictionary;
    case State::Ready:
        break;
    }
    if (m_userWords.contains(word))
        return Verdict::Right;
    const QString looked = language == SpellLanguage::Arabic ? withoutArabicMarks(word) : word;
    return slot.dictionary->isRight(looked) ? Verdict::Right : Verdict::Misspelt;
}

QList<WordSpan> SpellChecker::misspeltWords(QStringView text) const {
    QList<WordSpan> misspelt;
    for (const WordSpan& span : checkableWords(text)) {
        if (slotOf(span.language).state != State::Ready)
            continue;
        if (verdictOf(text.sliced(span.start, span.length).toString()) == Verdict::Misspelt)
            misspelt.append(span);
    }
    return misspelt;
}

QStringList SpellChecker::suggestionsFor(const QString& word) const {
    SpellLanguage language;
    if (!languageOfWord(word, &language))
        return {};
    const Slot& slot = slotOf(language);
    if (slot.state != State::Ready)
        return {};
    const QString looked = language == SpellLanguage::Arabic ? withoutArabicMarks(word) : word;
    QStringList suggestions = slot.dictionary->suggestions(looked);
    suggestions.removeAll(word);
    return suggestions;
}

UserWordList::AddOutcome SpellChecker::addToUserList(const QString& word) {
    // A word already taken as right (by the list, or by the dictionary as
    // the list's word with a capital) is not added again.
    if (verdictOf(word) == Verdict::Right)
        return UserWordList::AddOutcome::AlreadyThere;
    const UserWordList::AddOutcome outcome = m_userWords.add(word);
    if (outcome == UserWordList::AddOutcome::Added) {
        SpellLanguage language;
        languageOfWord(word, &language);
        if (const auto& dictionary = slotOf(language).dictionary)
            dictionary->addWord(userListForm(word));
        emit verdictsChanged();
    }
    return outcome;
}

} // namespace cv::spell
