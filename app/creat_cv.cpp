// The window's start and end: building it (the controls as designed, then
// the load step that lays them out and shows the window), closing it, and
// the message boxes every command shows.
#include "app/creat_cv.h"

#include "app/creat_cv_p.h"
#include "app/messages.h"
#include "platform/desktop.h"
#include "platform/twips.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

using namespace cv;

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
    return msg::kApplicationTitle.toString();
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
// Messages.

void Creat_CV::showError(QStringView text) {
    showMessage(this, applicationTitle(), text.toString(), MessageIcon::Error);
}

void Creat_CV::showCapacityMessage() {
    showError(msg::kStoreFull);
    beep();
    letPendingEventsRun();
}

void Creat_CV::showFileError(QStringView action, const QString& path, const QString& reason) {
    showError(action.toString() + u'\r' + QDir::toNativeSeparators(path) + u'\r' + reason);
}

void Creat_CV::showDataFileError(QStringView action) {
    showFileError(action, dataFile_->path(), dataFile_->errorString());
}
