// The user's own words: words the user told the spell check to take as
// right, kept in a file of their own (UTF-8, one word a line, in order),
// which is written whole, all or nothing, on each addition.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace cv::spell {

// Where the user's words are kept: "spelling-words.txt" in the user's data
// folder of this program (QStandardPaths::AppDataLocation).
QString defaultUserWordListPath();

class UserWordList {
public:
    enum class ReadOutcome { Read, NoFile, Unreadable };
    enum class AddOutcome { Added, AlreadyThere, NotAWord, NotSaved };

    explicit UserWordList(QString path);

    QString path() const { return m_path; }

    // Reads the file's words (lines that are no single checkable word are
    // left out). A missing file is an empty list.
    ReadOutcome read();

    // Whether word is one of the list (an Arabic word compared without its
    // marks).
    bool contains(const QString& word) const;

    // Adds word and writes the whole list; when the write fails the list
    // stays as it was, in memory and on disk. An Arabic word is kept without
    // its marks.
    AddOutcome add(const QString& word);

    QStringList words() const;

private:
    QString m_path;
    QSet<QString> m_words;
};

// The form of word that the list keeps and compares: without the Arabic
// marks.
QString userListForm(const QString& word);

} // namespace cv::spell
