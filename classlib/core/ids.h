#pragma once

// Standard command, string and control-bar ids of the class library, the one
// place that names them for the class library, the programs and the resource sets.

// File commands.
constexpr unsigned ID_FILE_NEW = 57600;
constexpr unsigned ID_FILE_OPEN = 57601;
constexpr unsigned ID_FILE_CLOSE = 57602;
constexpr unsigned ID_FILE_SAVE = 57603;
constexpr unsigned ID_FILE_SAVE_AS = 57604;
constexpr unsigned ID_FILE_PAGE_SETUP = 57605;
constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
constexpr unsigned ID_FILE_PRINT = 57607;
constexpr unsigned ID_FILE_PRINT_DIRECT = 57608;
constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
constexpr unsigned ID_FILE_MRU_FIRST = 57616;  // the sixteen recent-file entries
constexpr unsigned ID_FILE_MRU_LAST = 57631;
constexpr unsigned ID_FILE_MRU_FILE1 = ID_FILE_MRU_FIRST;  // the menus' recent-file placeholder

// Edit commands.
constexpr unsigned ID_EDIT_CLEAR = 57632;
constexpr unsigned ID_EDIT_CLEAR_ALL = 57633;
constexpr unsigned ID_EDIT_COPY = 57634;
constexpr unsigned ID_EDIT_CUT = 57635;
constexpr unsigned ID_EDIT_FIND = 57636;
constexpr unsigned ID_EDIT_PASTE = 57637;
constexpr unsigned ID_EDIT_REPEAT = 57640;
constexpr unsigned ID_EDIT_REPLACE = 57641;
constexpr unsigned ID_EDIT_SELECT_ALL = 57642;
constexpr unsigned ID_EDIT_UNDO = 57643;
constexpr unsigned ID_EDIT_REDO = 57644;

// Window commands.
constexpr unsigned ID_WINDOW_NEW = 57648;
constexpr unsigned ID_WINDOW_ARRANGE = 57649;
constexpr unsigned ID_WINDOW_CASCADE = 57650;
constexpr unsigned ID_WINDOW_TILE_HORZ = 57651;
constexpr unsigned ID_WINDOW_TILE_VERT = 57652;
constexpr unsigned ID_WINDOW_SPLIT = 57653;
constexpr unsigned AFX_IDM_FIRST_MDICHILD = 0xFF00;
constexpr unsigned AFX_IDM_WINDOW_FIRST = 57648;  // the window commands: new window to split
constexpr unsigned AFX_IDM_WINDOW_LAST = 57663;

// Application commands.
constexpr unsigned ID_APP_ABOUT = 57664;
constexpr unsigned ID_APP_EXIT = 57665;
constexpr unsigned ID_NEXT_PANE = 57680;
constexpr unsigned ID_PREV_PANE = 57681;

// View commands and control bars.
constexpr unsigned ID_VIEW_TOOLBAR = 59392;    // also the main tool bar's control-bar id
constexpr unsigned ID_VIEW_STATUS_BAR = 59393; // also the status bar's control-bar id
constexpr unsigned AFX_IDW_TOOLBAR = 59392;
constexpr unsigned AFX_IDW_STATUS_BAR = 59393;
constexpr unsigned AFX_IDW_CONTROLBAR_FIRST = 0xE800;

// Status-bar indicators.
constexpr unsigned ID_SEPARATOR = 0;
constexpr unsigned ID_INDICATOR_EXT = 59136;
constexpr unsigned ID_INDICATOR_CAPS = 59137;
constexpr unsigned ID_INDICATOR_NUM = 59138;
constexpr unsigned ID_INDICATOR_SCRL = 59139;
constexpr unsigned ID_INDICATOR_OVR = 59140;
constexpr unsigned ID_INDICATOR_REC = 59141;
constexpr unsigned ID_INDICATOR_KANA = 59142;

// Strings.
constexpr unsigned AFX_IDS_APP_TITLE = 57344;
constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345;

// Prompts of the window-control commands and of closing the print preview.
constexpr unsigned AFX_IDS_SCSIZE = 61184;
constexpr unsigned AFX_IDS_SCMOVE = 61185;
constexpr unsigned AFX_IDS_SCMINIMIZE = 61186;
constexpr unsigned AFX_IDS_SCMAXIMIZE = 61187;
constexpr unsigned AFX_IDS_SCNEXTWINDOW = 61188;
constexpr unsigned AFX_IDS_SCPREVWINDOW = 61189;
constexpr unsigned AFX_IDS_SCCLOSE = 61190;
constexpr unsigned AFX_IDS_SCRESTORE = 61202;
constexpr unsigned AFX_IDS_SCTASKLIST = 61203;
constexpr unsigned AFX_IDS_MDICHILD = 61215;
constexpr unsigned AFX_IDS_PREVIEW_CLOSE = 61445;
