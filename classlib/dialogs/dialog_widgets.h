#pragma once

#include <QDialog>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "classlib/core/types.h"

class CDialog;
class QLineEdit;
class QListWidget;

// Qt widgets behind the dialog classes (class library only).

// The dialog window: closing, Escape and the default button go through the
// dialog object's OK and Cancel handling; only EndDialog ends the run.
class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog* dialog, QWidget* parent);
    ~DialogWindow() override;
    void End(int result) { QDialog::done(result); }
    void reject() override;
    void accept() override;
    void done(int result) override;

private:
    CDialog* m_dialog;
};

// The title-bar buttons a dialog template's window style asks for: a caption,
// the close button with the system menu, and minimise or maximise buttons only
// where the style has them.
Qt::WindowFlags DialogWindowFlags(DWORD style);

// Keeps a control's text and its widget's window title equal, so that the
// window-text operations of CWnd read and write the control's text. The text
// widget may be the control itself or its edit field.
void MirrorWindowTitle(QWidget* control, QWidget* textWidget);

// Sets an edit's read-only state; a read-only edit shows the window colour
// behind its text, as the platform's edits do.
void SetEditReadOnly(QLineEdit* edit, bool readOnly);

// Simple combo box: edit field and an always-visible list below it.
class SimpleComboWidget : public QWidget {
public:
    SimpleComboWidget(bool sorted, QWidget* parent);
    QLineEdit* Edit() const { return m_edit; }
    QListWidget* List() const { return m_list; }
    int AddItem(const QString& text);
    void Select(int index);  // -1: no selection; the edit field shows the item

private:
    void resizeEvent(QResizeEvent* event) override;
    QLineEdit* m_edit;
    QListWidget* m_list;
    bool m_sorted;
};

// Scroll bar that reports its actions as scroll codes and leaves its
// position to the handler, as the platform's scroll-bar control does.
class DialogScrollBar : public QScrollBar {
public:
    using Handler = std::function<void(unsigned code, int pos)>;
    DialogScrollBar(QWidget* parent, Handler handler);

private:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void OnAction(int action);
    Handler m_handler;
};
