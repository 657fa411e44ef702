#pragma once

// Customising tool bars with the mouse (class library only): commands
// dropped from the customisation dialog onto a bar, and buttons dragged with
// Alt held down to another place on any bar, or off the bars to remove them.

#include <QPixmap>
#include <QString>
#include <vector>

class CMFCToolBar;
class QMainWindow;
class QToolBar;
class QWidget;

// The drag data of a command from the customisation dialog: its id as text.
inline const QString kCommandMimeType = QStringLiteral("application/x-afx-command");

// Ties the bar's widget to its object; a frame's bar (customisable) also
// takes dropped commands and Alt+drags of its buttons.
void AfxRegisterToolBar(CMFCToolBar* toolBar, QToolBar* widget, bool customizable);
// The tool bar of widget or of the bar that holds it; nullptr when none.
CMFCToolBar* AfxToolBarOf(const QWidget* widget);
// The frame's own tool bars (not the menu bar, not the panes' bars), in the order they were made.
std::vector<CMFCToolBar*> AfxFrameToolBars(const QMainWindow* window);
// User image index of the class library's user images (null when there is none).
QPixmap AfxUserImage(int index);
// The slot (button index) before which something dropped at pos in the bar goes.
int AfxToolBarDropSlot(const CMFCToolBar* toolBar, const QPoint& pos);

// The customisation options, which apply to all of a frame's tool bars at once:
// tooltips on the buttons, text labels under them.
bool AfxToolBarShowsTooltips(const CMFCToolBar& toolBar);
void AfxSetToolBarTooltips(CMFCToolBar& toolBar, bool on);
bool AfxToolBarShowsTextLabels(const CMFCToolBar& toolBar);
void AfxSetToolBarTextLabels(CMFCToolBar& toolBar, bool on);
