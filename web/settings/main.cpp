// 設定 in the browser: the settings page. It edits the stored Data.ini
// and may go on to the game's page.
#include "web/common/page_settings.h"
#include "web/settings/page_launcher.h"
#include "web/settings/settings_page.h"

int main() {
  // The page lives on after main returns: what it is made of stays.
  static settings::PageLauncher launcher;
  static settings::SettingsPage page({.settings = tobrek::web::PageSettingsPlace(),
                                      .gameProgram = "index.html",
                                      .identity = {},
                                      .launcher = launcher});
  page.Window().Run();
  return 0;
}
