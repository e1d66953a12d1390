// View 1's fixed captions and tool tips, blanks kept as the window shows
// them. The captions from the start-up word table (View1Captions) are read
// there; these are the window's own.
#pragma once

namespace jyx::view1::text {

// Set on the window once, in the frmCalendarSmall constructor. Like the other constants here it is
// an inline constexpr pointer to a string literal: many source files can include the header
// without a duplicate definition, and the text lives for the whole run, so nobody frees it.
// Compare such texts by content, since == on two of these pointers compares addresses.
inline constexpr const char* WindowCaption = "Solvane Calendar";
// Tool tips of the header, bars and date bar.
inline constexpr const char* TipExit = "  Exit Program  ";
inline constexpr const char* TipMenu = "  Main Menu Panel 2    ";
inline constexpr const char* TipCalendarYear = "  Calendar Year  ";
inline constexpr const char* TipPreviousYear = "  Previous Year  ";
inline constexpr const char* TipNextYear = "  Next Year  ";
inline constexpr const char* TipCalendarMonth = "  Calendar Month  (Click for 12-Month Range)  ";
inline constexpr const char* TipPreviousMonth = "  Click here for Previous Month  or Right-Click on Month Caption Bar  ";
// The wording differs from the previous-month tip because the caption bar answers to both buttons:
// a left click there goes forward, as the arrow does, and a right click goes back. TipCalMonth
// states the same pair, so a change of the mouse handling touches all three texts.
inline constexpr const char* TipNextMonth = "  Click here for Next Month or on Month Caption Bar   ";
inline constexpr const char* TipCurrentDate = "  Current Date  ";
inline constexpr const char* TipVerticalCalendar = "  Vertical Calendar  ";
inline constexpr const char* TipAgenda = "  Agenda  ";
inline constexpr const char* TipFullViewLoad = " Full View ";
inline constexpr const char* TipMainMenuPanel = "  Main Menu Panel  ";
inline constexpr const char* TipExitMonthRange = "  Exit Month Range       ";
inline constexpr const char* TipLTYear = "  Year for Long Term Influences  ";
inline constexpr const char* TipCalMonth = "  Left-Click for Next Month / Right-Click for Previous Month  ";
// The view-size button names the size a left click leads to.
inline constexpr const char* TipEnhancedView = " Enhanced View ";
// Holds the same characters as TipFullViewLoad but is a separate constant, so a new wording for
// one leaves the other as it was.
inline constexpr const char* TipFullView = " Full View ";
inline constexpr const char* TipMainView = " Main View ";
// Menu buttons.
inline constexpr const char* TipName = "  Get name from database   ";
inline constexpr const char* TipFileFace = "  Display File Menu  ";
inline constexpr const char* TipFile = "  File Output  ";
inline constexpr const char* TipBasic = "  Basic Items View  ";
inline constexpr const char* TipHelp = "  Help Contents  ";
inline constexpr const char* TipOptions = "  Options   ";
inline constexpr const char* TipSearch1 = "  Search Item  ";
inline constexpr const char* TipQuad = "  Show 4 reduced calendars on one screen - Toggle On/Off  ";
inline constexpr const char* TipYear = "  Show 12 horizontal calendars on one screen - Toggle On/Off  ";
inline constexpr const char* TipSearch = "  Search for Item  ";
inline constexpr const char* TipCompareExit = "  Close Compare Calendars    ";
inline constexpr const char* TipMinimize = "  Minimize  ";
inline constexpr const char* TipEndProgram = "  End program  ";
inline constexpr const char* TipTexture = "   Click left or right mouse button to change texture.   ";
inline constexpr const char* TipQuadBack = "  Previous 4 Months    ";
// The step of four matches the four reduced calendars that TipQuad describes; the two arrows' tips
// and that one have to agree.
inline constexpr const char* TipQuadNext = "  Next 4 Months  ";
inline constexpr const char* TipCatSelHead = "  Click to show Show Categories and Items as icons.  ";
inline constexpr const char* TipCatSelHeadLabel = "  Click for Icons  ( N/A )  ";
inline constexpr const char* TipItemBaseHead = "  User-selected Category  ";
inline constexpr const char* TipItemBaseHead2 = "  Item Class based on natal planet symbolism  ";
// Captions of the window's own.
inline constexpr const char* File = "File";
inline constexpr const char* Compare = "Compare";
inline constexpr const char* Close = "Close";
inline constexpr const char* Sort = "Sort";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* OK = "OK";
inline constexpr const char* SearchForItem = "Search for Item";
inline constexpr const char* SearchHistory = "Search History";
inline constexpr const char* Categories = "Categories";
inline constexpr const char* CurrentItemClass = " Current Item Class:  ";
inline constexpr const char* LTTransits = "LT   T";
inline constexpr const char* LTProgressions = "LT   P";
// PaintDrawnCloseFace prints this as text at (7, 0) in 12 point bold, inside a box drawn from 0 to
// 21. The offset suits one narrow letter, so a longer or wider mark needs a new position there.
inline constexpr const char* CloseMark = "x";
// A file name and not a caption, so it carries no padding blanks; added ones would become part of
// the name.
inline constexpr const char* HelpContents = "Contents.htm";

// The two adjacent literals join into one string, and the \r\n at the end of the first makes the
// line break.
inline constexpr const char* AgendaNoteUnstorable =
    "  This note could not be saved: it holds characters that a note file cannot store.  \r\n"
    "  It is still in the agenda; replace those characters, then leave the day again.  ";

}  // namespace jyx::view1::text
