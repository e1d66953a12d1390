#include "helpviewer/JyxHelpBrowser.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QPalette>
#include <QPaintEvent>
#include <QPixmap>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "helpviewer/FrmAbout.h"
#include "helpviewer/HelpRequest.h"
#include "platform/process/Process.h"
#include "platform/ui/UiTypes.h"

namespace jyx {

namespace {
// The window's place and size in twips, and the browser's margins against it.
constexpr int WindowLeft = 4120, WindowTop = 1000, WindowWidth = 7125, WindowHeight = 6860;
constexpr int BrowserLeft = 20, BrowserTop = 400, BrowserWidthLess = 130, BrowserHeightLess = 1000;
constexpr int ButtonWidth = 950, ButtonHeight = 350, ButtonTop = 30;
// Title bar and borders of a classic desktop window, in pixels: the window's
// size above is its outer size, so the inside is this much smaller.
constexpr int FrameWidthPx = 8, FrameHeightPx = 30;

// A button of the bar above the page. A press held on it stays a press when
// the focus leaves the window meanwhile: the About box takes the focus once
// the viewer learns it is mapped, which a busy viewer learns late, after a
// press on Close made just then. The release over the button clicks it.
class BarButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void focusOutEvent(QFocusEvent* e) override {
    if (isDown() && (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
      QWidget::focusOutEvent(e);
      return;
    }
    QPushButton::focusOutEvent(e);
  }
};

int buttonLeft(int n) {  // n-th button, Back = 1
  if (n == 1) return 15;
  return ButtonWidth * (n - 1) + 10 * n + 15;
}
}  // namespace

HelpWindowLayout ComputeHelpWindowLayout() {
  using platform::TwipsToPixels;
  HelpWindowLayout l;
  l.frame = QRect(TwipsToPixels(WindowLeft), TwipsToPixels(WindowTop), TwipsToPixels(WindowWidth),
                  TwipsToPixels(WindowHeight));
  l.client = QSize(l.frame.width() - FrameWidthPx, l.frame.height() - FrameHeightPx);
  l.browser = QRect(TwipsToPixels(BrowserLeft), TwipsToPixels(BrowserTop),
                    TwipsToPixels(WindowWidth - BrowserWidthLess),
                    TwipsToPixels(WindowHeight - BrowserHeightLess));
  for (int n = 1; n <= 6; ++n)
    l.buttons[size_t(n - 1)] = QRect(TwipsToPixels(buttonLeft(n)), TwipsToPixels(ButtonTop),
                                     TwipsToPixels(ButtonWidth), TwipsToPixels(ButtonHeight));
  return l;
}

namespace {
// The bytes of a page or picture the viewer carries; nothing when it carries
// no such thing.
std::optional<QByteArray> resourceBytes(const QUrl& address) {
  auto path = ResolveHelpResource(address);
  if (!path) return std::nullopt;
  QFile f(*path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}
}  // namespace

QVariant HelpTextBrowser::loadResource(int type, const QUrl& name) {
  const auto bytes = resourceBytes(name);
  if (!bytes) return {};
  if (type == QTextDocument::HtmlResource) {
    waiting_.clear();
    return WithPictureSizes(QString::fromUtf8(*bytes), [&name](const QString& picture) {
      return PictureSizeFromHeader(resourceBytes(name.resolved(QUrl(picture))).value_or(QByteArray()));
    });
  }
  if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(*bytes);
  if (type == QTextDocument::ImageResource && PictureSizeFromHeader(*bytes).isValid()) {
    // The layout has the size from the page; it only looks that there is a
    // picture.
    QImage standIn(1, 1, QImage::Format_RGB32);
    standIn.fill(Qt::white);
    if (std::find(waiting_.begin(), waiting_.end(), name) == waiting_.end()) waiting_.push_back(name);
    return standIn;
  }
  return *bytes;
}

void HelpTextBrowser::paintEvent(QPaintEvent* e) {
  // Each picture given a stand-in is decoded now; the document takes it in
  // the stand-in's place.
  for (const QUrl& picture : waiting_) {
    QPixmap decoded;
    decoded.loadFromData(resourceBytes(picture).value_or(QByteArray()));
    document()->addResource(QTextDocument::ImageResource, picture, decoded);
  }
  waiting_.clear();
  QTextBrowser::paintEvent(e);
}

void QuitWhenNoWindowShown() {
  // Looked at once the closing window has gone from the screen.
  QTimer::singleShot(0, qApp, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) return;
    QCoreApplication::exit(0);
  });
}

