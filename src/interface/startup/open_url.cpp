// OpenURL: hands the address to the engine's opener.
#include "interface/startup/open_url.hpp"

#include "platform/scene/world.hpp"
#include "platform/services/url_opener.hpp"

namespace hexisle {

void OpenURL::URLopen(std::string_view URL) {
    world().System<UrlOpener>().Open(URL);
}

}  // namespace hexisle
