// NoticeBar: the calm line under the library's list and preview that says
// what was just done (a file written, CVs imported or deleted): the text, the
// file's path in a left-to-right line of its own, an import's notes one a
// line, a button that opens the file's folder and one that hides the bar.
#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace cv::library {

class NoticeBar : public QFrame {
    Q_OBJECT
public:
    explicit NoticeBar(QWidget* parent = nullptr);

    // Shows the bar with text; folderToOpen: the folder its button opens
    // (no button when empty); notes: one a line under the text; path: the
    // file the text is about.
    void showNotice(const QString& text, const QString& folderToOpen = QString(),
                    const QStringList& notes = QStringList(), const QString& path = QString());

    // Its buttons, in the window's Tab order.
    QList<QWidget*> tabStops() const;

private:
    void openFolder();

    QLabel* m_text = nullptr;
    QLabel* m_notes = nullptr;
    QLabel* m_path = nullptr;
    QPushButton* m_openFolder = nullptr;
    QPushButton* m_hide = nullptr;
    QString m_folder;
};

} // namespace cv::library
