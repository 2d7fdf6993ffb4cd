// The desktop shortcut in the browser: a page cannot put one on the
// desktop. Its counterpart is the site's web app manifest, with which the
// browser installs the site among the user's programs when asked.
#include "common/desktop_shortcut.h"

namespace tobrek {

void EnsureDesktopShortcut(const std::filesystem::path&, const std::filesystem::path&, const LauncherIcons&) noexcept {}

}  // namespace tobrek
