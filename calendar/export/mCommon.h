// The file routines of the export windows: the file-name dialog and the
// existence check and removal of a target file.
#pragma once
#include <string>
#include <string_view>

class QWidget;

namespace jyx {

// Asks for a file path with the platform's save (save true) or open dialog;
// the filter is "description|pattern|..." pairs. Returns the chosen path,
// or an empty text when the user cancels. An initial name longer than 260
// characters is refused with the message "Filename Length Overflow" (titled
// with the application title and " - FileDialog Function"). The owner is
// disabled while the dialog shows.
std::string ShowFileDialog(QWidget* owner, bool save, std::string_view title, std::string_view filter,
                           std::string_view initialName, std::string_view defaultExt,
                           std::string_view initialFolder);

// True when the name is not empty and names an existing file (read-only and
// hidden files included).
bool FileExists(std::string_view name);
// Deletes the file when it exists, read-only or not.
void KillFileIfExists(std::string_view name);

// The calendar program's title that message boxes carry: the platform's
// application title, "Solvane Calendar" while none is set.
std::string ApplicationTitle();

}  // namespace jyx
