// EditSession: one edit of a CV in the library's form, from the CV opened
// (or a new one) to its save or discard: which stored CV it is (its number
// and the record it held when opened), the folder lock taken at the first
// change and given back after the save or the discard, the form read-only
// while another program holds the folder, and the save of the record and
// the full CV together. The projection of the draft (its record, screen
// and marks) is made once per change, for the preview and the form alike.
#pragma once

#include "library/library_store.h"
#include "resume/cv_draft.h"
#include "store/folder_lock.h"

#include <QObject>
#include <memory>
#include <optional>

namespace cv::library::form {

class CvForm;

class EditSession : public QObject {
    Q_OBJECT
public:
    EditSession(const QString& programFolder, CvForm* form, QObject* parent = nullptr);
    ~EditSession() override;

    // Starts editing stored CV number (from 1) that held bytes, or, with
    // nullptr, no CV at all; unsaved changes are dropped (ask first).
    void open(const StoredCv* cv);
    // Starts a new CV, stored after the last one at its save.
    void openNew();

    qsizetype number() const { return m_number; }
    const QByteArray& openedBytes() const { return m_bytes; }
    bool isNew() const { return m_new; }
    bool hasUnsavedChanges() const;
    // Whether the preview shows the draft rather than the stored CV: while
    // there are unsaved changes, and for a new CV.
    bool showsDraft() const { return m_new || hasUnsavedChanges(); }
    // The owner's name of the draft, or of the new CV, for a question.
    QString shownName() const;

    // The draft as it will read once saved.
    const resume::DraftView& view();

    // Writes the draft: refused (nothing written, the form as it is) when
    // the CV is incomplete, the folder is held, the CV changed on disk or a
    // file cannot be written. Done: the form is clean, the lock given back,
    // result.first is the CV's number.
    WriteResult save();
    // Drops the unsaved changes (back to the CV as opened) and gives the
    // lock back.
    void discard();

    // Reads whether another program holds the folder now: the form is
    // read-only under a banner then, editable otherwise. Never writes the
    // lock while the lock file is absent, so that a watch of the folder
    // does not see its own probe.
    void checkFolder();
    bool holdsLock() const { return m_lock && m_lock->isLocked(); }

signals:
    // The draft changed; view() gives it.
    void draftChanged();

private:
    void firstChange();
    void giveLockBack();
    void showHeld(const WriteResult& refusal);

    QString m_folder;
    CvForm* m_form;
    qsizetype m_number = 0;
    QByteArray m_bytes;
    bool m_new = false;
    resume::CvDraft m_opened; // the draft as opened or last saved, for a discard
    std::unique_ptr<FolderLock> m_lock;
    std::optional<resume::DraftView> m_view;
};

} // namespace cv::library::form
