#include "spell/hunspell_dictionary.h"

#include "platform/safe_file.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <string>
#include <vector>

namespace cv::spell {

namespace {

// Hunspell keeps one table of its own for every UTF-8 dictionary, made by
// the first dictionary read and freed with the last one gone, without a
// lock: dictionaries are therefore made and destroyed one at a time, on
// whichever thread. A QBasicMutex is never constructed nor destroyed at
// run time: a load still running on the thread pool at the program's end
// may destroy its dictionary while the statics are being destroyed.
QBasicMutex hunspellLifeLock;

} // namespace

std::unique_ptr<HunspellDictionary> HunspellDictionary::load(const DictionaryFiles& files) {
    // Hunspell opens the files by name itself: make sure no named pipe or
    // device stands there, which it would wait on for ever.
    if (fileKindAt(files.affixes) != FileKind::Regular ||
        fileKindAt(files.words) != FileKind::Regular)
        return nullptr;
    const QByteArray affixes = QFile::encodeName(files.affixes);
    const QByteArray words = QFile::encodeName(files.words);
    std::unique_ptr<Hunspell> hunspell;
    {
        const QMutexLocker lock(&hunspellLifeLock);
        hunspell = std::make_unique<Hunspell>(affixes.constData(), words.constData());
    }
    const QString encoding = QString::fromLatin1(hunspell->get_dict_encoding());
    if (!QStringEncoder(encoding.toLatin1().constData()).isValid()) {
        const QMutexLocker lock(&hunspellLifeLock);
        hunspell.reset();
        return nullptr;
    }
    return std::unique_ptr<HunspellDictionary>(
        new HunspellDictionary(std::move(hunspell), encoding));
}

HunspellDictionary::HunspellDictionary(std::unique_ptr<Hunspell> hunspell, QString encoding)
    : m_hunspell(std::move(hunspell)), m_encoding(std::move(encoding)) {}

HunspellDictionary::~HunspellDictionary() {
    const QMutexLocker lock(&hunspellLifeLock);
    m_hunspell.reset();
}

bool HunspellDictionary::encode(const QString& word, std::string* bytes) const {
    // A fresh encoder each time: an encoder's error stays set for its life.
    QStringEncoder encoder(m_encoding.toLatin1().constData());
    const QByteArray encoded = encoder.encode(word);
    if (encoder.hasError())
        return false;
    bytes->assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return true;
}

bool HunspellDictionary::isRight(const QString& word) const {
    std::string bytes;
    return encode(word, &bytes) && m_hunspell->spell(bytes);
}

QStringList HunspellDictionary::suggestions(const QString& word) const {
    std::string bytes;
    if (!encode(word, &bytes))
        return {};
    QStringList result;
    for (const std::string& suggestion : m_hunspell->suggest(bytes)) {
        QStringDecoder decoder(m_encoding.toLatin1().constData());
        const QString text = decoder.decode(
            QByteArrayView(suggestion.data(), static_cast<qsizetype>(suggestion.size())));
        if (!decoder.hasError() && !text.isEmpty())
            result.append(text);
    }
    return result;
}

void HunspellDictionary::addWord(const QString& word) {
    std::string bytes;
    if (encode(word, &bytes))
        m_hunspell->add(bytes);
}

} // namespace cv::spell
