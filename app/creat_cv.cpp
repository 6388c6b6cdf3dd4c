#include "app/creat_cv.h"

#include "app/data_file_messages.h"
#include "export/html_export.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace cv;

namespace {

const QString kScreenFont = QStringLiteral("Arabic Transparent");
// The window's own font: text boxes, the list, the option buttons and the
// captions that name no font of their own.
constexpr double kDefaultPointSize = 8;

const QColor kLightGrey(224, 224, 224);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

constexpr int kPageCount = 5;
constexpr int kThumbnailCount = 3;

QFont screenFont(double pointSize) {
    QFont font(kScreenFont);
    font.setPointSizeF(pointSize);
    return font;
}

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

QColor buttonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    widget->setPalette(p);
}

// The character code a key press types, as a per-character key event sees
// it: control combinations give their control code (Ctrl+V is 22), keys
// that type no character give -1.
int typedCharacterCode(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() < 0x20)
        return text.at(0).unicode();
    if (event->modifiers() & Qt::ControlModifier) {
        const int key = event->key();
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        if (key >= Qt::Key_BracketLeft && key <= Qt::Key_Underscore)
            return key - Qt::Key_BracketLeft + 27;
        return -1;
    }
    if (text.isEmpty() || text.at(0).unicode() == 0x7f)
        return -1;
    return text.at(0).unicode();
}

bool isMenuShortcut(const QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_N:
    case Qt::Key_S:
    case Qt::Key_W:
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

} // namespace

Creat_CV::Creat_CV(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), programFolder_(programFolder) {
    prepareApplicationLook();
    setObjectName(QStringLiteral("Creat_CV"));
    setWindowTitle(applicationTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/cv-designer.png")));
    // Fixed single border: minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setLayoutDirection(Qt::RightToLeft);
    setFont(screenFont(kDefaultPointSize));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);

    dataFile_ = std::make_unique<CvDataFile>(CvDataFile::pathInFolder(programFolder_));

    buildMenu();
    buildDesignTimeControls();
    move(px(2835), px(1260));
    Form_Load();
}

Creat_CV::~Creat_CV() = default;

QString Creat_CV::applicationTitle() {
    return QStringLiteral("تصميم السيرة الذاتية");
}

// ---------------------------------------------------------------------------
// Controls as designed (pages and tab buttons get their places at start-up).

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
    const char16_t* titles[kThumbnailCount] = {u"متقدم", u"معاصر", u"مميز"};
    for (int k = 0; k < kThumbnailCount; ++k) {
        auto* title = Style_Titl.add(k, new ClickLabel(page));
        title->setText(QString::fromUtf16(titles[k]));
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
        thumb->setAccessibleName(QString::fromUtf16(titles[k]));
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
    Fil1 = menuBar()->addMenu(QStringLiteral("&مـــلـــــــــــف"));
    Fil1->setObjectName(QStringLiteral("Fil1"));
    Fil1->menuAction()->setObjectName(QStringLiteral("Fil1"));
    Fil1->setSeparatorsCollapsible(false);

    auto addItem = [this](QMenu* menu, const QString& name, const QString& caption,
                          const QKeySequence& shortcut, auto handler) {
        QAction* action = menu->addAction(caption);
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

    CVNew = addItem(Fil1, QStringLiteral("CVNew"), QStringLiteral("سيرة ذاتية جديدة"),
                    QKeySequence(Qt::CTRL | Qt::Key_N), [this] { CVNew_Click(); });
    addSeparator(Fil1, QStringLiteral("lin2"));
    CVOpen = Fil1->addMenu(QStringLiteral("&فتح سيرة ذاتية "));
    CVOpen->setObjectName(QStringLiteral("CVOpen"));
    CVOpen->menuAction()->setObjectName(QStringLiteral("CVOpen"));
    CVOpen->setSeparatorsCollapsible(false);
    QAction* first = CVOpens.add(0, CVOpen->addAction(QStringLiteral("~")));
    connect(first, &QAction::triggered, this, [this] { CVOpens_Click(0); });
    SaveCV = addItem(Fil1, QStringLiteral("SaveCV"), QStringLiteral("&حفظ السيرة الحالية"),
                     QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveCV_Click(); });
    CVSaveAs = addItem(Fil1, QStringLiteral("CVSaveAs"), QStringLiteral("&حفظ باسم السيرة الحالية"),
                       QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { CVSaveAs_Click(); });
    addSeparator(Fil1, QStringLiteral("LLin1"));
    CVExport2html = Fil1->addMenu(QStringLiteral("حفظ بصيغة  HTML"));
    CVExport2html->setObjectName(QStringLiteral("CVExport2html"));
    CVExport2html->menuAction()->setObjectName(QStringLiteral("CVExport2html"));
    CVExport2html->setSeparatorsCollapsible(false);
    const struct {
        int member;
        const char16_t* caption;
    } designs[] = {{0, nullptr}, {2, u"تصميم متقدم"},  {3, nullptr}, {4, u"تصميم  معاصر"},
                   {5, nullptr}, {6, u"تصميم  متميز"}, {7, nullptr}};
    for (const auto& d : designs) {
        QAction* item = d.caption ? CVExport2html->addAction(QString::fromUtf16(d.caption))
                                  : CVExport2html->addSeparator();
        CV_SaveAs_HTML_Tasmim.add(d.member, item);
        const int member = d.member;
        connect(item, &QAction::triggered, this,
                [this, member] { CV_SaveAs_HTML_Tasmim_Click(member); });
    }
    addSeparator(Fil1, QStringLiteral("Lin3"));
    CVDelete = addItem(Fil1, QStringLiteral("CVDelete"), QStringLiteral("حذف السيرة الذاتية"),
                       QKeySequence(), [] {});
    CVDelete->setVisible(false);
    addSeparator(Fil1, QStringLiteral("Lin1"))->setVisible(false);
    CVExet = addItem(Fil1, QStringLiteral("CVExet"), QStringLiteral("إنهاء البرنامج"),
                     QKeySequence(Qt::CTRL | Qt::Key_W), [this] { CVExet_Click(); });
}

