// The window's controls as designed, and the file menu: the pages, the tab
// headers, the captions and fields of the four field pages, and the frame
// drawn on every page. Start-up (creat_cv.cpp) then gives the pages and tab
// buttons their places.
#include "app/creat_cv.h"

#include "app/creat_cv_p.h"
#include "app/messages.h"
#include "app/window_tables.h"
#include "platform/arabic_ui.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "store/cv_catalogue.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace cv;

void Creat_CV::buildDesignTimeControls() {
    for (int k = 0; k < kPageCount; ++k) {
        auto* header = PT1.add(k, new QWidget(client_));
        auto* caption = PLab1.add(k, new QLabel(tabCaption(k), header));
        caption->setFont(screenFont(tabCaptionPointSize(k)));
        caption->setAlignment(Qt::AlignCenter);
        caption->setLayoutDirection(Qt::RightToLeft);
        setTwipsGeometry(
            header, kFirstHeaderAsDesigned.toRectF().translated(k * kHeaderSpacingAsDesigned, 0));
        setTwipsGeometry(caption, kOnHeader.toRectF());
        header->hide();
    }
    // Start-up gives the personal-data heading the caption of its tab.
    auto* heading = CVLab.add(kPersonalDataHeading, new CaptionLabel(tabCaption(kPersonalDataPage),
                                                                     PT1(kPersonalDataPage)));
    heading->setFont(screenFont(kPersonalDataHeadingPointSize));
    setTwipsGeometry(heading, kOnHeader.toRectF());

    for (int k = 0; k < kPageCount; ++k) {
        auto* page = PW1.add(k, new PicturePanel(client_));
        setTwipsGeometry(page, kPageAsDesigned.toRectF());
    }
    auto* firstTab = PCmd.add(0, new QPushButton(client_));
    // A tab button is pressed from the keyboard with Enter as with Space.
    firstTab->setAutoDefault(true);
    setTwipsGeometry(firstTab, kFirstTabAsDesigned.toRectF());
    connect(firstTab, &QPushButton::clicked, this, [this] { PCmd_Click(0); });

    buildDesignChooser();
    buildFieldPages();
}

// Pages 1 to 4: the fields, the list and the option buttons in keyboard
// order, each after its captions.
void Creat_CV::buildFieldPages() {
    for (const Stop& stop : kFieldPageStops) {
        for (const CaptionPlace& place : kCaptionPlaces) {
            if (place.before == stop)
                addCaption(place);
        }
        switch (stop.kind) {
        case StopKind::Field:
            addField(fieldPlace(stop.index));
            break;
        case StopKind::Combo:
            addMaritalStatusList();
            break;
        case StopKind::Option:
            addEnglishLevelOption(stop.index);
            break;
        }
    }
    Option1(kOptionSetAtStart)->setChecked(true);
}

void Creat_CV::addCaption(const CaptionPlace& place) {
    const bool cvLab = place.array == CaptionArray::CVLab;
    auto* label = new CaptionLabel(cvLab ? cvLabCaption(place.index) : label1Caption(place.index),
                                   PW1(stopPage(place.before)));
    (cvLab ? CVLab : Label1).add(place.index, label);
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(place.alignment);
    label->setAutoFillBackground(false);
    if (place.pointSize > 0)
        label->setFont(screenFont(place.pointSize));
    setTwipsGeometry(label, place.rect.toRectF());
    if (place.autoSize) {
        // Sizes itself to its text; the top-left corner stays.
        const QSize hint = label->sizeHint();
        setTwipsGeometry(label,
                         QRectF(place.rect.left, place.rect.top, hint.width() * kTwipsPerPixel,
                                hint.height() * kTwipsPerPixel));
    }
    // Captions are drawn on the page, beneath its boxes and buttons.
    label->lower();
}

