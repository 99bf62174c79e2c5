#pragma once
#include <jni.h>

// The ways the app's Java side calls into the game. The exported names follow from the Java
// classes org.vorn.engine.VornRenderer and org.vorn.game.VornServices by the JNI naming rule.

extern "C" {

/// Library load: keeps the VM for later calls into Java. Answers JNI 1.4.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

/// The GL surface exists (pixels). The first call sizes the view and starts the game; later ones
/// (the surface came back after the GL context was lost) change nothing.
JNIEXPORT void JNICALL Java_org_vorn_engine_VornRenderer_nativeInit(JNIEnv* env, jclass renderer, jint width,
                                                                    jint height);

// The services class's native methods (all static, no arguments).
JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_exitApp(JNIEnv* env, jclass services);
JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_openVoice(JNIEnv* env, jclass services);
JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_closeVoice(JNIEnv* env, jclass services);
JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_sendInfoYes(JNIEnv* env, jclass services);
JNIEXPORT void JNICALL Java_org_vorn_game_VornServices_sendInfoNo(JNIEnv* env, jclass services);

}  // extern "C"

/// Binds the services class's native methods to the functions above explicitly, for a class
/// loaded where the VM cannot find the library's exports by name (a VM started by the process
/// itself). True when every method was bound.
bool registerServicesNatives(JNIEnv* env, jclass servicesClass);
