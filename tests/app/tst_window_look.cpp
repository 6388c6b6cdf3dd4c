// How the window looks: where every control of the window's tables stands
// and on which page, the colours of the design page's shadow and heading,
// the page frames with the captions on them, the window's colours under a
// theme of its own, and the window icon.
#include "platform/controls.h"
#include "platform/picture_panel.h"
#include "support/window_fixture.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <cstdlib>
#include <memory>
#include <utility>

using namespace cv;

namespace {

// Restores the application's palette when the test is done with its theme.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteScope() { QApplication::setPalette(saved_); }
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    QPalette saved_;
};

// The first and last column (or row) of a grab that hold ink: pixels
// clearly darker than the background, read at the top-left corner. -1, -1
// when none.
std::pair<int, int> inkExtent(const QImage& image, Qt::Orientation along) {
    const int background = qGray(image.pixel(0, 0));
    const bool columns = along == Qt::Horizontal;
    const int lines = columns ? image.width() : image.height();
    const int across = columns ? image.height() : image.width();
    int first = -1, last = -1;
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < across; ++j)
            if (background - qGray(columns ? image.pixel(i, j) : image.pixel(j, i)) > 80) {
                if (first < 0)
                    first = i;
                last = i;
                break;
            }
    return {first, last};
}

QString describe(const QPoint& at, const QColor& seen, const QColor& wanted) {
    return QStringLiteral("pixel %1, %2: %3 instead of %4")
        .arg(at.x())
        .arg(at.y())
        .arg(seen.name(), wanted.name());
}

} // namespace

class TestWindowLook : public QObject {
    Q_OBJECT
private slots:
    void controlPlaces_data();
    void controlPlaces();
    void autoSizedCaptionsFitTheirText_data();
    void autoSizedCaptionsFitTheirText();
    void shadowIsBlackUnderEveryThumbnail_data();
    void shadowIsBlackUnderEveryThumbnail();
    void headingCopiesColours();
    void frameBottomEdgeReachesItsRightEnd();
    void captionsLeaveThePageFrameAsDrawn_data();
    void captionsLeaveThePageFrameAsDrawn();
    void windowColoursFollowTheButtonFace();
    void windowIconHasItsPicture();
    void thumbnailsDrawTheirPictures_data();
    void thumbnailsDrawTheirPictures();
    void captionInkLiesAsAligned_data();
    void captionInkLiesAsAligned();
};

