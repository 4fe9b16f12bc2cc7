// The host bridge: hands command strings to the host's static "openURL".
#include "app/admob_helper.hpp"

#include <new>

#include "app/build_settings.hpp"
#include "engine/host_bridge.hpp"

namespace game {
namespace {

AdmobHelper* theInstance = nullptr;

constexpr const char* kOpenUrlMethod = "openURL";
constexpr const char* kOpenUrlSignature = "(Ljava/lang/String;)V";

}  // namespace

AdmobHelper* AdmobHelper::getInstance() {
    if (!theInstance) theInstance = new AdmobHelper();
    return theInstance;
}

void AdmobHelper::openURL(const char* command) {
    if (!command) return;
    // Looked up on every call: the host may define its class late, and a
    // missing method must cost nothing but this lookup.
    eng::hostbridge::StaticMethod openUrl;
    if (!eng::hostbridge::findStaticMethod(openUrl, kHostActivityClass, kOpenUrlMethod, kOpenUrlSignature)) return;
    // Text the native interface cannot take as modified UTF-8 is dropped
    // rather than handed over malformed.
    jstring text = eng::hostbridge::newHostString(openUrl.env, command);
    if (text) eng::hostbridge::callStaticVoidWithString(openUrl, text);
    eng::hostbridge::deleteLocalRef(openUrl.env, text);
    eng::hostbridge::deleteLocalRef(openUrl.env, openUrl.classRef);
}

}  // namespace game
