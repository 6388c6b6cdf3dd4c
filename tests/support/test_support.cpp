#include "support/test_support.h"

#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace cvtest {

using namespace Qt::StringLiterals;

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toUtf8() + '>';
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QString dataPath(const QString& fileName) {
    return QStringLiteral(CV_TEST_DATA_DIR "/") + fileName;
}

QString readUtf8File(const QString& fileName) {
    QFile file(dataPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read test data %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

cv::CvScreen loadFixture(const QString& fileName) {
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

QStringList pageLines(const QString& page) {
    QStringList lines = page.split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString compareLines(const QStringList& actual, const QStringList& expected) {
    const qsizetype common = qMin(actual.size(), expected.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (actual[i] != expected[i])
            return u"line %1 differs\n   actual: \"%2\"\n expected: \"%3\""_s.arg(i + 1).arg(
                actual[i], expected[i]);
    }
    if (actual.size() != expected.size())
        return u"%1 lines, expected %2"_s.arg(actual.size()).arg(expected.size());
    return {};
}

cv::CvScreen screenWithName(const QString& name) {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    screen.text[cv::kOwnerNameField] = name;
    return screen;
}

cv::CvScreen completeScreen(const QString& name) {
    cv::CvScreen screen = screenWithName(name);
    screen.text[0] = u16(u"ص.ب 4821 - شارع الملك فهد - الرياض");
    screen.text[11] = u16(u"بكالوريوس هندسة كهربائية - جامعة الملك سعود");
    screen.text[17] = u16(u"مهندس صيانة في الشركة السعودية للكهرباء منذ 2012");
    return screen;
}

cv::CV_Record completeRecord(const QString& name) {
    return cv::recordFromScreen(completeScreen(name));
}

QByteArray recordBytes(const std::vector<cv::CV_Record>& records) {
    QByteArray bytes;
    for (const cv::CV_Record& r : records)
        bytes += r.toBytes();
    return bytes;
}

QString dataFileIn(const QString& folder) {
    return cv::CvDataFile::pathInFolder(folder);
}

bool writeDataFile(const QString& folder, const std::vector<cv::CV_Record>& records) {
    return writeFile(dataFileIn(folder), recordBytes(records));
}

} // namespace cvtest
