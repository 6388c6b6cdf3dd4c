#include "spell/user_word_list.h"

#include "platform/safe_file.h"
#include "spell/spell_words.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace cv::spell {

QString defaultUserWordListPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/spelling-words.txt");
}

QString userListForm(const QString& word) {
    return withoutArabicMarks(word);
}

UserWordList::UserWordList(QString path) : m_path(std::move(path)) {}

UserWordList::ReadOutcome UserWordList::read() {
    m_words.clear();
    QFile file;
    FileKind kind = FileKind::Missing;
    QString reason;
    if (!openRegularFileForReading(file, m_path, &kind, &reason))
        return kind == FileKind::Missing ? ReadOutcome::NoFile : ReadOutcome::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadOutcome::Unreadable;
    const QString text = QString::fromUtf8(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        SpellLanguage language;
        if (languageOfWord(line, &language))
            m_words.insert(userListForm(line.toString()));
    }
    return ReadOutcome::Read;
}

bool UserWordList::contains(const QString& word) const {
    return m_words.contains(userListForm(word));
}

QStringList UserWordList::words() const {
    QStringList list(m_words.cbegin(), m_words.cend());
    std::sort(list.begin(), list.end());
    return list;
}

UserWordList::AddOutcome UserWordList::add(const QString& word) {
    SpellLanguage language;
    if (!languageOfWord(word, &language))
        return AddOutcome::NotAWord;
    const QString kept = userListForm(word);
    if (m_words.contains(kept))
        return AddOutcome::AlreadyThere;
    QStringList list = words();
    list.append(kept);
    std::sort(list.begin(), list.end());
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (!writeFileAtomically(m_path, (list.join(u'\n') + u'\n').toUtf8(), nullptr))
        return AddOutcome::NotSaved;
    m_words.insert(kept);
    return AddOutcome::Added;
}

} // namespace cv::spell