void TestWindowLook::controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("pixels");
    // Every field, caption, option button, the list, the thumbnails and their
    // titles, the shadow and the heading copies: the page each stands on and
    // its place there after start-up, in pixels (twips / 15, rounded; the
    // auto-sized captions as wide and high as their text; the selected
    // thumbnail with its border).
    QTest::newRow("Text1(0)") << "Text1(0)"
                              << "PW1(1)" << QRect(7, 49, 266, 20);
    QTest::newRow("Text1(1)") << "Text1(1)"
                              << "PW1(1)" << QRect(7, 79, 266, 20);
    QTest::newRow("Text1(2)") << "Text1(2)"
                              << "PW1(1)" << QRect(7, 112, 266, 20);
    QTest::newRow("Text1(3)") << "Text1(3)"
                              << "PW1(1)" << QRect(7, 152, 266, 20);
    QTest::newRow("Text1(4)") << "Text1(4)"
                              << "PW1(1)" << QRect(7, 187, 266, 20);
    QTest::newRow("Text1(5)") << "Text1(5)"
                              << "PW1(1)" << QRect(7, 276, 266, 20);
    QTest::newRow("Text1(6)") << "Text1(6)"
                              << "PW1(2)" << QRect(20, 47, 267, 19);
    QTest::newRow("Text1(7)") << "Text1(7)"
                              << "PW1(1)" << QRect(7, 248, 266, 20);
    QTest::newRow("Text1(8)") << "Text1(8)"
                              << "PW1(2)" << QRect(20, 120, 267, 19);
    QTest::newRow("Text1(9)") << "Text1(9)"
                              << "PW1(2)" << QRect(20, 154, 267, 19);
    QTest::newRow("Text1(10)") << "Text1(10)"
                               << "PW1(2)" << QRect(20, 188, 267, 19);
    QTest::newRow("Text1(11)") << "Text1(11)"
                               << "PW1(3)" << QRect(7, 30, 266, 20);
    QTest::newRow("Text1(12)") << "Text1(12)"
                               << "PW1(3)" << QRect(8, 59, 266, 20);
    QTest::newRow("Text1(13)") << "Text1(13)"
                               << "PW1(3)" << QRect(7, 85, 266, 20);
    QTest::newRow("Text1(14)") << "Text1(14)"
                               << "PW1(3)" << QRect(7, 112, 266, 20);
    QTest::newRow("Text1(15)") << "Text1(15)"
                               << "PW1(3)" << QRect(7, 147, 266, 20);
    QTest::newRow("Text1(16)") << "Text1(16)"
                               << "PW1(3)" << QRect(8, 178, 266, 20);
    QTest::newRow("Text1(17)") << "Text1(17)"
                               << "PW1(3)" << QRect(8, 212, 266, 20);
    QTest::newRow("Text1(18)") << "Text1(18)"
                               << "PW1(3)" << QRect(7, 239, 266, 20);
    QTest::newRow("Text1(19)") << "Text1(19)"
                               << "PW1(3)" << QRect(7, 273, 266, 20);
    QTest::newRow("Text1(20)") << "Text1(20)"
                               << "PW1(3)" << QRect(7, 305, 266, 20);
    QTest::newRow("Text1(21)") << "Text1(21)"
                               << "PW1(4)" << QRect(7, 52, 280, 20);
    QTest::newRow("Text1(22)") << "Text1(22)"
                               << "PW1(4)" << QRect(7, 82, 280, 20);
    QTest::newRow("Text1(23)") << "Text1(23)"
                               << "PW1(4)" << QRect(7, 113, 280, 20);
    QTest::newRow("Text1(24)") << "Text1(24)"
                               << "PW1(4)" << QRect(7, 149, 280, 20);
    QTest::newRow("Text1(25)") << "Text1(25)"
                               << "PW1(4)" << QRect(7, 186, 280, 20);
    QTest::newRow("Text1(26)") << "Text1(26)"
                               << "PW1(4)" << QRect(7, 216, 280, 20);
    QTest::newRow("Text1(27)") << "Text1(27)"
                               << "PW1(4)" << QRect(155, 279, 133, 20);
    QTest::newRow("Text1(28)") << "Text1(28)"
                               << "PW1(4)" << QRect(16, 279, 133, 20);
    QTest::newRow("Text1(29)") << "Text1(29)"
                               << "PW1(4)" << QRect(155, 309, 133, 20);
    QTest::newRow("Text1(30)") << "Text1(30)"
                               << "PW1(4)" << QRect(16, 307, 133, 20);
    QTest::newRow("Text1(31)") << "Text1(31)"
                               << "PW1(3)" << QRect(9, 369, 266, 20);
    QTest::newRow("Text1(32)") << "Text1(32)"
                               << "PW1(1)" << QRect(7, 218, 266, 20);
    QTest::newRow("CVLab(0)") << "CVLab(0)"
                              << "PW1(1)" << QRect(274, 152, 93, 21);
    QTest::newRow("CVLab(1)") << "CVLab(1)"
                              << "PW1(1)" << QRect(273, 187, 93, 21);
    QTest::newRow("CVLab(2)") << "CVLab(2)"
                              << "PW1(1)" << QRect(273, 276, 97, 28);
    QTest::newRow("CVLab(3)") << "CVLab(3)"
                              << "PT1(2)" << QRect(0, 0, 67, 27);
    QTest::newRow("CVLab(4)") << "CVLab(4)"
                              << "PW1(2)" << QRect(287, 86, 113, 20);
    QTest::newRow("CVLab(5)") << "CVLab(5)"
                              << "PW1(2)" << QRect(287, 122, 113, 20);
    QTest::newRow("CVLab(6)") << "CVLab(6)"
                              << "PW1(2)" << QRect(287, 156, 113, 20);
    QTest::newRow("CVLab(7)") << "CVLab(7)"
                              << "PW1(2)" << QRect(287, 189, 113, 20);
    QTest::newRow("CVLab(8)") << "CVLab(8)"
                              << "PW1(3)" << QRect(273, 32, 103, 13);
    QTest::newRow("CVLab(9)") << "CVLab(9)"
                              << "PW1(3)" << QRect(273, 151, 103, 13);
    QTest::newRow("CVLab(10)") << "CVLab(10)"
                               << "PW1(3)" << QRect(273, 215, 103, 13);
    QTest::newRow("CVLab(11)") << "CVLab(11)"
                               << "PW1(3)" << QRect(273, 275, 103, 13);
    QTest::newRow("CVLab(12)") << "CVLab(12)"
                               << "PW1(3)" << QRect(273, 308, 71, 19);
    QTest::newRow("CVLab(13)") << "CVLab(13)"
                               << "PW1(4)" << QRect(287, 56, 80, 13);
    QTest::newRow("CVLab(14)") << "CVLab(14)"
                               << "PW1(4)" << QRect(287, 153, 63, 19);
    QTest::newRow("CVLab(15)") << "CVLab(15)"
                               << "PW1(4)" << QRect(287, 190, 68, 19);
    QTest::newRow("CVLab(16)") << "CVLab(16)"
                               << "PW1(4)" << QRect(287, 279, 80, 13);
    QTest::newRow("CVLab(17)") << "CVLab(17)"
                               << "PW1(3)" << QRect(274, 341, 75, 19);
    QTest::newRow("CVLab(18)") << "CVLab(18)"
                               << "PW1(3)" << QRect(274, 371, 67, 19);
    QTest::newRow("CVLab(19)") << "CVLab(19)"
                               << "PW1(1)" << QRect(273, 219, 93, 21);
    QTest::newRow("CVLab(20)") << "CVLab(20)"
                               << "PW1(1)" << QRect(273, 248, 93, 21);
    QTest::newRow("CVLab(21)") << "CVLab(21)"
                               << "PW1(4)" << QRect(211, 258, 46, 19);
    QTest::newRow("CVLab(22)") << "CVLab(22)"
                               << "PW1(4)" << QRect(60, 257, 42, 19);
    QTest::newRow("Label1(0)") << "Label1(0)"
                               << "PW1(0)" << QRect(1, 264, 373, 28);
    QTest::newRow("Label1(1)") << "Label1(1)"
                               << "PW1(1)" << QRect(274, 49, 93, 21);
    QTest::newRow("Label1(2)") << "Label1(2)"
                               << "PW1(2)" << QRect(287, 46, 93, 21);
    QTest::newRow("Label1(3)") << "Label1(3)"
                               << "PW1(0)" << QRect(2, 265, 373, 28);
    QTest::newRow("Label1(4)") << "Label1(4)"
                               << "PW1(0)" << QRect(3, 266, 373, 28);
    QTest::newRow("Option1(0)") << "Option1(0)"
                                << "PW1(3)" << QRect(218, 338, 50, 21);
    QTest::newRow("Option1(1)") << "Option1(1)"
                                << "PW1(3)" << QRect(154, 338, 43, 21);
    QTest::newRow("Option1(2)") << "Option1(2)"
                                << "PW1(3)" << QRect(74, 338, 58, 21);
    QTest::newRow("Option1(3)") << "Option1(3)"
                                << "PW1(3)" << QRect(8, 338, 47, 21);
    QTest::newRow("Combo1") << "Combo1"
                            << "PW1(2)" << QRect(20, 84, 267, 21);
    QTest::newRow("Style_Pic(0)") << "Style_Pic(0)"
                                  << "PW1(0)" << QRect(257, 106, 88, 112);
    QTest::newRow("Style_Pic(1)") << "Style_Pic(1)"
                                  << "PW1(0)" << QRect(146, 105, 86, 110);
    QTest::newRow("Style_Pic(2)") << "Style_Pic(2)"
                                  << "PW1(0)" << QRect(28, 105, 86, 110);
    QTest::newRow("Style_Titl(0)") << "Style_Titl(0)"
                                   << "PW1(0)" << QRect(256, 85, 100, 27);
    QTest::newRow("Style_Titl(1)") << "Style_Titl(1)"
                                   << "PW1(0)" << QRect(135, 85, 100, 27);
    QTest::newRow("Style_Titl(2)") << "Style_Titl(2)"
                                   << "PW1(0)" << QRect(18, 85, 100, 27);
    QTest::newRow("BBox") << "BBox"
                          << "PW1(0)" << QRect(261, 110, 86, 110);
}

