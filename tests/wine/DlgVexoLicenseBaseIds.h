#pragma once

// Templates and the test banner of the branded dialog base's tests.

#define IDD_TEST_THREE_BUTTONS 2001
#define IDD_TEST_ALL_BUTTONS 2002
#define IDD_TEST_TOO_WIDE 2003
#define IDD_TEST_TOUCHING 2004
#define IDD_TEST_TITLE_3_ONLY 2005
#define IDD_TEST_TITLES 2006
#define IDD_TEST_BANNER 2007
#define IDB_TEST_BANNER_BANDS 2100
#define IDB_TEST_MISSING 2101
