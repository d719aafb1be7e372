#pragma once

// Ids of the context-help test and gallery windows.

#define IDD_CH_DIALOG 100
#define IDD_CH_PLAIN 101
#define IDD_CH_PAGE_GENERAL 102
#define IDD_CH_PAGE_ADVANCED 103

#define IDR_CH_HELP_TEXTS 300

#define IDC_CH_OPEN 1001
#define IDC_CH_SAVE 1002
#define IDC_CH_PRINT 1003
#define IDC_CH_OPTIONS 1004
#define IDC_CH_BROWSE 1001
#define IDC_CH_KEEP 1012
#define IDC_CH_RESET 1021
#define IDC_CH_EXPORT 1022
