// CvLibrary: the window of the CV library. On one side the CVs stored in the
// program folder's data file and the choice of design; on the other a live
// preview of the chosen CV in the chosen design; actions that save it as a
// PDF or a page, print it, open it in the browser, export and import JSON
// Resume files and delete a CV. The list and the preview follow the data
// file when another program changes it.
//
// The window puts together its parts, each a class of its own: the actions
// and menus (LibraryActions, from library/action_table.h), the preview's
// place (PreviewPlace), the notice bar (NoticeBar), the JSON actions
// (JsonTransfer), the page of the selection (PageCache) and the PDF helper's
// run (PdfJob, of the core).
#pragma once

#include "library/library_store.h"
#include "library/page_cache.h"
#include "office/office_file.h"

#include <QList>
#include <QMainWindow>
#include <memory>

class QComboBox;
class QFileSystemWatcher;
class QTimer;
class QSplitter;
class QTreeWidget;

namespace cv {
class PdfJob;
struct PdfJobResult;
} // namespace cv

namespace cv::library {

class JsonTransfer;
class LibraryActions;
class NoticeBar;
class PagePreview;
class PreviewPlace;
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
    PagePreview* preview() const;

    // The number of the selected CV, 0 when none is.
    qsizetype selectedNumber() const;
    void selectNumber(qsizetype number);
    int selectedDesign() const;
    void selectDesign(int number);
    const Snapshot& snapshot() const { return m_snapshot; }

    // The file name of the preview module in the helper folder.
    static QString previewModuleName();

    // The form that writes the selected CV (or a new one), and its edit.
    form::CvForm* form() const { return m_form; }
    form::EditSession* editSession() const { return m_session; }
    // The page the preview shows now: the draft's while the form holds
    // unsaved changes or a new CV, else the selected CV's.
    std::optional<Page> shownPage();

    // What the actions do: the slots of the action table
    // (library/action_table.h).
    void savePdf();
    // A Word or OpenDocument file of design 5 when it is chosen, else of
    // design 4, the Arabic CV.
    void saveDocx();
    void saveOdt();
    void savePage();
    void printPage();
    void openInBrowser();
    void exportThisJson();
    void exportAllJson();
    void importJson();
    void deleteSelected();
    void openEditor();
    // The form's CV saved, a new one started, an edit undone or redone.
    void saveFormCv();
    void newCv();
    void undo();
    void redo();
    void quit();
    void showAbout();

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
    void buildWidgets();
    void restoreSize();
    void watchFolder();

    void reloadStore();
    void setSnapshot(Snapshot snapshot);
    void fillList(qsizetype keepNumber, const QByteArray& keepBytes);
    // The selection or the design changed: the preview and the actions
    // follow, from one page.
    void selectionChanged();
    void updatePreview();
    // Why the CV has no page in the chosen design, in the preview.
    void showRefusal(PageRefusal refusal);
    void updateActions();
    const StoredCv* selectedCv() const;
    // The page of the selected CV in the chosen design, made once for them.
    const std::optional<Page>& selectedPage();

    void saveDocument(office::OfficeFormat format);
    void pdfJobFinished(const PdfJobResult& result);
    void showPrintToFileFailure(const QString& pdfFile, const QString& reason);
    void showError(const QString& text);

    // Saves the form's CV (selectSaved: the list then selects it); false
    // when it was refused, with the reason shown.
    bool saveCv(bool selectSaved = true);
    // Before the form's unsaved changes are left: the question answered
    // (saved, or discarded); false when the user stays, or the save failed.
    bool leaveEdit();
    // The list's selection moved from previous (a CV number, 0 for none).
    void followSelection(qsizetype previous);
    // The form follows the selected CV, unless it holds unsaved changes.
    // chosen: the user chose a CV, which ends a new CV's draft too.
    void syncForm(bool chosen = false);
    void draftChanged();
    // The form's tab chosen (tab 1): the side is made wide enough for the
    // two versions side by side where the preview keeps room enough; the
    // list's again: the side as it was.
    void makeRoomForTheForm(int tab);

    QString m_folder;
    QString m_storeProblem; // why the data file could not be read, when it could not
    QString m_helpers;
    Snapshot m_snapshot;
    PageCache m_pages;

    LibraryActions* m_actions = nullptr;
    QTreeWidget* m_list = nullptr;
    QComboBox* m_design = nullptr;
    PreviewPlace* m_place = nullptr;
    NoticeBar* m_notice = nullptr;
    std::unique_ptr<JsonTransfer> m_json;

    QTabWidget* m_sideTabs = nullptr; // the list, and the form
    QSplitter* m_splitter = nullptr;  // the side, and the preview
    QList<int> m_sidesBeforeForm;     // the splitter's sizes before the form made room
    form::CvForm* m_form = nullptr;
    form::EditSession* m_session = nullptr;
    QTimer* m_draftTimer = nullptr; // the preview follows the typing once it pauses

    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_reloadTimer = nullptr;
    PdfJob* m_pdfJob = nullptr;
    QString m_pdfOutput; // the file the running PDF job writes
};

} // namespace cv::library