// ---------------------------------------------------------------------------
// Start-up and end.

void Creat_CV::Form_Load() {
    // 1. Hidden and disabled while it is laid out.
    setEnabled(false);
    hide();
    // 2.
    CVLab(3)->setText(PLab1(2)->text());
    // 3.
    Combo1->addItem(comboItemText(0));
    Combo1->addItem(comboItemText(1));
    Combo1->addItem(comboItemText(2));
    Combo1->setCurrentIndex(0);
    // 4.
    setTwipsWidth(PW1(0), 5630);
    setTwipsHeight(PW1(0), 6500);
    const double W = twipsWidth(PW1(0));
    const double H = twipsHeight(PW1(0));
    // 5.
    for (Loop_Idx = 0; Loop_Idx <= 4; ++Loop_Idx) {
        QWidget* header = PT1(Loop_Idx);
        const double width = W / 3;
        setTwipsGeometry(header, QRectF(width * (Loop_Idx - 2) + 200, 400, width, 400));
        QPalette colours = header->palette();
        colours.setColor(QPalette::Window, buttonFace());
        colours.setColor(QPalette::WindowText, buttonText());
        header->setPalette(colours);
        header->hide();
        PicturePanel* page = PW1(Loop_Idx);
        setTwipsGeometry(page, QRectF(200, twipsTop(header) + twipsHeight(header) - 40, W, H));
        page->setBackColor(buttonFace());
        page->setForeColor(buttonText());
        page->setEnabled(true);
        page->setVisible(true);
    }
    // 6. The two-tab row's headers.
    for (Loop_Idx = 0; Loop_Idx <= 1; ++Loop_Idx) {
        QWidget* header = PT1(Loop_Idx);
        const double width = W / 2;
        setTwipsGeometry(header, QRectF(width * Loop_Idx + twipsLeft(PW1(0)), 0, width, 400));
        header->hide();
    }
    // 7. Window size (outer size, frame included).
    {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, PW1(0)->backColor());
        setPalette(colours);
        const double outerWidth = W + 400;
        const double outerHeight = H + 2 * twipsHeight(PT1(2)) + 900;
        const QSize client = clientPixelsForOuterTwips(outerWidth, outerHeight);
        client_->setFixedSize(client);
        setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    }
    // 8. Page frames, page 4 ending on top.
    for (Loop_Idx = 0; Loop_Idx <= 4; ++Loop_Idx) {
        PW1(Loop_Idx)->raise();
        PW1(Loop_Idx)->clearDrawing();
        drawPageFrame(Loop_Idx);
    }
    // 9. The other four tab buttons, new members of the array.
    for (Loop_Idx = 1; Loop_Idx <= 4; ++Loop_Idx) {
        auto* tab = PCmd.add(Loop_Idx, new QPushButton(client_));
        tab->setFont(PCmd(0)->font());
        tab->setAutoDefault(PCmd(0)->autoDefault());
        tab->hide();
        const int index = Loop_Idx;
        connect(tab, &QPushButton::clicked, this, [this, index] { PCmd_Click(index); });
    }
    // 10.
    for (Loop_Idx = 0; Loop_Idx <= 4; ++Loop_Idx) {
        QPushButton* tab = PCmd(Loop_Idx);
        QWidget* header = PT1(Loop_Idx);
        setTwipsGeometry(tab, QRectF(twipsLeft(header), twipsTop(header), twipsWidth(header),
                                     twipsHeight(header) + 100));
        tab->setEnabled(true);
        tab->setVisible(true);
        QPalette colours = tab->palette();
        colours.setColor(QPalette::Button, header->palette().color(QPalette::Window));
        tab->setPalette(colours);
        QFont font = tab->font();
        font.setPointSizeF(14);
        font.setFamily(PLab1(Loop_Idx)->font().family());
        tab->setFont(font);
        tab->setText(PLab1(Loop_Idx)->text());
        tab->raise();
    }
    // 11.
    setTwipsLeft(PCmd(0), twipsLeft(PCmd(0)) + 15);
    setTwipsLeft(PCmd(2), twipsLeft(PCmd(0)));
    setTwipsLeft(PCmd(3), twipsLeft(PCmd(3)) + 10);
    setTwipsWidth(PCmd(1), twipsWidth(PCmd(1)) - 15);
    setTwipsWidth(PCmd(4), twipsWidth(PCmd(4)) - 15);
    // 12. to 15.
    Set_TabIndex_4Text1();
    PCmd_Click(0);
    Style_Pic_GotFocus(0);
    Load_CVNames_2Menu();
    // 16.
    show();
    setEnabled(true);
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

