#include "TestSupport.h"

#include "core/Settings.h"
#include "graphics/Graphics.h"
#include "world/Camera.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using Offset = std::pair<int, int>;

// A 640 by 480 window. apply() translates the view, so the tests run in the
// test window and leave its model-view matrix as they found it.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTestWindow();
        settings.windows_width = 640;
        settings.windows_height = 480;
    }

    void TearDown() override
    {
        glLoadIdentity();
        Graphics::instance().translateView(0, 0, 0);
        settings = savedSettings;
    }

    static Offset viewOffset()
    {
        const Graphics::ViewOffset& offset = Graphics::instance().viewOffset();
        return {offset.x, offset.y};
    }

    Settings savedSettings = settings;
    Camera camera;
    float unitX = 1000;
    float unitY = 500;
};

TEST_F(CameraTest, StartsFreeInCornerMode)
{
    EXPECT_EQ(camera.mode, Camera::corner);
    EXPECT_EQ(camera.viewLeft(), 0.0f);
    EXPECT_EQ(camera.viewBottom(), 0.0f);
    EXPECT_EQ(camera.targetUnit, 0u);
    EXPECT_EQ(camera.targetX, nullptr);
}

TEST_F(CameraTest, ApplyTranslatesByTheFlooredCorner)
{
    struct Case {
        float x, y;
        int mode;
        Offset offset;
    };
    for (const Case& c : {Case{10.5f, 20.9f, Camera::corner, {-10, -20}}, Case{-10.5f, -0.1f, Camera::corner, {11, 1}},
                          Case{330.5f, 240.0f, Camera::centred, {-10, 0}}}) {
        camera.setMode(c.mode);
        camera.x = c.x;
        camera.y = c.y;
        camera.apply();
        EXPECT_EQ(viewOffset(), c.offset) << c.x << "," << c.y;
        EXPECT_EQ(camera.x, c.x) << "a free camera stays put";
        glLoadIdentity();
    }
}

TEST_F(CameraTest, FollowsATargetInTheMiddleOfTheWindow)
{
    camera.setTarget(7, &unitX, &unitY);
    EXPECT_EQ(camera.targetUnit, 7u);
    EXPECT_EQ(camera.mode, Camera::centred);
    EXPECT_EQ(camera.offsetX, 320.0f);
    EXPECT_EQ(camera.offsetY, 240.0f);
    EXPECT_EQ(camera.viewLeft(), 680.0f);
    EXPECT_EQ(camera.viewBottom(), 260.0f);
    // setTarget applied once from the old position and caught up.
    EXPECT_EQ(viewOffset(), Offset(320, 240));
    EXPECT_EQ(camera.x, 1000.0f);
    EXPECT_EQ(camera.y, 500.0f);

    // A frame is drawn from where the target stood at the previous frame.
    unitX = 1010;
    unitY = 505;
    glLoadIdentity();
    camera.apply();
    EXPECT_EQ(viewOffset(), Offset(-680, -260));
    EXPECT_EQ(camera.x, 1010.0f);
    EXPECT_EQ(camera.y, 505.0f);
    EXPECT_EQ(camera.viewLeft(), 690.0f);
}

TEST_F(CameraTest, ClearingTheTargetKeepsThePosition)
{
    camera.setTarget(7, &unitX, &unitY);
    camera.clearTarget();
    EXPECT_EQ(camera.targetUnit, 0u);
    EXPECT_EQ(camera.targetX, nullptr);
    EXPECT_EQ(camera.targetY, nullptr);
    EXPECT_EQ(camera.mode, Camera::corner);
    EXPECT_EQ(camera.offsetX, 0.0f);
    EXPECT_EQ(camera.viewLeft(), 1000.0f);
    EXPECT_EQ(camera.viewBottom(), 500.0f);
}

TEST_F(CameraTest, NoUnitOrNoFieldsOnlyClearsTheTarget)
{
    struct Case {
        unsigned id;
        bool withX, withY;
    };
    for (const Case& c : {Case{0, true, true}, Case{7, false, true}, Case{7, true, false}}) {
        camera.setTarget(3, &unitX, &unitY);
        camera.setTarget(c.id, c.withX ? &unitX : nullptr, c.withY ? &unitY : nullptr);
        EXPECT_EQ(camera.targetUnit, 0u) << c.id;
        EXPECT_EQ(camera.targetX, nullptr) << c.id;
        EXPECT_EQ(camera.mode, Camera::corner) << c.id;
    }
}

TEST_F(CameraTest, RemovedUnitFreesTheCameraOnlyWhenFollowed)
{
    camera.setTarget(7, &unitX, &unitY);
    camera.unitRemoved(8);
    camera.unitRemoved(0);
    EXPECT_EQ(camera.targetUnit, 7u);
    EXPECT_EQ(camera.targetX, &unitX);

    camera.unitRemoved(7);
    EXPECT_EQ(camera.targetUnit, 0u);
    EXPECT_EQ(camera.targetX, nullptr);
    EXPECT_EQ(camera.targetY, nullptr);
    EXPECT_EQ(camera.mode, Camera::corner);
    EXPECT_EQ(camera.viewLeft(), 1000.0f);

    // The unit's fields are not read any more.
    unitX = -1;
    camera.apply();
    EXPECT_EQ(camera.x, 1000.0f);
}

TEST_F(CameraTest, ModeChangesSetTheOffsets)
{
    camera.setMode(Camera::centred);
    EXPECT_EQ(camera.offsetX, 320.0f);
    EXPECT_EQ(camera.offsetY, 240.0f);
    camera.offsetX = 1;
    camera.setMode(Camera::centred);
    EXPECT_EQ(camera.offsetX, 1.0f) << "the same mode changes nothing";
    camera.setMode(Camera::corner);
    EXPECT_EQ(camera.offsetX, 0.0f);
    EXPECT_EQ(camera.offsetY, 0.0f);
}

} // namespace
