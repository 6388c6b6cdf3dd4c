// CvLibrary: the window of the CV library. On one side the CVs stored in the
// program folder's data file and the choice of design; on the other a live
// preview of the chosen CV in the chosen design; actions that save it as a
// PDF or a page, print it, open it in the browser, export and import JSON
// Resume files and delete a CV. The list and the preview follow the data
// file when another program changes it.
#pragma once

#include "library/library_dialogs.h"
#include "library/library_store.h"
#include "office/office_file.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLibrary;
class QProcess;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace cv::library {

class PagePreview;
class ParserView;
namespace form {
class CvForm;
class EditSession;
} // namespace form

class CvLibrary : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: where the data file is and where pages are saved by
    // default. helperFolder: where cvtool-pdf, the preview module and the
    // editor are found (the folder of the executable).
    CvLibrary(const QString& programFolder, const QString& helperFolder, QWidget* parent = nullptr);
    ~CvLibrary() override;

    // Loads the preview module and starts WebEngine; done once, on the first
    // paint of the window (or at once, when asked).
    void startPreview();
    // The preview once it is started; nullptr before, or when the module
    // could not be loaded.
    PagePreview* preview() const { return m_preview; }

    // The number of the selected CV, 0 when none is.
    qsizetype selectedNumber() const;
    void selectNumber(qsizetype number);
    int selectedDesign() const;
    void selectDesign(int number);
    const Snapshot& snapshot() const { return m_snapshot; }

    // The form that writes the selected CV (or a new one), and its edit.
    form::CvForm* form() const { return m_form; }
    form::EditSession* editSession() const { return m_session; }
    // The page the preview shows now: the draft's while the form holds
    // unsaved changes or a new CV, else the selected CV's.
    std::optional<Page> shownPage() const;

    // The file name of the preview module in the helper folder.
    static QString previewModuleName();

signals:
    // Each time the preview view has loaded a page (a CV's, or a refusal).
    void previewLoaded(bool ok);
    // A PDF asked for with Save as PDF has been written (ok) or has failed.
    void pdfFinished(bool ok);
    // The list was read anew from the data file.
    void storeReloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void buildMenus();
    void buildWidgets();
    void restoreSize();
    void watchFolder();

    void reloadStore();
    void fillList(qsizetype keepNumber, const QByteArray& keepBytes);
    void updatePreview();
    void updateParserView();
    void updateActions();
    const StoredCv* selectedCv() const;
    std::optional<Page> selectedPage() const;

    void savePdf();
    // A Word or OpenDocument file of design 5 when it is chosen, else of
    // design 4, the Arabic CV.
    void saveDocument(office::OfficeFormat format);
    void savePage();
    void printPage();
    void openInBrowser();
    void exportJson(bool all);
    void importJson();
    void deleteSelected();
    void openEditor();
    // Saves the form's CV (selectSaved: the list then selects it); false
    // when it was refused, with the reason shown.
    bool saveCv(bool selectSaved = true);
    void newCv();
    // Before the form's unsaved changes are left: the question answered
    // (saved, or discarded); false when the user stays, or the save failed.
    bool leaveEdit();
    // The list's selection moved from previous (a CV number, 0 for none).
    void followSelection(qsizetype previous);
    // The form follows the selected CV, unless it holds unsaved changes.
    // chosen: the user chose a CV, which ends a new CV's draft too.
    void syncForm(bool chosen = false);
    void draftChanged();

    // A file chosen in the save dialog, which starts in the folder of its
    // kind (library_dialogs.h) with fileName offered there, after the core's
    // check that it can take a result (replaceLink: a link at its name is
    // replaced, not written through); empty when cancelled or refused (with
    // a message). The chosen file's folder is remembered for its kind.
    QString chooseOutput(const QString& caption, DialogFolder kind, const QString& fileName,
                         const QString& filter, bool replaceLink);
    void showNotice(const QString& text, const QString& folderToOpen = QString(),
                    const QStringList& notes = QStringList(), const QString& path = QString());
    void showError(const QString& text);
    void showPrintToFileFailure(const QString& pdfFile, const QString& reason);
    void showWriteRefusal(const QString& lead, const WriteResult& result);

    QString m_folder;
    QString m_storeProblem; // why the data file could not be read, when it could not
    QString m_helpers;
    Snapshot m_snapshot;

    QTreeWidget* m_list = nullptr;
    QComboBox* m_design = nullptr;
    QTabWidget* m_previewTabs = nullptr; // the preview, and what a parser reads
    QStackedWidget* m_previewStack = nullptr;
    ParserView* m_parserView = nullptr;
    QLabel* m_previewPlaceholder = nullptr;
    QWidget* m_notice = nullptr;
    QLabel* m_noticeNotes = nullptr;
    QLabel* m_noticePath = nullptr;
    QLabel* m_noticeText = nullptr;
    QPushButton* m_noticeOpenFolder = nullptr;
    QString m_noticeFolder;

    QAction* m_savePdf = nullptr;
    QAction* m_saveDocx = nullptr;
    QAction* m_saveOdt = nullptr;
    QAction* m_savePage = nullptr;
    QAction* m_print = nullptr;
    QAction* m_openInBrowser = nullptr;
    QAction* m_exportThis = nullptr;
    QAction* m_exportAll = nullptr;
    QAction* m_import = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_openEditor = nullptr;
    QAction* m_saveCv = nullptr;
    QAction* m_newCv = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_quit = nullptr;
    QAction* m_about = nullptr;

    QTabWidget* m_sideTabs = nullptr; // the list, and the form
    form::CvForm* m_form = nullptr;
    form::EditSession* m_session = nullptr;
    QTimer* m_draftTimer = nullptr; // the preview follows the typing once it pauses

    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_reloadTimer = nullptr;
    QPointer<QProcess> m_pdfProcess;

    std::unique_ptr<QLibrary> m_previewModule;
    PagePreview* m_preview = nullptr;
    bool m_previewStarted = false;
};

// What Qt WebEngine needs to know before the application object exists: no
// Chromium sandbox when running as root (it refuses to start there
// otherwise). The shared OpenGL context it also needs is made by the
// preview module when the preview starts, not at the application's start.
void prepareForPreview();

// Turns the icons of dialog buttons off for the whole application, so that
// the Arabic texts of Qt's own dialogs (file, print, overwrite questions)
// show whole. Call once the application object exists.
void useTextOnlyDialogButtons();

// The face of every text of the application, at the platform font's size:
// "DejaVu Sans", which carries Arabic and Latin letters alike. The platform's
// default face (Noto Sans, Cantarell ...) has no Arabic letters, so each
// Arabic text in it is drawn by a fallback face, looked up first through
// fontconfig's whole list of fonts at the start; Debian's fallback for
// Arabic is DejaVu Sans itself, so the Arabic texts look as before and the
// first frame comes sooner. Where the face is missing, fontconfig's
// default takes its place. Call once the application object exists, before
// the window is built.
void useWindowFont();

} // namespace cv::library
