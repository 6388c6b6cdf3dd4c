#include "library/form/cv_form.h"

#include "library/form/form_commands.h"
#include "library/import_notes.h"
#include "library/library_dialogs.h"
#include "library/library_texts.h"
#include "photo/photo_fit.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "spell/ui/spell_check_attach.h"
#include "store/cv_catalogue.h"
#include "store/cv_photo.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonArray>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextOption>
#include <QUndoStack>
#include <QVBoxLayout>
#include <map>
#include <set>

namespace cv::library::form {

using namespace Qt::StringLiterals;
using resume::CvDraft;
using resume::DocumentPath;
using resume::FieldSource;

namespace {

// The keys of basics whose text a record field keeps: they carry a mark.
const std::set<QString>& basicsKeysInRecord() {
    static const std::set<QString> keys = {
        u"name"_s,  u"email"_s,   u"phone"_s,         u"summary"_s,     u"x-telephone"_s,
        u"x-fax"_s, u"x-pager"_s, u"x-nationality"_s, u"x-birthDate"_s, u"x-birthPlace"_s,
    };
    return keys;
}

// The lists whose entries the record keeps a line of (as many as it has
// room for): each entry carries a mark.
bool listInRecord(const QString& path) {
    static const std::set<QString> lists = {
        u"work"_s,   u"education"_s, u"certificates"_s, u"interests"_s,
        u"awards"_s, u"languages"_s, u"references"_s,
    };
    return lists.count(path) > 0;
}

// The shortcuts of an entry and of a list.
const QKeySequence kMoveUpKey(Qt::ALT | Qt::SHIFT | Qt::Key_Up);
const QKeySequence kMoveDownKey(Qt::ALT | Qt::SHIFT | Qt::Key_Down);
const QKeySequence kRemoveKey(Qt::ALT | Qt::SHIFT | Qt::Key_Delete);
const QKeySequence kAddKey(Qt::CTRL | Qt::Key_Return);

// The marks are read beside their field, a size smaller.
QFont smallerFont(const QWidget* label) {
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

int textLines(const QWidget* control, int lines) {
    return control->fontMetrics().lineSpacing() * lines + 14;
}

QString shortcutTip(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

// A value typed into a line or a long text: the text as typed, nothing
// for an empty one.
QJsonValue typedText(const QString& text) {
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    return text;
}

// A document value as the control of its kind shows it, so that the two
// compare: a text of a line or a long text, strings of a list of lines.
QJsonValue shownValue(FieldKind kind, const QJsonValue& value) {
    if (kind == FieldKind::Lines) {
        if (!value.isArray() || value.toArray().isEmpty())
            return QJsonValue(QJsonValue::Undefined);
        return value;
    }
    if (!value.isString() || value.toString().isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    return value;
}

// Where the twin is kept in the draft's document.
DocumentPath twinPath() {
    return {resume::PathStep(u"meta"_s), resume::PathStep(u"x-twin"_s)};
}

// A field with a twin: a text in words (a code, an address, a date or a
// choice of the record's list is one fact for both versions).
bool hasTwin(const FieldRow& row) {
    return !row.latin && row.kind != FieldKind::MaritalStatus;
}

// The own version's language: an Arabic CV until its words say otherwise
// (a new CV has none yet).
resume::CvLanguage ownLanguageOfDraft(const QJsonObject& document) {
    const QJsonObject basics = document.value(u"basics"_s).toObject();
    const QString words = basics.value(u"name"_s).toString() + basics.value(u"label"_s).toString() +
                          basics.value(u"summary"_s).toString();
    for (const QChar c : words)
        if (c.isLetter())
            return resume::languageOfDocument(resume::withoutTwin(document));
    return resume::CvLanguage::Arabic;
}

resume::CvLanguage otherLanguage(resume::CvLanguage language) {
    return language == resume::CvLanguage::Arabic ? resume::CvLanguage::English
                                                  : resume::CvLanguage::Arabic;
}

QStringView versionHeading(resume::CvLanguage language) {
    return language == resume::CvLanguage::Arabic ? txt::kArabicVersion : txt::kEnglishVersion;
}

} // namespace

CvForm::CvForm(QWidget* parent) : QWidget(parent) {
    setObjectName(u"cvForm"_s);
    setAccessibleName(str(txt::kFormAccessible));
    m_undo = new QUndoStack(this);
    m_undo->setObjectName(u"formUndoStack"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_banner = new QLabel(this);
    m_banner->setObjectName(u"formBanner"_s);
    m_banner->setWordWrap(true);
    m_banner->setTextFormat(Qt::PlainText);
    m_banner->setFrameShape(QFrame::StyledPanel);
    m_banner->setMargin(6);
    m_banner->setStyleSheet(u"QLabel#formBanner{background:#fff6d5;color:#3d3420}"_s);
    m_banner->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_banner->hide();
    outer->addWidget(m_banner);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"formScroll"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_content = new QWidget(m_scroll);
    m_content->setObjectName(u"formContent"_s);
    m_scroll->setWidget(m_content);
    outer->addWidget(m_scroll, 1);
    buildGroups();
    startDraft(CvDraft::empty());
}

CvForm::~CvForm() {
    // The stack tells of its last state as it goes: nobody listens by then.
    m_undo->disconnect();
}

bool CvForm::hasUnsavedChanges() const {
    return !m_undo->isClean();
}

void CvForm::buildGroups() {
    auto* layout = new QVBoxLayout(m_content);
    m_groups.reserve(formSections().size());
    for (const SectionRow& row : formSections()) {
        Group group;
        group.row = &row;
        group.box = new QGroupBox(row.caption, m_content);
        group.box->setObjectName(row.name + u"Group"_s);
        group.box->setAccessibleName(row.caption);
        auto* boxLayout = new QVBoxLayout(group.box);
        if (row.list) {
            // The add button heads the list, where the keyboard meets it
            // before the entries.
            group.add = new QPushButton(txt::kAddEntry.toString().arg(row.entryCaption), group.box);
            group.add->setObjectName(row.name + u"_add"_s);
            group.add->setAccessibleName(group.add->text());
            group.add->setToolTip(shortcutTip(kAddKey));
            group.add->setAutoDefault(false);
            boxLayout->addWidget(group.add, 0, Qt::AlignLeading);
            group.entries = new QVBoxLayout;
            boxLayout->addLayout(group.entries);
            const SectionRow* s = &row;
            connect(group.add, &QPushButton::clicked, this, [this, s] {
                if (Group* g = groupOf(s))
                    addEntry(*g, int(g->entryFrames.size()));
            });
            // Ctrl+Return in a list adds an entry after the one being typed in.
            auto* add = new QShortcut(kAddKey, group.box);
            add->setContext(Qt::WidgetWithChildrenShortcut);
            connect(add, &QShortcut::activated, this, [this, s] {
                Group* g = groupOf(s);
                if (!g)
                    return;
                int at = int(g->entryFrames.size());
                for (size_t i = 0; i < g->entryFrames.size(); ++i)
                    if (g->entryFrames[i]->isAncestorOf(focusWidget()))
                        at = int(i) + 1;
                addEntry(*g, at);
            });
        } else {
            buildFields(group, -1, group.box, boxLayout);
        }
        if (row.name == u"skills"_s || row.name == u"person"_s) {
            group.mark = new QLabel(group.box);
            group.mark->setObjectName(row.name + u"_mark"_s);
            group.mark->setWordWrap(true);
            group.mark->setTextFormat(Qt::PlainText);
            group.mark->setFont(smallerFont(group.mark));
            boxLayout->addWidget(group.mark);
        }
        if (row.photo) {
            auto* photoRow = new QHBoxLayout;
            auto* caption = new QLabel(str(txt::kPhoto), group.box);
            m_photoState = new QLabel(group.box);
            m_photoState->setObjectName(u"photoState"_s);
            m_photoChoose = new QPushButton(str(txt::kChoosePhoto), group.box);
            m_photoChoose->setObjectName(u"photoChoose"_s);
            m_photoChoose->setAccessibleName(str(txt::kPhotoCaption));
            m_photoRemove = new QPushButton(str(txt::kRemovePhoto), group.box);
            m_photoRemove->setObjectName(u"photoRemove"_s);
            m_photoRemove->setAccessibleName(str(txt::kRemovePhoto));
            photoRow->addWidget(caption);
            photoRow->addWidget(m_photoState, 1);
            photoRow->addWidget(m_photoChoose);
            photoRow->addWidget(m_photoRemove);
            boxLayout->addLayout(photoRow);
            connect(m_photoChoose, &QPushButton::clicked, this, &CvForm::choosePhoto);
            connect(m_photoRemove, &QPushButton::clicked, this, &CvForm::removePhoto);
        }
        layout->addWidget(group.box);
        m_groups.push_back(std::move(group));
    }
    layout->addStretch(1);
}

void CvForm::buildFields(Group& group, int entry, QWidget* parent, QBoxLayout* layout) {
    const SectionRow& row = *group.row;
    auto* rows = new QFormLayout;
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rows->setRowWrapPolicy(QFormLayout::WrapLongRows);
    const QString entryWords =
        entry < 0
            ? QString()
            : u" ("_s + txt::kEntryHeading.toString().arg(row.entryCaption).arg(entry + 1) + u')';
    // The columns' headings, over a group's fields and its first entry's,
    // while the versions stand side by side.
    if (entry <= 0) {
        auto* headings = new QHBoxLayout;
        for (const char* side : {"own", "twin"}) {
            auto* heading = new QLabel(parent);
            heading->setObjectName(u"versionHeading_"_s + QLatin1StringView(side));
            QFont bold = smallerFont(heading);
            bold.setBold(true);
            heading->setFont(bold);
            heading->setVisible(!m_stacked);
            headings->addWidget(heading, 1);
        }
        rows->addRow(QString(), headings);
    }
    for (const FieldRow& fieldRow : row.fields) {
        for (const bool twin : {false, true}) {
            if (twin && !hasTwin(fieldRow))
                continue;
            Field field;
            field.section = &row;
            field.row = &fieldRow;
            field.entry = entry;
            field.twin = twin;
            field.path = twin ? twinPath() : DocumentPath();
            field.path += resume::pathOf(row.path);
            if (entry >= 0)
                field.path << resume::PathStep(qsizetype(entry));
            field.path += resume::pathOf(fieldRow.key);
            QWidget* control = nullptr;
            switch (fieldRow.kind) {
            case FieldKind::Line: {
                auto* edit = new QLineEdit(parent);
                connect(edit, &QLineEdit::textEdited, this, [this, edit] {
                    for (const Group& g : m_groups)
                        for (const Field& f : g.fields)
                            if (f.control == edit)
                                return edited(f);
                });
                if (!fieldRow.latin)
                    spell::attachSpellCheck(edit);
                control = edit;
                break;
            }
            case FieldKind::Text:
            case FieldKind::Lines: {
                auto* edit = new QPlainTextEdit(parent);
                edit->setTabChangesFocus(true);
                edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                edit->setFixedHeight(textLines(edit, fieldRow.kind == FieldKind::Text ? 4 : 3));
                connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] {
                    for (const Group& g : m_groups)
                        for (const Field& f : g.fields)
                            if (f.control == edit)
                                return edited(f);
                });
                spell::attachSpellCheck(edit);
                edit->viewport()->installEventFilter(this);
                control = edit;
                break;
            }
            case FieldKind::MaritalStatus: {
                auto* choice = new QComboBox(parent);
                choice->setFocusPolicy(Qt::StrongFocus);
                choice->addItem(str(txt::kNoMaritalStatus));
                for (int i = 1; i < kComboItemCount; ++i)
                    choice->addItem(trimSpaces(comboItemText(i)));
                connect(choice, &QComboBox::activated, this, [this, choice] {
                    for (const Group& g : m_groups)
                        for (const Field& f : g.fields)
                            if (f.control == choice)
                                return edited(f);
                });
                control = choice;
                break;
            }
            }
            control->setObjectName((twin ? u"twin_"_s : QString()) +
                                   fieldObjectName(row, entry, fieldRow));
            control->installEventFilter(this);
            if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
                plain->setUndoRedoEnabled(false);
            control->setAccessibleName(fieldRow.caption + entryWords);
            control->setProperty("fieldName", control->accessibleName());
            if (fieldRow.latin)
                control->setLayoutDirection(Qt::LeftToRight);
            field.control = control;
            if (twin) {
                // The second version's fields on a faintly tinted ground,
                // told apart from the own version's when they stand one
                // above the other.
                QPalette tinted = control->palette();
                tinted.setColor(QPalette::Base, QColor(0xf2, 0xf6, 0xfb));
                control->setPalette(tinted);
                // Beside its own field, in the same row.
                Field& own = group.fields.back();
                own.pair->addWidget(control, 1);
                own.partner = int(group.fields.size());
                field.partner = int(group.fields.size()) - 1;
                group.fields.push_back(field);
                continue;
            }
            auto* caption = new QLabel(fieldRow.caption, parent);
            caption->setBuddy(control);
            field.pair =
                new QBoxLayout(m_stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
            field.pair->addWidget(control, 1);
            // The marital status, one choice of the record's list for both
            // versions, keeps the width of one column; a code, an e-mail or
            // a date spans both.
            if (fieldRow.kind == FieldKind::MaritalStatus)
                field.pair->addStretch(1);
            rows->addRow(caption, field.pair);
            if (entry < 0 && row.path == u"basics"_s && basicsKeysInRecord().count(fieldRow.key)) {
                field.mark = new QLabel(parent);
                field.mark->setObjectName(control->objectName() + u"_mark"_s);
                field.mark->setWordWrap(true);
                field.mark->setTextFormat(Qt::PlainText);
                field.mark->setFont(smallerFont(field.mark));
                field.mark->hide();
                rows->addRow(QString(), field.mark);
            }
            group.fields.push_back(field);
        }
    }
    layout->addLayout(rows);
}

bool CvForm::eventFilter(QObject* watched, QEvent* event) {
    // The menu of a field offers the spelling's choices: one of them is an
    // edit of its own.
    if (event->type() == QEvent::ContextMenu)
        m_separateNext = true;
    // The wheel scrolls the form: it changes a choice only once the choice
    // has the focus, never while the form scrolls past it.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) &&
        !static_cast<QWidget*>(watched)->hasFocus()) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CvForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setStacked(event->size().width() < kSideBySideWidth);
}

void CvForm::setStacked(bool stacked) {
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    for (Group& group : m_groups)
        for (Field& field : group.fields)
            if (field.pair)
                field.pair->setDirection(stacked ? QBoxLayout::TopToBottom
                                                 : QBoxLayout::LeftToRight);
    for (QLabel* heading : m_content->findChildren<QLabel*>()) {
        if (heading->objectName().startsWith(u"versionHeading_"_s))
            heading->setVisible(!stacked);
    }
}

void CvForm::buildEntries(Group& group) {
    // The old entries go after the event that removed them (the click may
    // come from one of their own buttons).
    for (QWidget* frame : group.entryFrames) {
        frame->hide();
        group.entries->removeWidget(frame);
        frame->setParent(nullptr);
        frame->deleteLater();
    }
    group.entryFrames.clear();
    group.entryMarks.clear();
    group.fields.clear();
    m_directionsSet = false; // the new entries' fields take their directions
    const SectionRow& row = *group.row;
    const qsizetype count = resume::entriesAt(m_draft.document, resume::pathOf(row.path)).size();
    QWidget* last = group.add;
    for (int i = 0; i < int(count); ++i) {
        auto* frame = new QFrame(group.box);
        frame->setObjectName(row.name + u'_' + QString::number(i) + u"_entry"_s);
        frame->setFrameShape(QFrame::StyledPanel);
        const QString heading = txt::kEntryHeading.toString().arg(row.entryCaption).arg(i + 1);
        frame->setAccessibleName(heading);
        auto* layout = new QVBoxLayout(frame);
        auto* top = new QHBoxLayout;
        auto* title = new QLabel(heading, frame);
        title->setObjectName(row.name + u'_' + QString::number(i) + u"_heading"_s);
        top->addWidget(title, 1);
        const auto button = [&](QStringView text, const QString& name, const QKeySequence& key) {
            auto* b = new QPushButton(str(text), frame);
            b->setObjectName(row.name + u'_' + QString::number(i) + u'_' + name);
            b->setAccessibleName(str(text) + u' ' + heading);
            b->setToolTip(shortcutTip(key));
            b->setAutoDefault(false);
            top->addWidget(b);
            return b;
        };
        QPushButton* up = button(txt::kMoveUp, u"up"_s, kMoveUpKey);
        QPushButton* down = button(txt::kMoveDown, u"down"_s, kMoveDownKey);
        QPushButton* remove = button(txt::kRemoveEntry, u"remove"_s, kRemoveKey);
        up->setEnabled(i > 0);
        down->setEnabled(i + 1 < count);
        layout->addLayout(top);
        buildFields(group, i, frame, layout);
        auto* mark = new QLabel(frame);
        mark->setObjectName(row.name + u'_' + QString::number(i) + u"_mark"_s);
        mark->setWordWrap(true);
        mark->setTextFormat(Qt::PlainText);
        mark->setFont(smallerFont(mark));
        mark->setVisible(listInRecord(row.path));
        layout->addWidget(mark);
        group.entryMarks.push_back(mark);
        const SectionRow* s = &row;
        connect(up, &QPushButton::clicked, this, [this, s, i] {
            if (Group* g = groupOf(s))
                moveEntry(*g, i, -1);
        });
        connect(down, &QPushButton::clicked, this, [this, s, i] {
            if (Group* g = groupOf(s))
                moveEntry(*g, i, 1);
        });
        connect(remove, &QPushButton::clicked, this, [this, s, i] {
            if (Group* g = groupOf(s))
                removeEntry(*g, i);
        });
        const auto shortcut = [&](const QKeySequence& key, int by) {
            auto* sc = new QShortcut(key, frame);
            sc->setContext(Qt::WidgetWithChildrenShortcut);
            connect(sc, &QShortcut::activated, this, [this, s, i, by] {
                Group* g = groupOf(s);
                if (!g)
                    return;
                if (by == 0)
                    removeEntry(*g, i);
                else
                    moveEntry(*g, i, by);
            });
        };
        shortcut(kMoveUpKey, -1);
        shortcut(kMoveDownKey, 1);
        shortcut(kRemoveKey, 0);
        group.entries->addWidget(frame);
        group.entryFrames.push_back(frame);
        // The keyboard goes from the list's add button through the entries
        // in their order: each control after the one before it.
        for (QWidget* w : {static_cast<QWidget*>(up), static_cast<QWidget*>(down),
                           static_cast<QWidget*>(remove)}) {
            QWidget::setTabOrder(last, w);
            last = w;
        }
        for (const Field& f : group.fields)
            if (f.entry == i) {
                QWidget::setTabOrder(last, f.control);
                last = f.control;
            }
    }
    if (!m_editable)
        setEditable(false, m_banner->text());
}

CvForm::Group* CvForm::groupOf(const SectionRow* row) {
    for (Group& g : m_groups)
        if (g.row == row)
            return &g;
    return nullptr;
}

void CvForm::startDraft(const CvDraft& draft) {
    m_undo->clear();
    m_haveView = false;
    apply(draft);
    m_undo->setClean();
}

void CvForm::apply(const CvDraft& draft) {
    m_draft = draft;
    m_applying = true;
    for (Group& group : m_groups) {
        if (!group.row->list)
            continue;
        const qsizetype count =
            resume::entriesAt(m_draft.document, resume::pathOf(group.row->path)).size();
        if (count != qsizetype(group.entryFrames.size()))
            buildEntries(group);
    }
    refreshControls();
    applyDirections();
    updateTranslationMarks();
    updatePhotoRow();
    m_applying = false;
    emit draftChanged();
}

QJsonValue CvForm::valueOf(const Field& field) const {
    switch (field.row->kind) {
    case FieldKind::Line:
        return typedText(static_cast<QLineEdit*>(field.control)->text());
    case FieldKind::Text:
        return typedText(static_cast<QPlainTextEdit*>(field.control)->toPlainText());
    case FieldKind::Lines: {
        QJsonArray items;
        for (const QString& line :
             static_cast<QPlainTextEdit*>(field.control)->toPlainText().split(u'\n'))
            if (!trimSpaces(line).isEmpty())
                items.append(line);
        if (items.isEmpty())
            return QJsonValue(QJsonValue::Undefined);
        return items;
    }
    case FieldKind::MaritalStatus: {
        const auto* choice = static_cast<QComboBox*>(field.control);
        if (choice->currentIndex() <= 0)
            return QJsonValue(QJsonValue::Undefined);
        return choice->currentText();
    }
    }
    return QJsonValue(QJsonValue::Undefined);
}

void CvForm::putValue(const Field& field, const QJsonValue& value) {
    const QSignalBlocker blocker(field.control);
    switch (field.row->kind) {
    case FieldKind::Line:
        static_cast<QLineEdit*>(field.control)->setText(value.toString());
        break;
    case FieldKind::Text:
        static_cast<QPlainTextEdit*>(field.control)->setPlainText(value.toString());
        break;
    case FieldKind::Lines: {
        QStringList lines;
        for (const QJsonValue& item : value.toArray())
            if (item.isString())
                lines << item.toString();
        static_cast<QPlainTextEdit*>(field.control)->setPlainText(lines.join(u'\n'));
        break;
    }
    case FieldKind::MaritalStatus: {
        auto* choice = static_cast<QComboBox*>(field.control);
        const int index = value.isString() ? choice->findText(trimSpaces(value.toString())) : 0;
        choice->setCurrentIndex(index < 0 ? 0 : index);
        break;
    }
    }
}

void CvForm::refreshControls() {
    for (const Group& group : m_groups)
        for (const Field& field : group.fields) {
            const QJsonValue stored =
                shownValue(field.row->kind, resume::valueAt(m_draft.document, field.path));
            if (valueOf(field) != stored)
                putValue(field, stored);
        }
}

void CvForm::edited(const Field& field) {
    if (m_applying)
        return;
    if (!m_editable) {
        // A control that cannot be locked against typing (none should
        // reach here): the draft keeps its text.
        refreshControls();
        emit refusedWhileReadOnly();
        return;
    }
    CvDraft after = m_draft;
    const QJsonObject document =
        field.twin ? withTwinStarted(m_draft.document, field) : m_draft.document;
    after.document = resume::withValueAt(document, field.path, valueOf(field));
    if (field.twin) {
        // A twin left with nothing but what its start copied (the letters
        // typed into it taken out again) is no twin at all.
        const QJsonObject own = resume::withoutTwin(after.document);
        if (resume::twinOf(after.document) == resume::twinOf(withTwinStarted(own, field)))
            after.document = own;
    }
    if (after == m_draft)
        return;
    push(txt::kTyping.toString().arg(field.row->caption), after, resume::pathText(field.path));
}

void CvForm::push(const QString& text, const CvDraft& after, const QString& mergeKey) {
    QString key = mergeKey;
    if (m_separateNext && !key.isEmpty()) {
        // A key of its own: merged neither into the typing before it nor
        // into the typing after it.
        key += u"#menu"_s + QString::number(++m_separated);
    }
    m_separateNext = false;
    m_undo->push(new DraftCommand(text, m_draft, after, key,
                                  [this](const CvDraft& draft) { apply(draft); }));
}

void CvForm::addEntry(Group& group, int at) {
    if (!m_editable)
        return;
    CvDraft after = m_draft;
    const DocumentPath list = resume::pathOf(group.row->path);
    after.document = resume::withEntryAdded(m_draft.document, list, at);
    // The twin's entries stay beside their own: one is put in at the same
    // place where the twin's list reaches it.
    const DocumentPath twinList = twinPath() + list;
    if (resume::entriesAt(after.document, twinList).size() > at)
        after.document = resume::withEntryAdded(after.document, twinList, at);
    push(txt::kAdding.toString().arg(group.row->entryCaption), after);
    focusEntry(group, at);
}

void CvForm::removeEntry(Group& group, int entry) {
    if (!m_editable)
        return;
    CvDraft after = m_draft;
    const DocumentPath list = resume::pathOf(group.row->path);
    after.document = resume::withEntryRemoved(m_draft.document, list, entry);
    if (after == m_draft)
        return;
    // The entry's translation goes with it.
    after.document = resume::withEntryRemoved(after.document, twinPath() + list, entry);
    push(txt::kRemoving.toString().arg(group.row->entryCaption), after);
    if (group.entryFrames.empty())
        group.add->setFocus(Qt::OtherFocusReason);
    else
        focusEntry(group, qMin(entry, int(group.entryFrames.size()) - 1));
}

void CvForm::moveEntry(Group& group, int entry, int by) {
    if (!m_editable)
        return;
    const int to = entry + by;
    if (to < 0 || to >= int(group.entryFrames.size()))
        return;
    // The field typed in keeps the focus in the entry's new place.
    const FieldRow* focused = nullptr;
    for (const Field& f : group.fields)
        if (f.entry == entry && f.control->hasFocus())
            focused = f.row;
    CvDraft after = m_draft;
    const DocumentPath list = resume::pathOf(group.row->path);
    after.document = resume::withEntryMoved(m_draft.document, list, entry, to);
    // Its translation moves with it; a twin's list too short for the move
    // is made long enough with empty entries.
    const DocumentPath twinList = twinPath() + list;
    const qsizetype twinCount = resume::entriesAt(after.document, twinList).size();
    if (twinCount > qMin(entry, to)) {
        QJsonArray entries = resume::entriesAt(after.document, twinList);
        while (entries.size() <= qMax(entry, to))
            entries.append(QJsonObject());
        after.document = resume::withEntryMoved(
            resume::withValueAt(after.document, twinList, entries), twinList, entry, to);
    }
    push(txt::kMoving.toString().arg(group.row->entryCaption), after);
    for (const Field& f : group.fields)
        if (f.entry == to && (!focused || f.row == focused)) {
            f.control->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void CvForm::focusEntry(Group& group, int entry) {
    for (const Field& f : group.fields)
        if (f.entry == entry) {
            m_scroll->ensureWidgetVisible(f.control);
            f.control->setFocus(Qt::OtherFocusReason);
            return;
        }
}

QJsonObject CvForm::withTwinStarted(const QJsonObject& document, const Field& field) const {
    const QJsonObject own = resume::withoutTwin(document);
    const bool started = resume::twinOf(document).has_value();
    QJsonObject twin = resume::valueAt(document, twinPath()).toObject();
    if (!twin.value(u"basics"_s).isObject())
        twin.insert(u"basics"_s, QJsonObject());
    // The facts that are written alike in both languages (e-mail, phones,
    // links, dates, codes) are not typed twice: a twin begun now takes
    // those of the person, and an entry begun now those of its own entry.
    const auto copyFacts = [&](const SectionRow& section, const DocumentPath& at) {
        for (const FieldRow& row : section.fields) {
            if (hasTwin(row))
                continue;
            const DocumentPath path = at + resume::pathOf(row.key);
            const QJsonValue value = resume::valueAt(own, path);
            if (!value.isUndefined() && resume::valueAt(twin, path).isUndefined())
                twin = resume::withValueAt(twin, path, value);
        }
    };
    if (!started)
        for (const SectionRow& section : formSections())
            if (!section.list && section.path == u"basics"_s)
                copyFacts(section, resume::pathOf(section.path));
    if (field.entry >= 0) {
        DocumentPath entry = resume::pathOf(field.section->path);
        entry << resume::PathStep(qsizetype(field.entry));
        const QJsonValue was = resume::valueAt(twin, entry);
        if (was.isUndefined() || (was.isObject() && was.toObject().isEmpty()))
            copyFacts(*field.section, entry);
    }
    return resume::withTwin(document, twin);
}

void CvForm::applyDirections() {
    const resume::CvLanguage own = ownLanguageOfDraft(m_draft.document);
    if (m_directionsSet && own == m_ownLanguage)
        return;
    m_directionsSet = true;
    m_ownLanguage = own;
    const resume::CvLanguage other = otherLanguage(own);
    for (Group& group : m_groups)
        for (Field& field : group.fields)
            if (hasTwin(*field.row)) {
                const bool arabic = (field.twin ? other : own) == resume::CvLanguage::Arabic;
                const Qt::LayoutDirection direction = arabic ? Qt::RightToLeft : Qt::LeftToRight;
                field.control->setLayoutDirection(direction);
                if (auto* plain = qobject_cast<QPlainTextEdit*>(field.control)) {
                    // The paragraphs' own direction too: an empty one, or
                    // one that begins with a Latin name, keeps its side.
                    QTextOption option = plain->document()->defaultTextOption();
                    option.setTextDirection(direction);
                    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                    plain->document()->setDefaultTextOption(option);
                }
                field.control->setAccessibleName(field.control->property("fieldName").toString() +
                                                 str(arabic ? txt::kInArabic : txt::kInEnglish));
            }
    for (QLabel* heading : m_content->findChildren<QLabel*>()) {
        const bool isOwn = heading->objectName() == u"versionHeading_own"_s;
        if (!isOwn && heading->objectName() != u"versionHeading_twin"_s)
            continue;
        const resume::CvLanguage language = isOwn ? own : other;
        heading->setText(str(versionHeading(language)));
        // Over the side its column's texts begin on.
        heading->setAlignment(
            Qt::AlignAbsolute | Qt::AlignVCenter |
            (language == resume::CvLanguage::Arabic ? Qt::AlignRight : Qt::AlignLeft));
    }
}

void CvForm::updateTranslationMarks() {
    const resume::CvLanguage own = m_ownLanguage;
    for (Group& group : m_groups)
        for (const Field& field : group.fields) {
            if (field.partner < 0)
                continue;
            const Field& partner = group.fields[size_t(field.partner)];
            const auto filled = [this](const Field& f) {
                return !shownValue(f.row->kind, resume::valueAt(m_draft.document, f.path))
                            .isUndefined();
            };
            const bool untranslated = !filled(field) && filled(partner);
            const bool arabic =
                (field.twin ? otherLanguage(own) : own) == resume::CvLanguage::Arabic;
            const QString placeholder =
                untranslated ? str(txt::kNoTranslation)
                             : str(arabic ? txt::kArabicPlaceholder : txt::kEnglishPlaceholder);
            const QString description =
                untranslated ? str(txt::kNoTranslationDescription) : QString();
            if (field.control->property("untranslated").toBool() == untranslated &&
                field.control->accessibleDescription() == description &&
                field.control->property("placeholderText").toString() == placeholder)
                continue;
            field.control->setProperty("untranslated", untranslated);
            field.control->setAccessibleDescription(description);
            if (auto* line = qobject_cast<QLineEdit*>(field.control))
                line->setPlaceholderText(placeholder);
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(field.control))
                plain->setPlaceholderText(placeholder);
        }
}

void CvForm::setEditable(bool editable, const QString& banner) {
    m_editable = editable;
    m_banner->setText(banner);
    m_banner->setVisible(!editable && !banner.isEmpty());
    for (const Group& group : m_groups) {
        for (const Field& field : group.fields) {
            if (auto* line = qobject_cast<QLineEdit*>(field.control))
                line->setReadOnly(!editable);
            else if (auto* text = qobject_cast<QPlainTextEdit*>(field.control))
                text->setReadOnly(!editable);
            else
                field.control->setEnabled(editable);
        }
        if (group.add)
            group.add->setEnabled(editable);
        for (QWidget* frame : group.entryFrames)
            for (QPushButton* b : frame->findChildren<QPushButton*>())
                b->setEnabled(editable);
    }
    // The move buttons stay off at the ends of their list.
    if (editable)
        for (const Group& group : m_groups)
            for (size_t i = 0; i < group.entryFrames.size(); ++i) {
                const QString stem = group.row->name + u'_' + QString::number(i);
                if (auto* up = group.entryFrames[i]->findChild<QPushButton*>(stem + u"_up"_s))
                    up->setEnabled(i > 0);
                if (auto* down = group.entryFrames[i]->findChild<QPushButton*>(stem + u"_down"_s))
                    down->setEnabled(i + 1 < group.entryFrames.size());
            }
    updatePhotoRow();
}

void CvForm::updatePhotoRow() {
    if (!m_photoState)
        return;
    if (m_draft.photo) {
        const QImage image = QImage::fromData(m_draft.photo->bytes);
        const QString kind = m_draft.photo->mimeType == u"image/png"_s ? u"PNG"_s : u"JPEG"_s;
        m_photoState->setText(
            txt::kPhotoState.toString().arg(kind).arg(image.width()).arg(image.height()));
    } else {
        m_photoState->setText(str(txt::kNoPhoto));
    }
    m_photoChoose->setEnabled(m_editable);
    m_photoRemove->setEnabled(m_editable && m_draft.photo.has_value());
}

void CvForm::choosePhoto() {
    if (!m_editable)
        return;
    const QString file = chooseFileToOpen(this, str(txt::kPhotoCaption),
                                          startFolder(DialogFolder::Photo), str(txt::kPhotoFilter));
    if (file.isEmpty())
        return;
    rememberFolder(DialogFolder::Photo, file);
    const PhotoLoad load = loadPhoto(file, QString(), &fitPhoto);
    if (!load.photo) {
        showMessage(this, str(txt::kWindowTitle),
                    str(txt::kPhotoRefused) + u'\n' + keptLeftToRight(file) + u'\n' +
                        photoProblemInArabic(load.problem) +
                        (load.detail.isEmpty() ? QString() : u'\n' + load.detail),
                    MessageIcon::Error);
        return;
    }
    CvDraft after = m_draft;
    after.photo = load.photo;
    push(str(txt::kPhotoChange), after);
}

void CvForm::removePhoto() {
    if (!m_editable || !m_draft.photo)
        return;
    CvDraft after = m_draft;
    after.photo.reset();
    push(str(txt::kPhotoChange), after);
}

void CvForm::showRecordView(const resume::DraftView& view) {
    m_lastView = view;
    m_haveView = true;
    // Which record fields each mark shows.
    std::map<QLabel*, std::vector<int>> shows;
    Group* person = nullptr;
    const auto group = [this](const QString& path) -> Group* {
        for (Group& g : m_groups)
            if (g.row->list && g.row->path == path)
                return &g;
        return nullptr;
    };
    for (Group& g : m_groups) {
        if (g.row->name == u"person"_s)
            person = &g;
        for (const Field& f : g.fields)
            if (f.mark)
                shows[f.mark];
        for (QLabel* mark : g.entryMarks)
            shows[mark];
    }
    const auto entryMark = [&](const QString& path, int entry) -> QLabel* {
        Group* g = group(path);
        if (!g || entry < 0 || entry >= int(g->entryMarks.size()))
            return nullptr;
        return g->entryMarks[size_t(entry)];
    };
    for (int k = 0; k < kTextFieldCount; ++k) {
        const FieldSource& source = view.sources[size_t(k)];
        QLabel* mark = nullptr;
        switch (source.kind) {
        case FieldSource::Kind::None:
            break;
        case FieldSource::Kind::BasicsKey:
            for (Group& g : m_groups)
                for (const Field& f : g.fields)
                    if (f.mark && f.entry < 0 && f.row->key == source.key)
                        mark = f.mark;
            break;
        case FieldSource::Kind::Location:
            mark = person ? person->mark : nullptr;
            break;
        case FieldSource::Kind::Entry:
        case FieldSource::Kind::MotherTongue:
        case FieldSource::Kind::RefereeName:
        case FieldSource::Kind::RefereePhone:
            mark = entryMark(source.kind == FieldSource::Kind::Entry          ? source.key
                             : source.kind == FieldSource::Kind::MotherTongue ? u"languages"_s
                                                                              : u"references"_s,
                             source.entry);
            break;
        case FieldSource::Kind::AllSkills:
            for (Group& g : m_groups)
                if (g.row->name == u"skills"_s)
                    mark = g.mark;
            break;
        case FieldSource::Kind::OtherLanguages:
            for (int entry : source.entries)
                if (QLabel* each = entryMark(u"languages"_s, entry))
                    shows[each].push_back(k);
            break;
        }
        if (mark)
            shows[mark].push_back(k);
    }
    std::set<QLabel*> entryMarks;
    for (const Group& g : m_groups)
        entryMarks.insert(g.entryMarks.begin(), g.entryMarks.end());
    for (auto& [mark, fields] : shows) {
        if (fields.empty()) {
            // An entry beyond the record's room is said so; an empty field
            // of the person needs no word.
            mark->setText(str(txt::kRecordMarkNone));
            mark->setStyleSheet(u"color:#777"_s);
            mark->setVisible(entryMarks.count(mark) > 0);
            continue;
        }
        QStringList texts;
        bool shortened = false;
        for (int k : fields) {
            texts << view.fields[size_t(k)].shown;
            shortened = shortened || view.fields[size_t(k)].shortened;
        }
        mark->setText(txt::kRecordMark.toString().arg(texts.join(u" | "_s)) +
                      (shortened ? str(txt::kRecordMarkShortened) : QString()));
        mark->setStyleSheet(shortened ? u"color:#9a4b00"_s : u"color:#555"_s);
        mark->setAccessibleName(mark->text());
        mark->show();
    }
    // The person group's own mark (the address) and the skills' mark show
    // only when the record keeps something of them.
    for (Group& g : m_groups)
        if (g.mark && shows[g.mark].empty())
            g.mark->hide();
}

} // namespace cv::library::form
