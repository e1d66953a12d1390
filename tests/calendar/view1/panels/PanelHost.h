// A stand-in for view 1's drawing area with the controls the text screens,
// the agenda, the day list, the legend and the pickers draw on, at the
// places view 1's load gives them; and an AppState with the word and colour
// tables and a rated month to show.
#pragma once
#include <memory>

#include "calendar/view1/pickers/PickerPainters.h"
#include "calendar/view1/textscreens/Agenda.h"
#include "calendar/view1/textscreens/CentrePanel.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace view1test {

struct PanelHost {
  PanelHost();
  ~PanelHost();

  platform::PictureBox Picture1{nullptr};
  platform::PictureBox* Picture2;
  platform::PictureBox* PicCalBak;
  platform::PictureBox* PicCalCenter;
  platform::Label* lblCalMonth;
  // Text panel.
  platform::PictureBox* PicCalText;
  platform::Label* lblCalMonth2;
  platform::ControlArray<platform::Label> lblCalText;
  platform::PictureBox *PicTextBackDay, *PicTextNextDay, *PicTextBack, *PicTextNext, *PicTextExit;
  // Agenda.
  platform::PictureBox* PicCalAgenda;
  platform::Label* lblCalMonth3;
  platform::TextBox* TxtAgenda;
  platform::PictureBox *PicAgendaMoon, *PicCalDayRange, *PicAgendaBack, *PicAgendaNext, *PicAgendaExit;
  // Day list.
  platform::PictureBox *PicCalVertScreen, *PicCalVert, *PicCalVert2, *PicScrollVertBar, *PicScrollBut,
      *PicCalVertExit;
  platform::Label* lblCalVertMonth;
  // Legend.
  platform::PictureBox* PicTextItem;
  platform::Label *lblTextItem1, *lblTextItem1b, *lblTextItem2, *lblTextItem2b, *lblTextItem3, *lblTextItem3b;
  // Item pickers.
  platform::PictureBox *PicHeading2, *PicRecentItems, *PicPlanets;
  platform::Label *lblHeading2a, *lblHeading2b, *lblName, *lblSpecific;
  platform::ListBox* LstItemsDB;
  platform::PictureBox* PicSearchBox;
  platform::ComboBox* CmboSearchItem;
  platform::ListBox *LstSearchItems, *LstSearchItemHistory;
  // Person pickers.
  platform::PictureBox* PicRecentNames1;
  platform::ListBox* LstNamesDB;
  // Category selector.
  platform::PictureBox* PicCategorySelect;
  platform::ControlArray<platform::PictureBox> PicCatSel;
  platform::ControlArray<platform::Label> lblCatSel;
  // Comparison.
  platform::PictureBox *PicEmptyBox2, *PicEmptyBox3, *PicCompare2;

  jyx::AppState app;
  jyx::view1::CentrePanelState centre;

  jyx::view1::TextPanelControls text();
  jyx::view1::AgendaControls agenda();
  jyx::view1::DayListControls dayList();
  jyx::view1::LegendControls legend();

  // March 2010, category 5: class K(d) = 1 + (d - 1) % 7; day 5 with three
  // influences (orbs 0, 1.5, 3), day 6 with a trine then a Mars conjunction.
  void rateMonth();
  // Opens the text panel on day d as the day box's release does.
  void openDayText(int d);
  void openAgenda(int d);
  void openDayList();
};

// Pixels of an image area that are within `tolerance` of a colour.
int PixelsNear(const QImage& image, const QRect& area, platform::Color colour, int tolerance = 0);

}  // namespace view1test
