/*
 * Passes the game's requests to whichever host services are installed, and writes the host's
 * answers into the profile store or ends the game. One owned instance sits behind all the free
 * functions, which look it up on each call.
 */
#include "Classes/shell/JavaServices.h"

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/GameProfileConfig.h"

namespace {

std::unique_ptr<JavaServices>& installedServices() {
    static std::unique_ptr<JavaServices> services;
    return services;
}

}  // namespace

// Replacing the services destroys the previous ones, so pointers from installed() must not be kept
// across this call.
void JavaServices::install(std::unique_ptr<JavaServices> services) { installedServices() = std::move(services); }

JavaServices* JavaServices::installed() { return installedServices().get(); }

void moreGame() {
    if (JavaServices* services = JavaServices::installed()) services->moreGame();
}

void aboutGame() {
    if (JavaServices* services = JavaServices::installed()) services->aboutGame();
}

void exitGame() {
    if (JavaServices* services = JavaServices::installed()) services->exitGame();
}

void sendText() {
    if (JavaServices* services = JavaServices::installed()) services->sendText();
}

bool IsOpenVoice() {
    JavaServices* services = JavaServices::installed();
    return services ? services->isOpenVoice() : true;
}

bool IsOpenSend() {
    JavaServices* services = JavaServices::installed();
    return services ? services->isOpenSend() : true;
}

// Both texts are converted to std::string on the way, so neither may be null.
void showExitDialog(const char* title, const char* message) {
    if (JavaServices* services = JavaServices::installed()) services->showExitDialog(title, message);
}

// The game is marked as ended first, so hasEnded() is already true when the host is told to close.
void exitApp() {
    GameApplication::end();
    if (JavaServices* services = JavaServices::installed()) services->exitHost();
}

void openVoice(const GameProfileConfig& profile) { profile.setBoolByTag(ProfileKeys::kSoundOff.name, false); }

void closeVoice(const GameProfileConfig& profile) { profile.setBoolByTag(ProfileKeys::kSoundOff.name, true); }

void sendInfoYes(const GameProfileConfig& profile) { profile.setBoolByTag(ProfileKeys::kIsInfo.name, false); }

void sendInfoNo() {}
