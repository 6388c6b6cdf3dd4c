#include "library/form/form_commands.h"

namespace cv::library::form {

namespace {
constexpr int kTypingId = 0x4356; // one id for every typing command; the key tells them apart
}

DraftCommand::DraftCommand(const QString& text, resume::CvDraft before, resume::CvDraft after,
                           const QString& mergeKey, Apply apply)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)),
      m_mergeKey(mergeKey), m_apply(std::move(apply)) {}

void DraftCommand::undo() {
    m_apply(m_before);
}

void DraftCommand::redo() {
    m_apply(m_after);
}

int DraftCommand::id() const {
    return m_mergeKey.isEmpty() ? -1 : kTypingId;
}

bool DraftCommand::mergeWith(const QUndoCommand* other) {
    const auto* typed = dynamic_cast<const DraftCommand*>(other);
    if (!typed || typed->m_mergeKey != m_mergeKey)
        return false;
    m_after = typed->m_after;
    // Typed back to where it began: the command is no change at all.
    if (m_after == m_before)
        setObsolete(true);
    return true;
}

} // namespace cv::library::form
