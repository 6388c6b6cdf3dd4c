// The library window's questions and file dialogs, each behind one function
// that a test replaces so that nothing is shown: a yes-or-no question, the
// file to save to and the file to open. Messages and starting programs go
// through platform/desktop.h as in the editor.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace cv::library {

// A question with a confirming button and a cancel button (the default).
// True when the user confirmed.
bool askToConfirm(QWidget* parent, const QString& title, const QString& text,
                  const QString& confirmText);
using ConfirmHandler = std::function<bool(QWidget* parent, const QString& title,
                                          const QString& text, const QString& confirmText)>;
// An empty handler restores the real box.
void setConfirmHandler(ConfirmHandler handler);

// The question before unsaved changes of the form are left (another CV
// chosen, a new CV, the window closed): save them, discard them, or stay
// (the default).
enum class UnsavedAnswer { Save, Discard, Cancel };
struct UnsavedQuestion {
    QString title;
    QString text;
    QString saveText;
    QString discardText;
    QString cancelText;
};
UnsavedAnswer askAboutUnsavedChanges(QWidget* parent, const UnsavedQuestion& question);
using UnsavedHandler = std::function<UnsavedAnswer(QWidget* parent, const UnsavedQuestion&)>;
// An empty handler restores the real box.
void setUnsavedHandler(UnsavedHandler handler);

// The file dialogs: suggested is the full path offered at first (folder and
// name), filter a Qt name filter ("PDF (*.pdf)"). Empty when cancelled.
QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter);
QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter);
enum class FileDialogKind { Save, Open };
using FileChooser = std::function<QString(FileDialogKind kind, const QString& caption,
                                          const QString& suggested, const QString& filter)>;
// An empty chooser restores the real dialogs.
void setFileChooser(FileChooser chooser);

// The kinds of file the dialogs ask for; each kind remembers its own folder.
enum class DialogFolder {
    Page,     // a saved page
    Pdf,      // a saved PDF
    Document, // a Word or OpenDocument file
    Json,     // an exported JSON Resume file
    Import,   // a JSON Resume file to import
    Photo,    // a photo for the form
};
// Where a dialog of this kind starts: the folder of the file last chosen in
// one (while that is still a folder), else the user's documents folder, else
// the home folder. Never the program folder, which holds the program's own
// files.
QString startFolder(DialogFolder kind);
// The path a save dialog offers first: fileName in startFolder(kind).
QString suggestedPath(DialogFolder kind, const QString& fileName);
// Remembers the folder of a chosen file for the next dialog of its kind,
// in the library's settings.
void rememberFolder(DialogFolder kind, const QString& chosenFile);

} // namespace cv::library
