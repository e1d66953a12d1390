// The pictures of the help pages. Each is a window of the program, or a part
// of one, shown in one state; tools/helpshots makes them from the real
// windows and JyxHelp carries them under these names (resources/JyxHelp).
#pragma once
#include <string_view>

namespace helpshots {

struct HelpPicture {
  std::string_view file;    // the name the pages use
  std::string_view window;  // the form the picture shows
};

// The pictures of windows, written as JPEG.
inline constexpr HelpPicture kHelpPictures[] = {
    {"Splash.jpg", "frmIntro"},
    {"View1-Main.jpg", "frmCalendarSmall"},
    {"View1-Enhanced.jpg", "frmCalendarSmall"},
    {"View1-Full.jpg", "frmCalendarSmall"},
    {"View1-Quad.jpg", "frmCalendarSmall"},
    {"View1-Year.jpg", "frmCalendarSmall"},
    {"View1-Month-Strip.jpg", "frmCalendarSmall"},
    {"View1-Options.jpg", "frmCalendarSmall"},
    {"View1-Tip-Balloon.jpg", "frmCalendarSmall"},
    {"View1-Legend.jpg", "frmCalendarSmall"},
    {"View1-Day-Text.jpg", "frmCalendarSmall"},
    {"View1-Month-Text.jpg", "frmCalendarSmall"},
    {"View1-Agenda.jpg", "frmCalendarSmall"},
    {"View1-Vertical-List.jpg", "frmCalendarSmall"},
    {"View1-Search-Box.jpg", "frmCalendarSmall"},
    {"View1-Category-Selector.jpg", "frmCalendarSmall"},
    {"View1-Items-Database.jpg", "frmCalendarSmall"},
    {"View1-Names-Database.jpg", "frmCalendarSmall"},
    {"View1-Recent-Items.jpg", "frmCalendarSmall"},
    {"View1-Recent-Items-Editor.jpg", "frmCalendarSmall"},
    {"View1-Compare.jpg", "frmCalendarSmall"},
    {"View2-Basic.jpg", "frmCalendar2"},
    {"View2-Astro.jpg", "frmCalendar2"},
    {"View2-Year.jpg", "frmCalendar2"},
    {"View2-Long-Term.jpg", "frmCalendar2"},
    {"View2-Category-Panel.jpg", "frmCalendar2"},
    {"View2-Recent-Names.jpg", "frmCalendar2"},
    {"View2-Names-Editor.jpg", "frmCalendar2"},
    {"View2-Copies.jpg", "frmCalendar2"},
    {"View2-Wheel-Options.jpg", "frmCalendar2"},
    {"View2-Inspector-Basic.jpg", "frmCalendar2"},
    {"View2-Inspector-Astro.jpg", "frmCalendar2"},
    {"View2-Inspector-Long-Term.jpg", "frmCalendar2"},
    {"Name-Window.jpg", "frmName"},
    {"Name-Window-Astro.jpg", "frmName"},
    {"Names-List.jpg", "frmNameList"},
    {"Name-Picture.jpg", "frmNameImage"},
    {"F1-Help-Box.jpg", "frmFormTip"},
    {"Birth-Name.jpg", "frmEditName"},
    {"Birth-Year.jpg", "frmEditName"},
    {"Birth-Day.jpg", "frmEditName"},
    {"Birth-Time.jpg", "frmEditName"},
    {"Birth-Country.jpg", "frmEditName"},
    {"Birth-City.jpg", "frmEditName"},
    {"Birth-Add-City.jpg", "frmEditName"},
    {"Birth-Latitude.jpg", "frmEditName"},
    {"Birth-Time-Zone.jpg", "frmEditName"},
    {"Birth-Edit.jpg", "frmEditName"},
    {"Export-View1.jpg", "frmFile"},
    {"Export-View2.jpg", "frmFile2"},
    {"Jpeg-Settings.jpg", "fSaveJPG"},
    {"Print-View1.jpg", "frmPrintFile"},
    {"Print-Quality.jpg", "frmPrintFile"},
    {"Print-Close-Up.jpg", "frmPrintFile"},
    {"Print-View2.jpg", "frmPrintFile2"},
    {"Help-Viewer.jpg", "JyxHelpBrowser"},
    {"Help-About.jpg", "FrmAbout"},
};

// The small glyph every page shows (a link back to the contents), as GIF.
inline constexpr std::string_view kLeftArrow = "Arrow-Left.gif";


}  // namespace helpshots
