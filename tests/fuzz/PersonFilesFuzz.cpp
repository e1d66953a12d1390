// The person files: the input (cut at form feeds) becomes ActiveData.qzv,
// BirthData.qzv, Names.qzv, RecentNames.qzv and Names-Images-List.qzv, then
// every reader and the rewrites that keep what they read run over them, with
// the tidy of the first-run restore, the natal chart of each person read
// and an append of the current person.
#include "FuzzSupport.h"
#include "calendar/engine/NatalInput.h"
#include "calendar/engine/TextHelpers.h"
#include "calendar/startup/RestoreDefaultFiles.h"
#include "calendar/startup/Store.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Folder();
  const auto parts = fuzzsupport::Parts(fuzzsupport::Text(data, size), 5);
  // A real file fills every person file alike.
  const bool whole = parts[1].empty() && parts[2].empty() && parts[3].empty() && parts[4].empty();
  const std::string_view fileNames[5] = {files::ActiveData, files::BirthData, files::Names, files::RecentNames,
                                         files::NamesImagesList};
  for (int i = 0; i < 5; ++i) fuzzsupport::Write(fileNames[i], whole ? parts[0] : parts[i]);

  AppState app;
  LoadActiveData(app);
  NameHasImage(app.people.CurrentPerson.Name);
  LoadBirthDataByName(app, app.people.CurrentPerson.Name);
  if (const std::optional<PersonRecord> record = FindBirthDataRecord(app.people.CurrentPerson.Name))
    SetPersonFromRecord(app, *record);
  loadRecentNames(app);
  for (const std::string& name : readNamesFile()) CapitalizeName(name);
  int looked = 0;
  for (const std::string& name : readNamesFile()) {
    if (++looked > 8) break;  // each lookup reads the whole file again
    FindBirthDataRecord(name);
  }
  pushRecentName(app, app.people.CurrentPerson.Name);
  RemoveRecentName(app, app.people.CurrentPerson.Name);

  const PersonRecord& p = app.people.CurrentPerson;
  BirthFields person{p.Year, p.Monthnumber, p.Day, p.Hour, p.Min, p.AmPm, p.Country, p.Lat, p.Long, p.TZ, p.DST};
  ComputeNatalPositions(app.engine, person);

  tidyNamesFile();
  tidyBirthDataFile();
  // An append after whatever end the file has (a cut record, blank lines).
  AppendBirthData(p);
  return 0;
}
