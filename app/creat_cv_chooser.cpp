// The design chooser on page 0: three thumbnails of the page designs with
// their titles, the shadow under the selected one, and the heading. Clicking
// a thumbnail or its title exports the CV on screen in that design.
#include "app/creat_cv.h"

#include "app/creat_cv_p.h"
#include "app/messages.h"
#include "app/window_tables.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/twips.h"
#include "store/cv_catalogue.h"

#include <QPixmap>

using namespace cv;

void Creat_CV::buildDesignChooser() {
    PicturePanel* page = PW1(0);
    // The shadow is a drawn shape: it lies beneath the thumbnails.
    BBox = new QWidget(page);
    BBox->setObjectName(QStringLiteral("BBox"));
    BBox->setAutoFillBackground(true);
    QPalette shadow = BBox->palette();
    shadow.setColor(QPalette::Window, kBlack);
    BBox->setPalette(shadow);
    setTwipsGeometry(BBox, kShadowPlace.toRectF());

    for (int k = 0; k < kThumbnailCount; ++k) {
        auto* title = Style_Titl.add(k, new ClickLabel(page));
        title->setText(msg::kDesignTitles[k].toString());
        title->setFont(screenFont(kTitlePointSize));
        title->setAlignment(Qt::AlignCenter);
        title->setLayoutDirection(Qt::RightToLeft);
        title->setFocusPolicy(Qt::NoFocus);
        setTwipsGeometry(
            title, QRectF(kThumbnailPlaces[k].titleLeft, kTitleTop, kTitleWidth, kTitleHeight));
        connect(title, &ClickLabel::clicked, this, [this, k] { Style_Titl_Click(k); });
    }
    for (int k = 0; k < kThumbnailCount; ++k) {
        auto* thumb = Style_Pic.add(k, new PicturePanel(page));
        setTwipsGeometry(thumb, kThumbnailPlaces[k].picture.toRectF());
        thumb->setBorderSingle(k == 0);
        thumb->setPicture(QPixmap(QStringLiteral(":/thumbnails/design%1.png").arg(k + 1)));
        thumb->setFocusPolicy(Qt::StrongFocus);
        thumb->setAccessibleName(msg::kDesignTitles[k].toString());
        connect(thumb, &PicturePanel::gotFocus, this, [this, k] { Style_Pic_GotFocus(k); });
        connect(thumb, &PicturePanel::clicked, this, [this, k] { Style_Pic_Click(k); });
    }

    for (const HeadingPlace& place : kHeadingPlaces) {
        auto* label = Label1.add(place.index, new CaptionLabel(label1Caption(place.index), page));
        label->setFont(screenFont(kHeadingPointSize));
        label->setAlignment(Qt::AlignCenter);
        label->setLayoutDirection(Qt::RightToLeft);
        switch (place.colour) {
        case HeadingColour::Black:
            setTextColor(label, kBlack);
            break;
        case HeadingColour::Blue:
            setTextColor(label, kBlue);
            break;
        case HeadingColour::HighlightedText:
            setTextColor(label, highlightedText());
            break;
        }
        setTwipsGeometry(label, QRectF(place.left, place.top, kHeadingWidth, kHeadingHeight));
    }
    BBox->lower();
}

void Creat_CV::Style_Pic_GotFocus(int Index) {
    if (Index < 0 || Index >= kThumbnailCount)
        return;
    // No thumbnail marked, every title grey.
    for (int k = 0; k < kThumbnailCount; ++k) {
        Style_Pic(k)->setBorderSingle(false);
        setTextColor(Style_Titl(k), kGrey);
    }
    // The shadow moves under the chosen thumbnail, which is marked with a
    // border, on top, and its title blue.
    BBox->hide();
    setTwipsGeometry(BBox, QRectF(twipsLeft(Style_Pic(Index)) + kShadowOffset,
                                  twipsTop(Style_Pic(Index)) + kShadowOffset, twipsWidth(BBox),
                                  twipsHeight(BBox)));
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
