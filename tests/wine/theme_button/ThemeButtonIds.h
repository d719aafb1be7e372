// Resource ids of the theme button tests and their gallery.
#pragma once

#define IDD_THEME_BUTTONS 100
#define IDD_THEME_GALLERY 101
#define IDC_INSTALL 1001
#define IDC_BUY 1002
#define IDC_TOGGLE 1003
#define IDC_PLAIN 1004
#define IDC_EMPTY 1005
#define IDB_CHECK 200
#define IDB_CHECK_DISABLED 201
#define IDB_CROSS_RED_MASK 202
#define IDB_ARROW 203
#define IDI_DOT 300
#define IDS_EMPTY_CAPTION 400

// Gallery: one button per state and per layout, with a label above each row.
#define IDC_GALLERY_FIRST 1100
#define IDC_GALLERY_COUNT 12