void Creat_CV::Form_Unload() {
    // Ending the program closes the files it holds open.
    dataFile_->close();
}

void Creat_CV::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    QCoreApplication::quit();
}

void Creat_CV::CVExet_Click() {
    close();
}

// ---------------------------------------------------------------------------
// Tabs and keyboard order.

void Creat_CV::PCmd_Click(int Index) {
    if (Index < 0 || Index >= kPageCount)
        return;
    for (Loop_Idx = 0; Loop_Idx <= 4; ++Loop_Idx)
        PW1(Loop_Idx)->setEnabled(false);
    PW1(Index)->setEnabled(true);

    if (Index <= 1) {
        if (twipsTop(PCmd(3)) > 100)
            setTwipsTop(PCmd(0), twipsTop(PCmd(3)));
        setTwipsTop(PCmd(1), twipsTop(PCmd(0)));
        setTwipsTop(PCmd(2), 0);
        setTwipsTop(PCmd(3), 0);
        setTwipsTop(PCmd(4), 0);
        PCmd(0)->raise();
        PCmd(1)->raise();
    } else {
        if (twipsTop(PCmd(1)) > 100)
            setTwipsTop(PCmd(2), twipsTop(PCmd(1)));
        setTwipsTop(PCmd(3), twipsTop(PCmd(2)));
        setTwipsTop(PCmd(4), twipsTop(PCmd(2)));
        setTwipsTop(PCmd(0), 0);
        setTwipsTop(PCmd(1), 0);
        for (Loop_Idx = 0; Loop_Idx <= 4; ++Loop_Idx)
            PCmd(Loop_Idx)->raise();
    }
    PCmd(Index)->raise();
    PW1(Index)->raise();

    // The tab gap: the page's top edge under its tab, cleared to its colour.
    PicturePanel* page = PW1(Index);
    page->setDrawWidth(1);
    const double L = twipsLeft(PT1(Index));
    const double Wt = twipsWidth(PT1(Index));
    const double P = twipsLeft(page);
    page->fillBox(40 + L - P, 0, L + Wt - P - 50, 10, page->backColor());

    Loop_Idx = 5;
    if (!isEnabled())
        return; // during start-up: no focus moves
    QWidget* first = nullptr;
    switch (Index) {
    case 0:
        first = Style_Pic(0);
        break;
    case 1:
        first = Text1(0);
        break;
    case 2:
        first = Text1(6);
        break;
    case 3:
        first = Text1(11);
        break;
    case 4:
        first = Text1(21);
        break;
    }
    first->setFocus(Qt::OtherFocusReason);
}

