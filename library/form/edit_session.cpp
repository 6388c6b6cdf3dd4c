#include "library/form/edit_session.h"

#include "library/form/cv_form.h"
#include "library/library_texts.h"
#include "platform/text.h"
#include "store/cv_record.h"
#include "store/shared_messages.h"

#include <QFileInfo>
#include <QUndoStack>

namespace cv::library::form {

using namespace Qt::StringLiterals;

EditSession::EditSession(const QString& programFolder, CvForm* form, QObject* parent)
    : QObject(parent), m_folder(programFolder), m_form(form),
      m_lock(std::make_unique<FolderLock>(programFolder)) {
    connect(m_form, &CvForm::draftChanged, this, [this] {
        m_view.reset();
        emit draftChanged();
    });
    connect(m_form->undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean)
            giveLockBack();
        else
            firstChange();
    });
}

EditSession::~EditSession() = default;

bool EditSession::hasUnsavedChanges() const {
    return m_form->hasUnsavedChanges();
}

void EditSession::open(const StoredCv* cv) {
    m_new = false;
    m_number = cv ? cv->number : 0;
    m_bytes = cv ? cv->bytes : QByteArray();
    m_opened = cv ? resume::CvDraft::ofStored(cv->whole) : resume::CvDraft::empty();
    m_form->startDraft(m_opened);
    m_form->setEnabled(cv != nullptr);
    giveLockBack();
    checkFolder();
}

void EditSession::openNew() {
    m_new = true;
    m_number = 0;
    m_bytes.clear();
    m_opened = resume::CvDraft::empty();
    m_form->startDraft(m_opened);
    m_form->setEnabled(true);
    giveLockBack();
    checkFolder();
}

QString EditSession::shownName() const {
    const QString name = trimSpaces(
        m_form->draft().document.value(u"basics"_s).toObject().value(u"name"_s).toString());
    if (!name.isEmpty())
        return name;
    return str(m_new ? txt::kNewCvName : txt::kNoName);
}

const resume::DraftView& EditSession::view() {
    if (!m_view)
        m_view = resume::viewOf(m_form->draft());
    return *m_view;
}

void EditSession::firstChange() {
    if (holdsLock())
        return;
    // The typed text stays in the draft whatever the lock says; only a
    // further change waits for the folder.
    if (const auto refusal = takeFolderLock(*m_lock))
        showHeld(*refusal);
}

void EditSession::giveLockBack() {
    if (m_lock->isLocked())
        m_lock->release();
}

void EditSession::showHeld(const WriteResult& refusal) {
    // Why the form cannot be changed first, then who holds the folder and
    // what to do (the editor: close it).
    const QString lead = str(txt::kFormReadOnly);
    QString banner;
    if (refusal.outcome == WriteOutcome::FolderInUse)
        banner = msg::folderHeldInArabic(refusal.held, msg::LockedOut::Write, lead);
    else
        banner = lead + u'\n' + refusal.arabic + u'\n' + refusal.reason;
    if (!banner.startsWith(lead))
        banner = lead + u'\n' + banner;
    m_form->setEditable(false, banner);
}

void EditSession::checkFolder() {
    if (holdsLock()) {
        m_form->setEditable(true);
        return;
    }
    // No lock file, no holder: nothing is probed (the probe would write one).
    if (!QFileInfo::exists(m_lock->lockFilePath()) &&
        !QFileInfo(m_lock->lockFilePath()).isSymLink()) {
        m_form->setEditable(true);
        return;
    }
    if (const auto refusal = folderRefusalNow(m_folder)) {
        showHeld(*refusal);
        return;
    }
    m_form->setEditable(true);
}

WriteResult EditSession::save() {
    const resume::DraftView& draft = view();
    const auto& text = draft.cv.screen.text;
    if (!cvIsComplete(text) || !cvHasOwnerName(text)) {
        WriteResult refused;
        refused.outcome = WriteOutcome::Refused;
        const bool complete = cvIsComplete(text);
        refused.arabic = str(complete ? msg::kSaveWithoutOwner : msg::kSaveIncomplete);
        refused.detail << (complete ? str(txt::kRefusalNoOwner)
                                    : txt::kJsonIncomplete.toString().arg(cvCharacterCount(text)));
        return refused;
    }
    NewCv cv{draft.cv.record, draft.cv.document, draft.cv.photo};
    const WriteResult result = saveCv(m_folder, *m_lock, m_new ? 0 : m_number, m_bytes, cv);
    if (result.outcome == WriteOutcome::FolderInUse) {
        showHeld(result);
        return result;
    }
    if (result.outcome != WriteOutcome::Done)
        return result;
    m_new = false;
    m_number = result.first;
    m_bytes = cv.record.toBytes();
    m_opened = m_form->draft();
    m_form->undoStack()->setClean(); // gives the lock back
    giveLockBack();
    return result;
}

void EditSession::discard() {
    m_form->startDraft(m_opened);
    giveLockBack();
}

} // namespace cv::library::form