void TestWindowLook::controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QRect, pixels);
    WindowFixture f;
    QWidget* control = f.find<QWidget>(name);
    QVERIFY(control);
    QVERIFY(control->parentWidget());
    QCOMPARE(control->parentWidget()->objectName(), page);
    QCOMPARE(control->geometry(), pixels);
}

void TestWindowLook::autoSizedCaptionsFitTheirText_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"CVLab(2)", "CVLab(12)", "CVLab(14)", "CVLab(15)", "CVLab(17)",
                             "CVLab(18)", "CVLab(21)", "CVLab(22)"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindowLook::autoSizedCaptionsFitTheirText() {
    QFETCH(QString, name);
    WindowFixture f;
    auto* caption = f.find<QLabel>(name);
    QVERIFY(caption);
    QCOMPARE(caption->size(), caption->sizeHint());
}

void TestWindowLook::shadowIsBlackUnderEveryThumbnail_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("design 1") << 0;
    QTest::newRow("design 2") << 1;
    QTest::newRow("design 3") << 2;
}

void TestWindowLook::shadowIsBlackUnderEveryThumbnail() {
    QFETCH(int, design);
    WindowFixture f;
    f.window->Style_Pic_GotFocus(design);
    QWidget* shadow = f.find<QWidget>(QStringLiteral("BBox"));
    QWidget* thumb = f.find<QWidget>(QStringLiteral("Style_Pic(%1)").arg(design));
    QCOMPARE(shadow->palette().color(QPalette::Window), QColor(0, 0, 0));
    // What shows of it, 4 pixels right of and below the thumbnail, is black.
    const QImage drawn = f.page(0)->grab().toImage();
    QCOMPARE(shadow->pos(), thumb->pos() + QPoint(4, 4));
    for (const QPoint at : {shadow->geometry().bottomRight(),
                            QPoint(shadow->geometry().right(), shadow->geometry().center().y()),
                            QPoint(shadow->geometry().center().x(), shadow->geometry().bottom())}) {
        const QColor seen = drawn.pixelColor(at);
        QVERIFY2(seen == QColor(0, 0, 0), qPrintable(describe(at, seen, QColor(0, 0, 0))));
    }
}