void Creat_CV::Set_TabIndex_4Text1() {
    QList<QWidget*> order;
    for (int k = 0; k < kThumbnailCount; ++k)
        order << Style_Pic(k);
    for (int k : {0, 1, 2, 3, 4, 32, 7, 5, 6})
        order << Text1(k);
    order << Combo1;
    for (int k = 8; k <= 20; ++k)
        order << Text1(k);
    for (int i = 0; i < kOptionCount; ++i)
        order << Option1(i);
    order << Text1(31);
    for (int k = 21; k <= 30; ++k)
        order << Text1(k);
    for (int k = 4; k >= 0; --k)
        order << PCmd(k);
    for (int position = 1; position < order.size(); ++position)
        QWidget::setTabOrder(order.at(position - 1), order.at(position));
}

// ---------------------------------------------------------------------------
// Field entry rules.

bool Creat_CV::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The option group is one stop of the keyboard order, entered at the
        // option that is set.
        auto* option = qobject_cast<QRadioButton*>(watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (option && Option1.indexOf(option) >= 0 && !option->isChecked() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            for (int i = 0; i < kOptionCount; ++i) {
                if (Option1(i)->isChecked()) {
                    Option1(i)->setFocus(reason);
                    return true;
                }
            }
        }
    }
    auto* field = qobject_cast<FieldEdit*>(watched);
    const int index = field ? Text1.indexOf(field) : -1;
    if (index < 0)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
        // The field's own focus handling (select all on Tab, caret on click)
        // runs first; the selection is made once it is done.
        QTimer::singleShot(0, field, [this, field, index] {
            if (field->hasFocus())
                Text1_GotFocus(index);
        });
        break;
    case QEvent::ShortcutOverride: {
        // The menu's shortcuts work while the focus is in a field (a field
        // would otherwise claim Ctrl+Ins as Copy).
        auto* key = static_cast<QKeyEvent*>(event);
        if (isMenuShortcut(key)) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        int KeyAscii = typedCharacterCode(key);
        if (KeyAscii < 0)
            break;
        Text1_KeyPress(index, KeyAscii);
        if (KeyAscii == 0)
            return true; // swallowed
        break;
    }
    case QEvent::InputMethod: {
        // Characters an input method commits are typed too: each goes
        // through the same filter, and only those it lets through arrive.
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString committed = input->commitString();
        QString passed;
        for (QChar c : committed) {
            int KeyAscii = c.unicode();
            Text1_KeyPress(index, KeyAscii);
            if (KeyAscii != 0)
                passed += c;
        }
        if (passed != committed)
            input->setCommitString(passed, input->replacementStart(), input->replacementLength());
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Creat_CV::Text1_GotFocus(int Index) {
    FieldEdit* field = Text1(Index);
    field->setCursorPosition(0);
    const int length = int(trimSpaces(field->text()).size());
    if (length > 0)
        field->setSelection(0, length);
    else
        field->deselect();
}

void Creat_CV::Text1_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii == 13) {
        KeyAscii = 0;
        sendKeys(this, QStringLiteral("{Tab}"));
        return;
    }
    if (isNumericField(Index)) {
        if (KeyAscii == 8 || KeyAscii == 45 || KeyAscii == 32)
            return;
        if (KeyAscii < 47 || KeyAscii > 57)
            KeyAscii = 0;
    }
    if (KeyAscii == 27) {
        KeyAscii = 0;
        sendKeys(this, QStringLiteral("%"));
        sendKeys(this, QStringLiteral("{DOWN}"));
    }
}

// ---------------------------------------------------------------------------
// Design chooser.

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

// ---------------------------------------------------------------------------
// The CV on screen.

CvScreen Creat_CV::screen() const {
    CvScreen s;
    for (int k = 0; k < kTextFieldCount; ++k)
        s.text[k] = Text1(k)->text();
    s.comboIndex = Combo1->currentIndex();
    s.comboText = Combo1->currentText();
    for (int i = 0; i < kOptionCount; ++i) {
        s.option[i] = Option1(i)->isChecked();
        s.optionCaption[i] = Option1(i)->text();
    }
    for (int j = 0; j < kCvLabCount; ++j)
        s.cvLab[j] = CVLab(j)->text();
    return s;
}

