#include "library/library_dialogs.h"

#include "library/library_settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace cv::library {

namespace {

ConfirmHandler& confirmHandler() {
    static ConfirmHandler handler;
    return handler;
}

UnsavedHandler& unsavedHandler() {
    static UnsavedHandler handler;
    return handler;
}

FileChooser& fileChooser() {
    static FileChooser chooser;
    return chooser;
}

QString settingsKey(DialogFolder kind) {
    switch (kind) {
    case DialogFolder::Page:
        return QStringLiteral("folders/page");
    case DialogFolder::Pdf:
        return QStringLiteral("folders/pdf");
    case DialogFolder::Document:
        return QStringLiteral("folders/document");
    case DialogFolder::Json:
        return QStringLiteral("folders/json");
    case DialogFolder::Import:
        return QStringLiteral("folders/import");
    case DialogFolder::Photo:
        return QStringLiteral("folders/photo");
    }
    return QStringLiteral("folders/other");
}

} // namespace

QString startFolder(DialogFolder kind) {
    const QSettings settings(settingsOrganisation(), settingsApplication());
    const QString remembered = settings.value(settingsKey(kind)).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString suggestedPath(DialogFolder kind, const QString& fileName) {
    return QDir(startFolder(kind)).filePath(fileName);
}

void rememberFolder(DialogFolder kind, const QString& chosenFile) {
    if (chosenFile.isEmpty())
        return;
    QSettings settings(settingsOrganisation(), settingsApplication());
    settings.setValue(settingsKey(kind), QFileInfo(chosenFile).absolutePath());
}

bool askToConfirm(QWidget* parent, const QString& title, const QString& text,
                  const QString& confirmText) {
    if (confirmHandler())
        return confirmHandler()(parent, title, text, confirmText);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("confirmBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* confirm = box.addButton(confirmText, QMessageBox::DestructiveRole);
    confirm->setObjectName(QStringLiteral("confirmButton"));
    // A plain button: the standard Cancel button draws its icon over the
    // start of its Arabic text.
    QPushButton* cancel = box.addButton(QStringLiteral("إلغاء"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == confirm;
}

void setConfirmHandler(ConfirmHandler handler) {
    confirmHandler() = std::move(handler);
}

UnsavedAnswer askAboutUnsavedChanges(QWidget* parent, const UnsavedQuestion& question) {
    if (unsavedHandler())
        return unsavedHandler()(parent, question);
    QMessageBox box(QMessageBox::Warning, question.title, question.text, QMessageBox::NoButton,
                    parent);
    box.setObjectName(QStringLiteral("unsavedBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(question.saveText, QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveButton"));
    QPushButton* discard = box.addButton(question.discardText, QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    QPushButton* cancel = box.addButton(question.cancelText, QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedAnswer::Save;
    if (box.clickedButton() == discard)
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

void setUnsavedHandler(UnsavedHandler handler) {
    unsavedHandler() = std::move(handler);
}

QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filter) {
    if (fileChooser())
        return fileChooser()(FileDialogKind::Save, caption, suggested, filter);
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) {
    if (fileChooser())
        return fileChooser()(FileDialogKind::Open, caption, folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setFileChooser(FileChooser chooser) {
    fileChooser() = std::move(chooser);
}

} // namespace cv::library