void TestWindowLook::headingCopiesColours() {
    // Under a theme whose highlighted text is not white, the top copy takes
    // the theme's colour; the shadow copies stay blue and black.
    QPalette theme = QApplication::palette();
    theme.setColor(QPalette::HighlightedText, QColor(250, 200, 0));
    PaletteScope scope(theme);
    WindowFixture f;
    const struct {
        const char* name;
        QColor colour;
    } copies[] = {{"Label1(4)", QColor(0, 0, 0)},
                  {"Label1(3)", QColor(0, 0, 255)},
                  {"Label1(0)", QColor(250, 200, 0)}};
    for (const auto& copy : copies) {
        auto* label = f.find<QLabel>(QString::fromLatin1(copy.name));
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), copy.colour);
    }
    // The copy in the theme's colour lies on top of the other two.
    const QObjectList stack = f.page(0)->children();
    QVERIFY(stack.indexOf(f.find<QLabel>(QStringLiteral("Label1(0)"))) >
            stack.indexOf(f.find<QLabel>(QStringLiteral("Label1(3)"))));
    QVERIFY(stack.indexOf(f.find<QLabel>(QStringLiteral("Label1(3)"))) >
            stack.indexOf(f.find<QLabel>(QStringLiteral("Label1(4)"))));
}

void TestWindowLook::frameBottomEdgeReachesItsRightEnd() {
    // The page is 375 x 433 pixels. Along its bottom: the black line from
    // pixel 1 to the last column, 374, and the grey line above it from 2 to
    // 374; along its right side the black line in column 374 and the grey
    // one in 373 down to the grey bottom line.
    WindowFixture f;
    for (int k = 0; k < 5; ++k) {
        auto* page = qobject_cast<PicturePanel*>(f.page(k));
        QVERIFY(page);
        const QColor black(0, 0, 0);
        const QColor grey(128, 128, 128);
        QList<std::pair<QPoint, QColor>> expected;
        for (int x = 1; x <= 374; ++x)
            expected.append({QPoint(x, 432), black});
        for (int x = 2; x <= 374; ++x)
            expected.append({QPoint(x, 431), grey});
        for (int y = 380; y <= 430; ++y) {
            expected.append({QPoint(374, y), black});
            expected.append({QPoint(373, y), grey});
        }
        for (const auto& [at, colour] : expected) {
            const QColor seen = page->drawnPixel(at.x(), at.y());
            QVERIFY2(seen == colour,
                     qPrintable(QStringLiteral("page %1, ").arg(k) + describe(at, seen, colour)));
        }
    }
}