JyxHelpBrowser::JyxHelpBrowser() : Form(platform::FormBorder::Sizable, true) {
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
  openWebAddress = [](const std::string& address) { return platform::OpenWebAddress(address); };
  WebBrowser1 = new HelpTextBrowser(this);
  WebBrowser1->setOpenLinks(false);
  WebBrowser1->setOpenExternalLinks(false);
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, &JyxHelpBrowser::onAnchorClicked);

  auto makeButton = [this](const char* caption) {
    auto* b = new BarButton(QString::fromLatin1(caption), this);
    b->setAutoDefault(false);
    return b;
  };
  cmdBack = makeButton("Back");
  cmdNext = makeButton("Next");
  cmdHome = makeButton("Home");
  cmdIndex = makeButton("Index");
  cmdAbout = makeButton("About");
  cmdClose = makeButton("Close");
  buttons_ = {cmdBack, cmdNext, cmdHome, cmdIndex, cmdAbout, cmdClose};
  connect(cmdBack, &QPushButton::clicked, this, &JyxHelpBrowser::cmdBack_Click);
  connect(cmdNext, &QPushButton::clicked, this, &JyxHelpBrowser::cmdNext_Click);
  connect(cmdHome, &QPushButton::clicked, this, &JyxHelpBrowser::cmdHome_Click);
  connect(cmdIndex, &QPushButton::clicked, this, &JyxHelpBrowser::cmdIndex_Click);
  connect(cmdAbout, &QPushButton::clicked, this, &JyxHelpBrowser::cmdAbout_Click);
  connect(cmdClose, &QPushButton::clicked, this, &JyxHelpBrowser::cmdClose_Click);
  setTabOrder(cmdBack, cmdNext);
  setTabOrder(cmdNext, cmdHome);
  setTabOrder(cmdHome, cmdIndex);
  setTabOrder(cmdIndex, cmdAbout);
  setTabOrder(cmdAbout, cmdClose);
  setTabOrder(cmdClose, WebBrowser1);
  // Opened, or asked for again, the viewer takes the keys where its tab
  // order starts: Tab steps along the buttons from Back.
  SetKeyControl(cmdBack);
}

JyxHelpBrowser::~JyxHelpBrowser() = default;

void JyxHelpBrowser::Form_Load() {
  hide();
  SetCaption(Caption);
  const HelpWindowLayout l = ComputeHelpWindowLayout();
  Move(l.frame.left(), l.frame.top(), l.client.width(), l.client.height());
  SetBackColor(platform::FromQColor(ButtonColor));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ButtonColor);
  pal.setColor(QPalette::Button, ButtonColor);
  for (QPushButton* b : buttons_) b->setPalette(pal);

  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setGeometry(l.buttons[i]);

  // The request names the page to open; a page we do not carry opens the
  // contents page rather than an empty view.
  HomePage = ChooseHomePage(ReadHelpRequest());

  WebBrowser1->setGeometry(l.browser);
  goTo(HomePage);
  // A window opened again goes back to none of the pages it showed before.
  WebBrowser1->clearHistory();
  update();
  show();
}

void JyxHelpBrowser::ComeToFront() {
  BringToFront();
  cmdBack->setFocus(Qt::OtherFocusReason);
}

void JyxHelpBrowser::Form_Unload() {
  ClearHelpRequest();
  QuitWhenNoWindowShown();
}

void JyxHelpBrowser::goTo(const std::string& page) {
  QUrl address = jyx::PageAddress(page);
  if (address.isEmpty()) return;  // no such page: the view stays as it is
  PageAddress = address;
  WebBrowser1->setSource(PageAddress);
}

void JyxHelpBrowser::onAnchorClicked(const QUrl& link) {
  if (IsWebLink(link)) {
    if (openWebAddress) openWebAddress(link.toString(QUrl::FullyEncoded).toStdString());
    return;
  }
  auto path = ResolveHelpResource(link);
  if (!path) return;
  QUrl address(QStringLiteral("qrc") + *path);
  if (link.hasFragment()) address.setFragment(link.fragment());
  PageAddress = address;
  WebBrowser1->setSource(PageAddress);
}

void JyxHelpBrowser::cmdBack_Click() { WebBrowser1->backward(); }
void JyxHelpBrowser::cmdNext_Click() { WebBrowser1->forward(); }
void JyxHelpBrowser::cmdHome_Click() { goTo(HomePage); }
void JyxHelpBrowser::cmdIndex_Click() { goTo(std::string(IndexPage)); }

void JyxHelpBrowser::cmdAbout_Click() {
  if (!about_) {
    about_ = std::make_unique<FrmAbout>();
    about_->Unload = [] { QuitWhenNoWindowShown(); };
    about_->openWebAddress = openWebAddress;
  }
  // An open box is shown again as it is; a closed one loads anew.
  about_->Show();
  about_->raise();
  about_->activateWindow();
}

void JyxHelpBrowser::cmdClose_Click() { UnloadForm(); }

}  // namespace jyx