void Creat_CV::setScreen(const CvScreen& s) {
    for (int k = 0; k < kTextFieldCount; ++k)
        Text1(k)->setText(s.text[k]);
    if (s.comboIndex >= 0 && s.comboIndex < Combo1->count())
        Combo1->setCurrentIndex(s.comboIndex);
    for (int i = 0; i < kOptionCount; ++i) {
        if (s.option[i])
            Option1(i)->setChecked(true);
    }
}

// ---------------------------------------------------------------------------
// Messages.

void Creat_CV::showError(const QString& text) {
    showMessage(this, applicationTitle(), text, MessageIcon::Error);
}

void Creat_CV::showCapacityMessage() {
    showError(QStringLiteral("لايمكن حفظ أكثر من هذا العدد من السير الذاتية"));
    beep();
    letPendingEventsRun();
}

void Creat_CV::showDataFileError(const QString& action) {
    showError(action + u'\r' + dataFile_->path() + u'\r' + dataFileFailureReason(*dataFile_));
}

// ---------------------------------------------------------------------------
// The data file and the CV commands.

bool Creat_CV::reopenDataFile() {
    dataFile_->close();
    return dataFile_->open();
}

qint64 Creat_CV::recordCount() const {
    // Opened anew: the file another program saved since is the one counted
    // and read.
    if (!dataFile_->open())
        return -1;
    return dataFile_->recordCount();
}

void Creat_CV::Load_CVNames_2Menu() {
    // Reports nothing: a step that fails is passed over.
    dataFile_->close();
    CVOpens(0)->setEnabled(false);
    if (!dataFile_->open())
        return;
    const qint64 n = dataFile_->recordCount();
    if (n < 1)
        return;
    CVOpens(0)->setEnabled(true);
    for (qint64 i = 2; i <= n; ++i) {
        const int item = int(i - 1);
        if (CVOpens.contains(item))
            continue;
        QAction* action = CVOpens.add(item, CVOpen->addAction(QString()));
        action->setVisible(true);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, item] { CVOpens_Click(item); });
    }
    for (qint64 i = 1; i <= n; ++i) {
        const std::optional<CV_Record> record = dataFile_->readRecord(i);
        if (record)
            CVOpens(int(i - 1))->setText(trimSpaces(record->field[kOwnerNameField]));
    }
}

void Creat_CV::CVNew_Click() {
    const qint64 count = recordCount();
    if (count < 0) {
        showDataFileError(QStringLiteral("تعذر فتح ملف البيانات:"));
        return;
    }
    if (count > kMaxStoredCvs) {
        showCapacityMessage();
        return;
    }
    CurCV_RecNo = long(count + 1);
    for (int k = 0; k < kTextFieldCount; ++k)
        Text1(k)->setText(QString());
}

void Creat_CV::SaveCV_Click() {
    if (CurCV_RecNo > kMaxStoredCvs) {
        showCapacityMessage();
        return;
    }
    const CvScreen current = screen();
    if (!cvIsComplete(current.text)) {
        showError(QStringLiteral("لايمكن حفظ سيرة بدون بيانات كاملة"));
        return;
    }
    if (!cvHasOwnerName(current.text)) {
        showError(QStringLiteral("لايمكن حفظ السيرة الحالية بدون اسم صاحب السيرة"));
        PCmd_Click(2);
        return;
    }
    if (!reopenDataFile()) {
        showDataFileError(QStringLiteral("تعذر فتح ملف البيانات:"));
        return;
    }
    const qint64 count = dataFile_->recordCount();
    if (count < 0) {
        showDataFileError(QStringLiteral("تعذرت قراءة ملف البيانات:"));
        return;
    }
    const CV_Record record = recordFromScreen(current);
    const long target = CurCV_RecNo <= 0 ? long(count + 1) : CurCV_RecNo;
    // The store holds 25 CVs: a save that would add a 26th is refused.
    if (target > kMaxStoredCvs) {
        showCapacityMessage();
        return;
    }
    if (!dataFile_->writeRecord(target, record)) {
        showDataFileError(QStringLiteral("تعذر حفظ السيرة في ملف البيانات:"));
        return;
    }
    CurCV_RecNo = target;
    dataFile_->close();
    showMessage(this, applicationTitle(),
                QStringLiteral("تم حفظ بيانات سيرة:") + QStringLiteral("\r\r") +
                    record.field[kOwnerNameField],
                MessageIcon::Information);
    Load_CVNames_2Menu();
}

