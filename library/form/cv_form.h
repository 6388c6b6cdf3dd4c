// CvForm: the form that writes a whole CV, one group per section of the
// table (form_table.h), inside a scrolling area beside the preview. It edits
// a draft (resume/cv_draft.h) through undo commands on its own stack; each
// change of the draft is signalled, and beside each field that the record
// keeps a small mark shows what the editor and designs 1 to 3 see of it.
// While another program writes the folder it is read-only under a banner.
//
// Each text field stands beside its twin: the same field of the CV's second
// version in the other language (resume/cv_twin.h, kept in the draft's
// document under meta["x-twin"]), side by side when the form is wide and
// one above the other when it is narrow. A field filled in one version and
// empty in the other is marked "no translation yet". Arabic texts are
// written right to left and English ones left to right, whatever the
// window's direction, and every text field of both versions is spell
// checked.
#pragma once

#include "library/form/form_table.h"
#include "resume/cv_draft.h"
#include "resume/cv_twin.h"

#include <QWidget>
#include <vector>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QUndoStack;
class QVBoxLayout;

namespace cv::library::form {

class CvForm : public QWidget {
    Q_OBJECT
public:
    explicit CvForm(QWidget* parent = nullptr);
    ~CvForm() override;

    // A draft to edit from now on: its controls filled, the undo stack
    // emptied and clean.
    void startDraft(const resume::CvDraft& draft);
    const resume::CvDraft& draft() const { return m_draft; }
    QUndoStack* undoStack() const { return m_undo; }
    bool hasUnsavedChanges() const;

    // Read-only under the banner's text (why, and what to do), or editable.
    void setEditable(bool editable, const QString& banner = QString());
    bool isEditable() const { return m_editable; }

    // The marks beside the fields the record keeps, from the draft's view.
    void showRecordView(const resume::DraftView& view);

    // The photo: chosen with the open dialog (library_dialogs.h), or removed.
    void choosePhoto();
    void removePhoto();

    // The language of the CV's own version (Arabic for a CV with no words
    // yet); its twin is in the other one.
    resume::CvLanguage ownLanguage() const { return m_ownLanguage; }
    // Whether the two versions stand one above the other (a narrow form).
    bool versionsStacked() const { return m_stacked; }

    // The form is at least this wide for the versions to stand side by side.
    static constexpr int kSideBySideWidth = 700;

protected:
    // Undo and redo are the form's, not a field's own: a field does not
    // claim their keys.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The draft changed (typing, an entry, the photo, undo or redo).
    void draftChanged();
    // A change the user tried while the form is read-only.
    void refusedWhileReadOnly();

private:
    struct Field {
        const SectionRow* section = nullptr;
        const FieldRow* row = nullptr;
        int entry = -1;
        resume::DocumentPath path;
        QWidget* control = nullptr;
        QLabel* mark = nullptr;     // the record's mark, where the record keeps the field
        bool twin = false;          // a field of the second version
        int partner = -1;           // the index of its twin (or own field) in the group
        QBoxLayout* pair = nullptr; // the own field's row of the two versions
    };
    struct Group {
        const SectionRow* row = nullptr;
        QGroupBox* box = nullptr;
        QVBoxLayout* entries = nullptr; // lists only
        QPushButton* add = nullptr;
        QLabel* mark = nullptr; // one for the whole section (skills, address)
        std::vector<QWidget*> entryFrames;
        std::vector<QLabel*> entryMarks;
        std::vector<Field> fields;
    };

    void buildGroups();
    void buildFields(Group& group, int entry, QWidget* parent, QBoxLayout* layout);
    void buildEntries(Group& group);
    void apply(const resume::CvDraft& draft);
    void refreshControls();
    void edited(const Field& field);
    void push(const QString& text, const resume::CvDraft& after, const QString& mergeKey = {});
    void addEntry(Group& group, int at);
    void removeEntry(Group& group, int entry);
    void moveEntry(Group& group, int entry, int by);
    void focusEntry(Group& group, int entry);
    void updatePhotoRow();
    void applyDirections();
    void updateTranslationMarks();
    void setStacked(bool stacked);
    QJsonObject withTwinStarted(const QJsonObject& document, const Field& field) const;
    Group* groupOf(const SectionRow* row);

    QJsonValue valueOf(const Field& field) const;
    void putValue(const Field& field, const QJsonValue& value);

    resume::CvDraft m_draft;
    QUndoStack* m_undo = nullptr;
    QLabel* m_banner = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_photoState = nullptr;
    QPushButton* m_photoChoose = nullptr;
    QPushButton* m_photoRemove = nullptr;
    std::vector<Group> m_groups;
    bool m_editable = true;
    bool m_applying = false;
    resume::DraftView m_lastView;
    bool m_haveView = false;
    resume::CvLanguage m_ownLanguage = resume::CvLanguage::Arabic;
    bool m_directionsSet = false;
    bool m_stacked = true;
    // A field's context menu was opened: the next edit (a spelling choice)
    // is a command of its own, never merged into the typing before it.
    bool m_separateNext = false;
    int m_separated = 0;
};

} // namespace cv::library::form
