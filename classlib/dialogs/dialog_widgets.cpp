/*
 * Qt widgets behind the dialog classes. DialogWindow turns Qt's accept, reject and done into
 * WM_COMMAND IDOK or IDCANCEL sent to the CDialog, so the dialog's handlers decide whether the
 * window closes. MirrorWindowTitle keeps a control's window title and its inner text widget in
 * step. SimpleComboWidget stacks an edit field over a list. DialogScrollBar reports each slider
 * action to its handler as a scroll code and leaves the moving to the handler.
 */
#include "classlib/dialogs/dialog_widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>

#include "classlib/core/types.h"
#include "classlib/dialogs/cdialog.h"
#include "classlib/dialogs/scroll_step.h"

DialogWindow::DialogWindow(CDialog* dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog) {}

Qt::WindowFlags DialogWindowFlags(DWORD style)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is matched in full, so a style with only part of its bits gets no title bar.
    if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

DialogWindow::~DialogWindow()
{
    // Tells the CDialog that its widget is gone once Qt destroys the window.
    m_dialog->WidgetDestroyed();
}

void DialogWindow::reject()
{
    // The Escape key and the close button both reach reject. The command goes to the dialog rather
    // than closing the window here.
    m_dialog->SendMessage(WM_COMMAND, IDCANCEL);
}

void DialogWindow::accept()
{
    m_dialog->SendMessage(WM_COMMAND, IDOK);
}

void DialogWindow::done(int result)
{
    // Any result other than Accepted counts as a cancel.
    if (result == QDialog::Accepted)
        accept();
    else
        reject();
}

namespace {

QString TextOf(QWidget* w)
{
    if (auto* edit = dynamic_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = dynamic_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = dynamic_cast<QLabel*>(w)) return label->text();
    if (auto* group = dynamic_cast<QGroupBox*>(w)) return group->title();
    return {};
}

void SetTextOf(QWidget* w, const QString& text)
{
    // Setting only on a change stops the two connections in MirrorWindowTitle from echoing the
    // text back and forth without end.
    if (TextOf(w) == text) return;
    if (auto* edit = dynamic_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* button = dynamic_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* label = dynamic_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* group = dynamic_cast<QGroupBox*>(w))
        group->setTitle(text);
}

}  // namespace

void MirrorWindowTitle(QWidget* control, QWidget* textWidget)
{
    control->setWindowTitle(TextOf(textWidget));
    QObject::connect(control, &QWidget::windowTitleChanged, textWidget,
                     [textWidget](const QString& title) { SetTextOf(textWidget, title); });
    // Only a line edit's own text changes flow back into the title. Other text widgets follow the
    // title but never change it.
    if (auto* edit = dynamic_cast<QLineEdit*>(textWidget)) {
        QObject::connect(edit, &QLineEdit::textChanged, control, [control](const QString& text) {
            if (control->windowTitle() != text) control->setWindowTitle(text);
        });
    }
}

void SetEditReadOnly(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    QPalette palette = edit->parentWidget() ? edit->parentWidget()->palette() : edit->palette();
    // A read-only edit takes the window colour as its base so it blends with the dialog. Clearing
    // read-only puts back the parent's palette unchanged.
    if (readOnly) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit->setPalette(palette);
}

SimpleComboWidget::SimpleComboWidget(bool sorted, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_list(new QListWidget(this)), m_sorted(sorted)
{
    // The list never takes focus, so keyboard input stays in the edit field, which is also the
    // widget's focus proxy.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(m_list, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { m_edit->setText(item->text()); });
    setFocusProxy(m_edit);
}

int SimpleComboWidget::AddItem(const QString& text)
{
    int index = m_list->count();
    if (m_sorted) {
        index = 0;
        // Sorted insertion places the item after entries that compare equal ignoring case, as
        // CListBox::AddString does.
        while (index < m_list->count() && QString::compare(m_list->item(index)->text(), text, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    m_list->insertItem(index, text);
    return index;
}

void SimpleComboWidget::Select(int index)
{
    m_list->setCurrentRow(index);
    // -1 clears the selection but keeps the edit text.
    if (index < 0) {
        m_list->clearSelection();
        return;
    }
    m_edit->setText(m_list->item(index)->text());
}

void SimpleComboWidget::resizeEvent(QResizeEvent*)
{
    const int editHeight = m_edit->sizeHint().height();
    // The edit keeps its hinted height at the top, and the list fills the remaining height.
    m_edit->setGeometry(0, 0, width(), editHeight);
    m_list->setGeometry(0, editHeight, width(), height() - editHeight);
}

namespace {

// The thumb of a bar without a page size is a square box, as on the
// platform; the style's own minimum would fill most of a short bar's track
// and hide the position.
class SquareThumbStyle : public QProxyStyle {
public:
    // Proxies a fresh instance of the application's current style, created by that style's name.
    SquareThumbStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // The minimum slider length is set to the bar's height, which makes the thumb of a
        // horizontal bar square.
        if (metric == PM_ScrollBarSliderMin && widget) return widget->height();
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

DialogScrollBar::DialogScrollBar(QWidget* parent, Handler handler)
    : QScrollBar(Qt::Horizontal, parent), m_handler(std::move(handler))
{
    auto* style = new SquareThumbStyle;
    style->setParent(this);
    setStyle(style);
    setRange(0, 100);
    setPageStep(1);  // no page size: the thumb keeps its minimum length
    QObject::connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
    QObject::connect(this, &QAbstractSlider::sliderReleased, this,
                     [this] { m_handler(SB_THUMBPOSITION, sliderPosition()); });
}

void DialogScrollBar::OnAction(int action)
{
    // The action has moved the slider position only; the handler decides
    // where the bar goes, so the position is put back first.
    const int requested = sliderPosition();
    setSliderPosition(value());
    switch (action) {
    case SliderSingleStepSub: m_handler(SB_LINELEFT, 0); break;
    case SliderSingleStepAdd: m_handler(SB_LINERIGHT, 0); break;
    case SliderPageStepSub: m_handler(SB_PAGELEFT, 0); break;
    case SliderPageStepAdd: m_handler(SB_PAGERIGHT, 0); break;
    case SliderToMinimum: m_handler(SB_LEFT, 0); break;
    case SliderToMaximum: m_handler(SB_RIGHT, 0); break;
    case SliderMove: m_handler(SB_THUMBTRACK, requested); break;
    default: break;
    }
}

void DialogScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    // The base handler runs first, so after a drag SB_THUMBPOSITION arrives before SB_ENDSCROLL,
    // and every release ends with SB_ENDSCROLL.
    m_handler(SB_ENDSCROLL, 0);
}
