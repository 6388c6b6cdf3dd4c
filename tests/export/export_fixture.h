// Helpers shared by the export tests: loading a CV fixture from
// data/NAME.fields into a screen snapshot, reading an expected page, and
// splitting a page into its lines.
#pragma once

#include "store/cv_catalogue.h"
#include "store/cv_screen.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace exporttest {

using namespace Qt::StringLiterals;

inline QString dataPath(const QString& fileName) {
    return QStringLiteral(EXPORT_TEST_DATA_DIR "/") + fileName;
}

inline QString readUtf8File(const QString& fileName) {
    QFile file(dataPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read test data %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// A fixture file holds "NN|text|" lines (Text1(NN) exactly as typed, the
// text between the first and the last bar), "combo|N" and "option|N" or
// "option|none"; "#" starts a comment line. Fields not listed are empty.
// Captions are those the window shows at start-up.
inline cv::CvScreen loadFixture(const QString& fileName) {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    const QStringList lines = readUtf8File(fileName).split(u'\n');
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype bar = line.indexOf(u'|');
        const QString key = line.left(bar);
        const QString rest = line.mid(bar + 1);
        if (key == u"combo"_s) {
            screen.comboIndex = rest.toInt();
            screen.comboText = cv::comboItemText(screen.comboIndex);
        } else if (key == u"option"_s) {
            screen.option.fill(false);
            if (rest != u"none"_s)
                screen.option[rest.toInt()] = true;
        } else {
            bool ok = false;
            const int k = key.toInt(&ok);
            if (!ok || k < 0 || k >= cv::kTextFieldCount || !rest.endsWith(u'|'))
                qFatal("bad fixture line in %s: %s", qPrintable(fileName), qPrintable(line));
            screen.text[k] = rest.chopped(1);
        }
    }
    return screen;
}

// The lines of a text made of CR LF-ended lines (the text after the last
// CR LF, empty for such a text, is dropped). Whether the text really ends in
// CR LF is for the caller to check.
inline QStringList pageLines(const QString& page) {
    QStringList lines = page.split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A start-up screen with only an owner name typed.
inline cv::CvScreen screenWithName(const QString& name) {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    screen.text[cv::kOwnerNameField] = name;
    return screen;
}

} // namespace exporttest
