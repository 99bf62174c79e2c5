/*
 * Registers the latest constructed application for the process and filters the host's
 * notifications, so that the background hooks see only real changes of state, and none before
 * launch.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace eng {

namespace {

Application* g_application = nullptr;

}  // namespace

Application::Application() {
    if (g_application) log("Application: a second application object replaces the first");
    g_application = this;
}

Application::~Application() {
    // After a replacement the older object no longer matches, so destroying it leaves the newer
    // one registered.
    if (g_application == this) g_application = nullptr;
}

Application* Application::shared() { return g_application; }

bool Application::run() {
    if (!m_launched) {
        m_launched = true;
        m_launchResult = applicationDidFinishLaunching();
    }
    return m_launchResult;
}

void Application::enterBackground() {
    if (m_inBackground || !m_launched) return;
    m_inBackground = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!m_inBackground) return;
    m_inBackground = false;
    applicationWillEnterForeground();
}

}  // namespace eng
