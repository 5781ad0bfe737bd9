#pragma once

namespace platform {
class ScreenNavigator;
}

namespace bench {

// A filled list of the active section is on screen.
bool listShown(platform::ScreenNavigator* nav);

// The information section's page is loaded and its view attached.
bool webPageShown();

} // namespace bench
