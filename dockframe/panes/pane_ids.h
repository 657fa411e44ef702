/*
 * Fixed ids shared by the pane code, the menus and the resources, grouped by pane.
 */
#pragma once

#include "classlib/core/ids.h"

// Resource and command ids of the four panes.

// Class view: tool bar, images, sort menu and commands.
constexpr unsigned IDR_SORT = 173;
// The tool bar resource and its bitmap share the id 171.
constexpr unsigned IDR_CLASS_TOOLBAR = 171;  // IDB_CLASS_TOOLBAR_24 is its 24-bit image twin
constexpr unsigned IDB_CLASS_TOOLBAR = 171;
constexpr unsigned IDB_CLASS_TOOLBAR_24 = 172;
constexpr unsigned IDB_CLASS_VIEW = 177;
constexpr unsigned IDB_CLASS_VIEW_24 = 178;
constexpr unsigned ID_CLASS_ADD_MEMBER_FUNCTION = 139;
constexpr unsigned ID_CLASS_ADD_MEMBER_VARIABLE = 140;
constexpr unsigned ID_CLASS_DEFINITION = 141;
constexpr unsigned ID_CLASS_PROPERTIES = 142;
constexpr unsigned ID_NEW_FOLDER = 143;
constexpr unsigned ID_SORT_MENU = 144;
// The four sort commands take consecutive ids 145 to 148, which the class view uses as its sort
// choice.
constexpr unsigned ID_SORTING_GROUPBYTYPE = 145;
constexpr unsigned ID_SORTING_SORTALPHABETIC = 146;
constexpr unsigned ID_SORTING_SORTBYTYPE = 147;
constexpr unsigned ID_SORTING_SORTBYACCESS = 148;

// File view.
constexpr unsigned IDR_EXPLORER = 169;
// As with the class view, the explorer tool bar and its bitmap share one id.
constexpr unsigned IDB_EXPLORER = 169;
constexpr unsigned IDB_EXPLORER_24 = 170;
constexpr unsigned IDB_FILE_VIEW = 175;
constexpr unsigned IDB_FILE_VIEW_24 = 176;
constexpr unsigned IDR_POPUP_EXPLORER = 174;
constexpr unsigned ID_PROPERTIES = 135;
constexpr unsigned ID_OPEN = 136;
constexpr unsigned ID_OPEN_WITH = 137;
constexpr unsigned ID_DUMMY_COMPILE = 138;

// Output pane.
constexpr unsigned IDR_OUTPUT_POPUP = 182;
constexpr unsigned ID_VIEW_OUTPUTWND = 149;
// The tab labels are looked up by these ids in the resource set when the output pane is created.
constexpr unsigned IDS_BUILD_TAB = 300;
constexpr unsigned IDS_DEBUG_TAB = 301;
constexpr unsigned IDS_FIND_TAB = 302;

// Properties pane.
constexpr unsigned IDR_PROPERTIES = 183;
constexpr unsigned IDB_PROPERTIES_HC = 184;
constexpr unsigned ID_PROPERTIES1 = 152;
constexpr unsigned ID_PROPERTIES2 = 153;
constexpr unsigned ID_SORTPROPERTIES = 151;
constexpr unsigned ID_EXPAND_ALL = 154;
