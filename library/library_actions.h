// LibraryActions: the actions of the CV library window, made from one
// table (library/action_table.h: text, object name, key, menu, slot), its
// menus and the side panel's buttons that trigger them.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QStringView>
#include <array>

class QAction;
class QMenuBar;
class QPushButton;
class QWidget;

namespace cv::library {

class CvLibrary;

// Each action of the window, in the order of the table.
enum class ActionId {
    SavePdf,
    SaveDocx,
    SaveOdt,
    SavePage,
    Print,
    OpenInBrowser,
    ExportThisJson,
    ExportAllJson,
    ImportJson,
    Delete,
    OpenEditor,
    Quit,
    NewCv,
    SaveCv,
    Undo,
    Redo,
    About,
    Count // not an action: how many there are
};

// The window's menus, in the order of the menu bar.
enum class MenuId { File, Edit, Cv, Help, Count };

struct MenuRow {
    MenuId id;
    QStringView text;
    QStringView objectName;
};

struct ActionRow {
    ActionId id;
    QStringView text;
    QStringView objectName;
    // The platform's key for the action where one exists; keys where there
    // is none, or where the platform binds the standard key to nothing.
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    QStringView keys = {};
    MenuId menu = MenuId::File;
    // In its menu after a separator.
    bool separatorBefore = false;
    // What it does: a member of the window.
    void (CvLibrary::*slot)() = nullptr;
};

class LibraryActions : public QObject {
    Q_OBJECT
public:
    // Makes every action of the table on the window, each triggering its
    // slot there (a shortcut of the window, as long as it is enabled).
    explicit LibraryActions(CvLibrary* window);

    QAction* action(ActionId id) const { return m_actions.at(size_t(id)); }

    // The menus of the table on the bar, their actions in the table's order,
    // drawn right to left.
    void fillMenuBar(QMenuBar* bar) const;

    // A button of the side panel for the action: its text, its key as the
    // tool tip, enabled with it.
    QPushButton* buttonFor(ActionId id, QStringView objectName, QWidget* parent) const;

private:
    std::array<QAction*, size_t(ActionId::Count)> m_actions{};
};

} // namespace cv::library
