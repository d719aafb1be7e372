#pragma once

// The access-key gallery's dialog: its template and its controls, in z-order.

#define IDD_ACCESS_KEY_GALLERY 200

#define IDC_AK_NAME_LABEL 1001
#define IDC_AK_NAME 1002
#define IDC_AK_FILES_LABEL 1003
#define IDC_AK_FILE_1 1004
#define IDC_AK_FILE_2 1005
#define IDC_AK_FILE_3 1006
#define IDC_AK_COPY_TO 1007
#define IDC_AK_COPY_TARGET 1008
#define IDC_AK_OPTIONS 1009
#define IDC_AK_PRINT_PREVIEW 1010
#define IDC_AK_OPEN 1011
#define IDC_AK_SELECT_SHEET 1012
#define IDC_AK_SAVE 1013
#define IDC_AK_SALT_AND_PEPPER 1014
#define IDC_AK_QUESTIONS 1015
