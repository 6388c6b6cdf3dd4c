// The form's edits as undo commands: each holds the draft before and after
// it and hands one or the other to its target. Typing in one field merges
// into one command (the same field, one after the other); adding, removing
// and moving an entry, and the photo, are a command each.
#pragma once

#include "resume/cv_draft.h"

#include <QUndoCommand>
#include <functional>

namespace cv::library::form {

class DraftCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const resume::CvDraft&)>;
    // mergeKey: the field typed into (its path), empty for a command that
    // never merges.
    DraftCommand(const QString& text, resume::CvDraft before, resume::CvDraft after,
                 const QString& mergeKey, Apply apply);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    const QString& mergeKey() const { return m_mergeKey; }

private:
    resume::CvDraft m_before;
    resume::CvDraft m_after;
    QString m_mergeKey;
    Apply m_apply;
};

} // namespace cv::library::form
