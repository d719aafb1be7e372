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

// Translation dictionary ("DICTIONARY"), generated from Dictionary.txt
#define IDR_DICTIONARY 152

// Help opening: the error box, the never-show-again check box, the English-help notice and the
// no-help-viewer dialog with its link
#define IDS_HELP_OPEN_FAILED 20500
#define IDS_NEVER_SHOW_AGAIN 20504
#define IDS_ENGLISH_HELP_NOTICE 20505
#define IDD_NO_HELP_VIEWER 20000
#define IDC_NO_HELP_VIEWER_LINK 20032
