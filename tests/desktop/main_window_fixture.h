#pragma once
// A fixture with the three windows created as the program entry creates them
// (not shown), message boxes recorded, and helpers that read the boxes and the
// panel's picture.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "desktop/toolkit/panel_picture.h"
#include "physics/prelude.h"
#include "program_windows.h"
#include "recording_message_boxes.h"

using main_window::Control;

class MainWindowTest : public ProgramWindowsTest {
protected:
    std::array<QLineEdit*, 10> boxes()
    {
        return {mainWindow->editBox(Control::Area),
                mainWindow->editBox(Control::Permittivity),
                mainWindow->editBox(Control::DiffusionPotential),
                mainWindow->editBox(Control::DonorDensity),
                mainWindow->editBox(Control::AcceptorDensity),
                mainWindow->editBox(Control::Voltage),
                mainWindow->editBox(Control::NWidth),
                mainWindow->editBox(Control::PWidth),
                mainWindow->editBox(Control::Width),
                mainWindow->editBox(Control::Capacitance)};
    }

    std::vector<QString> boxTexts()
    {
        std::vector<QString> texts;
        for (QLineEdit* box : boxes()) texts.push_back(box->text());
        return texts;
    }

    std::vector<QString> parameterBoxTexts()
    {
        const std::vector<QString> all = boxTexts();
        return {all.begin(), all.begin() + 6};
    }

    static std::vector<QString> asTexts(const physics::ParameterTexts& texts)
    {
        std::vector<QString> result;
        for (const std::string& text : texts) result.push_back(QString::fromStdString(text));
        return result;
    }

    // The panel's picture over a rectangle of client coordinates.
    QImage panelRegion(const QRect& area)
    {
        QImage region(area.size(), QImage::Format_ARGB32);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                region.setPixel(x, y, mainWindow->panel()->pixelAt(area.x() + x, area.y() + y).rgba());
        return region;
    }

    bool hasInk(const QRect& area)
    {
        const QImage region = panelRegion(area);
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x)
                if (region.pixel(x, y) != qRgb(255, 255, 255)) return true;
        return false;
    }

    ScopedMessageBoxRecorder messages;
};