void TestWindowLook::captionsLeaveThePageFrameAsDrawn_data() {
    QTest::addColumn<int>("page");
    for (int k = 1; k < 5; ++k)
        QTest::addRow("page %d", k) << k;
}

void TestWindowLook::captionsLeaveThePageFrameAsDrawn() {
    // Captions reach past the page's right edge; they paint their text only,
    // so the frame shows through them as the page draws it.
    QFETCH(int, page);
    WindowFixture f;
    f.window->PCmd_Click(page);
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    auto* panel = qobject_cast<PicturePanel*>(f.page(page));
    QVERIFY(panel);
    const QImage shown = panel->grab().toImage();
    QList<QPoint> frame;
    for (int y = 2; y <= 432; ++y)
        frame << QPoint(373, y) << QPoint(374, y) << QPoint(1, y) << QPoint(2, y);
    for (int x = 3; x <= 372; ++x)
        frame << QPoint(x, 431) << QPoint(x, 432);
    for (const QPoint at : frame) {
        const QColor drawn = panel->drawnPixel(at.x(), at.y());
        const QColor seen = shown.pixelColor(at);
        QVERIFY2(seen == drawn, qPrintable(describe(at, seen, drawn)));
    }
}

void TestWindowLook::windowColoursFollowTheButtonFace() {
    // A theme whose window and button colours differ: the window, the pages
    // and the tab headers are all in the button face, their text in the
    // button text colour.
    QPalette theme = QApplication::palette();
    const QColor window(40, 60, 90);
    const QColor face(200, 180, 140);
    const QColor text(90, 20, 20);
    theme.setColor(QPalette::Window, window);
    theme.setColor(QPalette::Button, face);
    theme.setColor(QPalette::ButtonText, text);
    PaletteScope scope(theme);
    WindowFixture f;
    QCOMPARE(f.window->palette().color(QPalette::Window), face);
    for (int k = 0; k < 5; ++k) {
        auto* page = qobject_cast<PicturePanel*>(f.page(k));
        QVERIFY(page);
        QCOMPARE(page->backColor(), face);
        QCOMPARE(page->foreColor(), text);
        QWidget* header = f.find<QWidget>(QStringLiteral("PT1(%1)").arg(k));
        QCOMPARE(header->palette().color(QPalette::Window), face);
        QCOMPARE(header->palette().color(QPalette::WindowText), text);
    }
    // Drawn: the strip of the client area left of the pages, and inside a
    // page away from its controls.
    QWidget* client = f.window->centralWidget();
    const QImage shown = client->grab().toImage();
    QCOMPARE(shown.pixelColor(5, 300), face);
    const QImage page = f.page(0)->grab().toImage();
    QCOMPARE(page.pixelColor(100, 60), face);
}

void TestWindowLook::windowIconHasItsPicture() {
    WindowFixture f;
    const QIcon icon = f.window->windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

// Each thumbnail of page 0 draws its design's picture, pixel for pixel; the
// marked one inside a black border of one pixel on all four sides.
void TestWindowLook::thumbnailsDrawTheirPictures_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("design 1, marked") << 0;
    QTest::newRow("design 2") << 1;
    QTest::newRow("design 3") << 2;
}

