// One Hunspell dictionary: its affix and word files read once, then asked
// whether a word is right and what it could be instead. Hunspell works in
// the dictionary's own encoding (the SET line of its affix file), so every
// word is encoded to it and every suggestion decoded from it.
//
// Not for two threads at once: it is loaded on one and then used on one.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace cv::spell {

struct DictionaryFiles {
    QString affixes; // the .aff file
    QString words;   // the .dic file
};

class HunspellDictionary {
public:
    // The dictionary of those files, or null when either is not a regular
    // file (a missing package) or the dictionary's encoding is unknown.
    // Reading the Arabic dictionary takes a while: call it off the window's
    // thread.
    static std::unique_ptr<HunspellDictionary> load(const DictionaryFiles& files);

    ~HunspellDictionary();
    HunspellDictionary(const HunspellDictionary&) = delete;
    HunspellDictionary& operator=(const HunspellDictionary&) = delete;

    // The dictionary's encoding as its affix file names it ("UTF-8").
    QString encoding() const { return m_encoding; }

    // Whether word is right; a word the encoding cannot hold is not.
    bool isRight(const QString& word) const;
    // What word could be, best first, as Hunspell proposes.
    QStringList suggestions(const QString& word) const;
    // Takes word as right from now on (for this run; nothing is written).
    void addWord(const QString& word);

private:
    HunspellDictionary(std::unique_ptr<Hunspell> hunspell, QString encoding);
    bool encode(const QString& word, std::string* bytes) const;

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_encoding;
};

} // namespace cv::spell
