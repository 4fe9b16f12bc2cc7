// The host bridge against a real Java VM: lookups, calls, failures that
// must leave no pending exception, and the bridge with no VM at all.
#include <gtest/gtest.h>

#include <jni.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/host_bridge.hpp"

namespace eng::hostbridge {
namespace {

constexpr const char* kOpenUrl = "openURL";
constexpr const char* kOpenUrlSignature = "(Ljava/lang/String;)V";
constexpr const char* kRecordingHost = "org/makeover/hosttest/RecordingHost";
constexpr const char* kThrowingHost = "org/makeover/hosttest/ThrowingHost";
constexpr const char* kPlainHost = "org/makeover/hosttest/PlainHost";
constexpr const char* kLateHost = "org/makeover/hosttest/LateHost";

JavaVM* testVM = nullptr;

// One VM per process, and a VM cannot be created again once destroyed, so it
// lives until the process ends.
class JavaVMEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = "-Djava.class.path=" HOST_CLASS_DIR;
        // -Xrs: the VM takes no shutdown signals (SIGINT, SIGTERM, SIGQUIT),
        // so a timeout or Ctrl-C ends the test as usual. It still uses SIGSEGV
        // itself, which is why AddressSanitizer runs with handle_segv=0. The
        // rest keeps start-up small.
        std::vector<std::string> texts = {classPath, "-Xrs", "-XX:+UseSerialGC", "-XX:-UsePerfData",
                                          "-XX:TieredStopAtLevel=1"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&testVM, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }
};

[[maybe_unused]] auto* const javaEnvironment = ::testing::AddGlobalTestEnvironment(new JavaVMEnvironment);

JNIEnv* mainEnv() {
    JNIEnv* env = nullptr;
    testVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

std::string javaToUtf8(JNIEnv* env, jstring text) {
    if (!text) return "<null>";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string copy = chars;
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// The command a host class last received, read through its static getter.
std::string lastCommandOf(const char* classPath) {
    JNIEnv* env = mainEnv();
    jclass hostClass = env->FindClass(classPath);
    if (!hostClass) return "<no class>";
    jmethodID getter = env->GetStaticMethodID(hostClass, "lastCommand", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(hostClass, getter));
    std::string result = javaToUtf8(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(hostClass);
    return result;
}

// What the game's host command does: look up, make the string, call, delete.
bool sendCommand(const char* classPath, const char* command) {
    StaticMethod method;
    if (!findStaticMethod(method, classPath, kOpenUrl, kOpenUrlSignature)) return false;
    jstring text = newHostString(method.env, command);
    callStaticVoidWithString(method, text);
    deleteLocalRef(method.env, text);
    deleteLocalRef(method.env, method.classRef);
    return true;
}

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testVM, nullptr);
        setJavaVM(testVM);
    }
    void TearDown() override {
        EXPECT_FALSE(mainEnv()->ExceptionCheck()) << "a Java exception was left pending";
        setJavaVM(nullptr);
    }
};

TEST_F(HostBridgeTest, SendsTheCommandToTheHostsStaticOpenUrl) {
    StaticMethod method;
    ASSERT_TRUE(findStaticMethod(method, kRecordingHost, kOpenUrl, kOpenUrlSignature));
    EXPECT_EQ(method.env, mainEnv());
    EXPECT_NE(method.classRef, nullptr);
    EXPECT_NE(method.method, nullptr);
    deleteLocalRef(method.env, method.classRef);

    for (const char* command : {"LoadingChartboost", "ad-unit-0000000000000000/0000000000", "Caf\xC3\xA9 \xE2\x98\x95"}) {
        ASSERT_TRUE(sendCommand(kRecordingHost, command));
        EXPECT_EQ(lastCommandOf(kRecordingHost), command);
    }
}

TEST_F(HostBridgeTest, AFailedLookupLeavesNothingPendingAndTheNextOneWorks) {
    struct Case {
        const char* classPath;
        const char* name;
        const char* signature;
        bool found = false;
    };
    const Case cases[] = {
        {"org/makeover/hosttest/Absent", kOpenUrl, kOpenUrlSignature},   // no such class
        {"org.makeover.hosttest.RecordingHost", kOpenUrl, kOpenUrlSignature},   // dotted, not slash form
        {kPlainHost, kOpenUrl, kOpenUrlSignature},   // only an instance openURL(String)
        {kPlainHost, kOpenUrl, "(I)V", true},        // the control: this one exists
        {kPlainHost, "openUrl", "(Ljava/lang/String;)Z"},   // wrong return type
        {kRecordingHost, "sendCommand", kOpenUrlSignature},   // no such method
        {kRecordingHost, kOpenUrl, "(Ljava/lang/String"},    // malformed signature
        {nullptr, kOpenUrl, kOpenUrlSignature},
        {kRecordingHost, nullptr, kOpenUrlSignature},
        {kRecordingHost, kOpenUrl, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.classPath ? c.classPath : "<null>") << "."
                                        << (c.name ? c.name : "<null>") << (c.signature ? c.signature : "<null>"));
        StaticMethod method;
        EXPECT_EQ(findStaticMethod(method, c.classPath, c.name, c.signature), c.found);
        EXPECT_FALSE(mainEnv()->ExceptionCheck());
        if (c.found) {
            deleteLocalRef(method.env, method.classRef);
        } else {
            EXPECT_EQ(method.env, nullptr);
            EXPECT_EQ(method.classRef, nullptr);
            EXPECT_EQ(method.method, nullptr);
        }
        EXPECT_TRUE(sendCommand(kRecordingHost, "after a failure"));
        EXPECT_EQ(lastCommandOf(kRecordingHost), "after a failure");
    }
}

