#include "library/notice_bar.h"

#include "library/library_texts.h"
#include "platform/desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::library {

using namespace Qt::StringLiterals;

NoticeBar::NoticeBar(QWidget* parent) : QFrame(parent) {
    setObjectName(u"noticeBar"_s);
    setAccessibleName(str(txt::kNoticeAccessible));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(u"noticeText"_s);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The notes of an import: a list of their own, one a line, in Arabic
    // under the notice's text (their JSON paths kept left to right).
    m_notes = new QLabel(this);
    m_notes->setObjectName(u"noticeNotes"_s);
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_notes->hide();
    // A path reads left to right in a line of its own: inside the Arabic
    // sentence its folders would be shown out of order.
    m_path = new QLabel(this);
    m_path->setObjectName(u"noticePath"_s);
    m_path->setTextFormat(Qt::PlainText);
    m_path->setWordWrap(true);
    m_path->setLayoutDirection(Qt::LeftToRight);
    m_path->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_path->hide();
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_text);
    texts->addWidget(m_path);
    texts->addWidget(m_notes);
    m_openFolder = new QPushButton(str(txt::kOpenFolder), this);
    m_openFolder->setObjectName(u"openFolderButton"_s);
    m_hide = new QPushButton(str(txt::kCloseNotice), this);
    m_hide->setObjectName(u"hideNoticeButton"_s);
    layout->addLayout(texts, 1);
    layout->addWidget(m_openFolder);
    layout->addWidget(m_hide);
    connect(m_openFolder, &QPushButton::clicked, this, &NoticeBar::openFolder);
    connect(m_hide, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void NoticeBar::showNotice(const QString& text, const QString& folderToOpen,
                           const QStringList& notes, const QString& path) {
    m_text->setText(text);
    m_path->setText(QDir::toNativeSeparators(path));
    m_path->setVisible(!path.isEmpty());
    m_notes->setText(notes.join(u'\n'));
    m_notes->setVisible(!notes.isEmpty());
    m_folder = folderToOpen;
    m_openFolder->setVisible(!folderToOpen.isEmpty());
    show();
}

QList<QWidget*> NoticeBar::tabStops() const {
    return {m_openFolder, m_hide};
}

void NoticeBar::openFolder() {
    const QString opener = browserProgram();
    const auto fail = [this, &opener](QStringView why) {
        showMessage(window(), str(txt::kWindowTitle),
                    str(why) + u'\n' + txt::keptLeftToRight(QDir::toNativeSeparators(opener)),
                    MessageIcon::Error);
    };
    if (opener.isEmpty() || !QFileInfo::exists(opener)) {
        fail(txt::kNoBrowser);
        return;
    }
    if (!startProgram(opener, {m_folder}))
        fail(txt::kBrowserFailed);
}

} // namespace cv::library

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_notice_bar.cpp"
