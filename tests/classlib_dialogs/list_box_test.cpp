/*
 * Checks that a CListBox made with its sort flag keeps AddString results in sorted order while an
 * unsorted one keeps arrival order. InsertString places text at the given index even in a sorted
 * box.
 */
#include <QListWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/dialogs/controls.h"
#include "classlib/wnd/cwnd_internal.h"

namespace {

// Reads back every item by index, so a whole list can be compared in one expectation.
std::vector<std::string> Texts(const CListBox& box)
{
    std::vector<std::string> texts(box.GetCount());
    for (int i = 0; i < box.GetCount(); i++) box.GetText(i, texts[i]);
    return texts;
}

TEST(ListBoxTest, AddSortsUnderTheSortStyleInsertNever)
{
    CListBox sorted(true), plain(false);  // each owns the widget attached to it
    sorted.Attach(HwndOf(new QListWidget));
    plain.Attach(HwndOf(new QListWidget));
    for (const char* text : {"b", "A", "c"}) {
        sorted.AddString(text);
        plain.AddString(text);
    }
    EXPECT_EQ(Texts(sorted), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(Texts(plain), (std::vector<std::string>{"b", "A", "c"}));

    // -1 appends after the three items, giving index 3. Index 0 puts the text first. An index past
    // the count (9 with 5 items) gives LB_ERR and inserts nothing, as the final list shows.
    EXPECT_EQ(sorted.InsertString(-1, "a"), 3);
    EXPECT_EQ(sorted.InsertString(0, "z"), 0);
    EXPECT_EQ(sorted.InsertString(9, "x"), LB_ERR);
    EXPECT_EQ(Texts(sorted), (std::vector<std::string>{"z", "A", "b", "c", "a"}));
}

}  // namespace
