#include "web/settings/page_launcher.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, tobrek_open_page, (const char* page), { Tobrek.openAfterClose(UTF8ToString(page)); });
// clang-format on

namespace settings {

bool PageLauncher::Start(const std::filesystem::path& program) {
  tobrek_open_page(program.generic_string().c_str());
  return true;
}

}  // namespace settings
