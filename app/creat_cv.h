// Creat_CV, the program's one window: five stacked pages of CV fields under
// two rows of tab buttons, the file menu, the design chooser on page 0, the
// field entry rules, and the CV commands (New, Open, Save, Save As) and the
// HTML export that the menu and the chooser start. One class; its code lies
// in app/creat_cv*.cpp, a file per concern (ARCHITECTURE.md lists them).
#pragma once

#include "platform/control_array.h"
#include "platform/picture_panel.h"
#include "store/cv_screen.h"

#include <QByteArray>
#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace cv {
class CvDataFile;
enum class ExportRefusal;
class ClickLabel;
class FieldEdit;
struct CaptionPlace;
struct FieldPlace;
struct Stop;
} // namespace cv

class Creat_CV : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: the folder of the executable, where the data file and
    // the exported pages live. Building the window is the whole of start-up:
    // it ends shown and enabled.
    explicit Creat_CV(const QString& programFolder, QWidget* parent = nullptr);
    ~Creat_CV() override;

    // The application's title, shown by every message box.
    static QString applicationTitle();

    // What the CV controls hold now, and putting a CV back into them.
    cv::CvScreen screen() const;
    void setScreen(const cv::CvScreen& screen);

    long curCvRecNo() const { return CurCV_RecNo; }
    QString htmlFilePath() const { return Html_File_Path; }

    // Handlers, named after their control and event; arrays get the index.
    void PCmd_Click(int Index);
    void Set_TabIndex_4Text1();
    void Style_Pic_GotFocus(int Index);
    void Style_Pic_Click(int Index);
    void Style_Titl_Click(int Index);
    void Text1_GotFocus(int Index);
    void Text1_KeyPress(int Index, int& KeyAscii);
    void CVNew_Click();
    void SaveCV_Click();
    void CVSaveAs_Click();
    void CVOpens_Click(int Index);
    void CVExet_Click();
    void CV_SaveAs_HTML_Tasmim_Click(int Index);
    void Write_Data_2HTML_Files(int designIndex);
    void Load_CVNames_2Menu();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up and end, and the message boxes (creat_cv.cpp).
    void Form_Load();
    void Form_Unload();
    void showError(QStringView text);
    // A file error: what failed, the file, and the system's reason, a line each.
    void showFileError(QStringView action, const QString& path, const QString& reason);
    void showDataFileError(QStringView action);
    void showCapacityMessage();

    // The controls as designed (creat_cv_layout.cpp; the design page in
    // creat_cv_chooser.cpp).
    void buildDesignTimeControls();
    void buildDesignChooser();
    void buildFieldPages();
    void buildMenu();
    void addCaption(const cv::CaptionPlace& place);
    void addField(const cv::FieldPlace& place);
    void addMaritalStatusList();
    void addEnglishLevelOption(int i);
    // The control that stands at a stop of the field pages' keyboard order.
    QWidget* stopControl(const cv::Stop& stop) const;

    // The steps of start-up that lay the window out (creat_cv_layout.cpp).
    void fillMaritalStatusList();
    void layOutPagesAndHeaders();
    void sizeWindowToPages();
    void drawPageFrames();
    void drawPageFrame(int k);
    void createTabButtons();
    void placeTabButtons();

    // The data file (creat_cv_commands.cpp).
    qint64 recordCount() const;
    bool reopenDataFile();

    // Export (creat_cv_export.cpp): one procedure per design, each from
    // frame start to frame end.
    void Convirt_2HTML_CV_Nmozaj1();
    void Convirt_2HTML_CV_Nmozaj2();
    void Convirt_2HTML_CV_Nmozaj3();
    void exportDesign(int designIndex);
    // Shows the window's message for an export refusal; false for None.
    bool refuseExport(cv::ExportRefusal refusal);
    void openPageInBrowser();

    // Controls, as control arrays indexed from 0.
    cv::ControlArray<cv::PicturePanel> PW1{QStringLiteral("PW1")};
    cv::ControlArray<QWidget> PT1{QStringLiteral("PT1")};
    cv::ControlArray<QLabel> PLab1{QStringLiteral("PLab1")};
    cv::ControlArray<QPushButton> PCmd{QStringLiteral("PCmd")};
    cv::ControlArray<cv::FieldEdit> Text1{QStringLiteral("Text1")};
    cv::ControlArray<QLabel> CVLab{QStringLiteral("CVLab")};
    cv::ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    cv::ControlArray<QRadioButton> Option1{QStringLiteral("Option1")};
    cv::ControlArray<cv::PicturePanel> Style_Pic{QStringLiteral("Style_Pic")};
    cv::ControlArray<cv::ClickLabel> Style_Titl{QStringLiteral("Style_Titl")};
    cv::ControlArray<QAction> CVOpens{QStringLiteral("CVOpens")};
    cv::ControlArray<QAction> CV_SaveAs_HTML_Tasmim{QStringLiteral("CV_SaveAs_HTML_Tasmim")};
    QComboBox* Combo1 = nullptr;
    QWidget* BBox = nullptr;
    QWidget* client_ = nullptr;

    QMenu* Fil1 = nullptr;
    QMenu* CVOpen = nullptr;
    QMenu* CVExport2html = nullptr;
    QAction* CVNew = nullptr;
    QAction* SaveCV = nullptr;
    QAction* CVSaveAs = nullptr;
    QAction* CVDelete = nullptr;
    QAction* CVExet = nullptr;

    // Module- and form-level state. Loop_Idx carries the design index from
    // the HTML menu's handler to the export.
    long CurCV_RecNo = 0;
    // Record CurCV_RecNo as this window last read or wrote it (its 1700
    // bytes); none while the CV on screen has no record yet. Save writes
    // over the record only while the file still holds these bytes there.
    std::optional<QByteArray> seenRecord_;
    QString Html_File_Path;
    std::int16_t Loop_Idx = 0;
    QString Work_Str;
    QString programFolder_;
    std::unique_ptr<cv::CvDataFile> dataFile_;
};
