/*
 * Drives the bridge between the native game and its Java services in a real Java VM, in both
 * directions. Game calls such as moreGame() go through the installed JniJavaServices to Java,
 * where static fields of RecordingHost show what arrived; the other way, Java methods called from
 * the tests change the profile, the saved defaults or whether the game has ended. The VM and its
 * static Java state outlive each test, so SetUp installs the services and the recording host and
 * TearDown removes them again. Tests in which Java must call back register the native methods
 * first.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <functional>
#include <string>

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/JavaServices.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/View.h"
#include "jni/JniHelper.h"
#include "jni/JniJavaServices.h"
#include "jni/NativeEntryPoints.h"
#include "tests/support/GameFixture.h"

namespace {

constexpr const char* kServices = "org/vorn/game/VornServices";
constexpr const char* kRecordingHost = "org/vorn/bridgetest/RecordingHost";

/// One Java VM for the whole program (a process can create only one), with the app's classes and
/// the test's own on its class path, loaded through the library's own load hook.
JNIEnv* javaEnv() {
    // The lambda runs on the first call only. A failed start is remembered as null too, so every
    // later test stops at the assertion in SetUp instead of trying to create a second VM.
    static JNIEnv* env = [] {
        // The option array keeps only a pointer into this string, so it must live until
        // JNI_CreateJavaVM returns.
        std::string classPath = std::string("-Djava.class.path=") + VORN_JAVA_CLASSES_DIR;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        // -Xrs above cuts down the VM's use of operating system signals, leaving ones such as
        // SIGINT to the test program.
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        // An option the VM doesn't know makes creation fail instead of being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* created = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&created), &args) != JNI_OK) return static_cast<JNIEnv*>(nullptr);
        // The VM calls this hook itself only when Java code loads the library, so here it is
        // called by hand. The version it returns is the one the library needs, and may be lower
        // than the 1.8 asked for above.
        if (JNI_OnLoad(vm, nullptr) != JNI_VERSION_1_4) return static_cast<JNIEnv*>(nullptr);
        return created;
    }();
    return env;
}

class BridgeTest : public vorn::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        env = javaEnv();
        ASSERT_NE(env, nullptr) << "the Java VM did not start";
        JavaServices::install(std::make_unique<JniJavaServices>());
        callStatic(kRecordingHost, "install");
    }

    void TearDown() override {
        callStatic(kRecordingHost, "uninstall");
        JavaServices::install(nullptr);
        GameFixture::TearDown();
        // All tests share one env, so an exception left pending here would spill into the next
        // test's JNI calls.
        ASSERT_FALSE(env->ExceptionCheck());
    }

    // With no Java method on the stack, FindClass uses the system class loader, which is why the
    // class path given at VM creation is enough to find both the app's and the test's classes.
    jclass findClass(const char* name) {
        jclass found = env->FindClass(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Arguments after the signature must match it in number and type, as nothing checks them. A
    // failed assertion leaves only this helper; the calling test carries on.
    void callStatic(const char* className, const char* method, const char* signature = "()V", ...) {
        jclass cls = findClass(className);
        jmethodID id = env->GetStaticMethodID(cls, method, signature);
        ASSERT_NE(id, nullptr) << className << "." << method << signature;
        va_list args;
        va_start(args, signature);
        // A jboolean passed through the ellipsis is promoted to int, which is how the V form reads
        // a Z argument.
        env->CallStaticVoidMethodV(cls, id, args);
        va_end(args);
        ASSERT_FALSE(env->ExceptionCheck()) << className << "." << method << " threw";
    }

    int intField(const char* className, const char* field) {
        jclass cls = findClass(className);
        return env->GetStaticIntField(cls, env->GetStaticFieldID(cls, field, "I"));
    }

    void setBooleanField(const char* className, const char* field, bool value) {
        jclass cls = findClass(className);
        env->SetStaticBooleanField(cls, env->GetStaticFieldID(cls, field, "Z"), value ? JNI_TRUE : JNI_FALSE);
    }

    std::string stringField(const char* className, const char* field) {
        jclass cls = findClass(className);
        auto text = static_cast<jstring>(env->GetStaticObjectField(cls, env->GetStaticFieldID(cls, field, "Ljava/lang/String;")));
        const char* chars = env->GetStringUTFChars(text, nullptr);
        // The characters belong to the VM until released, so they are copied first.
        std::string copy = chars;
        env->ReleaseStringUTFChars(text, chars);
        return copy;
    }

    // True means silence: voiceSwitched(false) sets this flag and voiceSwitched(true) clears it.
    bool soundOff() { return GameDirector::sharedDirector()->getProfileConfig()->getBoolByTag("tag4sound"); }

    JNIEnv* env = nullptr;
};

TEST_F(BridgeTest, LoadHookKeepsTheVmForLaterCalls) {
    EXPECT_EQ(JniHelper::getEnv(), env);
    JniMethodInfo info;
    EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, kServices, "isOpenVoice", "()Z"));
    // The successful lookup hands its class reference to the caller, who has to delete it.
    env->DeleteLocalRef(info.classID);
}

TEST_F(BridgeTest, GameActionsReachTheJavaServices) {
    struct Case {
        const char* counter;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"moreGames", [] { moreGame(); }},
        {"abouts", [] { aboutGame(); }},
        {"exits", [] { exitGame(); }},
        {"sends", [] { sendText(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        c.call();
        // Exactly 1, so a call that reached Java twice fails as well as one that never did.
        EXPECT_EQ(intField(kRecordingHost, c.counter), 1);
    }
}

TEST_F(BridgeTest, QuestionsGetTheJavaAnswers) {
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        setBooleanField(kRecordingHost, "voiceOn", answer);
        // The two answers are always opposite, so a question wired to the other one's Java method
        // would be caught.
        setBooleanField(kRecordingHost, "sendOffered", !answer);
        EXPECT_EQ(IsOpenVoice(), answer);
        EXPECT_EQ(IsOpenSend(), !answer);
    }
}

TEST_F(BridgeTest, MissingJavaMethodsGiveTheFallbackAnswers) {
    struct Case {
        const char* servicesClass;
        int moreGamesReached;  // BareServices.moreGames after the calls; -1: class absent
    };
    const Case cases[] = {
        {"org/vorn/bridgetest/BareServices", 1},  // only moreGame exists; isOpenVoice has the wrong type
        {"org/vorn/nowhere/Services", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servicesClass);
        // Replaces the services from SetUp; the dialog class is absent in both cases, so
        // showExitDialog has to cope with a failed lookup as well.
        JavaServices::install(std::make_unique<JniJavaServices>(c.servicesClass, "org/vorn/nowhere/Dialog"));
        moreGame();
        aboutGame();
        exitGame();
        sendText();
        showExitDialog("Vorn", "Leave?");
        EXPECT_FALSE(env->ExceptionCheck()) << "a failed lookup leaves nothing pending";
        // Both questions fall back to true when Java can't answer.
        EXPECT_TRUE(IsOpenVoice());
        EXPECT_TRUE(IsOpenSend());
        if (c.moreGamesReached >= 0) {
            EXPECT_EQ(intField("org/vorn/bridgetest/BareServices", "moreGames"), c.moreGamesReached);
        }
    }
}

TEST_F(BridgeTest, JavaAnswersChangeTheProfile) {
    jclass services = findClass(kServices);
    ASSERT_TRUE(registerServicesNatives(env, services));
    // Starts from true so that the change to false in the last case can be seen.
    eng::UserDefault::shared().setBoolForKey("isInfo", true);

    struct Case {
        const char* method;
        const char* signature;
        jboolean argument;
        bool soundOffAfter;
        bool isInfoAfter;
    };
    // The cases build on each other: the first turns the sound off, the second turns it on again,
    // the third changes nothing, and only the fourth clears isInfo. Reordering them changes the
    // expected values.
    const Case cases[] = {
        {"voiceSwitched", "(Z)V", JNI_FALSE, true, true},
        {"voiceSwitched", "(Z)V", JNI_TRUE, false, true},
        {"sendFinished", "(Z)V", JNI_FALSE, false, true},  // backed out: still offered
        {"sendFinished", "(Z)V", JNI_TRUE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.argument ? "(true)" : "(false)"));
        callStatic(kServices, c.method, c.signature, c.argument);
        EXPECT_EQ(soundOff(), c.soundOffAfter);
        EXPECT_EQ(eng::UserDefault::shared().getBoolForKey("isInfo", true), c.isInfoAfter);
    }
    // The send answer lasts: the next run's main menu must not offer the box again.
    eng::UserDefault::shared().reload();
    // The default is true, so a value lost in the reload would fail here; only a stored false
    // passes.
    EXPECT_FALSE(eng::UserDefault::shared().getBoolForKey("isInfo", true));
}

TEST_F(BridgeTest, ExitGoesThroughTheJavaDialogAndBack) {
    ASSERT_TRUE(registerServicesNatives(env, findClass(kServices)));
    callStatic(kRecordingHost, "uninstall");  // the services' own host asks through the dialog
    // No goes first, so the check that the game goes on isn't made after a Yes has already ended
    // it.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // The answer is set before exitGame(), because the outcome is read as soon as that call
        // returns.
        callStatic(kRecordingHost, "answerDialogWith", "(Z)V", yes ? JNI_TRUE : JNI_FALSE);
        exitGame();
        EXPECT_EQ(stringField(kRecordingHost, "lastDialog"), "Vorn|Leave the game?");
        EXPECT_EQ(GameApplication::hasEnded(), yes);
    }
}

TEST_F(BridgeTest, ExitDialogShowsTheGamesTexts) {
    // Answering No keeps this dialog from ending the game.
    callStatic(kRecordingHost, "answerDialogWith", "(Z)V", JNI_FALSE);
    showExitDialog("Quit", "Really?");
    EXPECT_EQ(stringField(kRecordingHost, "lastDialog"), "Quit|Really?");
}

// Runs last among the cases that look at the game's end: launching starts a fresh game.
TEST_F(BridgeTest, OnlyTheFirstSurfaceStartsTheGame) {
    JavaServices::install(nullptr);  // the renderer's entry point installs the Java services itself
    // A voice preference of false must come out as soundOff() being true after the launch.
    setBooleanField(kRecordingHost, "voiceOn", false);

    Java_org_vorn_engine_VornRenderer_nativeInit(env, nullptr, 720, 1280);
    GameApplication* application = GameApplication::sharedApplication();
    ASSERT_NE(application, nullptr);
    eng::Director::shared().runFrames(1);
    eng::Scene* firstScene = eng::Director::shared().getRunningScene();
    ASSERT_NE(firstScene, nullptr);
    EXPECT_TRUE(soundOff()) << "the Java side's preference was copied at launch";
    EXPECT_FALSE(GameApplication::hasEnded());

    // Set against the Java side, where voiceOn is still false: a second launch would copy that
    // again and turn soundOff() back to true, failing the last check.
    GameDirector::sharedDirector()->getProfileConfig()->setBoolByTag("tag4sound", false);  // switched on in game
    // A different size from the first surface, so the frame size also shows whether this call was
    // taken as a new start.
    Java_org_vorn_engine_VornRenderer_nativeInit(env, nullptr, 1080, 1920);
    eng::Director::shared().runFrames(1);
    EXPECT_EQ(GameApplication::sharedApplication(), application);
    EXPECT_EQ(eng::Director::shared().getRunningScene(), firstScene);
    EXPECT_EQ(eng::View::shared().getFrameSize(), eng::Size(720, 1280)) << "the first surface's size stays";
    EXPECT_FALSE(soundOff()) << "no second launch re-read the preference";
}

}  // namespace
