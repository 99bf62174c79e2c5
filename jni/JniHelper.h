#pragma once
#include <jni.h>

/// A static Java method found by `JniHelper::getStaticMethodInfo`, ready to call on `env`.
/// The caller deletes the local reference `classID` when done.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

/// The process's Java VM and the lookups the bridge needs. Only jni/ includes this header, so
/// the engine and the game never see jni.h.
class JniHelper {
public:
    /// Stored by the library's load hook; null until then.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    /// The calling thread's environment, attaching the thread to the VM when it is not yet
    /// attached. Null when there is no VM.
    static JNIEnv* getEnv();

    /// Finds a static method by class ("org/vorn/game/VornServices"), name and JNI signature.
    /// False, with no Java exception left pending, when the class or the method is absent.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    /// Logs and clears an exception a Java call left pending; true when there was one.
    static bool clearException(JNIEnv* env, const char* after);
};
