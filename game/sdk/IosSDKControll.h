#pragma once

namespace SDK {

// The host SDK on iOS; the game ships on Android and desktop only, so it offers nothing.
class IosSDKControll {};

}  // namespace SDK
