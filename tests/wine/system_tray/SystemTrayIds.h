#pragma once

// Resources of the notification-area icon tests.
#define IDI_FRAME_A 101
#define IDI_FRAME_B 102
#define IDM_TRAY 101 // the context menu of the icon whose id is IDI_FRAME_A
#define ID_TRAY_OPEN 201
#define ID_TRAY_EXIT 202