void Creat_CV::CVSaveAs_Click() {
    const qint64 count = recordCount();
    if (count < 0) {
        showDataFileError(QStringLiteral("تعذر فتح ملف البيانات:"));
        return;
    }
    CurCV_RecNo = long(count + 1);
    SaveCV_Click();
}

void Creat_CV::CVOpens_Click(int Index) {
    const long before = CurCV_RecNo;
    CurCV_RecNo = Index + 1;
    const qint64 count = recordCount();
    if (count < 0) {
        CurCV_RecNo = before;
        showDataFileError(QStringLiteral("تعذر فتح ملف البيانات:"));
        return;
    }
    if (count < 1 || CurCV_RecNo < 1)
        return;
    const std::optional<CV_Record> record = dataFile_->readRecord(CurCV_RecNo);
    if (!record) {
        // Nothing was read: the CV on screen keeps its own record number, so
        // a later save cannot overwrite another CV with it.
        CurCV_RecNo = before;
        showDataFileError(QStringLiteral("تعذرت قراءة السيرة من ملف البيانات:"));
        return;
    }
    CvScreen s = screen();
    screenFromRecord(*record, s);
    setScreen(s);
}

// ---------------------------------------------------------------------------
// HTML export.

void Creat_CV::CV_SaveAs_HTML_Tasmim_Click(int Index) {
    Loop_Idx = std::int16_t(Index / 2 - 1);
    Write_Data_2HTML_Files(Loop_Idx);
}

void Creat_CV::Write_Data_2HTML_Files(int designIndex) {
    const CvScreen current = screen();
    if (!cvIsComplete(current.text)) {
        showError(QStringLiteral("لايمكن الاستمرار !!!    يجب كتابة البيانات كاملة"));
        return;
    }
    if (!cvHasOwnerName(current.text)) {
        showError(QStringLiteral("لايمكن الاستمرار !!!    يجب كتابة اسم صاحب السيرة"));
        PCmd_Click(2);
        return;
    }
    switch (designIndex) {
    case 0:
        Convirt_2HTML_CV_Nmozaj1();
        break;
    case 1:
        Convirt_2HTML_CV_Nmozaj2();
        break;
    case 2:
        Convirt_2HTML_CV_Nmozaj3();
        break;
    default:
        break;
    }
}

void Creat_CV::Convirt_2HTML_CV_Nmozaj1() {
    exportDesign(0);
}

void Creat_CV::Convirt_2HTML_CV_Nmozaj2() {
    exportDesign(1);
}

void Creat_CV::Convirt_2HTML_CV_Nmozaj3() {
    exportDesign(2);
}

void Creat_CV::exportDesign(int designIndex) {
    // Frame start: the page is the program folder + the owner name + ending.
    Work_Str = programFolderWithSeparator(programFolder_);
    const CvScreen current = screen();
    const QString owner = trimSpaces(current.text[kOwnerNameField]);
    if (!html::isUsableFileName(owner, designIndex)) {
        showError(
            QStringLiteral("لايمكن الاستمرار !!!    اسم صاحب السيرة لا يصلح اسماً لملف الصفحة") +
            u'\r' +
            QStringLiteral("(لا يكون \".\" أو \"..\"، ولا يحوي / أو \\، ولا يطول عن حد "
                           "أسماء الملفات)"));
        PCmd_Click(2);
        return;
    }
    Html_File_Path = html::pagePath(Work_Str, designIndex, current);
    const QByteArray bytes = html::encodePage(html::designPage(designIndex, current));
    QString reason;
    if (!html::writePage(Html_File_Path, bytes, &reason)) {
        showError(QStringLiteral("تعذر حفظ الصفحة:") + u'\r' + Html_File_Path + u'\r' + reason);
        return;
    }
    // Frame end: the page is complete and closed; open it in the browser.
    openPageInBrowser();
}

void Creat_CV::openPageInBrowser() {
    const QString browser = browserProgram();
    if (browser.isEmpty() || !QFileInfo(browser).isFile())
        return;
    startProgram(browser, {QDir::toNativeSeparators(Html_File_Path)});
}
