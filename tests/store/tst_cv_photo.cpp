// A CV's photo as a document names it: a file (also relative to the
// document, or a file: URL) or a data: URL, JPEG or PNG, at most 5 MB, and
// fitted to at most 600 pixels on its longer side.
#include "photo/photo_fit.h"
#include "store/cv_photo.h"
#include "support/planted_files.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A picture of that size and format ("png", "jpeg") with something drawn on
// it, so that a scaled copy is no copy of the bytes.
QByteArray pictureBytes(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::darkCyan);
    painter.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot write a %s picture", format);
    return bytes;
}

QSize sizeOf(const QByteArray& bytes) {
    return QImage::fromData(bytes).size();
}

} // namespace

Q_DECLARE_METATYPE(cv::PhotoProblem)

class TestCvPhoto : public QObject {
    Q_OBJECT

private slots:
    void photoIsTakenFromItsReference_data();
    void photoIsTakenFromItsReference();
    void photoIsFittedToItsStoredSize_data();
    void photoIsFittedToItsStoredSize();
    void dataUrlOfPhoto();
};

void TestCvPhoto::photoIsTakenFromItsReference_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<cv::PhotoProblem>("problem");
    using P = cv::PhotoProblem;
    QTest::newRow("a file by its path") << u"path"_s << P::None;
    QTest::newRow("a path relative to the document") << u"relative"_s << P::None;
    QTest::newRow("a file: URL") << u"file url"_s << P::None;
    QTest::newRow("a data: URL") << u"data url"_s << P::None;
    QTest::newRow("a data: URL in other case and spaces around")
        << u"data url, other case"_s << P::None;
    QTest::newRow("a file of 5 MB") << u"5 MB"_s << P::None;
    QTest::newRow("a file over 5 MB") << u"too big"_s << P::TooBig;
    QTest::newRow("a data: URL over 5 MB") << u"data url too big"_s << P::TooBig;
    QTest::newRow("no file there") << u"missing"_s << P::NotFound;
    QTest::newRow("a text file") << u"text"_s << P::NotJpegOrPng;
    QTest::newRow("a GIF") << u"gif"_s << P::NotJpegOrPng;
    QTest::newRow("a damaged PNG") << u"damaged png"_s << P::Damaged;
    QTest::newRow("JPEG bytes that hold no picture") << u"cut jpeg"_s << P::Damaged;
    QTest::newRow("a data: URL without base64") << u"data url plain"_s << P::BadDataUrl;
    QTest::newRow("a data: URL with bad base64") << u"data url bad base64"_s << P::BadDataUrl;
    QTest::newRow("a data: URL of a text") << u"data url of text"_s << P::NotJpegOrPng;
    QTest::newRow("a named pipe") << u"named pipe"_s << P::NotAFile;
    QTest::newRow("a folder") << u"folder"_s << P::NotAFile;
}

