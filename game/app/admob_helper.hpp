// The host bridge: the one channel that sends command strings to the host.
#pragma once

namespace game {

class AdmobHelper {
public:
    // The one instance, created on the first call and never freed.
    static AdmobHelper* getInstance();
    // Hands the command to the host's static "openURL"; dropped quietly when
    // the host has no such method (or there is no host).
    void openURL(const char* command);
};

}  // namespace game
