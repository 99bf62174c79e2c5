#pragma once
#include <string>

#include "Classes/shell/JavaServices.h"

/// The app's services over JNI: each call looks up one static Java method and invokes it. A
/// class or method that cannot be found gives the "missing" answer: actions do nothing, the
/// two questions answer true.
class JniJavaServices : public JavaServices {
public:
    static constexpr const char* kServicesClass = "org/vorn/game/VornServices";
    static constexpr const char* kExitDialogClass = "org/vorn/game/VornExitDialog";

    /// Class names in JNI form (slashes); the defaults are the app's own classes.
    explicit JniJavaServices(std::string servicesClass = kServicesClass,
                             std::string exitDialogClass = kExitDialogClass);

    void moreGame() override;
    void aboutGame() override;
    void exitGame() override;
    void sendText() override;
    bool isOpenVoice() override;
    bool isOpenSend() override;
    void showExitDialog(const std::string& title, const std::string& message) override;

private:
    void callVoid(const char* methodName);
    bool callBoolean(const char* methodName, bool whenMissing);

    std::string m_servicesClass;
    std::string m_exitDialogClass;
};
