#pragma once

// The buttons of a tool bar, shared by both tool bar classes: one action per
// table entry (0 is a separator), tooltips and prompts from the command
// strings, and the command-update pass. Internal to the class library.

#include <QToolBar>
#include <functional>
#include <memory>
#include <vector>

#include "classlib/core/types.h"

class CCmdTarget;
class CObject;
class QAction;
class QPixmap;

class ToolBarButtons {
public:
    // Removes every button (and its action) from the bar.
    void Clear();
    // Adds button id before `before` (at the end when nullptr); a separator
    // for id 0. The button shows image, when there is one, as image number
    // imageIndex of its strip; onPress runs when the button is pressed.
    void Add(QToolBar* bar, UINT id, const QPixmap* image, int imageIndex, QAction* before,
             std::function<void()> onPress);
    // Inserts button id at index (at the end, before `last`, when index is
    // past the end); label names it when its command has no tooltip text.
    void Insert(QToolBar* bar, int index, UINT id, const QPixmap* image, int imageIndex, const QString& label,
                QAction* last, std::function<void()> onPress);
    // Removes button index (and its action); FALSE when there is none.
    bool Remove(int index);
    // Shows image as the button's picture; userImage is its number among the
    // user images (-1: the button's own image again, ownImage).
    void SetUserImage(int index, int userImage, const QPixmap& image);
    int UserImage(int index) const;
    void SetImageIndex(int index, int imageIndex);
    // Tooltips with CBRS_TOOLTIPS, status-bar prompts with CBRS_FLYBY.
    void ApplyStyle(DWORD barStyle) const;
    // Asks target's route for the state of every button; with
    // disableIfNoHandler a button whose command nobody handles is disabled.
    void Update(CCmdTarget* target, BOOL disableIfNoHandler) const;

    int Count() const { return static_cast<int>(m_buttons.size()); }
    // Command id (0 for a separator or an index out of range).
    UINT Id(int index) const;
    // Image index in the strip (-1 for a separator or an index out of range).
    int Image(int index) const;
    BOOL IsEnabled(int index) const;
    BOOL IsChecked(int index) const;

    // The button's action (nullptr out of range).
    QAction* Action(int index) const;
    // Puts action (already in the bar) in place of the button's action, which
    // is deleted; the button now has command id.
    void ReplaceAction(int index, UINT id, QAction* action);
    // An object that the tool bar keeps with the button (nullptr when none).
    CObject* Object(int index) const;
    void SetObject(int index, std::shared_ptr<CObject> object);

private:
    struct Button {
        UINT id;
        int image;
        QAction* action;
        std::shared_ptr<CObject> object;
        int userImage = -1;
    };
    std::vector<Button> m_buttons;
};

// The tool bar areas of the CBRS_ALIGN_* sides.
Qt::ToolBarAreas AfxToolBarAreas(DWORD sides);