TEST_F(HostBridgeTest, AClassDefinedLaterIsFoundByTheNextLookup) {
    EXPECT_FALSE(sendCommand(kLateHost, "too early"));

    std::ifstream file(LATE_CLASS_FILE, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_FALSE(bytes.empty());
    JNIEnv* env = mainEnv();
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID systemLoader = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallStaticObjectMethod(loaderClass, systemLoader);
    jclass defined = env->DefineClass(kLateHost, loader, reinterpret_cast<const jbyte*>(bytes.data()),
                                      static_cast<jsize>(bytes.size()));
    ASSERT_NE(defined, nullptr);
    env->DeleteLocalRef(defined);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(loaderClass);

    EXPECT_TRUE(sendCommand(kLateHost, "LoadingChartboost"));
    EXPECT_EQ(lastCommandOf(kLateHost), "LoadingChartboost");
}

TEST_F(HostBridgeTest, AnExceptionFromTheHostIsCleared) {
    EXPECT_TRUE(sendCommand(kThrowingHost, "LoadingChartboost"));
    EXPECT_FALSE(mainEnv()->ExceptionCheck());
    EXPECT_EQ(lastCommandOf(kThrowingHost), "LoadingChartboost");
    EXPECT_TRUE(sendCommand(kRecordingHost, "next"));
    EXPECT_EQ(lastCommandOf(kRecordingHost), "next");
}

TEST_F(HostBridgeTest, HostStringsAreMadeOnlyFromWellFormedModifiedUtf8) {
    struct Case {
        const char* text;
        int utf16Length;   // -1: refused
    };
    constexpr Case cases[] = {
        {"", 0},
        {"LoadingChartboost", 17},
        {"Caf\xC3\xA9", 4},
        {"\xE2\x98\x95", 1},
        {"a\xC0\x80" "b", 3},                    // the modified form of an embedded NUL
        {"\xED\xA0\xBD\xED\xB8\x80", 2},         // a surrogate pair, modified UTF-8's form above U+FFFF
        {"\xF0\x9F\x98\x80", -1},                // four-byte standard UTF-8
        {"trunc\xC3", -1},
        {"trunc\xE2\x98", -1},
        {"\x80stray", -1},
        {"\xC1\x81", -1},                        // overlong 'A'
        {"\xE0\x80\x80", -1},                    // overlong NUL
        {"\xFF", -1},
    };
    JNIEnv* env = mainEnv();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        jstring text = newHostString(env, c.text);
        EXPECT_FALSE(env->ExceptionCheck());
        if (c.utf16Length < 0) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(env->GetStringLength(text), c.utf16Length);
        }
        deleteLocalRef(env, text);
    }
    EXPECT_EQ(newHostString(env, nullptr), nullptr);
    EXPECT_EQ(newHostString(nullptr, "text"), nullptr);
}

// Java threads in the main thread group, where attached threads go.
jint javaThreadCount() {
    JNIEnv* env = nullptr;
    testVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    jclass threadClass = env->FindClass("java/lang/Thread");
    const jint count = env->CallStaticIntMethod(threadClass, env->GetStaticMethodID(threadClass, "activeCount", "()I"));
    env->DeleteLocalRef(threadClass);
    return count;
}

TEST_F(HostBridgeTest, AttachesAThreadTheVMHasNotSeenAndDetachesItWhenItEnds) {
    const jint threadsBefore = javaThreadCount();
    bool sent = false;
    jint threadsWhileAttached = 0;
    std::thread worker([&] {
        JNIEnv* env = nullptr;
        EXPECT_EQ(testVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_EDETACHED);
        sent = sendCommand(kRecordingHost, "from a worker");
        threadsWhileAttached = javaThreadCount();
    });
    worker.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(lastCommandOf(kRecordingHost), "from a worker");
    EXPECT_EQ(threadsWhileAttached, threadsBefore + 1);
    EXPECT_EQ(javaThreadCount(), threadsBefore);
}

TEST_F(HostBridgeTest, WithNoVMEveryLookupFailsQuietly) {
    setJavaVM(nullptr);
    EXPECT_EQ(javaVM(), nullptr);
    StaticMethod method;
    EXPECT_FALSE(findStaticMethod(method, kRecordingHost, kOpenUrl, kOpenUrlSignature));
    EXPECT_EQ(method.env, nullptr);
    EXPECT_FALSE(sendCommand(kRecordingHost, "dropped"));
    callStaticVoidWithString(method, nullptr);   // an empty method is ignored
    deleteLocalRef(nullptr, nullptr);
    EXPECT_NE(lastCommandOf(kRecordingHost), "dropped");
}

}  // namespace
}  // namespace eng::hostbridge
