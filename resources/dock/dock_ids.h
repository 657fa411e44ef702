#pragma once

#include "classlib/core/ids.h"

// Resource ids of the docking-frame programs' resource set.

// Application, frame and document.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDP_OLE_INIT_FAILED = 100;
constexpr unsigned IDS_STATUS_PANE1 = 122;
constexpr unsigned IDS_STATUS_PANE2 = 123;
constexpr unsigned IDS_TOOLBAR_STANDARD = 124;
constexpr unsigned IDS_TOOLBAR_CUSTOMIZE = 125;
constexpr unsigned ID_VIEW_CUSTOMIZE = 126;
constexpr unsigned IDR_MAINFRAME = 128;      // frame menu, accelerators, main tool bar, main icon, title
constexpr unsigned IDR_MAINFRAME_256 = 129;  // the main tool bar with 24-bit images
constexpr unsigned IDR_DOCTYPE = 130;        // document menu, template string and icon
constexpr unsigned ID_WINDOW_MANAGER = 131;  // also its menu text
constexpr unsigned IDS_WINDOWS_MANAGER = 131;
constexpr unsigned IDR_POPUP_EDIT = 119;     // the views' context menu
constexpr unsigned IDS_EDIT_MENU = 306;      // its name in the context-menu manager

// Pane captions and icons (each icon with a high-colour twin).
constexpr unsigned IDS_FILE_VIEW = 155;
constexpr unsigned IDS_CLASS_VIEW = 156;
constexpr unsigned IDS_OUTPUT_WND = 157;
constexpr unsigned IDS_PROPERTIES_WND = 158;
constexpr unsigned IDI_FILE_VIEW = 161;
constexpr unsigned IDI_FILE_VIEW_HC = 162;
constexpr unsigned IDI_CLASS_VIEW = 163;
constexpr unsigned IDI_CLASS_VIEW_HC = 164;
constexpr unsigned IDI_OUTPUT_WND = 165;
constexpr unsigned IDI_OUTPUT_WND_HC = 166;
constexpr unsigned IDI_PROPERTIES_WND = 167;
constexpr unsigned IDI_PROPERTIES_WND_HC = 168;

// Menu images: a tool bar of commands whose pictures the menus show.
constexpr unsigned IDR_MENU_IMAGES = 179;
constexpr unsigned IDB_MENU_IMAGES_24 = 180;
constexpr unsigned ID_TOOLS_MACRO = 181;

// Class view: tool bar, images, sort menu and commands.
constexpr unsigned IDR_SORT = 173;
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
constexpr unsigned ID_SORTING_GROUPBYTYPE = 145;
constexpr unsigned ID_SORTING_SORTALPHABETIC = 146;
constexpr unsigned ID_SORTING_SORTBYTYPE = 147;
constexpr unsigned ID_SORTING_SORTBYACCESS = 148;

// File view.
constexpr unsigned IDR_EXPLORER = 169;
constexpr unsigned IDB_EXPLORER = 169;
constexpr unsigned IDB_EXPLORER_24 = 170;
constexpr unsigned IDB_FILE_VIEW = 175;
constexpr unsigned IDB_FILE_VIEW_24 = 176;
constexpr unsigned IDR_POPUP_EXPLORER = 174;
constexpr unsigned IDS_EXPLORER = 305;  // the context menu's name in the context-menu manager
constexpr unsigned ID_PROPERTIES = 135;
constexpr unsigned ID_OPEN = 136;
constexpr unsigned ID_OPEN_WITH = 137;
constexpr unsigned ID_DUMMY_COMPILE = 138;

// Output pane.
constexpr unsigned IDR_OUTPUT_POPUP = 182;
constexpr unsigned ID_VIEW_OUTPUTWND = 149;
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

// Visual styles: the View menu's styles and a style menu that nothing loads.
constexpr unsigned IDR_THEME_MENU = 200;
constexpr unsigned ID_VIEW_APPLOOK_WIN_2000 = 205;
constexpr unsigned ID_VIEW_APPLOOK_OFF_XP = 206;
constexpr unsigned ID_VIEW_APPLOOK_WIN_XP = 207;
constexpr unsigned ID_VIEW_APPLOOK_OFF_2003 = 208;
constexpr unsigned ID_VIEW_APPLOOK_VS_2005 = 209;
constexpr unsigned ID_VIEW_APPLOOK_VS_2008 = 210;
constexpr unsigned ID_VIEW_APPLOOK_OFF_2007_BLUE = 215;
constexpr unsigned ID_VIEW_APPLOOK_OFF_2007_BLACK = 216;
constexpr unsigned ID_VIEW_APPLOOK_OFF_2007_SILVER = 217;
constexpr unsigned ID_VIEW_APPLOOK_OFF_2007_AQUA = 218;
constexpr unsigned ID_VIEW_APPLOOK_WINDOWS_7 = 219;
