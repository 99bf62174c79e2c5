/*
 * Turns each service call into one static Java call: look up the method, invoke it, clear what it
 * threw, release the local references. Methods without arguments share callVoid and callBoolean;
 * the dialog does the same steps itself because it passes two strings. Nothing is cached, so every
 * call repeats the lookup.
 */
#include "jni/JniJavaServices.h"

#include "jni/JniHelper.h"

JniJavaServices::JniJavaServices(std::string servicesClass, std::string exitDialogClass)
    : m_servicesClass(std::move(servicesClass)), m_exitDialogClass(std::move(exitDialogClass)) {}

void JniJavaServices::moreGame() { callVoid("moreGame"); }

void JniJavaServices::aboutGame() { callVoid("aboutGame"); }

void JniJavaServices::exitGame() { callVoid("exitGame"); }

void JniJavaServices::sendText() { callVoid("sendText"); }

// True stands in both when the method is missing and when it throws.
bool JniJavaServices::isOpenVoice() { return callBoolean("isOpenVoice", true); }

bool JniJavaServices::isOpenSend() { return callBoolean("isOpenSend", true); }

void JniJavaServices::showExitDialog(const std::string& title, const std::string& message) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, m_exitDialogClass.c_str(), "showExitDialog",
                                        "(Ljava/lang/String;Ljava/lang/String;)V"))
        return;
    jstring javaTitle = info.env->NewStringUTF(title.c_str());
    jstring javaMessage = info.env->NewStringUTF(message.c_str());
    info.env->CallStaticVoidMethod(info.classID, info.methodID, javaTitle, javaMessage);
    JniHelper::clearException(info.env, "showExitDialog");
    // Released by hand because a thread attached from native code has no return to Java that would
    // free them.
    info.env->DeleteLocalRef(javaTitle);
    info.env->DeleteLocalRef(javaMessage);
    info.env->DeleteLocalRef(info.classID);
}

void JniJavaServices::callVoid(const char* methodName) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, m_servicesClass.c_str(), methodName, "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    JniHelper::clearException(info.env, methodName);
    info.env->DeleteLocalRef(info.classID);
}

bool JniJavaServices::callBoolean(const char* methodName, bool whenMissing) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, m_servicesClass.c_str(), methodName, "()Z")) return whenMissing;
    const jboolean answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    const bool threw = JniHelper::clearException(info.env, methodName);
    info.env->DeleteLocalRef(info.classID);
    // After an exception the returned value means nothing, so `threw` is tested before `answer` is
    // used.
    return threw ? whenMissing : answer != JNI_FALSE;
}
