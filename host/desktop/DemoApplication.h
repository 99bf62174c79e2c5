#pragma once
#include "engine/platform/Application.h"

/// Runs the demo scene at 45 frames per second; pauses the frame loop in the background.
class DemoApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
