// Resource identifiers of Brenthax2.dll.
#pragma once

#define BRENTHAX_VERSION_MAJOR 2
#define BRENTHAX_VERSION_MINOR 0
#define BRENTHAX_VERSION_BUILD 0
#define BRENTHAX_VERSION_REVISION 1
#define BRENTHAX_VERSION_TEXT "2.0.0.1"

// Registration scripts ("REGISTRY")
#define IDR_BRENTHAX_CLASSES 151
#define IDR_TRIGGER_CLASS 153

// Special-offer texts (captions, titles, bodies with and without discount, footers)
#define IDS_SO_UPGRADE_NOW_AND_SAVE 516
#define IDS_SO_VEXO_SPECIAL_OFFER 518
#define IDS_SO_FOOTER_SHORT 520
#define IDS_SO_FOOTER_PLEASE_NOTE 521
#define IDS_SO_BODY_PRODUCT 523
#define IDS_SO_BODY_PRODUCT_NO_DISCOUNT 524
#define IDS_SO_BODY_FEATURES 527
#define IDS_SO_BODY_FEATURES_NO_DISCOUNT 528
#define IDS_SO_BODY_UPGRADE 531
#define IDS_SO_BODY_UPGRADE_NO_DISCOUNT 532
#define IDS_SO_BODY_LIMITED_TIME 533
#define IDS_SO_BODY_LIMITED_TIME_NO_DISCOUNT 534
#define IDS_SO_SPECIAL_OFFER 535
#define IDS_SO_VEXO_INCREDIBLE_OFFER 537

// Company texts ("$YEAR" stands for the year)
#define IDS_COMPANY_NOTICE 562
#define IDS_COMPANY_NOTICE_SHORT 563
#define IDS_COMPANY_ADDRESS 564

// Link controls: the box shown when a link cannot be opened, and the reason for each code
#define IDS_LINK_OPEN_FAILED 600
#define IDS_LINK_ERROR_OUT_OF_RESOURCES 601
#define IDS_LINK_ERROR_FILE_NOT_FOUND 602
#define IDS_LINK_ERROR_PATH_NOT_FOUND 603
#define IDS_LINK_ERROR_ACCESS_DENIED 604
#define IDS_LINK_ERROR_OUT_OF_MEMORY 605
#define IDS_LINK_ERROR_BAD_FORMAT 606
#define IDS_LINK_ERROR_SHARING 607
#define IDS_LINK_ERROR_ASSOCIATION_INCOMPLETE 608
#define IDS_LINK_ERROR_DDE_TIMEOUT 609
#define IDS_LINK_ERROR_DDE_FAILED 610
#define IDS_LINK_ERROR_DDE_BUSY 611
#define IDS_LINK_ERROR_NO_ASSOCIATION 612
#define IDS_LINK_ERROR_DLL_NOT_FOUND 613
#define IDS_LINK_ERROR_UNKNOWN 614

// Tray offer: the icon's tip, the balloon's title and text, and the two frames of its animation.
#define IDS_TRAY_OFFER_TIP 538
#define IDS_TRAY_BALLOON_TITLE 181
#define IDS_TRAY_BALLOON_TEXT 180
#define IDI_TRAY_OFFER_FRAME_A 148
#define IDI_TRAY_OFFER_FRAME_B 149

// Special-offer dialog: templates, pictures and control ids
#define IDD_SPECIAL_OFFER 141
#define IDD_SPECIAL_OFFER_EXIT 142
#define IDB_OFFER_BACKGROUND 118
#define IDB_GLYPH_CLOSE 115
#define IDB_GLYPH_BUY 104
#define IDB_GLYPH_UPGRADE 120
#define IDC_OFFER_BUY 1006
#define IDC_OFFER_UPGRADE 1012
#define IDC_OFFER_NEVER_SHOW_AGAIN 1016
#define IDC_OFFER_FOOTER 1036
#define IDC_OFFER_BODY 1037
#define IDC_OFFER_TITLE 1038
#define IDC_OFFER_CLOSE 1056

// Branded dialogs: the standard buttons, their glyphs (24 x 24, magenta transparent), the banner
// place and the title controls that can be made bold
#define IDC_BUTTON_OK 1
#define IDC_BUTTON_BACK 1005
#define IDC_BUTTON_BUY_NOW 1006
#define IDC_BUTTON_DOWNLOAD 1007
#define IDC_BUTTON_NEXT 1008
#define IDC_BUTTON_UPGRADE 1012
#define IDC_BUTTON_INSTALL 1023
#define IDC_BUTTON_CANCEL 1056
#define IDC_BUTTON_CLOSE 1057
#define IDC_BANNER 1028
#define IDC_TITLE_1 1002
#define IDC_TITLE_2 1003
#define IDC_TITLE_3 1004
#define IDB_BANNER_DEFAULT 110
#define IDB_GLYPH_BACK 102
#define IDB_GLYPH_BACK_DISABLED 103
#define IDB_GLYPH_CANCEL 106
#define IDB_GLYPH_CANCEL_DISABLED 107
#define IDB_GLYPH_DOWNLOAD 109
#define IDB_GLYPH_NEXT 111
#define IDB_GLYPH_NEXT_DISABLED 112
#define IDB_GLYPH_OK 113
#define IDB_GLYPH_OK_DISABLED 114
#define IDB_GLYPH_INSTALL 121

// Generic advert message dialog: template, body, check box, the mobile-app message's texts and banner
#define IDD_GENERIC_ADVER_MESSAGE 171
#define IDC_MESSAGE_BODY 1044
#define IDC_MESSAGE_NEVER_SHOW_AGAIN 1016
#define IDS_MOBILE_APP_NAME 155
#define IDS_MOBILE_APP_CAPTION 439
#define IDS_MOBILE_APP_TEXT 569
#define IDB_BANNER_MOBILE_APP 589

// Context-help notices of the control kit (the kit shows their English texts, translated)
#define IDS_HELP_NO_ITEM 620
#define IDS_HELP_CLASS_NOT_REGISTERED 621

// Translation dictionary ("DICTIONARY"), generated from Dictionary.txt
#define IDR_DICTIONARY 152

// Help opening: the error box, the never-show-again check box, the English-help notice and the
// no-help-viewer dialog with its link
#define IDS_HELP_OPEN_FAILED 20500
#define IDS_NEVER_SHOW_AGAIN 20504
#define IDS_ENGLISH_HELP_NOTICE 20505
#define IDD_NO_HELP_VIEWER 20000
#define IDC_NO_HELP_VIEWER_LINK 20032
