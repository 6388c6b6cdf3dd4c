#include "library/library_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace cv::library {

namespace {

ConfirmHandler& confirmHandler() {
    static ConfirmHandler handler;
    return handler;
}

FileChooser& fileChooser() {
    static FileChooser chooser;
    return chooser;
}

} // namespace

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
