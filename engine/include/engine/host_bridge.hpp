// Calls into the host's Java side over the native interface (JNI).
#pragma once

#include <jni.h>

namespace eng::hostbridge {

// The Java VM the library-load hook was given (or a test fixture set);
// with none, every lookup fails quietly. The engine never creates or
// destroys a VM, and links no Java library: only this pointer is used.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr;     // a local reference: delete it when done
    jmethodID method = nullptr;
};

// Looks up a static method by slash-form class path, name and signature on
// the calling thread, attaching the thread to the VM if it is not yet (it is
// detached again when the thread ends). Nothing is cached: a class the VM
// defines later is found by the next lookup. A failed lookup clears any
// pending Java exception, deletes what it created, leaves `out` empty and
// returns false. Nothing is logged.
bool findStaticMethod(StaticMethod& out, const char* classPath, const char* name, const char* signature);
// A new local string reference from modified UTF-8 text. Null for null
// text, for text that is not well-formed modified UTF-8 (which the native
// interface does not accept), and on failure, with no exception left pending.
jstring newHostString(JNIEnv* env, const char* text);
// Calls a static void method with one string; an exception it throws is
// cleared (and not described: the argument is never written anywhere).
void callStaticVoidWithString(const StaticMethod& method, jstring argument);
// Deletes a local reference; a null env or reference is ignored.
void deleteLocalRef(JNIEnv* env, jobject ref);

// True when the text is well-formed modified UTF-8: one- to three-byte
// sequences with no overlong forms except the two-byte NUL. Four-byte
// sequences (standard UTF-8 above U+FFFF) are not modified UTF-8.
bool isModifiedUtf8(const char* text);

}  // namespace eng::hostbridge
