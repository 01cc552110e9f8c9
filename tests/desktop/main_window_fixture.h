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

#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/toolkit/panel_picture.h"
#include "desktop/version_window.h"
#include "physics/prelude.h"
#include "recording_message_boxes.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form1 = new MainWindow();
        Form2 = new HelpWindow();
        Form3 = new VersionWindow();
    }

    void TearDown() override
    {
        delete Form3;
        delete Form2;
        delete Form1;
    }

    static std::array<QLineEdit*, 10> boxes()
    {
        return {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5,
                Form1->Edit6, Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10};
    }

    static std::vector<QString> boxTexts()
    {
        std::vector<QString> texts;
        for (QLineEdit* box : boxes()) texts.push_back(box->text());
        return texts;
    }

    static std::vector<QString> parameterBoxTexts()
    {
        const std::vector<QString> all = boxTexts();
        return {all.begin(), all.begin() + 6};
    }

    static std::vector<QString> asTexts(const junction::ParameterTexts& texts)
    {
        std::vector<QString> result;
        for (const std::string& text : texts) result.push_back(QString::fromStdString(text));
        return result;
    }

    // The panel's picture over a rectangle of client coordinates.
    static QImage panelRegion(const QRect& area)
    {
        QImage region(area.size(), QImage::Format_ARGB32);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                region.setPixel(x, y, Form1->Panel->pixelAt(area.x() + x, area.y() + y).rgba());
        return region;
    }

    static bool hasInk(const QRect& area)
    {
        const QImage region = panelRegion(area);
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x)
                if (region.pixel(x, y) != qRgb(255, 255, 255)) return true;
        return false;
    }

    ScopedMessageBoxRecorder messages;
};
