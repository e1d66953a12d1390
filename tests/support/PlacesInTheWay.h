// What may stand where a file of the program folder goes, made as a user's
// hand or another program leaves it: a pipe, a socket, a folder (with a file
// in it), a broken link (one that leads to a file in a folder that is not
// there, so nothing can be made through it).
#pragma once
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

enum class PlaceKind { Pipe, Socket, Folder, BrokenLink };
inline constexpr PlaceKind kPlaceKinds[] = {PlaceKind::Pipe, PlaceKind::Socket, PlaceKind::Folder,
                                            PlaceKind::BrokenLink};

// What the programs call it: "a pipe", "a socket", "a folder", "a broken
// link".
inline std::string PlaceWords(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Pipe: return "a pipe";
    case PlaceKind::Socket: return "a socket";
    case PlaceKind::Folder: return "a folder";
    case PlaceKind::BrokenLink: return "a broken link";
  }
  return {};
}

// A short name of it for a file name: "pipe", "socket", "folder", "link".
inline std::string PlaceShortName(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Pipe: return "pipe";
    case PlaceKind::Socket: return "socket";
    case PlaceKind::Folder: return "folder";
    case PlaceKind::BrokenLink: return "link";
  }
  return {};
}

// The file type it stands as.
inline std::filesystem::file_type PlaceType(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Pipe: return std::filesystem::file_type::fifo;
    case PlaceKind::Socket: return std::filesystem::file_type::socket;
    case PlaceKind::Folder: return std::filesystem::file_type::directory;
    case PlaceKind::BrokenLink: return std::filesystem::file_type::symlink;
  }
  return std::filesystem::file_type::none;
}

// Makes it at `path`, where nothing stands; false when it could not be made.
inline bool MakePlace(PlaceKind kind, const std::filesystem::path& path) {
  std::error_code ec;
  switch (kind) {
    case PlaceKind::Pipe: return ::mkfifo(path.c_str(), 0600) == 0;
    case PlaceKind::Socket: {
      // Bound and closed: the socket stays in the folder.
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const std::string name = path.string();
      const bool bound = fd >= 0 && name.size() < sizeof address.sun_path &&
                         (name.copy(address.sun_path, name.size()),
                          ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
      if (fd >= 0) ::close(fd);
      return bound;
    }
    case PlaceKind::Folder:
      return std::filesystem::create_directory(path, ec) && std::filesystem::create_directory(path / "kept", ec);
    case PlaceKind::BrokenLink:
      std::filesystem::create_symlink(path.parent_path() / "No such folder" / path.filename(), path, ec);
      return !ec;
  }
  return false;
}

// Whether it still stands at `path` as it was made.
inline bool PlaceStands(PlaceKind kind, const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::symlink_status(path, ec).type() != PlaceType(kind)) return false;
  return kind != PlaceKind::Folder || std::filesystem::is_directory(path / "kept", ec);
}

}  // namespace testsupport
