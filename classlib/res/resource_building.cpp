/*
 * Builds resource-table entries as plain values, leaving any field not passed in at its default.
 * The menu helpers make command, separator and popup items, and a popup takes its children by
 * value. StandardAccelerators gives one fixed list of shortcuts under a caller's id. DialogFrame
 * and DialogItem fill a template and its controls in dialog units, and the caller adds the
 * controls in tab order.
 */
#include "classlib/res/resource_building.h"

#include <utility>

#include "classlib/core/ids.h"

MenuItem MenuCommand(unsigned id, std::string text, bool grayed)
{
    MenuItem item;
    item.id = id;
    item.text = std::move(text);
    item.grayed = grayed;
    return item;
}

MenuItem MenuSeparator()
{
    // Only the kind is set; a separator has no id or text.
    MenuItem item;
    item.kind = MenuItem::Kind::Separator;
    return item;
}

MenuItem MenuPopup(std::string text, std::vector<MenuItem> items)
{
    MenuItem item;
    item.kind = MenuItem::Kind::Popup;
    item.text = std::move(text);
    item.items = std::move(items);
    return item;
}

AcceleratorTable StandardAccelerators(unsigned id)
{
    using A = Accelerator;
    // Undo, cut, copy and paste each have two bindings that send the same command, for example
    // Ctrl+Z and Alt+Backspace both send ID_EDIT_UNDO.
    return {id,
            {{A::Control, "N", ID_FILE_NEW},
             {A::Control, "O", ID_FILE_OPEN},
             {A::Control, "S", ID_FILE_SAVE},
             {A::Control, "P", ID_FILE_PRINT},
             {A::Control, "Z", ID_EDIT_UNDO},
             {A::Control, "X", ID_EDIT_CUT},
             {A::Control, "C", ID_EDIT_COPY},
             {A::Control, "V", ID_EDIT_PASTE},
             {A::Alt, "Backspace", ID_EDIT_UNDO},
             {A::Shift, "Delete", ID_EDIT_CUT},
             {A::Control, "Insert", ID_EDIT_COPY},
             {A::Shift, "Insert", ID_EDIT_PASTE},
             {A::None, "F6", ID_NEXT_PANE},
             {A::Shift, "F6", ID_PREV_PANE}}};
}

DialogTemplate DialogFrame(unsigned id, std::string caption, DWORD style, std::string fontFace, int pointSize, int cx,
                           int cy)
{
    DialogTemplate t;
    t.id = id;
    t.caption = std::move(caption);
    t.style = style;
    t.fontFace = std::move(fontFace);
    t.pointSize = pointSize;
    t.cx = cx;
    t.cy = cy;
    return t;
}

DialogControl DialogItem(int id, DialogControl::Kind kind, DWORD style, std::string text, int x, int y, int cx, int cy)
{
    // iconId and items stay empty; a caller that needs an icon or an initial list sets them on the
    // returned control.
    DialogControl c;
    c.id = id;
    c.kind = kind;
    c.style = style;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    return c;
}
