#include "library/library_actions.h"

#include "library/action_table.h"
#include "library/cv_library.h"
#include "library/library_texts.h"
#include "platform/arabic_ui.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace cv::library {

using namespace Qt::StringLiterals;

namespace {

// Every key the platform binds to the standard action (Redo is Ctrl+Y
// and Ctrl+Shift+Z on many desktops), else the row's own keys.
QList<QKeySequence> keysOf(const ActionRow& row) {
    if (row.standardKey != QKeySequence::UnknownKey) {
        const QList<QKeySequence> standard = QKeySequence::keyBindings(row.standardKey);
        if (!standard.isEmpty())
            return standard;
    }
    if (row.keys.isEmpty())
        return {};
    return {QKeySequence(row.keys.toString())};
}

} // namespace

LibraryActions::LibraryActions(CvLibrary* window) : QObject(window) {
    setObjectName(u"libraryActions"_s);
    for (const ActionRow& row : kActionRows) {
        auto* action = new QAction(str(row.text), window);
        action->setObjectName(row.objectName.toString());
        action->setShortcuts(keysOf(row));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, window, row.slot);
        m_actions.at(size_t(row.id)) = action;
    }
}

void LibraryActions::fillMenuBar(QMenuBar* bar) const {
    bar->setObjectName(u"menuBar"_s);
    for (const MenuRow& menuRow : kMenuRows) {
        QMenu* menu = bar->addMenu(str(menuRow.text));
        menu->setObjectName(menuRow.objectName.toString());
        for (const ActionRow& row : kActionRows) {
            if (row.menu != menuRow.id)
                continue;
            if (row.separatorBefore)
                menu->addSeparator();
            menu->addAction(action(row.id));
        }
        makeMenuRightToLeft(menu);
    }
}

QPushButton* LibraryActions::buttonFor(ActionId id, QStringView objectName, QWidget* parent) const {
    QAction* act = action(id);
    auto* button = new QPushButton(act->text(), parent);
    button->setObjectName(objectName.toString());
    button->setAccessibleName(act->text().remove(u"…"_s));
    button->setToolTip(act->shortcut().toString(QKeySequence::NativeText));
    button->setEnabled(act->isEnabled());
    connect(button, &QPushButton::clicked, act, &QAction::trigger);
    connect(act, &QAction::changed, button,
            [button, act] { button->setEnabled(act->isEnabled()); });
    return button;
}

} // namespace cv::library

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_library_actions.cpp"
