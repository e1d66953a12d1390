// The file routines of the export windows: the file-name dialog. (The JPEG
// takes its file's place whole, cJpeg::ReplaceFile: no file is removed
// before it is written.)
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

// The calendar program's title that message boxes carry: the platform's
// application title, "Solvane Calendar" while none is set.
std::string ApplicationTitle();

}  // namespace jyx
