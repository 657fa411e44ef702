/*
 * Keeps one record per tool-bar entry: its command id, strip image index, the owned action, an
 * optional shared object and a user image. Add and Insert create the actions and wire them to the
 * press callbacks. Clear, Remove and ReplaceAction delete them. Update runs each command button
 * through the target's update route. Bounds-checked getters return 0, -1 or nullptr out of range,
 * while IsEnabled, IsChecked, ReplaceAction and SetObject throw.
 */
#include "classlib/bars/toolbar_buttons.h"

#include <QAction>
#include <QPixmap>
#include <algorithm>

#include "classlib/frame/cframewnd.h"
#include "classlib/core/cmdui_internal.h"
#include "classlib/core/cobject.h"
#include "classlib/res/resource_set.h"

namespace {

// A command string holds the prompt, a line feed and the tooltip.
QString StringPart(UINT id, bool tooltip)
{
    const std::string* text = AfxGetResourceSet().FindString(id);
    if (!text) return {};
    // For example, "Open a file\nOpen" gives the prompt "Open a file" and the tooltip "Open". With
    // no line feed the tooltip is empty and the whole string is the prompt.
    const std::size_t feed = text->find('\n');
    if (tooltip) return feed == std::string::npos ? QString() : QString::fromStdString(text->substr(feed + 1));
    return QString::fromStdString(text->substr(0, feed));
}

}  // namespace

void ToolBarButtons::Clear()
{
    // The actions first: a button's widget may draw its object until it goes.
    for (const Button& button : m_buttons) delete button.action;
    m_buttons.clear();
}

QAction* ToolBarButtons::Action(int index) const
{
    // Out of range gives nullptr, which Insert passes on as the "append" position.
    return index >= 0 && index < Count() ? m_buttons[static_cast<std::size_t>(index)].action : nullptr;
}

void ToolBarButtons::ReplaceAction(int index, UINT id, QAction* action)
{
    Button& button = m_buttons.at(static_cast<std::size_t>(index));
    // The old action is deleted before the new one is recorded, so the button never holds a
    // dangling pointer.
    delete button.action;
    button.action = action;
    button.id = id;
}

CObject* ToolBarButtons::Object(int index) const
{
    return index >= 0 && index < Count() ? m_buttons[static_cast<std::size_t>(index)].object.get() : nullptr;
}

void ToolBarButtons::SetObject(int index, std::shared_ptr<CObject> object)
{
    m_buttons.at(static_cast<std::size_t>(index)).object = std::move(object);
}

void ToolBarButtons::Add(QToolBar* bar, UINT id, const QPixmap* image, int imageIndex, QAction* before,
                         std::function<void()> onPress)
{
    if (id == 0) {
        auto* separator = new QAction(bar);
        separator->setSeparator(true);
        bar->insertAction(before, separator);
        // A separator record has image -1 and no press handler.
        m_buttons.push_back({0, -1, separator, nullptr});
        return;
    }
    // The tooltip part doubles as the button text, used when the bar shows text.
    auto* action = new QAction(StringPart(id, true), bar);
    action->setToolTip(StringPart(id, true));
    action->setStatusTip(StringPart(id, false));
    if (image) action->setIcon(*image);
    // With the bar as context object, the connection ends when the bar is destroyed.
    QObject::connect(action, &QAction::triggered, bar, std::move(onPress));
    bar->insertAction(before, action);
    m_buttons.push_back({id, imageIndex, action, nullptr});
}

void ToolBarButtons::Insert(QToolBar* bar, int index, UINT id, const QPixmap* image, int imageIndex,
                            const QString& label, QAction* last, std::function<void()> onPress)
{
    // A negative index, or one past the end, means append.
    const int at = index < 0 || index > Count() ? Count() : index;
    QAction* before = at < Count() ? Action(at) : last;
    Add(bar, id, image, imageIndex, before, std::move(onPress));
    // The label is used only when the command string has no tooltip part.
    if (id != 0 && m_buttons.back().action->text().isEmpty()) m_buttons.back().action->setText(label);
    // Add appended the record at the end; the rotation moves it to index at. Inserting at 1 among
    // [a,b,c] gives [a,new,b,c], matching where the action was inserted in the bar.
    std::rotate(m_buttons.begin() + at, m_buttons.end() - 1, m_buttons.end());
}

bool ToolBarButtons::Remove(int index)
{
    if (index < 0 || index >= Count()) return false;
    // Deleting the action also takes it off the bar.
    delete m_buttons[static_cast<std::size_t>(index)].action;
    m_buttons.erase(m_buttons.begin() + index);
    return true;
}

void ToolBarButtons::SetUserImage(int index, int userImage, const QPixmap& image)
{
    // Separators and indexes out of range have no picture to replace, so the call is ignored.
    if (index < 0 || index >= Count() || m_buttons[static_cast<std::size_t>(index)].id == 0) return;
    Button& button = m_buttons[static_cast<std::size_t>(index)];
    button.userImage = userImage;
    button.action->setIcon(image);
}

int ToolBarButtons::UserImage(int index) const
{
    return index >= 0 && index < Count() ? m_buttons[static_cast<std::size_t>(index)].userImage : -1;
}

void ToolBarButtons::SetImageIndex(int index, int imageIndex)
{
    if (index >= 0 && index < Count()) m_buttons[static_cast<std::size_t>(index)].image = imageIndex;
}

void ToolBarButtons::ApplyStyle(DWORD barStyle) const
{
    const bool tips = (barStyle & CBRS_TOOLTIPS) != 0;
    const bool flyBy = (barStyle & CBRS_FLYBY) != 0;
    for (const Button& button : m_buttons) {
        if (button.id == 0) continue;
        // Clearing rather than skipping means turning a style bit off removes tooltips or prompts
        // already shown.
        button.action->setToolTip(tips ? StringPart(button.id, true) : QString());
        button.action->setStatusTip(flyBy ? StringPart(button.id, false) : QString());
    }
}

void ToolBarButtons::Update(CCmdTarget* target, BOOL disableIfNoHandler) const
{
    for (const Button& button : m_buttons) {
        // Separators, and drop-down buttons with no command of their own.
        if (button.id == 0 || button.id == static_cast<UINT>(-1)) continue;
        // A fresh command-UI object per button per pass, bound to that button's action, so the
        // handler's enable and check changes land on the action.
        CActionCmdUI ui(button.id, button.action);
        ui.DoUpdate(target, disableIfNoHandler);
    }
}

UINT ToolBarButtons::Id(int index) const
{
    return index >= 0 && index < Count() ? m_buttons[static_cast<std::size_t>(index)].id : 0;
}

int ToolBarButtons::Image(int index) const
{
    return index >= 0 && index < Count() ? m_buttons[static_cast<std::size_t>(index)].image : -1;
}

BOOL ToolBarButtons::IsEnabled(int index) const
{
    return m_buttons.at(static_cast<std::size_t>(index)).action->isEnabled();
}

BOOL ToolBarButtons::IsChecked(int index) const
{
    return m_buttons.at(static_cast<std::size_t>(index)).action->isChecked();
}

Qt::ToolBarAreas AfxToolBarAreas(DWORD sides)
{
    Qt::ToolBarAreas areas;
    if (sides & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (sides & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (sides & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    if (sides & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    // For example, CBRS_ALIGN_TOP with CBRS_ALIGN_BOTTOM gives the top and bottom areas, and 0
    // gives no area at all.
    return areas;
}
