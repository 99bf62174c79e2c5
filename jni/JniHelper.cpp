/*
 * Keeps the process's one VM pointer and derives everything else from it: an environment for the
 * calling thread, then static methods looked up through that environment. setJavaVM has to run
 * first, as getEnv answers null until it has. A successful lookup hands its class reference to the
 * caller, while a failed one leaves nothing to free.
 */
#include "jni/JniHelper.h"

#include "engine/base/Log.h"

namespace {

JavaVM* g_javaVM = nullptr;

// A failed FindClass or GetStaticMethodID leaves an exception pending; any further JNI call
// with it pending is undefined, so the lookup clears it here.
bool dropLookupFailure(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_javaVM = vm; }

JavaVM* JniHelper::getJavaVM() { return g_javaVM; }

// An environment is valid only on its own thread, so it is asked for afresh on each call and not
// stored.
JNIEnv* JniHelper::getEnv() {
    if (!g_javaVM) return nullptr;
    void* env = nullptr;
    switch (g_javaVM->GetEnv(&env, JNI_VERSION_1_4)) {
        case JNI_OK:
            return static_cast<JNIEnv*>(env);
        case JNI_EDETACHED:
            if (g_javaVM->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
            eng::log("JniHelper: could not attach the thread to the Java VM");
            return nullptr;
        default:
            eng::log("JniHelper: the Java VM does not offer JNI 1.4");
            return nullptr;
    }
}

bool JniHelper::clearException(JNIEnv* env, const char* after) {
    if (!env->ExceptionCheck()) return false;
    // Describing has to come first, since it prints the pending exception that the next call
    // removes.
    env->ExceptionDescribe();
    env->ExceptionClear();
    eng::log("JniHelper: %s threw", after);
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass classID = env->FindClass(className);
    if (dropLookupFailure(env) || !classID) {
        eng::log("JniHelper: class %s not found", className);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (dropLookupFailure(env) || !methodID) {
        eng::log("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        env->DeleteLocalRef(classID);
        return false;
    }
    // Written only on success, so after a false answer `info` still holds what the caller put
    // there.
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}
