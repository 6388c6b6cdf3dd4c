// The window's controls as designed, and the file menu: the pages, the tab
// headers, the captions and fields of the four field pages, and the frame
// drawn on every page. Start-up (creat_cv.cpp) then gives the pages and tab
// buttons their places.
#include "app/creat_cv.h"

#include "app/creat_cv_p.h"
#include "app/messages.h"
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

QLabel* Creat_CV::addCaption(QLabel* label, double left, double top, double width, double height,
                             double pointSize, bool autoSize) {
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    label->setAutoFillBackground(false);
    if (pointSize > 0)
        label->setFont(screenFont(pointSize));
    setTwipsGeometry(label, QRectF(left, top, width, height));
    if (autoSize) {
        // Sizes itself to its text; the top-left corner stays.
        const QSize hint = label->sizeHint();
        setTwipsGeometry(label, QRectF(left, top, hint.width() * kTwipsPerPixel,
                                       hint.height() * kTwipsPerPixel));
    }
    // Captions are drawn on the page, beneath its boxes and buttons.
    label->lower();
    return label;
}

FieldEdit* Creat_CV::addField(int k, int page, double left, double top, double width,
                              double height) {
    auto* field = Text1.add(k, new FieldEdit(PW1(page)));
    setTwipsGeometry(field, QRectF(left, top, width, height));
    if (k == 5) {
        field->setLayoutDirection(Qt::LeftToRight);
        field->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    } else {
        field->setLayoutDirection(Qt::RightToLeft);
        field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    field->setAccessibleName(spokenCaption(fieldCaption(k)));
    field->installEventFilter(this);
    return field;
}

void Creat_CV::buildDesignTimeControls() {
    for (int k = 0; k < kPageCount; ++k) {
        auto* header = PT1.add(k, new QWidget(client_));
        auto* caption = PLab1.add(k, new QLabel(tabCaption(k), header));
        caption->setFont(screenFont(tabCaptionPointSize(k)));
        caption->setAlignment(Qt::AlignCenter);
        caption->setLayoutDirection(Qt::RightToLeft);
        setTwipsGeometry(header, QRectF(200 + k * 1000, 0, 1000, 400));
        setTwipsGeometry(caption, QRectF(0, 0, 1000, 400));
        header->hide();
    }
    // The personal-data heading of the exported pages sits on the hidden
    // header of page 2; start-up gives it the tab's caption.
    auto* heading = CVLab.add(3, new CaptionLabel(tabCaption(2), PT1(2)));
    heading->setFont(screenFont(12));
    setTwipsGeometry(heading, QRectF(0, 0, 1000, 400));

    for (int k = 0; k < kPageCount; ++k) {
        auto* page = PW1.add(k, new PicturePanel(client_));
        setTwipsGeometry(page, QRectF(200, 760, 5000, 6000));
    }
    auto* firstTab = PCmd.add(0, new QPushButton(client_));
    // A tab button is pressed from the keyboard with Enter as with Space.
    firstTab->setAutoDefault(true);
    setTwipsGeometry(firstTab, QRectF(200, 0, 1800, 500));
    connect(firstTab, &QPushButton::clicked, this, [this] { PCmd_Click(0); });

    buildPage0();
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage4();
}

void Creat_CV::buildPage1() {
    PicturePanel* page = PW1(1);
    addCaption(Label1.add(1, new CaptionLabel(label1Caption(1), page)), 4110, 735, 1395, 315, 12,
               false);
    addField(0, 1, 100, 735, 3990, 300);
    addField(1, 1, 100, 1185, 3990, 300);
    addField(2, 1, 100, 1680, 3990, 300);
    addCaption(CVLab.add(0, new CaptionLabel(cvLabCaption(0), page)), 4110, 2280, 1395, 315, 12,
               false);
    addField(3, 1, 100, 2280, 3990, 300);
    addCaption(CVLab.add(1, new CaptionLabel(cvLabCaption(1), page)), 4095, 2805, 1395, 315, 12,
               false);
    addField(4, 1, 100, 2805, 3990, 300);
    addCaption(CVLab.add(19, new CaptionLabel(cvLabCaption(19), page)), 4095, 3285, 1395, 315, 12,
               false);
    addField(32, 1, 105, 3270, 3990, 300);
    addCaption(CVLab.add(20, new CaptionLabel(cvLabCaption(20), page)), 4095, 3720, 1395, 315, 12,
               false);
    addField(7, 1, 105, 3720, 3990, 300);
    addCaption(CVLab.add(2, new CaptionLabel(cvLabCaption(2), page)), 4095, 4140, 1350, 315, 12,
               true);
    addField(5, 1, 100, 4140, 3990, 300);
}

void Creat_CV::buildPage2() {
    PicturePanel* page = PW1(2);
    addCaption(Label1.add(2, new CaptionLabel(label1Caption(2), page)), 4305, 690, 1395, 315, 12,
               false);
    addField(6, 2, 300, 705, 4000, 285);
    addCaption(CVLab.add(4, new CaptionLabel(cvLabCaption(4), page)), 4305, 1290, 1695, 300, 0,
               false);
    Combo1 = new QComboBox(page);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setLayoutDirection(Qt::RightToLeft);
    Combo1->setAccessibleName(spokenCaption(cvLabCaption(4)));
    setTwipsGeometry(Combo1, QRectF(300, 1260, 4005, 315));
    addCaption(CVLab.add(5, new CaptionLabel(cvLabCaption(5), page)), 4305, 1830, 1695, 300, 0,
               false);
    addField(8, 2, 300, 1800, 4000, 285);
    addCaption(CVLab.add(6, new CaptionLabel(cvLabCaption(6), page)), 4305, 2340, 1695, 300, 0,
               false);
    addField(9, 2, 300, 2310, 4000, 285);
    addCaption(CVLab.add(7, new CaptionLabel(cvLabCaption(7), page)), 4305, 2835, 1695, 300, 0,
               false);
    addField(10, 2, 300, 2820, 4000, 285);
}

void Creat_CV::buildPage3() {
    PicturePanel* page = PW1(3);
    const double w = 3990;
    const double h = 300;
    addCaption(CVLab.add(8, new CaptionLabel(cvLabCaption(8), page)), 4095, 480, 1545, 195, 0,
               false);
    addField(11, 3, 100, 450, w, h);
    addField(12, 3, 120, 885, w, h);
    addField(13, 3, 100, 1275, w, h);
    addField(14, 3, 100, 1680, w, h);
    addCaption(CVLab.add(9, new CaptionLabel(cvLabCaption(9), page)), 4095, 2265, 1545, 195, 0,
               false);
    addField(15, 3, 100, 2205, w, h);
    addField(16, 3, 120, 2670, w, h);
    addCaption(CVLab.add(10, new CaptionLabel(cvLabCaption(10), page)), 4095, 3225, 1545, 195, 0,
               false);
    addField(17, 3, 120, 3180, w, h);
    addField(18, 3, 100, 3585, w, h);
    addCaption(CVLab.add(11, new CaptionLabel(cvLabCaption(11), page)), 4095, 4125, 1545, 195, 0,
               false);
    addField(19, 3, 100, 4095, w, h);
    addCaption(CVLab.add(12, new CaptionLabel(cvLabCaption(12), page)), 4095, 4620, 1275, 195, 0,
               true);
    addField(20, 3, 100, 4575, w, h);
    addCaption(CVLab.add(17, new CaptionLabel(cvLabCaption(17), page)), 4110, 5115, 1275, 195, 0,
               true);
    const struct {
        double left, width;
    } options[kOptionCount] = {{3270, 750}, {2310, 645}, {1110, 870}, {120, 705}};
    for (int i = 0; i < kOptionCount; ++i) {
        auto* option = Option1.add(i, new QRadioButton(optionCaption(i), page));
        // Reads right to left, its circle on the right of its caption.
        option->setLayoutDirection(Qt::RightToLeft);
        option->setAccessibleName(optionCaption(i));
        option->setAccessibleDescription(spokenCaption(cvLabCaption(17)));
        setTwipsGeometry(option, QRectF(options[i].left, 5070, options[i].width, 315));
        option->installEventFilter(this);
    }
    Option1(3)->setChecked(true);
    addCaption(CVLab.add(18, new CaptionLabel(cvLabCaption(18), page)), 4110, 5565, 1260, 195, 0,
               true);
    addField(31, 3, 135, 5535, w, h)->setKeepSelectionWithoutFocus(true);
}

void Creat_CV::buildPage4() {
    PicturePanel* page = PW1(4);
    addCaption(CVLab.add(13, new CaptionLabel(cvLabCaption(13), page)), 4305, 840, 1200, 195, 0,
               false);
    addField(21, 4, 100, 780, 4200, 300);
    addField(22, 4, 100, 1230, 4200, 300);
    addField(23, 4, 100, 1695, 4200, 300);
    addCaption(CVLab.add(14, new CaptionLabel(cvLabCaption(14), page)), 4305, 2295, 1200, 195, 0,
               true);
    addField(24, 4, 100, 2235, 4200, 300);
    QLabel* awards = addCaption(CVLab.add(15, new CaptionLabel(cvLabCaption(15), page)), 4305, 2850,
                                1200, 195, 0, true);
    awards->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addField(25, 4, 100, 2790, 4200, 300);
    addField(26, 4, 100, 3240, 4200, 300);
    QLabel* nameHeading = addCaption(CVLab.add(21, new CaptionLabel(cvLabCaption(21), page)), 3165,
                                     3870, 765, 195, 0, true);
    nameHeading->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    QLabel* phoneHeading = addCaption(CVLab.add(22, new CaptionLabel(cvLabCaption(22), page)), 900,
                                      3855, 720, 195, 0, true);
    phoneHeading->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    addCaption(CVLab.add(16, new CaptionLabel(cvLabCaption(16), page)), 4305, 4185, 1200, 195, 0,
               false);
    addField(27, 4, 2325, 4185, 2000, 300);
    addField(28, 4, 240, 4185, 2000, 300);
    addField(29, 4, 2325, 4635, 2000, 300);
    addField(30, 4, 240, 4605, 2000, 300);
}

void Creat_CV::buildMenu() {
    // A menu and its item in the menu bar or in its parent menu share one
    // name; its separators all stay, even at its ends and side by side.
    auto addMenu = [](auto* parent, const QString& name, QStringView caption) {
        QMenu* menu = parent->addMenu(caption.toString());
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        menu->setSeparatorsCollapsible(false);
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
