#pragma once
// Where a program finds its program folder (documents, read-me, icon, the
// shared settings file): an installed program in <prefix>/bin uses
// <prefix>/share/merovant; a program that has no such folder beside it (run
// from a build tree without one) uses its own folder.
#include <filesystem>
#include <system_error>

namespace mv::app {

inline std::filesystem::path Programmordner(const std::filesystem::path& programmverzeichnis) {
  const std::filesystem::path geteilt = programmverzeichnis / ".." / "share" / "merovant";
  std::error_code fehler;
  if (std::filesystem::is_directory(geteilt, fehler)) return std::filesystem::weakly_canonical(geteilt, fehler);
  return programmverzeichnis;
}

}  // namespace mv::app
