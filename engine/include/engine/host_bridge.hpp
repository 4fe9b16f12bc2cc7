// Calls into the host's Java side over the native interface (JNI).
#pragma once

#include <jni.h>

namespace eng::hostbridge {

// The Java VM the library-load hook was given (or a test fixture set);
// with none, every lookup fails quietly.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr;     // a local reference: delete it when done
    jmethodID method = nullptr;
};

// Looks up a static method by slash-form class path, name and signature on
// the calling thread. A failed lookup clears any pending Java exception and
// deletes what it created.
bool findStaticMethod(StaticMethod& out, const char* classPath, const char* name, const char* signature);
// A new local string reference from modified UTF-8 text; null on failure.
jstring newHostString(JNIEnv* env, const char* text);
// Calls a static void method with one string; an exception it throws is cleared.
void callStaticVoidWithString(const StaticMethod& method, jstring argument);
void deleteLocalRef(JNIEnv* env, jobject ref);

}  // namespace eng::hostbridge