void TestWindowLook::thumbnailsDrawTheirPictures() {
    QFETCH(int, design);
    WindowFixture f;
    auto* thumb = f.find<PicturePanel>(QStringLiteral("Style_Pic(%1)").arg(design));
    const QImage picture = QImage(QStringLiteral(":/thumbnails/design%1.png").arg(design + 1))
                               .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    const QImage drawn = thumb->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const bool marked = design == 0;
    const int inset = marked ? 1 : 0;
    QCOMPARE(drawn.size(), picture.size() + QSize(2 * inset, 2 * inset));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (drawn.pixel(x + inset, y + inset) != picture.pixel(x, y))
                QFAIL(qPrintable(describe(QPoint(x + inset, y + inset),
                                          drawn.pixelColor(x + inset, y + inset),
                                          picture.pixelColor(x, y))));
    if (!marked)
        return;
    const QColor black(0, 0, 0);
    const int right = drawn.width() - 1, bottom = drawn.height() - 1;
    for (int y = 0; y <= bottom; ++y)
        for (const QPoint at : {QPoint(0, y), QPoint(right, y)})
            QVERIFY2(drawn.pixelColor(at) == black,
                     qPrintable(describe(at, drawn.pixelColor(at), black)));
    for (int x = 0; x <= right; ++x)
        for (const QPoint at : {QPoint(x, 0), QPoint(x, bottom)})
            QVERIFY2(drawn.pixelColor(at) == black,
                     qPrintable(describe(at, drawn.pixelColor(at), black)));
}

// A caption's ink lies where it is aligned: the design titles centred over
// their thumbnails, and a caption lower than its font (drawn by the
// program's own code) at its side or in its middle.
void TestWindowLook::captionInkLiesAsAligned_data() {
    QTest::addColumn<QString>("control"); // of the window; empty: a caption of its own
    QTest::addColumn<int>("alignment");
    // Of a caption of its own: its font's pixel size and its height.
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("height");
    const int centred = Qt::AlignHCenter;
    QTest::newRow("design title 1") << QStringLiteral("Style_Titl(0)") << centred << 0 << 0;
    QTest::newRow("design title 2") << QStringLiteral("Style_Titl(1)") << centred << 0 << 0;
    QTest::newRow("design title 3") << QStringLiteral("Style_Titl(2)") << centred << 0 << 0;
    QTest::newRow("a low caption, centred") << QString() << centred << 16 << 12;
    QTest::newRow("a low caption, right")
        << QString() << int(Qt::AlignRight | Qt::AlignAbsolute) << 16 << 12;
    QTest::newRow("a low caption, left")
        << QString() << int(Qt::AlignLeft | Qt::AlignAbsolute) << 16 << 12;
    // Room above and below the ink, yet lower than a line of the font.
    QTest::newRow("a caption of a large font, just lower than its line")
        << QString() << centred << 40 << 66;
}

void TestWindowLook::captionInkLiesAsAligned() {
    QFETCH(QString, control);
    QFETCH(int, alignment);
    QFETCH(int, pixelSize);
    QFETCH(int, height);
    WindowFixture f;
    std::unique_ptr<CaptionLabel> own;
    QLabel* caption = nullptr;
    if (control.isEmpty()) {
        own = std::make_unique<CaptionLabel>(QStringLiteral("الاسم"));
        QFont font = own->font();
        font.setPixelSize(pixelSize);
        own->setFont(font);
        own->setLayoutDirection(Qt::RightToLeft);
        own->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
        own->resize(120 * pixelSize / 16, height); // lower than the font's line
        QVERIFY(own->height() < QFontMetrics(font).height());
        caption = own.get();
    } else {
        caption = f.find<QLabel>(control);
        QCOMPARE(int(caption->alignment() & Qt::AlignHorizontal_Mask), alignment);
    }
    const QImage grabbed = caption->grab().toImage();
    const auto [first, last] = inkExtent(grabbed, Qt::Horizontal);
    QVERIFY2(first >= 0, qPrintable(control));
    const int before = first, after = caption->width() - 1 - last;
    const QString where =
        QStringLiteral("ink from %1 to %2 of %3").arg(first).arg(last).arg(caption->width());
    if (alignment & Qt::AlignHCenter)
        QVERIFY2(std::abs(before - after) <= 2, qPrintable(where));
    else if (alignment & Qt::AlignRight)
        QVERIFY2(after <= 2 && before > 10, qPrintable(where));
    else
        QVERIFY2(before <= 2 && after > 10, qPrintable(where));
    // A caption lower than its font has its ink in the middle of its height,
    // not where a line of the font would put it.
    if (own) {
        const auto [top, bottom] = inkExtent(grabbed, Qt::Vertical);
        QVERIFY2(std::abs(top - (own->height() - 1 - bottom)) <= 1,
                 qPrintable(QStringLiteral("ink from row %1 to %2 of %3")
                                .arg(top)
                                .arg(bottom)
                                .arg(own->height())));
    }
}

QTEST_MAIN(TestWindowLook)
#include "tst_window_look.moc"
