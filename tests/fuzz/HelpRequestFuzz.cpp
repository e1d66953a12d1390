// The help request: the input as Help.qzv, read into the page to open, that
// page resolved among the help pages, and the page name as a link.
#include <QUrl>

#include "FuzzSupport.h"
#include "helpviewer/HelpRequest.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Folder();
  const std::string_view input = fuzzsupport::Text(data, size);
  fuzzsupport::Write(HelpRequestFile, input);
  const std::string page = ChooseHomePage(ReadHelpRequest());
  ResolveHelpResource(page);
  const QUrl link = PageAddress(page);
  ResolveHelpResource(link);
  IsWebLink(link);
  const QUrl typed(QString::fromUtf8(input.data(), qsizetype(input.size())));
  ResolveHelpResource(typed);
  IsWebLink(typed);
  return 0;
}
