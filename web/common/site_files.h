#pragma once
// The files the build put into the site beside the pages, as the program
// knows them: the sound files of its media folder.
#include <string>

namespace tobrek::web {

// Whether `path`, relative to the site ("./" in front or not), names one.
bool SiteHasFile(const std::string& path);

}  // namespace tobrek::web
