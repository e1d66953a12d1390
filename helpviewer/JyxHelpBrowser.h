// The help viewer's window: six buttons above a browser that shows the help
// pages the viewer carries.
#pragma once
#include <QColor>
#include <QPushButton>
#include <QRect>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

namespace jyx {

class FrmAbout;

// Where everything stands, in pixels (15 twips a pixel, halves to even).
struct HelpWindowLayout {
  QRect frame;                    // the window with its title bar and borders
  QSize client;                   // the inside of the window
  QRect browser;                  // WebBrowser1, inside the window
  std::array<QRect, 6> buttons;   // Back, Next, Home, Index, About, Close
};
HelpWindowLayout ComputeHelpWindowLayout();

// A text browser that takes every page and picture from the viewer's own
// resources, by name in any letter case.
class HelpTextBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  using QTextBrowser::QTextBrowser;
  // A page comes with the size of each of its pictures written in (from the
  // picture's header), so that it is laid out without decoding any: until
  // the page is painted, the layout gets a stand-in for each picture it asks
  // for, and the pictures are decoded just before the first paint (at the
  // start, once the window has shown). Each is laid out at its own size and
  // painted whole, so the page looks the same.
  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<QUrl> waiting_;  // pictures given a stand-in, not decoded yet
};

// Ends the program once none of its windows is shown any more (the viewer
// and its About box close in either order).
void QuitWhenNoWindowShown();

class JyxHelpBrowser : public platform::Form {
 public:
  // The window's caption, the name the user knows the viewer by.
  static constexpr const char* Caption = "Solvane Calendar Help";

  JyxHelpBrowser();
  ~JyxHelpBrowser() override;

  // Builds the window, reads the request and shows the home page.
  void Form_Load();
  // Asked for again (a later start): in front, with the keys as it opens.
  void ComeToFront();
  // Clears the request.
  void Form_Unload();

  void cmdBack_Click();
  void cmdNext_Click();
  void cmdHome_Click();
  void cmdIndex_Click();
  void cmdAbout_Click();
  void cmdClose_Click();

  QTextBrowser* browser() const { return WebBrowser1; }
  QPushButton* button(int index) const { return buttons_[size_t(index)]; }
  FrmAbout* aboutBox() const { return about_.get(); }

  // Opens a web address in the default browser; replaced by tests so that
  // nothing really opens.
  std::function<bool(const std::string&)> openWebAddress;

 private:
  void goTo(const std::string& page);
  void onAnchorClicked(const QUrl& link);

  std::string HomePage;
  QUrl PageAddress;
  const QColor ButtonColor{225, 225, 230};

  HelpTextBrowser* WebBrowser1 = nullptr;
  QPushButton* cmdBack = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdHome = nullptr;
  QPushButton* cmdIndex = nullptr;
  QPushButton* cmdAbout = nullptr;
  QPushButton* cmdClose = nullptr;
  std::array<QPushButton*, 6> buttons_{};
  std::unique_ptr<FrmAbout> about_;
};

}  // namespace jyx
