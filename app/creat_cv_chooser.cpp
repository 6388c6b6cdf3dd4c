// The design chooser on page 0: three thumbnails of the page designs with
// their titles, the shadow under the selected one, and the heading. Clicking
// a thumbnail or its title exports the CV on screen in that design.
#include "app/creat_cv.h"

#include "app/creat_cv_p.h"
#include "app/messages.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/twips.h"
#include "store/cv_catalogue.h"

#include <QPixmap>

using namespace cv;

void Creat_CV::buildPage0() {
    PicturePanel* page = PW1(0);
    // The shadow is a drawn shape: it lies beneath the thumbnails.
    BBox = new QWidget(page);
    BBox->setObjectName(QStringLiteral("BBox"));
    BBox->setAutoFillBackground(true);
    QPalette shadow = BBox->palette();
    shadow.setColor(QPalette::Window, kBlack);
    BBox->setPalette(shadow);
    setTwipsGeometry(BBox, QRectF(3915, 1650, 1290, 1650));

    const struct {
        double left, top, width, height;
    } thumbs[kThumbnailCount] = {
        {3855, 1590, 1320, 1680}, {2190, 1575, 1290, 1650}, {420, 1575, 1290, 1650}};
    const double titleLeft[kThumbnailCount] = {3840, 2025, 270};
    for (int k = 0; k < kThumbnailCount; ++k) {
        auto* title = Style_Titl.add(k, new ClickLabel(page));
        title->setText(msg::kDesignTitles[k].toString());
        title->setFont(screenFont(12));
        title->setAlignment(Qt::AlignCenter);
        title->setLayoutDirection(Qt::RightToLeft);
        title->setFocusPolicy(Qt::NoFocus);
        setTwipsGeometry(title, QRectF(titleLeft[k], 1275, 1500, 405));
        connect(title, &ClickLabel::clicked, this, [this, k] { Style_Titl_Click(k); });
    }
    for (int k = 0; k < kThumbnailCount; ++k) {
        auto* thumb = Style_Pic.add(k, new PicturePanel(page));
        setTwipsGeometry(thumb,
                         QRectF(thumbs[k].left, thumbs[k].top, thumbs[k].width, thumbs[k].height));
        thumb->setBorderSingle(k == 0);
        thumb->setPicture(QPixmap(QStringLiteral(":/thumbnails/design%1.png").arg(k + 1)));
        thumb->setFocusPolicy(Qt::StrongFocus);
        thumb->setAccessibleName(msg::kDesignTitles[k].toString());
        connect(thumb, &PicturePanel::gotFocus, this, [this, k] { Style_Pic_GotFocus(k); });
        connect(thumb, &PicturePanel::clicked, this, [this, k] { Style_Pic_Click(k); });
    }

    // The heading: three copies 15 twips apart make one heading with a shadow;
    // the highlighted-text copy lies on top.
    const struct {
        int index;
        double left, top;
        QColor color;
    } headings[] = {{4, 45, 3990, kBlack},
                    {3, 30, 3975, kBlue},
                    {0, 15, 3960, QApplication::palette().color(QPalette::HighlightedText)}};
    for (const auto& h : headings) {
        auto* label = Label1.add(h.index, new CaptionLabel(label1Caption(h.index), page));
        label->setFont(screenFont(18));
        label->setAlignment(Qt::AlignCenter);
        label->setLayoutDirection(Qt::RightToLeft);
        setTextColor(label, h.color);
        setTwipsGeometry(label, QRectF(h.left, h.top, 5595, 420));
    }
    BBox->lower();
}

void Creat_CV::Style_Pic_GotFocus(int Index) {
    if (Index < 0 || Index >= kThumbnailCount)
        return;
    for (Loop_Idx = 0; Loop_Idx <= 2; ++Loop_Idx) {
        Style_Pic(Loop_Idx)->setBorderSingle(false);
        setTextColor(Style_Titl(Loop_Idx), kGrey);
    }
    BBox->hide();
    setTwipsGeometry(BBox, QRectF(twipsLeft(Style_Pic(Index)) + 60, twipsTop(Style_Pic(Index)) + 60,
                                  twipsWidth(BBox), twipsHeight(BBox)));
    letPendingEventsRun();
    BBox->show();
    BBox->lower();
    Style_Pic(Index)->raise();
    Style_Pic(Index)->setBorderSingle(true);
    setTextColor(Style_Titl(Index), kBlue);
}

void Creat_CV::Style_Pic_Click(int Index) {
    Style_Pic_GotFocus(Index);
    Write_Data_2HTML_Files(Index);
}

void Creat_CV::Style_Titl_Click(int Index) {
    Style_Pic_Click(Index);
}
