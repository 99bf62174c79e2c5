/*
 * Receives the calls from Java and passes them on to the game. JNI_OnLoad must come first, since
 * it stores the VM that the outgoing services need. nativeInit then installs those services and
 * reports the surface, and the remaining exports forward one event each, some with the director's
 * profile config.
 */
#include "jni/NativeEntryPoints.h"

#include <iterator>

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/JavaServices.h"
#include "jni/JniHelper.h"
#include "jni/JniJavaServices.h"

namespace {

// Dereferences the director's config, so it must exist before Java calls openVoice, closeVoice or
// sendInfoYes.
const GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_vorn_engine_VornRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // Installed before the surface is reported, so the game can reach Java while it starts.
    // Services already installed are kept, also when the surface comes back.
    if (!JavaServices::installed()) JavaServices::install(std::make_unique<JniJavaServices>());
    GameApplication::surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_exitApp(JNIEnv*, jclass) { exitApp(); }

JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_openVoice(JNIEnv*, jclass) { openVoice(profile()); }

JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_closeVoice(JNIEnv*, jclass) { closeVoice(profile()); }

JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_sendInfoYes(JNIEnv*, jclass) { sendInfoYes(profile()); }

JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_sendInfoNo(JNIEnv*, jclass) { sendInfoNo(); }

}  // extern "C"

bool registerServicesNatives(JNIEnv* env, jclass servicesClass) {
    // Each signature is "()V" because the environment and class parameters are implied by JNI and
    // not part of it.
    const JNINativeMethod methods[] = {
        {const_cast<char*>("exitApp"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(Java_org_vorn_game_VornServices_exitApp)},
        {const_cast<char*>("openVoice"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(Java_org_vorn_game_VornServices_openVoice)},
        {const_cast<char*>("closeVoice"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(Java_org_vorn_game_VornServices_closeVoice)},
        {const_cast<char*>("sendInfoYes"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(Java_org_vorn_game_VornServices_sendInfoYes)},
        {const_cast<char*>("sendInfoNo"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(Java_org_vorn_game_VornServices_sendInfoNo)},
    };
    if (env->RegisterNatives(servicesClass, methods, static_cast<jint>(std::size(methods))) == JNI_OK) return true;
    // A failed registration can leave a Java exception pending, which would make the caller's next
    // JNI calls undefined.
    JniHelper::clearException(env, "RegisterNatives");
    return false;
}
