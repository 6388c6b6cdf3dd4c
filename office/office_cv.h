// A CV as the office documents draw it (Word and OpenDocument files of
// designs 4 and 5): paragraphs of named styles in reading order, each made
// of runs of one direction, and the photo. Both writers draw this one
// model, so that the two files hold the same words in the same order.
//
// What it holds: the name as the title, the label, the contact line and the
// address under it, then a heading per section of the CV that holds
// something: the objective (basics.summary), experience (work), volunteer
// work, projects, education, certificates, skills, languages, awards,
// publications, profiles, personal details, interests and references.
// An entry with more than its title (dates, a summary, highlights ...) gets
// a second-level heading with its details under it, its highlights and
// courses as a bulleted list; a bare line (as a record's fields are) is an
// item of a bulleted list, and so are the entries of certificates, skills,
// languages, interests, references, profiles and the personal details.
// The headings of design 4 are the window's captions (from the CV's screen,
// cleaned as the pages clean them) and this program's own Arabic words for
// what the window has no caption for; design 5 has the English words of
// its page. Every text is shown as the pages show it: tatweels left out,
// control characters as spaces; a text's line breaks make paragraphs.
// An open-ended entry (a start without an end) runs until today.
#pragma once

#include "store/whole_cv.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace cv::office {

// Design 4 is the Arabic CV, right to left; design 5 the English one.
enum class Language { Arabic, English };

enum class ParagraphStyle { Title, Heading1, Heading2, Body, ListBullet };

// A piece of a paragraph in one direction. A left-to-right run inside a
// right-to-left paragraph carries a left-to-right mark (U+200E) at an edge
// that is no Latin letter, so that the signs and digits there stay with it.
// A value whose first letter is Arabic, in a left-to-right paragraph of
// design 5, stands in a right-to-left embedding (U+202B ... U+202C) and is
// split as in an Arabic paragraph, so that an Arabic sentence reads in its
// own order there.
struct Run {
    QString text;
    bool rightToLeft = false;

    bool operator==(const Run&) const = default;
};

struct Paragraph {
    ParagraphStyle style = ParagraphStyle::Body;
    QList<Run> runs;

    // The runs' texts together.
    QString text() const;
};

struct Picture {
    QByteArray bytes;
    QString mimeType; // "image/jpeg" or "image/png"
    int width = 0;    // pixels
    int height = 0;
};

struct OfficeCv {
    Language language = Language::Arabic;
    // The document's title (its properties): the name, or the CV's words.
    QString title;
    // The photo, drawn above the title; absent without a readable one.
    std::optional<Picture> photo;
    QList<Paragraph> paragraphs;

    bool rightToLeft() const { return language == Language::Arabic; }
};

// The CV of a document: the full CV when there is one, else the record's
// own document. The screen gives the window's captions of design 4.
OfficeCv officeCvOf(const WholeCv& cv, Language language);

// The same from a document and a screen, without a photo.
OfficeCv officeCvOfDocument(const QJsonObject& document, const CvScreen& screen, Language language);

// The pixel size of JPEG or PNG bytes; nullopt when they are neither or the
// size cannot be read.
std::optional<std::pair<int, int>> pictureSize(const QByteArray& bytes);

} // namespace cv::office
