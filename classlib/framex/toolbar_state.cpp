/*
 * Saves and restores a frame's tool bar customisation in QSettings under one group: the list of
 * user-defined bars with their names, the button list of each bar that differs from its resource,
 * and the tooltip and text-label options. Saving removes the whole group first, so entries of bars
 * that are no longer customised disappear. Loading creates the user-defined bars before walking
 * the frame's bars, so that walk also finds them and gives them their stored buttons. Each button
 * entry is "command:user image", written by ButtonsOf and parsed by SetButtons.
 */
#include "classlib/framex/toolbar_state.h"

#include <QMainWindow>
#include <QSettings>
#include <QStringList>

#include "classlib/framex/cmdiframewndex.h"
#include "classlib/framex/cmfctoolbar.h"
#include "classlib/framex/toolbar_customizing.h"
#include "classlib/res/resource_set.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// One entry per button: "command:user image" (-1: no user image).
QStringList ButtonsOf(const CMFCToolBar& bar)
{
    QStringList buttons;
    for (int i = 0; i < bar.GetCount(); ++i) {
        // For example, a button with command 32771 and no user image gives "32771:-1".
        buttons << QStringLiteral("%1:%2").arg(bar.GetItemID(i)).arg(bar.GetButtonUserImage(i));
    }
    return buttons;
}

bool AsLoaded(const CMFCToolBar& bar)
{
    // A bar whose resource cannot be found counts as customised, so its buttons are saved.
    const ToolBarResource* resource = AfxGetResourceSet().FindToolBar(bar.GetResourceID());
    if (!resource || static_cast<int>(resource->buttons.size()) != bar.GetCount()) return false;
    for (int i = 0; i < bar.GetCount(); ++i) {
        // Same commands in the same order and no user images on any button: nothing about the bar
        // needs saving.
        if (resource->buttons[static_cast<std::size_t>(i)] != bar.GetItemID(i) || bar.GetButtonUserImage(i) >= 0) {
            return false;
        }
    }
    return true;
}

void SetButtons(CMFCToolBar& bar, const QStringList& buttons)
{
    while (bar.GetCount() > 0) bar.RemoveButton(0);
    for (const QString& button : buttons) {
        const QStringList parts = button.split(':');
        bool ok = false;
        // An entry whose command is not a number is skipped. An entry with no colon, such as "7",
        // gives command 7 and, because the empty second part fails toInt, no user image.
        const UINT id = parts.value(0).toUInt(&ok);
        if (!ok) continue;
        const int at = bar.InsertButton(id);
        const int image = parts.value(1).toInt(&ok);
        // The user image is set only when InsertButton returned a non-negative index and the image
        // number parsed and is not negative.
        if (at >= 0 && ok && image >= 0) bar.SetButtonUserImage(at, image);
    }
}

QString OptionKey(const QString& group, const char* option)
{
    // For example, group "Workspace" and "Tooltips" give "Workspace/Options/Tooltips".
    return QStringLiteral("%1/Options/%2").arg(group, QLatin1String(option));
}

QString BarKey(const QString& group, UINT id, const char* entry)
{
    // For example, group "Workspace", bar 59392 and "Buttons" give
    // "Workspace/ToolBar-59392/Buttons".
    return QStringLiteral("%1/ToolBar-%2/%3").arg(group).arg(id).arg(QLatin1String(entry));
}

}  // namespace

void AfxSaveToolBarState(CMDIFrameWndEx& frame, QSettings& settings, const QString& group)
{
    // Clearing first means a bar that now matches its resource leaves no stale Buttons entry
    // behind.
    settings.remove(group);
    QStringList userBars;
    for (CMFCToolBar* bar : AfxFrameToolBars(qobject_cast<QMainWindow*>(WidgetOf(frame)))) {
        const UINT id = bar->GetDlgCtrlID();
        // User-defined bars always have their name and buttons saved, whether or not they match a
        // resource.
        if (frame.IsUserDefinedToolbar(bar)) {
            userBars << QString::number(id);
            settings.setValue(BarKey(group, id, "Name"), QString::fromStdString(bar->GetWindowText()));
        } else if (AsLoaded(*bar)) {
            continue;
        }
        settings.setValue(BarKey(group, id, "Buttons"), ButtonsOf(*bar));
    }
    // Written even when empty, so a load finds an empty list rather than a missing key.
    settings.setValue(group + QStringLiteral("/UserToolBars"), userBars);
    // The options, as the first bar has them (the customisation dialog sets all bars alike).
    const std::vector<CMFCToolBar*> bars = AfxFrameToolBars(qobject_cast<QMainWindow*>(WidgetOf(frame)));
    // With no bars, the options are not written, and a later load leaves each bar's options as
    // they are.
    if (!bars.empty()) {
        settings.setValue(OptionKey(group, "Tooltips"), AfxToolBarShowsTooltips(*bars.front()));
        settings.setValue(OptionKey(group, "TextLabels"), AfxToolBarShowsTextLabels(*bars.front()));
    }
}

void AfxLoadToolBarState(CMDIFrameWndEx& frame, const QSettings& settings, const QString& group)
{
    // The user-defined bars must exist before the loop below, or their Buttons entries would find
    // no bar.
    for (const QString& entry : settings.value(group + QStringLiteral("/UserToolBars")).toStringList()) {
        bool ok = false;
        const UINT id = entry.toUInt(&ok);
        if (!ok) continue;
        // Ids outside the frame's user range or already taken are refused here.
        frame.CreateUserToolBar(id, settings.value(BarKey(group, id, "Name")).toString().toStdString());
    }
    for (CMFCToolBar* bar : AfxFrameToolBars(qobject_cast<QMainWindow*>(WidgetOf(frame)))) {
        const QString key = BarKey(group, bar->GetDlgCtrlID(), "Buttons");
        // Bars with no stored entry keep the buttons they already have.
        if (settings.contains(key)) SetButtons(*bar, settings.value(key).toStringList());
        if (settings.contains(OptionKey(group, "Tooltips"))) {
            AfxSetToolBarTooltips(*bar, settings.value(OptionKey(group, "Tooltips")).toBool());
        }
        if (settings.contains(OptionKey(group, "TextLabels"))) {
            AfxSetToolBarTextLabels(*bar, settings.value(OptionKey(group, "TextLabels")).toBool());
        }
    }
}
