#include "calendar/export/fSaveJPG.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "calendar/export/ExportLayout.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Modal.h"

namespace jyx {

namespace {
// Controls in twips (15 a pixel): left, top, width, height.
struct TwipRect {
  int l, t, w, h;
};
void place(QWidget* w, TwipRect r) {
  w->setGeometry(platform::TwipsToPixels(r.l), platform::TwipsToPixels(r.t), platform::TwipsToPixels(r.w),
                 platform::TwipsToPixels(r.h));
}
}  // namespace

fSaveJPG::fSaveJPG(AppState& app) : Form(platform::FormBorder::FixedSingle, false), app_(app) {
  // Opened over the export window, the dialog takes the keys.
  SetKeyControl(this);
  lblQuality = new platform::Label(this);
  hscQuality = new platform::ScrollBar(this, Qt::Horizontal);
  lblSubSample = new platform::Label(this);
  cboSubSample = new platform::ComboBox(this, platform::ComboStyle::DropDownList);
  cmdFinish.Load(0, this);
  cmdHelpJPG.Load(2, this);
  cmdFinish.Load(1, this);
  Load = [this] { Form_Load(); };
  Unload = [this] {
    // The close box writes nothing; image and encoder go with the dialog.
    image_ = nullptr;
    jpeg_.reset();
  };
  cboSubSample->Click = [this] { cboSubSample_Click(); };
  hscQuality->Change = [this] { hscQuality_Change(); };
  cmdFinish.Click = [this](int Index) { cmdFinish_Click(Index); };
}

fSaveJPG::~fSaveJPG() = default;

void fSaveJPG::SaveImage(cImage& TheImage, const std::string& FileName) {
  image_ = &TheImage;
  fileName_ = FileName;
}

void fSaveJPG::ShowOver(platform::Form* owner) {
  owner_ = owner;
  platform::ShowModal(*this, owner);
}

void fSaveJPG::Form_Load() {
  SetCaption("JPEG Compression Settings");
  const int w = platform::TwipsToPixels(3720), h = platform::TwipsToPixels(2460);
  int left = (platform::ScreenWidth() - w) / 2, top = (platform::ScreenHeight() - h) / 2;
  if (owner_) {
    left = owner_->Left() + (owner_->width() - w) / 2;
    top = owner_->Top() + (owner_->height() - h) / 2;
  }
  Move(left, top, w, h);

  place(lblQuality, {240, 405, 1215, 255});
  lblQuality->SetCaption("Compression:");
  lblQuality->show();
  place(hscQuality, {1755, 390, 1635, 255});
  place(lblSubSample, {240, 1110, 1455, 255});
  lblSubSample->SetCaption("Sub Sampling:");
  lblSubSample->show();
  place(cboSubSample, {1740, 1065, 1665, 315});
  cboSubSample->show();
  place(&cmdFinish(0), {285, 1710, 1065, 375});
  cmdFinish(0).SetCaption("Cancel");
  place(&cmdHelpJPG(2), {1350, 1710, 1005, 375});
  cmdHelpJPG(2).SetCaption("Help");
  place(&cmdFinish(1), {2355, 1710, 1035, 375});
  cmdFinish(1).SetCaption("OK");
  for (QWidget* b : {static_cast<QWidget*>(&cmdFinish(0)), static_cast<QWidget*>(&cmdHelpJPG(2)),
                     static_cast<QWidget*>(&cmdFinish(1))})
    b->show();

  // The encoder first: the list's and the bar's handlers set it.
  jpeg_ = std::make_unique<cJpeg>();
  cboSubSample->Clear();
  for (std::string_view entry : SubSampleEntries()) cboSubSample->AddItem(entry);
  fitEntries();
  cboSubSample->SetListIndex(3);
  hscQuality->SetMin(1);
  hscQuality->SetMax(100);
  hscQuality->SetValue(90);
  hscQuality->show();
}

void fSaveJPG::fitEntries() {
  // The field of the 111 px list is narrower than the longest entries in
  // the dialog's font: the list's font steps down by half points until each
  // entry shows whole in the field.
  QStyleOptionComboBox opt;
  opt.initFrom(cboSubSample);
  opt.editable = false;
  const int field =
      cboSubSample->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cboSubSample)
          .width();
  platform::FontSpec font = cboSubSample->Font();
  const auto widest = [&] {
    const QFontMetrics fm(platform::MakeFont(font));
    int w = 0;
    for (std::string_view entry : SubSampleEntries())
      w = std::max(w, fm.horizontalAdvance(QString::fromLatin1(entry.data(), static_cast<int>(entry.size()))));
    return w;
  };
  while (widest() > field && font.Size > 6) font.Size -= 0.5;
  if (font.Size != cboSubSample->Font().Size) cboSubSample->SetFont(font);
}

void fSaveJPG::cboSubSample_Click() {
  if (!jpeg_) return;
  const int i = cboSubSample->ListIndex();
  if (i < 0) return;
  const SamplingFactors f = FactorsOfEntry(cboSubSample->List(i));
  jpeg_->SetSamplingFrequencies(f.H, f.V, 1, 1, 1, 1);
}

void fSaveJPG::hscQuality_Change() {
  const int v = hscQuality->Value();
  lblQuality->SetCaption(QualityCaption(v));
  if (jpeg_) jpeg_->Quality(v);
}

void fSaveJPG::cmdFinish_Click(int Index) {
  if (Index == 1) encodeAndWrite();
  image_ = nullptr;
  jpeg_.reset();
  UnloadForm();
}

void fSaveJPG::encodeAndWrite() {
  if (!jpeg_) return;
  // The path is named by its own bytes, whole.
  const auto fail = [&](std::string_view what) {
    platform::MsgBoxShown(std::string(what) + "\r\n\"" + platform::PathShown(fileName_) + "\"",
                          platform::vbOKOnly + platform::vbExclamation);
  };
  // Sample first: the old file stays when there is nothing to write.
  const bool sampled = image_ && image_->hDC() &&
                       jpeg_->SampleHDC(image_->hDC(), image_->Width(), image_->Height(), 0, 0) == 0;
  if (!sampled) {
    fail("The picture could not be encoded; no file was written:");
    return;
  }
  // The new file takes the old one's place whole, or the old one stays.
  if (jpeg_->ReplaceFile(fileName_) != cJpeg::Written)
    fail("The JPEG file could not be written (" + UserFileCauseText(platform::LastFileError(), fileName_) + "):");
}

}  // namespace jyx
