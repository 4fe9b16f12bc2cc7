// The host bridge: static Java method calls through the stored Java VM.
#include "engine/host_bridge.hpp"

namespace eng::hostbridge {
namespace {

JavaVM* storedVM = nullptr;

// Detaches a thread that the bridge attached, when that thread ends: an
// attached thread that exits without detaching aborts some VMs.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment threadAttachment;

JNIEnv* envOfThisThread() {
    JavaVM* vm = storedVM;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
    threadAttachment.vm = vm;
    return env;
}

// No native-interface call may be made while an exception is pending, and
// a pending one left behind would abort the next caller.
void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

}  // namespace

void setJavaVM(JavaVM* vm) { storedVM = vm; }

JavaVM* javaVM() { return storedVM; }

bool findStaticMethod(StaticMethod& out, const char* classPath, const char* name, const char* signature) {
    out = {};
    if (!classPath || !name || !signature) return false;
    JNIEnv* env = envOfThisThread();
    if (!env) return false;
    clearPendingException(env);
    jclass classRef = env->FindClass(classPath);
    if (!classRef) {
        clearPendingException(env);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(classRef, name, signature);
    if (!method) {
        clearPendingException(env);
        env->DeleteLocalRef(classRef);
        return false;
    }
    out = {env, classRef, method};
    return true;
}

bool isModifiedUtf8(const char* text) {
    if (!text) return false;
    for (auto* p = reinterpret_cast<const unsigned char*>(text); *p;) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int continuationBytes = 0;
        unsigned codeUnit = 0;
        if ((*p & 0xE0) == 0xC0) {
            continuationBytes = 1;
            codeUnit = *p & 0x1Fu;
        } else if ((*p & 0xF0) == 0xE0) {
            continuationBytes = 2;
            codeUnit = *p & 0x0Fu;
        } else {
            return false;
        }
        // The terminating zero fails the continuation test, so a truncated
        // sequence never reads past the end.
        for (int i = 1; i <= continuationBytes; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            codeUnit = (codeUnit << 6) | (p[i] & 0x3Fu);
        }
        const bool overlong = continuationBytes == 1 ? (codeUnit < 0x80 && codeUnit != 0) : codeUnit < 0x800;
        if (overlong) return false;
        p += continuationBytes + 1;
    }
    return true;
}

jstring newHostString(JNIEnv* env, const char* text) {
    if (!env || !isModifiedUtf8(text)) return nullptr;
    jstring string = env->NewStringUTF(text);
    if (!string) clearPendingException(env);
    return string;
}

void callStaticVoidWithString(const StaticMethod& method, jstring argument) {
    if (!method.env || !method.classRef || !method.method) return;
    method.env->CallStaticVoidMethod(method.classRef, method.method, argument);
    clearPendingException(method.env);
}

void deleteLocalRef(JNIEnv* env, jobject ref) {
    if (env && ref) env->DeleteLocalRef(ref);
}

}  // namespace eng::hostbridge
