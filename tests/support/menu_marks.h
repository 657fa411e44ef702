#pragma once

// Menu marks as a user sees them: a menu of checked and unchecked items,
// grabbed, and the shape of each item's mark.
#include <QActionGroup>
#include <QImage>
#include <QMenu>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace menu_marks {

// The pixels of item `row` that differ clearly from the middle line of the
// plain item 0: the item's mark, when the items' texts are blank.
inline std::vector<QPoint> MarkOf(const QImage& shown, const QMenu& menu, int row)
{
    const QList<QAction*> items = menu.actions();
    const int plain = menu.actionGeometry(items.at(0)).center().y();
    const QRect rect = menu.actionGeometry(items.at(row));
    std::vector<QPoint> mark;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = shown.pixelColor(x, plain);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 96) {
                mark.push_back(QPoint(x, y));
            }
        }
    }
    return mark;
}

// Whether the mark encloses pixels it does not ink, as a box does: the
// space round the mark is filled from outside, and any blank pixel left over
// lies inside.
inline bool EnclosesSpace(const std::vector<QPoint>& mark)
{
    QRect bounds;
    for (const QPoint& p : mark) bounds |= QRect(p, QSize(1, 1));
    bounds.adjust(-1, -1, 1, 1);
    std::set<std::pair<int, int>> ink;
    for (const QPoint& p : mark) ink.insert({p.x(), p.y()});
    std::set<std::pair<int, int>> outside = {{bounds.left(), bounds.top()}};
    std::vector<std::pair<int, int>> todo(outside.begin(), outside.end());
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [nx, ny] :
             {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
            if (!bounds.contains(nx, ny) || ink.count({nx, ny}) || !outside.insert({nx, ny}).second) continue;
            todo.push_back({nx, ny});
        }
    }
    return static_cast<int>(ink.size() + outside.size()) < bounds.width() * bounds.height();
}

// A round dot is its own mirror image; a check mark is not.
inline bool MirrorSymmetric(const std::vector<QPoint>& mark)
{
    std::set<std::pair<int, int>> points;
    int left = INT_MAX, right = INT_MIN;
    for (const QPoint& p : mark) {
        points.insert({p.x(), p.y()});
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    return std::all_of(mark.begin(), mark.end(),
                       [&](const QPoint& p) { return points.count({left + right - p.x(), p.y()}) != 0; });
}

}  // namespace menu_marks

// What is wrong with the marks of a menu drawn in the application's style
// (empty when nothing is): a check mark and a radio dot without a box around
// them, nothing at all for unchecked items.
inline std::string MenuMarkFault()
{
    using namespace menu_marks;
    QMenu menu;
    menu.addAction(" ");
    const auto add = [&menu](bool exclusive, bool checked) {
        QAction* item = menu.addAction(" ");
        if (exclusive) (new QActionGroup(item))->addAction(item);  // exclusive by default
        item->setCheckable(true);
        item->setChecked(checked);
    };
    add(false, true);     // 1: a check mark
    add(false, false);    // 2: nothing
    add(true, true);      // 3: a radio dot
    add(true, false);     // 4: nothing
    menu.addAction(" ");  // keeps the items above off the menu's lower edge
    menu.adjustSize();
    const QImage shown = menu.grab().toImage();
    const std::vector<QPoint> check = MarkOf(shown, menu, 1);
    const std::vector<QPoint> dot = MarkOf(shown, menu, 3);
    if (check.empty() || dot.empty()) return "a checked item shows no mark";
    if (EnclosesSpace(check) || EnclosesSpace(dot)) return "a mark is drawn in a box";
    if (MirrorSymmetric(check)) return "the check mark is not a check mark";
    if (!MirrorSymmetric(dot)) return "the radio mark is not a dot";
    if (!MarkOf(shown, menu, 2).empty() || !MarkOf(shown, menu, 4).empty()) return "an unchecked item shows a mark";
    return {};
}
