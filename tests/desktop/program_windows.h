#pragma once
// A fixture with the program's windows made as the program entry makes them: the
// main window, which makes and owns the help and version windows. Not shown.

#include <gtest/gtest.h>

#include <memory>

#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/version_window.h"

class ProgramWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner_ = std::make_unique<MainWindow>();
        mainWindow = owner_.get();
        helpWindow = &mainWindow->helpWindow();
        versionWindow = &mainWindow->versionWindow();
    }

    void TearDown() override { owner_.reset(); }

    MainWindow* mainWindow = nullptr;
    HelpWindow* helpWindow = nullptr;
    VersionWindow* versionWindow = nullptr;

private:
    std::unique_ptr<MainWindow> owner_;
};
