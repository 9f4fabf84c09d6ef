#include "UnitTestSupport.h"

#include "config/Settings.h"
#include "graphics/Graphics.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/Camera.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using Offset = std::pair<int, int>;

// A 640 by 480 window. apply() translates the view, so the tests run in the
// test window and leave its model-view matrix as they found it. The followed
// units are plain units of the unit manager, made without definitions.
class CameraTest : public UnitWindowTest {
protected:
    void SetUp() override
    {
        UnitWindowTest::SetUp();
        settings.windows_width = 640;
        settings.windows_height = 480;
        unit = unitManager().createUnit(7, 1000, 500);
        ASSERT_NE(unit, nullptr);
    }

    static Offset viewOffset()
    {
        const Graphics::ViewOffset& offset = Graphics::instance().viewOffset();
        return {offset.x, offset.y};
    }

    // A free camera follows nothing and shows its position at the corner.
    void expectFree() const
    {
        EXPECT_EQ(camera.targetId(), 0u);
        EXPECT_EQ(camera.mode, Camera::corner);
    }

    Camera camera;
    Unit* unit = nullptr;
};

TEST_F(CameraTest, StartsFreeInCornerMode)
{
    expectFree();
    EXPECT_EQ(camera.viewLeft(), 0.0f);
    EXPECT_EQ(camera.viewBottom(), 0.0f);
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
    camera.setTarget(unit->unitId(), unitPosition);
    EXPECT_EQ(camera.targetId(), unit->unitId());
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
    unit->placeAt(1010, 505);
    glLoadIdentity();
    camera.apply();
    EXPECT_EQ(viewOffset(), Offset(-680, -260));
    EXPECT_EQ(camera.x, 1010.0f);
    EXPECT_EQ(camera.y, 505.0f);
    EXPECT_EQ(camera.viewLeft(), 690.0f);
}

TEST_F(CameraTest, ClearingTheTargetKeepsThePosition)
{
    camera.setTarget(unit->unitId(), unitPosition);
    camera.clearTarget();
    expectFree();
    EXPECT_EQ(camera.offsetX, 0.0f);
    EXPECT_EQ(camera.viewLeft(), 1000.0f);
    EXPECT_EQ(camera.viewBottom(), 500.0f);
}

TEST_F(CameraTest, AnIdThatNamesNoUnitOnlyClearsTheTarget)
{
    Unit* gone = unitManager().createUnit(7, 0, 0);
    const unsigned goneId = gone->unitId();
    unitManager().removeUnit(gone);
    for (unsigned id : {0u, goneId, unitManager().nextUnitId(), 4294967295u}) {
        camera.setTarget(unit->unitId(), unitPosition);
        camera.setTarget(id, unitPosition);
        SCOPED_TRACE(id);
        expectFree();
        EXPECT_EQ(camera.viewLeft(), 1000.0f);
    }
}

TEST_F(CameraTest, ARemovedUnitFreesTheCameraWhereItLastStood)
{
    Unit* other = unitManager().createUnit(7, -50, -50);
    camera.setTarget(unit->unitId(), unitPosition);
    unitManager().removeUnit(other);
    camera.apply();
    EXPECT_EQ(camera.targetId(), unit->unitId());
    EXPECT_EQ(camera.mode, Camera::centred);

    unit->placeAt(1200, 700);
    camera.apply();
    unitManager().removeUnit(unit);
    // Before the next frame the view already reads the camera's own position.
    EXPECT_EQ(camera.viewLeft(), 1200.0f);
    EXPECT_EQ(camera.viewBottom(), 700.0f);
    glLoadIdentity();
    camera.apply();
    expectFree();
    EXPECT_EQ(camera.x, 1200.0f);
    EXPECT_EQ(camera.y, 700.0f);
    EXPECT_EQ(viewOffset(), Offset(-1200, -700));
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