void TestCvPhoto::photoIsTakenFromItsReference() {
    QFETCH(QString, what);
    QFETCH(cv::PhotoProblem, problem);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString documentFolder = folder.filePath(u"cv"_s);
    QVERIFY(QDir().mkpath(documentFolder + u"/photos"_s));
    const QByteArray png = pictureBytes(120, 90, "png");
    const QString file = documentFolder + u"/photos/me.png"_s;
    QVERIFY(cvtest::writeFile(file, png));

    QString reference;
    QByteArray expected = png;
    if (what == u"path") {
        reference = file;
    } else if (what == u"relative") {
        reference = u"photos/me.png"_s;
    } else if (what == u"file url") {
        reference = QUrl::fromLocalFile(file).toString();
    } else if (what == u"data url") {
        reference = u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
    } else if (what == u"data url, other case") {
        reference = u"  DATA:image/PNG;BASE64,"_s + QString::fromLatin1(png.toBase64()) + u" "_s;
    } else if (what == u"5 MB" || what == u"too big") {
        // A PNG with a comment chunk's worth of bytes after its end: the
        // size is what counts.
        QByteArray big = png;
        big.append(QByteArray(cv::kMaxPhotoBytes - png.size() + (what == u"too big" ? 1 : 0), 'x'));
        QCOMPARE(big.size(), cv::kMaxPhotoBytes + (what == u"too big" ? 1 : 0));
        QVERIFY(cvtest::writeFile(file, big));
        reference = file;
    } else if (what == u"data url too big") {
        QByteArray big = png;
        big.append(QByteArray(cv::kMaxPhotoBytes, 'x'));
        reference = u"data:image/png;base64,"_s + QString::fromLatin1(big.toBase64());
    } else if (what == u"missing") {
        reference = u"photos/nobody.png"_s;
    } else if (what == u"text") {
        QVERIFY(cvtest::writeFile(file, "name,phone\nLayla,0501234567\n"));
        reference = file;
    } else if (what == u"gif") {
        QVERIFY(cvtest::writeFile(file, QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)));
        reference = file;
    } else if (what == u"damaged png") {
        QVERIFY(cvtest::writeFile(file, png.left(8) + QByteArray(400, '\x13')));
        reference = file;
    } else if (what == u"cut jpeg") {
        QVERIFY(cvtest::writeFile(file, pictureBytes(120, 90, "jpeg").left(3)));
        reference = file;
    } else if (what == u"data url plain") {
        reference = u"data:image/png,"_s + QString::fromLatin1(png.toBase64());
    } else if (what == u"data url bad base64") {
        reference = u"data:image/png;base64,iVBORw0K*GgoAAAANSUhEUg=="_s;
    } else if (what == u"data url of text") {
        reference =
            u"data:image/png;base64,"_s + QString::fromLatin1(QByteArray("hello").toBase64());
    } else {
        QVERIFY(QFile::remove(file));
        QVERIFY(cvtest::plantByName(what, file));
        reference = file;
    }

    std::optional<cvtest::FifoWatch> watch;
    if (what == u"named pipe")
        watch.emplace(file);
    const cv::PhotoLoad load = cv::loadPhoto(reference, documentFolder, &cv::fitPhoto);
    if (watch)
        QVERIFY2(!watch->rescued(), "the photo's reader waited on a named pipe");
    QCOMPARE(load.problem, problem);
    if (problem != cv::PhotoProblem::None) {
        QVERIFY(!load.photo);
        return;
    }
    QVERIFY(load.photo);
    QCOMPARE(load.photo->mimeType, u"image/png"_s);
    if (what == u"5 MB")
        return; // the bytes after the picture's end are no part of what is compared
    QCOMPARE(load.photo->bytes, expected);
}

void TestCvPhoto::photoIsFittedToItsStoredSize_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<bool>("bytesKept");
    QTest::newRow("1200x800 PNG") << QByteArray("png") << QSize(1200, 800) << QSize(600, 400)
                                  << false;
    QTest::newRow("800x1200 JPEG")
        << QByteArray("jpeg") << QSize(800, 1200) << QSize(400, 600) << false;
    QTest::newRow("601x300 PNG") << QByteArray("png") << QSize(601, 300) << QSize(600, 299)
                                 << false;
    QTest::newRow("300x200 JPEG") << QByteArray("jpeg") << QSize(300, 200) << QSize(300, 200)
                                  << true;
    QTest::newRow("600x600 PNG") << QByteArray("png") << QSize(600, 600) << QSize(600, 600) << true;
}

void TestCvPhoto::photoIsFittedToItsStoredSize() {
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QSize, stored);
    QFETCH(bool, bytesKept);
    const QByteArray bytes = pictureBytes(size.width(), size.height(), format.constData());
    const QString type = format == "png" ? u"image/png"_s : u"image/jpeg"_s;

    const cv::PhotoLoad load = cv::photoOfBytes(bytes, &cv::fitPhoto);
    QCOMPARE(load.problem, cv::PhotoProblem::None);
    QVERIFY(load.photo);
    QCOMPARE(load.photo->mimeType, type);
    QCOMPARE(cv::photoMimeType(load.photo->bytes), type);
    QCOMPARE(sizeOf(load.photo->bytes), stored);
    QCOMPARE(load.photo->bytes == bytes, bytesKept);
}

void TestCvPhoto::dataUrlOfPhoto() {
    const cv::CvPhoto photo{QByteArray("\xFF\xD8\xFF\xE0-jpeg", 9), u"image/jpeg"_s};
    QCOMPARE(cv::photoDataUrl(photo), u"data:image/jpeg;base64,/9j/4C1qcGVn"_s);
}

QTEST_GUILESS_MAIN(TestCvPhoto)
#include "tst_cv_photo.moc"
