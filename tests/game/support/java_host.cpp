// Boots the test process's Java VM and defines and reads the host class.
#include "support/java_host.hpp"

#include <jni.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/build_settings.hpp"
#include "engine/host_bridge.hpp"

namespace game::testing {
namespace {

// Null doubles as the mark that no VM runs: boot() puts it back to null when creation fails, so a
// later call tries again.
JavaVM* vm = nullptr;
bool hostDefined = false;
JavaHost::CommandObserver commandObserver = nullptr;

// Runs inside the Java call that delivers the command. The text is released as soon as the
// observer returns, so an observer that keeps it must copy it.
void JNICALL commandArrived(JNIEnv* e, jclass, jstring command) {
    if (!commandObserver || !command) return;
    const char* utf = e->GetStringUTFChars(command, nullptr);
    commandObserver(utf);
    e->ReleaseStringUTFChars(command, utf);
}

// Needs boot() first, since vm is used unchecked. A thread the VM already knows gets its own
// environment; another is attached and stays so, as nothing here detaches it.
JNIEnv* env() {
    JNIEnv* e = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8) == JNI_OK) return e;
    vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
    return e;
}

// The Java exception is cleared before the C++ throw, because most JNI calls are not allowed while
// one is pending. Its details go to the error output; the C++ exception carries only the given
// text.
void failOnException(JNIEnv* e, const char* what) {
    if (!e->ExceptionCheck()) return;
    e->ExceptionDescribe();
    e->ExceptionClear();
    throw std::runtime_error(what);
}

}  // namespace

void JavaHost::boot() {
    if (vm) return;
    // A class path without the host class: a test defines it when it wants
    // a host with "openURL".
    static char classPath[] = "-Djava.class.path=/nonexistent/makeover-host";
    static char heap[] = "-Xmx64m";
    static char gc[] = "-XX:+UseSerialGC";
    static char reduceSignals[] = "-Xrs";
    JavaVMOption options[] = {{classPath, nullptr}, {heap, nullptr}, {gc, nullptr}, {reduceSignals, nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = std::size(options);
    args.options = options;
    // An option the VM does not know makes creation fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* e = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&e), &args) != JNI_OK) {
        vm = nullptr;
        throw std::runtime_error("cannot start the Java VM");
    }
    eng::hostbridge::setJavaVM(vm);
}

void JavaHost::install() {
    boot();
    if (hostDefined) return;
    std::ifstream file(MAKEOVER_HOST_CLASS_FILE, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that cannot be opened also reads as no bytes, so missing and empty files both end
    // here.
    if (bytes.empty()) throw std::runtime_error("host class file missing: " MAKEOVER_HOST_CLASS_FILE);

    JNIEnv* e = env();
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    jmethodID systemLoader = e->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    // FindClass on a native thread with no Java caller searches the system class loader, so the
    // class must be defined there for the later lookups by name to succeed.
    jobject loader = e->CallStaticObjectMethod(loaderClass, systemLoader);
    failOnException(e, "no system class loader");
    jclass host = e->DefineClass(kHostActivityClass, loader, reinterpret_cast<const jbyte*>(bytes.data()),
                                 static_cast<jsize>(bytes.size()));
    failOnException(e, "cannot define the host class");
    static char name[] = "commandArrived";
    static char signature[] = "(Ljava/lang/String;)V";
    const JNINativeMethod natives[] = {{name, signature, reinterpret_cast<void*>(&commandArrived)}};
    e->RegisterNatives(host, natives, 1);
    failOnException(e, "cannot register the host's native callback");
    e->DeleteLocalRef(host);
    e->DeleteLocalRef(loader);
    e->DeleteLocalRef(loaderClass);
    // Set last, so a throw above leaves installed() false.
    hostDefined = true;
}

bool JavaHost::installed() { return hostDefined; }

void JavaHost::setCommandObserver(CommandObserver observer) {
    // Even a null observer defines the host class.
    install();
    commandObserver = observer;
    JNIEnv* e = env();
    jclass host = e->FindClass(kHostActivityClass);
    failOnException(e, "host class not found");
    jfieldID notify = e->GetStaticFieldID(host, "notifyNative", "Z");
    failOnException(e, "host class has no notifyNative");
    e->SetStaticBooleanField(host, notify, observer ? JNI_TRUE : JNI_FALSE);
    e->DeleteLocalRef(host);
}

std::vector<std::string> JavaHost::takeCommands() {
    std::vector<std::string> commands;
    // Before install() there may be no VM at all, and env() would dereference null.
    if (!hostDefined) return commands;
    JNIEnv* e = env();
    jclass host = e->FindClass(kHostActivityClass);
    failOnException(e, "host class not found");
    jmethodID take = e->GetStaticMethodID(host, "takeCommands", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(host, take));
    failOnException(e, "takeCommands failed");
    const jsize count = e->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        // Null elements are skipped: an array of three with a null in the middle gives two
        // commands.
        if (!text) continue;
        const char* utf = e->GetStringUTFChars(text, nullptr);
        commands.emplace_back(utf);
        e->ReleaseStringUTFChars(text, utf);
        // With no return to Java to free them, local references would pile up on this thread, one
        // per command.
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(array);
    e->DeleteLocalRef(host);
    return commands;
}

}  // namespace game::testing