void Creat_CV::addField(const FieldPlace& place) {
    auto* field = Text1.add(place.index, new FieldEdit(PW1(place.page)));
    setTwipsGeometry(field, place.rect.toRectF());
    if (place.leftToRight) {
        field->setLayoutDirection(Qt::LeftToRight);
        field->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    } else {
        field->setLayoutDirection(Qt::RightToLeft);
        field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    field->setKeepSelectionWithoutFocus(place.keepsSelection);
    field->setAccessibleName(spokenCaption(fieldCaption(place.index)));
    field->installEventFilter(this);
}

void Creat_CV::addMaritalStatusList() {
    Combo1 = new QComboBox(PW1(fieldPlace(kComboFollowsField).page));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setLayoutDirection(Qt::RightToLeft);
    Combo1->setAccessibleName(spokenCaption(cvLabCaption(kMaritalStatusCaption)));
    setTwipsGeometry(Combo1, kComboPlace.toRectF());
}

void Creat_CV::addEnglishLevelOption(int i) {
    auto* option = Option1.add(i, new QRadioButton(optionCaption(i), PW1(kOptionsPage)));
    // Reads right to left, its circle on the right of its caption.
    option->setLayoutDirection(Qt::RightToLeft);
    option->setAccessibleName(optionCaption(i));
    option->setAccessibleDescription(spokenCaption(cvLabCaption(kEnglishLevelCaption)));
    setTwipsGeometry(option, kOptionPlaces[i].toRectF());
    // The group is entered at the option that is set (see eventFilter).
    option->installEventFilter(this);
}

QWidget* Creat_CV::stopControl(const Stop& stop) const {
    switch (stop.kind) {
    case StopKind::Field:
        return Text1(stop.index);
    case StopKind::Combo:
        return Combo1;
    case StopKind::Option:
        return Option1(stop.index);
    }
    return nullptr;
}

void Creat_CV::buildMenu() {
    // A menu and its item in the menu bar or in its parent menu share one
    // name; its separators all stay, even at its ends and side by side.
    auto addMenu = [](auto* parent, const QString& name, QStringView caption) {
        QMenu* menu = parent->addMenu(caption.toString());
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        menu->setSeparatorsCollapsible(false);
        makeMenuRightToLeft(menu);
        return menu;
    };
    auto addItem = [this](QMenu* menu, const QString& name, QStringView caption,
                          const QKeySequence& shortcut, auto handler) {
        QAction* action = menu->addAction(caption.toString());
        action->setObjectName(name);
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto addSeparator = [](QMenu* menu, const QString& name) {
        QAction* line = menu->addSeparator();
        line->setObjectName(name);
        return line;
    };

    Fil1 = addMenu(menuBar(), QStringLiteral("Fil1"), msg::kFileMenu);
    CVNew = addItem(Fil1, QStringLiteral("CVNew"), msg::kNewCv, QKeySequence(Qt::CTRL | Qt::Key_N),
                    [this] { CVNew_Click(); });
    addSeparator(Fil1, QStringLiteral("lin2"));
    // The stored CVs, an item each; the first item is there from the start.
    CVOpen = addMenu(Fil1, QStringLiteral("CVOpen"), msg::kOpenCvMenu);
    QAction* first = CVOpens.add(0, CVOpen->addAction(msg::kNoCvStored.toString()));
    connect(first, &QAction::triggered, this, [this] { CVOpens_Click(0); });
    SaveCV = addItem(Fil1, QStringLiteral("SaveCV"), msg::kSaveCv,
                     QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveCV_Click(); });
    CVSaveAs = addItem(Fil1, QStringLiteral("CVSaveAs"), msg::kSaveCvAs,
                       QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { CVSaveAs_Click(); });
    addSeparator(Fil1, QStringLiteral("LLin1"));
    // The export: members 0 and 2 to 7 of one menu-item array, the designs
    // between separators; the handler takes the member's index.
    CVExport2html = addMenu(Fil1, QStringLiteral("CVExport2html"), msg::kExportMenu);
    const struct {
        int member;
        QStringView caption; // none: a separator
    } designs[] = {{0, {}}, {2, msg::kExportDesign1}, {3, {}}, {4, msg::kExportDesign2},
                   {5, {}}, {6, msg::kExportDesign3}, {7, {}}};
    for (const auto& d : designs) {
        QAction* item = d.caption.isNull() ? CVExport2html->addSeparator()
                                           : CVExport2html->addAction(d.caption.toString());
        CV_SaveAs_HTML_Tasmim.add(d.member, item);
        const int member = d.member;
        connect(item, &QAction::triggered, this,
                [this, member] { CV_SaveAs_HTML_Tasmim_Click(member); });
    }
    addSeparator(Fil1, QStringLiteral("Lin3"));
    CVDelete = addItem(Fil1, QStringLiteral("CVDelete"), msg::kDeleteCv, QKeySequence(), [] {});
    CVDelete->setVisible(false);
    addSeparator(Fil1, QStringLiteral("Lin1"))->setVisible(false);
    CVExet = addItem(Fil1, QStringLiteral("CVExet"), msg::kExit, QKeySequence(Qt::CTRL | Qt::Key_W),
                     [this] { CVExet_Click(); });
}

// ---------------------------------------------------------------------------
// Start-up: the places of the pages, the tab headers and the tab buttons, all
// worked out from the size of page 0 (W x H below).

namespace {

constexpr double kPageLeft = 200;
constexpr double kPageWidth = 5630;
constexpr double kPageHeight = 6500;
// The tab headers: the two-tab row at the top, the three-tab row under it.
constexpr double kHeaderHeight = 400;
constexpr double kTwoTabRowTop = 0;
constexpr double kThreeTabRowTop = 400;
// A page begins 40 above the bottom of the three-tab row.
constexpr double kPageOverlap = 40;
// The window's outer size: 400 wider than the page, and higher than it by
// both tab rows and 900 more (caption bar, menu bar, border and margins).
constexpr double kWindowExtraWidth = 400;
constexpr double kWindowExtraHeight = 900;
// A tab button is 100 higher than its header, in a 14-point font.
constexpr double kTabExtraHeight = 100;
constexpr double kTabPointSize = 14;

} // namespace

void Creat_CV::fillMaritalStatusList() {
    for (int i = 0; i < kComboItemCount; ++i)
        Combo1->addItem(comboItemText(i));
    Combo1->setCurrentIndex(0);
}

void Creat_CV::layOutPagesAndHeaders() {
    setTwipsWidth(PW1(0), kPageWidth);
    setTwipsHeight(PW1(0), kPageHeight);
    const double W = twipsWidth(PW1(0));
    const double H = twipsHeight(PW1(0));
    // Every header a third of the page wide in the three-tab row (headers 0
    // and 1 start there too), and every page right under that row, in the
    // button colours, enabled and visible.
    for (int k = 0; k < kPageCount; ++k) {
        QWidget* header = PT1(k);
        const double width = W / 3;
        setTwipsGeometry(
            header, QRectF(width * (k - 2) + kPageLeft, kThreeTabRowTop, width, kHeaderHeight));
        QPalette colours = header->palette();
        colours.setColor(QPalette::Window, buttonFace());
        colours.setColor(QPalette::WindowText, buttonText());
        header->setPalette(colours);
        header->hide();
        PicturePanel* page = PW1(k);
        setTwipsGeometry(
            page, QRectF(kPageLeft, twipsTop(header) + twipsHeight(header) - kPageOverlap, W, H));
        page->setBackColor(buttonFace());
        page->setForeColor(buttonText());
        page->setEnabled(true);
        page->setVisible(true);
    }
    // Headers 0 and 1 make the two-tab row, half the page wide each.
    for (int k = 0; k <= 1; ++k) {
        QWidget* header = PT1(k);
        const double width = W / 2;
        setTwipsGeometry(
            header, QRectF(width * k + twipsLeft(PW1(0)), kTwoTabRowTop, width, kHeaderHeight));
        header->hide();
    }
}

void Creat_CV::sizeWindowToPages() {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, PW1(0)->backColor());
    setPalette(colours);
    // The stated size is the outer one, frame included.
    const double outerWidth = twipsWidth(PW1(0)) + kWindowExtraWidth;
    const double outerHeight =
        twipsHeight(PW1(0)) + 2 * twipsHeight(PT1(kPersonalDataPage)) + kWindowExtraHeight;
    const QSize client = clientPixelsForOuterTwips(outerWidth, outerHeight);
    client_->setFixedSize(client);
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void Creat_CV::drawPageFrames() {
    // Each page is brought to the front in turn, so page 4 ends on top.
    for (int k = 0; k < kPageCount; ++k) {
        PW1(k)->raise();
        PW1(k)->clearDrawing();
        drawPageFrame(k);
    }
}

void Creat_CV::drawPageFrame(int k) {
    PicturePanel* page = PW1(k);
    const double W = twipsWidth(page);
    const double H = twipsHeight(page);
    page->setDrawWidth(1);
    page->drawBox(10, 0, W, H + 20, kLightGrey);
    page->drawBox(30, 10, W, H + 20, kWhite);
    page->fillBox(W - 20, 0, W + 20, H + 20, page->backColor());
    page->drawLine(W - 20, 0, W - 20, H, kBlack);
    page->drawLine(W - 40, 10, W - 40, H, kGrey);
    page->drawLine(10, H - 20, W, H - 20, kBlack);
    page->drawLine(30, H - 30, W - 20, H - 30, kGrey);
}

void Creat_CV::createTabButtons() {
    // PCmd(1) to PCmd(4) join the array of the designed PCmd(0), like it.
    for (int k = 1; k < kPageCount; ++k) {
        auto* tab = PCmd.add(k, new QPushButton(client_));
        tab->setFont(PCmd(0)->font());
        tab->setAutoDefault(PCmd(0)->autoDefault());
        tab->hide();
        connect(tab, &QPushButton::clicked, this, [this, k] { PCmd_Click(k); });
    }
}

void Creat_CV::placeTabButtons() {
    // Each tab button takes its header's place, a little higher, its colour,
    // and its caption's text and font family.
    for (int k = 0; k < kPageCount; ++k) {
        QPushButton* tab = PCmd(k);
        QWidget* header = PT1(k);
        setTwipsGeometry(tab, QRectF(twipsLeft(header), twipsTop(header), twipsWidth(header),
                                     twipsHeight(header) + kTabExtraHeight));
        tab->setEnabled(true);
        tab->setVisible(true);
        QPalette colours = tab->palette();
        colours.setColor(QPalette::Button, header->palette().color(QPalette::Window));
        tab->setPalette(colours);
        QFont font = tab->font();
        font.setPointSizeF(kTabPointSize);
        font.setFamily(PLab1(k)->font().family());
        tab->setFont(font);
        tab->setText(PLab1(k)->text());
        tab->raise();
    }
    // Then the first tab of each row moves 15 to the right, the middle tab of
    // the three-tab row 10, and the last tab of each row loses 15 of its
    // width.
    setTwipsLeft(PCmd(0), twipsLeft(PCmd(0)) + 15);
    setTwipsLeft(PCmd(2), twipsLeft(PCmd(0)));
    setTwipsLeft(PCmd(3), twipsLeft(PCmd(3)) + 10);
    setTwipsWidth(PCmd(1), twipsWidth(PCmd(1)) - 15);
    setTwipsWidth(PCmd(4), twipsWidth(PCmd(4)) - 15);
}
